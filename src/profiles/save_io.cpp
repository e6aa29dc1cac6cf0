#include "profiles/save_io.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <utility>

#include "economy/list_length.h"
#include "foundation/gfx/utils.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/convert.h"
#include "platform/fs.h"
#include "platform/stream.h"
#include "ponies/kucyk.h"

namespace saveio {

void Reader::problem(const std::string& group, const std::string& key, const std::string& what,
                     const std::string& fallback) {
  ++problems_;
  plat::print(path_ + ": " + group + "::" + key + " " + what + "; " + fallback);
}

void Reader::loss(const std::string& group, const std::string& key, const std::string& what,
                  const std::string& fallback) {
  ++losses_;
  problem(group, key, what, fallback);
}

Reader::~Reader() {
  if (missingHidden_ > 0)
    closing_.print([this] {
      plat::print(path_ + ": " + plat::countWords(missingHidden_, "missing key", " not shown"));
    });
  if (listsCutQuietly_ > 0)
    closing_.print([this] {
      plat::print(path_ + ": " +
                  plat::countWords(listsCutQuietly_, "list", " cut at the file's bound"));
    });
}

Reader::Reader(Reader&& other) noexcept
    : file_(std::move(other.file_)),
      reading_(std::move(other.reading_)),
      path_(std::move(other.path_)),
      problems_(other.problems_),
      losses_(other.losses_),
      missingShown_(other.missingShown_),
      missingPrinted_(other.missingPrinted_),
      missingHidden_(std::exchange(other.missingHidden_, 0)),
      listsCutQuietly_(std::exchange(other.listsCutQuietly_, 0)) {}

void Reader::missing(const std::string& group, const std::string& key, bool lost) {
  if (missingPrinted_ >= missingShown_) {
    ++problems_;
    if (lost) ++losses_;
    ++missingHidden_;
    return;
  }
  ++missingPrinted_;
  missingEntry(group, key, lost);
}

void Reader::missingEntry(const std::string& group, const std::string& key, bool lost) {
  ++problems_;
  if (lost) ++losses_;
  plat::print("The key " + group + "::" + key + " does not exist in " + path_);
}

bool Reader::has(const std::string& group, const std::string& key) const {
  return file_ && file_->hasKey(group, key);
}

bool Reader::holdsKeys(const std::string& group) const {
  return file_ && file_->holdsKeys(group);
}

std::string Reader::text(const std::string& group, const std::string& key,
                         const std::string& fallback, int index) {
  const auto k = file_ ? file_->ResolveKey(group, key) : nullptr;
  if (!k) {
    missing(group, key);
    return fallback;
  }
  return k->value(index);
}

void Reader::notNumber(const TTSCKey& k, const std::string& group, const std::string& key,
                       int index, const std::string& taken) {
  const std::string& text = k.value(index);
  if (!text.empty() && !wholeNumberText(text))
    problem(group, key, "is \"" + text + "\", not a number", taken);
}

int Reader::number(const std::string& group, const std::string& key, int fallback, int index) {
  const auto k = file_ ? file_->ResolveKey(group, key) : nullptr;
  if (!k) {
    missing(group, key);
    return fallback;
  }
  const double v = static_cast<float>(plat::textToFloat(k->value(index)));
  if (std::isnan(v)) {
    problem(group, key, "is not a number", "0");
    return 0;
  }
  if (v >= 2147483647.0) {
    problem(group, key, "is too large", std::to_string(INT_MAX));
    return INT_MAX;
  }
  if (v < -2147483648.0) {
    problem(group, key, "is too small", std::to_string(INT_MIN));
    return INT_MIN;
  }
  const int n = static_cast<int>(v);
  notNumber(*k, group, key, index, std::to_string(n));
  return n;
}

int Reader::bounded(const std::string& group, const std::string& key, int low, int high,
                    int fallback, int index) {
  const int v = number(group, key, fallback, index);
  const int kept = std::clamp(v, low, high);
  if (kept != v)
    problem(group, key,
            "is " + std::to_string(v) + ", outside " + std::to_string(low) + " to " +
                std::to_string(high),
            std::to_string(kept));
  return kept;
}

float Reader::real(const std::string& group, const std::string& key, float fallback, int index) {
  const auto k = file_ ? file_->ResolveKey(group, key) : nullptr;
  if (!k) {
    missing(group, key);
    return fallback;
  }
  const float v = static_cast<float>(plat::textToFloat(k->value(index)));
  if (!std::isfinite(v)) {
    problem(group, key, "is not a finite number", plat::toText(fallback));
    return fallback;
  }
  notNumber(*k, group, key, index, plat::toText(v));
  return v;
}

int Reader::count(const std::string& group, const std::string& key) {
  int n = number(group, key, 0);
  if (n < 0) {
    loss(group, key, "is below 0", "0");
    return 0;
  }
  if (n > kMaxCount) {
    // The entries past the limit are not read.
    loss(group, key, "is above " + std::to_string(kMaxCount), std::to_string(kMaxCount));
    n = kMaxCount;
  }
  return bound(group, key, n);
}

int Reader::bound(const std::string& group, const std::string& key, int n) {
  if (!file_ || n <= 0) return n;
  // The lists this reader reads together hold no more than the file's size can stand for.
  const ListTake take = takeListEntries(*file_, n);
  if (take.kept == n) return n;
  if (take.tell) {
    loss(group, key,
         "is " + std::to_string(n) + ", more than the " + std::to_string(take.kept) +
             " entries left of the " + std::to_string(take.budget) +
             " that the lists of this file may hold",
         std::to_string(take.kept) + "; later lists cut without a line");
  } else {
    ++problems_;
    ++losses_;
    ++listsCutQuietly_;
  }
  return take.kept;
}

bool Reader::entry(const std::string& group, const std::string& key, std::size_t want,
                   std::vector<int>& out) {
  const auto k = file_ ? file_->ResolveKey(group, key) : nullptr;
  if (!k) {
    missing(group, key);
    return false;
  }
  auto got = pieces(k->value(0));
  if (got.size() < want) {
    loss(group, key,
            "has " + std::to_string(got.size()) + " of " + std::to_string(want) + " pieces",
            "skipped");
    return false;
  }
  out = std::move(got);
  return true;
}

std::vector<int> Reader::padded(const std::string& group, const std::string& key,
                                std::size_t want) {
  const auto k = file_ ? file_->ResolveKey(group, key) : nullptr;
  std::vector<int> got;
  if (k) got = pieces(k->value(0));
  if (!k)
    missing(group, key);
  else if (got.size() < want)
    loss(group, key,
         "has " + std::to_string(got.size()) + " of " + std::to_string(want) + " pieces",
         "the rest 0");
  got.resize(std::max(got.size(), want), 0);
  return got;
}

int Reader::list(const std::string& group, const std::string& prefix, int first,
                 const std::function<void(int n)>& each) {
  int walked = 0;
  for (int n = first; walked < kMaxCount && has(group, prefix + std::to_string(n)); ++n) {
    each(n);
    ++walked;
  }
  return walked;
}

std::shared_ptr<TKucyk> Reader::pony(const std::string& group, const std::string& key) {
  const std::string id = text(group, key);
  if (id.empty() || id == "NULL" || id == "null") return nullptr;
  auto found = TKucyk::getById(id);
  if (!found) problem(group, key, "names no pony (\"" + id + "\")", "none");
  return found;
}

Writer::Writer(TSCFilePtr file) : file_(std::move(file)), start_(plat::millis()) {}

int Writer::elapsed() const { return plat::millis() - start_; }

void Writer::group(const std::string& parent, const std::string& name) {
  CreateTSCGroup(file_, parent, name);
}

void Writer::text(const std::string& group, const std::string& key, const std::string& value) {
  SetTSCStringKey(file_, group, key, value, 0, 0);
}

void Writer::number(const std::string& group, const std::string& key, float value) {
  SetTSCNumberKey(file_, group, key, value, 0, 0);
}

void Writer::number(const std::string& group, const std::string& key, float value, int index) {
  SetTSCNumberKey(file_, group, key, value, index, index == 0 ? 0 : 1);
}

void Writer::pony(const std::string& group, const std::string& key,
                  const std::shared_ptr<TKucyk>& p) {
  text(group, key, p ? p->stworzId() : std::string("NULL"));
}

void Record::sep() {
  if (!text_.empty()) text_ += ' ';
}

Record& Record::operator<<(int v) {
  sep();
  text_ += std::to_string(v);
  return *this;
}

Record& Record::operator<<(float v) {
  sep();
  text_ += plat::toText(v);
  return *this;
}

Record& Record::operator<<(std::string_view v) {
  sep();
  text_ += v;
  return *this;
}

bool wholeNumberText(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // A number too large for a double is still a number.
  return end == text.data() + text.size() &&
         (ec == std::errc() || ec == std::errc::result_out_of_range);
}

namespace {

constexpr std::string_view kKeptMark = ".bad";
// The most a copy's name adds to the name of the file it keeps.
constexpr std::size_t kKeptEnding = std::string_view(".bad.999999999999999999").size();
static_assert(kLastCopyNumber == 999999999999999999);

// The starts of the names of the copies of `file`; new copies take the first, "<file>.bad".
// A file name too long to take every copy's ending gives way there to its stand-in, so no
// copy's name passes what a folder allows; its own "<file>.bad" then follows while it fits,
// as earlier builds kept copies under it, and these still count among the copies.
std::vector<std::string> keptCopyBases(const std::string& file) {
  std::vector<std::string> bases{plat::nameWithin(file, plat::kLongestFileName - kKeptEnding) +
                                 std::string(kKeptMark)};
  std::string own = file + std::string(kKeptMark);
  if (own != bases.front() && own.size() <= plat::kLongestFileName) bases.push_back(std::move(own));
  return bases;
}

// The number of a copy's name: 0 for "<file>.bad", n for "<file>.bad.<n>" with n from 1
// to kLastCopyNumber written without leading zeros; -1 for any other name. `base` is
// "<file>.bad".
long long keptCopyNumber(std::string_view name, std::string_view base) {
  if (!name.starts_with(base)) return -1;
  if (name.size() == base.size()) return 0;
  const std::string_view digits = name.substr(base.size() + 1);
  if (name[base.size()] != '.' || digits.empty() || digits.size() > 18 || digits[0] == '0')
    return -1;
  long long n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string keptCopyName(const std::string& base, long long n) {
  return n == 0 ? base : base + "." + std::to_string(n);
}

// The copies of one file in a folder, named after any of `bases` ("<name>.bad"), oldest
// first: (number, file name).
std::vector<std::pair<long long, std::string>> keptCopiesOf(const std::string& folder,
                                                            const std::vector<std::string>& bases) {
  std::vector<std::pair<long long, std::string>> found;
  for (const auto& f : plat::listFiles(folder)) {
    for (const auto& base : bases) {
      const long long n = keptCopyNumber(f, base);
      if (n < 0) continue;
      // Only what the game itself could have made: a link is never a copy.
      if (plat::entryType(folder + "/" + f) == plat::kFile) found.emplace_back(n, f);
      break;
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The newest kKeptCopies - 1 copies renamed, in their order, to the lowest numbers that
// nothing else holds; the older ones removed. Each new number is at most the old one, so
// no copy's name is taken by another's. False when a copy could not be moved.
bool keptCopiesRenumbered(const std::string& folder, const std::string& base,
                          std::vector<std::pair<long long, std::string>>& copies) {
  while (copies.size() >= static_cast<std::size_t>(kKeptCopies)) {
    plat::deleteFile(folder + "/" + copies.front().second);
    copies.erase(copies.begin());
  }
  long long next = 0;
  for (auto& [n, name] : copies) {
    while (next < n && plat::entryType(folder + "/" + keptCopyName(base, next)) != plat::kNoFile)
      ++next;
    if (next < n) {
      const std::string to = keptCopyName(base, next);
      if (!plat::renameToNewName(folder + "/" + name, folder + "/" + to)) return false;
      n = next;
      name = to;
    }
    ++next;
  }
  return true;
}

}  // namespace

std::string keptCopyOriginal(const std::string& name) {
  for (std::size_t at = name.rfind(kKeptMark); at != std::string::npos && at > 0;
       at = name.rfind(kKeptMark, at - 1)) {
    const std::string original = name.substr(0, at);
    if (keptCopyNumber(name, original + std::string(kKeptMark)) >= 0) return original;
  }
  return {};
}

std::vector<std::string> keptCopies(const std::string& path) {
  std::vector<std::string> names;
  for (auto& [n, name] : keptCopiesOf(plat::parentDir(path), keptCopyBases(plat::fileName(path))))
    names.push_back(std::move(name));
  return names;
}

std::string keepCopy(const std::string& path, std::string_view bytes) {
  const std::string folder = plat::parentDir(path);
  const std::vector<std::string> bases = keptCopyBases(plat::fileName(path));
  const std::string& base = bases.front();
  auto copies = keptCopiesOf(folder, bases);
  for (const auto& [n, name] : copies)
    if (plat::fileHolds(folder + "/" + name, bytes)) return name;
  // The copy gets the rights of the file it keeps.
  const unsigned mode = plat::replacedFileMode(path) & 0666;
  long long next = copies.empty() ? 0 : copies.back().first + 1;
  std::string name;
  for (bool renumbered = false;;) {
    if (next > kLastCopyNumber) {
      if (renumbered || !keptCopiesRenumbered(folder, base, copies)) break;
      renumbered = true;
      next = copies.empty() ? 0 : copies.back().first + 1;
      continue;
    }
    name = keptCopyName(base, next);
    // A name held by anything else (a folder, a link, a FIFO) is passed over.
    const plat::NewFile written = plat::writeNewFile(folder + "/" + name, bytes, mode);
    if (written == plat::NewFile::kWritten) {
      copies.emplace_back(next, name);
      for (std::size_t i = 0; i + kKeptCopies < copies.size(); ++i)
        plat::deleteFile(folder + "/" + copies[i].second);
      return name;
    }
    if (written == plat::NewFile::kFailed) break;
    ++next;
  }
  plat::print("Cannot keep a copy of " + path);
  return "";
}

namespace {

bool saveDigit(char c) { return c >= '0' && c <= '9'; }

// The piece's leading number is in exponent form ("1.00000000e+09"), as the writer gives a
// float from 10^9 up or below 0.0001, or an infinity as the writer gives it ("inf", "-inf").
// White space before it is skipped as textToInt skips it.
bool floatForm(std::string_view piece) {
  std::size_t i = plat::skipNumberSpace(piece);
  if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) ++i;
  if (piece.size() - i >= 3 && (piece[i] | 0x20) == 'i' && (piece[i + 1] | 0x20) == 'n' &&
      (piece[i + 2] | 0x20) == 'f')
    return true;
  std::size_t digits = 0;
  for (; i < piece.size() && saveDigit(piece[i]); ++i) ++digits;
  if (i < piece.size() && piece[i] == '.')
    for (++i; i < piece.size() && saveDigit(piece[i]); ++i) ++digits;
  if (digits == 0 || i >= piece.size() || (piece[i] != 'e' && piece[i] != 'E')) return false;
  ++i;
  if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) ++i;
  return i < piece.size() && saveDigit(piece[i]);
}

}  // namespace

int wholeOfFloat(std::string_view piece) {
  if (!floatForm(piece)) return plat::textToInt(piece);
  const double v = plat::textToFloat(piece);
  if (std::isnan(v)) return 0;
  // An exponent past the double's range ("1e999") reads as an infinity does.
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

std::vector<int> pieces(std::string_view text) {
  std::vector<int> out;
  for (const auto& piece : splitString(std::string(text), " "))
    out.push_back(plat::textToInt(piece));
  return out;
}

}  // namespace saveio
