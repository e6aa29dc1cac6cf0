// The race picture: grass, hurdles and scenery queued in depth order with the runners
// rendered among them, the finish line, the countdown, the pony panel; and the view that
// follows the player's pony, shifting the runners' 3D places instead of the camera.
#include <cstdlib>
#include <vector>

#include "contests/stoper.h"
#include "contests/wyscigi.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "farm/wspolne_rysowanie.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/route/path_finder.h"
#include "foundation/text/floating_text.h"
#include "foundation/text/fonts.h"
#include "foundation/widgets/menu.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/awatar.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "shell/main_gui.h"
#include "shell/pause.h"

namespace {

using plat::keys::kQ;

void resetBlend() {
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
}

// Holds its own shared pointers, so a loop over the result does not depend on the list staying
// unchanged.
std::vector<std::shared_ptr<TKucyk>> wyscigiRysujRunnersOf(
    const std::list<std::shared_ptr<TKucyk>>& list) {
  return {list.begin(), list.end()};
}

}  // namespace

// ---- the picture ----

int TWyscigi::draw() {
  // rysuj ends by turning the 3D states back on, so 2D has to be set up again before the stopwatch
  // and the menu are drawn.
  rysuj();
  Use2D();
  if (stoper) stoper->draw();
  if (butt) butt->Draw(1.0f);
  return 0;
}

// The 3D camera pass comes first because everything after it is painted over it. rysujFarme only
// queues the pictures, so the layers must be sorted after it and before the first of them is
// drawn. Layer 2 is not drawn with drawLayer: rysujKuceIDrzewa walks it item by item to fit the 3D
// runners in between.
int TWyscigi::rysuj() {
  const bool gl = plat::graphicsOpen();
  if (gl && camera) TGlobal::RenderCamAndLite(*camera, 0, 0);
  if (gl) Use2D();
  resetBlend();
  rysujFarme();
  if (zBuffer) zBuffer->sortAllLayers();
  if (warstwaGotowa(0)) zBuffer->drawLayer(0, 1);
  const int vx = widokX(), vy = widokY();
  for (const auto& o : plamy)
    if (o)
      plat::drawImage(TObrazek::getImgByID(listaPlam, o->id), static_cast<float>(o->x - vx),
                      static_cast<float>(o->y - vy), 0);
  if (warstwaGotowa(1)) zBuffer->drawLayer(1, 1);
  plat::drawImage(liniaMety, static_cast<float>(2030 - vx), static_cast<float>(256 - vy), 0);
  rysujKuceIDrzewa();
  TLecacyTekst::drawAll();
  if (siatka == 1) rysujSiatke();
  panelKucyka();
  if (mouse) mouse->Draw();
  if (plat::keyHit(kQ) > 0) makescreenshot();
  if (gl) EnableStates();
  return 0;
}

// Takes map coordinates and queues the picture at its place in the view. The point (x, y) counts
// as the picture's lower left corner, so it covers scrx to scrx + w across and scry - h to scry
// down.
int TWyscigi::_dodajObrazek(int layer, const std::shared_ptr<plat::Image>& img, int x, int y,
                            int overlapTest, int applyFlag, float sx, float sy, float alpha) {
  // An object whose record or picture is missing queues nothing.
  if (!img || !warstwaGotowa(layer)) return 0;
  const int scrx = x - widokX(), scry = y - widokY();
  if (overlapTest == 1) {
    const int w = img->width(), h = img->height();
    for (const auto& k : listaUczestnikow)
      if (k && k->screeny < scry && k->screeny > scry - h && k->screenx > scrx &&
          k->screenx < scrx + w) {
        // A runner inside the picture's box would be hidden by it, so the picture turns half
        // transparent, whatever alpha the caller gave.
        alpha = 0.5f;
        applyFlag = 0;
      }
  }
  // The depth key puts the row before the column: (799, 199) gives 159999 and (0, 200) gives
  // 160000, so for x within the 800-pixel screen one row outweighs any difference in x.
  zBuffer->addImage(layer, img, scrx + 800 * scry, scrx, scry, applyFlag, alpha, 255, 255, 255, 0,
                    sx, sy, -1);
  return 0;
}

// Depth comes from depthY and not from the drawn y, so a toy in the air can keep the depth of its
// spot on the ground. The key is negated and counts single rows: depthY 300 with the view at 100
// gives -200.
int TWyscigi::_dodajZabawke(int layer, const std::shared_ptr<plat::Image>& img, int depthY, int x,
                            int y, int applyFlag, float sx, float sy, float alpha) {
  if (!img || !warstwaGotowa(layer)) return 0;
  zBuffer->addImage(layer, img, -(depthY - widokY()), x - widokX(), y - widokY(), applyFlag, alpha,
                    255, 255, 255, 0, sx, sy, -1);
  return 0;
}

int TWyscigi::rysujFarme() {
  if (warstwaGotowa(0))
    for (int r = 1; r <= wysokosc; ++r)
      for (int c = 1; c <= szerokosc; ++c) {
        // Tiles are 128 pixels wide and numbered from 1. With ox = 1 and osx = 40, column 3 lands
        // at (3 - 1 - 1) * 128 - 40 = 88.
        const auto img = TObrazek::getImgByID(
            listaTraw, trawa[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
        if (img)
          zBuffer->addImage(0, img, 0, (c - 1 - ox) * 128 - osx, (r - 1 - oy) * 128 - osy, 1, 1,
                            255, 255, 255, 0, 1, 1, -1);
      }
  for (const auto& p : belki) {
    if (!p || p->wyswietlaj == 0) continue;
    const auto k = TPlotekZbelka::getByID(p->id);
    if (!k) continue;
    // A hurdle is queued as three pictures, two posts from the same image and the beam, because
    // the beam moves by itself once knocked and the posts stay.
    _dodajObrazek(2, k->slupek, p->x, p->y, 0, 1, 1, 1, 1);
    _dodajObrazek(2, k->slupek, p->x + k->odx, p->y + k->ody, 0, 1, 1, 1, 1);
    _dodajObrazek(p->spadl != 0 ? 1 : 2, k->belka, static_cast<int>(p->bx),
                  static_cast<int>(p->by + p->h), 0, 1, 1, 1, 1);
  }
  RysujCieniePodKucykami();
  for (const auto& o : rosliny) {
    const auto rec = o ? TRoslina::getByID(o->id) : nullptr;
    // Flowers go to layer 1, which is drawn before the runners, so a pony always covers them;
    // other plants take part in the depth order of layer 2.
    if (rec)
      _dodajObrazek(rec->typ == "kwiat" ? 1 : 2, TRoslina::getImageByID(o->id, o->frame), o->x,
                    o->y, 0, 1, 1, 1, 1);
  }
  for (const auto& o : dekory)
    if (o) _dodajObrazek(2, TObrazek::getImgByID(listaDekorow, o->id), o->x, o->y, 0, 1, 1, 1, 1);
  for (const auto& o : konstrukcje)
    if (o)
      _dodajObrazek(2, TObrazek::getImgByID(listaKonstrukcji, o->id), o->x, o->y,
                    TObrazek::getOpBlendByID(listaKonstrukcji, o->id), 1, 1, 1, 1);
  for (const auto& o : plotki)
    if (o) _dodajObrazek(2, TPlotek::getGFXByID(o->id, o->frame), o->x, o->y, 0, 1, 1, 1, 1);
  return 0;
}

// Draws at once instead of queueing, so its place in the frame decides what the shadows cover.
// Younger ponies get a smaller shadow set closer to the feet: 15 * 0.7 = 10.5 pixels down for the
// youngest. The player's pony also gets an unrotated ring. Rotation and alpha stay as the last
// pony left them.
int TWyscigi::RysujCieniePodKucykami() {
  for (const auto& k : listaUczestnikow) {
    if (!k) continue;
    plat::setRotation(-k->yr);
    plat::setAlpha(0.5f);
    float scale = 1, off = 1;
    if (k->bardzoMlody()) {
      scale = 0.4f;
      off = 0.7f;
    } else if (k->mlody()) {
      scale = 0.7f;
      off = 0.98f;
    }
    plat::setScale(scale, scale);
    const float x = static_cast<float>(k->screenx), y = static_cast<float>(k->screeny) + 15 * off;
    plat::drawImage(TKucykManager::cien, x, y, 0);
    if (k == kucyk) {
      plat::setRotation(0);
      plat::setAlpha(alfaRamki);
      plat::drawImage(TKucykManager::kolko, x, y, 0);
    }
    if (scale != 1) plat::setScale(1, 1);
  }
  return 0;
}

int TWyscigi::rysujKuceIDrzewa() {
  if (!warstwaGotowa(2)) return 0;
  const bool gl = plat::graphicsOpen();
  const auto flush = TObrazek::getImgByID(listaTraw, 1);
  bool after3d = false;
  // By now the ground layers are on the screen and nothing of layer 2 is, so the shadows lie on
  // the grass and under every runner and tree.
  RysujCieniePodKucykami();
  neutral2D();
  for (const TZBufferItem& it : *zBuffer->layers[2]) {
    if (it.obj) {
      const auto& k = it.obj;
      // A runner's model is built the first time it comes up for drawing without one.
      if (!k->mesh && kucykManager) kucykManager->init3d(k, 0.3f);
      if (gl && k->mesh) {
        // Each runner needs the 3D states for its body, tail and mane, and the next queued picture
        // needs 2D again, so the switch is made both ways for each runner.
        EnableStates();
        // The jump height h only lifts the drawn model, by 5 units for each step of h; the pony's
        // own y is left alone.
        k->mesh->PositionEntity(k->x, k->y + 5 * k->h, k->z);
        for (const auto& e : {k->mesh, k->ogon, k->grzywa})
          if (e) e->Update();
        Use2D();
      }
      resetBlend();
      neutral2D();
      after3d = true;
      continue;
    }
    if (it.img) rysujObrazWarstwy(it, flush, after3d);
  }
  // The scenery is queued anew each frame, so without this the layer would keep growing with old
  // pictures.
  zBuffer->layers[2]->clear();
  return 0;
}

// Marks what overlaps a 60 by 60 box centred on each runner's screen point.
int TWyscigi::znajdzPokrycia() {
  if (!warstwaGotowa(2)) return 0;
  for (const auto& k : listaUczestnikow)
    if (k) zBuffer->markOverlapping(2, k->screenx - 30, k->screeny - 30, 60, 60);
  return 0;
}

// Shows each runner's way in red, from its screen point to its current target and on through the
// path nodes, then the hurdles' test points and the finish line in green. lineTo takes map
// coordinates and moves the pen to the end of the line it drew.
int TWyscigi::rysujSiatke() {
  const int vx = widokX(), vy = widokY();
  plat::setColor(255, 0, 0);
  for (const auto& k : wyscigiRysujRunnersOf(listaUczestnikow)) {
    if (!k) continue;
    k->makeScreenCoords();
    float px = static_cast<float>(k->screenx), py = static_cast<float>(k->screeny);
    plat::drawRect(px, py, 10, 10);
    const auto lineTo = [&](int x, int y) {
      plat::drawLine(px, py, static_cast<float>(x - vx), static_cast<float>(y - vy));
      px = static_cast<float>(x - vx);
      py = static_cast<float>(y - vy);
    };
    lineTo(k->aktx, k->akty);
    for (const auto& n : k->path)
      if (n) lineTo(n->x, n->y);
  }
  plat::setColor(0, 255, 0);
  for (const auto& p : belki)
    if (p) plat::drawRect(static_cast<float>(p->srx), static_cast<float>(p->sry), 5, 5);
  plat::drawLine(static_cast<float>(kFinishLeft - vx), static_cast<float>(kFinishTop - vy),
                 static_cast<float>(kFinishLeft - vx), static_cast<float>(kFinishBottom - vy));
  plat::setColor(255, 255, 255);
  return 0;
}

// The order matters: the round panel goes into the lower right corner of the 800 by 600 screen,
// the 3D portrait over it, and zaslepka on top of the portrait. The blend and 2D settings are
// reset after the 3D part so that the pictures and the name come out right.
int TWyscigi::panelKucyka() {
  const float kw = kolo ? static_cast<float>(kolo->width()) : 0;
  const float kh = kolo ? static_cast<float>(kolo->height()) : 0;
  plat::drawImage(kolo, 800 - kw, 600 - kh, 0);
  awatar::renderuj(mesh, grzywa, ogon, nullptr);
  resetBlend();
  neutral2D();
  plat::drawImage(zaslepka, 672, 472, 0);
  if (maingui) plat::drawImage(maingui->pasekImienia, 680, 555, 0);
  if (kucyk) {
    plat::setImageFont(fontTytul);
    plat::setAlpha(0.75f);
    if (kucyk->plec == "K")
      plat::setColor(255, 0, 255);
    else
      plat::setColor(0, 0, 0);
    // Centres the name on the panel: a panel 128 wide and a name 60 wide give 795 - 64 - 30 = 701.
    const int x = 795 - static_cast<int>(kw) / 2 - plat::textWidth(kucyk->imie) / 2;
    plat::drawText(kucyk->imie, static_cast<float>(x), 560);
    plat::setAlpha(1);
  }
  plat::setColor(255, 255, 255);
  return 0;
}

int TWyscigi::updateAvatar() {
  if (!kucyk) return 0;
  // The portrait copies the pony's own mane and tail; the race shows no glasses.
  awatar::zbuduj(*kucyk, 0, mesh, grzywa, ogon, nullptr);
  return 0;
}

// ---- the view ----

int TWyscigi::moveFarm(int dx, int dy) {
  // Cuts the step so that the view stays on the board, then moves the view and the runners by the
  // same cut step. With 20 columns the view may go to 20 * 128 - 800 = 1760, so from 1700 a step
  // of 100 becomes 60. The abs calls rely on the view being within its limits already.
  const int vx = widokX(), vy = widokY();
  if (dx < 0 && std::abs(dx) > std::abs(vx)) dx = -vx;
  if (dy < 0 && std::abs(dy) > std::abs(vy)) dy = -vy;
  const int rightGap = std::abs(vx - (szerokosc * 128 - 800));
  const int bottomGap = std::abs(vy - (wysokosc * 128 - 600));
  if (dx > 0 && dx > rightGap) dx = rightGap;
  if (dy > 0 && dy > bottomGap) dy = bottomGap;
  // A step of 300 adds 2 to ox and 44 to osx, and -300 takes the same away. osx may leave the
  // range 0 to 127, which is harmless because positions depend on ox * 128 + osx as a whole.
  ox += dx / 128;
  oy += dy / 128;
  osx += dx % 128;
  osy += dy % 128;
  _przesunKucyki(dx, dy);
  return 0;
}

// One pixel of view is 2.5 units of 3D x and about 4.83 of z, with z running the other way. The
// sums are done in double, so a single pixel gives 2.5 and not 2; dX and dZ get the same shift but
// are cut to whole numbers.
int TWyscigi::_przesunKucyki(int dx, int dy) {
  for (const auto& k : listaUczestnikow) {
    if (!k) continue;
    const double mx = static_cast<double>(dx) * 5 / 2, mz = static_cast<double>(dy) * 290 / 60;
    k->x = static_cast<float>(k->x - mx);
    k->dX = static_cast<int>(k->dX - mx);
    k->z = static_cast<float>(k->z + mz);
    k->dZ = static_cast<int>(k->dZ + mz);
  }
  return 0;
}

int TWyscigi::centrujNaKuca(const std::shared_ptr<TKucyk>& pony) {
  if (!pony) return 0;
  // The screen point must be fresh, since the step is its distance from the screen centre (400,
  // 300): a pony at x 520 moves the view by 120.
  pony->makeScreenCoords();
  moveFarm(pony->screenx - 400, pony->screeny - 300);
  return 0;
}

// Scrolls by 2 pixels a call while the mouse is near a screen edge; moveFarm stops it at the end
// of the board.
int TWyscigi::przesunFarme() {
  if (!mouse) return 0;
  int dx = 0, dy = 0;
  if (mouse->x > 770) dx = 2;
  if (mouse->x < 30) dx = -2;
  if (mouse->y > 585) dy = 2;
  if (mouse->y < 30) dy = -2;
  if (dx != 0 || dy != 0) moveFarm(dx, dy);
  return 0;
}

// Takes a map position, unlike centrujNaKuca, so the view origin is part of the subtraction.
int wCentrujNaPozycje(int x, int y) {
  if (!wyscigi) return 0;
  wyscigi->moveFarm(x - (wyscigi->widokX() + 400), y - (wyscigi->widokY() + 300));
  return 0;
}
