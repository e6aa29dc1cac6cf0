// The wardrobe: the hairdresser ("FRYZJER"), beautician ("KOSMETYCZKA") and clothes salon
// ("SALON") restyle the farm's selected pony on a turning 3D preview; each choice costs a
// fixed price, the visit's total is kept within the player's money and charged when the
// visit ends, and the pony goes away for a while, comfier and prettier. Also the
// composition of a pony's body texture, which every composer of the game shares.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "world/wpis.h"

namespace plat {
class Image;
class Pixmap;
}  // namespace plat
class TAudioStream;
class TCamera;
class TEntity;
class TLight;
class TMenu;
class TTexture;

class TGarderoba {
 public:
  virtual ~TGarderoba() = default;

  std::shared_ptr<plat::Image> tlo;
  std::shared_ptr<plat::Image> karnacja;
  std::array<std::shared_ptr<plat::Pixmap>, 2> strzalki;
  std::array<std::shared_ptr<plat::Image>, 17> kolory;
  std::array<std::string, 17> pliki;
  std::array<std::string, 5> menuWlosy;
  std::array<std::string, 5> menuOgony;
  float obrot = 0;
  // Style panel: hair 1-5, tail 11-15, resets 1000 and 2000.
  std::shared_ptr<TMenu> butt;
  // OK 80, cancel 81, turn 1 and 2, categories 3-8, option groups 9-68.
  std::shared_ptr<TMenu> menu;
  int guiWlosy = 0, guiKolorWlosow = 0, guiWlosyIlosc = 0;
  int guiOgon = 0, guiKolorOgona = 0, guiOgonIlosc = 0;
  int guiTatoo = 0, guiTatooIlosc = 0;
  int guiOkulary = 0, guiOkularyIlosc = 0;
  int guiStroje = 0, guiStrojeIlosc = 0;
  int guiKarnacja = 0, guiKarnacjaIlosc = 0;
  int guiOczy = 0, guiOczyIlosc = 0;
  int guiMain = 0, guiLast = 0;
  // Colour k to the index of its icon in kolory.
  std::array<int, 10> koloryWlosow{};
  std::array<int, 10> koloryOczu{};
  std::array<int, 10> koloryOgona{};
  std::array<int, 10> koloryBody{};
  // The preview body; tails, manes and glasses are its children.
  std::shared_ptr<TEntity> kucyk;
  std::array<std::shared_ptr<TEntity>, 5> ogony;
  std::array<std::shared_ptr<TEntity>, 5> wlosy;
  std::array<std::shared_ptr<TEntity>, 3> okulary;
  float anim_time = 10.0f;
  int animacja = 0;
  // The hairdresser's colour panel: 0 none, 1 hair, 5 tail.
  int aktywnaOpcja = 0;
  // 1 once OK or cancel was pressed: the closing window shows.
  int wyjdz = 0;
  std::shared_ptr<TTexture> tekstura;
  // The looks chosen; glasses -1 none, 0-2 (the pony counts one higher).
  int aktywneWlosy = 0;
  int aktywnyOgon = 0;
  int aktywnaTexturaWlosow = 0;
  int aktywnaTexturaOgona = 0;
  int aktywnaTexturaBody = 0;
  int aktywneOkulary = 0;
  int aktywnyTatuaz = 0;
  int aktywnaChusta = 0;
  int aktywneSkarpety = 0;
  // Pending price of each category; charged when the visit ends.
  int zakupyWlosy = 0;
  int zakupyOgon = 0;
  int zakupyKolorWlosow = 0;
  int zakupyKolorOgona = 0;
  int zakupyBody = 0;
  int zakupyTatuaz = 0;
  int zakupyChusty = 0;
  int zakupySkarpet = 0;
  int zakupyOkularow = 0;
  std::array<std::string, 8> textr;
  std::shared_ptr<TAudioStream> music;
  int muzykaGra = 0;
  std::string miejsce;
  std::shared_ptr<TCamera> camera;
  std::shared_ptr<TLight> lite1;
  std::shared_ptr<TLight> lite2;
  std::array<std::shared_ptr<TWpis>, 5> cenyWlosow;
  std::array<std::shared_ptr<TWpis>, 5> cenyOgonow;
  int cenaKoloruWlosow = 0;
  int cenaKoloruOgona = 0;
  int cenaTatuaza = 0;
  int cenaKoloruBody = 0;
  std::array<std::shared_ptr<TWpis>, 4> cenyOkularow;
  std::array<std::shared_ptr<TWpis>, 9> cenaChusty;
  std::array<std::shared_ptr<TWpis>, 9> cenaSkarpet;
  int isWindow = 0;
  // The closing window's OK (1).
  std::shared_ptr<TMenu> buttex;
  std::shared_ptr<plat::Image> wlosyImg, ogonImg, okularyImg, tatuazImg;

  virtual int setup();
  virtual int stworzDrugieGui();
  virtual int setup3d();
  virtual int pokaz(const std::string& kind);
  virtual int opuszczenieGarderoby();
  virtual int wylaczPraweGuziki();
  virtual int anulujWszystko();
  virtual int updateGUI();
  virtual int resetGUI();
  virtual int stworzGUI();
  virtual int pobierzObiekty3d();
  virtual int zwolnij3d();
  virtual int wczytajGrafike();
  virtual int wczytajSfx();
  virtual int zmienWlosy(int style, int charge);
  virtual int zmienOgon(int style, int charge);
  virtual int updateMusic();
  int playMusic();
  int stopMusic();
  virtual int zaMaloKasy();
  virtual int sumaKosztow();
  virtual int rysuj();
  virtual int drawWindow();
  virtual int rysujSalon();
  virtual int rysujFryzjera();
  virtual int rysujKosmetyczke();
  virtual int wylosujAnimacje();
  virtual int updateWorld();
  // Lays overlay over base (aligned at their top-left corners) by the overlay's alpha,
  // channel by channel, cut toward zero; returns base, changed in place.
  static std::shared_ptr<plat::Pixmap> polaczObrazki(const std::shared_ptr<plat::Pixmap>& base,
                                                     const std::shared_ptr<plat::Pixmap>& overlay);
  // Makes the tattoo (0 none) active and recomposes; with charge, only when the visit's
  // total stays within the player's money. The entity and colour are not used.
  virtual int zrobTatuaz(const std::shared_ptr<TEntity>& entity, int tattoo, int bodyColour,
                         int charge);
  // Composes the chosen looks onto the preview body.
  virtual int uaktualnijTekstury();
  virtual int zmienOkulary(int glasses);
  virtual int zmienStroj(const std::shared_ptr<TEntity>& entity, int item, int bodyColour,
                         int scarf, int charge);
  virtual int zmienTexture(const std::shared_ptr<TEntity>& entity, int colour, int charge);
  virtual int zmienTextureElementu(const std::shared_ptr<TEntity>& entity, const std::string& file,
                                   int layer);
  virtual int zmienTextureOgona(int colour, int charge);
  virtual int zmienTextureWlosow(int colour, int charge);
  virtual int UaktualnijKucyka();
  virtual int UaktualnijDane();
  virtual int Przygotuj();

 private:
  // The cost rule: whether the money covers the total with `pending` replaced by `price`;
  // shows the message when it does not.
  bool affords(int pending, int price);
};

// Comfort and beauty gained for a visit's total.
struct WardrobeGain {
  int comfort;
  int beauty;
};
WardrobeGain wardrobeGain(int total);

// Runs a visit of that kind for the farm's selected pony.
int garderobianka(const std::string& kind);

extern std::shared_ptr<TGarderoba> garderoba;

// The body picture (c3d's bodyTexFile) with the tattoo (1-based, 0 none), socks and scarf
// (0 none) laid over it; null without the body picture.
std::shared_ptr<plat::Pixmap> composeBodyPixmap(int body, int tattoo, int socks, int scarf);
// The body colour image with the tattoo, socks and scarf laid over it in that order,
// written to the per-user "data/newbody.png" and loaded from there as a new texture
// (earlier compositions keep theirs). A missing overlay is left out; a missing body image
// gives null, and a file that cannot be written a texture of the composed pixels, each
// with a line naming the file.
std::shared_ptr<TTexture> composeBodyTexture(int body, int tattoo, int socks, int scarf);
// Where every composition is written.
std::string composedBodyFile();
// Button clicked and turn button held in the current update of the wardrobe or the pony
// creator; both reset to 0 at the end of the update.
extern int clickedButton;
extern int holdedButton;
