// Binary read streams over a file read whole into memory. Values are assembled byte by
// byte, little-endian, whatever the host order.
#include "platform/stream.h"

#include <bit>
#include <fstream>
#include <iterator>

#include "platform/errors.h"
#include "platform/fs.h"

namespace plat {

std::unique_ptr<ReadStream> ReadStream::open(const std::string& path) {
  constexpr std::string_view kPrefix = "littleendian::";
  std::string file = path.starts_with(kPrefix) ? path.substr(kPrefix.size()) : path;
  if (fileType(file) != kFile) return nullptr;
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return nullptr;
  return fromBytes(std::move(bytes));
}

std::unique_ptr<ReadStream> ReadStream::fromBytes(std::vector<std::uint8_t> bytes) {
  auto s = std::unique_ptr<ReadStream>(new ReadStream());
  s->data_ = std::move(bytes);
  return s;
}

std::uint8_t ReadStream::readByte() {
  if (pos_ >= size()) throw StreamError(kReadError);
  return data_[static_cast<std::size_t>(pos_++)];
}

std::int32_t ReadStream::readInt() {
  if (size() - pos_ < 4) throw StreamError(kReadError);
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(readByte()) << (8 * i);
  return static_cast<std::int32_t>(v);
}

float ReadStream::readFloat() { return std::bit_cast<float>(readInt()); }

std::int64_t ReadStream::readLong() {
  if (size() - pos_ < 8) throw StreamError(kReadError);
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(readByte()) << (8 * i);
  return static_cast<std::int64_t>(v);
}

std::string ReadStream::readBytes(std::size_t n) {
  if (static_cast<std::uint64_t>(size() - pos_) < n) throw StreamError(kReadError);
  std::string out(reinterpret_cast<const char*>(data_.data()) + pos_, n);
  pos_ += static_cast<std::int64_t>(n);
  return out;
}

void ReadStream::seek(std::int64_t pos) { pos_ = pos < 0 ? 0 : pos > size() ? size() : pos; }

void ReadStream::close() {
  data_.clear();
  data_.shrink_to_fit();
  pos_ = 0;
}

}  // namespace plat
