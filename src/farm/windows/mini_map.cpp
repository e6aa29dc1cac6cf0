/*
 * Shows a whole place scaled down to one screen and lets a held button move that place's view.
 * start() runs the loop: przygotuj() first copies the place's lists, size and view origin and
 * derives the scale, which the other methods multiply or divide by, so it must come before them.
 * Each frame then reads the input, moves the view in update(), queues the scenery in rysujFarme2()
 * and paints it in draw(). The lists are copied once per opening; afterwards only the view origin
 * is refreshed.
 */
#include "farm/windows/mini_map.h"

#include <algorithm>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "world/ciaza.h"

std::shared_ptr<TMiniMap> miniMap;

namespace {

using plat::keys::kEscape;
using plat::keys::kL;

std::string text(const std::string& group, const std::string& key) {
  return Teksty ? GetTSCStringKey(Teksty, group, key, 0) : std::string();
}

void queue(int layer, const std::shared_ptr<plat::Image>& img, int x, int y, int apply, float s) {
  if (!img || !zBuffer) return;
  zBuffer->addImage(layer, img, 0, x, y, apply, 1, 255, 255, 255, 0, s, s, -1);
}

bool layerReady(int layer) { return zBuffer && zBuffer->ileWarstw > layer && zBuffer->layers[layer]; }

// The size, grass, view and object lists every place has; the others start empty.
template <class Mapa>
void kopiujTeren(TMiniMap& mm, const Mapa& m) {
  // The places are of different types with the same member names, hence the template. The lists
  // hold shared pointers, so the window gets lists of its own but the same objects as the place.
  mm.szerokosc = m.szerokosc;
  mm.wysokosc = m.wysokosc;
  mm.trawa = m.trawa;
  mm.ox = m.ox;
  mm.oy = m.oy;
  mm.osx = m.osx;
  mm.osy = m.osy;
  mm.podlogi = m.podlogi;
  mm.plamy = m.plamy;
  mm.rosliny = m.rosliny;
  mm.dekory = m.dekory;
  mm.konstrukcje = m.konstrukcje;
  mm.plotki = m.plotki;
}

// Clears what the last place left: a park copies no paths or specials, and a park number without a
// map copies nothing, so old objects would otherwise stay on show. The view origin and the scale
// are not touched.
void wyczysc(TMiniMap& mm) {
  mm.podlogi = mm.plamy = mm.rosliny = mm.dekory = mm.konstrukcje = mm.plotki = mm.chodniki =
      mm.specjale = mm.listaKolektorow = {};
  mm.trawa.clear();
  mm.szerokosc = mm.wysokosc = 0;
}

}  // namespace

// The map ends at y 530 at the lowest, so the button at y 540 stays clear of it. start() calls
// this only while butt is null; later openings reuse the menu.
int TMiniMap::setup() {
  butt = std::make_shared<TMenu>();
  butt->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 730, 540));
  return 0;
}

// An empty map has width 0 here, without the one-tile minimum of przygotuj(), so right() equals xm
// and the strict test in update() accepts no point.
int TMiniMap::right() const {
  return static_cast<int>(static_cast<float>(xm) + static_cast<float>(szerokosc * 128) * sc);
}

int TMiniMap::bottom() const {
  return static_cast<int>(static_cast<float>(ym) + static_cast<float>(wysokosc * 128) * sc);
}

// Dividing by the scale turns the offset from the map's corner into map pixels. With sc 0.1796875,
// xm 170 and xSz 230, a pointer at x 400 gives 230 / sc = 1280, less 230, about 1050.
int TMiniMap::pozycjaX() {
  const int x = mouse ? mouse->x : 0;
  return static_cast<int>(static_cast<float>(x - xm) * (1 / sc) - static_cast<float>(xSz));
}

int TMiniMap::pozycjaY() {
  const int y = mouse ? mouse->y : 0;
  return static_cast<int>(static_cast<float>(y - ym) * (1 / sc) - static_cast<float>(ySz));
}

int TMiniMap::skopiujFarme() {
  if (!farma) return 0;
  wyczysc(*this);
  kopiujTeren(*this, *farma);
  chodniki = farma->chodniki;
  specjale = farma->specjale;
  listaKolektorow = farma->listaKolektorow;
  tytul = text("Teksty", "farmaTytul");
  return 0;
}

int TMiniMap::skopiujPark() {
  wyczysc(*this);
  // The number is checked before it indexes the vector, and the entry itself may be null. Either
  // way the lists stay empty and przygotuj() sizes the map as one tile.
  if (park && numerMiejsca >= 0 && numerMiejsca < static_cast<int>(park->mapa.size())) {
    if (const auto& m = park->mapa[static_cast<std::size_t>(numerMiejsca)]) {
      // The park's specials are scenery, not equipment: the map shows none of them.
      kopiujTeren(*this, *m);
      listaKolektorow = m->listaKolektorow;
    }
  }
  // Maps count from 0 but title keys from 1: map 0 takes the key p1.
  tytul = text("Teksty::parki", "p" + std::to_string(numerMiejsca + 1));
  return 0;
}

int TMiniMap::skopiujWesele() {
  wyczysc(*this);
  if (wesele) {
    kopiujTeren(*this, *wesele);
    chodniki = wesele->chodniki;
    specjale = wesele->specjale;
  }
  tytul = text("Teksty", "weseleTytul");
  return 0;
}

int TMiniMap::przygotuj(const std::string& place, int number) {
  Miejsce = place;
  numerMiejsca = number;
  if (place == "FARMA") skopiujFarme();
  if (place == "PARK") skopiujPark();
  if (place == "WESELE") skopiujWesele();
  // An empty map would divide by zero: it is shown as one tile.
  const float W = static_cast<float>(std::max(1, szerokosc) * 128);
  const float H = static_cast<float>(std::max(1, wysokosc) * 128);
  // The scale that fills the width is lowered if the height would then pass 460. For 20 x 20 tiles
  // W and H are 2560: 720 / 2560 = 0.28125 is more than 460 / 2560 = 0.1796875, so the latter is
  // used, the map is 460 pixels square and xm is 170.
  sc = 720 / W;
  if (sc > 460 / H) sc = 460 / H;
  xm = static_cast<int>((800 - W * sc) / 2);
  ym = 70;
  const int r = static_cast<int>(static_cast<float>(xm) + W * sc);
  const int b = static_cast<int>(static_cast<float>(ym) + H * sc);
  xSz = (r - xm) / 2;
  ySz = (b - ym) / 2;
  return 0;
}

int TMiniMap::update() {
  if (!mouse || !mouse->leftHolded) return 0;
  // Points on the map's edge are outside, as are those on the surround and on the OK button, so
  // holding there leaves the view alone.
  if (!(xm < mouse->x && mouse->x < right() && ym < mouse->y && mouse->y < bottom())) return 0;
  const int px = pozycjaX(), py = pozycjaY();
  if (Miejsce == "FARMA" && farma) {
    centrujNaPozycje(px, py);
    // The window has its own copy of the view origin. Reading it back after the move, with
    // whatever position the place settled on, lets drawRamka() outline the new view in the same
    // frame.
    ox = farma->ox;
    oy = farma->oy;
    osx = farma->osx;
    osy = farma->osy;
  }
  if (Miejsce == "PARK" && park && numerMiejsca >= 0 &&
      numerMiejsca < static_cast<int>(park->mapa.size())) {
    if (const auto& m = park->mapa[static_cast<std::size_t>(numerMiejsca)]) {
      // The park's own centring moves its ponies with the view.
      parkCentruj(px, py);
      ox = m->ox;
      oy = m->oy;
      osx = m->osx;
      osy = m->osy;
    }
  }
  if (Miejsce == "WESELE" && wesele) {
    // As in the park: the party's ponies and attractions move with its view.
    weseleCentruj(px, py);
    ox = wesele->ox;
    oy = wesele->oy;
    osx = wesele->osx;
    osy = wesele->osy;
  }
  return 0;
}

// Fills the draw queue with the copied objects, their map positions multiplied by the scale and
// shifted to the map's corner. It must run before each draw(), since drawMiniMap() empties layer 2
// after painting it.
int TMiniMap::rysujFarme2() {
  const auto at = [this](int v, int base) {
    return static_cast<int>(static_cast<float>(base) + static_cast<float>(v) * sc);
  };
  for (int row = 1; row <= wysokosc; ++row)
    for (int col = 1; col <= szerokosc; ++col) {
      // Indices run from 1, so a full grid needs one more entry than the map has tiles. A shorter
      // column or row is skipped instead of being read past its end.
      if (col >= static_cast<int>(trawa.size()) ||
          row >= static_cast<int>(trawa[static_cast<std::size_t>(col)].size()))
        continue;
      const int id = trawa[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
      // Positions are cut to whole pixels, which can leave a gap of a pixel between neighbours;
      // the extra 5 percent of size covers it.
      queue(0, TObrazek::getImgByID(listaTraw, id), at((col - 1) * 128, xm),
            at((row - 1) * 128, ym), 1, sc * 1.05f);
    }
  for (const auto& o : podlogi)
    if (o) queue(4, TObrazek::getImgByID(listaPodlog, o->id), at(o->x, xm), at(o->y, ym), 1, sc);
  for (const auto& o : chodniki)
    if (o)
      if (auto rec = TChodnik::getByID(o->id))
        queue(3, rec->img, at(o->x, xm), at(o->y, ym), 1, sc);
  for (const auto& o : plamy)
    if (o) queue(1, TObrazek::getImgByID(listaPlam, o->id), at(o->x, xm), at(o->y, ym), 1, sc);
  for (const auto& o : rosliny) {
    if (!o) continue;
    auto rec = TRoslina::getByID(o->id);
    // Flowers are left off the map. A plant without a record is not filtered out here; queue()
    // drops it if it has no image.
    if (rec && rec->typ == "kwiat") continue;
    queue(2, TRoslina::getImageByID(o->id, o->frame), at(o->x, xm), at(o->y, ym), 0, sc);
  }
  for (const auto& o : specjale) {
    if (!o) continue;
    auto rec = TSpecjalny::getById(o->id);
    if (!rec) continue;
    // A special is drawn from parts placed relative to its own position, with (hx, hy) as the
    // point that lands there. With base 40, sc 0.25, v 1000, pv 64 and h 100 the result is 40 +
    // 250 + 16 - 25 = 281.
    const auto part = [this](int base, int v, int pv, int h) {
      return static_cast<int>(static_cast<float>(base) + static_cast<float>(v) * sc +
                              static_cast<float>(pv) * sc - static_cast<float>(h) * sc);
    };
    for (const auto& p : rec->dekory)
      if (p)
        queue(2, TObrazek::getImgByID(listaScenerii, p->id), part(xm, o->x, p->x, rec->hx),
              part(ym, o->y, p->y, rec->hy), 0, sc);
    for (const auto& p : rec->podlogi)
      if (p)
        queue(4, TObrazek::getImgByID(listaPodlog, p->id), part(xm, o->x, p->x, rec->hx),
              part(ym, o->y, p->y, rec->hy), 1, sc);
  }
  for (const auto& o : dekory)
    if (o)
      if (auto rec = TDekor::getByID(o->id)) queue(2, rec->img, at(o->x, xm), at(o->y, ym), 0, sc);
  for (const auto& o : konstrukcje)
    if (o)
      queue(2, TObrazek::getImgByID(listaKonstrukcji, o->id), at(o->x, xm), at(o->y, ym), 0, sc);
  for (const auto& o : plotki)
    if (o) queue(2, TPlotek::getGFXByID(o->id, o->frame), at(o->x, xm), at(o->y, ym), 0, sc);
  return 0;
}

int TMiniMap::drawMiniMap() {
  // The order of the layers is the order of stacking: grass, stains, floors on 4, then paths on 3
  // above them.
  for (int layer : {0, 1, 4, 3})
    if (layerReady(layer)) zBuffer->drawLayer(layer, 1);
  if (layerReady(2)) {
    const auto reset = [] {
      plat::setAlpha(1);
      plat::setScale(1, 1);
      plat::setRotation(0);
      plat::setColor(255, 255, 255);
    };
    reset();
    for (const auto& it : *zBuffer->layers[2]) {
      if (!it.img) continue;
      // An item whose flag is 0 sets its own state, and the reset after it keeps that state from
      // reaching the next item. The others are drawn in the neutral state.
      if (it.simple == 0) it.applyState();
      plat::drawImage(it.img.get(), static_cast<float>(it.x), static_cast<float>(it.y),
                      it.frame < 0 ? 0 : it.frame);
      if (it.simple == 0) reset();
    }
    // The queue is refilled every frame, so items left here would be drawn again and pile up.
    zBuffer->layers[2]->clear();
  }
  plat::setImageFont(font);
  plat::setColor(255, 255, 255);
  for (const auto& k : listaKucykow) {
    // The list holds ponies of other places too. In the park the map number must match as well, as
    // all its maps share one place name.
    if (!k || k->lokalizacja != Miejsce) continue;
    if (Miejsce == "PARK" && k->numerMiejsca != numerMiejsca) continue;
    const int px = static_cast<int>(static_cast<float>(k->mapx) * sc);
    const int py = static_cast<int>(static_cast<float>(k->mapy) * sc);
    plat::setScale(1, 1);
    if (ciaza && ciaza->kuc)
      plat::drawImage(ciaza->kuc.get(), static_cast<float>(xm + px), static_cast<float>(ym + py));
    plat::drawText(k->imie, static_cast<float>(xm + px - plat::textWidth(k->imie) / 2),
                   static_cast<float>(ym + py + 15));
  }
  return 0;
}

// Paints the surround over pictures and names that stick out past the map's edge, so it must
// follow drawMiniMap() and precede the outline, title and button. The bars 800 wide simply run off
// the screen.
int TMiniMap::obramowanie() {
  const int r = right(), b = bottom();
  const float w = static_cast<float>(szerokosc * 128) * sc, h = static_cast<float>(wysokosc * 128) * sc;
  const float x = static_cast<float>(xm), y = static_cast<float>(ym);
  plat::setScale(1, 1);
  plat::setColor(0, 100, 0);
  plat::drawRect(0, 0, x, 600);
  plat::drawRect(static_cast<float>(r), 0, 800, 600);
  plat::drawRect(x, 0, 800, y);
  plat::drawRect(x, static_cast<float>(b), 800, 600);
  plat::setColor(0, 0, 0);
  plat::drawRect(x - 5, y - 5, w + 10, 5);
  plat::drawRect(x - 5, y + h, w + 10, 5);
  plat::drawRect(x - 5, y - 5, 5, h + 10);
  plat::drawRect(x + w, y - 5, 5, h + 10);
  plat::setColor(255, 255, 255);
  return 0;
}

int TMiniMap::drawRamka() {
  // The view is 800 x 600 map pixels from tile origin plus offset. With ox 2, osx 64, xm 170 and
  // sc 0.1796875 it starts at map pixel 320: the left edge is 227.5, cut to 227, and the right one
  // 371.25, cut to 371.
  const float vx = static_cast<float>(ox * 128 + osx), vy = static_cast<float>(oy * 128 + osy);
  const float L = static_cast<float>(static_cast<int>(static_cast<float>(xm) + vx * sc));
  const float T = static_cast<float>(static_cast<int>(static_cast<float>(ym) + vy * sc));
  const float R = static_cast<float>(static_cast<int>(static_cast<float>(xm) + vx * sc + 800 * sc));
  const float B = static_cast<float>(static_cast<int>(static_cast<float>(ym) + vy * sc + 600 * sc));
  plat::setColor(255, 255, 255);
  plat::drawLine(L, T, R, T);
  plat::drawLine(R, T, R, B);
  plat::drawLine(R, B, L, B);
  plat::drawLine(L, B, L, T);
  // A second outline one pixel inside the white one keeps the frame visible on light and dark
  // ground.
  plat::setColor(255, 0, 255);
  plat::drawLine(L + 1, T + 1, R - 1, T + 1);
  plat::drawLine(R - 1, T + 1, R - 1, B - 1);
  plat::drawLine(R - 1, B - 1, L + 1, B - 1);
  plat::drawLine(L + 1, B - 1, L + 1, T + 1);
  plat::setColor(255, 255, 255);
  return 0;
}

int TMiniMap::drawTytul() {
  plat::setColor(255, 255, 255);
  // The panel spans x 230 to 570, so its middle is the 400 on which the title is centred.
  rysujPanel(230, 20, 340, 20, 0, 0, 1);
  plat::setImageFont(fontTytulDuzy);
  plat::drawText(tytul, static_cast<float>(400 - plat::textWidth(tytul) / 2), 10);
  return 0;
}

int TMiniMap::draw() {
  drawMiniMap();
  obramowanie();
  drawRamka();
  drawTytul();
  plat::setAlpha(1);
  if (butt) butt->Draw(1);
  return 0;
}

int TMiniMap::start(const std::string& place, int n) {
  if (!butt) setup();
  przygotuj(place, n);
  if (mouse) mouse->normalMouse();
  bool wasHeld = false, released = false;
  modal::dropEarlierInput();
  for (bool closing = false; !closing;) {
    modal::beginFrame();
    // This sees the state from before fetchState(), the test below the state after it. A button
    // held before and up now counts as released, so a drag can move the view over many frames and
    // its end closes the window.
    if (mouse && mouse->leftHolded) {
      wasHeld = true;
      released = false;
    }
    if (mouse) mouse->fetchState();
    if (mouse && !mouse->leftHolded && wasHeld) {
      released = true;
      wasHeld = false;
    }
    const int id = butt->State();
    update();
    rysujFarme2();
    if (plat::graphicsOpen()) Use2D();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (id == 1 && globalSnd) globalSnd->click();
    // Besides OK, a press away from the button or any release closes the window. The current frame
    // has already run update(), so a held click on the map still takes effect first.
    if (id == 1 || (id == 0 && mouse && mouse->leftPressed) || released) closing = true;
    if (plat::keyHit(kEscape) > 0 || plat::keyHit(kL) > 0) closing = true;
  }
  modal::releaseMouse();
  plat::flushKeys();
  return 0;
}
