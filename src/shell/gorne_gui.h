// The top bar. So far: its drawing hook, which draws nothing yet.
#pragma once
#include <memory>
#include <string>

class TGorneGui {
 public:
  virtual ~TGorneGui() = default;
  // The place has no effect.
  virtual int rysuj(const std::string& place);
};

extern std::shared_ptr<TGorneGui> gornegui;
