// The bottom panel of the selected farm pony: its 3D portrait, name, need bars, wish
// icons and the buttons of its windows. The farm loop acts on the clicked button.
#pragma once
#include <memory>

namespace plat {
class Image;
}
class TButton;
class TEntity;
class TMenu;

class TMainGui {
 public:
  enum { kStatistics = 1, kTrophies = 2, kTown = 3, kContacts = 4, kItems = 5, kCentre = 6 };

  TMainGui();
  virtual ~TMainGui() = default;

  std::shared_ptr<plat::Image> obrd;
  int x = 0;
  int y = 0;
  float z = 0;
  // The portrait: body, mane, tail and glasses (none without glasses).
  std::shared_ptr<TEntity> mesh;
  std::shared_ptr<TEntity> wlosy;
  std::shared_ptr<TEntity> ogon;
  std::shared_ptr<TEntity> okulary;
  // Screen height the panel hangs from.
  int maxy = 600;
  // Height of the panel's picture, from the screen's bottom up.
  static constexpr int kWysokosc = 129;
  std::shared_ptr<TMenu> belkaDolna;
  // The button clicked in this frame, 0 for none.
  int wybranaIkona = 0;
  std::shared_ptr<plat::Image> txtKontakty, txtPrzedmioty, txtStatystyki, txtWyjscie;
  std::shared_ptr<plat::Image> txtUroda, txtKomfort, txtEnergia, txtGlod, txtSzczescie,
      txtTowazystwo;
  std::shared_ptr<plat::Image> txtGazeta, txtStrojenie;
  std::shared_ptr<plat::Image> avatar;
  std::shared_ptr<plat::Image> pasekImienia;
  // 0 the full panel, 1 only the portrait.
  int schowaj = 0;
  std::shared_ptr<TButton> _otworz, _schowaj;
  float xr = 0, yr = 0, zr = 0;
  int temp_glod = 45, temp_towazystwo = 32, temp_energia = 12, temp_komfort = 89, temp_uroda = 67,
      temp_szczescie = 5;

  virtual int Setup();
  virtual int stworzgui();
  virtual int Rysuj(int flag);
  virtual int update();
  virtual int ukryj();
  virtual int pokaz();
  virtual int updateGUI();
  // Rebuilds the portrait of farma.kucyk; the copies it replaces leave the scene.
  virtual int updateAvatar();
  virtual int isVisible();

 private:
  void render3d();
};

extern std::shared_ptr<TMainGui> maingui;
