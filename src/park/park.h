// The park: three maps on the farm's map scheme (ground tiles, placed objects, walk grid,
// view) and the park screen that shows one of them: its loop with the player's orders,
// picture, world step, scrolling, clouds, music, arrival and closing.
#pragma once
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Image;
}
class TAudioStream;
class TCamera;
class TChmura;
class TKucyk;
class TObiekt;
class TPilka;
struct TWspolrzedne;

// One park map. Positions are map pixels; the walk grid has cells of rz pixels.
class TMapaParku {
 public:
  using ObjList = std::list<std::shared_ptr<TObiekt>>;
  static constexpr int kVASize = 301;
  static constexpr int kTrawaSize = 41;
  // The largest side, in tiles, whose cells fit VA.
  static constexpr int kMaxTiles = 35;
  // At most this many collectables lie on a map.
  static constexpr int kMaxKolektorow = 60;

  TMapaParku();
  virtual ~TMapaParku() = default;

  // Size in 128-pixel tiles.
  int szerokosc = 0, wysokosc = 0;
  // Grass ids, [column][row] from 1.
  std::vector<std::vector<int>> trawa;
  ObjList plamy;
  ObjList rosliny;
  ObjList dekory;
  std::list<std::shared_ptr<TPilka>> pilki;
  ObjList podlogi;
  ObjList konstrukcje;
  // A fence piece's frame is its direction.
  ObjList plotki;
  // Items a pony can pick up, self-grown ones among them.
  ObjList listaKolektorow;
  // Scenery; each one counts as the treats kiosk.
  ObjList specjalne;
  int rz = 15;
  // Walk grid, [column][row]: 0 free, negative values blocked (-8 and -9 crossable).
  std::vector<std::vector<int>> VA;
  // View origin: whole 128-pixel tiles plus pixels (not folded into tiles).
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;

  // The map pixel at the screen's top-left corner.
  int widokX() const { return ox * 128 + osx; }
  int widokY() const { return oy * 128 + osy; }

  // ---- walk grid ----
  // Clears the map's cells, borders them with -1 and marks every placed object again.
  virtual int sprawdzVA();
  // 0 for a negative cell index, else 1.
  virtual int sprawdzPosXY(int x, int y);
  // 1 for a free cell of the grid.
  virtual int sprawdzVaXY(int x, int y);
  // Marks the footprint of kind 1 plant, 2 decoration, 3 construction, 4 fence (dir its
  // direction), 5 collectable, 6 scenery or 9 stain anchored at cell (x, y). Ids without a
  // record and cells off the grid mark nothing.
  virtual int Zabron(int x, int y, int kind, int id, int dir, int a, int b);

  // ---- placing: one object each, its footprint marked at once; ids without a catalogue
  // record add nothing ----
  virtual int dodajDekor(int id, int x, int y);
  virtual int dodajPilke(int id, int x, int y, int h);
  virtual int dodajPlotek(int id, int dir, int x, int y);
  virtual int dodajPodloge(int id, int x, int y);
  virtual int dodajPlame(int id, int x, int y);
  virtual int dodajRosline(int id, int x, int y, int frame);
  virtual int dodajKonstrukcje(int id, int x, int y);
  virtual int dodajSpecjalny(int id, int x, int y);
  // A collectable snapped to its cell's corner for `minutes` game minutes, only while the
  // map holds fewer than kMaxKolektorow and the cell is free.
  virtual int dodajSamorodne(int id, int x, int y, int minutes);

  // ---- drawing: queues into zBuffer (0 ground, 1 flat, 2 standing) ----
  virtual int rysujFarme();
  // Queues an image at a map point unless its box lies off the screen; with opBlend 1 it
  // turns half transparent while any pony stands in the rectangle above its anchor.
  virtual int _dodajObrazek(int layer, const std::shared_ptr<plat::Image>& img, int x, int y,
                            int opBlend, int simple, float sx, float sy, float alpha);
  // Queues a toy drawn at (x, y) but sorted by the row where it touches the ground.
  virtual int _dodajZabawke(int layer, const std::shared_ptr<plat::Image>& img, int groundY,
                            int x, int y, int simple, float sx, float sy, float alpha);
  // The debug grid: draws nothing.
  virtual int rysujSiatke();

  // ---- free cells ----
  // 0 when the list holds cell (x, y), else 1.
  virtual int nieMaNaLiscie(const std::list<TWspolrzedne>& lista, int x, int y);
  // The nearest free cell from cell (x, y), the cells around every park pony but `pony`
  // taken; null when none is reachable or the start lies off the grid.
  virtual std::shared_ptr<TWspolrzedne> znajdzWolnyWezel(int x, int y,
                                                         const std::shared_ptr<TKucyk>& pony);
};

class TPark {
 public:
  static constexpr int kLiczbaMap = 3;
  // The map files start-up reads, by map number.
  static const std::vector<std::string>& plikiMap();

  // A park without maps.
  TPark();
  // The park of start-up: map i read from files[i].
  explicit TPark(const std::vector<std::string>& files);
  virtual ~TPark() = default;

  // The park maps; the index is the map number.
  std::vector<std::shared_ptr<TMapaParku>> mapa;
  // 1 while the debug grid is switched on (U).
  int siatka = 0;
  // The selected pony, which the HUD shows and the clicks order; null when none.
  std::shared_ptr<TKucyk> kucyk;
  // Clouds over whichever park map is shown.
  std::list<std::shared_ptr<TChmura>> listaChmur;
  // Alpha of the ring under the selected pony, pulsing between 0.1 and 0.23.
  float alfaRamki = 0;
  int kierunek = -1;
  // The map being shown.
  int numer = 0;
  // The farm's camera of start-up, which the park renders through.
  std::shared_ptr<TCamera> camera;
  // Where the previous/next pony buttons stand among the player's ponies of the map.
  int numerCentrKucyka = 0;
  float anim_time = 0;
  // Fade-to-black level and its target; 0 draws no veil.
  float dFade = 0;
  float fade = 0;
  // What the fade leads to: 1 the farm, 5 closing, 112 the farm with the HUD's pony,
  // 350 + n park map n, 514 the main menu.
  int celPoFade = 0;
  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  // The map on show; null when there is none.
  TMapaParku* pokazana() const;

  // Builds map i from a farm-map file; a map over kMaxTiles is cut to it with a line.
  virtual int loadmap(int i, const std::string& file);
  // Takes the farm's camera.
  virtual int setup3d();

  // ---- the picture ----
  virtual int rysujEmotyRozmowy();
  // Shadows under the ponies of the map shown and the ring under the selected one.
  virtual int RysujCieniePodKucykami();
  // Moves and draws the shimmer of the ponds (stains 13, 18 and 19).
  virtual int cyklWody();
  // One whole park picture, also behind windows; flag 1 lets the HUD's wish icons react.
  // Leaves the 3D state on.
  virtual int rysuj(int flag);
  virtual int znajdzPokrycia();
  // Layer 2: shadows, then the standing objects with each pony rendered in its place.
  virtual int rysujKuceIDrzewa();

  // ---- the world and orders ----
  virtual int UpdateWorld();
  // Selects the player's pony under the pointer, or walks the selected pony there.
  virtual int chodzenieKucykiem();
  // 1 for a walkable cell of the map shown that no park pony covers.
  virtual int superWolnyWezel(int x, int y);
  // A walkable cell 2, then 3, cells from (x, y); null after 16 ms.
  virtual std::shared_ptr<TWspolrzedne> najblizszyMozliwy(int x, int y);
  // A cell 2 cells from (x, y) passing superWolnyWezel; null after 16 ms.
  virtual std::shared_ptr<TWspolrzedne> SuperNajblizszyMozliwy(int x, int y);
  virtual int kucykRozmawiaj(const std::shared_ptr<TKucyk>& inny);
  virtual int kucykZbieraj(const std::shared_ptr<TObiekt>& kolektor);
  virtual int kucykKupuj(const std::shared_ptr<TObiekt>& kiosk);
  virtual int pointAndClick();
  virtual int updateWskaznikMyszy();
  // What lies under the pointer on the map shown: first match in list order, else null.
  virtual std::shared_ptr<TObiekt> wskazanyKiosk();
  virtual std::shared_ptr<TObiekt> wskazanyKolektor(int unused);
  // The player's pony under the pointer; names it in the pointer's hint.
  virtual std::shared_ptr<TKucyk> _kliknietyKucyk();
  // Any pony under the pointer.
  virtual std::shared_ptr<TKucyk> _kliknietyKucyk1();

  // ---- the view ----
  // Scrolls the view of the map shown by whole pixels, held within the map, and moves
  // its ponies along.
  virtual int moveFarm(int dx, int dy);
  virtual int przesunFarme();
  virtual int _przesunKucyki(int dx, int dy);
  // Covers the map shown with the forecast's clouds.
  virtual int zachmurzenie();
  // One frame of logic: fade, HUD, world.
  virtual int update();
  // The picture, the fade veil and the top bar.
  virtual int draw(int flag);
  // Centre the view on the previous or next own pony of the map shown.
  virtual int poprzedniKucyk();
  virtual int nastepnyKucyk();

  // ---- the screen ----
  // The park's loop; a given pony arrives and is selected, none keeps the map and pony
  // shown before.
  virtual int start(const std::shared_ptr<TKucyk>& pony);
  // Starts the music when it is not playing, else keeps its volume at the settings'.
  int updateMusic();
  int playMusic();
  int stopMusic();
  // The selected pony arrives at the entrance of the map shown.
  virtual int daneStartowe();
  // 1 while map i holds fewer than 4 ponies.
  virtual int jestMiejsce(int i);
  // Closing time: the player's ponies go home, the strangers nowhere.
  virtual int wywalKucyki();
  // The selected pony goes back to the farm.
  virtual int daneWychodzace();
};

extern std::shared_ptr<TPark> park;

// Scrolls the park map shown so that the pony's screen point comes to the screen's centre.
int parkCentrujNaKucyka(const std::shared_ptr<TKucyk>& pony);
// Scrolls the park map shown so that map point (x, y) comes to the screen's centre.
int parkCentruj(int x, int y);

// The windows the park opens from its world step; tests replace them.
namespace parkwin {
// The closing-time notice over the park.
extern std::function<void(const std::string& text)> info;
}  // namespace parkwin
