/*
 * Runs the farm storage window, where the player picks stored food and sells it. start loops over
 * update, the button state and draw until the window closes; draw also handles the clicks on the
 * slots, because it works out their rectangles. Picks go into lista as separate records with their
 * own counts, and the farm's stock stays untouched until sprzedaj subtracts them and pays the
 * wallet. wybrany points to the stock record whose details are shown. In the tutorial scenario the
 * window opens at one step only and moves the tutorial on when it closes.
 */
#include "farm/windows/magazyn.h"

#include <algorithm>
#include <climits>

#include "economy/artykuly.h"
#include "economy/budowanie.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "world/world_time.h"

std::shared_ptr<TMagazyn> magazyn;

namespace {

std::string magazynTekst(const std::string& key) {
  return Teksty ? GetTSCStringKey(Teksty, "teksty::magazyn", key, 0) : std::string();
}

bool magazynTutorialScenario() { return WorldTime && WorldTime->warunek == 4; }

bool tutorialStorageStep() {
  return magazynTutorialScenario() && WorldTime->lekcja == 1 && WorldTime->krokTutoriala == 27;
}

// A missing article sells for nothing.
int magazynPriceOf(int id) {
  auto a = TObjectSprzedazy::getById(listaZywnosci, id);
  return a ? a->Cena : 0;
}

void magazynCentred(const std::string& text, int x, int y) {
  plat::drawText(text, static_cast<float>(x - plat::textWidth(text) / 2), static_cast<float>(y));
}

// The first stock record with this id decides; 0 when there is none or no farm.
int farmCount(int id) {
  if (!farma) return 0;
  for (const auto& a : farma->listaKupionejZywnosci)
    if (a && a->id == id) return a->liczba;
  return 0;
}

}  // namespace

int TMagazyn::setup() {
  butt = std::make_shared<TMenu>();
  butt->AddItem(modal::twoFrameButton(kCancel, "gfx/budowanie/cancel-s.png", 600, 450));
  butt->AddItem(
      CreateSimpleButton(kSell, std::string("gfx/gui/sell.png"), CreateDim(500, 450, 0, 0, 0, 1, 1, 0), 1, 1, 0));
  panelix = stworzPanel(0, 100, 500, 400, 1, 0, 1, 0);
  // The frame pictures are borrowed from the building window. Without it they stay null and draw
  // skips them, using 70 x 60 slots.
  if (budowanie) {
    listwa = budowanie->listwa;
    ramka = budowanie->pole[0];
    opis = budowanie->ramka;
  }
  tytul = magazynTekst("tytul");
  stan = magazynTekst("stan");
  // The indexes matter: wyswietlArt picks the labels by number, with t[2] beside the price and
  // t[1] beside the total.
  t[0] = magazynTekst("na");
  t[2] = magazynTekst("cena");
  t[1] = magazynTekst("posiadasz");
  return 0;
}

int TMagazyn::przygotujListe() { return 0; }

int TMagazyn::start() {
  if (magazynTutorialScenario() && !tutorialStorageStep()) return 0;
  // The widgets are built at the first opening and reused later.
  if (!butt) setup();
  if (mouse) mouse->normalMouse();
  // Each opening starts with a fresh list, so picks left from an earlier visit are not sold.
  lista = std::make_shared<std::list<std::shared_ptr<TArt>>>();
  nr = 0;
  // Must be set before the loop: a fade still at 0 together with a target of 0 would close the
  // window in its first frame.
  dFade = 1;
  przygotujListe();
  modal::dropEarlierInput();
  for (bool closed = false; !closed;) {
    modal::beginFrame();
    places::queue("FARMA", places::Window::Message);
    update();
    const int id = butt->State();
    if (mouse) mouse->fetchState();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (id > 0 && globalSnd) globalSnd->click();
    // Cancel only turns the fade round; the loop ends once fade has come down to exactly 0.
    if (id == kCancel) dFade = 0;
    if (id == kSell) {
      sprzedaj();
      // In the tutorial scenario a sale closes the window at once, without the fade.
      if (magazynTutorialScenario()) closed = true;
    }
    if (plat::keyHit(27) > 0) closed = true;
    if (dFade == 0 && fade == 0) closed = true;
  }
  // The step moves on however the window was closed, with or without a sale.
  if (tutorialStorageStep()) {
    WorldTime->krokTutoriala = 9;
    WorldTime->czasTutoriala = plat::millis() + 500;
  }
  plat::flushKeys();
  modal::releaseMouse();
  return 0;
}

// Finds the pick record for an article id, null when nothing of it is picked. The other list
// methods go through it, which keeps one record per id.
std::shared_ptr<TArt> TMagazyn::naLiscie(int id) const {
  if (!lista) return nullptr;
  for (const auto& a : *lista)
    if (a && a->id == id) return a;
  return nullptr;
}

int TMagazyn::dodajDolisty(const std::shared_ptr<TArt>& art) {
  if (!art) return 0;
  if (!lista) lista = std::make_shared<std::list<std::shared_ptr<TArt>>>();
  if (auto rec = naLiscie(art->id)) {
    // Picks stop at the stock: with 3 stored, three clicks count 1, 2, 3 and a fourth changes
    // nothing.
    if (art->liczba > rec->liczba) ++rec->liczba;
    return 0;
  }
  // A new record, not the stock's own, because its count is the number picked. Sharing it would
  // change the stock on every click.
  auto rec = std::make_shared<TArt>();
  rec->id = art->id;
  rec->img = art->img;
  rec->liczba = 1;
  lista->push_back(rec);
  return 0;
}

int TMagazyn::dodajWszystko(const std::shared_ptr<TArt>& art) {
  if (!art) return 0;
  if (!lista) lista = std::make_shared<std::list<std::shared_ptr<TArt>>>();
  if (auto rec = naLiscie(art->id)) {
    // Sets the count instead of adding to it, so repeating this in every frame of a long hold does
    // no harm.
    rec->liczba = art->liczba;
    return 0;
  }
  auto rec = std::make_shared<TArt>();
  rec->id = art->id;
  rec->img = art->img;
  rec->liczba = art->liczba;
  lista->push_back(rec);
  return 0;
}

int TMagazyn::wyrzucZListy(const std::shared_ptr<TArt>& art) {
  if (!art) return 0;
  auto rec = naLiscie(art->id);
  if (!rec) return 0;
  // The last unit takes the whole record out, so that an emptied list lets update switch the sell
  // button off.
  if (rec->liczba > 1)
    --rec->liczba;
  else
    lista->remove(rec);
  return 0;
}

int TMagazyn::wyrzucWszystko(const std::shared_ptr<TArt>& art) {
  if (!art) return 0;
  if (auto rec = naLiscie(art->id)) lista->remove(rec);
  return 0;
}

int TMagazyn::iloscNaLiscie(const std::shared_ptr<TArt>& art) {
  if (!art) return 0;
  auto rec = naLiscie(art->id);
  return rec ? rec->liczba : 0;
}

int TMagazyn::iloscNaFarmie(const std::shared_ptr<TArt>& art) { return art ? farmCount(art->id) : 0; }

namespace {

// A unit's price times the units, added to a running sum: both may reach the int's ends, so
// the sum stops well inside a long long, far past what heldMoney keeps.
void magazynAddSale(long long& sum, int price, int units) {
  // A single product is at most 2^62 in size, so adding it to a sum held within 2^61 stays below
  // 2^63 and cannot overflow before the clamp.
  constexpr long long kFar = 1LL << 61;
  sum = std::clamp(sum + static_cast<long long>(price) * units, -kFar, kFar);
}

// Money past the int's ends stops there, as the wallet does.
int heldMoney(long long sum) {
  return static_cast<int>(
      std::clamp(sum, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

}  // namespace

// Uses the same prices and limits as sprzedaj, so with a farm the total shown is the amount a sale
// pays.
int TMagazyn::sumaZarobku() {
  long long sum = 0;
  if (lista)
    for (const auto& a : *lista)
      if (a) magazynAddSale(sum, magazynPriceOf(a->id), a->liczba);
  return heldMoney(sum);
}

int TMagazyn::sprzedaj() {
  long long total = 0;
  if (lista && farma) {
    auto& store = farma->listaKupionejZywnosci;
    for (const auto& a : *lista) {
      if (!a) continue;
      // Added before the stock is searched, so the payment follows the picked count.
      magazynAddSale(total, magazynPriceOf(a->id), a->liczba);
      for (auto it = store.begin(); it != store.end(); ++it) {
        if (!*it || (*it)->id != a->id) continue;
        (*it)->liczba -= a->liczba;
        // erase makes the iterator invalid, so the break must follow before the loop can advance
        // it. With 5 stored and 2 sold the record stays at 3; with 5 sold it goes.
        if ((*it)->liczba <= 0) store.erase(it);
        break;
      }
    }
  }
  if (KasaGracza) KasaGracza->dodajKase(heldMoney(total));
  wybrany.reset();
  // Emptying the picks keeps a second press of the button from selling them again.
  if (lista) lista->clear();
  nr = 0;
  return 0;
}

int TMagazyn::updateTutorial() {
  const int now = plat::millis();
  // Waits until the window is fully faded in; krok then becomes 1, so the hint is not started
  // again in the next frame.
  if (now > czas && fade == 1 && krok == 0) {
    krok = 1;
    czas = now + 1440000;
    listaStrzalek = {};
    if (tutorial) tutorial->start(54, "MAGAZYN", nullptr, 0);
  }
  return 0;
}

int TMagazyn::update() {
  if (magazynTutorialScenario()) updateTutorial();
  const int shown = lista && !lista->empty() ? 1 : 0;
  if (butt)
    if (auto b = butt->GetItem(kSell)) b->SetState(shown, shown);
  // At delta 1 the full fade takes about 20 updates. start compares fade with 0 exactly, so it has
  // to land on its target.
  moveToward(fade, dFade, 0.05f * delta);
  return 0;
}

// Draws the farm as background, then the window, and applies mouse actions slot by slot. Calling
// it twice in a frame would therefore count a press twice.
int TMagazyn::draw() {
  if (farma) farma->rysuj(1);
  if (plat::graphicsOpen()) Use2D();
  plat::setAlpha(fade);
  if (panelix) panelix->draw();
  if (butt) {
    for (const auto& b : butt->items)
      if (b) b->alpha = fade;
    butt->Draw(1);
  }
  plat::setScale(1, 1);
  plat::setAlpha(fade);
  const int W = ramka ? ramka->width() : 70, H = ramka ? ramka->height() : 60;
  const int now = plat::millis();
  // A press the mouse did not stamp (down in the frame after a click) is not a hold.
  auto heldLong = [&](int slot) {
    return mouse->buttonDownStart[slot] > 0 && now - mouse->buttonDownStart[slot] > kHold;
  };
  for (int i = 1; i <= 16; ++i) {
    // Sixteen slots in four columns: with 70 x 60 slots, i = 6 lands in column 1, row 1, at x 240,
    // y 220.
    const int x = 170 + ((i - 1) % 4) * W, y = 160 + ((i - 1) / 4) * H;
    const int mx = mouse ? mouse->x : -1, my = mouse ? mouse->y : -1;
    // Both comparisons are strict, so a pointer exactly on the edge between two slots belongs to
    // neither.
    const bool over = mouse && x < mx && mx < x + W && y < my && my < y + H;
    plat::setColor(255, 255, 255);
    if (over) plat::setColor(200, 200, 200);
    // nr shifts the view by whole rows: with nr = 1 the first slot asks for number 4. The record
    // is looked up again each frame, since a sale may have erased it.
    auto art = farma ? TArt::getArtByNrOnList(farma->listaKupionejZywnosci, (i - 1) + nr * 4)
                     : nullptr;
    // Compares pointers, not ids: wybrany is the stock record itself.
    if (art && art == wybrany) plat::setColor(255, 255, 0);
    if (ramka) plat::drawImage(ramka.get(), static_cast<float>(x), static_cast<float>(y));
    plat::setColor(255, 255, 255);
    if (!art) continue;
    if (art->img) plat::drawImage(art->img.get(), static_cast<float>(x + 37), static_cast<float>(y + 37));
    if (art->liczba > 1) {
      plat::setImageFont(fontTytul);
      magazynCentred(std::to_string(art->liczba), x + 37, y + 45);
    }
    if (over) {
      // A press picks one unit at once, and holding on then raises the pick to the whole stock.
      // The right button mirrors this, putting back one unit and then all of them.
      if (mouse->leftPressed) {
        dodajDolisty(art);
        wybrany = art;
      }
      if (mouse->leftHolded) {
        wybrany = art;
        if (heldLong(0)) dodajWszystko(art);
      }
      if (mouse->rightPressed) wyrzucZListy(art);
      if (mouse->rightHolded && heldLong(2)) wyrzucWszystko(art);
    }
    // Read after the mouse handling, so the number already includes this frame's click.
    const int n = iloscNaLiscie(art);
    if (n > 0) {
      plat::setColor(255, 0, 255);
      plat::setImageFont(fontTytul);
      magazynCentred(std::to_string(n), x + 37, y + 5);
      plat::setColor(255, 255, 255);
    }
  }
  plat::setColor(255, 255, 255);
  plat::setScale(0.9f, 0.9f);
  if (opis) plat::drawImage(opis.get(), 475, 170);
  plat::setScale(1, 1);
  if (listwa) plat::drawImage(listwa.get(), 400, 85);
  plat::setImageFont(fontTytul);
  magazynCentred(tytul, 400, 80);
  magazynCentred(stan, 300, 110);
  plat::setImageFont(smallFont);
  wyswietlTekst("(" + magazynTekst("porada") + ")", 160, 132, 350, 1);
  const int stored = farma ? farma->iloscZywnosci() : 0, room = farma ? farma->pojemnosc : 0;
  plat::drawText(magazynTekst("zawartosc") + std::to_string(stored) + " / " + std::to_string(room),
                 160, 465);
  if (wybrany) wyswietlArt();
  return 0;
}

int TMagazyn::wyswietlArt() {
  if (!wybrany) return 0;
  // Title, price and large picture come from the food catalogue, not from the stock record.
  // Without an entry the price shows 0 and the other two are left out.
  auto art = TObjectSprzedazy::getById(listaZywnosci, wybrany->id);
  plat::setColor(255, 255, 255);
  plat::setImageFont(font);
  if (art) magazynCentred(art->tytul, 565, 175);
  // The first two rows concern the selected article, the last one the whole pick list: 3 units at
  // 20 and nothing else picked show 3, 20 and 60.
  const struct {
    int y;
    const std::string& label;
    int value;
  } rows[] = {{340, t[0], iloscNaLiscie(wybrany)},
              {360, t[2], art ? art->Cena : 0},
              {390, t[1], sumaZarobku()}};
  for (const auto& r : rows) {
    plat::setColor(255, 255, 255);
    // Labels end at x 600 whatever their width and values start at 610: a label 80 wide begins at
    // 520.
    plat::drawText(r.label, static_cast<float>(600 - plat::textWidth(r.label)),
                   static_cast<float>(r.y));
    plat::setColor(255, 255, 0);
    plat::drawText(std::to_string(r.value), 610, static_cast<float>(r.y));
  }
  plat::setColor(255, 255, 255);
  // Centred on (590, 300) by its own size, so pictures of different sizes share one middle.
  if (art && art->img)
    plat::drawImage(art->img.get(), static_cast<float>(590 - art->img->width() / 2),
                    static_cast<float>(300 - art->img->height() / 2));
  return 0;
}
