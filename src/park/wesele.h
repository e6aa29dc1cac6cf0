// The wedding party: its ground (grass, placed objects, walk grid, attractions, the chosen
// music's equipment) read from a wedding map file, its DJ, view, fade and music.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Image;
}
class TAtrakcja;
class TAudioStream;
class TCamera;
class TEntity;
class TKucyk;
class TObiekt;
class TPilka;
struct TWspolrzedne;

class TWesele {
 public:
  using ObjList = std::list<std::shared_ptr<TObiekt>>;
  using AtrakcjeList = std::list<std::shared_ptr<TAtrakcja>>;
  static constexpr int kVASize = 306;
  static constexpr int kTrawaSize = 41;
  // The largest side, in tiles, whose border a rebuild can draw inside VA.
  static constexpr int kMaxTiles = 35;
  // Walk-grid codes of Zabron.
  enum Rodzaj { kRoslina = 1, kDekor = 2, kKonstrukcja = 3, kPlotek = 4, kPlama = 9,
                kChodnik = 10, kWyrzutnia = 11, kSceneria = 16 };

  TWesele();
  virtual ~TWesele() = default;

  // Size in 128-pixel tiles.
  int szerokosc = 0, wysokosc = 0;
  // Grass ids, [column][row] from 1.
  std::vector<std::vector<int>> trawa;
  ObjList plamy;
  ObjList rosliny;
  ObjList dekory;
  std::list<std::shared_ptr<TPilka>> pilki;
  ObjList podlogi;
  // Not drawn at the party.
  ObjList konstrukcje;
  // A fence piece's frame is its direction.
  ObjList plotki;
  // Ponies at the party, the couple included.
  std::list<std::shared_ptr<TKucyk>> Kucyki;
  // Scenery, the music equipment and the chosen cake among it.
  ObjList sceneria;
  // Kept for the map window; the party has none.
  ObjList specjale;
  ObjList chodniki;
  int rz = 15;
  // Walk grid, [column][row]: 0 free, negative blocked (-8 and -9 crossable).
  std::vector<std::vector<int>> VA;
  int siatka = 0;
  // Invited guests left at home: at most three come.
  int liczbaNieprzybylych = 0;
  std::shared_ptr<plat::Image> glosnik;
  // View origin: whole 128-pixel tiles plus pixels.
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;
  // The pony selected at the party; null when none.
  std::shared_ptr<TKucyk> kucyk;
  std::shared_ptr<TKucyk> mlodyKucyk1, mlodyKucyk2;
  // Map points the couple walk to when the party starts.
  int punktStartowyX1 = 0, punktStartowyY1 = 0, punktStartowyX2 = 0, punktStartowyY2 = 0;
  // None until the first map load.
  std::shared_ptr<AtrakcjeList> atrakcje;
  // The organiser's choices, 1 to 3; the place numbers the map file.
  int wybranaMuzyka = 0, wybraneJedzenie = 0, wybraneMiejsce = 0;
  // The pulsing ring under the selected pony.
  float alfaRamki = 0;
  int kierunek = -1;
  std::shared_ptr<TEntity> Dj;
  // Map point of the music equipment picture.
  int xSprzet = 0, ySprzet = 0;
  std::shared_ptr<plat::Image> sprzet;
  // The farm's camera, taken at each new party.
  std::shared_ptr<TCamera> camera;
  // The DJ's animation frame.
  float anim_time = 0;
  // Fade-to-black level, its target and what it leads to (514: back to the main menu).
  float dFade = 0;
  float fade = 0;
  int celPoFade = 0;
  // The guests' arrival arc: centre in scene x / z, half-axes, first angle (degrees).
  float xStart = 0, yStart = 0;
  float hStart = 0, wStart = 0;
  int katStartowy = 0;
  // "START", "PREZENTY" or "GRAMY".
  std::string akcja;
  // The party's fun score: wedding talks and the attractions raise it; the next newspaper
  // reports a wedding above 0 and clears it.
  int FAJNOSC = 0;
  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  // The DJ model and the speaker picture, once at start-up.
  virtual int setup();
  // Clears the ground's cells, borders them with -1 and marks the objects again.
  virtual int sprawdzVA();
  // Marks one object of a kind (Rodzaj) anchored at cell (x, y); dir is a fence's direction.
  // Ids without a record mark nothing.
  virtual int Zabron(int x, int y, int kind, int id, int dir);
  // ---- one object each at a map point, marked at once ----
  virtual int dodajDekor(int id, int x, int y);
  virtual int dodajScenerie(int id, int x, int y);
  virtual int dodajPilke(int id, int x, int y, int h);
  virtual int dodajPlotek(int id, int dir, int x, int y);
  virtual int dodajChodnik(int id, int x, int y);
  virtual int dodajPodloge(int id, int x, int y);
  virtual int dodajPlame(int id, int x, int y);
  virtual int dodajRosline(int id, int x, int y, int frame);
  virtual int dodajKonstrukcje(int id, int x, int y);
  // A rocket launcher of the party (TRakieta::listaWyrzutni).
  virtual int dodajWyrzutnie(int x, int y);
  // The chosen music's equipment around the DJ stand.
  virtual int ustawMuze();
  // Replaces the whole ground by the wedding map file at path.
  virtual int loadmap(const std::string& path);
  // Empties the ground: objects, grid, grass, attractions, launchers, view.
  void oczyscTeren();

  // The farm's camera; the DJ starts his dance again.
  virtual int setup3d();

  // ---- the picture ----
  // Queues the ground: grass (0), flat ground (1), paving (3), standing things (2).
  virtual int rysujFarme();
  // Queues an image at a map point unless it lies wholly off the screen.
  virtual int _dodajObrazek(int layer, const std::shared_ptr<plat::Image>& img, int x, int y,
                            int flag, int simple, float sx, float sy, float alpha);
  // Queues an image sorted by the screen row of map row groundY.
  virtual int _dodajZabawke(int layer, const std::shared_ptr<plat::Image>& img, int groundY,
                            int x, int y, int simple, float sx, float sy, float alpha);
  // The walk-grid overlay: draws nothing.
  virtual int rysujSiatke();
  virtual int rysujEmotyRozmowy();
  // Shadows under the party's ponies and the ring under the selected one.
  virtual int RysujCieniePodKucykami();
  // The DJ and his equipment.
  virtual int rysujMuze();
  // Moves and draws the shimmer of the ponds (patches 13, 18 and 19).
  virtual int cyklWody();
  // One whole party picture, also behind windows; flag 1 lets the HUD's wish icons react.
  // Leaves the 3D state on and layers 0 to 3 empty.
  virtual int rysuj(int flag);
  virtual int znajdzPokrycia();
  // Layer 2: shadows, then the standing objects with each pony rendered in its place.
  virtual int rysujKuceIDrzewa();
  // The DJ's dance, his place at the music and the notes of the chosen music.
  virtual int updateMuza();

  // ---- the world and the player's orders ----
  virtual int UpdateWorld();
  virtual int chodzenieKucykiem();
  // Walks the pony to the centre of the cell under map point (x, y).
  virtual int kucykIdz(const std::shared_ptr<TKucyk>& pony, int x, int y);
  // A walkable cell three cells from (x, y); null when the ring has none.
  virtual std::shared_ptr<TWspolrzedne> najblizszyMozliwy(int x, int y);
  virtual int kucykRozmawiaj(const std::shared_ptr<TKucyk>& partner);
  virtual int pointAndClick();
  virtual int updateWskaznikMyszy();
  // The player's pony at the party under the pointer.
  virtual std::shared_ptr<TKucyk> _kliknietyKucyk();
  // Any pony at the party under the pointer.
  virtual std::shared_ptr<TKucyk> _kliknietyKucyk1();

  // ---- the view ----
  // Scrolls by whole pixels within the map; the ponies and attractions keep their ground.
  virtual int moveFarm(int dx, int dy);
  virtual int przesunFarme();
  virtual int _przesunKucyki(int dx, int dy);

  // ---- the programme ----
  // Fade, world, attractions and stages.
  virtual int update();
  // Hearts and sparks over the couple.
  virtual int dajPrezenty();
  virtual int updateAtrakcje();
  // Sends the pony to a random point of the free-roaming area.
  virtual int loozik(const std::shared_ptr<TKucyk>& pony);
  virtual int zmianaAtrakcji(const std::shared_ptr<TAtrakcja>& a);
  virtual int dodajDoAtrakcji(const std::string& kind, const std::shared_ptr<TKucyk>& pony);
  // The picture, the veil and the top bar.
  virtual int draw(int flag);
  virtual int przydzielKucaDoMuzyki(const std::shared_ptr<TKucyk>& pony);
  virtual int przydzielKucaDoFireWerkow(const std::shared_ptr<TKucyk>& pony);
  virtual int przydzielKucaDoStolu(const std::shared_ptr<TKucyk>& pony);
  virtual int przydzielKucykiDoZabaw();
  // Seats the guests on the start arc.
  virtual int ustawKucyki();
  // Brings the couple and at most three guests to the party.
  virtual int wrzucKucyki(const std::shared_ptr<TKucyk>& kuc1, const std::shared_ptr<TKucyk>& kuc2,
                          std::list<std::shared_ptr<TKucyk>>* guests);
  virtual int ustawCechyMlodych(const std::shared_ptr<TKucyk>& kuc1,
                                const std::shared_ptr<TKucyk>& kuc2);
  virtual int konfetti();
  virtual int rakieta();
  virtual int tort();
  // Refills the attractions' lists from the guests' sub-actions (a resumed party).
  virtual int przydzielKuce();

  // The party's loop; resume 1 goes on with a saved party.
  virtual int start(const std::shared_ptr<TKucyk>& kuc1, const std::shared_ptr<TKucyk>& kuc2,
                    const std::list<std::shared_ptr<TKucyk>>* guests, int miejsce, int jedzenie,
                    int muza, int resume);
  int updateMusic();
  int playMusic();
  int stopMusic();
  // The picture fades out and the party ends.
  virtual int koniecWesela();
  virtual int daneStartowe(const std::shared_ptr<TKucyk>& kuc1, const std::shared_ptr<TKucyk>& kuc2);
  // The player's ponies go home, strangers nowhere.
  virtual int daneWychodzace();
  // A resumed party: ponies standing where nobody can stand move to the nearest free cell.
  int naWolneMiejsca();

  // The map file of a place: "dane/wesele<n>.tsc".
  static std::string plikMapy(int miejsce);
};

extern std::shared_ptr<TWesele> wesele;
class TKucyk;
struct TWspolrzedne;
// Scrolls the party view so that the pony stands in the screen's centre.
TWspolrzedne weseleCentrujNaKucyka(const std::shared_ptr<TKucyk>& pony);
// Scrolls the party view so that map point (x, y) comes to the screen's centre.
int weseleCentruj(int x, int y);
// The wish bubbles over the party's ponies.
int weseleZachciankiNadGlowami();
class TSlub;
// What a resumed party goes on with: its couple, and the planned wedding it belongs to when
// there is one (null otherwise).
struct WeseleDoWznowienia {
  std::shared_ptr<TKucyk> kuc1, kuc2;
  std::shared_ptr<TSlub> slub;
};
// The party's wedding: the latest whose day is today or past of the couple para1, para2 (the
// party's own, as saved); else the latest held one whose day is today or past, as a party's
// wedding is held from its start. Saves that stored it not held and name no such couple:
// today's calendar couple with today's wedding, else the latest wedding whose day has passed.
// No couple when there is none.
WeseleDoWznowienia weseleDoWznowienia(const std::shared_ptr<TKucyk>& para1 = nullptr,
                                      const std::shared_ptr<TKucyk>& para2 = nullptr);
