// Whole-text files: decoded from ISO 8859-1, UTF-8 or UTF-16 to UTF-8 on load, written
// back as one byte per character when possible, else as UTF-16LE after FF FE.
#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace plat {

namespace {

std::string decodeUtf16(std::string_view b, bool bigEndian) {
  std::string out;
  out.reserve(b.size());
  auto unitAt = [&](std::size_t i) -> char32_t {
    auto hi = static_cast<unsigned char>(b[bigEndian ? i : i + 1]);
    auto lo = static_cast<unsigned char>(b[bigEndian ? i + 1 : i]);
    return (static_cast<char32_t>(hi) << 8) | lo;
  };
  std::size_t i = 0;
  for (; i + 1 < b.size(); i += 2) {
    char32_t u = unitAt(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < b.size()) {
      char32_t u2 = unitAt(i + 2);
      if (u2 >= 0xDC00 && u2 <= 0xDFFF) {
        utf8Append(out, 0x10000 + ((u - 0xD800) << 10) + (u2 - 0xDC00));
        i += 2;
        continue;
      }
    }
    // A lone surrogate cannot be kept in UTF-8.
    if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
    utf8Append(out, u);
  }
  if (i < b.size()) utf8Append(out, 0xFFFD);  // odd trailing byte
  return out;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Mode for a file written over `path`: the old file's, or what the umask allows.
mode_t modeFor(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Decodes bytes the caller gives up: a plain ASCII file, or a valid UTF-8 one, is its own
// text and is not copied.
std::string decodeOwned(std::string bytes) {
  const std::string_view b = bytes;
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
  if (b.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF) return decodeUtf16(b.substr(2), true);
  if (b.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE) return decodeUtf16(b.substr(2), false);
  if (b.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
    // A malformed byte becomes its Latin-1 character, so the result is valid UTF-8.
    std::size_t i = 3;
    char32_t cp;
    int len = 0;
    while (true) {
      i += asciiPrefix(b.substr(i));
      if (i == b.size() || (len = utf8At(b, i, cp)) == 1) break;
      i += static_cast<std::size_t>(len);
    }
    if (i == b.size()) return bytes.erase(0, 3);
    std::string out(b.substr(3, i - 3));
    out.reserve(b.size());
    for (; i < b.size(); i += len) {
      len = utf8At(b, i, cp);
      if (len > 1)
        out.append(b.substr(i, static_cast<std::size_t>(len)));
      else
        utf8Append(out, cp);
    }
    return out;
  }
  if (asciiPrefix(b) == b.size()) return bytes;
  return latin1ToUtf8(b);
}

// The UTF-16LE form of a text whose first part is already Latin-1 bytes.
std::string encodeWide(std::string_view latin1, std::string_view utf8) {
  // Every UTF-8 byte gives at most two bytes.
  std::string out(2 + 2 * latin1.size() + 2 * utf8.size(), '\0');
  char* o = out.data();
  *o++ = '\xFF';
  *o++ = '\xFE';
  auto unit = [&o](char32_t u) {
    *o++ = static_cast<char>(u & 0xFF);
    *o++ = static_cast<char>(u >> 8);
  };
  for (char c : latin1) unit(static_cast<unsigned char>(c));
  const char* p = utf8.data();
  const std::size_t n = utf8.size();
  for (std::size_t i = 0; i < n;) {
    for (std::uint64_t w; i + 8 <= n; i += 8) {
      std::memcpy(&w, p + i, 8);
      if (w & kHighBits) break;
      for (std::size_t k = 0; k < 8; ++k) unit(static_cast<unsigned char>(p[i + k]));
    }
    if (i == n) break;
    char32_t c;
    i += static_cast<std::size_t>(utf8At(utf8, i, c));
    if (c >= 0x10000) {
      c -= 0x10000;
      unit(0xD800 + (c >> 10));
      unit(0xDC00 + (c & 0x3FF));
    } else {
      unit(c);
    }
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

}  // namespace

std::string decodeText(std::string_view bytes) { return decodeOwned(std::string(bytes)); }

// One pass: Latin-1 bytes while every character fits, switching to UTF-16LE (with what was
// written so far widened) at the first that does not.
std::string encodeText(std::string_view utf8) {
  std::string out(utf8.size(), '\0');
  char* o = out.data();
  const char* p = utf8.data();
  const std::size_t n = utf8.size();
  for (std::size_t i = 0; i < n;) {
    for (std::uint64_t w; i + 8 <= n; i += 8, o += 8) {
      std::memcpy(&w, p + i, 8);
      if (w & kHighBits) break;
      std::memcpy(o, &w, 8);
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80) *o++ = p[i++];
    if (i == n) break;
    char32_t c;
    const int len = utf8At(utf8, i, c);
    if (c > 0xFF)
      return encodeWide(std::string_view(out.data(), static_cast<std::size_t>(o - out.data())),
                        utf8.substr(i));
    *o++ = static_cast<char>(c);
    i += static_cast<std::size_t>(len);
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

std::string loadText(const std::string& path) {
  std::string bytes;
  if (!readFileBytes(path, bytes)) throw StreamError(kReadError);
  return decodeOwned(std::move(bytes));
}

void saveText(const std::string& path, const std::string& text) {
  std::string bytes = encodeText(text);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw StreamError(kWriteError);
  bool ok = writeAll(fd, bytes);
  if (::close(fd) != 0) ok = false;
  if (!ok) throw StreamError(kWriteError);
}

bool saveTextAtomic(const std::string& path, const std::string& text) {
  std::string bytes = encodeText(text);
  // One temporary per target, reused by the next save: a save killed before its rename
  // leaves at most this file, and the next save takes it over.
  const std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, modeFor(path)) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable; the new file is in place whatever this gives.
  std::string parent = parentDir(path);
  const char* dir = !parent.empty() ? parent.c_str() : path.starts_with("/") ? "/" : ".";
  int dfd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool LineFile::openRead(const std::string& path) {
  close();
  f_.open(path, std::ios::in | std::ios::binary);
  return f_.is_open();
}

bool LineFile::openWrite(const std::string& path) {
  close();
  f_.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
  return f_.is_open();
}

// Line files hold one byte per character.
std::string LineFile::readLine() {
  std::string bytes;
  if (!f_.is_open()) return bytes;
  std::getline(f_, bytes);
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  return latin1ToUtf8(bytes);
}

void LineFile::writeLine(const std::string& line) {
  if (!f_.is_open()) return;
  std::string bytes;
  for (char32_t c : utf8Decode(line)) bytes.push_back(c < 256 ? static_cast<char>(c) : '?');
  bytes += "\r\n";
  f_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  f_.flush();
}

bool LineFile::eof() {
  if (!f_.is_open()) return true;
  return f_.peek() == std::char_traits<char>::eof();
}

void LineFile::close() {
  if (f_.is_open()) f_.close();
  f_.clear();
}

}  // namespace plat
