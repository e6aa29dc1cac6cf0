// One catalogue file read through a text-configuration object: its numbers cut toward
// zero, its texts, its blank-separated entries and its pictures, with the lines that name
// the file when an entry falls short.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/tsc/tsc_api.h"

namespace plat {
class Image;
}
class TObrazek;
class MissingKeyLines;
class ListReading;

namespace catalogues {

class Source {
 public:
  // Loads `path` into `file` (which keeps the definitions of files loaded before).
  Source(TSCFilePtr file, std::string path);

  const TSCFilePtr& file() const { return file_; }
  const std::string& path() const { return path_; }

  int number(const std::string& group, const std::string& key, int index = 0) const;
  float real(const std::string& group, const std::string& key, int index = 0) const;
  std::string text(const std::string& group, const std::string& key, int index = 0) const;
  // Most records a catalogue list may hold.
  static constexpr int kMaxRecords = 10000;
  // True when the key stands in the file; prints nothing.
  bool has(const std::string& group, const std::string& key) const;
  // The count key `key` of `group`, cut to kMaxRecords with one line when above it. Every
  // record from 1 to it is read: one missing from the file reads as its missing keys do.
  int records(const std::string& group, const std::string& key = "Ilosc") const;
  // The value split at every single blank. With fewer than `need` pieces one line names
  // the file, group, key and value, and ListIndexError is thrown; a missing key tells its
  // "does not exist" line first, whatever the cap on those lines.
  std::vector<std::string> pieces(const std::string& group, const std::string& key,
                                  std::size_t need) const;
  // The same for a value already read.
  std::vector<std::string> split(const std::string& group, const std::string& key,
                                 const std::string& value, std::size_t need) const;
  // `value` cut to `limit` when above it, with one line.
  int clip(const std::string& group, const std::string& key, int value, int limit) const;
  // An offset or a size of a record, in pixels or walk-grid cells: one of more than
  // kScreenReach either way is damage and reads 0, with one line.
  int offset(const std::string& group, const std::string& key, int index = -1) const;
  // A map point's coordinate: one further out than TFarma::kFarthest is damage and reads 0,
  // with one line.
  int point(const std::string& group, const std::string& key) const;
  // An entry's x and y further out than TFarma::kFarthest read 0, with one line for the
  // entry.
  void reach(const std::string& group, const std::string& key, int& x, int& y) const;
  // A view origin of whole tiles and pixels further out than TFarma::kFarthest reads 0 and
  // 0, with one line.
  void view(const std::string& group, const std::string& tilesKey, const std::string& pixelsKey,
            int& tiles, int& pixels) const;

 private:
  TSCFilePtr file_;
  std::string path_;
  // While it lives its "does not exist" lines are capped, the count of the rest printed as
  // its last copy ends, and its lists share one budget.
  std::shared_ptr<MissingKeyLines> capped_;
  std::shared_ptr<ListReading> reading_;
};

// The picture at `path` with load flags; none, silently, when it does not load.
std::shared_ptr<plat::Image> picture(const std::string& path, int flags = -1);
// Handle of a picture that loaded; nothing for none.
void setHandle(const std::shared_ptr<plat::Image>& img, float x, float y);
// The record's collision box from its "colbox" of four numbers, against its hot spot. A
// box that is missing, from its record or with the whole record, throws ListIndexError as
// a short one does, after its missing-key line.
void readColbox(const Source& src, const std::string& group, TObrazek& record);

}  // namespace catalogues
