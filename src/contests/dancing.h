// The dancing game (set up, never started) and its dance moves. So far: the move list
// and an empty set-up.
#pragma once
#include <list>
#include <memory>

class TAnimacja {
 public:
  virtual ~TAnimacja() = default;
  int id = 0;
  int start = 0;
  int koniec = 0;
};

class TDancing {
 public:
  virtual ~TDancing() = default;
  virtual int setup();
  virtual int draw();
};

extern std::list<std::shared_ptr<TAnimacja>> listaAnimacji;
extern std::shared_ptr<TDancing> dancing;
