// The beauty contest's podium: the three placed ponies as 3D models in their own looks over
// a background, the winner in the middle dancing, their names below, fountains of sparks;
// it fades in from black and, on a click or Escape, out to black, and leaves the farm
// black to fade in.
#pragma once
#include <array>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TCamera;
class TEntity;
class TKucyk;
class TLight;

class TRezultatKonkursu {
 public:
  using EntityPtr = std::shared_ptr<TEntity>;
  static constexpr int kVariants = 5;

  // One podium pony: body copy with copies of every tail and mane variant hung on it.
  // Podium pony 1 shows the third place, 2 the second, 3 the winner; a step nobody stands
  // on has no copies.
  struct Podest {
    EntityPtr kucyk;
    std::array<EntityPtr, kVariants> ogony;
    std::array<EntityPtr, kVariants> wlosy;
    int aktywneWlosy = 0;
    int aktywnyOgon = 0;
    int aktywnaTexturaWlosow = 0;
    int aktywnaTexturaOgona = 0;
  };

  virtual ~TRezultatKonkursu() = default;

  std::shared_ptr<plat::Image> tlo;
  std::array<Podest, 3> podest;
  // Names of the first, second and third place.
  std::string imie1, imie2, imie3;
  // Animation frame of the winner.
  float anim_time = 0;
  // Until this clock reading new spark bursts may start.
  int czas = 0;
  int wyjscie = 0;
  std::shared_ptr<TCamera> camera;
  std::shared_ptr<TLight> lite1;
  // Black veil over the picture and its target.
  float fade = 0;
  float dFade = 0;

  // The body, tail and mane copies of the ponies on the podium.
  virtual int pobierzObiekty3d(const std::shared_ptr<TKucyk>& first,
                               const std::shared_ptr<TKucyk>& second,
                               const std::shared_ptr<TKucyk>& third);
  virtual int setup();
  // Camera, light, places and sizes.
  virtual int setup3d(const std::shared_ptr<TKucyk>& first, const std::shared_ptr<TKucyk>& second,
                      const std::shared_ptr<TKucyk>& third);
  // Each podium pony takes the looks of its pony.
  virtual int przygotowanie(const std::shared_ptr<TKucyk>& first,
                            const std::shared_ptr<TKucyk>& second,
                            const std::shared_ptr<TKucyk>& third);
  // The scene for the first-, second- and third-place ponies (a missing one leaves its
  // step empty) and the names to show; returns once it has faded out.
  virtual int start(const std::shared_ptr<TKucyk>& first, const std::shared_ptr<TKucyk>& second,
                    const std::shared_ptr<TKucyk>& third, const std::string& name1,
                    const std::string& name2, const std::string& name3);
  virtual int zwolnij3d();
  int zmienWlosy1(int variant) { return zmienWlosy(0, variant); }
  int zmienOgon1(int variant) { return zmienOgon(0, variant); }
  int zmienWlosy2(int variant) { return zmienWlosy(1, variant); }
  int zmienOgon2(int variant) { return zmienOgon(1, variant); }
  int zmienWlosy3(int variant) { return zmienWlosy(2, variant); }
  int zmienOgon3(int variant) { return zmienOgon(2, variant); }
  virtual int rysuj();
  // One burst of 50 sparks from the top middle.
  virtual int wygeneruj();
  virtual int updateWorld();
  virtual int zmienTexture(const EntityPtr& entity, const std::string& file, int index);
  int zmienTextureOgona1(int t) { return zmienTextureOgona(0, t); }
  int zmienTextureWlosow1(int t) { return zmienTextureWlosow(0, t); }
  int zmienTextureOgona2(int t) { return zmienTextureOgona(1, t); }
  int zmienTextureWlosow2(int t) { return zmienTextureWlosow(1, t); }
  int zmienTextureOgona3(int t) { return zmienTextureOgona(2, t); }
  int zmienTextureWlosow3(int t) { return zmienTextureWlosow(2, t); }

  // A podium pony's size by age: 0.3 under 10 days, 0.5 up to 25, else 1.
  static float skala(const TKucyk& pony);

 private:
  int zmienWlosy(int n, int variant);
  int zmienOgon(int n, int variant);
  int zmienTextureWlosow(int n, int texture);
  int zmienTextureOgona(int n, int texture);
};

extern std::shared_ptr<TRezultatKonkursu> wynikiKonkursu;
