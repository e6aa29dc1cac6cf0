// The birth scene: the two parents stand on a background while sparks glitter between
// them, the foal comes into view and the player names it; the farm then fades back in,
// centred on the foal. It is also the backdrop of the naming window.
#pragma once
#include <array>
#include <memory>
#include <string>

namespace plat {
class Image;
class Pixmap;
}  // namespace plat
class TAudioStream;
class TCamera;
class TEntity;
class TKucyk;
class TLight;

class TNarodziny {
 public:
  using EntityPtr = std::shared_ptr<TEntity>;
  using Parts = std::array<EntityPtr, 5>;
  // Sparks added each frame until the foal counts as shown.
  static constexpr int kSparks = 120;

  virtual ~TNarodziny() = default;

  std::shared_ptr<plat::Image> tlo;
  // Loaded with the styling screens' pictures; the scene offers no look controls.
  std::array<std::shared_ptr<plat::Pixmap>, 2> strzalki;
  std::array<std::shared_ptr<plat::Image>, 17> kolory;
  float obrot = 0;
  int guiWlosy = 0, guiKolorWlosow = 0, guiWlosyIlosc = 0, guiOgon = 0, guiKolorOgona = 0,
      guiOgonIlosc = 0, guiTatoo = 0, guiTatooIlosc = 0, guiKarnacja = 0, guiKarnacjaIlosc = 0,
      guiOczy = 0, guiOczyIlosc = 0, guiMain = 0, guiLast = 0;
  std::array<int, 10> koloryWlosow{}, koloryOczu{}, koloryOgona{}, koloryBody{};

  // Pony 1 the first parent, 2 the second (the mother), 3 the foal: a body copy with
  // five tail and five hair copies as its children.
  EntityPtr kucyk1, kucyk2, kucyk3;
  Parts ogony1, wlosy1, ogony2, wlosy2, ogony3, wlosy3;
  float anim_time = 10;
  // Millisecond deadline: the foal is drawn from czas - 1000, sparks stop at czas and the
  // naming opens at czas + 3000.
  int czas = 0;
  int pokazany = 0;
  int aktywnaOpcja = 0;
  int wyjscie = 0;
  // Shown hair and tail copy (0 to 4) and colour texture indices of each pony.
  int aktywneWlosy1 = 0, aktywnyOgon1 = 0, aktywnaTexturaWlosow1 = 0, aktywnaTexturaOgona1 = 0,
      aktywnaTexturaBody1 = 0;
  int aktywneWlosy2 = 0, aktywnyOgon2 = 0, aktywnaTexturaWlosow2 = 0, aktywnaTexturaOgona2 = 0,
      aktywnaTexturaBody2 = 0;
  int aktywneWlosy3 = 0, aktywnyOgon3 = 0, aktywnaTexturaWlosow3 = 0, aktywnaTexturaOgona3 = 0,
      aktywnaTexturaBody3 = 0;
  std::shared_ptr<TAudioStream> music;
  std::shared_ptr<TCamera> camera;
  std::shared_ptr<TLight> lite1;
  std::shared_ptr<TLight> lite2;
  // The black veil and its target.
  float fade = 0;
  float dFade = 0;
  // The female parent, whose name heads the naming window; null when neither is.
  std::shared_ptr<TKucyk> matka;
  // The developer's two tuning values, moved by the arrow keys and printed every frame.
  int strojenie1 = 45, strojenie2 = 12;

  // Copies of the shared body, tail and hair meshes for the three ponies, freeing any
  // earlier copies.
  virtual int pobierzObiekty3d();
  virtual int setup();
  // Camera, light, places and sizes.
  virtual int setup3d();
  // The copies take the ponies' looks and turn; a missing first parent is not shown.
  virtual int przygotowanie(const std::shared_ptr<TKucyk>& parent1,
                            const std::shared_ptr<TKucyk>& parent2,
                            const std::shared_ptr<TKucyk>& foal);
  // The scene with the mother's partner (may be missing), the mother and the foal.
  virtual int start(const std::shared_ptr<TKucyk>& parent1, const std::shared_ptr<TKucyk>& parent2,
                    const std::shared_ptr<TKucyk>& foal);
  // The naming window over the scene.
  virtual int nadajImie(const std::shared_ptr<TKucyk>& foal);
  // Frees the copies, the camera and the light.
  virtual int zwolnij3d();
  virtual int wczytajGrafike();
  virtual int wczytajSfx();
  virtual int zmienWlosy1(int step);
  virtual int zmienOgon1(int step);
  virtual int zmienWlosy2(int step);
  virtual int zmienOgon2(int step);
  virtual int zmienWlosy3(int step);
  virtual int zmienOgon3(int step);
  virtual int playMusic();
  virtual int stopMusic();
  virtual int rysuj();
  // 120 sparks around (390, 490).
  virtual int wygeneruj();
  virtual int updateWorld();
  // The file as a colour texture in that layer of the entity (additive above layer 0).
  virtual int zmienTexture(const EntityPtr& entity, const std::string& file, int layer);
  virtual int zmienTextureOgona1(int index);
  virtual int zmienTextureWlosow1(int index);
  virtual int zmienTextureOgona2(int index);
  virtual int zmienTextureWlosow2(int index);
  virtual int zmienTextureOgona3(int index);
  virtual int zmienTextureWlosow3(int index);
  // The wardrobe takes the farm's selected pony's looks.
  virtual int Przygotuj();

 private:
  // The fields of pony n (1 to 3).
  struct Kuc {
    EntityPtr& body;
    Parts& ogony;
    Parts& wlosy;
    int& aktywneWlosy;
    int& aktywnyOgon;
    int& texWlosow;
    int& texOgona;
    int& texBody;
  };
  Kuc kuc(int n);
  void kopiuj(Kuc k);
  void wygladKuca(Kuc k, const TKucyk& pony);
  void wybierzWlosy(Kuc k, int number);
  void wybierzOgon(Kuc k, int number);
  void teksturaWlosow(Kuc k, int index);
  void teksturaOgona(Kuc k, int index);
  void rysujKuca(Kuc k);
};

extern std::shared_ptr<TNarodziny> narodzinyKucyka;
