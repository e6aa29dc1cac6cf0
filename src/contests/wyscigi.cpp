// The race screen's set-up: its lists, the hurdle kinds, the track file, its pictures and
// its return button; and its music.
#include "contests/wyscigi.h"

#include "contests/stoper.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "engine3d/camera.h"
#include "engine3d/entity.h"
#include "farm/catalogues/source.h"
#include "farm/farma.h"
#include "foundation/gfx/dim.h"
#include "foundation/sound/music.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/image.h"
#include "ponies/kucyk.h"
#include "shell/user_folders.h"

// Filled by wczytajElementy and searched by getByID. Hurdles on the track keep only the kind's id
// and copies of its numbers.
std::list<std::shared_ptr<TPlotekZbelka>> listaBelek;
std::shared_ptr<TWyscigi> wyscigi;

// A linear search in file order, so of two kinds with the same id the earlier one wins. Empty
// entries are passed over.
std::shared_ptr<TPlotekZbelka> TPlotekZbelka::getByID(int id) {
  for (const auto& k : listaBelek)
    if (k && k->id == id) return k;
  return nullptr;
}

TWyscigi::TWyscigi() = default;

TWyscigi::~TWyscigi() = default;

// Empties the track's lists and then loads everything the race screen needs. The hurdle kinds have
// to be read before the track file, because loadMap looks up each hurdle's kind and skips a hurdle
// whose kind is not there yet.
int TWyscigi::setup() {
  plamy.clear();
  podlogi.clear();
  rosliny.clear();
  dekory.clear();
  konstrukcje.clear();
  inne.clear();
  belki.clear();
  plotki.clear();
  listaUczestnikow.clear();
  kucyk.reset();
  setup3d();
  wczytajElementy();
  loadMap("dane/tor.tsc");
  kolo = plat::loadImage("gfx/gui/av.png");
  liniaMety = plat::loadImage("gfx/elements/wyscigi/linia_start.png");
  zaslepka = plat::loadImage("gfx/gui/wyscigi/zaslepka.png");
  jeden = plat::loadImage("gfx/gui/wyscigi/1.png");
  dwa = plat::loadImage("gfx/gui/wyscigi/2.png");
  trzy = plat::loadImage("gfx/gui/wyscigi/3.png");
  cztery = plat::loadImage("gfx/gui/wyscigi/start.png");
  // The countdown pictures are placed by their centre, unlike the avatar frame and its cover,
  // which keep their top-left handles.
  for (const auto& img : {jeden, dwa, trzy, cztery})
    if (img) img->midHandle();
  butt = std::make_shared<TMenu>();
  butt->AddItem(CreateSimpleButton(1, std::string("gfx/maingui/return.png"),
                                   CreateDim(20, 20, 0, 0, 0, 1, 1, 0), 1, 1, 0));
  return 0;
}

// Shares the farm's camera object instead of making one, so a change to it shows in both places.
// Without a farm the camera stays as it was.
int TWyscigi::setup3d() {
  anim_time = 10;
  if (farma) camera = farma->camera;
  return 0;
}

// Reads the records B1 to Bn of the current language's file and appends one kind for each.
int TWyscigi::wczytajElementy() {
  const catalogues::Source src(CreateTSCFile(), "dane/lang/" + lang + "/belki.tsc");
  // A kind missing from the file is one of id 0 without pictures.
  const int n = src.records("belki", "ilosc");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "belki::B" + std::to_string(i);
    auto k = std::make_shared<TPlotekZbelka>();
    k->slupek = plat::loadImage(src.text(g, "slupek"));
    k->belka = plat::loadImage(src.text(g, "belka"));
    k->id = src.number(g, "id");
    k->odx = src.offset(g, "odx");
    k->ody = src.offset(g, "ody");
    k->bx = src.offset(g, "bx");
    k->by = src.offset(g, "by");
    k->ziemia = src.offset(g, "ziemia");
    k->hxb = src.offset(g, "hxb");
    k->hyb = src.offset(g, "hyb");
    k->typ = src.text(g, "typ");
    // hxb and hyb are read twice: above as whole numbers, which dodajPlotekZBelka copies into each
    // hurdle, and here as reals for the beam picture's handle.
    const float hys = src.real(g, "hys"), hxs = src.real(g, "hxs");
    catalogues::setHandle(k->slupek, hxs, hys);
    const float hyb = src.real(g, "hyb"), hxb = src.real(g, "hxb");
    catalogues::setHandle(k->belka, hxb, hyb);
    listaBelek.push_back(k);
  }
  return 0;
}

int TWyscigi::dodajDekor(int id, int x, int y) {
  dekory.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

// Builds one hurdle from its kind. x and y are its point on the track, and the beam stands off it
// by the kind's bx and by: with x 1000 and bx 40 the beam is at 1040.
int TWyscigi::dodajPlotekZBelka(int id, int x, int y, int lane) {
  const auto k = TPlotekZbelka::getByID(id);
  // A hurdle of no kind would have nothing to draw and nothing to be measured by.
  if (!k) return 0;
  auto p = std::make_shared<TObiektPlotka>();
  p->id = id;
  p->x = x;
  p->y = y;
  // The kind's offsets are the catalogue's own, of any size.
  p->bx = static_cast<float>(static_cast<long long>(x) + k->bx);
  // The sum is made in 64 bits before it becomes a float, because a large offset added to x or y
  // could overflow an int.
  p->by = static_cast<float>(static_cast<long long>(y) + k->by);
  // Half the beam picture's size, or 0 when the kind has no beam picture.
  p->cx = k->belka ? k->belka->width() / 2 : 0;
  p->cy = k->belka ? k->belka->height() / 2 : 0;
  // The resting point starts out equal to the beam's point.
  p->mbx = p->bx;
  p->mby = p->by;
  p->hx = k->hxb;
  p->hy = k->hyb;
  p->nrKuca = lane;
  // Turns the orientation text into its number, so "belka3" gives 3. Any other text leaves typ at
  // 0.
  for (int t = 1; t <= 8; ++t)
    if (k->typ == "belka" + std::to_string(t)) p->typ = t;
  p->ziemia = k->ziemia;
  belki.push_back(p);
  return 0;
}

int TWyscigi::dodajPlotek(int id, int direction, int x, int y) {
  auto o = std::make_shared<TObiekt>(id, x, y);
  // A fence keeps its direction in the object's frame number.
  o->frame = direction;
  plotki.push_back(o);
  return 0;
}

int TWyscigi::dodajPodloge(int id, int x, int y) {
  podlogi.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

int TWyscigi::dodajPlame(int id, int x, int y) {
  plamy.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

int TWyscigi::dodajRosline(int id, int x, int y, int frame) {
  auto o = std::make_shared<TObiekt>(id, x, y);
  o->frame = frame;
  rosliny.push_back(o);
  return 0;
}

int TWyscigi::dodajKonstrukcje(int id, int x, int y) {
  konstrukcje.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

// Loads the view, the grass grid and then the object lists from one file. Each object list is
// emptied before it is filled, so loading again replaces the old track.
int TWyscigi::loadMap(const std::string& path) {
  // A missing or short row or entry ends start-up with a line naming the file, group and
  // key; a view or an entry's point too far out reads 0.
  const catalogues::Source src(CreateTSCFile(), path);
  ox = src.number("Farma", "ox");
  oy = src.number("Farma", "oy");
  osx = src.number("Farma", "osx");
  osy = src.number("Farma", "osy");
  src.view("Farma", "ox", "osx", ox, osx);
  // Each axis is checked as a pair, the whole tiles together with the pixels, since both make up
  // one view edge in widokX and widokY.
  src.view("Farma", "oy", "osy", oy, osy);
  // The grass grid holds 40 x 40 tiles.
  const auto side = [&](const char* key) {
    // A negative side would make no sense as a tile count, so it is reported and becomes 0, which
    // leaves the grass loops nothing to do. For example, -3 prints a line and gives 0.
    const int v = src.number("Farma", key);
    if (v < 0) {
      plat::print(path + ": Farma::" + key + " = " + std::to_string(v) + " is less than 0; cut to 0");
      return 0;
    }
    return src.clip("Farma", key, v, kMaxTiles);
  };
  szerokosc = side("szerokosc");
  wysokosc = side("wysokosc");
  // Rows and columns count from 1 but the pieces of a row from 0, so the third piece of L2 lands
  // in trawa[3][2]. The array has 41 places each way so that index 40 fits.
  for (int r = 1; r <= wysokosc; ++r) {
    const auto p = src.pieces("Farma::Trawa", "L" + std::to_string(r),
                              static_cast<std::size_t>(szerokosc));
    for (int c = 1; c <= szerokosc; ++c)
      trawa[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
          plat::textToInt(p[static_cast<std::size_t>(c - 1)]);
  }

  // Reads entries such as D1 to Dn as whole numbers and passes each to add, together with its
  // group and key for messages. v[0] is the id and v[1], v[2] the point, so need must be at least
  // 3.
  const auto list = [&](const std::string& group, const std::string& letter, std::size_t need,
                        auto& target, const auto& add) {
    const int n = src.records(group, "ilosc");
    target.clear();
    for (int k = 1; k <= n; ++k) {
      const std::string key = letter + std::to_string(k);
      const auto p = src.pieces(group, key, need);
      std::vector<int> v;
      for (std::size_t j = 0; j < need; ++j) v.push_back(plat::textToInt(p[j]));
      // The point is checked before add sees it, so the objects are built from the checked values.
      src.reach(group, key, v[1], v[2]);
      add(v, group + "::" + key);
    }
  };
  const auto skip = [&](const std::string& where, const std::string& why) {
    plat::print(path + ": " + where + " " + why + "; skipped");
  };
  list("Farma::Dekory", "D", 3, dekory,
       [&](const std::vector<int>& v, const std::string&) { dodajDekor(v[0], v[1], v[2]); });
  list("Farma::Rosliny", "R", 4, rosliny, [&](const std::vector<int>& v, const std::string&) {
    dodajRosline(v[0], v[1], v[2], v[3]);
  });
  // An entry holds id, x, y and direction, while dodajPlotek takes the direction second; hence the
  // changed order in the call.
  list("Farma::Plotki", "P", 4, plotki, [&](const std::vector<int>& v, const std::string& where) {
    // A fence has eight direction pictures.
    if (v[3] < 0 || v[3] > 7)
      skip(where, "fence direction " + std::to_string(v[3]) + " is not 0 to 7");
    else
      dodajPlotek(v[0], v[3], v[1], v[2]);
  });
  src.number("Farma::Konstrukcje", "ilosc");
  konstrukcje.clear();
  list("Farma::Podlogi", "P", 3, podlogi,
       [&](const std::vector<int>& v, const std::string&) { dodajPodloge(v[0], v[1], v[2]); });
  list("Farma::Plamy", "P", 3, plamy,
       [&](const std::vector<int>& v, const std::string&) { dodajPlame(v[0], v[1], v[2]); });
  // dodajPlotekZBelka would drop an unknown kind silently. Testing it here as well lets the
  // message name the entry.
  list("Farma::Przeszkody", "P", 4, belki,
       [&](const std::vector<int>& v, const std::string& where) {
         if (!TPlotekZbelka::getByID(v[0]))
           skip(where, "names no hurdle kind " + std::to_string(v[0]));
         else
           dodajPlotekZBelka(v[0], v[1], v[2], v[3]);
       });
  return 0;
}

// Starts the stream only when none is marked as playing and music is not turned off. muzykaGra
// guards against a second stream over the first.
int TWyscigi::playMusic() {
  if (muzykaGra == 0 && noMusic == 0) {
    muzyka = playMusicStream("sfx/ponys-song2.ogg", 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "WYSCIGI";
  }
  return 0;
}

// Clears muzykaGra even with music turned off, so that a later playMusic may start afresh.
int TWyscigi::stopMusic() {
  if (muzyka && noMusic == 0) {
    muzyka->stop();
    muzyka->free();
  }
  muzykaGra = 0;
  return 0;
}

// Starts the music if it is not marked as playing, and otherwise keeps the running stream going.
// With noMusic set it does neither.
int TWyscigi::updateMusic() {
  if (muzykaGra == 0 && noMusic == 0)
    playMusic();
  else if (noMusic == 0)
    globalMusicUpdate2();
  return 0;
}
