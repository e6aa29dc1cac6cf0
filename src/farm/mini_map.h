// The map window of the current place. So far: an empty set-up.
#pragma once
#include <memory>

class TMiniMap {
 public:
  virtual ~TMiniMap() = default;
  virtual int setup();
};

extern std::shared_ptr<TMiniMap> miniMap;
