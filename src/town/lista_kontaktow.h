// The contacts window. So far: its visibility flag and an empty set-up.
#pragma once
#include <memory>

class TKucyk;

class TListaKontaktow {
 public:
  virtual ~TListaKontaktow() = default;
  // 1 while the window's loop runs.
  int visible = 0;
  virtual int setup();
  // The pony's contacts window.
  virtual int start(const std::shared_ptr<TKucyk>& pony);
};

extern std::shared_ptr<TListaKontaktow> listaKontaktow;
