#include "economy/list_length.h"

#include "economy/katalog.h"
#include "platform/app.h"

int listLength(const TSCFilePtr& file, const std::string& path, const std::string& group,
               const std::string& key, const std::string& entry, int limit) {
  const int n = clipToLimit(catalogueNumber(file, group, key), limit, path, group, key);
  for (int i = 1; i <= n; ++i)
    if (GetTSCKeyList(file, entry + std::to_string(i)).empty()) {
      plat::print(path + ": " + group + "::" + key + " = " + std::to_string(n) + " but " + entry +
                  std::to_string(i) + " is missing; " + std::to_string(i - 1) + " read");
      return i - 1;
    }
  return n;
}
