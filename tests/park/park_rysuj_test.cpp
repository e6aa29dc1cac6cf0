// The park picture headless: what the map queues on which layer and when it is off the
// screen, see-through constructions, ponies among the standing objects, shadows, the
// flush draw after a run of ponies, and the ponds' shimmer.
#include <algorithm>
#include <string>
#include <vector>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "park_fixture.h"
#include "ponies/kucyk_manager.h"
#include "ponies/pilka.h"

namespace parktest {
namespace {

using farmtest::construction;
using farmtest::decor;
using farmtest::plant;
using farmtest::stain;

// Works for any record type with an img field. The image is returned as well, so a test can name
// it in the log or compare it later. The last two arguments are the picture's anchor point.
template <class Rec>
std::shared_ptr<plat::Image> picture(const std::shared_ptr<Rec>& rec, int w, int h, float hx = 0,
                                     float hy = 0) {
  rec->img = image(w, h, hx, hy);
  return rec->img;
}

// Notes every pony rendered, in order with the draws.
class NotingManager : public TKucykManager {
 public:
  // Keeps a reference to the fixture's log, so the global manager must be reset before the fixture
  // goes, as TearDown does.
  explicit NotingManager(std::vector<std::string>& log) : log_(log) {}
  int init3d(const std::shared_ptr<TKucyk>& pony, float scale) override {
    // std::to_string writes six decimals, which is why the expected entries read "0.300000".
    log_.push_back("pony " + pony->imie + " " + std::to_string(scale));
    return 0;
  }

 private:
  std::vector<std::string>& log_;
};

class ParkDrawTest : public ParkTest {
 protected:
  void SetUp() override {
    ParkTest::SetUp();
    kucykManager = std::make_shared<NotingManager>(log);
    // These shadow and ring pictures are never entered in named, so their draws appear in the log
    // as "?".
    TKucykManager::cien = image(40, 20, 20, 10);
    TKucykManager::kolko = image(40, 20, 20, 10);
    // Image draws go into the same log as the rendered ponies, which makes the order between the
    // two kinds testable. The full records are kept in draws for checks of position, scale and
    // alpha.
    plat::setDrawRecorder([this](const plat::DrawRecord& d) {
      draws.push_back(d);
      if (d.kind == plat::DrawRecord::kImage) log.push_back(nameOf(d.img));
    });
  }
  void TearDown() override {
    kucykManager.reset();
    TKucykManager::cien.reset();
    TKucykManager::kolko.reset();
    // A static that the pond test sets. Clearing it here keeps it out of the tests that follow.
    TFarma::woda1.reset();
    ParkTest::TearDown();
  }
  std::string nameOf(const plat::Image* img) const {
    for (const auto& [name, i] : named)
      if (i.get() == img) return name;
    return "?";
  }
  const ZLayer& layer(int i) const { return *zBuffer->layers[static_cast<std::size_t>(i)]; }
  // Puts the whole offset into the pixel part and leaves the tile part at 0, so any view can be
  // set, negative ones included. An object at 500 + sx seen from view 500 stands at screen x = sx.
  void view(int x, int y) {
    map().ox = 0;
    map().osx = x;
    map().oy = 0;
    map().osy = y;
  }

  std::vector<std::string> log;
  // Holds the images as well as their names, so an address cannot be reused by another picture
  // while the log is compared by pointer.
  std::vector<std::pair<std::string, std::shared_ptr<plat::Image>>> named;
};

TEST_F(ParkDrawTest, GrassTilesNoFurtherOutThanOneTile) {
  auto grass = std::make_shared<TObrazek>();
  grass->id = 3;
  picture(grass, 128, 128);
  listaTraw.push_back(grass);
  map().szerokosc = map().wysokosc = 1;
  // Tile [1][1] has its corner at map point 0,0, so with the view at -x,-y it lands at screen x,y.
  map().trawa[1][1] = 3;
  struct Case {
    int x, y;
    // A tile that just touches the 800 x 600 screen still counts: at -128 its 128 pixels end
    // exactly at 0 and it is queued, at -129 it is not.
    bool queued;
  } cases[] = {{-128, 0, true}, {-129, 0, false}, {800, 0, true}, {801, 0, false},
               {0, -128, true}, {0, -129, false}, {0, 600, true}, {0, 601, false}};
  for (const auto& c : cases) {
    view(-c.x, -c.y);
    map().rysujFarme();
    EXPECT_EQ(layer(0).size(), c.queued ? 1u : 0u) << c.x << "," << c.y;
    if (!layer(0).empty()) {
      EXPECT_EQ(layer(0).front().x, c.x);
    }
    zBuffer->clearAllLayers();
  }
}

TEST_F(ParkDrawTest, StainsByTheirAnchorAndOtherObjectsByTheirBox) {
  auto big = stain(2);
  // Wider than the limit on purpose. At sx = -256 the picture would still reach 44 pixels into the
  // screen, yet the stain is not queued, so its own width plays no part.
  picture(big, 300, 40);
  auto bench = decor(1);
  // Anchored at its bottom edge, the bench covers sx to sx + 40 and sy - 30 to sy. Touching the
  // screen's edge is enough: sx = -40 ends at 0 and is queued, -41 is not.
  picture(bench, 40, 30, 0, 30);
  struct Case {
    int kind;  // 0 stain, 1 decoration
    int sx, sy;
    bool queued;
  } cases[] = {{0, -256, 100, false}, {0, -255, 100, true}, {0, 800, 100, false},
               {0, 100, -256, false}, {0, 100, 600, false}, {1, -40, 100, true},
               {1, -41, 100, false},  {1, 100, 0, true},     {1, 100, -1, false},
               {1, 800, 100, true},   {1, 801, 100, false}};
  for (const auto& c : cases) {
    map().plamy.clear();
    map().dekory.clear();
    auto& list = c.kind == 0 ? map().plamy : map().dekory;
    list.push_back(std::make_shared<TObiekt>(c.kind == 0 ? 2 : 1, 500 + c.sx, 500 + c.sy));
    view(500, 500);
    map().rysujFarme();
    // Stains lie on the ground layer 0, while decorations go to layer 2 with the ponies.
    const auto& l = layer(c.kind == 0 ? 0 : 2);
    EXPECT_EQ(l.size(), c.queued ? 1u : 0u) << c.kind << " " << c.sx << "," << c.sy;
    zBuffer->clearAllLayers();
  }
}

TEST_F(ParkDrawTest, SeeThroughConstructionOnlyWithAPonyStrictlyInsideItsRectangle) {
  auto wall = construction(6);
  // Standing at 100,200 the wall's rectangle runs from x 100 to 140 and y 150 to 200, borders
  // excluded. The anchor's 20 pixels do not shift it sideways: a pony at 139 is inside, one at 100
  // is not.
  picture(wall, 40, 50, 20, 50);
  wall->opBlend = 1;
  auto solid = construction(7);
  picture(solid, 40, 50, 20, 50);
  solid->opBlend = 2;
  map().konstrukcje.push_back(std::make_shared<TObiekt>(6, 100, 200));
  map().konstrukcje.push_back(std::make_shared<TObiekt>(7, 300, 200));
  struct Case {
    int x, y;
    std::string place;
    float alpha;
  } cases[] = {{120, 180, "PARK", 0.5f},  {100, 180, "PARK", 1},  {139, 151, "PARK", 0.5f},
               {140, 180, "PARK", 1},     {120, 150, "PARK", 1},  {120, 200, "PARK", 1},
               {120, 180, "FARMA", 0.5f}, {320, 180, "PARK", 1}};
  for (const auto& c : cases) {
    wyczyscKucyki();
    auto k = pony(0, 0, 2, 0, c.place);
    // Screen points are set by hand, since these are what the rectangle is compared with.
    k->screenx = c.x;
    k->screeny = c.y;
    map().rysujFarme();
    ASSERT_EQ(layer(2).size(), 2u);
    const auto& first = layer(2).front();
    EXPECT_FLOAT_EQ(first.a, c.alpha) << c.x << "," << c.y << " " << c.place;
    // A fully opaque image is marked simple, a see-through one is not.
    EXPECT_EQ(first.simple, c.alpha == 1 ? 1 : 0);
    EXPECT_FLOAT_EQ(layer(2).back().a, 1) << "opBlend 2 never turns see-through";
    zBuffer->clearAllLayers();
  }
}

TEST_F(ParkDrawTest, FlowersLieFlatOtherPlantsAndBallsStandAmongThePonies) {
  // The kind text picks the layer: "kwiat" goes flat on layer 1, "drzewo" stands on layer 2.
  auto tulip = plant(9, "kwiat");
  picture(tulip, 10, 10);
  auto oak = plant(4, "drzewo");
  picture(oak, 10, 10);
  auto toy = std::make_shared<TZabawka>();
  toy->id = 3;
  toy->frame[0] = image(10, 10);
  listaZabawek.push_back(toy);
  TPilka::cien = image(10, 10);
  map().dodajRosline(9, 50, 60, 0);
  map().dodajRosline(4, 80, 90, 0);
  // Thrown 40 high over ground point 200,300, so it is drawn at y = 260 while its key stays 200 +
  // 800 * 300 = 240200. A key from the raised y would be 208200 and would put it behind objects it
  // stands in front of.
  map().dodajPilke(3, 200, 300, 40);
  map().rysujFarme();
  ASSERT_EQ(layer(1).size(), 2u);
  EXPECT_EQ(layer(1).front().img, TPilka::cien) << "ball shadows before flowers";
  EXPECT_FLOAT_EQ(layer(1).front().a, 0.6f);
  EXPECT_EQ(layer(1).back().img, tulip->img);
  ASSERT_EQ(layer(2).size(), 2u);
  EXPECT_EQ(layer(2).front().img, oak->img);
  const auto& ball = layer(2).back();
  EXPECT_EQ(ball.y, 260) << "drawn raised by its height";
  EXPECT_EQ(ball.z, 200 + 800 * 300) << "sorted by its ground point";
  TPilka::cien.reset();
}

TEST_F(ParkDrawTest, ObjectsWithoutARecordQueueNothing) {
  // The objects stand at 100,100, within the screen, so it is the unknown id 31 that keeps them
  // out of the layers and not their position.
  for (auto* list : {&map().dekory, &map().specjalne, &map().konstrukcje,
                     &map().listaKolektorow, &map().plotki, &map().plamy, &map().rosliny,
                     &map().podlogi})
    list->push_back(std::make_shared<TObiekt>(31, 100, 100));
  map().szerokosc = map().wysokosc = 2;
  map().trawa[1][1] = 31;
  map().rysujFarme();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(layer(i).empty()) << i;
}

// ---------------------------------------------------------------- layer 2 with the ponies

TEST_F(ParkDrawTest, PoniesAreRenderedInPlaceFirstOnEqualKeysWithOneFlushPerRun) {
  auto grass = std::make_shared<TObrazek>();
  grass->id = 1;
  named.emplace_back("flush", picture(grass, 8, 8));
  listaTraw.push_back(grass);
  auto tree = image(10, 10);
  named.emplace_back("tree", tree);
  auto rock = image(10, 10);
  named.emplace_back("rock", rock);
  auto a = pony(100, 100);
  a->imie = "A";
  auto b = pony(300, 300);
  b->imie = "B";
  // The sort key is x + 800 * y of the ground point, 15 below the pony: 100 + 92000 = 92100. The
  // tree gets the same key, the first rock 92120, pony B 252300 and the last rock 320300.
  const int keyA = 100 + 800 * 115;
  zBuffer->addObject(2, a, 100, 115, 0);
  zBuffer->addImage(2, tree, 0, 100, 115, 1, 1, 255, 255, 255, 0, 1, 1, -1);
  zBuffer->addImage(2, rock, 0, 120, 115, 1, 1, 255, 255, 255, 0, 1, 1, -1);
  zBuffer->addObject(2, b, 300, 315, 0);
  zBuffer->addImage(2, rock, 0, 300, 400, 1, 1, 255, 255, 255, 0, 1, 1, -1);
  zBuffer->sortLayer(2);
  EXPECT_EQ(zBuffer->layers[2]->front().z, keyA);
  // Starts the log afresh, so it holds just what the next call draws.
  log.clear();
  p->rysujKuceIDrzewa();
  // The flush picture, grass 1, is drawn once when images follow a pony, and not between tree and
  // rock, where no pony came in between.
  const std::vector<std::string> order = {"?", "?", "pony A 0.300000", "flush", "tree", "rock",
                                          "pony B 0.300000", "flush", "rock"};
  EXPECT_EQ(log, order) << "two shadows, then the layer";
  EXPECT_TRUE(layer(2).empty());
  // Without grass 1 there is no flush draw at all.
  listaTraw.clear();
  // Queued again because the previous call emptied the layer.
  zBuffer->addObject(2, a, 100, 115, 0);
  zBuffer->addImage(2, tree, 0, 100, 115, 1, 1, 255, 255, 255, 0, 1, 1, -1);
  log.clear();
  p->rysujKuceIDrzewa();
  EXPECT_EQ(log, (std::vector<std::string>{"?", "?", "pony A 0.300000", "tree"}));
}

TEST_F(ParkDrawTest, OnlyPoniesOfThisMapOutsideTheAvatarCornerAreRendered) {
  struct Case {
    int x, y, mapNo;
    bool selected, rendered;
  } cases[] = {{700, 500, 0, true, false},  {672, 500, 0, true, true},  {800, 500, 0, true, true},
               {700, 480, 0, true, true},   {700, 500, 0, false, true}, {300, 300, 1, false, false}};
  for (const auto& c : cases) {
    wyczyscKucyki();
    // Another pony is the selected one, so what matters is that a selection exists, not that the
    // tested pony has it. It also throws a shadow of its own, hence the search by position further
    // down.
    auto other = pony(50, 50);
    auto k = pony(c.x, c.y, c.mapNo);
    k->imie = "K";
    p->kucyk = c.selected ? other : nullptr;
    zBuffer->addObject(2, k, c.x, c.y + 15, 0);
    log.clear();
    draws.clear();
    p->rysujKuceIDrzewa();
    const bool rendered = std::count(log.begin(), log.end(), "pony K 0.300000") == 1;
    EXPECT_EQ(rendered, c.rendered) << c.x << "," << c.y << " map " << c.mapNo;
    // A skipped pony of this map keeps its shadow.
    bool shadow = false;
    for (const auto& d : imagesOf(TKucykManager::cien))
      shadow |= d.x == static_cast<float>(c.x) && d.y == static_cast<float>(c.y) + 15;
    EXPECT_EQ(shadow, c.mapNo == 0);
  }
}

TEST_F(ParkDrawTest, ShadowsAndRingScaleWithAgeAndOnlyTheShadowTurns) {
  auto k = pony(200, 200);
  k->yr = 30;
  p->kucyk = k;
  // Passed on as the ring's alpha, while the shadow keeps its own 0.5.
  p->alfaRamki = 0.2f;
  struct Case {
    int wiek;
    float scale, below;
  } cases[] = {{5, 0.4f, 10.5f}, {20, 0.7f, 14.7f}, {40, 1, 15}};
  for (const auto& c : cases) {
    k->wiek = c.wiek;
    draws.clear();
    p->RysujCieniePodKucykami();
    const auto shadow = imagesOf(TKucykManager::cien);
    const auto ring = imagesOf(TKucykManager::kolko);
    ASSERT_EQ(shadow.size(), 1u);
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_NEAR(shadow[0].y, 200 + c.below, 1e-3) << c.wiek;
    EXPECT_FLOAT_EQ(shadow[0].sx, c.scale);
    // The shadow turns against the pony's yr, 30 giving -30, and the ring stays unturned.
    EXPECT_FLOAT_EQ(shadow[0].rotation, -30);
    EXPECT_FLOAT_EQ(shadow[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(ring[0].sx, c.scale);
    EXPECT_FLOAT_EQ(ring[0].rotation, 0);
    EXPECT_FLOAT_EQ(ring[0].alpha, 0.2f);
  }
  // Without a selected pony there is no ring, though the shadows are still drawn.
  p->kucyk = nullptr;
  draws.clear();
  p->RysujCieniePodKucykami();
  EXPECT_TRUE(imagesOf(TKucykManager::kolko).empty());
}

TEST_F(ParkDrawTest, PondsShimmerBetweenNoneAndATenth) {
  TFarma::woda1 = image(8, 8);
  auto rising = std::make_shared<TObiekt>(13, 400, 300);
  rising->czas = 9.5f;
  // For a pond, frame is the direction of its level czas: 1 rises, 0 falls. One step takes 9.5 to
  // the upper bound, where it is held at 10 and turned round. The falling one is held at 0 in the
  // same way.
  rising->frame = 1;
  auto falling = std::make_shared<TObiekt>(13, 400, 300);
  falling->czas = 0.5f;
  falling->frame = 0;
  auto high = std::make_shared<TObiekt>(13, 400, 300);
  // Cutting this level straight to 10 would give an alpha of 0.1. It has to come down gradually
  // instead.
  high->czas = 80;
  high->frame = 0;
  auto plain = std::make_shared<TObiekt>(12, 400, 300);
  plain->czas = 5;
  map().plamy = {rising, falling, high, plain};
  p->cyklWody();
  EXPECT_FLOAT_EQ(rising->czas, 10);
  EXPECT_EQ(rising->frame, 0);
  EXPECT_FLOAT_EQ(falling->czas, 0);
  EXPECT_EQ(falling->frame, 1);
  EXPECT_FLOAT_EQ(plain->czas, 5) << "not a pond";
  const auto water = imagesOf(TFarma::woda1);
  // The pond whose level has just reached 0 is still drawn, and the stain with id 12 is not, which
  // leaves three draws in the order of the list.
  ASSERT_EQ(water.size(), 3u);
  // The alpha is a hundredth of the level, so 10 gives 0.1.
  EXPECT_FLOAT_EQ(water[0].alpha, 0.1f);
  EXPECT_GT(water[2].alpha, 0.76f) << "a level above 10 falls from where it is";
  EXPECT_FLOAT_EQ(water[0].x, 400 - 64);
}

}  // namespace
}  // namespace parktest
