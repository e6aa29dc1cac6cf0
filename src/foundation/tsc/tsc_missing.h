// The "does not exist" lines of a file while a loader reads it: like the reader's own error
// lines, at most tsc::kMaxErrorLines of them are printed, and one line counts the rest when
// the loader's cap ends. A loader that stops on an exception counts nothing: no line is
// built while an error (no memory) unwinds.
#pragma once
#include <string>

#include "foundation/tsc/tsc_api.h"
#include "platform/closing_lines.h"

class MissingKeyLines {
 public:
  // From here on, missing keys of `file` are capped; `path` names it in the count line.
  MissingKeyLines(const TSCFilePtr& file, std::string path);
  // Ends the cap and prints the count of the lines not shown, if any (see plat::ClosingLines).
  ~MissingKeyLines();
  MissingKeyLines(const MissingKeyLines&) = delete;
  MissingKeyLines& operator=(const MissingKeyLines&) = delete;

  // The line for the missing key `path`::`name` of `file`: printed, or counted while its
  // cap is full.
  static void report(const TTSCFile* file, const std::string& path, const std::string& name);

 private:
  const TTSCFile* file_;
  std::string path_;
  int shown_ = 0;
  int hidden_ = 0;
  plat::ClosingLines closing_;
};
