// The building tool on the farm: the article chosen in the building window follows the
// pointer, is checked against the walk grid, the ponies, the balls and the cash every
// frame, and is placed on a click; a fence is laid as a run between two clicks; in
// removal mode the object under the pointer pulses red and a click takes it away for its
// price.
#pragma once
#include <array>
#include <memory>

namespace plat {
class Image;
}
class TObrazek;
class TObiekt;
class TPlotek;
class TSpecjalny;
class TStajnia;

// A fence piece that passed its test and was paid for, waiting to join the farm.
class TDoDorysowania {
 public:
  virtual ~TDoDorysowania() = default;
  int id = 0;
  // Direction 0 to 7.
  int nr = 0;
  // Map pixels of the piece's handle.
  int xx = 0, yy = 0;
  // Half the piece picture; nothing reads them.
  int hx = 0, hy = 0;
};

class TKonstrukt {
 public:
  virtual ~TKonstrukt() = default;

  int zostalUzyty = 0;
  int usuwanieUzyto = 0;
  // Flipped by Z with the debug options; nothing reads it.
  int wlaczony = 0;
  // 0 decoration, 1 plant, 2 fence, 3 equipment, 4 stable, 5 path, 8 removal, -1 none.
  int Kat = -1;
  // Screen pixels, snapped for paths, decorations and equipment.
  int posx = 0, posy = 0;
  int nieMoznaStawiac = 0;
  int moznaUsuwac = 0;
  // Decoration, plant, fence or path record.
  std::shared_ptr<TObrazek> obiekt;
  std::shared_ptr<TSpecjalny> specjal;
  int usuwanie = 0;
  // 1 while obiekt is a fence.
  int plotek = 0;
  // Catalogue picture of the object picked for removal.
  std::shared_ptr<plat::Image> img;
  float skala = 1.0f;
  // Alpha of the removal highlight, pulsing by aa.
  float blend = 0.6f;
  // First click of a fence run in map pixels; -1 while none is open.
  int xPlotka = -1, yPlotka = -1;
  int aa = -1;
  // The placed object picked for removal.
  std::shared_ptr<TObiekt> obiekcior;
  std::shared_ptr<TStajnia> stajnia;
  int SPECJALNY = 0;
  int stajniaDoUsuniecia = 0;
  // The tutorial's equipment steps 21, 23 and 25: 1 once placed inside the step's area.
  std::array<int, 3> postawiono{};

  // 1 while something is held or picked; removal mode alone is idle.
  virtual int dziala();
  // The held article at the pointer (red where refused), the open fence run, or the
  // pulsing pick; then the hint.
  virtual int draw();
  // The building window's hint, centred at the bottom of the screen.
  virtual int drawTekst();
  // Holds nothing; normal game speed (not at the tutorial's last lesson, steps 3 and 4).
  virtual int clear();
  // 1 when a piece of `plotek` in direction d fits at map point (x, y).
  virtual int sprawdzVa(const std::shared_ptr<TPlotek>& plotek, int d, int x, int y);
  // Draws the run from screen point (x1, y1) toward (x2, y2); 1 when every piece fits.
  virtual int plotekDraw(int x1, int y1, int x2, int y2, int gx, int gy,
                         const std::shared_ptr<TPlotek>& plotek, int d, int kx, int ky);
  // The run from the map point (x1, y1) to the screen point (x2, y2); sets nieMoznaStawiac.
  virtual int rysujPlotek(int x1, int y1, int x2, int y2);
  // Once a farm frame: stops the clock while busy, follows the pointer, picks what to
  // remove or decides whether the held article may stand there.
  virtual int update();
  // Removes the pick and refunds it.
  virtual int usun();
  // The click: removes the pick, else places the held article.
  virtual int use();
  // Lays the run of one direction: every piece that fits while the cash lasts.
  virtual int postawPlotek(int x1, int y1, int x2, int y2, int gx, int gy,
                           const std::shared_ptr<TPlotek>& plotek, int d, int kx, int ky);
  // Lays the run from the map point (x1, y1) to the screen point (x2, y2).
  virtual int postawPlot(int x1, int y1, int x2, int y2);
  // The tutorial's building lesson after a placement of the article `id`.
  virtual int executeTutorial(int id);
  // Places the held article at the pointer when the check allows it.
  virtual int postaw();

 private:
  void pick();
  void checkPlacement();
};

extern std::shared_ptr<TKonstrukt> konstrukt;
