// The in-game pause menu. So far: an empty set-up.
#pragma once
#include <memory>

class TGameMenu {
 public:
  virtual ~TGameMenu() = default;
  virtual int setup();
  // One picture of the menu over its scene; nothing yet.
  virtual int draw();
};

extern std::shared_ptr<TGameMenu> gameMenu;
