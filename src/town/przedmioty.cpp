/*
 * Two modal windows show a pony's items in a grid of four by three cells: one hands the chosen
 * item back to its caller, the other sells it. Both fill listaPrzedmiotow through the same filter
 * and draw it with drawGrid, which reports the clicked cell. The choice is kept in wybrany as a
 * position in that list, so it holds only until the list is rebuilt. setup has to run before
 * start, because it supplies the pictures and the buttons without which the loops cannot end.
 */
#include "town/przedmioty.h"

#include "economy/artykuly.h"
#include "economy/budowanie.h"
#include "economy/zakupy.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/text/fonts.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "ponies/kucyk.h"
#include "ponies/wybieranie_jedzenia.h"
#include "town/okno.h"
#include "world/world_time.h"

std::shared_ptr<TPrzedmioty> przedmioty;
std::shared_ptr<TOfiarowanie> ofiarowanie;

namespace {

constexpr int kColumns = 4;
constexpr int kPrzedmiotyRows = 3;
constexpr int kGridX = 260;
constexpr int kGridY = 140;

// Without a cell picture the size is 0, and then komorka finds no cell at any point.
int cellWidth(const TOknoPrzedmiotow& w) { return w.pole ? w.pole->width() : 0; }
int cellHeight(const TOknoPrzedmiotow& w) { return w.pole ? w.pole->height() : 0; }

// The cell picture belongs to the building window and is only shared here, so budowanie must
// already have it when setup runs; otherwise pole stays null.
void borrowImages(TOknoPrzedmiotow& w) {
  w.pole = budowanie ? budowanie->pole[0] : nullptr;
  // The food window's background is the same picture; it is loaded here when that window
  // has none.
  w.okno = wybierzJedzenie && wybierzJedzenie->okno ? wybierzJedzenie->okno
                                                     : plat::loadImage("gfx/sklep/okno.png");
}

// Any kind not named here gets the general title.
std::string titleOf(const std::string& kind) {
  const char* key = kind == "UPOMINKI"      ? "upominek"
                    : kind == "PIERSCIONKI" ? "pierscionek"
                    : kind == "OBRACZKI"    ? "obraczka"
                    : kind == "SZCZOTKA"    ? "szczotka"
                    : kind == "MYCIE"       ? "mydlo"
                                            : "przedmioty";
  return town::tekst("teksty::tytuly", key);
}

}  // namespace

// An unknown kind lets every article through, in line with the general title from titleOf. Gifts
// cover two article types, the other named kinds one each.
bool TOknoPrzedmiotow::pasuje(const std::string& kind, const std::string& typP) {
  if (kind == "UPOMINKI") return typP == "UPOMINEK_M" || typP == "UPOMINEK_K";
  if (kind == "PIERSCIONKI") return typP == "PIERSCIONEK";
  if (kind == "OBRACZKI") return typP == "OBRACZKA";
  if (kind == "SZCZOTKA" || kind == "MYCIE") return typP == kind;
  return true;
}

int TOknoPrzedmiotow::stworzListePrzedmiotow(const std::string& kind) {
  // The list shares the pony's own item objects. Items without an article are left out, so a
  // position here can differ from the one in listaRzeczy.
  listaPrzedmiotow.clear();
  if (kucyk)
    for (const auto& item : kucyk->listaRzeczy)
      if (item && item->wskaznik && pasuje(kind, item->wskaznik->typP))
        listaPrzedmiotow.push_back(item);
  tytul = titleOf(kind);
  return 0;
}

std::shared_ptr<TPrzedmiotKuca> TOknoPrzedmiotow::znajdzPoNumerze() const {
  // Positions count from 0, so 2 means the third item. -1, or a position past the end, gives null.
  if (wybrany < 0) return nullptr;
  int n = 0;
  for (const auto& item : listaPrzedmiotow)
    if (n++ == wybrany) return item;
  return nullptr;
}

int TOknoPrzedmiotow::komorka(int x, int y) const {
  const int w = cellWidth(*this), h = cellHeight(*this);
  for (int r = 0; r < kPrzedmiotyRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const int left = kGridX + c * w, top = kGridY + r * h;
      // The comparisons are strict, so a point on a cell's left or top line belongs to no cell.
      // With cells of 70 by 70, the point (410, 220) lies in column 2 of row 1 and gives 6.
      if (x > left && x < left + w && y > top && y < top + h) return kColumns * r + c;
    }
  return -1;
}

int TOknoPrzedmiotow::rysujWybrany() {
  const auto item = znajdzPoNumerze();
  if (!item || !item->wskaznik) return 0;
  plat::setImageFont(fontTytul);
  plat::setColor(255, 255, 255);
  town::centredText(item->wskaznik->tytul, 400, 380);
  return 0;
}

int TOknoPrzedmiotow::drawGrid(int titleY) {
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  if (okno) plat::drawImage(okno, 200, 60);
  plat::setImageFont(fontTytul);
  town::centredText(tytul, 400, titleY);
  if (butt) butt->Draw(1);
  plat::setScale(1, 1);
  const int w = cellWidth(*this), h = cellHeight(*this);
  int clicked = -1;
  auto item = listaPrzedmiotow.begin();
  for (int n = 0; n < kPrzedmiotyRows * kColumns; ++n) {
    const int left = kGridX + (n % kColumns) * w, top = kGridY + (n / kColumns) * h;
    if (pole) plat::drawImage(pole, static_cast<float>(left), static_cast<float>(top));
    // An empty cell is drawn but skips the click test, so the returned number always has an item
    // behind it.
    if (item == listaPrzedmiotow.end()) continue;
    if ((*item)->img)
      plat::drawImage((*item)->img, static_cast<float>(left + w / 2),
                      static_cast<float>(top + h / 2));
    ++item;
    if (mouse && mouse->leftPressed && komorka(mouse->x, mouse->y) == n) clicked = n;
  }
  return clicked;
}

int TOfiarowanie::setup() {
  borrowImages(*this);
  butt = std::make_shared<TMenu>();
  butt->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 270, 420));
  return 0;
}

int TOfiarowanie::wybrano() {
  wybor = 1;
  return 0;
}

int TOfiarowanie::update() {
  // OK appears only once an item is chosen, so the window cannot be closed with nothing picked.
  const int shown = znajdzPoNumerze() ? 1 : 0;
  if (butt)
    if (auto ok = butt->GetItem(1)) ok->SetState(shown, shown);
  return 0;
}

int TOfiarowanie::draw() {
  const int clicked = drawGrid(70);
  if (clicked >= 0) {
    // The first click on an item selects it and a second click on the same one confirms it, as OK
    // does.
    const int old = wybrany;
    wybrany = clicked;
    if (old == clicked) wybrano();
  }
  if (wybrany != -1) rysujWybrany();
  return 0;
}

std::shared_ptr<TPrzedmiotKuca> TOfiarowanie::start(const std::shared_ptr<TKucyk>& pony,
                                                    const std::string& kind) {
  if (mouse) mouse->normalMouse();
  kucyk = pony;
  stworzListePrzedmiotow(kind);
  wyjdz = 0;
  wybor = 0;
  wybrany = -1;
  // With nothing to choose the window could never close.
  if (listaPrzedmiotow.empty()) return nullptr;
  modal::dropEarlierInput();
  while (wyjdz == 0) {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    update();
    // Read before draw, because draw may raise wybor to 1 through wybrano; in the other order the
    // button's state would overwrite that confirmation.
    wybor = butt ? butt->State() : 0;
    town::sceneBehind(kucyk ? kucyk->lokalizacja : std::string(), true);
    Use2D();
    draw();
    if (mouse) mouse->Draw();
    if (wybor == 1) {
      wyjdz = 1;
      modal::clickSound();
    }
    modal::endFrame();
  }
  if (mouse) mouse->clearMouse();
  // The item is still in the pony's listaRzeczy; taking it away is left to the caller.
  return znajdzPoNumerze();
}

int TPrzedmioty::setup() {
  borrowImages(*this);
  butt = std::make_shared<TMenu>();
  butt->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 500, 430));
  butt->AddItem(CreateSimpleButton(2, std::string("gfx/gui/sell.png"),
                                   CreateDim(270, 422, 0, 0, 0, 1, 1, 0), 1, 1, 0));
  return 0;
}

int TPrzedmioty::update() {
  // The sell button is shown only while something is selected.
  const int shown = wybrany != -1 ? 1 : 0;
  if (butt)
    if (auto sell = butt->GetItem(2)) sell->SetState(shown, shown);
  return 0;
}

int TPrzedmioty::sprzedaj() {
  const auto item = znajdzPoNumerze();
  if (!item || !kucyk) return 0;
  if (KasaGracza && item->wskaznik) KasaGracza->dodajKase(item->wskaznik->Cena);
  // The local pointer keeps the item alive after it leaves the pony's list.
  kucyk->listaRzeczy.remove(item);
  // Rebuilding the list also sets tytul, so the title on show is put aside and restored.
  const std::string title = tytul;
  stworzListePrzedmiotow("");
  tytul = title;
  // The next item has moved into the sold one's position; an old index would select it unasked.
  wybrany = -1;
  return 0;
}

int TPrzedmioty::draw() {
  const int clicked = drawGrid(75);
  if (clicked >= 0) wybrany = clicked;
  if (wybrany != -1) rysujWybrany();
  return 0;
}

int TPrzedmioty::start(const std::shared_ptr<TKucyk>& pony, const std::string& kind) {
  if (WorldTime && WorldTime->warunek == 4) return 0;
  kucyk = pony;
  stworzListePrzedmiotow(kind);
  wybrany = -1;
  // Comes after the list is built, which would otherwise leave the title of the kind.
  tytul = town::tekst("teksty::tytuly", "przedmioty");
  modal::dropEarlierInput();
  for (bool done = false; !done;) {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    update();
    const int id = butt ? butt->State() : 0;
    if (id != 0) modal::clickSound();
    town::sceneBehind(kucyk ? kucyk->lokalizacja : std::string(), false);
    Use2D();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (id == 1) done = true;
    // Selling waits until the frame is finished, so the list is not rebuilt between drawing and
    // clicking.
    if (id == 2) sprzedaj();
  }
  return 0;
}
