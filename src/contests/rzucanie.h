// The ball-throwing game: seven balls thrown from beside the pony at a hoop on the left of
// the court, the ball's flight and bounces, the aim, the charged power and its path
// preview; and the result window it shares with the dancing game.
#pragma once
#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "contests/contest_window.h"

namespace plat {
class Image;
class Pixmap;
}
class TEntity;
class TKucyk;
class TMenu;
class TPunkt;

// An axis-aligned rectangle the ball bounces on.
class TPrzeszkoda {
 public:
  virtual ~TPrzeszkoda() = default;
  int x = 0, y = 0;
  // 1 for the rim pieces, 0 for the board; only the debug outline reads it.
  int test = 0;
  int h = 0, w = 0;
  // Left, top, right, bottom; valid after makeXY.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  virtual int makeXY();
};

// The thrown ball in a side view: x across, y its ground line, h its height above it.
// Speeds are pixels per update; only gravity and friction scale with delta.
class TPilkaKosz {
 public:
  static constexpr float kRest = 0.04f;

  TPilkaKosz();
  virtual ~TPilkaKosz() = default;
  float x = 0;
  int y = 0;
  float h = 0;
  // Position at the start of the latest update.
  float xPom = 0, hPom = 0;
  float adX = 0, adh = 0;
  // While held, update changes nothing.
  int wUchwycie = 0;
  float frame = 0;
  int maxFrames = 0;
  std::array<std::shared_ptr<plat::Image>, 10> img;
  int spokoj = 0;

  // A burst spark, and a trail spark.
  virtual int wygeneruj2();
  virtual int wygeneruj();
  virtual int update(int sparks, int sounds);
  virtual int sprawdzZdezenia(int sounds);
  virtual int sprawdzOdbicie(const std::shared_ptr<TPrzeszkoda>& o, int sounds);
  virtual int odbij(const std::shared_ptr<TPrzeszkoda>& o, int a, int b);
  virtual int updateKierunku();
  virtual int updateWysokosci(int sounds);
  virtual int rzut(float angle, float power);
  virtual int draw();

 private:
  void bounceSound(int sounds) const;
};

class TRzucanie {
 public:
  TRzucanie();
  virtual ~TRzucanie() = default;

  std::list<std::shared_ptr<TPrzeszkoda>> listaPrzeszkod;
  std::list<std::shared_ptr<TPunkt>> listaKierunku;
  std::shared_ptr<plat::Image> liniaRzutu;
  std::shared_ptr<plat::Image> wskaznikRzutu;
  int punkty = 0;
  std::shared_ptr<TEntity> mesh, ogon, wlosy;
  float anim_time = 0;
  float st_aT = 209, en_aT = 227;
  std::shared_ptr<TPilkaKosz> pilka;
  // Balls in the rack, not counting the one in hand.
  int liczbaPilek = 0;
  std::shared_ptr<plat::Image> img;
  // The hoop's front; its width is the opening's.
  std::shared_ptr<plat::Image> obr;
  std::shared_ptr<TKucyk> kucyk;
  std::shared_ptr<TMenu> butt;
  float fade = 0, dFade = 0;
  // "CZEKAMY", "GRAMY" or "KONIEC".
  std::string status;
  std::shared_ptr<TPrzeszkoda> _p1, _p2;
  std::array<std::string, 5> tekst;
  // Clock time of the latest throw.
  int czasik = 0;
  int pudla = 0;
  float katRzutu = 0;
  float silaRzutu = 0;
  float adKat = 0;
  int rozpoczeto = 0;
  float zapamd = 0;
  int wyjdz = 0;
  std::list<std::shared_ptr<TPunkt>> sciezka;
  int bylTutek = 0;
  int animTrue = 0;
  // The ball in flight has been scored or counted as a miss.
  int byloPudlo = 0;
  int xm = 750, ym = -470, zm = -310;
  int xr = 28, yr = 0, zr = 0;
  int czasAnimowania = 0;
  int yPilki = 536;
  int xxx = 642, yyy = 307;
  int srednica = 50;
  int psx = 700, psy = 536, psh = 170;

  virtual int setup();
  virtual int przygotujModel();
  virtual int przygotuj(const std::shared_ptr<TKucyk>& pony);
  virtual int stworzPrzeszkody();
  virtual std::shared_ptr<TPrzeszkoda> dodajPrzeszkode(int x, int y, int w, int h, int test);
  virtual int wyzerujPilke();
  virtual int wyjebPilke();
  virtual int sprawdzPolozenie();
  virtual int zakonczGre();
  virtual int tworzSciezke();
  virtual int tutek();
  virtual int fadeDraw();
  // The game for the pony; afterwards the pony is away for 120 game minutes.
  virtual int start(const std::shared_ptr<TKucyk>& pony);
  virtual int opuszczenie(const std::shared_ptr<TKucyk>& pony);
  virtual int fadeUpdate();
  virtual int updateWorld();
  virtual int pudlo();
  virtual int rysujListeKierunku();
  virtual int rysuj();
  virtual int draw();
  virtual int rysujSciezke();
  virtual int rysujPrzeszkody();

  // Writes the composed body picture (pixmap, path, compression); false when it fails.
  static std::function<bool(const plat::Pixmap&, const std::string&, int)> zapiszPng;

  // One frame's charge and release, after the world step: `held` is the button's state.
  void chargeAndRelease(bool held, int mx, int my);
  // The pony's copies out of the scene.
  void freeModel();
};

// The result window of the throwing game (kind 0) and the dancing game (kind 1).
class TRezultatRzucania : public ContestWindow {
 public:
  std::shared_ptr<TKucyk> kucyk;
  int pudla = 0;
  int nagroda = 0;
  int mmm = 0;
  std::array<std::string, 4> tresc;

  virtual int setup(int wynik);
  virtual int start(int pudla, int nagroda, const std::shared_ptr<TKucyk>& pony, int wynik,
                    int mmm);
  int draw() override;
};

extern std::shared_ptr<TRzucanie> rzucanie;
