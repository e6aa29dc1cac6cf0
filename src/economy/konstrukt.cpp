/*
 * Carries the piece the player is about to place on the farm, or marks the object about to be
 * removed. update takes the mouse position, snaps it for some kinds of piece, and then lets pick
 * look for an object when usuwanie is set, or lets checkPlacement judge the spot when it is not.
 * draw shows the outcome and use acts on it. They share posx and posy, which are screen pixels,
 * and the marks left by the last update, so update has to run before draw and use.
 */
#include "economy/konstrukt.h"

#include <cmath>
#include <string>

#include "economy/budowa_siatka.h"
#include "economy/budowanie.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/text/fonts.h"
#include "foundation/wallet/kasa.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "ponies/pilka.h"
#include "ponies/trasa.h"
#include "shell/gorne_gui.h"
#include "shell/start.h"
#include "world/world_time.h"

std::shared_ptr<TKonstrukt> konstrukt;

namespace {

using plat::keys::kSpace;

// Plain integer division rounds toward zero and would snap wrongly left of or above 0:
// floorDiv(-10, 53) is -1, while -10 / 53 is 0.
int floorDiv(int a, int b) {
  return static_cast<int>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
}

// No wallet counts as no money, so a piece with a price above 0 is then too dear.
int konstruktCash() { return KasaGracza ? KasaGracza->cash : 0; }

bool tutorialLesson1() { return WorldTime && WorldTime->warunek == 4 && WorldTime->lekcja == 1; }

// A pony standing on the cell or a ball lying on it.
bool occupied(int cx, int cy) {
  // Ponies elsewhere are skipped, because (cx, cy) is a cell of the farm's grid.
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "FARMA" && k->wObszarze(cx, cy)) return true;
  if (farma)
    for (const auto& b : farma->pilki)
      if (b && b->wObszarze(cx, cy)) return true;
  return false;
}

// The record's mask rectangle and one column and one row more, from the anchor cell
// moved by (ox, oy); cells left of or above the farm are read as column or row 1.
template <class Visit>
void walkCells(int bx, int by, int ox, int oy, int rx, int ry, Visit visit) {
  // The upper ends are included: rx = 3 and ry = 2 visit 4 by 3 cells.
  for (int j = 0; j <= ry; ++j)
    for (int i = 0; i <= rx; ++i) {
      int cx = bx + ox + i, cy = by + oy + j;
      // Only the grid cell is moved, not i and j: when bx + ox is -1, mask columns 0, 1 and 2 are
      // all compared with grid column 1.
      if (cx < 1) cx = 1;
      if (cy < 1) cy = 1;
      visit(i, j, cx, cy);
    }
}

// Draws a composite at scale 1 and gives it its own scale back.
template <class Record>
void drawAtOwnScaleOne(Record& rec, int x, int y) {
  // The scale is changed in the record itself, so without putting it back later drawings of that
  // record would stay at scale 1.
  const float kept = rec.skala;
  rec.skala = 1.0f;
  rec.draw(x, y);
  rec.skala = kept;
  plat::setScale(1, 1);
}

// The equipment rule of a tutorial step for the anchor (fx, fy) in map pixels.
bool outsideTutorialArea(int step, int fx, int fy) {
  // True means that the spot is refused. Step 21 accepts fx from 91 to 139 with fy from 121 to
  // 199; step 6 refuses just the corner where fx is below 500 and fy below 300. Steps not listed
  // refuse nothing.
  switch (step) {
    case 6:
      return fx < 500 && fy < 300;
    case 21:
      return !(fx > 90 && fx < 140 && fy > 120 && fy < 200);
    case 23:
      return !(fx > 190 && fx < 330 && fy > 120 && fy < 200);
    case 25:
      return !(fx > 420 && fx < 500 && fy > 90 && fy < 160);
    default:
      return false;
  }
}

}  // namespace

int TKonstrukt::dziala() {
  // The whole chain of || is the condition of the ?:. img, SPECJALNY and stajniaDoUsuniecia are
  // set by pick, so an object marked for removal counts like a held piece.
  return img || obiekt || specjal || stajnia || stajniaDoUsuniecia || SPECJALNY ? 1 : 0;
}

int TKonstrukt::clear() {
  Kat = -1;
  obiekt.reset();
  specjal.reset();
  stajnia.reset();
  img.reset();
  usuwanie = 0;
  SPECJALNY = 0;
  stajniaDoUsuniecia = 0;
  plotek = 0;
  // -1 is the value by which draw knows not to call rysujPlotek.
  xPlotka = yPlotka = -1;
  postawiono = {};
  // Gives back the game time that update stops while something is held, except in steps 3 and 4 of
  // lesson 3, where this call leaves the clock alone.
  const bool lastSteps = WorldTime && WorldTime->warunek == 4 && WorldTime->lekcja == 3 &&
                         (WorldTime->krokTutoriala == 3 || WorldTime->krokTutoriala == 4);
  if (!lastSteps && gornegui) gornegui->normalGameTime();
  return 0;
}

int TKonstrukt::draw() {
  // Placed objects have map positions, so the view is subtracted: map x 700 with vx = 300 is drawn
  // at 400. posx and posy are on the screen already and are used as they are.
  const int vx = budowa::viewX(), vy = budowa::viewY();
  plat::setScale(1, 1);
  if (nieMoznaStawiac == 1) plat::setColor(255, 0, 0);
  if (usuwanie == 1 && moznaUsuwac == 1) {
    plat::setColor(255, 0, 0);
    // update moves blend up and down, so the marked object pulses.
    plat::setAlpha(blend);
    plat::setScale(skala, skala);
    if (obiekcior) {
      const int x = obiekcior->x - vx, y = obiekcior->y - vy;
      if (img) plat::drawImage(img, static_cast<float>(x), static_cast<float>(y), 0);
      // A composite has no single picture and img is null for it; the flag tells which catalogue
      // holds its record.
      if (SPECJALNY == 1)
        if (auto rec = TSpecjalny::getById(obiekcior->id))
          drawAtOwnScaleOne(*rec, x + rec->adx, y + rec->ady);
      if (stajniaDoUsuniecia == 1)
        if (auto rec = TStajnia::getById(obiekcior->id))
          drawAtOwnScaleOne(*rec, x + rec->adx, y + rec->ady);
    }
    plat::setColor(255, 255, 255);
    plat::setScale(1, 1);
    plat::setAlpha(1);
  } else if (xPlotka == -1) {
    // The held piece is drawn faint, so the ground under it can still be seen.
    plat::setAlpha(0.4f);
    const float px = static_cast<float>(posx), py = static_cast<float>(posy);
    if (plotek == 0) {
      if (obiekt && obiekt->img) plat::drawImage(obiekt->img, px, py, 0);
      if (specjal) drawAtOwnScaleOne(*specjal, posx, posy);
      if (stajnia) drawAtOwnScaleOne(*stajnia, posx, posy);
    } else if (obiekt && obiekt->img) {
      // The picture is the farm's direction-1 piece: its own handle goes back after.
      auto& pic = *obiekt->img;
      const float hx = pic.handleX(), hy = pic.handleY();
      pic.setHandle(static_cast<float>(obiekt->hx), static_cast<float>(obiekt->hy));
      plat::drawImage(obiekt->img, px, py, 0);
      pic.setHandle(hx, hy);
    }
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
  } else {
    rysujPlotek(xPlotka, yPlotka, posx, posy);
  }
  // Drawn last, so the hint lies over the held piece.
  drawTekst();
  return 0;
}

int TKonstrukt::drawTekst() {
  plat::setScale(1, 1);
  plat::setImageFont(font);
  const std::string text = budowanie ? budowanie->tekst : std::string();
  // Measured in the font set above: a text 100 wide starts at 350, with its middle at 400.
  const float x = static_cast<float>(400 - plat::textWidth(text) / 2), y = 575;
  // Four black copies, each a pixel off diagonally, make an outline; the white text has to come
  // last to lie over them.
  plat::setColor(0, 0, 0);
  plat::drawText(text, x - 1, y - 1);
  plat::drawText(text, x - 1, y + 1);
  plat::drawText(text, x + 1, y - 1);
  plat::drawText(text, x + 1, y + 1);
  plat::setColor(255, 255, 255);
  plat::drawText(text, x, y);
  return 0;
}

int TKonstrukt::update() {
  // Stands before the resets below, so that dziala still sees what pick marked in the previous
  // call and keeps the clock stopped for it.
  if (dziala() && gornegui) gornegui->stopGameTime();
  // The marks last for one update; without clearing them an object the mouse has left would stay
  // marked.
  moznaUsuwac = 0;
  img.reset();
  SPECJALNY = 0;
  stajniaDoUsuniecia = 0;
  posx = mouse ? mouse->x : 0;
  posy = mouse ? mouse->y : 0;
  // rz is a divisor here and in checkPlacement, so 0 must not get past this line.
  if (!farma || farma->rz <= 0) return 0;
  const int vx = budowa::viewX(), vy = budowa::viewY(), rz = farma->rz;
  if (std::dynamic_pointer_cast<TChodnik>(obiekt)) {
    // Path tiles snap to columns 53 wide on the map, then go back to the screen: posx = 100 with
    // vx = 20 gives 2 * 53 - 20 = 86.
    posx = floorDiv(posx + vx, 53) * 53 - vx;
    // Snaps to the lower edge of a row 30 high: posy = 100 with vy = 0 gives (3 + 1) * 30 = 120.
    posy = (floorDiv(posy + 10 + vy, 30) + 1) * 30 - vy;
  } else if (specjal || std::dynamic_pointer_cast<TDekor>(obiekt)) {
    // Snaps to the middle of a grid cell: with rz = 20 and vx = 0, 47 becomes 40 + 10 = 50. A held
    // stable and the other kinds of obiekt follow the mouse unsnapped.
    posx = (posx + vx) / rz * rz + rz / 2 - vx;
    posy = (posy + vy) / rz * rz + rz / 2 - vy;
  }
  if (usuwanie != 0) {
    pick();
    // The step grows with the frame time, and blend swings between about 0 and 0.5. aa is set, not
    // negated, so a blend still outside the range at the next frame keeps heading back in.
    blend += static_cast<float>(aa) * (delta * 0.01f);
    if (blend < 0) aa = 1;
    if (blend > 0.5f) aa = -1;
  }
  // Tested with the snapped position; outside this area nieMoznaStawiac keeps its last value.
  if (posx > 0 && posx < 800 && posy > 30 && posy < 600 && usuwanie == 0) checkPlacement();
  return 0;
}

// Finds the object under (posx, posy) by going through the farm's lists in a fixed order. A hit in
// a later list replaces an earlier one, so a stable, searched last, wins over anything else at
// that point. Within a list the first hit counts, except among rosliny, where the last one does.
// Changing the order of the searches changes what gets removed.
void TKonstrukt::pick() {
  obiekcior.reset();
  const int vx = budowa::viewX(), vy = budowa::viewY();
  // left and top are screen pixels and the edges do not count: left = 100 with w = 50 takes posx
  // from 101 to 149.
  const auto hit = [&](int left, int top, int w, int h) {
    return left < posx && posx < left + w && top < posy && posy < top + h;
  };
  // A later hit replaces the whole pick.
  const auto take = [&](const std::shared_ptr<TObiekt>& o, std::shared_ptr<plat::Image> image,
                        int equipment, int stable) {
    moznaUsuwac = 1;
    obiekcior = o;
    img = std::move(image);
    SPECJALNY = equipment;
    stajniaDoUsuniecia = stable;
  };
  // Objects drawn with a record's picture, at its hot spot; `first` stops at the first hit.
  const auto pictures = [&](const TFarma::ObjList& placed, const auto& catalogue, bool first,
                            bool beds) {
    for (const auto& o : placed) {
      if (!o) continue;
      const auto rec = firstWithId<TObrazek>(catalogue, o->id);
      // An object whose record or picture is not found cannot be picked. With beds set the type
      // must be exactly "leze", so "leze-S" is passed over.
      if (!rec || !rec->img || (beds && rec->typ != "leze")) continue;
      if (!hit(o->x - vx - rec->hx, o->y - vy - rec->hy, rec->img->width(), rec->img->height()))
        continue;
      take(o, rec->img, 0, 0);
      if (first) return;
    }
  };
  pictures(farma->rosliny, listaRoslin, false, false);
  pictures(farma->dekory, listaDekorow, true, false);
  pictures(farma->podlogi, listaPodlog, true, true);
  for (const auto& o : farma->plotki) {
    // frame chooses the picture and its hot spot, so its range is checked before it indexes three
    // arrays.
    if (!o || o->frame < 0 || o->frame >= TPlotek::kDirections) continue;
    const auto rec = TPlotek::getByID(o->id);
    const auto d = static_cast<std::size_t>(o->frame);
    const auto& pic = rec ? rec->obr[d] : nullptr;
    if (!pic || !hit(o->x - vx - rec->ohx[d], o->y - vy - rec->ohy[d], pic->width(), pic->height()))
      continue;
    take(o, pic, 0, 0);
    break;
  }
  for (const auto& o : farma->specjale) {
    const auto rec = o ? TSpecjalny::getById(o->id) : nullptr;
    if (!rec || !hit(o->x - vx, o->y - vy, rec->szerokosc, rec->wysokosc)) continue;
    // No picture is passed; the 1 makes draw look the record up by the object's id.
    take(o, nullptr, 1, 0);
    break;
  }
  pictures(farma->chodniki, listaChodnikow, true, false);
  for (const auto& o : farma->stajnie) {
    const auto rec = o ? TStajnia::getById(o->id) : nullptr;
    if (!rec || !hit(o->x - vx - rec->hx, o->y - vy - rec->hy, rec->szerokosc, rec->wysokosc))
      continue;
    take(o, nullptr, 0, 1);
    break;
  }
}

void TKonstrukt::checkPlacement() {
  // Starts as allowed, and the checks below can only block, so one failed check is enough and none
  // can undo another.
  nieMoznaStawiac = 0;
  const int vx = budowa::viewX(), vy = budowa::viewY(), rz = farma->rz;
  const auto block = [this] { nieMoznaStawiac = 1; };

  if (obiekt) {
    const auto& rec = *obiekt;
    // The anchor is the grid cell under the map position: posx = 130 with vx = 70 and rz = 20 is
    // column 10.
    walkCells((posx + vx) / rz, (posy + vy) / rz, rec.ox, rec.oy, rec.rx, rec.ry,
              [&](int i, int j, int cx, int cy) {
                if (occupied(cx, cy)) block();
                const int v = budowa::cell(cx, cy), m = budowa::maskCell(rec.tab, i, j);
                // Both sides must match: a cell of -1, -8 or -11 blocks only under a mask value of
                // 1, 8 or 9.
                if ((v == -1 || v == -8 || v == -11) && (m == 1 || m == 8 || m == 9)) block();
              });
    // A price equal to the money at hand is still allowed.
    if (rec.cena > konstruktCash()) block();
  }

  if (stajnia) {
    const auto& rec = *stajnia;
    // Space paints water under a held stable: a developer's tool.
    const bool water = debugOptions != 0 && plat::keyDown(kSpace);
    // The anchor is moved back by the record's offsets first: posx = 400, adx = 30, hx = 20, vx =
    // 100 and rz = 25 give (400 - 50 + 100) / 25 = 18.
    walkCells((posx - (rec.adx + rec.hx) + vx) / rz, (posy - (rec.ady + rec.hy) + vy) / rz, rec.ox,
              rec.oy, rec.rx, rec.ry, [&](int i, int j, int cx, int cy) {
                if (occupied(cx, cy)) block();
                // Written before the cell is read, so the check below already sees the new value.
                if (water) budowa::setCell(cx, cy, -11);
                const int v = budowa::cell(cx, cy);
                // Cells where the mask is 0 may hold anything; under the rest, -8 is refused even
                // if wolnyWezel accepts it.
                if (budowa::maskCell(rec.tab, i, j) != 0 && (!wolnyWezel(v) || v == -8)) block();
              });
    if (rec.cena > konstruktCash()) block();
  }

  if (specjal) {
    const auto& rec = *specjal;
    const int fx = posx + vx - rec.adx, fy = posy + vy - rec.ady;
    walkCells(fx / rz, fy / rz, rec.ox, rec.oy, rec.rx, rec.ry, [&](int i, int j, int cx, int cy) {
      if (occupied(cx, cy)) block();
      const int v = budowa::cell(cx, cy);
      // Water blocks at any visited cell, even where the mask is 0; the type "MOSTEK" alone may
      // stand on it.
      if (rec.typ != "MOSTEK" && v == -11) block();
      if ((v == -1 || v == -8) && budowa::maskCell(rec.tab, i, j) != 0) block();
    });
    // tutorialLesson1 has already made sure that WorldTime is set, so its step can be read here.
    if (tutorialLesson1() && outsideTutorialArea(WorldTime->krokTutoriala, fx, fy)) block();
    if (rec.cena > konstruktCash()) block();
  }

  // With nothing held no check above has run, and the spot would otherwise count as free.
  if (!obiekt && !specjal && !stajnia) block();
}

int TKonstrukt::use() {
  // moznaUsuwac comes from the last pick, so update must have run for the current mouse position.
  if (usuwanie != 0 && moznaUsuwac != 0)
    usun();
  else
    postaw();
  return 0;
}
