// The wardrobe screen. So far: its music, its empty tables, an empty set-up and its
// drawing hooks, which draw nothing yet.
#pragma once
#include <array>
#include <memory>
#include <string>

namespace plat {
class Image;
class Pixmap;
}  // namespace plat
class TAudioStream;
class TEntity;

// A price-list entry of the wardrobe.
class TWpis {
 public:
  virtual ~TWpis() = default;
  std::string nazwa;
  int cena = 0;
};

class TGarderoba {
 public:
  virtual ~TGarderoba() = default;

  std::shared_ptr<TAudioStream> music;
  int muzykaGra = 0;

  std::array<std::shared_ptr<plat::Pixmap>, 2> strzalki;
  std::array<std::shared_ptr<plat::Image>, 17> kolory;
  std::array<std::string, 17> pliki;
  std::array<std::string, 5> menuWlosy;
  std::array<std::string, 5> menuOgony;
  std::array<int, 10> koloryWlosow{};
  std::array<int, 10> koloryOczu{};
  std::array<int, 10> koloryOgona{};
  std::array<int, 10> koloryBody{};
  std::array<std::shared_ptr<TEntity>, 5> ogony;
  std::array<std::shared_ptr<TEntity>, 5> wlosy;
  std::array<std::shared_ptr<TEntity>, 3> okulary;
  std::array<std::string, 8> textr;
  std::array<std::shared_ptr<TWpis>, 5> cenyWlosow;
  std::array<std::shared_ptr<TWpis>, 5> cenyOgonow;
  std::array<std::shared_ptr<TWpis>, 4> cenyOkularow;
  std::array<std::shared_ptr<TWpis>, 9> cenaChusty;
  std::array<std::shared_ptr<TWpis>, 9> cenaSkarpet;
  // Preview animation time.
  float anim_time = 10.0f;
  std::string miejsce;

  virtual int setup();
  int playMusic();
  int stopMusic();
  // Poses the 3D pony preview.
  virtual int updateWorld();
  virtual int rysuj();
};

extern std::shared_ptr<TGarderoba> garderoba;
// Button clicked and turn button held in the current update of the wardrobe or the pony
// creator; both reset to 0 at the end of the update.
extern int clickedButton;
extern int holdedButton;
