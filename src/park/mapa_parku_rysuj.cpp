// Queueing a park map for one frame: grass and stains on layer 0, floors, ball shadows and
// flowers on layer 1, every other placed object on layer 2 among the ponies.
#include <algorithm>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "farm/wspolne_rysowanie.h"
#include "economy/plotek.h"
#include "economy/zakupy.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "platform/image.h"
#include "ponies/kucyk.h"
#include "ponies/pilka.h"

namespace {

constexpr int kMapaParkuRysujScreenW = 800;
constexpr int kMapaParkuRysujScreenH = 600;

}  // namespace

// Turns a map point into a screen point, drops pictures outside the screen and queues the rest.
// simple and alpha are passed on as given unless the opBlend test below changes them.
int TMapaParku::_dodajObrazek(int layer, const std::shared_ptr<plat::Image>& img, int x, int y,
                              int opBlend, int simple, float sx, float sy, float alpha) {
  // An object whose record or picture is missing queues nothing.
  if (!img || !warstwaGotowa(layer)) return 0;
  const int scrx = x - widokX(), scry = y - widokY();
  const float w = static_cast<float>(img->width()), h = static_cast<float>(img->height());
  // The handle is taken off to find the picture's real corner. A picture 100 wide with handle 50
  // at screen x -60 spans -110 to -10 and is skipped.
  const float left = static_cast<float>(scrx) - img->handleX();
  const float top = static_cast<float>(scry) - img->handleY();
  if (left + w < 0 || top + h < 0 || left > kMapaParkuRysujScreenW || top > kMapaParkuRysujScreenH)
    return 0;
  // Makes the object half transparent when a pony's point lies in the box that rises from the
  // drawing point. At (300, 400) with a picture of 200 by 150, a pony at (350, 300) is inside,
  // since 250 < 300 < 400. One such pony is enough, so the search stops there.
  if (opBlend == 1) {
    // Any pony of the game, wherever it is, by its last screen point.
    for (const auto& k : listaKucykow) {
      if (!k) continue;
      if (scrx < k->screenx && k->screenx < scrx + w && scry - h < k->screeny &&
          k->screeny < scry) {
        alpha = 0.5f;
        simple = 0;
        break;
      }
    }
  }
  zBuffer->addImage(layer, img, 0, scrx, scry, simple, alpha, 255, 255, 255, 0, sx, sy, -1);
  return 0;
}

// Takes the ground line apart from the drawing point, and hands the z-buffer the negated ground
// line where _dodajObrazek passes 0. A ball with y 300 and h 50 under a view at 100 is drawn at
// 150 but passes -200.
int TMapaParku::_dodajZabawke(int layer, const std::shared_ptr<plat::Image>& img, int groundY,
                              int x, int y, int simple, float sx, float sy, float alpha) {
  if (!img || !warstwaGotowa(layer)) return 0;
  const int scrx = x - widokX(), scry = y - widokY();
  const int g = groundY - widokY();
  zBuffer->addImage(layer, img, -g, scrx, scry, simple, alpha, 255, 255, 255, 0, sx, sy, -1);
  return 0;
}

int TMapaParku::rysujSiatke() { return 0; }

int TMapaParku::rysujFarme() {
  const auto plain = [this](int layer, const std::shared_ptr<plat::Image>& img, int x, int y) {
    _dodajObrazek(layer, img, x, y, 0, 1, 1, 1, 1);
  };
  if (warstwaGotowa(0)) {
    // trawa is indexed [column][row] and both count from 1, so the last usable column is size - 1.
    // Row lengths are checked for each column below.
    const int cols = std::min(szerokosc, static_cast<int>(trawa.size()) - 1);
    for (int r = 1; r <= wysokosc; ++r) {
      // oy scrolls by whole tiles and osy by the pixels left over: with oy 2 and osy 40, row 5
      // stands at 2 * 128 - 40 = 216.
      const int sy = (r - 1 - oy) * 128 - osy;
      if (sy < -128 || sy > kMapaParkuRysujScreenH) continue;
      for (int c = 1; c <= cols; ++c) {
        const int sx = (c - 1 - ox) * 128 - osx;
        if (sx < -128 || sx > kMapaParkuRysujScreenW) continue;
        if (r >= static_cast<int>(trawa[static_cast<std::size_t>(c)].size())) continue;
        auto img = TObrazek::getImgByID(listaTraw, trawa[static_cast<std::size_t>(c)]
                                                        [static_cast<std::size_t>(r)]);
        if (img) zBuffer->addImage(0, img, 0, sx, sy, 1, 1, 255, 255, 255, 0, 1, 1, -1);
      }
    }
  }
  for (const auto& o : podlogi)
    if (o) plain(1, TObrazek::getImgByID(listaPodlog, o->id), o->x, o->y);
  for (const auto& o : plamy) {
    if (!o) continue;
    const int sx = o->x - widokX(), sy = o->y - widokY();
    // A rough test with a fixed margin of 256 pixels; _dodajObrazek tests again with the picture's
    // real size.
    if (-256 < sx && sx < kMapaParkuRysujScreenW && -256 < sy && sy < kMapaParkuRysujScreenH)
      plain(0, TObrazek::getImgByID(listaPlam, o->id), o->x, o->y);
  }
  // The shadow stays at the ground point while the ball itself is drawn h pixels higher further
  // down.
  for (const auto& b : pilki)
    if (b)
      _dodajObrazek(1, TPilka::cien, static_cast<int>(b->x), static_cast<int>(b->y), 0, 1, b->skcx,
                    b->skcy, 0.6f);
  for (const auto& o : rosliny) {
    const auto rec = o ? TRoslina::getByID(o->id) : nullptr;
    // Flowers go under the ponies, which fits their taking no cells in the walk grid.
    if (rec) plain(rec->typ == "kwiat" ? 1 : 2, TRoslina::getImageByID(o->id, o->frame), o->x, o->y);
  }
  for (const auto& b : pilki)
    if (b)
      _dodajZabawke(2, TZabawka::getImgByID(b->id, static_cast<int>(b->f)), static_cast<int>(b->y),
                    static_cast<int>(b->x), static_cast<int>(b->y - b->h), 1, b->skalaPx,
                    b->skalaPy, 1);
  for (const auto& o : dekory)
    if (o) plain(2, TObrazek::getImgByID(listaDekorow, o->id), o->x, o->y);
  for (const auto& o : specjalne)
    if (o) plain(2, TObrazek::getImgByID(listaScenerii, o->id), o->x, o->y);
  // Only constructions pass on the opBlend of their record, so they alone can turn half
  // transparent over a pony.
  for (const auto& o : konstrukcje)
    if (o)
      _dodajObrazek(2, TObrazek::getImgByID(listaKonstrukcji, o->id), o->x, o->y,
                    TObrazek::getOpBlendByID(listaKonstrukcji, o->id), 1, 1, 1, 1);
  for (const auto& o : listaKolektorow)
    if (o) plain(2, TObrazek::getImgByID(listaZbieractwa, o->id), o->x, o->y);
  for (const auto& o : plotki)
    if (o) plain(2, TPlotek::getGFXByID(o->id, o->frame), o->x, o->y);
  return 0;
}
