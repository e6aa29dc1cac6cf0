// Flies around dirty ponies. So far: an empty class set-up.
#pragma once
#include <memory>

class TMucha {
 public:
  virtual ~TMucha() = default;
  static int setup();
};
