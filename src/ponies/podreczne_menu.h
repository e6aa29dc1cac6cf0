// The context menu of a clicked pony or object. So far: an empty set-up.
#pragma once
#include <memory>

class TPodreczneMenu {
 public:
  virtual ~TPodreczneMenu() = default;
  virtual int setup();
};

extern std::shared_ptr<TPodreczneMenu> podreczneMenu;
