// Light sparks of the fireworks and fires. So far: removing them all.
#pragma once

class TSwiatelko {
 public:
  virtual ~TSwiatelko() = default;
  static int destroyAll();
};
