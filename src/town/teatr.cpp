/*
 * Loads the shows of four categories and runs a visit as two nested loops, one to choose today's
 * show and one to report the result. setup fills the category lists, start looks up the calendar's
 * ids in them, and rysujSpektakle turns presses on rows into wybrany and wybor. Confirming applies
 * the joy, takes the money and opens TInfoTeatru, which records the visit and deselects the pony
 * at its end. That window reaches back through the global teatr to fade and close the one behind
 * it, so the object running start has to be teatr.
 */
#include "town/teatr.h"

#include <iostream>

#include "economy/budowanie.h"
#include "farm/farma.h"
#include "farm/selected_pony.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "shell/pause.h"
#include "town/lista_wyjsc.h"
#include "town/okno.h"
#include "town/znajomosc.h"
#include "world/world_time.h"

std::list<std::shared_ptr<TSpektakl>> spektakleRodzinne;
std::list<std::shared_ptr<TSpektakl>> sztukiTeatralne;
std::list<std::shared_ptr<TSpektakl>> komedie;
std::list<std::shared_ptr<TSpektakl>> dramaty;
std::shared_ptr<TTeatr> teatr;

namespace {

constexpr int kTeatrCancel = 1;
// Equal to the 2 that wybrano stores in wybor, so the OK button and a second press on the chosen
// row take the same path in start.
constexpr int kTeatrOk = 2;
constexpr int kTheatreWish = 24;
// Longest seen list a visit leaves; an eleventh show pushes out the oldest.
constexpr std::size_t kSeenShows = 10;

std::list<std::shared_ptr<TSpektakl>>* category(int k) {
  switch (k) {
    case 1: return &spektakleRodzinne;
    case 2: return &sztukiTeatralne;
    case 3: return &komedie;
    case 4: return &dramaty;
    default: return nullptr;
  }
}

// The category whose shows a pony of that aspiration likes best.
int likedCategory(int aspiracje) {
  // Indexed by aspiration: 1 gives category 3, 2 gives category 1. Values outside 1 to 4 give 0,
  // which equals no chosen row, so nothing is doubled for them.
  static const int kLiked[] = {0, 3, 1, 2, 4};
  return aspiracje >= 1 && aspiracje <= 4 ? kLiked[aspiracje] : 0;
}

}  // namespace

std::shared_ptr<TSpektakl> TSpektakl::getById(const std::list<std::shared_ptr<TSpektakl>>& list,
                                              int id) {
  for (const auto& show : list)
    if (show && show->id == id) return show;
  return nullptr;
}

int TTeatr::setup() {
  const venue::LanguageFile lf("teatr.tsc");
  const auto& file = lf.file;
  title = GetTSCStringKey(file, "teatr", "tytul", 0);
  std::string* titles[] = {&tytul1, &tytul2, &tytul3, &tytul4};
  for (int c = 1; c <= 4; ++c) {
    const std::string group = "teatr::kategoria" + std::to_string(c);
    *titles[c - 1] = GetTSCStringKey(file, group, "tytul", 0);
    auto& list = *category(c);
    // Emptied first, so that running setup again replaces the repertoire instead of doubling it.
    list = {};
    const int n = lf.listed(group, "ilosc");
    for (int i = 1; i <= n; ++i) {
      const std::string show = group + "::s" + std::to_string(i);
      auto s = std::make_shared<TSpektakl>();
      s->id = plat::trunc32(GetTSCNumberKey(file, show, "id", 0));
      s->tytul = GetTSCStringKey(file, show, "tytul", 0);
      s->radocha = plat::trunc32(GetTSCNumberKey(file, show, "radocha", 0));
      s->cena = plat::trunc32(GetTSCNumberKey(file, show, "cena", 0));

      // getByUID takes this key apart by position, so the category must stay a single character
      // and the number must start at the third.
      s->UID = std::to_string(c) + "-" + std::to_string(s->id);
      list.push_back(s);
    }
  }
  return 0;
}

int TTeatr::setupObj() {
  Panelix = stworzPanel(0, 62, 350, 415, 1, 0, 1, 0);
  listwa = budowanie ? budowanie->listwa : nullptr;
  butt = std::make_shared<TMenu>();
  butt->AddItem(modal::twoFrameButton(kTeatrCancel, "gfx/budowanie/cancel-s.png", 460, 430));
  butt->AddItem(modal::twoFrameButton(kTeatrOk, "gfx/budowanie/but-ok-s.png", 530, 430));
  std::cout << "SETUP OBJ DONE\n";
  return 0;
}

std::shared_ptr<TSpektakl> TSpektakl::getByUID(const std::string& uid) {
  // A key too short to hold a number names no show.
  if (uid.size() < 3) return nullptr;
  const std::list<std::shared_ptr<TSpektakl>>* list = nullptr;
  switch (uid[0]) {
    case '1':
      list = &spektakleRodzinne;
      break;
    case '2':
      list = &sztukiTeatralne;
      break;
    case '3':
      list = &komedie;
      break;
    case '4':
      list = &dramaty;
      break;
    default:
      return nullptr;
  }
  // Skips the category digit and the character after it: "3-7" looks for id 7 among komedie.
  return getById(*list, plat::textToInt(std::string_view(uid).substr(2)));
}

int TTeatr::dzisiejszeId(int k) {
  if (!WorldTime || k < 1 || k > 4) return 0;
  // Days count from 1 and the vector from 0, so day 1 reads dzien[0]; a day outside the vector
  // gives 0, as a missing calendar does.
  const int d = WorldTime->day - 1;
  if (d < 0 || d >= static_cast<int>(WorldTime->dzien.size())) return 0;
  const auto& day = WorldTime->dzien[static_cast<std::size_t>(d)];
  return day ? day->spektakl[static_cast<std::size_t>(k - 1)] : 0;
}

int TTeatr::przygotujSpektakle() {
  std::shared_ptr<TSpektakl>* shows[] = {&spektakl1, &spektakl2, &spektakl3, &spektakl4};
  for (int k = 1; k <= 4; ++k) *shows[k - 1] = TSpektakl::getById(*category(k), dzisiejszeId(k));
  return 0;
}

std::shared_ptr<TSpektakl> TTeatr::spektakl(int k) const {
  switch (k) {
    case 1: return spektakl1;
    case 2: return spektakl2;
    case 3: return spektakl3;
    case 4: return spektakl4;
    default: return nullptr;
  }
}

int TTeatr::start(const std::shared_ptr<TKucyk>& partner) {
  koniec = 0;
  wybor = 0;
  mnoznik = partner ? 2 : 1;
  alpha = 0;
  dAlpha = 1;
  wybrany = 0;
  przygotujSpektakle();
  modal::dropEarlierInput();
  while (koniec == 0) {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    update();
    wybor = butt ? butt->State() : 0;
    // A closing window takes no command: after a visit no pony is selected.
    if (dAlpha == 0) wybor = 0;
    draw();
    if (mouse) mouse->Draw();
    if (plat::keyHit(112)) makescreenshot();
    if (wybor != 0) modal::clickSound();
    if (wybor == kTeatrCancel) dAlpha = 0;
    const auto show = spektakl(wybrany);
    // A non-null show means wybrany is 1 to 4, so category(wybrany) below cannot be null.
    // sprawdzPartnera has to run before the result window, which clears the selected pony when it
    // ends.
    if (wybor == kTeatrOk && show && selectedPony()) {
      sprawdzPartnera(partner);
      if (KasaGracza) KasaGracza->pay(static_cast<long long>(show->cena) * mnoznik);
      std::make_shared<TInfoTeatru>()->start(*category(wybrany), dzisiejszeId(wybrany));
    }
    if (plat::keyHit(27)) dAlpha = 0;
    // Both must be 0: alpha also starts at 0, and testing dAlpha alone would cut off the fade-out.
    // The exact comparison works because fade clamps to 0.
    if (alpha == 0 && dAlpha == 0) koniec = 1;
    modal::endFrame();
  }
  if (zBuffer) zBuffer->clearAllLayers();
  return 0;
}

int TTeatr::sprawdzPartnera(const std::shared_ptr<TKucyk>& partner) {
  const auto pony = selectedPony();
  const auto show = spektakl(wybrany);
  if (!pony || !show) return 0;
  // Wide: the show's joy comes from the file and may be the int's end.
  const long long r = show->radocha;
  if (partner) {
    // The friend's taste sets this amount, the pony's own taste the one below. Halving comes after
    // the doubling, so a radocha of 15 gives 15 for a liked category and 7 otherwise, the integer
    // division dropping the fraction.
    const long long b = likedCategory(partner->aspiracje) == wybrany ? 2 * r : r;
    if (const auto zn = TZnajomosc::getByKucyk(*pony, partner.get())) {
      zn->wskaznikStanu += static_cast<float>(b / 2);
      zn->update(*pony);
    }
  }
  const long long h = likedCategory(pony->aspiracje) == wybrany ? 2 * r : r;
  pony->UstawCechyKucyka(pony->Cechy[4] + static_cast<float>(h / 2), 4);
  return 0;
}

int TTeatr::update() {
  venue::fade(alpha, dAlpha, 0.04f * delta);
  if (auto ok = butt ? butt->GetItem(kTeatrOk) : nullptr) ok->SetState(wybrany > 0, wybrany > 0);
  return 0;
}

int TTeatr::draw() {
  if (Wyjscie) Wyjscie->draw(0);
  plat::setColor(255, 255, 255);
  plat::setAlpha(alpha);
  venue::drawHead(Panelix.get(), listwa, 45, title, 30);
  plat::setImageFont(fontTytul);
  town::centredText(tekscior, 400, 75);
  if (butt)
    for (const auto& b : butt->items)
      if (b) b->alpha = alpha;
  rysujSpektakle();
  if (butt) butt->Draw(1);
  return 0;
}

int TTeatr::wybrano() {
  // Replaces what the menu reported this frame. When the theatre is drawn behind the result
  // window, start reads the menu anew before it acts, so this value starts no second visit.
  wybor = 2;
  return 0;
}

int TTeatr::rysujSpektakle() {
  plat::setAlpha(alpha);
  const std::string* titles[] = {&tytul1, &tytul2, &tytul3, &tytul4};
  const int cash = KasaGracza ? KasaGracza->cash : 0;
  const bool active = dAlpha != 0;
  for (int k = 1; k <= 4; ++k) {
    const int y = 125 + 80 * (k - 1);
    const auto show = spektakl(k);
    plat::setColor(255, 255, 255);
    // A day naming a show the list lacks leaves its row empty and closed.
    if (!show || cash < static_cast<long long>(show->cena) * mnoznik) {
      // Red also means shut: the pointer is tested only in the else branch, so a show too dear for
      // everyone paying cannot be chosen. With 20 in cash, a ticket of 15 is open to one pony and
      // closed to two.
      plat::setColor(255, 0, 0);
    } else if (mouse && mouse->x > 250 && mouse->x < 500 && mouse->y > y && mouse->y < y + 40) {
      plat::setColor(200, 200, 200);
      if (active && mouse->leftPressed) {
        // Tested before wybrany changes, so the first press only chooses and a press on the row
        // already chosen confirms.
        if (wybrany == k) wybrano();
        wybrany = k;
      }
    }
    if (wybrany == k) plat::setColor(255, 255, 0);
    rysujPanel(250, y, 300, 40, 0, 0, 0);
    plat::setColor(255, 255, 255);
    plat::setImageFont(fontTytul);
    plat::drawText(*titles[k - 1], 270, static_cast<float>(y - 10));
    if (!show) continue;
    plat::setImageFont(font);
    plat::setColor(255, 255, 0);
    plat::drawText(show->tytul, 280, static_cast<float>(y + 10));
    plat::setColor(255, 255, 255);
    plat::drawText(town::tekst("teksty", "cenabiletu") + " " + std::to_string(show->cena) + " " +
                       town::tekst("teksty", "odosoby"),
                   280, static_cast<float>(y + 29));
  }
  plat::setColor(255, 255, 255);
  return 0;
}

int TInfoTeatru::sprawdzSpektakl() {
  const auto k = selectedPony();
  if (!k) return 0;
  const bool seen = sp && k->czyWidzialSpektakl(sp);
  tekst = k->imie + town::tekst("teksty", (seen ? "widzial" : "niewidzial") + k->plec);
  // A missing show is not recorded: the seen list holds shows only.
  if (sp && !seen) {
    k->listaSpektakli.push_back(sp);
    if (k->listaSpektakli.size() > kSeenShows) k->listaSpektakli.pop_front();
  }
  // Counted in minutes: 120 from now, or plain 120 when there is no clock.
  k->czasPowrotu = (WorldTime ? WorldTime->liczbaMinut() : 0) + 120;
  if (k->jest_zachcianka(kTheatreWish)) k->usunZachcianke(kTheatreWish);
  return 0;
}

int TInfoTeatru::start(const std::list<std::shared_ptr<TSpektakl>>& list, int id) {
  sp = TSpektakl::getById(list, id);
  sprawdzSpektakl();
  koniec = 0;
  wybor = 0;
  run(true);
  // Cleared only after the loop, since ok needs the selected pony to set its place.
  if (farma) farma->kucyk = nullptr;
  if (Wyjscie) Wyjscie->wybr = -1;
  return 0;
}

int TInfoTeatru::update() {
  venue::fade(alpha, dAlpha, 0.04f * delta);
  // Keeps the theatre fading while its own loop waits for this one to return; after OK both
  // windows go down together.
  if (teatr) follow(teatr->alpha, teatr->dAlpha, 0.04f * delta, true);
  return 0;
}

void TInfoTeatru::drawBehind() {
  if (teatr) teatr->draw();
}

void TInfoTeatru::ok() {
  dAlpha = 0;
  if (teatr) teatr->dAlpha = 0;
  if (Wyjscie) Wyjscie->dAlpha = Wyjscie->alpha = 0;
  if (const auto k = selectedPony()) k->lokalizacja = "TEATR";
}
