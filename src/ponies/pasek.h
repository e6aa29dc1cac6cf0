// The trait-bar drawer. So far: an empty picture loader.
#pragma once
#include <memory>

class TPasek {
 public:
  virtual ~TPasek() = default;
  virtual int loadGfx();
};

extern std::shared_ptr<TPasek> pasek;
