// The dancing game: a column of coloured move symbols rises up the stage; while a symbol is
// lit the right-hand dancer shows its move, and a click on the button of its colour lets
// the player's dancer on the left dance it too. No screen starts it yet.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TCamera;
class TEntity;
class TKucyk;
class TLight;
class TMenu;

// A dance move: a stretch of the pony animation and the colour (1 to 5) that answers it.
class TAnimacja {
 public:
  virtual ~TAnimacja() = default;
  int id = 0;
  int startF = 0;
  int endF = 0;
  // The first move of that colour; null when none.
  static std::shared_ptr<TAnimacja> getByID(int id);
};

// One symbol of a game's sequence.
class TSymbol {
 public:
  virtual ~TSymbol() = default;
  std::shared_ptr<TAnimacja> anim;
  float alpha = 0, dAlpha = 0;
  // Top-left corner of its picture.
  int x = 0, y = 0;
  int bylJuzAktywny = 0;
  // Lit: it can be matched.
  int aktywny = 0;
  virtual int update();
  virtual int draw();
};

class TDancing {
 public:
  static constexpr int kColours = 5;

  TDancing();
  virtual ~TDancing() = default;

  std::shared_ptr<TEntity> body, ogon, wlosy, okulary;
  std::shared_ptr<TEntity> body1, ogon1, wlosy1, okulary1;
  std::shared_ptr<TCamera> camera;
  std::shared_ptr<TLight> lite1;
  std::shared_ptr<TKucyk> kucyk;
  int punkty = 0;
  // The demonstrating dancer's turn, applied every frame.
  int xr = 0, yr = 0, zr = 0;
  float anim_time = 0;
  float anim_time1 = 0;
  int wyjdz = 0;
  int wybor = 0;
  float _speed = 3.0f;
  std::list<std::shared_ptr<TSymbol>> listaRuchow;
  std::list<std::shared_ptr<TAnimacja>> doOdgrania;
  std::list<std::shared_ptr<TAnimacja>> listaWybranych;
  std::shared_ptr<TAnimacja> animacja, animacja1;
  // "CZEKA", "GRA" or "KONIEC".
  std::string stan;
  int wykonano = 0;
  int pokazano = 0;
  std::shared_ptr<TMenu> butt;
  std::array<std::shared_ptr<plat::Image>, kColours> grafa;
  int bylTutek = 0;
  int pudla = 0;

  virtual int setup3d();
  // Reads the moves, the colour pictures and the buttons.
  virtual int setup();
  virtual int przygotuj(const std::shared_ptr<TKucyk>& pony);
  virtual int tutek();
  virtual int wylosujRuchy();
  virtual std::shared_ptr<TAnimacja> wylosuj();
  virtual int start(const std::shared_ptr<TKucyk>& pony);
  virtual int zacznij();
  virtual int draw();
  virtual int rysujSymbole();
  virtual int updateSymboli();
  virtual int updateWorld();
  virtual int sprawdzAnimki();
  virtual int sprawdzWybor();
  virtual std::shared_ptr<TAnimacja> usunWybor();
  virtual int wygeneruj(const std::shared_ptr<TSymbol>& s);
  virtual int czyJest();

  // Reads the move file into listaAnimacji; moves of a colour outside 1..5 are left out.
  static int wczytajRuchy(const std::string& file);
  // The next queued move of the demonstrating dancer starts now.
  void pokazNastepny();
  // One frame of the loop, after its top.
  void frame();
  // The stage's own camera, light and dancers out of the scene; the farm lit again.
  void zwolnij();
  void zwolnijTancerzy();

 private:
  bool farmLightHidden = false;
};

extern std::list<std::shared_ptr<TAnimacja>> listaAnimacji;
extern std::shared_ptr<TDancing> dancing;
