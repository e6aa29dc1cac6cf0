// The wedding party's bottom bar. So far: an empty set-up.
#pragma once
#include <memory>

class TWeseleGui {
 public:
  virtual ~TWeseleGui() = default;
  virtual int Setup();
};

extern std::shared_ptr<TWeseleGui> weseleGui;
