/*
 * Places queued toys on the farm by pointer. przekaz queues a toy, Check or use moves the oldest
 * into the hand, and draw previews it each time with the same mozna test that use applies to a
 * click. Pointer positions are screen pixels, so the farm's view offset is added before they
 * become grid cells or map points. Toy types are told apart by the text in typ.
 */
#include "farm/stawiacz.h"

#include "economy/artykuly.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "ponies/trasa.h"

std::shared_ptr<TStawiacz> stawiacz;

namespace {

// Left edge of the view in map pixels, in steps of 128 plus a remainder: ox 2 and osx 10 give 266.
// Without a farm it is 0.
int stawiaczViewX() { return farma ? farma->ox * 128 + farma->osx : 0; }
int stawiaczViewY() { return farma ? farma->oy * 128 + farma->osy : 0; }

// Cells off the grid are never free.
bool freeCell(int cx, int cy) {
  // The bounds test must come before the VA lookup, which indexes without a check.
  if (!farma || farma->sprawdzPosXY(cx, cy) != 1) return false;
  return wolnyWezel(farma->VA[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)]) == 1;
}

bool freeArea(int x0, int x1, int y0, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (!freeCell(x, y)) return false;
  return true;
}

void previewColour(int ok) {
  plat::setScale(1, 1);
  plat::setAlpha(0.5f);
  if (ok == 1)
    plat::setColor(255, 255, 255);
  else
    plat::setColor(255, 0, 0);
}

int drawLauncherPart(const std::shared_ptr<plat::Image>& img, int ok) {
  previewColour(ok);
  if (img && mouse)
    plat::drawImage(img.get(), static_cast<float>(mouse->x), static_cast<float>(mouse->y));
  return 0;
}

}  // namespace

int TStawiacz::przekaz(const std::shared_ptr<TZabawka>& toy) {
  listaDoPostawienia.push_back(toy);
  return 0;
}

int TStawiacz::takeTheFirst() {
  if (listaDoPostawienia.empty()) return 0;
  obj = listaDoPostawienia.front();
  listaDoPostawienia.pop_front();
  return 0;
}

int TStawiacz::Check() {
  // A toy already in hand is kept; otherwise it would be replaced and lost from pendingValue.
  if (!obj && !listaDoPostawienia.empty()) takeTheFirst();
  return 0;
}

int TStawiacz::dziala() { return obj ? 1 : 0; }

int TStawiacz::oczysc() {
  obj.reset();
  return 0;
}

int TStawiacz::oczyscWszystko() {
  obj.reset();
  listaDoPostawienia.clear();
  return 0;
}

long long TStawiacz::pendingValue() const {
  long long sum = obj ? obj->Cena : 0;
  for (const auto& t : listaDoPostawienia)
    if (t) sum += t->Cena;
  return sum;
}

int TStawiacz::obliczx() {
  // The fallback of 15 keeps the division valid without a farm or with rz 0. Pointer 100 with view
  // offset 148 gives 248 / 15 = cell 16.
  const int rz = farma && farma->rz > 0 ? farma->rz : 15;
  return ((mouse ? mouse->x : 0) + stawiaczViewX()) / rz;
}

int TStawiacz::obliczy() {
  const int rz = farma && farma->rz > 0 ? farma->rz : 15;
  return ((mouse ? mouse->y : 0) + stawiaczViewY()) / rz;
}

int TStawiacz::mozna() {
  if (!obj) return 0;
  const int cx = obliczx(), cy = obliczy();
  // A launcher: the 3 x 3 cells from the pointer's down and to the right (the block it then
  // marks reaches a column further left and two rows further down). Hopscotch: the 5 x 5
  // around the pointer.
  if (obj->typ == "rakieta") return freeArea(cx, cx + 2, cy, cy + 2) ? 1 : 0;
  if (obj->typ == "klasy") return freeArea(cx - 2, cx + 2, cy - 2, cy + 2) ? 1 : 0;
  return 1;
}

int TStawiacz::use() {
  // An empty hand also gives 0 here, so a click without a toy does nothing.
  if (mozna() == 0) return 0;
  postaw();
  // The toy just placed must leave the hand, or the next click would place it again: the next one
  // replaces it, or the hand is emptied.
  if (!listaDoPostawienia.empty())
    takeTheFirst();
  else
    oczysc();
  return 0;
}

int TStawiacz::postaw() {
  if (!obj || !farma || !mouse) return 0;
  const int wx = mouse->x + stawiaczViewX(), wy = mouse->y + stawiaczViewY();
  if (obj->typ == "rakieta") farma->dodajWyrzutnie(obj->id, wx, wy);
  if (obj->typ == "klasy") farma->dodajKlasy(obj->id, wx, wy);
  return 0;
}

int TStawiacz::draw() {
  if (!obj) return 0;
  if (obj->typ == "rakieta") rysujRakiete();
  if (obj->typ == "klasy") rysujKlasy();
  return 0;
}

int TStawiacz::rysujRakiete() {
  const int ok = mozna();
  drawWyrzutnia1(ok);
  drawWyrzutnia2(ok);
  // previewColour leaves alpha at one half, so it is set back for later drawing.
  plat::setAlpha(1);
  return 0;
}

int TStawiacz::rysujKlasy() {
  previewColour(mozna());
  if (obj && obj->img && mouse)
    plat::drawImage(obj->img.get(), static_cast<float>(mouse->x), static_cast<float>(mouse->y));
  return 0;
}

int TStawiacz::drawWyrzutnia1(int ok) { return drawLauncherPart(TWyrzutnia::img1, ok); }

int TStawiacz::drawWyrzutnia2(int ok) { return drawLauncherPart(TWyrzutnia::img2, ok); }
