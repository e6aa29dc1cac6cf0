/*
 * Loads the random events of the farm and park from a script file, draws which one comes next and
 * when, and shows it in a modal window. An event carries a condition word and effect words, which
 * two tables here map to functions. Starting an event first draws the next one, then tests the
 * hour and the condition, runs the effects and only then opens the window, so the text tells of
 * something that has already happened. The condition and effect functions work on the shared farm
 * and pony list.
 */
#include "world/zdazenia.h"

#include <algorithm>

#include "contests/trofea.h"
#include "economy/artykuly.h"
#include "economy/budowanie.h"
#include "economy/katalog.h"
#include "economy/list_length.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/gfx/utils.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_missing.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/pony_places.h"
#include "shell/user_folders.h"
#include "world/questy.h"
#include "world/world_now.h"
#include "world/world_time.h"
#include "world/zmienne.h"

std::list<std::shared_ptr<TZdazenie>> listaZdazen;
std::shared_ptr<TZdazeniaLosowe> zdazenia;

std::string TZdazenie::tytul;
int TZdazenie::czas = 0;

namespace {

using plat::keys::kEscape;
// Index into Cechy, the same trait that the SZCZESCIE effect words change.
constexpr int kZdazeniaHappiness = 4;
// Compared with nrPrzedmiotu of a crop's gathering record, not with the id of the object on the
// farm.
constexpr int kPumpkin = 13;

// Skips empty entries and ponies with obcy other than 0, which are not the player's. The callback
// must not add or remove ponies, as the live list is being walked.
template <class F>
void eachPlayerPony(F f) {
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0) f(*k);
}

// The type stands in the object's catalogue record, found by id; an object without a record is no
// shower.
bool isShower(const std::shared_ptr<TObiekt>& o) {
  if (!o) return false;
  auto rec = TSpecjalny::getById(o->id);
  return rec && rec->typ == "PRYSZNIC";
}

// ---- conditions ----

bool hasShower(const std::string&) {
  return farma && std::any_of(farma->specjale.begin(), farma->specjale.end(), isShower);
}

// One matching item on one of the player's ponies is enough. Items whose wskaznik is null have no
// kind to compare and are passed over.
bool hasRingOrBrush(const std::string&) {
  for (const auto& k : listaKucykow) {
    if (!k || k->obcy != 0) continue;
    for (const auto& item : k->listaRzeczy) {
      if (!item || !item->wskaznik) continue;
      const std::string& kind = item->wskaznik->typP;
      if (kind == "OBRACZKA" || kind == "PIERSCIONEK" || kind == "SZCZOTKA") return true;
    }
  }
  return false;
}

bool growsPumpkin(const std::string&) {
  if (!farma) return false;
  for (const auto& o : farma->listaChodowlanych) {
    if (!o) continue;
    auto rec = TPrzedmiotZbierania::getByID(listaZbieractwa, o->id);
    if (rec && rec->nrPrzedmiotu == kPumpkin) return true;
  }
  return false;
}

bool inPark(const std::string& place) { return place == "PARK"; }

struct Warunek {
  const char* word;
  bool (*holds)(const std::string& place);
};

// The words as they stand in the script file, compared whole and with case. A new condition needs
// only a function and a row here.
constexpr Warunek kWarunki[] = {
    {"PRYSZNIC", hasShower},
    {"PRZEDMIOT", hasRingOrBrush},
    {"DYNIA", growsPumpkin},
    {"PARK", inPark},
};

const Warunek* findWarunek(const std::string& word) {
  for (const auto& w : kWarunki)
    if (word == w.word) return &w;
  return nullptr;
}

// ---- effects ----

void breakShower() {
  // Breaks the first shower in the list and takes 10 from the happiness of the player's ponies. If
  // no shower is found, the ponies lose nothing.
  if (!farma) return;
  auto it = std::find_if(farma->specjale.begin(), farma->specjale.end(), isShower);
  if (it == farma->specjale.end()) return;
  (*it)->sprawny = 0;
  eachPlayerPony(
      [](TKucyk& k) { k.UstawCechyKucyka(k.Cechy[kZdazeniaHappiness] - 10, kZdazeniaHappiness); });
}

void gale() {
  if (!farma) return;
  bool gone = false;
  for (auto it = farma->rosliny.begin(); it != farma->rosliny.end();) {
    // Each plant has its own draw and goes on 9 or more. The iterator returned by erase must be
    // taken over, as the old one is no longer valid.
    if (plat::randInt(1, 10) >= 9) {
      it = farma->rosliny.erase(it);
      gone = true;
    } else {
      ++it;
    }
  }
  // The blown plants no longer block the walk grid.
  if (gone) farma->sprawdzVA();
}

void changeTrait(int i, int sign) {
  // One amount is drawn for the whole call, so the ponies all change alike: a draw of 15 with sign
  // -1 takes 15 from each. Without questyD the change goes through zmienCechyGracza.
  const int a = sign * plat::randInt(10, 25);
  if (questyD)
    questyD->kucykiGracza(i, a);
  else
    zmienCechyGracza(i, a);
}

struct Skrypt {
  const char* word;
  void (*run)();
};

// The trait numbers run from 0 for GLOD to 5 for KOMFORT. Attractiveness moves by a fixed 1
// instead of a draw and does not fall below 1: 1.5 becomes 1, not 0.5.
constexpr Skrypt kSkrypty[] = {
    {"USZKODZ", breakShower},
    {"WICHURA", gale},
    {"OGRODNIK",
     [] {
       if (dajTrofeum) dajTrofeum->start(4, "FARMA", nullptr);
     }},
    {"GLOD+", [] { changeTrait(0, 1); }},
    {"GLOD-", [] { changeTrait(0, -1); }},
    {"TOWARZYSTWO+", [] { changeTrait(1, 1); }},
    {"TOWARZYSTWO-", [] { changeTrait(1, -1); }},
    {"ENERGIA+", [] { changeTrait(2, 1); }},
    {"ENERGIA-", [] { changeTrait(2, -1); }},
    {"URODA+", [] { changeTrait(3, 1); }},
    {"URODA-", [] { changeTrait(3, -1); }},
    {"SZCZESCIE+", [] { changeTrait(4, 1); }},
    {"SZCZESCIE-", [] { changeTrait(4, -1); }},
    {"KOMFORT+", [] { changeTrait(5, 1); }},
    {"KOMFORT-", [] { changeTrait(5, -1); }},
    {"ATRAKCYJNOSC+", [] { eachPlayerPony([](TKucyk& k) { k.atrakcyjnosc += 1.0f; }); }},
    {"ATRAKCYJNOSC-",
     [] { eachPlayerPony([](TKucyk& k) { k.atrakcyjnosc = std::max(1.0f, k.atrakcyjnosc - 1.0f); }); }},
};

// Null for an unknown word; wykonaj then skips that word and goes on with the rest.
const Skrypt* findSkrypt(const std::string& word) {
  for (const auto& s : kSkrypty)
    if (word == s.word) return &s;
  return nullptr;
}

// Centres on x 400: a text 120 wide starts at 340.
void zdazeniaCentred(const std::string& s, int y) {
  plat::drawText(s, static_cast<float>(400 - plat::textWidth(s) / 2), static_cast<float>(y));
}

}  // namespace

// These two let other code check a script's words against the same tables that run them.
bool znanyWarunek(const std::string& word) { return findWarunek(word) != nullptr; }
bool znaneSlowoSkryptu(const std::string& word) { return findSkrypt(word) != nullptr; }

// ---- records ----

int TZdazenie::loadAll() {
  // Groups are numbered from z1 up to the count in the file. Events are appended to listaZdazen
  // without clearing it, so a second call would list them twice.
  auto f = CreateTSCFile();
  const std::string path = "dane/lang/" + lang + "/zadania.tsc";
  LoadTSCFile(f, path);
  const MissingKeyLines capped(f, path);
  tytul = GetTSCStringKey(f, "zadania", "tytul", 0);
  const int n = listCount(f, path, "zadania", "ilosc");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "zadania::z" + std::to_string(i);
    auto z = std::make_shared<TZdazenie>();
    z->name = GetTSCStringKey(f, g, "tytul", 0);
    z->tekst = GetTSCStringKey(f, g, "tresc", 0);
    z->wykonanie = GetTSCStringKey(f, g, "skrypt", 0);
    z->warunek = GetTSCStringKey(f, g, "warunek", 0);
    const std::string picture = GetTSCStringKey(f, g, "img", 0);
    if (!picture.empty()) z->img = plat::loadImage(picture);
    // The id comes from the file and is what getById looks for; the group number is not kept.
    z->id = plat::trunc32(GetTSCNumberKey(f, g, "id", 0));
    listaZdazen.push_back(z);
  }
  return 0;
}

// With a repeated id the first event loaded wins.
std::shared_ptr<TZdazenie> TZdazenie::getById(int id) {
  for (const auto& z : listaZdazen)
    if (z && z->id == id) return z;
  return nullptr;
}

// Counts from 1, so 1 gives the first entry; 0, a negative number or one past the end gives an
// empty text.
std::string TZdazenie::getTxt(const std::vector<std::string>& list, int n) const {
  if (n < 1 || static_cast<std::size_t>(n) > list.size()) return std::string();
  return list[static_cast<std::size_t>(n - 1)];
}

// Events happen only from 6:00 to 20:59, whatever their condition. Without a world the hour counts
// as 0, so the event fails.
int TZdazenie::spelniaWarunek(const std::string& place) {
  const int hour = WorldTime ? WorldTime->g : 0;
  if (hour < 6 || hour > 20) return 0;
  plat::print("CZAS OK!");
  // The first word of the table decides; other words are passed over.
  for (const auto& word : splitString(warunek, " ")) {
    plat::print("WARUNEK:" + word);
    // In "X PARK DYNIA" the unknown X is skipped and PARK alone decides; DYNIA is not looked at.
    if (const auto* w = findWarunek(word)) return w->holds(place) ? 1 : 0;
  }
  // No condition at all means the event may happen. A text made only of unknown words falls
  // through to the 0 below.
  if (warunek.empty()) {
    plat::print("WARUNKU BRAK!");
    return 1;
  }
  return 0;
}

// Runs the effect words in their written order once the condition holds. The result 1 means the
// event took place, even if it has no effects.
int TZdazenie::wykonaj(const std::string& place) {
  if (spelniaWarunek(place) == 0) return 0;
  plat::print("WARUNEK SPELNIONY!");
  if (!wykonanie.empty())
    for (const auto& word : splitString(wykonanie, " "))
      if (const auto* s = findSkrypt(word)) s->run();
  return 1;
}

// ---- scheduler and window ----

int TZdazeniaLosowe::setup() {
  TZdazenie::loadAll();
  panelix = stworzPanel(230, 170, 340, 280, 0, 0, 1, 1);
  butt = std::make_shared<TMenu>();
  butt->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 520, 400));
  listwa = budowanie ? budowanie->listwa : nullptr;
  wylosuj();
  return 0;
}

int TZdazeniaLosowe::wylosuj() {
  // The next event falls due between 2800 and 5760 game minutes from now, which is 46 hours 40
  // minutes up to 4 days.
  TZdazenie::czas = worldMinutes() + plat::randInt(2800, 5760);
  // The number is drawn from the size of the list but looked up by id, so the ids in the file have
  // to run from 1 without gaps for each event to be found.
  nastepny = plat::randInt(1, static_cast<int>(listaZdazen.size()));
  return 0;
}

int TZdazeniaLosowe::przygotuj(int number) {
  zdazenie = TZdazenie::getById(number);
  // Draws the next event before this one is tested. One that fails its condition is therefore
  // dropped until drawn again, not retried every minute.
  wylosuj();
  // A number without its event fails like a condition; without a player pony there is
  // no one for the event to be about.
  if (!zdazenie || !kucyk) return 0;
  return zdazenie->wykonaj(miejsce);
}

std::string TZdazeniaLosowe::przetworzZmienne(const std::string& text) {
  // The event's own pony is handed over together with a function that picks another; that function
  // gives null when there is no world.
  return podstawImiona(text, kucyk, [] { return WorldTime ? WorldTime->wylosujKucyka() : nullptr; });
}

// Moves the fade towards its target in either direction. The min and max stop it exactly on the
// target, which the equality test in start relies on: 0.03 less a step of 0.05 ends at 0.
int TZdazeniaLosowe::update() {
  const float step = 0.05f * delta;
  if (fade < dFade) fade = std::min(dFade, fade + step);
  if (fade > dFade) fade = std::max(dFade, fade - step);
  return 0;
}

int TZdazeniaLosowe::draw() {
  if (miejsce == "FARMA") {
    if (farma) farma->rysuj(1);
  } else if (miejsce == "PARK") {
    if (park) park->rysuj(1);
    Use2D();
    if (parkGui) parkGui->Rysuj(1);
  }
  // Set again here because the farm branch has not switched to 2D, and the window is placed in
  // screen coordinates.
  Use2D();
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  plat::setAlpha(fade);
  if (panelix) panelix->draw();
  // Only the OK button follows the fade; the menu leaves the alpha at 1 for the rest.
  if (butt) {
    if (auto ok = butt->GetItem(1)) ok->alpha = fade;
    butt->Draw(1);
  }
  plat::setColor(255, 255, 255);
  if (listwa) plat::drawImage(listwa, 400, 153);
  plat::setImageFont(fontTytul);
  zdazeniaCentred(TZdazenie::tytul, 140);
  zdazeniaCentred(_name, 180);
  plat::setImageFont(font);
  wyswietlTekst(_tekst, 230, 210, 320, 0);
  return 0;
}

// The pony and place are stored first, because przygotuj reads both. The return value is 0 whether
// the window was shown or the event failed, so it tells the caller nothing.
int TZdazeniaLosowe::start(int number, const std::string& place,
                           const std::shared_ptr<TKucyk>& pony) {
  kucyk = pony;
  miejsce = place;
  if (przygotuj(number) == 0) return 0;
  _name = zdazenie->name;
  _tekst = przetworzZmienne(zdazenie->tekst);
  dFade = 1;
  fade = 0;
  if (globalSnd) globalSnd->stopShower();
  // Only the farm and the park are drawn behind the window, and only a drawn scene
  // empties the pony layer.
  const bool scene = miejsce == "FARMA" || miejsce == "PARK";
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    if (scene) queuePoniesAt(miejsce);
    update();
    const int id = butt ? butt->State() : 0;
    if (mouse) {
      mouse->normalMouse();
      mouse->update();
    }
    draw();
    if (butt) butt->Draw(1);
    if (mouse) mouse->Draw();
    // OK and Escape only turn the fade round; the loop goes on until the window has faded out.
    if (plat::keyHit(kEscape) != 0 || id == 1) dFade = 0;
    // Both values are needed: at the opening the fade is 0 as well, but its target is 1.
    const bool done = fade == 0 && dFade == 0;
    modal::endFrame();
    if (done) break;
  }
  modal::releaseMouse();
  return 0;
}
