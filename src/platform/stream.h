// Little-endian binary read streams.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class ReadStream {
 public:
  // Opens a file (an optional "littleendian::" prefix is accepted and dropped);
  // null when the file cannot be opened.
  static std::unique_ptr<ReadStream> open(const std::string& path);
  static std::unique_ptr<ReadStream> fromBytes(std::vector<std::uint8_t> bytes);

  // Each read past the end throws StreamError(kReadError).
  std::uint8_t readByte();
  std::int32_t readInt();
  float readFloat();
  std::int64_t readLong();
  // Reads n bytes.
  std::string readBytes(std::size_t n);
  std::int64_t pos() const { return pos_; }
  std::int64_t size() const { return static_cast<std::int64_t>(data_.size()); }
  // Clamped to 0..size.
  void seek(std::int64_t pos);
  bool eof() const { return pos_ >= size(); }
  // The stream's bytes, read-only, for parsing in place: pos() indexes into them and
  // size() bounds them.
  const std::uint8_t* data() const { return data_.data(); }
  void close();

 private:
  std::vector<std::uint8_t> data_;
  std::int64_t pos_ = 0;
};

}  // namespace plat
