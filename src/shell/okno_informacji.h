// The window announcing a newly unlocked item. So far: an empty set-up.
#pragma once
#include <memory>

class TOknoInformacji {
 public:
  virtual ~TOknoInformacji() = default;
  virtual int setup();
};

extern std::shared_ptr<TOknoInformacji> nowyItem;
