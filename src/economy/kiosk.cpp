/*
 * Loads the treats from a language's file and runs the window that sells one of them to a pony.
 * setup has to come before start, since it makes the buttons, takes over pictures from other
 * windows and loads the list. start then repeats update and draw until the window closes, and
 * calls kupSmakolyk if OK was chosen. The selection, wybrany, links them: draw sets it from the
 * mouse, and update turns OK on by it, so OK follows a new selection one frame later.
 */
#include "economy/kiosk.h"

#include <cmath>

#include "economy/budowanie.h"
#include "economy/katalog.h"
#include "economy/kupowanie.h"
#include "economy/list_length.h"
#include "economy/sklep.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_missing.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "shell/user_folders.h"
#include "town/przedmioty.h"

std::list<std::shared_ptr<TSmakolyk>> listaSmakolykow;
std::shared_ptr<TKiosk> kupnoKiosk;

namespace {

using plat::keys::kEscape;
constexpr int kSweetsWish = 28;
constexpr int kSelectSound = 26;

void kioskCentred(const std::string& text, int x, int y) {
  // The width is measured in the current font, so the caller sets the font first. A text 60 wide
  // centred on 400 starts at 370.
  plat::drawText(text, static_cast<float>(x - plat::textWidth(text) / 2), static_cast<float>(y));
}

std::string tekst(const std::string& group, const std::string& key) {
  return Teksty ? GetTSCStringKey(Teksty, group, key, 0) : std::string();
}

int parkNumber() { return park ? park->numer : 0; }

// The ponies of the park map shown stay visible behind the window.
void queueParkPonies() {
  // The ponies go into layer 2, counted from 0, so at least three layers are needed.
  if (!zBuffer || zBuffer->ileWarstw <= 2) return;
  // The bounds reach 30 pixels past an 800 by 600 view, so that a pony partly over the edge is
  // still queued.
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "PARK" && k->numerMiejsca == parkNumber() && k->screenx > -30 &&
        k->screenx < 830 && k->screeny > -30 && k->screeny < 630)
      zBuffer->addObject(2, k, k->screenx, k->screeny + 15, 0);
}

}  // namespace

void TSmakolyk::loadAll() { loadFrom("dane/lang/" + lang + "/smakolyki.tsc"); }

void TSmakolyk::loadFrom(const std::string& path) {
  auto f = CreateTSCFile();
  LoadTSCFile(f, path);
  const MissingKeyLines capped(f, path);
  // The old list is dropped here, so loading again replaces the treats and does not add to them. A
  // treat still held elsewhere, such as wybrany, lives on.
  listaSmakolykow = {};
  const int n = listCount(f, path, "candys", "ilosc");
  EntryLines lines(path);
  for (int i = 1; i <= n; ++i) {
    auto t = std::make_shared<TSmakolyk>();
    // Groups count from 1: n = 3 reads candys::c1 to candys::c3.
    const std::string g = "candys::c" + std::to_string(i);
    t->id = catalogueNumber(f, g, "id");
    t->cena = catalogueNumber(f, g, "cena");
    t->addSzczescie = catalogueNumber(f, g, "szczescie");
    t->addGlod = catalogueNumber(f, g, "glod");
    t->tytul = GetTSCStringKey(f, g, "tytul", 0);
    t->opis = GetTSCStringKey(f, g, "opis", 0);
    t->x = withinScreen(catalogueNumber(f, g, "x"), path, g, "x");
    t->y = withinScreen(catalogueNumber(f, g, "y"), path, g, "y");
    const std::string file = GetTSCStringKey(f, g, "gfx", 0);
    t->img = file.empty() ? nullptr : plat::loadImage(file);
    // A treat without a picture stays in the list and on sale; obrazek gives brak in its place.
    if (!t->img)
      lines.print("Null na smakolyku : " + std::to_string(t->id));
    else
      t->img->setHandle(static_cast<float>(t->img->width()) / 2,
                        static_cast<float>(t->img->height()) / 2);
    listaSmakolykow.push_back(t);
  }
}

std::shared_ptr<TSmakolyk> TSmakolyk::getByID(int id) {
  for (const auto& t : listaSmakolykow)
    if (t && t->id == id) return t;
  return nullptr;
}

int TKiosk::setup() {
  butt = std::make_shared<TMenu>();
  // Shared with the items window, which must have its picture by now; while okno is null, draw
  // leaves the window's background out.
  if (przedmioty) okno = przedmioty->okno;
  butt->AddItem(modal::twoFrameButton(kOk, "gfx/budowanie/but-ok-s.png", 500, 430));
  butt->AddItem(modal::twoFrameButton(kCancel, "gfx/budowanie/cancel-s.png", 270, 422));
  if (budowanie) pole = budowanie->pole[0];
  tytul = tekst("teksty::tytuly", "kiosk");
  cenaTxt = "Cena : ";
  tytulTxt = "Towar :";
  opisTxt = "Opis :";
  brak = brakObrazka();
  // The handle is at the centre, as on the treats' own pictures, because draw places either kind
  // by the same middle point.
  brak->setHandle(static_cast<float>(brak->width()) / 2, static_cast<float>(brak->height()) / 2);
  TSmakolyk::loadAll();
  return 0;
}

std::shared_ptr<plat::Image> TKiosk::obrazek(const TSmakolyk& treat) const {
  return treat.img ? treat.img : brak;
}

int TKiosk::update() {
  if (butt)
    if (auto ok = butt->GetItem(kOk)) ok->SetState(wybrany ? 1 : 0, wybrany ? 1 : 0);
  return 0;
}

int TKiosk::start(const std::shared_ptr<TKucyk>& dora) {
  kucyk = dora;
  // A selection left from an earlier visit would otherwise show OK at once and could be bought
  // unseen.
  wybrany.reset();
  if (mouse) {
    mouse->normalMouse();
    mouse->Clear();
  }
  modal::dropEarlierInput();
  for (bool open = true; open;) {
    modal::beginFrame();
    // Read before the frame is drawn but acted on after it ends, so the closing frame is still
    // drawn whole.
    const int choice = butt ? butt->State() : 0;
    queueParkPonies();
    if (mouse) mouse->fetchState();
    update();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (choice == kCancel) open = false;
    if (choice == kOk && wybrany) {
      kupSmakolyk();
      open = false;
    }
    // Tested after OK: if both come in the same frame, the treat has already been bought.
    if (plat::keyHit(kEscape) > 0) open = false;
  }
  if (mouse) {
    mouse->Clear();
    // The marks of the closing click are wiped before the mouse is read anew, so they are not left
    // standing for the next reader.
    mouse->leftPressed = 0;
    mouse->leftHolded = 0;
    mouse->fetchState();
  }
  return 0;
}

int TKiosk::draw() {
  if (park) park->draw(1);
  // Alpha, scale and colour are shared drawing state, so they are set again after the park has
  // been drawn.
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  if (okno) plat::drawImage(okno, 200, 60);
  plat::setImageFont(fontTytul);
  kioskCentred(tytul, 400, 75);
  plat::setColor(255, 255, 255);
  plat::setImageFont(font);
  wyswietlTekst(tekst("teksty", "wprowadzenie"), 240, 125, 360, 0);
  // Without pole both sizes are 0; the strict comparisons below then fail for every mouse
  // position, and no treat can be selected.
  const int W = pole ? pole->width() : 0, H = pole ? pole->height() : 0;
  const int cash = KasaGracza ? KasaGracza->cash : 0;
  for (const auto& t : listaSmakolykow) {
    if (!t) continue;
    plat::setColor(255, 255, 255);
    if (t->cena < cash) {
      // The edges do not count: a slot at x = 250 with W = 80 takes mouse x from 251 to 329.
      if (mouse && t->x < mouse->x && mouse->x < t->x + W && t->y < mouse->y &&
          mouse->y < t->y + H) {
        plat::setColor(200, 200, 200);
        // A held button counts like a press, so dragging over the slots moves the selection along.
        if (mouse->leftPressed || mouse->leftHolded) wybrany = t;
      }
    } else {
      plat::setColor(255, 0, 0);
    }
    // Comes after the hover and price colours, so yellow replaces either of them on the selected
    // slot.
    if (t == wybrany) plat::setColor(255, 255, 0);
    if (pole) plat::drawImage(pole, static_cast<float>(t->x), static_cast<float>(t->y), 0);
    // White again, or the slot's tint would colour the treat's picture too.
    plat::setColor(255, 255, 255);
    plat::drawImage(obrazek(*t), static_cast<float>(t->x + W / 2), static_cast<float>(t->y + H / 2),
                    0);
    plat::setImageFont(font);
    // Title and price hang below the slot: with y = 200 and H = 80 they stand at 286 and 306.
    kioskCentred(t->tytul, t->x + W / 2, t->y + H + 6);
    plat::setImageFont(smallFont);
    plat::setColor(255, 255, 0);
    kioskCentred(cenaTxt + std::to_string(t->cena) + " $", t->x + W / 2, t->y + H + 26);
    plat::setColor(255, 255, 255);
  }
  if (butt) butt->Draw(1);
  return 0;
}

int TKiosk::drawWybrany() {
  if (!wybrany) return 0;
  plat::setImageFont(font);
  plat::setColor(255, 255, 255);
  kioskCentred(tytulTxt, 300, 385);
  kioskCentred(cenaTxt, 400, 385);
  kioskCentred(opisTxt, 500, 385);
  plat::setImageFont(smallFont);
  plat::setColor(255, 255, 0);
  kioskCentred(wybrany->tytul, 300, 400);
  kioskCentred(std::to_string(wybrany->cena), 400, 400);
  kioskCentred(wybrany->opis, 500, 400);
  plat::setColor(255, 255, 255);
  return 0;
}

int TKiosk::kupSmakolyk() {
  // Without a pony nothing happens, so no money is taken for a treat that nobody eats.
  if (!wybrany || !kucyk) return 0;
  if (KasaGracza) KasaGracza->pay(wybrany->cena);
  int X = 0, Y = 0;
  // X and Y turn screen points into map points: with X = 300 a pony at screen x 450 is at map x
  // 750.
  widokSceny(1, X, Y);
  const int sx = kucyk->screenx, sy = kucyk->screeny;
  // The map point under the screen point (400, 100), flying to the pony's map point.
  Tkupowanie::lec(obrazek(*wybrany), 400 + X, 100 + Y, sx + X, sy + Y, 100, true, 0, 1);
  kucyk->Cechy[0] += static_cast<float>(wybrany->addGlod);
  kucyk->Cechy[4] += static_cast<float>(wybrany->addSzczescie);
  // The treat's id is not compared, so whichever treat was bought fulfils the wish.
  if (kucyk->jest_zachcianka(kSweetsWish)) kucyk->usunZachcianke(kSweetsWish);
  if (globalSnd) globalSnd->play(kSelectSound, nullptr, 0);
  return 0;
}
