// Little-endian binary read streams.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// Reads a whole regular file into `out` with one read of the size the file has when it is
// opened (more reads only where that size is wrong: a file that grew, or one like those
// under /proc that reports 0). False, with `out` empty, when the file cannot be opened, is
// not a regular file, is larger than `maxBytes`, fails to read, or ends before that size
// (it shrank while read). A file removed while read is read whole. Nothing but a regular
// file (also through a link) is opened, so a FIFO is never waited on.
bool readFileBytes(const std::string& path, std::string& out,
                   std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());
bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& out,
                   std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

namespace test {
// Runs once per file read, after the name is found to be a regular file and before it is
// opened (tests put something else at the name there). Empty: nothing.
void setFileLookedHook(std::function<void(const std::string& path)> hook);
// Runs once per file read, after its size is taken and before its bytes are read (tests
// change the file there). Empty: nothing.
void setFileSizedHook(std::function<void(const std::string& path)> hook);
}  // namespace test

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
  std::int64_t size() const { return size_; }
  // Clamped to 0..size.
  void seek(std::int64_t pos) { pos_ = pos < 0 ? 0 : pos > size_ ? size_ : pos; }
  bool eof() const { return pos_ >= size_; }
  // The stream's bytes, read-only, for parsing in place: pos() indexes into them and
  // size() bounds them.
  const std::uint8_t* data() const { return data_.get(); }
  void close();

 private:
  // Not cleared before the file is read into it.
  std::unique_ptr<std::uint8_t[]> data_;
  std::int64_t size_ = 0;
  std::int64_t pos_ = 0;
};

}  // namespace plat
