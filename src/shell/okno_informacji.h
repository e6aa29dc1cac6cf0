// The window announcing a newly unlocked item. So far: an empty set-up.
#pragma once
#include <memory>
#include <string>

class TOknoInformacji {
 public:
  virtual ~TOknoInformacji() = default;
  virtual int setup();
  // Announces item `number` of category 4 (stables) or 1 (decorations) over the scene of
  // the place; returns once closed.
  virtual int start(int number, int category, const std::string& place);
};

extern std::shared_ptr<TOknoInformacji> nowyItem;
