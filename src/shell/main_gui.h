// The bottom panel of the selected farm pony. So far: its button bar, its reference
// height and a set-up that places the panel and loads the wish-bubble pictures.
#pragma once
#include <memory>

namespace plat {
class Image;
}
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
  // The trait labels of the bars (loaded with the panel's pictures).
  std::shared_ptr<plat::Image> txtGlod, txtTowazystwo, txtEnergia, txtUroda, txtSzczescie,
      txtKomfort;

  virtual int Setup();
  // Rebuilds the panel's picture of the selected pony.
  virtual int updateAvatar();
};

extern std::shared_ptr<TMainGui> maingui;
