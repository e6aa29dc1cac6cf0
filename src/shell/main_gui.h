// The bottom panel of the selected farm pony. So far: its button bar, its reference
// height and a set-up that places the panel and loads the wish-bubble pictures.
#pragma once
#include <memory>

class TMenu;

class TMainGui {
 public:
  TMainGui();
  virtual ~TMainGui() = default;

  std::shared_ptr<TMenu> belkaDolna;
  // Screen height the panel hangs from.
  int maxy = 600;
  int x = 0;
  int y = 0;
  // 1 while the panel is slid away.
  int schowany = 0;

  virtual int Setup();
};

extern std::shared_ptr<TMainGui> maingui;
