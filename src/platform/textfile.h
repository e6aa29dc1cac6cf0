// Whole-text files with the game's encodings, and line files.
#pragma once
#include <fstream>
#include <string>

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
// Writes `path` + ".tmp", flushes it to disk and renames it over `path`.
// On failure the old file stays whole and the result is false.
bool saveTextAtomic(const std::string& path, const std::string& text);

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
