// The farm world and the farm screen: size, ground tiles, walk grid, the lists of what is
// placed on it, the view, the selected pony, fades, music and the 3D camera. So far: the
// whole record, its clearing, the catalogue loading, its music and its frame drawing.
#pragma once
#include <array>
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

class TFarma {
 public:
  using ObjList = std::list<std::shared_ptr<TObiekt>>;
  static constexpr int kTrawaSize = 41;
  static constexpr int kVASize = 301;

  // Every field as a new farm has it, the lists cleared, the drop signs swaying at random.
  TFarma();
  virtual ~TFarma() = default;

  // Fields in their declared order; the destructor releases them last first.
  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;
  // Debug points of the walk-grid overlay.
  std::list<std::shared_ptr<TPunkt>> punkty;
  // Size in 128-pixel tiles, 1 to 35.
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
  // What the pointer carries: a ball or a hopscotch field.
  std::shared_ptr<void> chwytak;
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

  int playMusic();
  int stopMusic();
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
  // A new game from "dane/scenario/lang/<lang>/<fileName>"; no scenario is read yet.
  virtual int loadScenario(const std::string& fileName, const std::shared_ptr<TKucyk>& pony);
  // The farm loop.
  virtual int start();
  // One whole farm frame; flag 1 lets the wish icons react to the mouse.
  virtual int rysuj(int flag);
  // Covers the farm with the forecast's clouds.
  virtual int zachmurzenie();
  // The end of the birth fade: the first due mare gives birth and the farm fades back in;
  // with none due the fade is dropped.
  virtual int birthDay();
  // The nearest free cell from (x, y), the cells around the other farm ponies taken;
  // null when there is none.
  virtual std::shared_ptr<TWspolrzedne> znajdzWolnyWezel(int x, int y,
                                                         const std::shared_ptr<TKucyk>& kucyk);
};

extern std::shared_ptr<TFarma> farma;

struct TWspolrzedne;
// Scrolls the farm view so that the pony stands at the screen's centre; its new screen
// point.
TWspolrzedne centrujNaKucyka(const std::shared_ptr<TKucyk>& pony);
// The lamps' light.
extern std::shared_ptr<plat::Image> swiatlo;
