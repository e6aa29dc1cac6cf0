// Whole-file reads, and binary read streams over a file read whole into memory. Values
// are assembled byte by byte, little-endian, whatever the host order.
#include "platform/stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/errors.h"

namespace plat {

namespace {

std::function<void(const std::string&)> lookedHook;
std::function<void(const std::string&)> sizedHook;

// Bytes left uninitialised until read into: a stream's file is read straight in.
class RawBytes {
 public:
  std::uint8_t* data() { return bytes_.get(); }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }
  void swap(RawBytes& other) {
    bytes_.swap(other.bytes_);
    std::swap(size_, other.size_);
    std::swap(room_, other.room_);
  }
  void resize(std::size_t n) {
    if (n > room_) {
      std::unique_ptr<std::uint8_t[]> grown(new std::uint8_t[n]);
      if (size_ > 0) std::memcpy(grown.get(), bytes_.get(), size_);
      bytes_ = std::move(grown);
      room_ = n;
    }
    size_ = n;
  }
  std::unique_ptr<std::uint8_t[]> release() {
    size_ = room_ = 0;
    return std::move(bytes_);
  }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0, room_ = 0;
};

// Reads from `fd` to its end into `out`, expecting `size` bytes: the buffer holds one byte
// more, so a file that grew shows at once and is read on in doubling steps.
template <typename Buffer>
bool readToEnd(int fd, Buffer& out, std::uint64_t size, std::uint64_t maxBytes) {
  const std::uint64_t cap =
      maxBytes == std::numeric_limits<std::uint64_t>::max() ? maxBytes : maxBytes + 1;
  out.resize(static_cast<std::size_t>(std::min(size + 1, cap)));
  std::size_t got = 0;
  while (true) {
    if (got == out.size()) {
      if (got >= cap) return false;  // grew past the limit
      out.resize(static_cast<std::size_t>(
          std::min<std::uint64_t>(std::max<std::uint64_t>(2 * std::uint64_t(got), 65536), cap)));
    }
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;  // e.g. a folder, or an I/O error
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got < size || got > maxBytes) return false;
  out.resize(got);
  return true;
}

template <typename Buffer>
bool readWhole(const std::string& path, Buffer& out, std::uint64_t maxBytes) {
  out.clear();
  // Only a regular file is opened: opening a FIFO waits for a writer, and opening a device
  // may do something. Without waiting also when one is swapped in after the look.
  struct stat before;
  if (::stat(path.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return false;
  if (lookedHook) lookedHook(path);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  // Closed also when the room for the bytes cannot be had and the load is given up.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
            static_cast<std::uint64_t>(st.st_size) <= maxBytes;
  if (ok) {
    if (sizedHook) sizedHook(path);
    ok = readToEnd(fd, out, static_cast<std::uint64_t>(st.st_size), maxBytes);
  }
  if (!ok) Buffer().swap(out);
  return ok;
}

}  // namespace

bool readFileBytes(const std::string& path, std::string& out, std::uint64_t maxBytes) {
  return readWhole(path, out, maxBytes);
}

bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& out,
                   std::uint64_t maxBytes) {
  return readWhole(path, out, maxBytes);
}

namespace test {
void setFileLookedHook(std::function<void(const std::string& path)> hook) {
  lookedHook = std::move(hook);
}
void setFileSizedHook(std::function<void(const std::string& path)> hook) {
  sizedHook = std::move(hook);
}
}  // namespace test

std::unique_ptr<ReadStream> ReadStream::open(const std::string& path) {
  constexpr std::string_view kPrefix = "littleendian::";
  std::string file = path.starts_with(kPrefix) ? path.substr(kPrefix.size()) : path;
  RawBytes bytes;
  if (!readWhole(file, bytes, std::numeric_limits<std::uint64_t>::max())) return nullptr;
  auto s = std::unique_ptr<ReadStream>(new ReadStream());
  s->size_ = static_cast<std::int64_t>(bytes.size());
  s->data_ = bytes.release();
  return s;
}

std::unique_ptr<ReadStream> ReadStream::fromBytes(std::vector<std::uint8_t> bytes) {
  auto s = std::unique_ptr<ReadStream>(new ReadStream());
  s->size_ = static_cast<std::int64_t>(bytes.size());
  s->data_.reset(new std::uint8_t[bytes.size()]);
  if (!bytes.empty()) std::memcpy(s->data_.get(), bytes.data(), bytes.size());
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
  std::string out(reinterpret_cast<const char*>(data_.get()) + pos_, n);
  pos_ += static_cast<std::int64_t>(n);
  return out;
}

void ReadStream::close() {
  data_.reset();
  size_ = 0;
  pos_ = 0;
}

}  // namespace plat
