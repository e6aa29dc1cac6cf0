// A pony: its identity and looks, place and position, 3D model, actions, traits, timers,
// relationships, career and contest records, with the operations that belong to the
// record itself (identity, newborn set-up, traits and levels, position and turning,
// animation, looks, contest effects, possessions and status).
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "world/world_time.h"

class TEntity;
class TTexture;
class TTrofeum;
class TPathNode;
class TPrzedmiotKuca;
class TObjectSprzedazy;
class TZachcianka;
class TSpektakl;
class TMucha;
class TZnajomosc;
class TZawod;
class TObiekt;
class TPilka;
class TKlasy;
class TKucyk;

// What an order is about: another pony, a placed object, a ball, a hopscotch spot or a
// personal item (the brush in use). Empty when there is none.
class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(std::nullptr_t) {}
  template <class T>
  ObjRef(std::shared_ptr<T> p) {
    if (p) v_ = std::move(p);
  }

  explicit operator bool() const { return v_.index() != 0; }
  // The object as class T; null when it is something else.
  template <class T>
  std::shared_ptr<T> as() const {
    if (auto p = std::get_if<std::shared_ptr<T>>(&v_)) return *p;
    return nullptr;
  }
  void reset() { v_ = std::monostate{}; }
  // The object itself, whatever its class; null when empty.
  const void* get() const {
    return std::visit(
        [](const auto& p) -> const void* {
          if constexpr (std::is_same_v<std::decay_t<decltype(p)>, std::monostate>)
            return nullptr;
          else
            return p.get();
        },
        v_);
  }
  bool operator==(const ObjRef& o) const { return v_ == o.v_; }

 private:
  std::variant<std::monostate, std::shared_ptr<TKucyk>, std::shared_ptr<TObiekt>,
               std::shared_ptr<TPilka>, std::shared_ptr<TKlasy>, std::shared_ptr<TPrzedmiotKuca>>
      v_;
};

class TKucyk : public std::enable_shared_from_this<TKucyk> {
 public:
  using EntityPtr = std::shared_ptr<TEntity>;

  // Name a new pony carries until its creator names it.
  static constexpr const char* kPlaceholderName = "KONSTANTYNOPOLITANCZYKOWANECZKA";
  // What the game itself gives a pony: an age in days from birth, an illness from 0
  // (healthy) to 6 (in hospital), a pregnancy from 0 to its ninth stage. A pony kept for a
  // million days is far beyond any game. A file's values beyond these are damage.
  static constexpr int kOldest = 1000000;
  static constexpr int kIllnesses = 6;
  static constexpr int kLastPregnancyStage = 9;
  // A screen position the game works out lies within this either way (a place past the
  // int's range gives about 860 million), so its sums with a view's offset stay in an int.
  static constexpr int kFarthestScreen = 1000000000;

  TKucyk();
  virtual ~TKucyk();
  TKucyk(const TKucyk&) = delete;
  TKucyk& operator=(const TKucyk&) = delete;

  // Looks: colour and overlay numbers index the tables of c3d, model numbers its
  // templates.
  int aktywnaTexturaWlosow = 0;
  int aktywnaTexturaOgona = 0;
  int aktywnaTexturaBody = 0;
  int aktywnaChusta = 0;
  int aktywneSkarpety = 0;
  int aktywneOkulary = 0;
  int aktywnyTatuaz = 0;
  int aktywnyOgon = 0;
  int aktywneWlosy = 0;
  int tatuaz = 0;

  // World position: x toward the picture's right, z toward its top, y the height.
  float x = 0, y = 0, z = 0;
  // The pony's point in the picture.
  int screenx = 0;
  int screeny = 0;
  int czasPowrotu = 0;
  // Rotation in degrees; yr is the heading on the ground, 0 toward the picture's right.
  float xr = 0, yr = 0, zr = 0;
  int d = 0;
  // The pony's point on the map of its place.
  int mapx = 0;
  int mapy = 0;
  // Position and rotation kept while the pony visits the park or the wedding party.
  float xPom = 0, yPom = 0, zPom = 0;
  float xrPom = 0, yrPom = 0, zrPom = 0;
  int szybkoscChodzenia = 0;
  std::list<std::shared_ptr<TTrofeum>> trofeaKucyka;
  int xva = 0, yva = 0;
  int dxva = 0, dyva = 0;
  // Keyframe time of all the pony's meshes.
  float anim_time = 0;
  // Body (a copy of the shared body) and, as its children, tail, mane and glasses.
  EntityPtr mesh;
  EntityPtr ogon;
  EntityPtr grzywa;
  EntityPtr okulary;
  std::string akcja;
  int nrAkcji = 0;
  std::string akcja2;
  // Target of the current order and of the last route search, in map pixels.
  float cdx = 0, cdy = 0;
  float cdxp = 0, cdyp = 0;
  std::string dAkcja;
  int dNrAkcji = 0;
  ObjRef dPrzedmiot;
  std::shared_ptr<TObjectSprzedazy> dJedzenie;
  ObjRef uPrzedmiot;
  // World x, z of the route node walked to.
  int dX = 0;
  int dZ = 0;
  int krokow = 0;
  float pDocX = 0, pDocY = 0;
  int wpis = 0;
  // Route nodes still to walk, the next first.
  std::list<std::shared_ptr<TPathNode>> path;
  int pathDone = 0;
  std::list<std::shared_ptr<TPrzedmiotKuca>> listaRzeczy;
  // 0 hunger and thirst, 1 company, 2 energy, 3 beauty, 4 happiness, 5 comfort.
  std::array<float, 6> Cechy{};
  std::array<float, 6> modyfikatorCechy{};
  std::list<std::shared_ptr<TZachcianka>> listaZachcianek;
  std::list<std::shared_ptr<TObjectSprzedazy>> listaJedzenia;
  std::shared_ptr<TZachcianka> aktywnaZachcianka;
  std::shared_ptr<TZachcianka> emotRozmowy;
  float DCZA = 0;
  // Game-minute stamps.
  int czasKucyka = 0;
  int czasDoSnu = 0;
  int czasSpania = 0;
  int czasGrania = 0;
  int czasJedzenia = 0;
  int czasRozmowy = 0;
  int czasEmotaRozmowy = 0;
  float skokRozmowy = 0;
  float adSkokRozmowy = 0;
  int czasPobytu = 0;
  std::string imie;
  // "M" or "K"; texts that depend on it take it as a key suffix.
  std::string plec;
  int wiek = 0;
  int status = 0;
  int stopienStatusu = 0;
  int aspiracje = 0;
  int wygraneKonkursy = 0;
  int udzialKonkursy = 0;
  int wygraneQuizy = 0;
  int udzialQuizy = 0;
  int WygraneWyscigi = 0;
  int udzialWyscigi = 0;
  int wygraneTance = 0;
  int wygraneRzucania = 0;
  int zarobionePieniadze = 0;
  int liczbaAwansow = 0;
  int stanCywilny = 0;
  float atrakcyjnosc = 0;
  float popularnosc = 0;
  int ciaza = 0;
  int godzinaCiazy = 0;
  // 0 healthy, 1 poisoned, 2 injured, 3 cold, 4 toothache, 5 skin disease.
  int zdrowie = 0;
  int bylDzisiajWPracy = 0;
  std::list<std::shared_ptr<TSpektakl>> listaSpektakli;
  std::list<std::shared_ptr<TMucha>> listaMuch;
  int numerFarmy = 0;
  // 0 the player's pony, 1 a stranger.
  int obcy = 0;
  std::list<std::shared_ptr<TZnajomosc>> listaZnajomych;
  std::string rodzajRozmowy;
  std::shared_ptr<TKucyk> oswiadczyny;
  int dataSlubu = 0;
  std::shared_ptr<TZawod> zawod;
  int dniOdAwansu = 0;
  TData dataZwolnienia;
  int dniOdWolnego = 0;
  int pracuje = 0;
  int czasPracy = 0;
  int praca = 3;
  TData dataStrzyzenia;
  TData dataModelowania;
  TData dataFarbowania;
  TData dataSzczotkowania;
  TData dataUkladania;
  TData dataCzyszczenia;
  // Where the pony is: "FARMA", "PARK", "WESELE", "WYSCIG", "SZPITAL", ...
  std::string lokalizacja;
  // Index of the park map the pony is in.
  int numerMiejsca = 0;
  float szybkosc = 1;
  // Map pixels of the route node walked to.
  int aktx = 0;
  int akty = 0;
  int minal = 0;
  float przyspieszenie = 0.1f;
  float turbo = 0;
  float doceloweTurbo = 0;
  float czasSkoku = 0;
  float h = 0;
  float adh = 0;
  int pozycjaNaOkregu = 0;
  // Idle animation choice (0 a pause) and its end frame or wait stamp; the care
  // reactions use them too.
  int pomocniczyPrzelacznik = 0;
  int pomocniczyCzas = 0;
  int kierunekAnimacji = 0;
  int pomCzasSpania = 0;
  float alfaKuca = 0;
  float alfaKier = 0;
  int poUpShow = 0;

  // Developer timing stamps, in ms.
  static std::array<int, 10> czas;
  // Clock value after which the next pony may set off for the park.
  static int nastepnyKucDoParku;

  // ---- the record ----
  // Takes the other pony's name, sex, looks and its very entities.
  virtual int pobierzWygladZ(const TKucyk& other);
  // Name and the whole parts of x, z, xr, yr and zr, joined by "#".
  virtual std::string stworzId() const;
  // 1 when the pony stands in that cell of the farm's walk grid.
  virtual int wObszarze(int cx, int cy) const;
  // 1 when the cell is the pony's or one of its eight neighbours.
  virtual int wSzerszymObszarze(int cx, int cy) const;
  // A newborn: healthy, random sex and aspiration, traits 60, on the farm, a first job.
  virtual int stworz();
  // A stored wish, restored as an icon already shown.
  virtual int dodajGotowa(int kind);
  // First pony of listaKucykow whose identity is exactly id, or null.
  static std::shared_ptr<TKucyk> getById(const std::string& id);
  // While one is alive, getById answers from the identities the ponies had when it was
  // made, one look-up each: a load resolves every saved reference this way once all its
  // ponies stand where they were saved (none moves or turns until it is done).
  class IdIndex {
   public:
    IdIndex();
    ~IdIndex();
    IdIndex(const IdIndex&) = delete;
    IdIndex& operator=(const IdIndex&) = delete;
    struct Map;

   private:
    std::unique_ptr<Map> map_;
    Map* previous_ = nullptr;
  };

  // ---- traits and levels ----
  virtual int addCecha(float delta, int i);
  virtual int UstawCechyKucyka(float value, int i);
  virtual int sprawdzCechy();
  virtual int wplywZachcianki(const std::shared_ptr<TZachcianka>& wish);
  virtual int jest_zachcianka(int kind) const;
  // Raises the wish of that kind unless the pony holds one already.
  virtual int zachcianka(int kind);
  virtual int poziomNiski(float v) const;
  virtual int poziomKrytyczny(float v) const;
  virtual int poziomSredni(float v) const;
  virtual int poziomNormalny(float v) const;
  virtual int poziomWysoki(float v) const;
  virtual int wRuchu() const;
  virtual int przedSlubem() const;
  virtual std::shared_ptr<TKucyk> kochanyKucyk() const;
  virtual int nieByloDawnoUFryzjera() const;
  virtual int bylUFryzjeraNieDawno() const;
  virtual int bardzoMlody() const;
  virtual int mlody() const;
  virtual int dorosly() const;
  virtual int czyWidzialSpektakl(const std::shared_ptr<TSpektakl>& show) const;
  // One game minute of the pony's life: needs drain, sleep restores, levels push each
  // other, toys and talk add, the farm cheers; then clamp and attractiveness.
  virtual int wplywCech();

  // ---- contest effects ----
  virtual int wplywWyscigu(int place);
  virtual int wplywKart(int place);
  virtual int wplywRzucania(int n);
  virtual int wplywTanca(int n);
  virtual int wplywKonkursuPieknosci(int place);

  // ---- looks ----
  virtual int zmienTextureOgona(int n);
  virtual int zmienTextureWlosow(int n);
  // Composes the body texture from the body colour, tattoo, socks and scarf.
  virtual int updateTextury();
  // Frees the body and the parts attached to it from the scene.
  virtual int usunModel();
  virtual int skalujKucykaZgodnieZWiekiem();
  virtual int zmienModele(int ogonNr, int wlosyNr, int okularyNr);
  virtual int zmienModeleITekstury();

  // ---- position, heading and route nodes ----
  virtual int addNodeFirst(float nx, float ny);
  virtual int addNodeLast(float nx, float ny);
  // Takes the next route node as the walking target; the view origin of the place.
  virtual int setDest(int ox, int osx, int oy, int osy);
  virtual int makeScreenCoords();
  virtual int obliczPozycjeMapX() const;
  virtual int obliczPozycjeMapY() const;
  virtual int screenX2WorldX(int sx) const;
  virtual int screenY2WorldZ(int sy) const;
  virtual int makeDestDir();
  // One frame of turning toward dPrzedmiot; 1 once facing it.
  virtual int obrocDoObiektu();
  virtual int obrocDoJedzenia();
  virtual int obrocWKierunku(int kierunek);
  virtual int updateWorldPosition();

  // ---- animation ----
  // Steps animation i by f and poses; 1 when a once animation ends or a held one stands
  // at its end.
  virtual int animuj(int i, float f);
  // Poses every mesh at anim_time (skipped when that pose is already shown).
  virtual int uaktualnijAnimacje();
  virtual int animowaniePuste();
  virtual int wylosujAnimke();

  // 1 while the sub-action goes to the food, turns to it or eats it.
  virtual int akcjaZwiazanaZJedzeniem() const;

  // ---- info pop-up (beside the icon of a pony that is away) ----
  // One frame while the icon is hovered: fades in and draws name, place line and bars.
  virtual int popUp(int x, int y);
  // One frame while it is not: fades out, drawing panel and bars while still visible.
  virtual int removePopUp(int x, int y);
  virtual int wyswietlCechy(int x, int y);
  // Text of the current activity; empty when none fits.
  virtual std::string akcjaTxt() const;
  // Key of the pop-up's place line in "Teksty::miejsca"; empty for none.
  std::string placeLineKey() const;

  // ---- wishes on the panel ----
  // The panel icons, with `flag` letting a click open a wish's explanation.
  virtual int rysujEmotyGUI(int flag);

  // ---- possessions and status ----
  virtual int maObraczki() const;
  virtual int maSzczotke() const;
  virtual int maMydlo() const;
  virtual int sprawdzStatus();

  // ---- the frame ----
  // One frame of every pony not in hospital.
  static int updateAll();
  // Places every pony's mesh; no frame loop calls it.
  static int updateAll2();
  // One frame of the pony; place names the scene a message window draws behind itself.
  virtual int Update(const std::string& place);
  virtual int Update2();
  // Idle animation, screen point, wishes or the stranger's routine, flies.
  virtual int updatePoZaAkcja();
  // 1 when the pony can take an order now.
  virtual int mozeWykonacAkcje();
  // Scale by age once, default actions, the head bubble and emote, speed from health.
  virtual int firstUpdate();
  // Re-plans the way to the ball while the pony plays with one.
  virtual int ruchKucykowy();
  // 1 when the pony can be picked on the farm.
  virtual int czyMoznaPokazac() const;

  // ---- action states ----
  virtual int koniecMarszu();
  // Frees the object the pony was sent to.
  virtual int odblokujPrzedmiot();
  virtual int czyscZadania();
  virtual int oczyscZadania();

  // ---- main actions ----
  virtual int AKCJA_goto();
  virtual int AKCJA_wyscig();
  virtual int AKCJA_wstan();
  virtual int AKCJA_powrotNaFarme(const std::string& place);
  // Brings a player's pony home from an outing once its return time has come.
  virtual int sprawdzPozycje(const std::string& place);
  // Moves the pony to a free farm cell when its own is blocked or crowded.
  virtual int powrocNaFarme();
  // 1 when no other farm pony stands on or next to the cell.
  virtual int nieMaKucow(int cx, int cy) const;
  virtual int sprawdzCzyNieMaKucowNaDrodze();
  virtual int sprawdzTutorialMove();
  virtual int spowolnieniePrzezPrzeszkode();

  // ---- sub-actions ----
  virtual int AKCJA_2_czekaNaRozmowe();
  virtual int AKCJA_2_idzieRozmawiac();
  virtual int AKCJA_2_idzieDoSpecjala();
  virtual int AKCJA_2_prawieSzczotka();
  virtual int AKCJA_2_prawiePrysznic();
  virtual int AKCJA_2_prawieHydrant();
  virtual int AKCJA_2_prawieNawoz();
  virtual int AKCJA_2_hydrant();
  virtual int AKCJA_2_szczotka();
  virtual int AKCJA_2_odpoczywa();
  virtual int AKCJA_2_wchodziDoParku();
  virtual int AKCJA_2_prysznic();
  virtual int AKCJA_2_nawoz();
  virtual int AKCJA_2_idzieZbierac();
  virtual int AKCJA_2_idzieZbieracPoletko();
  virtual int AKCJA_2_obracaDoZbieraniaPoletka();
  virtual int AKCJA_2_zbieraPoletko();
  virtual int AKCJA_2_obracaDoZbierania();
  virtual int AKCJA_2_zbiera();
  virtual int AKCJA_2_rozmawia();
  virtual int AKCJA_2_wpieprza();
  virtual int AKCJA_2_wychodziZParku();
  virtual int AKCJA_2_szpital();
  virtual int AKCJA_2_idzieSpac();
  virtual int AKCJA_2_idzieOdpoczywac();
  virtual int AKCJA_2_ukladaSie();
  virtual int AKCJA_2_kladzieSie();
  virtual int AKCJA_2_skok();
  virtual int AKCJA_2_obracaDoJedzenia();
  virtual int AKCJA_2_fireWorks();
  virtual int AKCJA_2_idzieDoKlas();
  virtual int AKCJA_2_obracaDoKlas();
  virtual int AKCJA_2_klasy();
  virtual int AKCJA_2_kiosk();
  virtual int AKCJA_2_idzieDoKiosku();
  // Serves "spi": wakes the pony by its rules.
  virtual int updateSen();

  // ---- talking ----
  // Opens the conversation panel for this pony and the partner.
  virtual int rozmawiaj(const std::shared_ptr<TKucyk>& partner);
  // Starts a talk of that kind lasting m game minutes (a gift starts the partner too).
  virtual int rozpocznijRozmowe(int m, const std::string& kind);
  // Ends the talk; a flag other than 0 applies it to the acquaintance records.
  virtual int zakonczRozmowe(int flag);
  virtual int pokazEmotaRozmowy();
  virtual int ukryjEmotaRozmowy();
  // 1 when this pony has a record of the other.
  virtual int znajomy(const std::shared_ptr<TKucyk>& other) const;

  // ---- collecting ----
  // Takes the item in dPrzedmiot: money to the wallet or one food unit to storage.
  virtual int zabierz();
  // Takes the ripe crops of the plot in dPrzedmiot, as many as storage holds.
  virtual int zabierzPoletko();

  // ---- wishes, needs and flies ----
  virtual int updatezachcianki();
  // Starts fading the bubble over the head.
  virtual int ukrywajZachcianke();
  // A head bubble only, for strangers.
  virtual int uposledzonaZachcianka(int kind);
  // Moves the head bubble into the wish list as a panel icon.
  virtual int dodajZachcianke();
  // Starts fading the panel icons of that kind.
  virtual int usunZachcianke(int kind);

  // Opens the food choice; a chosen meal marks the trough in use.
  virtual int wybierzZarcie();

  // ---- health ----
  virtual int zatruj();
  virtual int kontuzja();
  virtual int chorobaSkory();
  // Once a game minute: traits, wishes and illness of a player's pony.
  virtual int kucykowaDusza();
  // ---- strangers ----
  // 1 when another pony of the same park map stands near this pony's walk-in point.
  virtual int kucykWpoblizu();
  virtual int idzDoParku();
  virtual int wyjdzZParku();
  virtual int idzDoRestauracji();
  virtual int opuscRestauracje();
  virtual int idzDoKawiarni();
  virtual int opuscKawiarnie();
  // Whether the stranger goes out, and where, once its stay is over.
  virtual int zachowanieUKucyka();
  // The stranger's own routine.
  virtual int uposledzonyKucyk();
  // A short random walk while one of the player's ponies is in the park.
  virtual int losowyRuch();
  virtual int graczMaKucaWParku();
  // A walk to map point (x, y) when its park cell is free; the rest is unused.
  virtual int idzDo(int x, int y, int a, int b, int c, int d);
  // Adds one fly while the pony has fewer than 3 n.
  virtual int generujMuchy(float n);

  // A new acquaintance record for the other pony.
  virtual int dodajZnajomego(const std::shared_ptr<TKucyk>& other);

 private:
  // Frame the meshes were last posed at (NaN: not posed since the model was built).
  float posedAt_;
  // The body texture of the model zmienModele replaced, held until the next composition:
  // a rebuild of the same look wears it again instead of uploading it anew.
  std::shared_ptr<TTexture> replacedBody_;
  // One frame of turning toward heading a by step; 1 once there.
  int turnBy(float a, float step, float clock);
  // Items bought as an article of that kind.
  int countItems(const std::string& kind, bool firstOnly) const;
  // The two ends of the contest tables.
  int contestEffect(int place, bool beauty);
};

// Every pony of the game, the player's and the strangers', in creation order.
extern std::list<std::shared_ptr<TKucyk>> listaKucykow;
// Empties listaKucykow. Ponies hold each other through their acquaintances, talks and
// proposals, so those links are cut first and the ponies are freed.
void wyczyscKucyki();
