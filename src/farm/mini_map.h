// The map window of the current place. So far: an empty set-up.
#pragma once
#include <memory>
#include <string>

class TMiniMap {
 public:
  virtual ~TMiniMap() = default;
  virtual int setup();
  // The map window over the place; n is the park map shown.
  virtual int start(const std::string& place, int n);
};

extern std::shared_ptr<TMiniMap> miniMap;
