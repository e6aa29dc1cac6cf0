// The race: a hurdle lap on a fixed track in which the player's pony runs against three
// rivals made for the race, jumping when the player clicks. The track, its hurdle kinds
// and the hurdles standing on it are loaded once at start-up; each race resets them.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

class TAudioStream;
class TCamera;
class TEntity;
class TKucyk;
class TMenu;
class TObiekt;
class TStoper;
class TStajnia;
class TLight;
namespace plat {
class Image;
}

// A hurdle kind: two posts and a beam, where the second post and the beam stand against
// the hurdle's point, the ground line of a knocked beam and its orientation "belka1".."belka8".
class TPlotekZbelka {
 public:
  virtual ~TPlotekZbelka() = default;
  int id = 0;
  std::shared_ptr<plat::Image> slupek;
  std::shared_ptr<plat::Image> belka;
  int odx = 0, ody = 0;
  int bx = 0, by = 0;
  int ziemia = 0;
  int hxb = 0, hyb = 0;
  std::string typ;

  // The first kind with that id; null when none.
  static std::shared_ptr<TPlotekZbelka> getByID(int id);
};

// One hurdle on the track, standing in one runner's lane (1 the player's pony, 2..4 the
// rivals in runner order).
class TObiektPlotka {
 public:
  virtual ~TObiektPlotka() = default;
  int id = 0;
  // 1..8 from the kind's orientation; 0 never jumps nor knocks.
  int typ = 0;
  int x = 0, y = 0;
  int ziemia = 0;
  // The beam's track point, and where it rests.
  float bx = 0, by = 0;
  int cx = 0, cy = 0;
  int hx = 0, hy = 0;
  float mbx = 0, mby = 0;
  // Screen point of the beam's centre, kept by update.
  int srx = 0, sry = 0;
  // How far the knocked beam has dropped.
  float h = 0;
  int udezony = 0;
  int spadl = 0;
  float adx = 0, ady = 0, adh = 0;
  int wyswietlaj = 1;
  int nrKuca = 0;

  virtual int update();
  // The injury roll when the player's pony knocks the beam: 1 in 10.
  virtual int zlamanie();
  virtual int zeruj();

  // Distances under which a rival of the lane jumps and a low runner knocks the beam
  // (0 for a kind outside 1..8), and the knocked beam's push.
  static int jumpDistance(int typ);
  static int knockDistance(int typ);
  static void push(int typ, float& adx, float& ady);

  static int updateAll();
  static int zerujAll();
  static int ukryjAll();
};

class TWyscigi {
 public:
  static constexpr int kMaxTiles = 40;
  // Finish box and the mark a runner must pass first, track pixels.
  static constexpr int kFinishLeft = 2035, kFinishRight = 2200;
  static constexpr int kFinishTop = 260, kFinishBottom = 480;
  static constexpr int kTurnMark = 2300;

  TWyscigi();
  virtual ~TWyscigi();

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;
  int szerokosc = 0, wysokosc = 0;
  // Grass id per [column][row], both from 1.
  std::array<std::array<int, kMaxTiles + 1>, kMaxTiles + 1> trawa{};
  std::list<std::shared_ptr<TObiekt>> plamy;
  std::list<std::shared_ptr<TObiekt>> rosliny;
  std::list<std::shared_ptr<TObiekt>> dekory;
  std::list<std::shared_ptr<TObiektPlotka>> belki;
  // Loaded, never drawn.
  std::list<std::shared_ptr<TObiekt>> podlogi;
  std::list<std::shared_ptr<TObiekt>> konstrukcje;
  std::list<std::shared_ptr<TObiekt>> plotki;
  std::list<std::shared_ptr<TObiekt>> inne;
  std::shared_ptr<TStajnia> stajnia;
  int rz = 15;
  int siatka = 0;
  // View origin: whole 128-pixel tiles plus pixels (the pixels may leave 0..127).
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;
  std::shared_ptr<TKucyk> kucyk;
  std::shared_ptr<TKucyk> pierwszeMiejsce, drugieMiejsce, trzecieMiejsce, czwarteMiejsce;
  // The runners, the player's pony first.
  std::list<std::shared_ptr<TKucyk>> listaUczestnikow;
  float alfaRamki = 0;
  int kierunek = -1;
  // The farm's camera itself.
  std::shared_ptr<TCamera> camera;
  std::shared_ptr<TLight> lite, lite2;
  float anim_time = 0;
  // The corner panel's copy of the player's pony.
  std::shared_ptr<TEntity> mesh, ogon, grzywa;
  int wystartowali = 0;
  int odliczanie = 0;
  int koniecWyscigu = 0;
  float czas1 = 0, czas2 = 0;
  std::shared_ptr<TStoper> stoper;
  // The player's pony's position and rotation before the race.
  float xxx = 0, yyy = 0, zzz = 0;
  float xxr = 0, yyr = 0, zzr = 0;
  std::shared_ptr<plat::Image> liniaMety;
  // Round avatar frame and its cover, top-left handles; other screens draw them too.
  std::shared_ptr<plat::Image> kolo;
  std::shared_ptr<plat::Image> jeden, dwa, trzy, cztery;
  std::shared_ptr<plat::Image> zaslepka;
  int nastapiloZlamanie = 0;
  std::shared_ptr<TMenu> butt;

  // ---- set-up and the track ----
  virtual int setup();
  virtual int wczytajElementy();
  virtual int dodajDekor(int id, int x, int y);
  virtual int dodajPlotekZBelka(int id, int x, int y, int lane);
  virtual int dodajPlotek(int id, int direction, int x, int y);
  virtual int dodajPodloge(int id, int x, int y);
  virtual int dodajPlame(int id, int x, int y);
  virtual int dodajRosline(int id, int x, int y, int frame);
  virtual int dodajKonstrukcje(int id, int x, int y);
  virtual int loadMap(const std::string& path);
  virtual int setup3d();

  // ---- drawing ----
  virtual int rysujFarme();
  virtual int _dodajObrazek(int layer, const std::shared_ptr<plat::Image>& img, int x, int y,
                            int overlapTest, int applyFlag, float sx, float sy, float alpha);
  virtual int _dodajZabawke(int layer, const std::shared_ptr<plat::Image>& img, int depthY, int x,
                            int y, int applyFlag, float sx, float sy, float alpha);
  virtual int rysujSiatke();
  virtual int RysujCieniePodKucykami();
  virtual int panelKucyka();
  // The track and its runners without the stopwatch and the return button.
  virtual int rysuj();
  virtual int znajdzPokrycia();
  virtual int rysujKuceIDrzewa();

  // ---- runners ----
  virtual int nieMaKuca(const std::shared_ptr<TKucyk>& pony);
  virtual int wolnemiejsce(const std::shared_ptr<TKucyk>& pony);
  virtual int sprawdzPozycje(const std::shared_ptr<TKucyk>& pony);
  // flag 0 moves no runner, only queues them for drawing.
  virtual int UpdateWorld(int flag);
  virtual int skacz(const std::shared_ptr<TKucyk>& pony);
  virtual int pointAndClick();
  virtual int updateWskaznikMyszy();
  virtual std::shared_ptr<TKucyk> _kliknietyKucyk();

  // ---- view ----
  virtual int moveFarm(int dx, int dy);
  virtual int przesunFarme();
  virtual int centrujNaKuca(const std::shared_ptr<TKucyk>& pony);
  virtual int _przesunKucyki(int dx, int dy);

  // ---- the race ----
  virtual int przygotujZawodnikow();
  virtual int przygotujTor();
  virtual int update();
  virtual int kucykGraczaDobiegl();
  virtual int rezultatWyscigu();
  virtual int trasaKucykow();
  virtual int draw();
  virtual int daneStartowe(const std::shared_ptr<TKucyk>& pony);
  virtual int updateAvatar();
  virtual int zlamanie();
  // The race screen with `pony` as the player's runner; none returns at once.
  virtual int start(const std::shared_ptr<TKucyk>& pony);
  virtual int updateMusic();
  virtual int playMusic();
  virtual int stopMusic();
  virtual int daneWychodzace();

  // Left and top edges of the view in track pixels.
  int widokX() const { return ox * 128 + osx; }
  int widokY() const { return oy * 128 + osy; }

 protected:
  // The result window and the illness notice; tests put theirs in.
  virtual int pokazWynik(int place, int prize);
  virtual int pokazChorobe();
  // Takes the rivals and the avatar of the race before out of the scene.
  void zwolnijPoprzedni();
};

// Centres the race's view on track point (x, y) as far as the track allows.
int wCentrujNaPozycje(int x, int y);

extern std::list<std::shared_ptr<TPlotekZbelka>> listaBelek;
extern std::shared_ptr<TWyscigi> wyscigi;
