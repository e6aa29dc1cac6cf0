#include "economy/list_length.h"

#include "economy/katalog.h"
#include "platform/app.h"

namespace {

template <class Present>
int counted(const TSCFilePtr& file, const std::string& path, const std::string& group,
            const std::string& key, const std::string& entry, int limit, Present present) {
  const int n = clipToLimit(catalogueNumber(file, group, key), limit, path, group, key);
  for (int i = 1; i <= n; ++i)
    if (!present(i)) {
      plat::print(path + ": " + group + "::" + key + " = " + std::to_string(n) + " but " + entry +
                  std::to_string(i) + " is missing; " + std::to_string(i - 1) + " read");
      return i - 1;
    }
  return n;
}

}  // namespace

int listCount(const TSCFilePtr& file, const std::string& path, const std::string& group,
              const std::string& key, int limit) {
  return clipToLimit(catalogueNumber(file, group, key), limit, path, group, key);
}

int listLength(const TSCFilePtr& file, const std::string& path, const std::string& group,
               const std::string& key, const std::string& entry, int limit) {
  return counted(file, path, group, key, entry, limit, [&](int i) {
    return !GetTSCKeyList(file, entry + std::to_string(i)).empty();
  });
}

int keyListLength(const TSCFilePtr& file, const std::string& path, const std::string& group,
                  const std::string& key, const std::string& letter, int limit) {
  return counted(file, path, group, key, group + "::" + letter, limit, [&](int i) {
    return file->ResolveKey(group, letter + std::to_string(i)) != nullptr;
  });
}

EntryLines::~EntryLines() {
  if (hidden_ > 0)
    plat::print(path_ + ": " + std::to_string(hidden_) + " more line" + (hidden_ == 1 ? "" : "s") +
                " like these not shown");
}

void EntryLines::print(const std::string& line) {
  if (shown_ >= kShown) {
    ++hidden_;
    return;
  }
  ++shown_;
  plat::print(line);
}
