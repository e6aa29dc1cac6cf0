#include "profiles/save_io.h"

#include <climits>
#include <cmath>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/convert.h"
#include "ponies/kucyk.h"

namespace saveio {

void Reader::problem(const std::string& group, const std::string& key, const std::string& what,
                     const std::string& fallback) {
  ++problems_;
  plat::print(path_ + ": " + group + "::" + key + " " + what + "; " + fallback);
}

bool Reader::has(const std::string& group, const std::string& key) const {
  return file_ && file_->ResolveKey(group, key) != nullptr;
}

std::string Reader::text(const std::string& group, const std::string& key,
                         const std::string& fallback, int index) {
  const auto k = file_ ? file_->ResolveKey(group, key) : nullptr;
  if (!k) {
    problem(group, key, "is missing", fallback.empty() ? "\"\"" : "\"" + fallback + "\"");
    return fallback;
  }
  return k->value(index);
}

int Reader::number(const std::string& group, const std::string& key, int fallback, int index) {
  const auto k = file_ ? file_->ResolveKey(group, key) : nullptr;
  if (!k) {
    problem(group, key, "is missing", std::to_string(fallback));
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
  if (v <= -2147483648.0) {
    problem(group, key, "is too small", std::to_string(INT_MIN));
    return INT_MIN;
  }
  return static_cast<int>(v);
}

float Reader::real(const std::string& group, const std::string& key, float fallback, int index) {
  const auto k = file_ ? file_->ResolveKey(group, key) : nullptr;
  if (!k) {
    problem(group, key, "is missing", plat::toText(fallback));
    return fallback;
  }
  const float v = static_cast<float>(plat::textToFloat(k->value(index)));
  if (!std::isfinite(v)) {
    problem(group, key, "is not a finite number", plat::toText(fallback));
    return fallback;
  }
  return v;
}

int Reader::count(const std::string& group, const std::string& key) {
  const int n = number(group, key, 0);
  if (n < 0) {
    problem(group, key, "is below 0", "0");
    return 0;
  }
  if (n > kMaxCount) {
    problem(group, key, "is above " + std::to_string(kMaxCount), std::to_string(kMaxCount));
    return kMaxCount;
  }
  return n;
}

bool Reader::entry(const std::string& group, const std::string& key, std::size_t want,
                   std::vector<int>& out) {
  const auto k = file_ ? file_->ResolveKey(group, key) : nullptr;
  if (!k) {
    problem(group, key, "is missing", "skipped");
    return false;
  }
  auto got = pieces(k->value(0));
  if (got.size() < want) {
    problem(group, key,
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
  if (got.size() < want) {
    problem(group, key,
            k ? "has " + std::to_string(got.size()) + " of " + std::to_string(want) + " pieces"
              : std::string("is missing"),
            "the rest 0");
    got.resize(want, 0);
  }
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

std::vector<int> pieces(std::string_view text) {
  std::vector<int> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t end = i;
    while (end < text.size() && text[end] != ' ') ++end;
    if (end > i) out.push_back(plat::textToInt(text.substr(i, end - i)));
    i = end;
  }
  return out;
}

}  // namespace saveio
