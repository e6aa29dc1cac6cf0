// The trait-bar drawer. So far: an empty picture loader.
#pragma once
#include <memory>

class TKucyk;

class TPasek {
 public:
  virtual ~TPasek() = default;
  virtual int loadGfx();
  // The six labelled need bars of the pony in two columns at x1 and x2.
  virtual int drawAll(const TKucyk& pony, int x1, int x2, int maxy);
};

extern std::shared_ptr<TPasek> pasek;
