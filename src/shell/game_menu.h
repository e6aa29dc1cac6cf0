// The in-game pause menu. So far: an empty set-up.
#pragma once
#include <memory>

class TGameMenu {
 public:
  virtual ~TGameMenu() = default;
  virtual int setup();
};

extern std::shared_ptr<TGameMenu> gameMenu;
