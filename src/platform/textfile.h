// Whole-text files with the game's encodings, and line files.
#pragma once
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

// Reads a whole file as UTF-8: a BOM selects UTF-16BE (FE FF), UTF-16LE (FF FE) or
// UTF-8 (EF BB BF) and is dropped; otherwise one character per byte (ISO 8859-1).
// Throws StreamError(kReadError) when the file cannot be opened.
std::string loadText(const std::string& path);
// Decodes bytes as loadText does.
std::string decodeText(std::string_view bytes);
// One byte per character when every character is below 256, otherwise FF FE + UTF-16LE.
std::string encodeText(std::string_view utf8);
// Writes in place; throws StreamError(kWriteError) when it cannot.
void saveText(const std::string& path, const std::string& text);
// Writes a temporary of its own beside `path` (createTemporaryBeside), flushes it to disk
// and renames it over `path`. On failure (a full disk, a file-size limit) the old file
// stays whole, the temporary is removed and the result is false.
bool saveTextAtomic(const std::string& path, const std::string& text);

// A text handed to a file in pieces, each encoded and written as it comes, with the
// encodings of saveText. The disk starts writing while the rest is still being made.
class TextWriter {
 public:
  // UTF-8; a piece may end inside a character that the next one completes.
  void write(std::string_view utf8);
  // Saves a copy: the producer appends UTF-8 to text() itself, then calls commit. A
  // one-byte file is encoded where it was appended, in the buffer that goes to the disk.
  std::string& text() { return wide_ ? wideText_ : buf_; }
  void commit();

 private:
  friend void saveText(const std::string& path, const std::string& text);
  friend bool saveTextAtomic(const std::string& path,
                             const std::function<void(TextWriter&)>& produce);
  // Writes what `produce` hands over to fd, from its start; 0, or the system's error number
  // when a write fails.
  static int writeText(int fd, const std::function<void(TextWriter&)>& produce);
  static constexpr std::size_t kWriteSize = 256 * 1024;
  static constexpr std::uint64_t kSyncStep = 1024 * 1024;
  class Sender;

  TextWriter(int fd, bool wide);
  ~TextWriter();
  void encode(std::string_view utf8, bool last);
  // One-byte files: encodes what was appended to buf_ since the last call, in place.
  void narrow(bool last);
  // Hands what is encoded to the file: the last piece of a text written in one go is
  // written here, the pieces of a longer one on a second thread while the next is made.
  void flush(bool last);
  bool finish();
  // Marks the writer failed with the system's error number; 0 is no failure.
  void fail(int error);

  int fd_;
  bool wide_;
  // Set at the first character a narrow file cannot hold; the rest is ignored.
  bool restart_ = false;
  bool failed_ = false;
  int error_ = 0;        // the first failure's error number
  std::string pending_;  // the start of a character the last piece ended in
  std::string buf_;      // encoded, not written yet (one-byte files: up to done_, then UTF-8)
  std::size_t done_ = 0;
  std::string wideText_;  // UTF-16 files: what the producer appended
  std::unique_ptr<Sender> sender_;
  bool noThread_ = false;  // no thread could be started: everything is written here
};

// Tests: a save to a path that `fails` accepts writes its temporary and then fails as on a
// full disk. Empty: saves fail only where the system makes them fail.
void setSaveFault(std::function<bool(const std::string& path)> fails);

// As saveTextAtomic, for a text that `produce` hands to the writer in pieces. It may be
// called twice (the second time for a file that turned out to need UTF-16), and hands
// over the same text each time.
bool saveTextAtomic(const std::string& path, const std::function<void(TextWriter&)>& produce);
// Why this thread's last saveTextAtomic failed, in the system's words ("No space left on
// device"); "" when it succeeded. The test fault above reads as a full disk.
std::string lastSaveError();

// Line files: lines are bytes up to LF with CR dropped; written lines end in CR LF.
class LineFile {
 public:
  bool openRead(const std::string& path);
  bool openWrite(const std::string& path);
  std::string readLine();
  void writeLine(const std::string& line);
  bool eof();
  void close();

 private:
  std::fstream f_;
};

}  // namespace plat
