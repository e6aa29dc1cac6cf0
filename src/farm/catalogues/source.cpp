/*
 * Gives the catalogue readers access to one loaded file and reports bad values by path, group and
 * key. Bad input is handled in two ways: a position out of reach is printed and read as 0, while a
 * list entry with too few words is printed and ends the read with ListIndexError. The picture
 * helpers accept a missing image, so a record without one can still be built.
 */
#include "farm/catalogues/source.h"

#include <algorithm>
#include <utility>

#include "economy/katalog.h"
#include "economy/list_length.h"
#include "farm/farma.h"
#include "foundation/gfx/utils.h"
#include "foundation/tsc/tsc_missing.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/image.h"

namespace catalogues {

// The file is loaded before the two helpers are attached to it. They are kept as members so that
// they last as long as the Source.
Source::Source(TSCFilePtr file, std::string path) : file_(std::move(file)), path_(std::move(path)) {
  LoadTSCFile(file_, path_);
  capped_ = std::make_shared<MissingKeyLines>(file_, path_);
  reading_ = std::make_shared<ListReading>(file_);
}

int Source::number(const std::string& group, const std::string& key, int index) const {
  return catalogueNumber(file_, group, key, index);
}

float Source::real(const std::string& group, const std::string& key, int index) const {
  return GetTSCNumberKey(file_, group, key, index);
}

std::string Source::text(const std::string& group, const std::string& key, int index) const {
  return GetTSCStringKey(file_, group, key, index);
}

std::vector<std::string> Source::pieces(const std::string& group, const std::string& key,
                                        std::size_t need) const {
  // `need` is a minimum, and 0 means the caller accepts a missing key, which then takes the
  // ordinary text path.
  if (need > 0 && !has(group, key)) {
    // The read ends here, so this line is shown even past the cap on missing-key lines.
    plat::print("The key " + group + "::" + key + " does not exist");
    return split(group, key, "", need);  // no piece: throws
  }
  return split(group, key, text(group, key), need);
}

std::vector<std::string> Source::split(const std::string& group, const std::string& key,
                                       const std::string& value, std::size_t need) const {
  // Counts words without checking that they are numbers. "10 20 30" with a need of 4 prints "holds
  // 3 of 4 numbers" and throws; five words would pass and all be returned.
  std::vector<std::string> parts = splitString(value, " ");
  if (parts.size() < need) {
    plat::print(path_ + ": " + group + "::" + key + " = \"" + value + "\" holds " +
                std::to_string(parts.size()) + " of " + std::to_string(need) + " numbers");
    throw ListIndexError(path_ + ": " + group + "::" + key);
  }
  return parts;
}

// Tells a missing key from one whose value is empty, which the text alone would not show.
bool Source::has(const std::string& group, const std::string& key) const {
  return file_->ResolveKey(group, key) != nullptr;
}

int Source::records(const std::string& group, const std::string& key) const {
  return listCount(file_, path_, group, key, kMaxRecords);
}

int Source::clip(const std::string& group, const std::string& key, int value, int limit) const {
  return clipToLimit(value, limit, path_, group, key);
}

namespace {

std::string farther() {
  return " farther than " + std::to_string(TFarma::kFarthest) + " from the farm's corner; ";
}

}  // namespace

int Source::offset(const std::string& group, const std::string& key, int index) const {
  // A negative index reads value 0, but withinOffset still gets the index as the caller gave it.
  return withinOffset(number(group, key, std::max(index, 0)), path_, group, key, index);
}

int Source::point(const std::string& group, const std::string& key) const {
  const int v = number(group, key);
  if (TFarma::withinReach(v)) return v;
  plat::print(path_ + ": " + group + "::" + key + " = " + std::to_string(v) + " is" + farther() +
              "read 0");
  return 0;
}

void Source::reach(const std::string& group, const std::string& key, int& x, int& y) const {
  // Coordinates are judged one by one: if x is too far and y is 40, the result is (0, 40). The
  // line is printed before x and y are overwritten, so it shows the file's values.
  if (TFarma::withinReach(x) && TFarma::withinReach(y)) return;
  const int keptX = TFarma::withinReach(x) ? x : 0, keptY = TFarma::withinReach(y) ? y : 0;
  plat::print(path_ + ": " + group + "::" + key + " is at (" + std::to_string(x) + ", " +
              std::to_string(y) + ")," + farther() + "read (" + std::to_string(keptX) + ", " +
              std::to_string(keptY) + ")");
  x = keptX;
  y = keptY;
}

void Source::view(const std::string& group, const std::string& tilesKey,
                  const std::string& pixelsKey, int& tiles, int& pixels) const {
  // Tiles and pixels form one position and are judged together, so neither is kept when the pair
  // is out of reach.
  if (TFarma::viewWithinReach(tiles, pixels)) return;
  plat::print(path_ + ": " + group + "::" + tilesKey + " = " + std::to_string(tiles) + " with " +
              pixelsKey + " = " + std::to_string(pixels) + " is a view" + farther() +
              "both read 0");
  tiles = pixels = 0;
}

std::shared_ptr<plat::Image> picture(const std::string& path, int flags) {
  // A record missing from its file names no picture: nothing to ask the disk for.
  if (path.empty()) return nullptr;
  return plat::loadImage(path, flags);
}

void setHandle(const std::shared_ptr<plat::Image>& img, float x, float y) {
  // Accepts the null that picture returns, so readers needn't test before setting a handle.
  if (img) img->setHandle(x, y);
}

void readColbox(const Source& src, const std::string& group, TObrazek& record) {
  // With fewer than four words, pieces throws before setColbox runs, leaving the record's box as
  // it was.
  record.setColbox(src.pieces(group, "colbox", 4));
}

}  // namespace catalogues
