// The park screen. So far: its music, its maps' views, an empty 3D set-up and its frame
// drawing.
#pragma once
#include <list>
#include <memory>
#include <vector>

class TAudioStream;
class TCamera;
class TKucyk;
class TObiekt;
struct TWspolrzedne;

// One park map. So far: its view origin (whole 128-pixel tiles plus pixels) and its walk
// grid.
class TMapaParku {
 public:
  virtual ~TMapaParku() = default;
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;
  // Size in 128-pixel tiles.
  int szerokosc = 0, wysokosc = 0;
  // Walk grid, [column][row], 301 x 301 once the map is loaded.
  std::vector<std::vector<int>> VA;
  // Placed plants and the items lying on the map that a pony can pick up (self-grown
  // collectables among them).
  std::list<std::shared_ptr<TObiekt>> rosliny;
  std::list<std::shared_ptr<TObiekt>> listaKolektorow;
  // Rebuilds the walk grid from the map's objects.
  virtual int sprawdzVA();
  // The nearest free cell of the map from (x, y); null when none.
  virtual std::shared_ptr<TWspolrzedne> znajdzWolnyWezel(int x, int y,
                                                         const std::shared_ptr<TKucyk>& pony);
  // A collectable at (x, y) for `minutes`, while the map holds fewer than 60.
  virtual int dodajSamorodne(int id, int x, int y, int minutes);
};

class TChmura;

class TPark {
 public:
  virtual ~TPark() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  // Fade-to-black level; 0 draws no veil.
  float fade = 0;
  // The fade's target and what it leads to (514: back to the main menu).
  float dFade = 0;
  int celPoFade = 0;
  std::vector<std::shared_ptr<TMapaParku>> mapa;
  // Clouds over whichever park map is shown.
  std::list<std::shared_ptr<TChmura>> listaChmur;
  // The map being shown.
  int numer = 0;

  // The selected pony of the park, which its panel shows; null when none.
  std::shared_ptr<TKucyk> kucyk;
  int numerCentrKucyka = 0;
  // The farm's camera of start-up, which the park renders through.
  std::shared_ptr<TCamera> camera;
  virtual int setup3d();
  // The park's loop; a given pony is selected, none keeps the one set before.
  virtual int start(const std::shared_ptr<TKucyk>& pony);
  // 1 while map i holds fewer than 4 ponies.
  virtual int jestMiejsce(int i);
  // Centre the view on the next or previous own pony of the map shown.
  virtual int nastepnyKucyk();
  virtual int poprzedniKucyk();
  int playMusic();
  int stopMusic();
  // One whole park frame; windows pass 1.
  virtual int rysuj(int flag);
  // rysuj, then the fade veil and the top bar.
  virtual int draw(int flag);
  // Covers the park map being shown with the forecast's clouds.
  virtual int zachmurzenie();
  // Once per frame: starts the music when it is not playing, else follows the settings.
  int updateMusic();
};

extern std::shared_ptr<TPark> park;
class TKucyk;
struct TWspolrzedne;
// Scrolls the current park map so that the pony stands in the screen's centre.
TWspolrzedne parkCentrujNaKucyka(const std::shared_ptr<TKucyk>& pony);
