/*
 * Runs a pony's record and its 3D model: traits and how they drift, contest effects, looks,
 * position, heading, animation and status. The look numbers are the lasting state and the meshes
 * are rebuilt from them, models first and textures after, because a new model starts without the
 * chosen textures. World position is the base for the screen and map points, while route nodes are
 * map pixels turned back into world units by setDest. The animations share one anim_time, and
 * posedAt_ remembers which time the meshes were last posed at, so it is voided whenever the meshes
 * change.
 */
#include "ponies/kucyk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <unordered_map>

#include "contests/trofea.h"
#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "engine3d/procedural.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/route/path_finder.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/convert.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "ponies/garderoba.h"
#include "ponies/klasy.h"
#include "ponies/kucyk_detail.h"
#include "ponies/manager_3d.h"
#include "ponies/mucha.h"
#include "ponies/pilka.h"
#include "shell/zachcianka.h"
#include "town/teatr.h"
#include "town/znajomosc.h"
#include "world/kariera.h"
#include "world/slub.h"

std::list<std::shared_ptr<TKucyk>> listaKucykow;

// The shared pointers form cycles, so clearing the list alone would leave ponies alive that point
// at each other.
void wyczyscKucyki() {
  // Ponies hold each other through acquaintances, talks and proposals: cut those first.
  // Their models leave the scene with them, or every load would add a set.
  for (const auto& k : listaKucykow) {
    if (!k) continue;
    k->listaZnajomych.clear();
    k->dPrzedmiot.reset();
    k->oswiadczyny.reset();
    k->usunModel();
  }
  listaKucykow.clear();
}

std::array<int, 10> TKucyk::czas{};
int TKucyk::nastepnyKucDoParku = 0;

using namespace ponydetail;

namespace {

// Walk-grid cell of a picture point under the farm's view; false without a farm grid.
bool farmCell(int sx, int sy, int& col, int& row) {
  if (!farma || farma->rz <= 0) return false;
  // The picture point is first moved by the view's origin, then divided; with ox 2, osx 10 and rz
  // 16, sx 100 gives (100 + 256 + 10) / 16 = 22.
  col = (sx + 128 * farma->ox + farma->osx) / farma->rz;
  row = (sy + 128 * farma->oy + farma->osy) / farma->rz;
  return true;
}

// Short-way direction from heading yr toward a.
int turnDirection(float a, float yr) {
  // A gap over 180 is shorter through 0: from heading 10 toward 350 the gap is 340, so the answer
  // is -1 and the pony turns down past 0.
  if (std::fabs(a - yr) > 180) return a > yr ? -1 : 1;
  return a > yr ? 1 : -1;
}

// Heading brought into 0..360 before a step is added.
float headingInRange(float yr) {
  if (yr > 360) yr = std::fmod(yr, 360.0f);
  if (yr < 0) yr += 360;
  return yr;
}

// The arctangent gives -180..180; negative angles are lifted into 0..360, so -90 becomes 270.
float angleTo(float dz, float dx) {
  float a = static_cast<float>(plat::atan2Deg(dz, dx));
  if (a < 0) a += 360;
  return a;
}

// A look number outside first..last is brought to the nearer end, with a line saying so.
int lookInRange(const char* field, int value, int first, int last) {
  if (value >= first && value <= last) return value;
  const int fixed = std::clamp(value, first, last);
  std::printf("Pony look %s %d out of range, %d used\n", field, value, fixed);
  return fixed;
}

// A missing part or a file that does not load leaves things as they are.
void applyTexture(const TKucyk::EntityPtr& e, const std::string& file) {
  if (!e) return;
  if (auto tex = LoadTexture(file, 1)) EntityTexture(e, tex, 0, 0);
}

}  // namespace

// NaN equals nothing, itself included, so the first uaktualnijAnimacje can't mistake the meshes
// for already posed.
TKucyk::TKucyk() : posedAt_(std::numeric_limits<float>::quiet_NaN()) {}

TKucyk::~TKucyk() = default;

// ---- the record ----

int TKucyk::pobierzWygladZ(const TKucyk& other) {
  imie = other.imie;
  plec = other.plec;
  aktywnaTexturaWlosow = other.aktywnaTexturaWlosow;
  aktywnaTexturaOgona = other.aktywnaTexturaOgona;
  aktywnaTexturaBody = other.aktywnaTexturaBody;
  aktywnaChusta = other.aktywnaChusta;
  aktywneSkarpety = other.aktywneSkarpety;
  aktywneOkulary = other.aktywneOkulary;
  aktywnyTatuaz = other.aktywnyTatuaz;
  aktywnyOgon = other.aktywnyOgon;
  aktywneWlosy = other.aktywneWlosy;
  tatuaz = other.tatuaz;
  // The meshes are shared with the other pony, not copied; zmienModele looks for such sharing
  // before it frees a model.
  mesh = other.mesh;
  ogon = other.ogon;
  grzywa = other.grzywa;
  okulary = other.okulary;
  posedAt_ = std::numeric_limits<float>::quiet_NaN();
  return 0;
}

// Built from the name and the whole parts of position and angles, so the identity changes as the
// pony moves or turns. A pony "A" at x 12.7, z -3.2 with yr 90.5 and the other angles 0 is
// "A#12#-3#0#90#0".
std::string TKucyk::stworzId() const {
  return imie + "#" + std::to_string(trunc32(x)) + "#" + std::to_string(trunc32(z)) + "#" +
         std::to_string(trunc32(xr)) + "#" + std::to_string(trunc32(yr)) + "#" +
         std::to_string(trunc32(zr));
}

int TKucyk::wObszarze(int cx, int cy) const {
  int col = 0, row = 0;
  if (!farmCell(screenx, screeny, col, row)) return 0;
  return cx == col && cy == row ? 1 : 0;
}

// Accepts the pony's own cell and the eight around it; without a farm grid the answer is 0.
int TKucyk::wSzerszymObszarze(int cx, int cy) const {
  int col = 0, row = 0;
  if (!farmCell(screenx, screeny, col, row)) return 0;
  return std::abs(cx - col) <= 1 && std::abs(cy - row) <= 1 ? 1 : 0;
}

int TKucyk::stworz() {
  zdrowie = 0;
  if (WorldTime) {
    // The service date starts at the present, so nieByloDawnoUFryzjera stays 0 for a new pony's
    // first two days.
    dataStrzyzenia.day = WorldTime->day;
    dataStrzyzenia.month = WorldTime->month;
    dataStrzyzenia.year = WorldTime->year;
    dataStrzyzenia.g = WorldTime->g;
    dataStrzyzenia.m = WorldTime->m;
  }
  obcy = 0;
  plec = plat::randInt(1, 2) == 1 ? "M" : "K";
  aspiracje = plat::randInt(1, 4);
  Cechy.fill(60);
  lokalizacja = "FARMA";
  zawod = wylosujZawod();
  return 0;
}

int TKucyk::dodajGotowa(int kind) {
  auto w = std::make_shared<TZachcianka>();
  w->typ = kind;
  w->b = 1;
  w->db = 1;
  w->scale = 0.5f;
  w->zanika = 0;
  w->nad_glowa = 0;
  w->k = 0;
  listaZachcianek.push_back(std::move(w));
  return 0;
}

// The identities of an IdIndex, each with the first pony of the list that bears it.
struct TKucyk::IdIndex::Map {
  std::unordered_map<std::string, std::shared_ptr<TKucyk>> ids;
};

namespace {

// The index getById answers from; null while none is alive.
TKucyk::IdIndex::Map* kucykIdIndex = nullptr;

}  // namespace

// A snapshot for many lookups in a row. Identities are taken once, so a pony that moves or joins
// the list later is not found under its new identity while the index lives. emplace keeps the
// first pony of equal identities, the same one the plain search would return.
TKucyk::IdIndex::IdIndex() : map_(std::make_unique<Map>()), previous_(kucykIdIndex) {
  map_->ids.reserve(listaKucykow.size());
  for (const auto& k : listaKucykow)
    if (k) map_->ids.emplace(k->stworzId(), k);
  kucykIdIndex = map_.get();
}

// Puts back the index that was active before, so nested indexes must end in the reverse order of
// their making.
TKucyk::IdIndex::~IdIndex() { kucykIdIndex = previous_; }

std::shared_ptr<TKucyk> TKucyk::getById(const std::string& id) {
  // With an index alive a miss is final: the list is not searched as well.
  if (kucykIdIndex) {
    const auto it = kucykIdIndex->ids.find(id);
    return it == kucykIdIndex->ids.end() ? nullptr : it->second;
  }
  for (const auto& k : listaKucykow)
    if (k && k->stworzId() == id) return k;
  return nullptr;
}

// ---- traits and levels ----

int TKucyk::addCecha(float d, int i) {
  if (i < 0 || i > 5) return 0;
  return UstawCechyKucyka(Cechy[std::size_t(i)] + d, i);
}

// Stores the value cut to 0..100; an index outside 0..5 is ignored.
int TKucyk::UstawCechyKucyka(float value, int i) {
  if (i < 0 || i > 5) return 0;
  float& c = Cechy[std::size_t(i)];
  c = value;
  if (c > 100) c = 100;
  if (c < 0) c = 0;
  return 0;
}

// Brings all traits back into 0..100 after code that added to them directly, as wplywCech and
// contestEffect do.
int TKucyk::sprawdzCechy() {
  for (float& c : Cechy) {
    if (c < 0) c = 0;
    if (c > 100) c = 100;
  }
  return 0;
}

int TKucyk::wplywZachcianki(const std::shared_ptr<TZachcianka>&) { return 0; }

int TKucyk::jest_zachcianka(int kind) const {
  for (const auto& w : listaZachcianek)
    if (w && w->typ == kind) return 1;
  return 0;
}

// The five bands meet without overlap, each upper bound belonging to the lower band: 10 is
// critical, 10.5 and 25 are low, 25.5 is medium. A value outside 0..100 is in no band.
int TKucyk::poziomNiski(float v) const { return v > 10 && v <= 25 ? 1 : 0; }
int TKucyk::poziomKrytyczny(float v) const { return v >= 0 && v <= 10 ? 1 : 0; }
int TKucyk::poziomSredni(float v) const { return v > 25 && v <= 50 ? 1 : 0; }
int TKucyk::poziomNormalny(float v) const { return v > 50 && v <= 80 ? 1 : 0; }
int TKucyk::poziomWysoki(float v) const { return v > 80 && v <= 100 ? 1 : 0; }

int TKucyk::wRuchu() const { return akcja == "goto" ? 1 : 0; }

int TKucyk::przedSlubem() const {
  for (const auto& s : listaSlubow)
    if (s && (s->kuc1.get() == this || s->kuc2.get() == this)) return 1;
  return 0;
}

std::shared_ptr<TKucyk> TKucyk::kochanyKucyk() const {
  for (const auto& zn : listaZnajomych)
    if (zn && zn->stan == 10) return zn->kucyk;
  return nullptr;
}

// Counts months as 30 days and years as 360. A service on day 28 of month 3 is 118, day 1 of month
// 4 is 121; the gap of 3 exceeds 2 and gives 1. The gap counts in either direction.
int TKucyk::nieByloDawnoUFryzjera() const {
  // Wide: a service date read from a file may hold any whole numbers.
  const auto days = [](long long d, long long m, long long y) { return d + 30 * m + 360 * y; };
  const long long stored = days(std::llabs(dataStrzyzenia.day), std::llabs(dataStrzyzenia.month),
                                std::llabs(dataStrzyzenia.year));
  const long long today = WorldTime ? days(WorldTime->day, WorldTime->month, WorldTime->year) : 0;
  return std::llabs(today - stored) > 2 ? 1 : 0;
}

int TKucyk::bylUFryzjeraNieDawno() const { return 1; }

int TKucyk::bardzoMlody() const { return wiek < 10 ? 1 : 0; }
int TKucyk::mlody() const { return wiek >= 10 && wiek <= 25 ? 1 : 0; }
int TKucyk::dorosly() const { return wiek > 25 ? 1 : 0; }

int TKucyk::czyWidzialSpektakl(const std::shared_ptr<TSpektakl>& show) const {
  // An empty entry is never a show seen.
  for (const auto& s : listaSpektakli)
    if (s && s == show) return 1;
  return 0;
}

// Gathers one step of change in ch and adds it to the traits at the end, so the order of the rules
// doesn't matter to their conditions. The rules add up: an awake pony can gain and lose the same
// trait in one call.
int TKucyk::wplywCech() {
  // The order is that of Cechy, and of the toy's adCecha rows, so the names serve as indices into
  // all of them.
  enum { H, C, E, B, P, K };
  const std::array<float, 6> v = Cechy;  // every rule reads the traits as they were
  std::array<float, 6> ch{};
  // A nonzero zdrowie slows the basic drift to 0.7 of its rate, gains as well as losses; the
  // threshold rules further down are not scaled.
  const float r = zdrowie != 0 ? 0.7f : 1.0f;
  const bool asleep = akcja2 == "spi";
  const bool walking = wRuchu() != 0;
  const int ownPonies = farma ? farma->liczbaKucykowGracza : 0;

  if (!asleep) {
    ch[E] -= 0.06f * r;
    ch[K] -= 0.015f * r;
    ch[H] -= 0.06f * r;
    ch[B] -= 0.04f * r;
    ch[P] -= 0.04f * r;
    // With more than one own pony, C drifts toward 30 from both sides and rests at exactly 30.
    if (ownPonies > 1) {
      if (v[C] > 30) ch[C] -= 0.033f * r;
      if (v[C] < 30) ch[C] += 0.033f * r;
    }
  } else {
    ch[E] += 0.1f * r;
    // Cancels the gain from sleep. With H 15, E 45 and zdrowie 0, E gets 0.1 - 0.1 here and -0.09
    // from the low H rule below, so a hungry sleeper loses 0.09.
    if (v[H] < 20 && v[E] > 40) ch[E] -= 0.1f * r;
    ch[K] -= 0.003f * r;
    ch[H] -= 0.04f * r;
    ch[B] -= 0.008f * r;
  }
  if (v[E] < 50 && akcja2 == "odpoczywa") ch[E] += 0.1f * r;

  const auto lowOrCritical = [this](float t) {
    return poziomNiski(t) != 0 || poziomKrytyczny(t) != 0;
  };
  if (poziomKrytyczny(v[H]) && !walking) {
    ch[E] -= 0.03f;
    ch[K] -= 0.025f;
  }
  if (poziomNiski(v[H]) && !walking) ch[E] -= asleep ? 0.09f : 0.06f;
  if (poziomWysoki(v[H]) && !walking) {
    ch[E] += 0.04f;
    if (v[K] < 50) ch[K] += 0.09f;
  }
  if (poziomWysoki(v[P])) {
    if (v[K] < 20) ch[K] += 0.02f;
    if (v[B] < 30) ch[B] += 0.04f;
  }
  if (lowOrCritical(v[C]) && v[P] > 25) ch[P] -= 0.06f;
  if (poziomWysoki(v[C]) && v[P] < 75) ch[P] += 0.1f;
  if (lowOrCritical(v[B])) {
    ch[K] -= 0.03f;
    if (v[P] > 10) ch[P] -= 0.05f;
  }
  if (poziomWysoki(v[B]) && v[K] < 50) ch[K] += 0.08f;
  if (lowOrCritical(v[K])) {
    ch[P] -= 0.06f;
    ch[B] -= 0.01f;
  }
  if (poziomWysoki(v[K]) && v[B] < 40) ch[B] += 0.07f;
  if (zdrowie > 0) ch[P] -= 0.01f;

  // Toys: a ball still lying on the farm, or a hopscotch spot, with a toy article of its id.
  const auto draw = [](double a, double b) { return float(plat::randInt(trunc32(a), trunc32(b))); };
  if (akcja2 == "pilka" && dPrzedmiot) {
    auto ball = dPrzedmiot.as<TPilka>();
    // A ball that has left the farm's list may still be held through dPrzedmiot; it then has no
    // effect and does not wear.
    const bool onFarm =
        ball && farma &&
        std::find(farma->pilki.begin(), farma->pilki.end(), ball) != farma->pilki.end();
    if (onFarm) {
      if (auto toy = TZabawka::getZabawkabyID(ball->id)) {
        const auto& t = toy->adCecha;
        for (int i : {H, C, E, B}) ch[i] += draw(10.0 * t[i][0], 2.0 * t[i][1]);
        if (zdrowie == 0) ch[P] += draw(0.2 * t[P][0], 0.2 * t[P][1]);
        ch[K] += draw(10.0 * t[K][0], 2.0 * t[K][1]);
      }
      // The ball wears with frame time even when no toy article matches its id.
      ball->stan -= 0.1f * delta;
    }
  } else if (akcja2 == "klasy" && dPrzedmiot) {
    if (auto spot = dPrzedmiot.as<TKlasy>()) {
      std::printf("KLASY\n");
      if (zdrowie == 0)
        if (auto toy = TZabawka::getZabawkabyID(spot->id))
          ch[P] += draw(0.2 * toy->adCecha[P][0], 0.2 * toy->adCecha[P][1]);
      std::printf("DODAJE : %g\n", double(ch[P]));
    }
  }
  if (akcja2 == "rozmawia" && dPrzedmiot) ch[C] += 4;
  if (farma) {
    // The farm's bonuses only lift K and P while they are under 35; above that they add nothing.
    if (v[K] < 35) ch[K] += 0.1f * float(farma->dodajnikKomfortu);
    if (v[P] < 35) ch[P] += 0.1f * float(farma->dodajnikSzczescia);
  }

  // A sleeping pony keeps its P: whatever the rules gathered for it is dropped here.
  for (int i : {H, C, E, B, P, K})
    if (i != P || !asleep) Cechy[std::size_t(i)] += ch[std::size_t(i)];
  sprawdzCechy();
  // Judged on the new, limited traits, and each one counts: two below 25 and one above 75 give
  // -0.004 + 0.002 = -0.002.
  for (float c : Cechy)
    if (c < 25) atrakcyjnosc -= 0.002f;
  for (float c : Cechy)
    if (c > 75) atrakcyjnosc += 0.002f;
  return 0;
}

// ---- contest effects ----

int TKucyk::contestEffect(int place, bool beauty) {
  const float m = aspiracje == 1 ? 1.5f : 1.0f;
  const auto draw = [m](int a, int b) { return float(plat::randInt(a, b)) * m; };
  if (!beauty) {
    switch (place) {
      case 1:
        Cechy[4] += draw(30, 40);
        atrakcyjnosc += 0.5f;
        break;
      case 2:
        Cechy[4] += draw(20, 30);
        atrakcyjnosc += 0.25f;
        break;
      case 3:
        Cechy[4] -= draw(10, 20);
        atrakcyjnosc += 0.1f;
        break;
      case 4:
        Cechy[4] -= draw(10, 20);
        atrakcyjnosc -= 0.05f;
        break;
      default:
        break;
    }
  } else {
    // Happiness, comfort, beauty: the order of the draws.
    struct Row {
      float attraction;
      int sign, hapLo, hapHi, restLo, restHi;
    };
    // One row per place. Fifth place is the row with -0.1: happiness falls by 10..20, then comfort
    // and beauty fall by separate draws of 1..5, each times m.
    static constexpr Row rows[6] = {{0.7f, 1, 30, 40, 10, 20}, {0.4f, 1, 20, 30, 1, 5},
                                    {0.1f, 1, 5, 10, 0, 0},    {-0.05f, -1, 5, 10, 0, 0},
                                    {-0.1f, -1, 10, 20, 1, 5}, {-1.0f, -1, 20, 30, 5, 10}};
    if (place >= 1 && place <= 6) {
      const Row& r = rows[place - 1];
      atrakcyjnosc += r.attraction;
      Cechy[4] += float(r.sign) * draw(r.hapLo, r.hapHi);
      // Rows with restHi 0 skip both draws, so they take no numbers from the random sequence.
      if (r.restHi > 0) {
        Cechy[5] += float(r.sign) * draw(r.restLo, r.restHi);
        Cechy[3] += float(r.sign) * draw(r.restLo, r.restHi);
      }
    }
  }
  return sprawdzCechy();
}

int TKucyk::wplywWyscigu(int place) { return contestEffect(place, false); }
int TKucyk::wplywKart(int place) { return contestEffect(place, false); }
int TKucyk::wplywRzucania(int) { return 0; }
int TKucyk::wplywTanca(int) { return 0; }
int TKucyk::wplywKonkursuPieknosci(int place) { return contestEffect(place, true); }

// ---- looks ----

int TKucyk::zmienTextureOgona(int n) {
  n = lookInRange("aktywnaTexturaOgona", n, 0, 8);
  if (c3d) applyTexture(ogon, c3d->ogonTexFile[std::size_t(n)]);
  aktywnaTexturaOgona = n;
  return 0;
}

int TKucyk::zmienTextureWlosow(int n) {
  n = lookInRange("aktywnaTexturaWlosow", n, 0, 8);
  if (c3d) applyTexture(grzywa, c3d->wlosyTexFile[std::size_t(n)]);
  aktywnaTexturaWlosow = n;
  return 0;
}

// The numbers are limited before the mesh test, so a pony without a model also gets its record
// corrected.
int TKucyk::updateTextury() {
  aktywnaTexturaBody = lookInRange("aktywnaTexturaBody", aktywnaTexturaBody, 0, 8);
  aktywnyTatuaz = lookInRange("aktywnyTatuaz", aktywnyTatuaz, 0, 8);
  aktywneSkarpety = lookInRange("aktywneSkarpety", aktywneSkarpety, 0, 8);
  aktywnaChusta = lookInRange("aktywnaChusta", aktywnaChusta, 0, 8);
  if (!mesh) return 0;  // nothing to wear it yet
  // A failed composition keeps the texture the body has.
  auto tex = composeBodyTexture(aktywnaTexturaBody, aktywnyTatuaz, aktywneSkarpety, aktywnaChusta);
  if (tex) EntityTexture(mesh, tex, 0, 0);
  // The old body's texture, held since zmienModele, is let go only after the new one has been
  // composed.
  replacedBody_.reset();
  return 0;
}

// Parts attached to the body go with it; freeing them here as well would free them twice. Only
// loose ones, or those of another body, are freed singly.
int TKucyk::usunModel() {
  for (EntityPtr* part : {&ogon, &grzywa, &okulary})
    if (*part && (!mesh || (*part)->GetParent() != mesh)) FreeEntity(*part);
  if (mesh) FreeEntity(mesh);
  mesh.reset();
  ogon.reset();
  grzywa.reset();
  okulary.reset();
  posedAt_ = std::numeric_limits<float>::quiet_NaN();
  replacedBody_.reset();
  return 0;
}

int TKucyk::skalujKucykaZgodnieZWiekiem() {
  if (!mesh) return 0;
  // Age 9 gives 0.18, 10 to 25 gives 0.25 and 26 gives 0.3.
  const float s = bardzoMlody() ? 0.18f : mlody() ? 0.25f : 0.3f;
  ScaleEntity(mesh, s, s, s, 0);
  return 0;
}

// Replaces the meshes but does not apply the chosen colours; zmienModeleITekstury does that next.
// If the source models are not loaded, both the old meshes and the stored numbers stay.
int TKucyk::zmienModele(int ogonNr, int wlosyNr, int okularyNr) {
  ogonNr = lookInRange("aktywnyOgon", ogonNr, 0, 4);
  wlosyNr = lookInRange("aktywneWlosy", wlosyNr, 0, 4);
  // Glasses 0 or below mean none and are kept as given (scenario ponies draw -1); a number
  // past the three pairs wears the last.
  okularyNr = std::min(okularyNr, 3);
  if (!c3d || !c3d->kucyk) {
    std::printf("Pony models are not loaded\n");
    return 0;
  }
  // The model being replaced goes from the scene, unless another pony shares it.
  std::shared_ptr<TTexture> worn = mesh ? mesh->brush->tex[0] : nullptr;
  if (mesh) {
    bool shared = false;
    for (const auto& k : listaKucykow)
      if (k && k.get() != this && k->mesh == mesh) shared = true;
    // For a shared model only this pony's handles are dropped, as freeing it would take the model
    // from the other pony too.
    if (shared) {
      mesh.reset();
      ogon.reset();
      grzywa.reset();
      okulary.reset();
    } else {
      usunModel();
    }
  }
  const auto copy = [](const EntityPtr& t) { return t ? CopyEntity(t, nullptr) : nullptr; };
  mesh = CopyEntity(c3d->kucyk, nullptr);
  ogon = copy(c3d->ogony[std::size_t(ogonNr)]);
  grzywa = copy(c3d->wlosy[std::size_t(wlosyNr)]);
  // Glasses count from 1 in the record: number 2 copies entry 1 of the table.
  okulary = okularyNr > 0 ? copy(c3d->okulary[std::size_t(okularyNr - 1)]) : nullptr;
  std::printf("JEDZIEMY... \n");
  for (const EntityPtr& part : {ogon, grzywa, okulary})
    if (part) part->AddParent(mesh);
  TEntity::UpdateChildren(*mesh);
  skalujKucykaZgodnieZWiekiem();
  aktywnyOgon = ogonNr;
  aktywneWlosy = wlosyNr;
  aktywneOkulary = okularyNr;
  posedAt_ = std::numeric_limits<float>::quiet_NaN();
  // Stored last, because usunModel above clears replacedBody_; until here the local handle keeps
  // the old texture alive.
  replacedBody_ = std::move(worn);
  return 0;
}

// The models come first: textures applied earlier would go onto the meshes about to be replaced.
int TKucyk::zmienModeleITekstury() {
  zmienModele(aktywnyOgon, aktywneWlosy, aktywneOkulary);
  zmienTextureOgona(aktywnaTexturaOgona);
  zmienTextureWlosow(aktywnaTexturaWlosow);
  updateTextury();
  skalujKucykaZgodnieZWiekiem();
  return 0;
}

// ---- position, heading and route nodes ----

namespace {

std::shared_ptr<TPathNode> routeNode(float nx, float ny) {
  auto n = std::make_shared<TPathNode>();
  n->x = trunc32(nx);
  n->y = trunc32(ny);
  return n;
}

}  // namespace

int TKucyk::addNodeFirst(float nx, float ny) {
  path.push_front(routeNode(nx, ny));
  return 0;
}

int TKucyk::addNodeLast(float nx, float ny) {
  path.push_back(routeNode(nx, ny));
  return 0;
}

// Takes the next node off the route and turns its map pixels into a world target. With node x 500,
// ox 1 and osx 20 the picture x is 352 and dX is 352 * 2.5 - 1000 = -120. An empty route leaves
// the old target; a null node counts as point 0, 0.
int TKucyk::setDest(int ox, int osx, int oy, int osy) {
  if (path.empty()) return 0;
  const auto n = path.front();
  aktx = n ? n->x : 0;
  akty = n ? n->y : 0;
  dX = screenX2WorldX(aktx - (ox * 128 + osx));
  dZ = screenY2WorldZ(akty - (oy * 128 + osy));
  path.pop_front();
  return 0;
}

int TKucyk::makeScreenCoords() {
  // Maps world x -1000..1000 to 0..800 and z -1450..1450 to 600..0, so a growing z goes up the
  // picture and 0, 0 lands on 400, 300. The 64-bit products can't overflow for far-off positions.
  const long long X = trunc32(double(x) + 1000), Z = trunc32(double(z) + 1450);
  screenx = int(X * 800 / 2000);
  screeny = int(600 - Z * 600 / 2900);
  int ox = 0, oy = 0;
  // For a place without a view origin, mapx and mapy keep their former values.
  if (viewOrigin(lokalizacja, numerMiejsca, ox, oy)) {
    mapx = screenx + ox;
    mapy = screeny + oy;
  }
  return 0;
}

int TKucyk::obliczPozycjeMapX() const { return screenx; }
int TKucyk::obliczPozycjeMapY() const { return screeny; }

int TKucyk::screenX2WorldX(int sx) const { return trunc32(double(sx) * 5 / 2 - 1000); }

// The inverse of the screeny formula up to rounding: 300 gives -300 * -2900 / 600 - 1450 = 0.
// Working in double avoids an early integer division.
int TKucyk::screenY2WorldZ(int sy) const {
  return trunc32((double(sy) - 600) * -2900 / 600 - 1450);
}

int TKucyk::makeDestDir() {
  const float a = angleTo(float(dZ) - z, float(dX) - x);
  // A racer faces its next node at once, also in a race started with the clock stopped.
  if (akcja == "wyscig") {
    yr = a;
    return 0;
  }
  const float clock = clockSpeed();
  if (clock <= 0) return 0;
  const int d = turnDirection(a, yr);
  // Closer than one step counts as facing the target; turning further would make the heading swing
  // around it.
  if (std::fabs(a - yr) <= float(szybkoscChodzenia)) return 0;
  yr = headingInRange(yr);
  // At normal clock speed the turn is gradual, by frame time; at any other running speed the pony
  // faces the target at once.
  if (clock == 1)
    yr += float(d * szybkoscChodzenia) * delta;
  else
    yr = a;
  return 0;
}

// Finds the world point of whatever dPrzedmiot holds, another pony, an object or a hopscotch spot,
// and turns one step toward it. Objects and spots are stored in map pixels, so the view origin is
// taken off before the conversion. Callers repeat it until it returns 1.
int TKucyk::obrocDoObiektu() {
  int tX = 0, tZ = 0;
  float px = 0, pz = 0;
  if (auto other = dPrzedmiot.as<TKucyk>()) {
    tX = trunc32(other->x);
    tZ = trunc32(other->z);
    px = x;
    pz = z;
  } else if (auto obj = dPrzedmiot.as<TObiekt>()) {
    int ox = 0, oy = 0;
    if (lokalizacja == "FARMA" || lokalizacja == "PARK")
      viewOrigin(lokalizacja, numerMiejsca, ox, oy);
    int sx = obj->x - 8 - ox, sy = obj->y - 18 - oy;
    // A trough faces the pony with its centre; without its record, the object's point.
    if (akcja2 == "obracaDoJedzenia")
      if (auto k = TKonstrukcja::getByID(obj->id)) {
        sx = obj->x - k->hx + k->cx - ox;
        sy = obj->y - k->hy + k->cy - oy;
      }
    tX = screenX2WorldX(sx);
    tZ = screenY2WorldZ(sy);
    px = x;
    pz = z;
  } else if (auto spot = dPrzedmiot.as<TKlasy>()) {
    int ox = 0, oy = 0;
    viewOrigin("FARMA", 0, ox, oy);
    tX = screenX2WorldX(spot->x - ox);
    tZ = screenY2WorldZ(spot->y - oy);
    px = x;
    pz = z;
  }
  const float clock = clockSpeed();
  if (clock <= 0) return yr == 0 ? 1 : 0;
  const float a = angleTo(float(tZ) - pz, float(tX) - px);
  return turnBy(a, float(turnDirection(a, yr)) * 5 * delta / clock, clock);
}

int TKucyk::obrocDoJedzenia() { return obrocDoObiektu(); }

int TKucyk::obrocWKierunku(int kierunek) {
  const float clock = clockSpeed();
  if (clock <= 0) return yr == 0 ? 1 : 0;
  float a = float(kierunek);
  // Headings run 0..360, so a direction of -90 becomes 270; one turn is added at most.
  if (a < 0) a += 360;
  return turnBy(a, float(turnDirection(a, yr)) * 5 * delta, clock);
}

// Within one step the heading is set to the target itself, which makes the exact comparison at the
// end reliable and prevents overshoot.
int TKucyk::turnBy(float a, float step, float clock) {
  if (std::fabs(a - yr) <= std::fabs(step)) {
    yr = a;
  } else {
    yr = headingInRange(yr) + step;
    animuj(0, delta / clock);  // the walk cycle turns the pony on the spot
  }
  return yr == a ? 1 : 0;
}

int TKucyk::updateWorldPosition() {
  if (!mesh) return 0;
  PositionEntity(mesh, x, y, z, 0);
  // The model's yaw is half a turn away from the heading yr.
  RotateEntity(mesh, xr, yr + 180, zr, 0);
  return 0;
}

// ---- animation ----

int TKucyk::animuj(int i, float f) {
  if (!mesh) return 0;
  struct Range {
    float start, end;
  };
  // Keyframe ranges of the animations by number.
  static constexpr Range kRange[15] = {{10, 29},   {50, 68},   {105, 128}, {345, 360}, {0, 0},
                                       {280, 305}, {187, 237}, {150, 187}, {480, 499}, {160, 177},
                                       {187, 237}, {505, 519}, {519, 505}, {380, 390}, {540, 555}};
  switch (i) {
    case 0:
    case 1:
    case 2:
    case 6:
    case 8:
    case 9: {  // loop
      const Range r = kRange[i];
      anim_time += f;
      // A time left over from another animation lies outside the range and starts this one afresh;
      // animation 0 at 28.9 plus 0.3 passes 29 and goes back to 10.
      if (anim_time < r.start || anim_time >= r.end) anim_time = r.start;
      break;
    }
    case 3:
    case 5:
    case 7:
    case 13:
    case 14: {  // once
      const Range r = kRange[i];
      anim_time += f;
      if (anim_time < r.start) anim_time = r.start;
      if (anim_time >= r.end) {
        anim_time = r.start;
        return 1;
      }
      break;
    }
    case 11:  // forwards and hold
      if (anim_time < 505) anim_time = 505;
      anim_time += f;
      if (anim_time >= 519) {
        anim_time = 519;
        return 1;
      }
      break;
    case 12:  // backwards and hold
      if (anim_time >= 519) anim_time = 519;
      anim_time -= f;
      if (anim_time <= 505) {
        anim_time = 505;
        return 1;
      }
      break;
    case 10:  // back and forth
      if (kierunekAnimacji == 0) kierunekAnimacji = 1;
      anim_time += f * float(kierunekAnimacji);
      if (anim_time < 187) {
        anim_time = 187;
        kierunekAnimacji = 1;
      }
      if (anim_time >= 237) {
        // Set just under the end, so that the next step, now backwards, starts inside the range.
        anim_time = 236;
        kierunekAnimacji = -1;
      }
      break;
    case 4:  // empty
      return 1;
    default:
      break;
  }
  uaktualnijAnimacje();
  return 0;
}

int TKucyk::uaktualnijAnimacje() {
  if (!mesh || anim_time == posedAt_) return 0;
  for (const EntityPtr& e : {mesh, grzywa, ogon, okulary})
    if (e) SetAnimTime(e, anim_time, 0);
  posedAt_ = anim_time;
  return 0;
}

// Alternates idle animations with rests. pomocniczyCzas has two meanings: the end frame while
// pomocniczyPrzelacznik is 1..4, and a minute stamp while it is 0.
int TKucyk::animowaniePuste() {
  if (!(anim_time < float(pomocniczyCzas))) {
    wylosujAnimke();
    return 0;
  }
  const float clock = clockSpeed();
  // A stopped clock gives a step of 0, which freezes the animation in place.
  const float s = clock > 0 ? 0.2f * delta / clock : 0.0f;
  int ended = 0;
  switch (pomocniczyPrzelacznik) {
    case 1:
      ended = animuj(14, s);
      break;
    case 2:
      ended = animuj(4, s);
      break;
    case 3:
      ended = animuj(3, s);
      break;
    case 4:
      ended = animuj(13, s);
      break;
    default:
      break;
  }
  if (pomocniczyPrzelacznik == 0 && minuteStamp() > pomocniczyCzas) wylosujAnimke();
  if (ended == 1) wylosujAnimke();
  return 0;
}

int TKucyk::wylosujAnimke() {
  // Without this, a time past the new animation's range would end it at its first step.
  anim_time = 0;
  if (pomocniczyPrzelacznik == 0) {
    static constexpr int kEnd[5] = {0, 555, 320, 360, 390};
    pomocniczyPrzelacznik = plat::randInt(1, 4);
    pomocniczyCzas = kEnd[pomocniczyPrzelacznik];
  } else {
    pomocniczyPrzelacznik = 0;
    // A rest begun at stamp 100 stores 101 and ends once the stamp reads 102, as the test asks for
    // more than the stored value.
    pomocniczyCzas = minuteStamp() + 1;
  }
  return 0;
}

// ---- possessions and status ----

int TKucyk::countItems(const std::string& kind, bool firstOnly) const {
  int n = 0;
  for (const auto& item : listaRzeczy)
    if (item && item->wskaznik && item->wskaznik->typP == kind) {
      ++n;
      if (firstOnly) break;
    }
  return n;
}

int TKucyk::maObraczki() const { return countItems("OBRACZKA", false) >= 2 ? 1 : 0; }
int TKucyk::maSzczotke() const { return countItems("SZCZOTKA", true) > 0 ? 1 : 0; }
int TKucyk::maMydlo() const { return countItems("MYCIE", true) > 0 ? 1 : 0; }

// Recomputed from scratch, with 1 as the fallback. The later test overrides the earlier: a farm
// worth 200000 with aspiracje 3 is set to 7 and then to 8.
int TKucyk::sprawdzStatus() {
  status = 1;
  const auto farmValue = [] { return farma ? farma->cenaFarmy() : 0; };
  switch (aspiracje) {
    case 1: {
      const int w = plat::add32(wygraneKonkursy, WygraneWyscigi);
      if (w >= 5 && w <= 6) status = 5;
      if (w >= 7) status = 6;
      break;
    }
    case 2: {
      const int d = stopienStatusu;
      if (d >= 16 && d <= 25) status = 2;
      if (d >= 26 && d <= 37) status = 3;
      if (d >= 38 && d <= 45) status = 4;
      break;
    }
    case 3:
    case 4: {
      const int base = aspiracje == 3 ? 7 : 9;
      if (farmValue() > 100000) status = base;
      if (farmValue() > 180000) status = base + 1;
      break;
    }
    default:
      break;
  }
  return 0;
}

int TKucyk::akcjaZwiazanaZJedzeniem() const {
  // Compares an upper-case copy, so mixed spellings such as "obracaDoJedzenia" match while akcja2
  // itself stays as it is.
  std::string a = akcja2;
  for (char& c : a)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return a == "WPIEPRZA" || a == "OBRACADOJEDZENIA" || a == "IDZIEZARCIE" ? 1 : 0;
}
