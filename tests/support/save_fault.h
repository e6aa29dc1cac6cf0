// Saves to one file fail as on a full disk while the object lives; the old file stays.
#pragma once
#include <string>

#include "platform/textfile.h"

namespace testutil {

class SaveFault {
 public:
  explicit SaveFault(std::string path) {
    plat::setSaveFault([path = std::move(path)](const std::string& p) { return p == path; });
  }
  ~SaveFault() { plat::setSaveFault({}); }
  SaveFault(const SaveFault&) = delete;
  SaveFault& operator=(const SaveFault&) = delete;
};

}  // namespace testutil
