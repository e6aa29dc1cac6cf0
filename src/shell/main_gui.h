// The bottom panel of the selected farm pony. So far: its button bar, its reference
// height and a set-up that places the panel and loads the wish-bubble pictures.
#pragma once
#include <memory>

namespace plat {
class Image;
}
class TMenu;
class TEntity;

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

  // The selected pony's portrait: body, mane, tail and glasses.
  std::shared_ptr<TEntity> mesh;
  std::shared_ptr<TEntity> wlosy;
  std::shared_ptr<TEntity> ogon;
  std::shared_ptr<TEntity> okulary;
  virtual int Setup();
  // 1 lets a click on a wish icon open its explanation.
  virtual int Rysuj(int flag);
  // Rebuilds the panel's picture of the selected pony.
  virtual int updateAvatar();
};

extern std::shared_ptr<TMainGui> maingui;
