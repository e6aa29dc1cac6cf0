// The town map. So far: its drawing hook, which draws nothing yet.
#pragma once
#include <memory>

class TListaWyjsc {
 public:
  virtual ~TListaWyjsc() = default;
  virtual int draw(int flag);
};

extern std::shared_ptr<TListaWyjsc> Wyjscie;
