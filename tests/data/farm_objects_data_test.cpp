// The shipped farm objects: where a click answers, the player sees the object. For every
// trough, bed, piece of equipment, collectable (on the farm and in the parks), ball,
// hopscotch field and rocket launcher the generated pictures, placed by their hot spots as
// the farm draws them, cover the area that the farm's pointer tests take, the middle of the
// pictures (where their labels sit) answers a click, and the spot where a pony works at the
// object lies beside its pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/sklep.h"
#include "economy/stajnia.h"
#include "farm/catalogues/catalogue_lists.h"
#include "farm/farma.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace farm_objects_data_test {

namespace {

// One picture of an object, its handle at (x, y) in the object's own pixels.
struct Piece {
  std::shared_ptr<plat::Image> img;
  int x = 0, y = 0;
};

struct Object {
  std::string name;
  std::vector<Piece> pieces;
  // The pointer test: whether a point, in the object's own pixels, picks the object.
  std::function<bool(int, int)> picks;
  // The area the pointer test takes, for walking it.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Where a pony sent there works, when it has such a spot.
  bool hasSpot = false;
  int spotX = 0, spotY = 0;
};

bool opaque(const Object& o, int x, int y) {
  for (const auto& p : o.pieces) {
    if (!p.img) continue;
    const int px = x - p.x + static_cast<int>(p.img->handleX());
    const int py = y - p.y + static_cast<int>(p.img->handleY());
    const plat::Pixmap& pm = p.img->frame(0);
    if (px >= 0 && py >= 0 && px < pm.width() && py < pm.height() &&
        (pm.readPixel(px, py) >> 24) > 128)
      return true;
  }
  return false;
}

// The pictures' joint bounding box.
void bounds(const Object& o, int& l, int& t, int& r, int& b) {
  l = t = 1 << 20, r = b = -(1 << 20);
  for (const auto& p : o.pieces) {
    if (!p.img) continue;
    const int x = p.x - static_cast<int>(p.img->handleX());
    const int y = p.y - static_cast<int>(p.img->handleY());
    l = std::min(l, x), t = std::min(t, y);
    r = std::max(r, x + p.img->width()), b = std::max(b, y + p.img->height());
  }
}

// The middle of the pictures' joint bounding box.
bool middle(const Object& o, int& mx, int& my) {
  int l, t, r, b;
  bounds(o, l, t, r, b);
  mx = (l + r) / 2, my = (t + b) / 2;
  return l < r;
}

std::shared_ptr<plat::Image> image(const auto& list, int id) {
  return TObrazek::getImgByID(list, id);
}

class ShippedFarmObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<InGameFolder>(GAME_BUILD_DIR);
    ASSERT_TRUE(game->entered);
    testing::internal::CaptureStdout();
    const int loaded = farma->reloadElements();
    clearArticles();
    std::string jedn;
    readArticles("dane/lang/eng/artykuly.tsc", jedn);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(loaded, 0);
  }
  void TearDown() override {
    clearArticles();
    game.reset();
  }
  // The reader appends to the shop's lists.
  static void clearArticles() {
    listaZywnosci.clear();
    listaZabawek.clear();
    listaUpominkow.clear();
    listaRzeczyOsobistych.clear();
  }

  std::unique_ptr<InGameFolder> game;
};

// Bounds below are those of the farm's pointer tests: a trough answers 35 pixels either
// side of its centre and 10 above and below, a bed in the 90-pixel square from its
// picture's corner, equipment in its width and height from its position, a collectable
// within its hot spot's distances either side (the park's test too), a ball at rest and a
// hopscotch field within 20 pixels of their point, a launcher from 25 pixels left of its
// point to 20 right and from 20 above to 40 below.
std::vector<Object> farmObjects() {
  std::vector<Object> out;
  for (const auto& c : listaKonstrukcji) {
    auto k = std::dynamic_pointer_cast<TKonstrukcja>(c);
    if (!k || k->typ != "KORYTO") continue;
    const int cx = -k->hx + k->cx, cy = -k->hy + k->cy;
    // The eating point: 5 pixels below the picture, moved by the record's feeding offset.
    const int ex = -k->hx + k->cx + k->px, ey = -k->hy + (k->img ? k->img->height() : 0) + 5 + k->py;
    out.push_back({"trough " + k->plik, {{k->img, 0, 0}},
                   [=](int x, int y) { return x > cx - 35 && x < cx + 35 && y > cy - 10 && y < cy + 10; },
                   cx - 35, cy - 10, cx + 35, cy + 10, true, ex, ey});
  }
  for (const auto& f : listaPodlog) {
    if (!f || (f->typ != "leze" && f->typ != "leze-S")) continue;
    const int x0 = -f->hx, y0 = -f->hy;
    out.push_back({"bed " + f->plik, {{f->img, 0, 0}},
                   [=](int x, int y) { return x > x0 && x < x0 + 90 && y > y0 && y < y0 + 90; },
                   x0, y0, x0 + 90, y0 + 90});
  }
  for (const auto& s : listaSpecjalnych) {
    if (!s) continue;
    // A pony sent there walks to the free cell nearest the record's centre.
    Object o{"equipment " + s->tytul, {}, nullptr, 0, 0, s->szerokosc, s->wysokosc, true, s->cx, s->cy};
    for (const auto& part : s->dekory)
      if (part) o.pieces.push_back({image(listaScenerii, part->id), part->x - s->hx, part->y - s->hy});
    for (const auto& part : s->podlogi)
      if (part) o.pieces.push_back({image(listaPodlog, part->id), part->x - s->hx, part->y - s->hy});
    const int w = s->szerokosc, h = s->wysokosc;
    o.picks = [=](int x, int y) { return x > 0 && x < w && y > 0 && y < h; };
    out.push_back(o);
  }
  for (const auto& c : listaZbieractwa) {
    if (!c || !c->img || c->rosnacy) continue;
    const int hx = c->hx, hy = c->hy;
    out.push_back({"collectable " + c->tytul, {{c->img, 0, 0}},
                   [=](int x, int y) { return x > -hx && x < hx && y > -hy && y < hy; }, -hx, -hy,
                   hx, hy});
  }
  const auto within20 = [](int x, int y) { return x > -20 && x < 20 && y > -20 && y < 20; };
  for (const auto& toy : listaZabawek) {
    if (!toy || (toy->typ != "pilka" && toy->typ != "klasy")) continue;
    // A ball lies on its ground point; a hopscotch field is drawn centred on its point.
    out.push_back({(toy->typ == "pilka" ? "ball " : "hopscotch ") + toy->tytul, {{toy->img, 0, 0}},
                   within20, -20, -20, 20, 20});
  }
  // Both layers of a launcher are drawn from their top left corner at its point.
  out.push_back({"launcher",
                 {{plat::loadImage("gfx/elements/slub/armata.png"), 0, 0},
                  {plat::loadImage("gfx/elements/slub/armata2.png"), 0, 0}},
                 [](int x, int y) { return x > -25 && x < 20 && y > -20 && y < 40; }, -25, -20, 20,
                 40});
  return out;
}

TEST_F(ShippedFarmObjects, PicturesCoverWhereAClickAnswers) {
  const auto objects = farmObjects();
  int troughs = 0, beds = 0, equipment = 0;
  for (const auto& o : objects) {
    SCOPED_TRACE(o.name);
    troughs += o.name.rfind("trough", 0) == 0;
    beds += o.name.rfind("bed", 0) == 0;
    equipment += o.name.rfind("equipment", 0) == 0;
    ASSERT_FALSE(o.pieces.empty());
    for (const auto& p : o.pieces) ASSERT_TRUE(p.img);
    int inside = 0, covered = 0;
    for (int y = o.y0; y <= o.y1; ++y)
      for (int x = o.x0; x <= o.x1; ++x)
        if (o.picks(x, y)) ++inside, covered += opaque(o, x, y);
    ASSERT_GT(inside, 0);
    // A bed answers in a square larger than the bed itself: there the whole picture answers.
    int shown = 0, answering = 0;
    for (const auto& p : o.pieces) {
      const int left = p.x - static_cast<int>(p.img->handleX());
      const int top = p.y - static_cast<int>(p.img->handleY());
      for (int y = 0; y < p.img->height(); ++y)
        for (int x = 0; x < p.img->width(); ++x)
          if ((p.img->frame(0).readPixel(x, y) >> 24) > 128) ++shown, answering += o.picks(left + x, top + y);
    }
    EXPECT_TRUE(covered * 10 >= inside * 7 || answering * 20 >= shown * 19)
        << covered << " of " << inside << " points that answer a click show the object, "
        << answering << " of " << shown << " of its points answer";
    int mx = 0, my = 0;
    ASSERT_TRUE(middle(o, mx, my));
    EXPECT_TRUE(o.picks(mx, my)) << "the pictures' middle (" << mx << ", " << my << ") does not answer";
    if (o.hasSpot) {
      // Beside the object, not out on the grass: within 20 pixels of its pictures.
      int l, t, r, b;
      bounds(o, l, t, r, b);
      const int dx = std::max({l - o.spotX, 0, o.spotX - r}), dy = std::max({t - o.spotY, 0, o.spotY - b});
      EXPECT_LE(std::max(dx, dy), 20) << "the working spot (" << o.spotX << ", " << o.spotY << ")";
    }
  }
  EXPECT_GE(troughs, 1);
  EXPECT_GE(beds, 1);
  EXPECT_GE(equipment, 8);
  EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                          [](const Object& o) { return o.name.rfind("ball", 0) == 0; }),
            2);
}

}  // namespace

}  // namespace farm_objects_data_test
