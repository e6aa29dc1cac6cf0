// The building tool on the farm: the chosen article following the mouse. So far: its
// starting state.
#pragma once
#include <array>
#include <memory>

namespace plat {
class Image;
}
class TObrazek;
class TObiekt;

class TKonstrukt {
 public:
  virtual ~TKonstrukt() = default;
  std::shared_ptr<TObrazek> obiekt;
  std::shared_ptr<TObrazek> specjal;
  std::shared_ptr<plat::Image> img;
  std::shared_ptr<TObiekt> obiekcior;
  std::shared_ptr<TObiekt> stajnia;
  // Category of the article held; -1 none.
  int Kat = -1;
  int xPlotka = -1;
  int yPlotka = -1;
  int aa = -1;
  float skala = 1.0f;
  float blend = 0.6f;
  std::array<int, 3> postawiono{};
  int zostalUzyty = 0;
  int usuwanieUzyto = 0;
  int wlaczony = 0;
  int posx = 0;
  int posy = 0;
  int nieMoznaStawiac = 0;
  int moznaUsuwac = 0;
  int usuwanie = 0;
  int plotek = 0;
  int SPECJALNY = 0;
  int stajniaDoUsuniecia = 0;

  // Empties the tool; nothing to restore yet.
  virtual int clear();
  // One frame of the tool under the pointer.
  virtual int update();
  // 1 while the tool holds something to place or has something picked for removal.
  virtual int dziala();
  // Places the held item at the pointer, or removes the picked object.
  virtual int use();
  // The held item at the pointer, or what is picked for removal, and the hint.
  virtual int draw();
  virtual int drawTekst();
};

extern std::shared_ptr<TKonstrukt> konstrukt;
