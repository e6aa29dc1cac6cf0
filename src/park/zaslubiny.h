// The marriage ceremony: the couple's 3D models side by side over a still picture, with a
// fade from and back to black, between the farm's wedding fade and the party.
#pragma once
#include <array>
#include <memory>
#include <string>

namespace plat {
class Image;
class Pixmap;
}
class TAudioStream;
class TCamera;
class TEntity;
class TKucyk;
class TLight;

class TZaslubiny {
 public:
  using EntityPtr = std::shared_ptr<TEntity>;
  // Manes and tails per pony; texture tables per look.
  static constexpr int kModele = 5;
  static constexpr int kTekstury = 9;

  virtual ~TZaslubiny() = default;

  std::shared_ptr<plat::Image> tlo;
  std::array<std::shared_ptr<plat::Pixmap>, 2> strzalki;
  std::array<std::shared_ptr<plat::Image>, 17> kolory;
  EntityPtr kucyk1;
  std::array<EntityPtr, kModele> ogony1;
  std::array<EntityPtr, kModele> wlosy1;
  EntityPtr kucyk2;
  std::array<EntityPtr, kModele> ogony2;
  std::array<EntityPtr, kModele> wlosy2;
  float anim_time = 10;
  // 1 ends the loop.
  int wyjdz = 0;
  int aktywneWlosy1 = 0, aktywnyOgon1 = 0;
  int aktywnaTexturaWlosow1 = 0, aktywnaTexturaOgona1 = 0, aktywnaTexturaBody1 = 0;
  int aktywneWlosy2 = 0, aktywnyOgon2 = 0;
  int aktywnaTexturaWlosow2 = 0, aktywnaTexturaOgona2 = 0, aktywnaTexturaBody2 = 0;
  std::shared_ptr<TAudioStream> music;
  std::shared_ptr<TCamera> camera;
  // Black veil: 0 clear, 1 black; dFade is where it goes.
  float fade = 0;
  float dFade = 0;

  virtual int pobierzObiekty3d();
  virtual int setup();
  virtual int setup3d();
  // Gives the two models the couple's looks and turns them.
  virtual int przygotowanie(const std::shared_ptr<TKucyk>& k1, const std::shared_ptr<TKucyk>& k2);
  // The ceremony's loop for the couple; returns once it faded back to black.
  virtual int start(const std::shared_ptr<TKucyk>& kuc1, const std::shared_ptr<TKucyk>& kuc2);
  virtual int zwolnij3d();
  virtual int wczytajGrafike();
  virtual int wczytajSfx();
  virtual int zmienWlosy1(int n);
  virtual int zmienOgon1(int n);
  virtual int zmienWlosy2(int n);
  virtual int zmienOgon2(int n);
  virtual int playMusic();
  virtual int stopMusic();
  virtual int rysuj();
  // One step of the fade.
  virtual int updateWorld();
  virtual int zmienTexture(const EntityPtr& entity, const std::string& file, int index);
  virtual int zmienTextureOgona1(int t);
  virtual int zmienTextureWlosow1(int t);
  virtual int zmienTextureOgona2(int t);
  virtual int zmienTextureWlosow2(int t);
  virtual int Przygotuj();
};

extern std::shared_ptr<TZaslubiny> zaslubiny;
