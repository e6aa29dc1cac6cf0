// Whole-text files: decoded from ISO 8859-1, UTF-8 or UTF-16 to UTF-8 on load, written
// back as one byte per character when possible, else as UTF-16LE after FF FE.
#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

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

// 0, or the system's error number of the write that failed.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno != 0 ? errno : EIO;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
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

// Encodes utf8 onto the end of `out`: one byte per character when `narrow`, otherwise
// UTF-16LE. Returns the bytes of utf8 encoded: all of them, unless a narrow encoding meets
// a character above U+00FF, where it stops.
std::size_t encodeInto(std::string& out, std::string_view utf8, bool narrow) {
  const char* p = utf8.data();
  const std::size_t n = utf8.size();
  const std::size_t at = out.size();
  // Every UTF-8 byte gives at most one byte, or two.
  out.resize(at + (narrow ? n : 2 * n));
  char* o = out.data() + at;
  auto unit = [&o](char32_t u) {
    *o++ = static_cast<char>(u & 0xFF);
    *o++ = static_cast<char>(u >> 8);
  };
  std::size_t i = 0;
  while (i < n) {
    // Plain ASCII eight bytes at a time.
    for (std::uint64_t w; i + 8 <= n; i += 8) {
      std::memcpy(&w, p + i, 8);
      if (w & kHighBits) break;
      if (narrow) {
        std::memcpy(o, &w, 8);
        o += 8;
      } else {
        for (std::size_t k = 0; k < 8; ++k) unit(static_cast<unsigned char>(p[i + k]));
      }
    }
    if (i == n) break;
    char32_t c;
    const int len = utf8At(utf8, i, c);
    if (narrow) {
      if (c > 0xFF) break;
      *o++ = static_cast<char>(c);
    } else if (c >= 0x10000) {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      unit(c);
    }
    i += static_cast<std::size_t>(len);
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return i;
}

// encodeInto's one-byte form, over UTF-8 in place (a character never grows). Returns the
// bytes read and written; it stops before a character above U+00FF.
std::pair<std::size_t, std::size_t> narrowInPlace(char* p, std::size_t n) {
  const std::string_view utf8(p, n);
  std::size_t i = 0, o = 0;
  while (i < n) {
    // A run of plain ASCII, found eight bytes at a time and moved up as one.
    std::size_t end = i;
    for (std::uint64_t w; end + 8 <= n; end += 8) {
      std::memcpy(&w, p + end, 8);
      if (w & kHighBits) break;
    }
    while (end < n && static_cast<unsigned char>(p[end]) < 0x80) ++end;
    if (o != i) std::memmove(p + o, p + i, end - i);
    o += end - i;
    i = end;
    if (i == n) break;
    char32_t c;
    const int len = utf8At(utf8, i, c);
    if (c > 0xFF) break;
    p[o++] = static_cast<char>(c);
    i += static_cast<std::size_t>(len);
  }
  return {i, o};
}

// Where a piece of UTF-8 ends inside a character that the next piece completes.
std::size_t wholeCharacters(std::string_view s) {
  const std::size_t n = s.size();
  for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
    const auto b = static_cast<unsigned char>(s[n - back]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 1;
    return need > back ? n - back : n;
  }
  return n;
}

}  // namespace

// Writes the pieces of a long text on its own thread, one at a time, so that making the
// next piece and putting the last one in the file overlap.
class TextWriter::Sender {
 public:
  explicit Sender(int fd) : fd_(fd), thread_([this] { run(); }) {}
  ~Sender() {
    {
      std::lock_guard lock(m_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }

  // Hands `piece` over once the last one is written, and gives that one's buffer back in
  // its place, empty. The error number of a write that failed, else 0.
  int send(std::string& piece) {
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return !busy_; });
    job_.swap(piece);
    piece.clear();
    busy_ = true;
    cv_.notify_all();
    return error_;
  }

  // Waits until every piece is written; the error number of a write that failed, else 0.
  int wait() {
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return !busy_; });
    return error_;
  }

 private:
  void run() {
    std::unique_lock lock(m_);
    for (;;) {
      cv_.wait(lock, [this] { return busy_ || stop_; });
      if (!busy_) return;
      lock.unlock();
      const int error = error_ != 0 ? error_ : writeAll(fd_, job_);
      const bool ok = error == 0;
      written_ += job_.size();
#ifdef __linux__
      // Start putting what is written on the disk now, so that the sync at the end has
      // little left to wait for.
      if (ok && written_ - synced_ >= kSyncStep) {
        ::sync_file_range(fd_, static_cast<off_t>(synced_),
                          static_cast<off_t>(written_ - synced_), SYNC_FILE_RANGE_WRITE);
        synced_ = written_;
      }
#endif
      lock.lock();
      error_ = error;
      busy_ = false;
      cv_.notify_all();
    }
  }

  const int fd_;
  std::mutex m_;
  std::condition_variable cv_;
  std::string job_;  // the piece being written; only the thread touches it while busy_
  bool busy_ = false, stop_ = false;
  int error_ = 0;
  std::uint64_t written_ = 0, synced_ = 0;
  std::thread thread_;  // last: started once everything it uses is made
};

TextWriter::TextWriter(int fd, bool wide) : fd_(fd), wide_(wide) {
  if (wide_) buf_ = "\xFF\xFE";
}

TextWriter::~TextWriter() = default;

void TextWriter::write(std::string_view utf8) {
  if (restart_ || failed_) return;
  if (!wide_) {
    buf_.append(utf8);
    narrow(false);
    return;
  }
  if (!pending_.empty()) {
    std::string joined = std::move(pending_);
    pending_.clear();
    joined.append(utf8);
    encode(joined, false);
  } else {
    encode(utf8, false);
  }
}

void TextWriter::encode(std::string_view utf8, bool last) {
  const std::size_t whole = last ? utf8.size() : wholeCharacters(utf8);
  if (encodeInto(buf_, utf8.substr(0, whole), !wide_) < whole) {
    // A character one byte cannot hold: the file is written again, as UTF-16LE.
    restart_ = true;
    return;
  }
  pending_.assign(utf8.substr(whole));
  if (buf_.size() >= kWriteSize) flush(false);
}

void TextWriter::commit() {
  if (wide_) {
    write(wideText_);
    wideText_.clear();
  } else {
    narrow(false);
  }
}

void TextWriter::narrow(bool last) {
  if (restart_ || failed_) {
    buf_.clear();
    done_ = 0;
    return;
  }
  const std::string_view fresh = std::string_view(buf_).substr(done_);
  const std::size_t whole = last ? fresh.size() : wholeCharacters(fresh);
  const auto [read, wrote] = narrowInPlace(buf_.data() + done_, whole);
  if (read < whole) {
    // A character one byte cannot hold: the file is written again, as UTF-16LE.
    restart_ = true;
    buf_.clear();
    done_ = 0;
    return;
  }
  // The start of a character cut off at the end moves up behind what was encoded.
  if (wrote < read) buf_.erase(done_ + wrote, read - wrote);
  done_ += wrote;
  if (done_ >= kWriteSize) flush(false);
}

void TextWriter::flush(bool last) {
  const std::size_t ready = wide_ ? buf_.size() : done_;
  if (!sender_ && !last && !noThread_) {
    try {
      sender_ = std::make_unique<Sender>(fd_);
    } catch (const std::system_error&) {
      noThread_ = true;
    }
  }
  if (!sender_) {
    fail(writeAll(fd_, std::string_view(buf_).substr(0, ready)));
    buf_.erase(0, ready);
    done_ = 0;
    return;
  }
  // One-byte files: the start of a character cut off at the end stays for the next piece.
  const std::string rest = buf_.substr(ready);
  buf_.resize(ready);
  fail(sender_->send(buf_));
  buf_ += rest;
  done_ = 0;
}

bool TextWriter::finish() {
  if (!restart_ && !failed_) {
    if (wide_) {
      commit();
      std::string last = std::move(pending_);
      pending_.clear();
      encode(last, true);
    } else {
      narrow(true);
    }
    if (!restart_) flush(true);
  }
  if (sender_) {
    fail(sender_->wait());
    sender_.reset();
  }
  return !failed_;
}

void TextWriter::fail(int error) {
  if (error == 0) return;
  failed_ = true;
  if (error_ == 0) error_ = error;
}

// One byte per character, or when a character needs more, everything again as UTF-16LE.
int TextWriter::writeText(int fd, const std::function<void(TextWriter&)>& produce) {
  {
    TextWriter out(fd, false);
    produce(out);
    if (!out.finish()) return out.error_;
    if (!out.restart_) return 0;
  }
  if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) return errno != 0 ? errno : EIO;
  TextWriter out(fd, true);
  produce(out);
  if (!out.finish()) return out.error_;
  // A producer that does not hand over the same text twice.
  return out.restart_ ? EIO : 0;
}

std::string decodeText(std::string_view bytes) { return decodeOwned(std::string(bytes)); }

// One pass: Latin-1 bytes while every character fits, switching to UTF-16LE (with what was
// written so far widened) at the first that does not.
std::string encodeText(std::string_view utf8) {
  std::string out;
  const std::size_t done = encodeInto(out, utf8, true);
  if (done == utf8.size()) return out;
  std::string wide;
  wide.reserve(2 + 2 * utf8.size());
  wide += "\xFF\xFE";
  for (char c : out) {
    wide += c;
    wide += '\0';
  }
  encodeInto(wide, utf8.substr(done), false);
  return wide;
}

std::string loadText(const std::string& path) {
  std::string bytes;
  if (!readFileBytes(path, bytes)) throw StreamError(kReadError);
  return decodeOwned(std::move(bytes));
}

void saveText(const std::string& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw StreamError(kWriteError);
  bool ok = TextWriter::writeText(fd, [&text](TextWriter& out) { out.write(text); }) == 0;
  if (::close(fd) != 0) ok = false;
  if (!ok) throw StreamError(kWriteError);
}

namespace {
std::function<bool(const std::string&)> saveFault;
// The error number of this thread's last save that failed; 0 after one that succeeded.
thread_local int lastSaveErrno = 0;

// The error number of a call that failed, never 0.
int failedCall() { return errno != 0 ? errno : EIO; }
}  // namespace

std::string lastSaveError() {
  return lastSaveErrno == 0 ? std::string() : std::strerror(lastSaveErrno);
}

void setSaveFault(std::function<bool(const std::string& path)> fails) {
  saveFault = std::move(fails);
}

bool saveTextAtomic(const std::string& path, const std::string& text) {
  return saveTextAtomic(path, [&text](TextWriter& out) { out.write(text); });
}

bool saveTextAtomic(const std::string& path, const std::function<void(TextWriter&)>& produce) {
  // A temporary of this save's own: another writer of the same file (a second game, a
  // second thread) can neither truncate it nor rename it in half-written. A save killed
  // before its rename leaves this file, which start-up removes.
  std::string tmp;
  int fd = createTemporaryBeside(path, tmp);
  if (fd < 0) {
    lastSaveErrno = failedCall();
    return false;
  }
  int error = ::fchmod(fd, replacedFileMode(path)) == 0 ? 0 : failedCall();
  if (error == 0) error = TextWriter::writeText(fd, produce);
  if (error == 0 && ::fsync(fd) != 0) error = failedCall();
  if (error == 0 && saveFault && saveFault(path)) error = ENOSPC;
  if (::close(fd) != 0 && error == 0) error = failedCall();
  if (error == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) error = failedCall();
  lastSaveErrno = error;
  if (error != 0) {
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
