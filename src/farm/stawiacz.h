// The placer of bought toys. So far: the object only.
#pragma once
#include <memory>

class TObjectSprzedazy;

class TStawiacz {
 public:
  virtual ~TStawiacz() = default;
  // The toy article being placed; null while idle.
  std::shared_ptr<TObjectSprzedazy> obj;
  // 1 while a toy waits to be placed.
  virtual int dziala();
  // Places the held toy at the pointer.
  virtual int use();
};

extern std::shared_ptr<TStawiacz> stawiacz;
