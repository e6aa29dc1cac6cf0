// The wardrobe screen. So far: its music, its empty tables, an empty set-up, its drawing
// hooks, which draw nothing yet, and the composition of a pony's body texture, which
// every composer of the game shares.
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
class TTexture;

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
  // The preview body and the looks chosen for it.
  std::shared_ptr<TEntity> kucyk;
  int aktywnaTexturaBody = 0;
  int aktywnyTatuaz = 0;
  int aktywneSkarpety = 0;
  int aktywnaChusta = 0;
  // Pending price of the tattoo, and the price of any tattoo.
  int zakupyTatuaz = 0;
  int cenaTatuaza = 80;

  // Lays overlay over base (aligned at their top-left corners) by the overlay's alpha,
  // channel by channel, cut toward zero; returns base, changed in place.
  static std::shared_ptr<plat::Pixmap> polaczObrazki(const std::shared_ptr<plat::Pixmap>& base,
                                                     const std::shared_ptr<plat::Pixmap>& overlay);
  // Composes the chosen looks onto the preview body.
  virtual int uaktualnijTekstury();
  // Makes the tattoo (0 none) active and recomposes; with charge, only when the visit's
  // total stays within the player's money. The entity and colour are not used.
  virtual int zrobTatuaz(const std::shared_ptr<TEntity>& entity, int tattoo, int bodyColour,
                         int charge);
  virtual int sumaKosztow();
  virtual int zaMaloKasy();

  virtual int setup();
  int playMusic();
  int stopMusic();
  // Poses the 3D pony preview.
  virtual int updateWorld();
  virtual int rysuj();
};

extern std::shared_ptr<TGarderoba> garderoba;

// The body colour image with the tattoo, socks and scarf laid over it in that order,
// written to the per-user "data/newbody.png" and loaded from there as a new texture
// (earlier compositions keep theirs). A missing overlay is left out; a missing body image
// or a file that cannot be written gives null, with a line naming the file.
std::shared_ptr<TTexture> composeBodyTexture(int body, int tattoo, int socks, int scarf);
// Where every composition is written.
std::string composedBodyFile();
// Button clicked and turn button held in the current update of the wardrobe or the pony
// creator; both reset to 0 at the end of the update.
extern int clickedButton;
extern int holdedButton;
