// The pregnancy indicator at the top right of the farm view. So far: an empty set-up.
#pragma once
#include <memory>

class TCiaza {
 public:
  virtual ~TCiaza() = default;
  virtual int setup();
};

extern std::shared_ptr<TCiaza> ciaza;
