// The farm world and the farm screen: size, ground tiles, walk grid, the lists of what is
// placed on it, the view, the selected pony, fades, music and the 3D camera. So far: the
// whole record, its clearing, the catalogue loading, its music and its frame drawing.
#pragma once
#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Image;
}
class TAudioStream;
class TKucyk;
struct TWspolrzedne;
class TObiekt;
class TChmura;
class TWyrzutnia;
class TPilka;
class TKlasy;
class TPunkt;
class TTrofeum;
class TArt;
class TMesh;
class TCamera;
class TLight;
class TKuc;
class TSpecjalny;

class TFarma {
 public:
  using ObjList = std::list<std::shared_ptr<TObiekt>>;
  static constexpr int kTrawaSize = 41;
  static constexpr int kVASize = 301;
  // The largest farm whose cells fit VA.
  static constexpr int kMaxTiles = 35;
  // An object's position or a view origin read from a file lies at most this many pixels
  // from the farm's corner either way; one further out is damage. A farm is at most
  // kMaxTiles tiles of 128 pixels, so every place a player can reach lies far inside, and a
  // position less the view (800 times it, as the depth queue keys) still fits an int. A
  // pony's position is read as it stands (its id is made from it): every use of it takes
  // its whole numbers through the saturating cut.
  static constexpr int kFarthest = 1000000;
  static bool withinReach(long long v) { return v >= -kFarthest && v <= kFarthest; }
  // A view origin of whole tiles and further pixels within reach, each part too.
  static bool viewWithinReach(long long tiles, long long pixels) {
    return withinReach(128 * tiles) && withinReach(128 * tiles + pixels);
  }

  // Every field as a new farm has it, the lists cleared, the drop signs swaying at random.
  TFarma();
  // Hands its camera and light on to the next farm's set-up.
  virtual ~TFarma();

  // Fields in their declared order; the destructor releases them last first.
  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;
  // Debug points of the walk-grid overlay.
  std::list<std::shared_ptr<TPunkt>> punkty;
  // Size in 128-pixel tiles, at most kMaxTiles.
  int szerokosc = 0;
  int wysokosc = 0;
  // Grass ids, [x][y] from 1.
  std::vector<std::vector<int>> trawa;
  // Placed objects by kind; ids of their catalogues.
  ObjList plamy;
  ObjList rosliny;
  ObjList dekory;
  std::list<std::shared_ptr<TPilka>> pilki;
  ObjList podlogi;
  ObjList konstrukcje;
  ObjList plotki;
  ObjList inne;
  ObjList specjale;
  // Never made.
  std::shared_ptr<ObjList> specjalnePodlogi;
  ObjList stajnie;
  ObjList chodniki;
  std::list<std::shared_ptr<TWyrzutnia>> wyrzutnie;
  std::list<std::shared_ptr<TKlasy>> polaKlasy;
  // Crops growing on crop fields.
  ObjList listaChodowlanych;
  std::list<std::shared_ptr<TChmura>> listaChmur;
  std::list<std::shared_ptr<TTrofeum>> trofeaFarmy;
  // The storage: one entry per article id.
  std::list<std::shared_ptr<TArt>> listaKupionejZywnosci;
  ObjList listaKolektorow;
  // Crop fields that need water or fertiliser, rebuilt by the clock's check.
  ObjList poletkaSuche;
  ObjList poletkaNieNawozone;
  // Every crop field; also in specjale.
  ObjList poletka;
  int pojemnosc = 0;
  int numerCentrKucyka = 0;
  // Walk-grid cell size in pixels.
  int rz = 15;
  // Walk grid, [column][row]: 0 free, -1 blocked, other negative footprint codes.
  std::vector<std::vector<int>> VA;
  int siatka = 0;
  // View origin: whole 128-pixel tiles plus pixels.
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;
  int maxSamorodnych = 250;
  // Game minute of the next collectables.
  int czasPojawienia = 0;
  // The selected pony, or null.
  std::shared_ptr<TKucyk> kucyk;
  float alfaRamki = 0;
  int kierunek = -1;
  int liczbaKucykowGracza = 0;
  // The ball the grabber carries, or null.
  std::shared_ptr<TPilka> chwytak;
  // Swing of the water-drop icons over dry fields: angle in degrees and direction.
  std::array<float, 10> nurtKropli{};
  std::array<float, 10> adNK{};
  std::shared_ptr<TCamera> camera;
  std::shared_ptr<TLight> lite;
  std::shared_ptr<TLight> lite2;
  std::shared_ptr<TCamera> camPyskowa;
  float lx = 0, ly = 0, lz = 0, lr = 0;
  std::array<std::shared_ptr<TMesh>, 5> wlosy;
  std::array<std::shared_ptr<TMesh>, 5> ogony;
  std::array<std::string, 10> wlosyTexFile;
  std::array<std::string, 10> ogonTexFile;
  float anim_time = 0;
  // Night shade, 0 to 0.35.
  float alphaCalunu = 0;
  int xjak = 0, yjak = 0;
  int dodajnikKomfortu = 0;
  int dodajnikSzczescia = 0;
  float wiatrX = 0, wiatrY = 0;
  // Fade-to-black level and its target; 0 draws no veil.
  float dFade = 0;
  float fade = 0;
  // What the running fade leads to (park, births, wedding, main menu ...).
  int celPoFade = 0;
  // Fill pictures of the fertiliser and water bars.
  std::shared_ptr<plat::Image> nawozenieMain;
  std::shared_ptr<plat::Image> podlewanieMain;

  // Shared by every farm record, so they outlive a saved game's load.
  static std::shared_ptr<plat::Image> woda1;
  static std::shared_ptr<plat::Image> woda2;
  static std::shared_ptr<plat::Image> woda3;
  static std::shared_ptr<plat::Image> kropla;
  static std::shared_ptr<plat::Image> klucz;

  // The next song of the shared rotation, unless farm music plays already.
  int playMusic();
  int stopMusic();
  // Starts the music when none plays, else keeps its volume at the settings'.
  int updateMusic();
  // One frame's scrolling: drag, screen edges and arrow keys.
  int przewijanie();
  // The bottom bar's icon `id` acting on the selected pony.
  int ikonaPaska(int id);
  // 1 while the farm loop runs.
  int wPetli = 0;
  // The farm's value: a new random 50 to 250 thousand at each call.
  virtual int cenaFarmy();
  // New empty placed-object lists, storage, clouds and trophies; no selected pony, no
  // fade. Whoever holds an old list keeps its objects; sizes, grids and view stay.
  virtual int oczysc();
  // Every catalogue and the farm's shared pictures, at start-up: a missing bar picture
  // or a short entry ends the program with status 255 after its lines.
  virtual int loadElements();
  // The same for a reload while playing: on such a fault the lines are printed and the
  // catalogues and pictures loaded before stay. 0 when loaded, -1 when kept.
  int reloadElements();
  virtual int setup3d();
  // ---- walk grid (cells of rz pixels; VA[x][y]) ----
  // Clears the farm's cells, borders them with -1 and marks every placed object again.
  virtual int sprawdzVA();
  // 1 for a cell of the grid (0 to 300 on each axis).
  virtual int sprawdzPosXY(int x, int y);
  // 1 for a free cell of the grid.
  virtual int sprawdzVaXY(int x, int y);
  // 1 for a free or water cell of the grid.
  virtual int sprawdzVaXY2(int x, int y);
  // Marks one footprint of `kind` (1 plant ... 11 launcher) anchored at cell (x, y); cells
  // off the grid and ids without a record mark nothing.
  virtual int Zabron(int x, int y, int kind, int id, int direction, int, int);

  // ---- placing: each adds one object, marks its footprint and lists it; positions in
  // farm pixels, no test of the place. Kinds that need a catalogue record add nothing
  // (0 or null) for an id without one.
  virtual int dodajDekor(int id, int x, int y);
  virtual std::shared_ptr<TPilka> dodajPilke(int id, int x, int y, int height);
  virtual int dodajPlotek(int id, int direction, int x, int y);
  virtual std::shared_ptr<TObiekt> dodajPodloge(int id, int x, int y);
  virtual int dodajPlame(int id, int x, int y);
  virtual int dodajChodnik(int id, int x, int y);
  virtual int dodajSamorodne(int id, int x, int y, int minutes);
  virtual int dodajChodowlany(int id, int x, int y, const std::shared_ptr<TObiekt>& field,
                              int minutes);
  virtual int dodajRosline(int id, int x, int y, int frame);
  virtual std::shared_ptr<TObiekt> dodajSpecjalne(int id, int x, int y);
  virtual int dodajStajnie(int id, int x, int y);
  virtual std::shared_ptr<TObiekt> dodajKonstrukcje(int id, int x, int y);
  virtual int dodajWyrzutnie(int id, int x, int y);
  virtual int dodajKlasy(int id, int x, int y);

  // A new game from "dane/scenario/lang/<lang>/<fileName>": the farm, clock, cash and
  // ponies of the file; a given pony lends its looks to the first own pony, else the
  // pony creator runs on the player's ponies.
  virtual int loadScenario(const std::string& fileName, const std::shared_ptr<TKucyk>& pony);
  // Reads a farm-map file into this farm, the clock, the wallet and listaKucykow.
  virtual int loadFarm(const std::string& fileName);
  // Editable copies of the player's ponies for the creator.
  virtual std::list<std::shared_ptr<TKuc>> listaKucowGracza();
  // The farm screen's loop, until its fade goes black with a way to the main menu; `tip`
  // is a tutorial tip shown once the farm has faded in (0 none).
  virtual int start(int tip = 0);
  // 1 while the view may scroll: no shower or brush pointer, the selected pony not at a
  // care tool.
  virtual int moznaPrzesuwac();
  // One whole farm frame; flag 1 lets the wish icons react to the mouse.
  virtual int rysuj(int flag);
  // Covers the farm with the forecast's clouds.
  virtual int zachmurzenie();

  // ---- drawing ----
  // Queues the visible grass and every placed object into zBuffer and recounts the
  // storage capacity and the happiness bonus. The argument is not read.
  virtual int rysujFarme(float scale);
  // Queues an image at a map point unless it lies wholly off the screen; with
  // seeThrough 1 it is drawn half transparent while a farm pony stands behind it.
  virtual int _dodajObrazek(int layer, const std::shared_ptr<plat::Image>& img, int x, int y,
                            int seeThrough, int simple, float sx, float sy, float alpha);
  // Queues a toy drawn at (x, y) but sorted by the row where it touches the ground.
  virtual int _dodajZabawke(int layer, const std::shared_ptr<plat::Image>& img, int groundRow,
                            int x, int y, int simple, float sx, float sy, float alpha);
  // Units stored in the farm's storage.
  virtual int iloscZywnosci();
  virtual int rysujSiatke();
  virtual int rysujEmotyRozmowy();
  // Shadow at (x, y) and, for the selected pony, its ring.
  virtual int rysujCien(const std::shared_ptr<TKucyk>& pony, int x, int y);
  // Markers of the player's ponies away from the farm; a click on one in the park fades
  // to the park.
  virtual int wyswietlKucykiPozaFarma();
  virtual int cyklWody();
  virtual int rysujSwiatlo();
  virtual int drawNawoz();
  virtual int drawPasekWody();
  virtual int drawPasekNawozu();
  virtual int wiadomosciPoletek();
  virtual int znajdzPokrycia();
  // Layer 2: the images of upright things with each pony rendered in its place.
  virtual int rysujKuceIDrzewa();
  // Park map + 1 of the first own pony in the park; 0 when none is.
  virtual int kucWParku();

  // ---- care tools ----
  virtual int prysznicTutorial();
  // Turns the tool pointer toward the selected pony.
  virtual int kat();
  virtual int prysznic();
  virtual int szczotkowanie();
  // The crop field under the tool, or null; a press on a hydrant or store puts the tool back.
  virtual std::shared_ptr<TObiekt> najblizszePoletko();
  virtual int zlikwidujPodlewanieLubNawozenie();
  virtual int podlej(const std::shared_ptr<TObiekt>& field);
  virtual std::shared_ptr<TObiekt> uzywanyNawoz();
  virtual int nawozuj(const std::shared_ptr<TObiekt>& field);
  virtual int nawoz();
  virtual int hydrant();
  // 1 while the selected pony holds the fertiliser.
  virtual int nawozenie();

  // ---- world update and scene changes ----
  virtual int UpdateWorld();
  virtual int oczyscZadaniaKucykow();
  virtual int przewinCzas();
  virtual int rozpocznijWesele();
  virtual int birthDay();
  virtual int pointAndClick();
  virtual int sprawdzZbieractwo();
  virtual int moveFarm(int dx, int dy);
  // The nearest free cell from (x, y), the cells around the other farm ponies taken;
  // null when there is none.
  virtual std::shared_ptr<TWspolrzedne> znajdzWolnyWezel(int x, int y,
                                                         const std::shared_ptr<TKucyk>& kucyk);
  // Normal pointer, empty building tool, normal speed (not at the tutorial's last steps).
  virtual int oczyscMysz();
  // Selects the next or previous pony on the farm (not on its way home), wrapping.
  virtual int nastepnyKucyk();
  virtual int poprzedniKucyk();

  // ---- free cells, pointer, clicks and pony commands ----
  // 0 when the list holds cell (x, y), else 1.
  virtual int nieMaNaLiscie(const std::list<TWspolrzedne>& lista, int x, int y);
  // A cell a pony may stand on, r cells from (x, y) at a random angle; null after 16 ms.
  virtual std::shared_ptr<TWspolrzedne> najblizszyMozliwy(int x, int y, int r);
  // The ring search under it: a cell r1 cells from (x, y) at a random whole angle, then r2
  // cells at new angles until `test` takes one; null once 16 ms of the clock have passed.
  static std::shared_ptr<TWspolrzedne> najblizszyMozliwy(int x, int y, int r1, int r2,
                                                        const std::function<bool(int, int)>& test);
  // Restarts a stopped clock at normal speed.
  virtual int uruchomCzas();
  // Chooses the pointer for what lies under it; stores a trough or bed in mouse.obj.
  virtual int updateWskaznikMyszy();
  // What lies under the pointer: first match in list order, null when nothing.
  virtual std::shared_ptr<TObiekt> wskazanyKolektor(int unused);
  virtual std::shared_ptr<TObiekt> wskazaneKoryto();
  virtual std::shared_ptr<TObiekt> wskazaneLeze();
  virtual std::shared_ptr<TObiekt> wskazanySpecial();
  virtual std::shared_ptr<TPilka> wskazanaPilka();
  virtual std::shared_ptr<TWyrzutnia> wskazanaWyrzutnia();
  virtual std::shared_ptr<TKlasy> wskazaneKlasy();
  // The pony under the pointer; labels another pony with its name.
  virtual std::shared_ptr<TKucyk> _kliknietyKucyk();
  // Selects the pony under the pointer, or walks the selected pony to the clicked cell.
  virtual int chodzenieKucykiem();
  virtual int kucykJesc();
  virtual int kucykSpac(const std::string& akcja);
  virtual int kucykBawSiePilka(const std::shared_ptr<TPilka>& pilka);
  virtual int kucykRozmawiaj(const std::shared_ptr<TKucyk>& inny);
  virtual int kucykZbieraj(const std::shared_ptr<TObiekt>& kolektor);
  virtual int kucykKozystaj(const std::shared_ptr<TObiekt>& special);
  virtual int kucykBawSieWKlasy(const std::shared_ptr<TKlasy>& klasy);
  virtual int kucykZbierajPoletko(const std::shared_ptr<TObiekt>& poletko);
  virtual int kucykHydrant(const std::shared_ptr<TObiekt>& poletko);
  // 0 while the selected pony carries water or fertiliser.
  virtual int moznaZbieracSpec();
  // After a building-tool click in the tutorial: empties the tool when the step allows.
  virtual int _sprawdzTutorial();
  virtual int sprawdzChwytak();
  // ---- carrying balls ----
  // Lifts the ball, or hands the hopscotch field back to the toy placer.
  virtual int podniesPilke(const std::shared_ptr<TPilka>& pilka,
                           const std::shared_ptr<TKlasy>& klasy);
  virtual int podniesZabawke(const std::shared_ptr<TPilka>& pilka);
  virtual int upuscPilke();
  // One frame of the grabber with the ball or hopscotch field under the pointer.
  virtual int chwytaniePilki(const std::shared_ptr<TPilka>& pilka,
                             const std::shared_ptr<TKlasy>& klasy);
  // ---- collectables and crops ----
  virtual int dodajGrzybLubJablko();
  virtual int sprawdzChodowlane();
  virtual int sprawdzPoletko(const std::shared_ptr<TObiekt>& poletko);
  virtual int dodajDoPoletka(const std::shared_ptr<TSpecjalny>& rekord,
                             const std::shared_ptr<TObiekt>& poletko, int n);
  virtual int dojzale(const std::shared_ptr<TObiekt>& poletko);
  virtual int dojzaleWazywo(const std::shared_ptr<TObiekt>& wazywo);
  // ---- scrolling, clouds, rockets ----
  virtual int _przesunKucyki(int dx, int dy);
  virtual int przesunFarme();
  virtual int wystrzelRakiete(const std::shared_ptr<TWyrzutnia>& wyrzutnia);

 private:
  // How one run of the farm loop ended: its fade, or a game loaded inside it that put
  // another farm in `farma`.
  enum class LoopEnd { kFaded, kReplaced };
  // One run of the loop on this farm. A farm that is the game's when the run begins hands
  // over to the one a load puts in its place; any other farm runs until its fade.
  LoopEnd runLoop(int tip);
};

// The windows the farm opens while it plays; tests replace them.
namespace farmwin {
// A message with an OK button over the farm.
extern std::function<void(const std::string& text)> info;
// A question; 1 for yes. showNo 0 hides the second button.
extern std::function<int(const std::string& text, int showYes, int showNo)> pytanie;
// A pop-up with a title over the farm.
extern std::function<void(const std::string& text, const std::string& title)> popUp;
}  // namespace farmwin

extern std::shared_ptr<TFarma> farma;

// The nearest cell holding 0 from (x, y) on a walk grid, searched in rings over columns
// 1..w and rows 1..h; `zajmij` marks taken cells -1 in the 300 x 300 working copy
// ([x * 300 + y]). Null when there is none.
std::shared_ptr<TWspolrzedne> wolnyWezelSiatki(
    const std::vector<std::vector<int>>& VA, int w, int h, int x, int y,
    const std::function<void(std::vector<int>& kopia)>& zajmij);

struct TWspolrzedne;
// Scrolls the farm view so that the pony stands at the screen's centre; its new screen
// point.
TWspolrzedne centrujNaKucyka(const std::shared_ptr<TKucyk>& pony);
// Brings a trough into the view's centre (the first on the screen, else the first); its
// centre in farm pixels, (0, 0) when the farm has none.
TWspolrzedne centrujNaStajnie();
// Makes the farm point (x, y) the view's top-left corner as far as the edges allow.
int centrujNaPozycje(int x, int y);
// Brings the middle of the farm into view.
int centrujFarme();
// The lamps' light.
extern std::shared_ptr<plat::Image> swiatlo;

// The fertiliser stock arc: one icon for each whole ten of the stock and one more, icon i at
// stockArcAngle(i) degrees. 13 and 360 share no factor, so each round of 360 icons stands
// once on every whole degree, in the same order. A round leaves each 8-bit colour channel a
// non-decreasing function of what it held, as every blend does; rounds then move it one way
// only until it stands still, after at most 255 of them. The deeper rounds are left out, so
// a stock of any size shows the picture of all its icons at once.
inline constexpr int kArcRound = 360;
inline constexpr int kArcRounds = 255;
// The icons drawn for a stock.
int stockArcIcons(float nawoz);
// 210 + 13 i, i taken within its round.
float stockArcAngle(int i);
