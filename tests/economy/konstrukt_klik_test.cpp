// The building tool's clicks: fence runs laid piece by piece while the cash lasts, each
// tab's placing with its price, sound and text, the walks planned again, the removal of
// every kind for its price with the store and in-use refusals, the lesson's steps, and the
// starter articles in the farm's last rows.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/building_fixture.h"
#include "economy/zakupy.h"
#include "platform/random.h"
#include "shell/main_gui.h"

namespace building {
namespace {

// The placing tests hold an article, set the pointer and call use(); the removal ones also call
// update() first, since that picks the article under the pointer for use() to take away.
class ToolClick : public BuildingTest {
 protected:
  // The map point of each placed fence piece, in the order the farm got them.
  std::vector<std::pair<int, int>> fencePoints() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& o : farm->plotki) out.emplace_back(o->x, o->y);
    return out;
  }
  // Blocks the grid cell under the corner of a 60 x 20 piece at the map point.
  void blockPiece(int x, int y) { va((x - 30) / 15, (y - 10) / 15) = -1; }
  void store(int units) {
    auto a = std::make_shared<TArt>();
    a->id = 1;
    a->liczba = units;
    farm->listaKupionejZywnosci.push_back(a);
  }
};

// ---- fences ----

TEST_F(ToolClick, RunDirectionFollowsTheDragsWholeDegrees) {
  // Each pair of drags lies on either side of a whole degree: 100, 44 is 23.7 degrees and gives
  // direction 0, 100, 45 is 24.2 and gives 1. y grows downwards, so a drag straight up is 6 and
  // straight down 2. A drag of no length still lays a piece, in direction 0.
  struct Case {
    int dx, dy, d;
  } cases[] = {{100, 44, 0},  {100, 45, 1},  {-100, -42, 4},  {-100, -43, 5},
               {100, -40, 0}, {100, -41, 7}, {-100, -196, 5}, {-100, -197, 6},
               {0, 0, 0},     {0, -90, 6},   {0, 90, 2},      {-90, 0, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    farm->plotki.clear();
    farm->sprawdzVA();
    holdFence(1, 60, 20, 0);
    konstrukt->postawPlot(400, 300, 400 + c.dx, 300 + c.dy);
    ASSERT_FALSE(farm->plotki.empty());
    EXPECT_EQ(farm->plotki.front()->frame, c.d);
  }
}

// The 300 px between the clicks hold five whole 60 px pictures, and one more piece makes six. They
// stand 60 - 15 = 45 apart, so the last is at 228 + 5 * 45 = 453. Each piece costs 10 and has its
// own sound 2 and price text, while sound 6 plays once for the run.
TEST_F(ToolClick, TwoClicksLayARunOfPiecesAStepShortOfAPicture) {
  holdFence(1, 60, 20, 10);
  view(128, 0);
  pointer(100, 300);
  konstrukt->use();
  EXPECT_EQ(konstrukt->xPlotka, 228) << "the first click keeps its map point";
  EXPECT_EQ(konstrukt->yPlotka, 300);
  EXPECT_TRUE(farm->plotki.empty());
  EXPECT_EQ(KasaGracza->cash, kCash);
  pointer(400, 300);
  konstrukt->use();
  // -1 means that no run is open, so the next click sets a new start.
  EXPECT_EQ(konstrukt->xPlotka, -1);
  // Six pieces 45 apart, added from the last one back.
  const std::vector<std::pair<int, int>> want = {{453, 300}, {408, 300}, {363, 300},
                                                 {318, 300}, {273, 300}, {228, 300}};
  EXPECT_EQ(fencePoints(), want);
  EXPECT_EQ(KasaGracza->cash, kCash - 60);
  EXPECT_EQ(count(6), 1);
  EXPECT_EQ(count(2), 6);
  EXPECT_EQ(listaLTekstow.size(), 6u);
  EXPECT_EQ(konstrukt->obiekt->id, 1) << "the fence stays held";
}

// 200 / 60 is 3 and 95 / 20 is 4 in whole numbers; their length is the root of 9 + 16, which is 5,
// and the starting piece makes six.
TEST_F(ToolClick, DiagonalRunCountsTheLengthOfBothCounts) {
  holdFence(1, 60, 20, 0);
  // nx 3, ny 4 on a drag of 24 degrees.
  konstrukt->postawPlot(100, 300, 300, 395);
  EXPECT_EQ(farm->plotki.size(), 6u);
  for (const auto& o : farm->plotki) EXPECT_EQ(o->frame, 1);
  EXPECT_EQ(farm->plotki.front()->x, 100 + 5 * 45);
  EXPECT_EQ(farm->plotki.front()->y, 300 - 5 * 15);
}

// Cash cuts the run before it is laid: 30 pays for the three pieces nearest the start, though they
// are added from the last one back. A blocked piece is skipped without cost and the ones behind it
// still stand.
TEST_F(ToolClick, RunStopsWhereTheCashEndsAndSkipsBlockedPieces) {
  struct Case {
    const char* what;
    int cash;
    std::vector<int> blocked;  // pieces
    std::vector<int> placed;   // pieces, in the order added
  } cases[] = {
      {"cash for three", 30, {}, {2, 1, 0}},
      {"a blocked middle", kCash, {2}, {5, 4, 3, 1, 0}},
      {"none fit", kCash, {0, 1, 2, 3, 4, 5}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    farm->plotki.clear();
    farm->sprawdzVA();
    sounds.clear();
    listaLTekstow.clear();
    KasaGracza->cash = c.cash;
    holdFence(1, 60, 20, 10);
    for (int i : c.blocked) blockPiece(100 + 45 * i, 300);
    // Sets the run's start by hand in place of the first click, so use() below acts as the second.
    konstrukt->xPlotka = 100;
    konstrukt->yPlotka = 300;
    pointer(400, 300);
    konstrukt->use();
    std::vector<std::pair<int, int>> want;
    for (int i : c.placed) want.emplace_back(100 + 45 * i, 300);
    EXPECT_EQ(fencePoints(), want);
    const int n = static_cast<int>(c.placed.size());
    EXPECT_EQ(KasaGracza->cash, c.cash - 10 * n);
    EXPECT_EQ(count(2), n);
    EXPECT_EQ(static_cast<int>(listaLTekstow.size()), n);
    EXPECT_EQ(count(6), 1) << "the fence sound plays once, whatever is laid";
    EXPECT_EQ(konstrukt->xPlotka, -1);
  }
}

// The preview has one answer for the run: a single blocked piece of the six turns them all red and
// sets nieMoznaStawiac. The free pass comes first, to show that the block alone makes the change.
TEST_F(ToolClick, OneBlockedPieceTurnsTheWholePreviewRed) {
  auto f = holdFence(1, 60, 20, 0);
  konstrukt->xPlotka = 100;
  konstrukt->yPlotka = 300;
  for (bool blocked : {false, true}) {
    SCOPED_TRACE(blocked);
    farm->sprawdzVA();
    if (blocked) blockPiece(100 + 45 * 3, 300);
    pointer(400, 300);
    konstrukt->update();
    draws.clear();
    konstrukt->draw();
    const auto pieces = imagesOf(f->obr[0].get());
    ASSERT_EQ(pieces.size(), 6u);
    for (const auto& p : pieces) {
      EXPECT_EQ(p.g, blocked ? 0 : 255);
      EXPECT_FLOAT_EQ(p.alpha, 0.4f);
    }
    EXPECT_EQ(konstrukt->nieMoznaStawiac, blocked ? 1 : 0);
  }
}

// A piece whose mask reaches left of the grid does not stand; nothing off the grid is read.
TEST_F(ToolClick, PieceReachingOffTheGridIsRefused) {
  // sprawdzVa() answers 1 when the piece fits, the other way round from nieMoznaStawiac. The
  // piece's corner for x 60 is at 30 px, cell 2, and the mask offset of -3 moves it to cell -1,
  // off the grid; for x 200 the corner cell is 11 and the mask starts at 8.
  auto f = holdFence(1, 60, 20, 0);
  f->xo[0] = -3;
  EXPECT_EQ(konstrukt->sprawdzVa(f, 0, 200, 300), 1);
  EXPECT_EQ(konstrukt->sprawdzVa(f, 0, 60, 300), 0);
  f->tabs[0][0][0] = 3;
  EXPECT_EQ(konstrukt->sprawdzVa(f, 0, 60, 300), 0) << "any cell of its mask";
  f->tabs[0][0][0] = 0;
  // Mask column 5 lands on cell 2 - 3 + 5 = 4, so once column 0 is empty the piece stands: empty
  // mask cells may hang off the grid.
  f->tabs[0][5][0] = 1;
  EXPECT_EQ(konstrukt->sprawdzVa(f, 0, 60, 300), 1) << "a mask cell on the grid";
}

// ---- placing ----

TEST_F(ToolClick, EachTabPlacesPaysSoundsAndShowsItsPrice) {
  // The first sound belongs to the tab, the second tells a paid article (2) from a free one (3).
  // Paths give no price text. Tab 2 is left to the fence tests above.
  struct Case {
    const char* what;
    int tab;
    int price;
    std::vector<int> sounds;
    bool text;
  } cases[] = {
      {"decoration", 0, 25, {7, 2}, true}, {"free decoration", 0, 0, {7, 3}, true},
      {"plant", 1, 25, {8, 2}, true},      {"equipment", 3, 25, {6, 2}, true},
      {"stable", 4, 25, {6, 2}, true},     {"path", 5, 25, {7, 2}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new tool, empty lists and a rebuilt grid, because all of them are placed at
    // the same point and the last case's article could block the next.
    farmtest::clearRecords();
    konstrukt = std::make_shared<TKonstrukt>();
    for (auto* l :
         {&farm->dekory, &farm->rosliny, &farm->specjale, &farm->chodniki, &farm->stajnie})
      l->clear();
    farm->sprawdzVA();
    sounds.clear();
    listaLTekstow.clear();
    KasaGracza->cash = kCash;
    TFarma::ObjList* list = nullptr;
    if (c.tab == 0) {
      holdDecor(3, {}, c.price);
      list = &farm->dekory;
    }
    if (c.tab == 1) {
      auto p = farmtest::plant(3, "drzewo");
      p->cena = c.price;
      hold(1, p);
      list = &farm->rosliny;
    }
    if (c.tab == 3) {
      auto s = holdEquipment(3, "PRYSZNIC", {}, c.price);
      s->adx = 30;
      s->ady = 55;
      list = &farm->specjale;
    }
    if (c.tab == 4) {
      auto s = holdStable(3, {}, c.price);
      s->adx = 10;
      s->ady = 10;
      list = &farm->stajnie;
    }
    if (c.tab == 5) {
      holdPath(3, c.price);
      list = &farm->chodniki;
    }
    pointer(307, 307);
    konstrukt->use();
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front()->id, 3);
    EXPECT_EQ(KasaGracza->cash, kCash - c.price);
    EXPECT_EQ(sounds, c.sounds);
    ASSERT_EQ(listaLTekstow.size(), c.text ? 1u : 0u);
    if (c.text) {
      const auto& t = *listaLTekstow.front();
      EXPECT_EQ(t.t, std::to_string(c.price));
      EXPECT_EQ(t.rgbG, 0);
      EXPECT_EQ(t.docy, t.yz - 50);
      // At the anchor: the point less the record's offset for equipment and stables.
      EXPECT_EQ(t.xz, c.tab == 3 ? 307 - 30 : c.tab == 4 ? 307 - 10 : 307);
    }
    EXPECT_EQ(konstrukt->Kat, c.tab) << "the article stays held";
    if (c.tab == 4) {
      // The pointer at 307 less the offset of 10 is 297; whole-number division gives cell 19, so
      // the stable stands at 285 while its price text stays at 297.
      EXPECT_EQ(list->front()->x, 297 / 15 * 15) << "the stable lands on whole cells";
    }
  }
}

TEST_F(ToolClick, FlowersLandWithinHalfACellSidewaysAndLeaveTheGridFree) {
  // A fixed seed makes the 200 shifts the same in each run, so both ends, -7 and 7, can be
  // expected for certain.
  plat::seedRandom(7);
  auto flower = farmtest::plant(1, "kwiat");
  hold(1, flower);
  const auto before = farm->VA;
  std::set<int> xs;
  for (int i = 0; i < 200; ++i) {
    pointer(300, 300);
    // All 200 go onto one spot, which works because a flower leaves the grid unmarked.
    konstrukt->use();
    const auto& o = farm->rosliny.back();
    xs.insert(o->x - 300);
    EXPECT_EQ(o->y, 300);
    EXPECT_EQ(listaLTekstow.back()->xz, o->x) << "the price at the shifted point";
  }
  EXPECT_EQ(*xs.begin(), -7);
  EXPECT_EQ(*xs.rbegin(), 7);
  EXPECT_EQ(farm->VA, before);
  hold(1, farmtest::plant(2, "drzewo"));
  pointer(500, 300);
  konstrukt->use();
  EXPECT_EQ(va(500 / 15, 300 / 15), -1) << "other plants mark the grid";
}

TEST_F(ToolClick, BedIsLaidAsItsFloorAtTheAnchor) {
  auto bed = holdEquipment(9, "LEZE", {}, 40);
  bed->adx = 15;
  bed->ady = 15;
  // The entry's own 50, 50 plays no part: the floor lands at the anchor, 307 - 15 = 292 both ways,
  // and the farm's equipment list stays empty. The price paid is the equipment's 40.
  bed->podlogi.push_back(std::make_shared<TObiekt>(2, 50, 50));
  pointer(307, 307);
  konstrukt->use();
  EXPECT_TRUE(farm->specjale.empty());
  ASSERT_EQ(farm->podlogi.size(), 1u);
  EXPECT_EQ(farm->podlogi.front()->id, 2);
  EXPECT_EQ(farm->podlogi.front()->x, 307 - 15);
  EXPECT_EQ(farm->podlogi.front()->y, 307 - 15);
  EXPECT_EQ(KasaGracza->cash, kCash - 40);
}

TEST_F(ToolClick, RefusedPlaceOrRemovalWithNothingPickedDoesNothing) {
  holdDecor(1, {{0, 0, 1}}, 5);
  // 307 / 15 is cell 20, so the one-cell mask meets the block and use() ends without a sound.
  va(20, 20) = -1;
  pointer(307, 307);
  konstrukt->use();
  EXPECT_TRUE(farm->dekory.empty());
  EXPECT_TRUE(sounds.empty());
  konstrukt->clear();
  removalMode();
  // update() hasn't run since the mode was set, so nothing is picked for this click to remove.
  konstrukt->use();
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(KasaGracza->cash, kCash);
}

// Lesson 1, step 23: the check shows an anchor x of 191 to 200 as placeable, the click
// refuses it.
TEST_F(ToolClick, StepAreasRefuseTheDropWithANope) {
  // Steps 21, 23 and 25 have the postawiono entries 0, 1 and 2, named by flag, and a refused drop
  // leaves its entry at 0.
  struct Case {
    int step, ax, ay;
    bool placed;
    int flag;
  } cases[] = {{23, 195, 150, false, 1},
               {23, 201, 150, true, 1},
               {21, 100, 150, true, 0},
               {25, 450, 130, true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.step) + " " + std::to_string(c.ax));
    konstrukt = std::make_shared<TKonstrukt>();
    farmtest::clearRecords();
    farm->specjale.clear();
    farm->sprawdzVA();
    sounds.clear();
    tutorialAt(1, c.step);
    auto s = holdEquipment(7, "PRYSZNIC");
    // Picks an offset of 45 to 59 that puts the pointer 7 px into a cell while the anchor stays
    // exactly on ax. For ax 195 it is 52, so the pointer is at 247 = 16 * 15 + 7. The added 15
    // keeps the remainder from being negative.
    s->adx = ((7 - c.ax) % 15 + 15) % 15 + 45;
    s->ady = ((7 - c.ay) % 15 + 15) % 15 + 45;
    pointer(c.ax + s->adx, c.ay + s->ady);
    konstrukt->update();
    ASSERT_EQ(konstrukt->nieMoznaStawiac, 0) << "the check lets it through";
    konstrukt->use();
    EXPECT_EQ(farm->specjale.size(), c.placed ? 1u : 0u);
    EXPECT_EQ(konstrukt->postawiono[static_cast<std::size_t>(c.flag)], c.placed ? 1 : 0);
    if (!c.placed) {
      ASSERT_EQ(sounds.size(), 1u);
      EXPECT_GE(sounds[0], 18);
      EXPECT_LE(sounds[0], 21);
    }
    EXPECT_EQ(WorldTime->krokTutoriala, c.step) << "equipment 7 moves no step";
  }
}

TEST_F(ToolClick, PlacingReroutesThePoniesWalkingOnTheFarm) {
  // Each walks to cell (30, 30); the decoration's mask covers it.
  const auto walker = [&](const std::string& place, int stranger) {
    auto k = pony(100 + 30 * static_cast<int>(listaKucykow.size()), 100, place);
    k->akcja = "goto";
    k->obcy = stranger;
    k->cdxp = 30 * 15 + 7;
    k->cdyp = 30 * 15 + 7;
    return k;
  };
  const auto own = walker("FARMA", 0);
  const auto stranger = walker("FARMA", 1);
  const auto away = walker("PARK", 0);
  // A one-cell mask right on the walkers' goal leaves it out of reach, so placing stops both
  // ponies on the farm with noaction; the one in the park keeps its walk, though its goal has the
  // same numbers.
  holdDecor(1, {{0, 0, 1}});
  pointer(30 * 15 + 7, 30 * 15 + 7);
  konstrukt->use();
  ASSERT_EQ(farm->dekory.size(), 1u);
  EXPECT_EQ(own->akcja, "noaction");
  EXPECT_EQ(stranger->akcja, "noaction");
  EXPECT_EQ(away->akcja, "goto");
  EXPECT_EQ(count(0), 1) << "a click for the own pony only";
  EXPECT_EQ(count(18) + count(19) + count(20) + count(21), 1) << "and its refusal";
}

// The starter catalogues for one test; the pictures their run hands to the farm's class
// and the light go back afterwards.
class StarterCatalogues {
 public:
  // reloadElements() returns 0 on success, and loaded stays false without a farm. What the loading
  // prints is captured and dropped, so the test has to check loaded to learn of a failure.
  StarterCatalogues() {
    testing::internal::CaptureStdout();
    loaded = farma && farma->reloadElements() == 0;
    testing::internal::GetCapturedStdout();
  }
  ~StarterCatalogues() {
    TFarma::woda1 = woda1_;
    TFarma::woda2 = woda2_;
    TFarma::woda3 = woda3_;
    TFarma::kropla = kropla_;
    TFarma::klucz = klucz_;
    swiatlo = swiatlo_;
    listaScenerii.clear();
    listaZbieractwa.clear();
    listaTraw.clear();
  }
  StarterCatalogues(const StarterCatalogues&) = delete;
  StarterCatalogues& operator=(const StarterCatalogues&) = delete;

  bool loaded = false;

 private:
  // These initialisers run before the constructor's body, so they hold the pictures as they were
  // before reloadElements() is called.
  std::shared_ptr<plat::Image> woda1_ = TFarma::woda1, woda2_ = TFarma::woda2,
                               woda3_ = TFarma::woda3, kropla_ = TFarma::kropla,
                               klucz_ = TFarma::klucz, swiatlo_ = swiatlo;
};

// A farm 10 tiles high seen from its lowest view, where the bottom panel covers the last
// 129 px (map y 1151 on): a starter article clicked on free ground in those rows lands and
// is paid as on free ground mid-farm, 300 px higher, and marks the same footprint.
TEST_F(ToolClick, StarterArticlesStandInTheRowsUnderThePanelAsAnywhereElse) {
  StarterCatalogues starter;
  ASSERT_TRUE(starter.loaded);
  farm->szerokosc = 18;
  farm->wysokosc = 10;
  // The view's top is 1280 - 600 = 680 with a screen 600 high. The shift of 300 px is a whole
  // number of 15 px cells, 20, so both clicks fall at the same place within a cell and can mark
  // alike.
  constexpr int kViewY = 128 * 10 - 600, kShift = 300;
  view(0, kViewY);
  struct Case {
    const char* what;
    int tab, id;
    // Map y of the click in the strip: the footprint's last row is row 83, the last one
    // above the bottom border.
    int y;
    TFarma::ObjList* list;
  } cases[] = {
      {"bench", 0, 1, 1250, &farm->dekory},
      {"apple tree", 1, 1, 1235, &farm->rosliny},
      {"shower", 3, 1, 1220, &farm->specjale},
      {"bed", 3, 9, 1250, &farm->podlogi},
      {"small stable", 4, 1, 1200, &farm->stajnie},
  };
  // The cells one placement changed; the mid-farm ones are moved down by the shift.
  struct Mark {
    int x, y, v;
    // Lets the two mark vectors be compared as wholes; both are gathered in the same scan order.
    bool operator==(const Mark&) const = default;
  };
  for (const auto& c : cases) {
    std::vector<Mark> marks[2];
    for (int spot = 0; spot < 2; ++spot) {
      SCOPED_TRACE(std::string(c.what) + (spot == 0 ? " mid-farm" : " in the last rows"));
      for (auto* l : {&farm->dekory, &farm->rosliny, &farm->specjale, &farm->podlogi,
                      &farm->konstrukcje, &farm->stajnie})
        l->clear();
      farm->sprawdzVA();
      KasaGracza->cash = kCash;
      konstrukt = std::make_shared<TKonstrukt>();
      int price = -1;
      if (c.tab == 0 || c.tab == 1) {
        const std::shared_ptr<TObrazek> rec =
            c.tab == 0 ? std::shared_ptr<TObrazek>(TDekor::getByID(c.id))
                       : std::shared_ptr<TObrazek>(TRoslina::getByID(c.id));
        ASSERT_TRUE(rec);
        hold(c.tab, rec);
        price = rec->cena;
      } else if (c.tab == 3) {
        konstrukt->Kat = 3;
        konstrukt->specjal = TSpecjalny::getById(c.id);
        ASSERT_TRUE(konstrukt->specjal);
        price = konstrukt->specjal->cena;
      } else {
        konstrukt->Kat = 4;
        konstrukt->stajnia = TStajnia::getById(c.id);
        ASSERT_TRUE(konstrukt->stajnia);
        price = konstrukt->stajnia->cena;
      }
      const auto before = farm->VA;
      const int y = c.y - (spot == 0 ? kShift : 0);
      // The player's click through the farm's mouse handling.
      pointer(400, y - kViewY);
      mouse->leftPressed = 1;
      farm->pointAndClick();
      mouse->leftPressed = 0;
      EXPECT_EQ(c.list->size(), 1u) << "placed";
      EXPECT_EQ(KasaGracza->cash, kCash - price) << "paid";
      const int top = spot == 0 ? kShift / farm->rz : 0;
      for (int x = 0; x < TFarma::kVASize; ++x)
        for (int r = 0; r < TFarma::kVASize; ++r) {
          const int v = farm->VA[std::size_t(x)][std::size_t(r)];
          if (v != before[std::size_t(x)][std::size_t(r)]) marks[spot].push_back({x, r + top, v});
        }
    }
    SCOPED_TRACE(c.what);
    // Without this, two empty lists would compare equal and a placement that marks nothing would
    // pass.
    EXPECT_FALSE(marks[1].empty());
    EXPECT_TRUE(marks[0] == marks[1]) << "the same footprint, 20 rows lower";
    int lowest = 0;
    for (const auto& m : marks[1]) lowest = std::max(lowest, m.y);
    EXPECT_EQ(lowest, 83) << "the footprint's last row";
  }
}

// ---- removing ----

TEST_F(ToolClick, RemovalTellsKindsApartByPictureAndRefundsThePick) {
  // Plant and decoration share id 3, so the id can't tell which was picked; the refund of 22
  // instead of 11 shows that the decoration's record was used.
  auto p = farmtest::plant(3, "drzewo");
  p->img = farmtest::picture(40, 40);
  p->cena = 11;
  auto d = farmtest::decor(3);
  d->img = farmtest::picture(40, 40);
  d->cena = 22;
  place(farm->rosliny, 3, 100, 100);
  auto deco = place(farm->dekory, 3, 300, 100);
  removalMode();
  pointer(320, 120);
  konstrukt->update();
  konstrukt->use();
  EXPECT_EQ(farm->rosliny.size(), 1u);
  EXPECT_TRUE(farm->dekory.empty());
  EXPECT_EQ(KasaGracza->cash, kCash + 22);
  ASSERT_EQ(listaLTekstow.size(), 1u);
  // Runs the other way from a purchase: the text starts 50 above the article's y of 100 and comes
  // down to it.
  EXPECT_EQ(listaLTekstow.front()->yz, 50);
  EXPECT_EQ(listaLTekstow.front()->docy, 100);
  EXPECT_FALSE(konstrukt->obiekcior);
  EXPECT_EQ(konstrukt->usuwanie, 1) << "removal goes on";
}

TEST_F(ToolClick, EveryRemovalReleasesThePoniesAimedAtIt) {
  auto f = holdFence(1, 60, 20, 10);
  konstrukt->clear();
  auto piece = place(farm->plotki, 1, 300, 300);
  piece->frame = 0;
  auto k = pony(100, 100);
  k->dPrzedmiot = piece;
  k->akcja = "goto";
  k->akcja2 = "idzie";
  removalMode();
  pointer(301, 301);
  konstrukt->update();
  ASSERT_EQ(konstrukt->img, f->obr[0]);
  konstrukt->use();
  EXPECT_TRUE(farm->plotki.empty());
  // The pony held the piece as its goal, and a goal that is gone from the farm must be dropped
  // along with both actions.
  EXPECT_FALSE(k->dPrzedmiot);
  EXPECT_EQ(k->akcja, "noaction");
  EXPECT_EQ(k->akcja2, "noaction");
}

TEST_F(ToolClick, BedInUseStays) {
  auto bed = farmtest::floorTile(1);
  bed->typ = "leze";
  bed->img = farmtest::picture(40, 40);
  bed->cena = 40;
  auto o = place(farm->podlogi, 1, 100, 100);
  removalMode();
  pointer(120, 120);
  // In use comes first: the same bed has to survive that pass to be there for the second, which
  // removes it and pays 40 back.
  for (int used : {1, 0}) {
    SCOPED_TRACE(used);
    o->uzywany = used;
    konstrukt->update();
    konstrukt->use();
    EXPECT_EQ(farm->podlogi.size(), used ? 1u : 0u);
    EXPECT_EQ(KasaGracza->cash, used ? kCash : kCash + 40);
  }
}

// The stone count of the first scenario's hint: stones really removed, nothing else.
TEST_F(ToolClick, OnlyARemovedStoneCounts) {
  WorldTime->hintNumber = 1;
  WorldTime->scenariuszFileName = "singielka.tsc";
  // The decoration shares the stone's id 17 and is removed first, so a count kept by id alone
  // would already show 1.
  auto stone = farmtest::plant(17, "kamien");
  stone->img = farmtest::picture(40, 40);
  auto d = farmtest::decor(17);
  d->img = farmtest::picture(40, 40);
  place(farm->dekory, 17, 300, 100);
  place(farm->rosliny, 17, 100, 100);
  removalMode();
  pointer(320, 120);
  konstrukt->update();
  konstrukt->use();
  EXPECT_EQ(WorldTime->usunietoKamieni, 0) << "a decoration of a stone's id";
  pointer(120, 120);
  konstrukt->update();
  konstrukt->use();
  EXPECT_EQ(WorldTime->usunietoKamieni, 1);
}

TEST_F(ToolClick, TutorialRemovesOnlyItsUmbrella) {
  tutorialAt(1, 10);
  listaStrzalek.push_back(std::make_shared<TStrzalka>());
  // The wrong article comes first and leaves the arrow and the removal mode as they were, so the
  // second pass meets the same step 10.
  for (int id : {3, 2}) {
    SCOPED_TRACE(id);
    auto d = farmtest::decor(id);
    d->img = farmtest::picture(40, 40);
    place(farm->dekory, id, 100, 100);
    removalMode();
    pointer(120, 120);
    konstrukt->update();
    konstrukt->use();
    EXPECT_EQ(farm->dekory.size(), id == 2 ? 0u : 1u);
    EXPECT_EQ(listaStrzalek.empty(), id == 2) << "the arrows go with the umbrella";
    EXPECT_EQ(konstrukt->usuwanie, id == 2 ? 0 : 1) << "the lesson empties the tool";
    farm->dekory.clear();
  }
}

TEST_F(ToolClick, StorageBuildingStaysWhileItsFoodWouldNotFit) {
  loadTexts();
  auto shed = farmtest::equipment(4, "MAGAZYN");
  shed->szerokosc = shed->wysokosc = 40;
  shed->cena = 100;
  auto k = pony(500, 500);
  // The building stays when the stock is more than the farm holds without it: 60 - 20 leaves room
  // for 40, so 41 units keep it and 40 let it go. In plain int, INT_MIN - INT_MAX would overflow,
  // and a wrapped result of 1 would let the third case's building go.
  const struct {
    int shedHolds, farmHolds, stored;
    bool stays;
  } cases[] = {{20, 60, 41, true},
               {20, 60, 40, false},
               // Capacities at the int's ends leave room measured whole.
               {INT_MAX, INT_MIN, 1, true},
               {-2000000000, 2000000000, 1, false}};
  for (const auto& c : cases) {
    const int stored = c.stored;
    SCOPED_TRACE(std::to_string(c.shedHolds) + " " + std::to_string(stored));
    shed->pojemnosc = c.shedHolds;
    KasaGracza->cash = kCash;
    farm->specjale.clear();
    farm->listaKupionejZywnosci.clear();
    auto o = place(farm->specjale, 4, 100, 100);
    k->dPrzedmiot = o;
    k->akcja = "goto";
    store(stored);
    farm->pojemnosc = c.farmHolds;
    removalMode();
    pointer(120, 120);
    konstrukt->update();
    // Keeping the building opens a window, whose loop waits for an answer; answerWindows() sets a
    // frame hook that gives it, and the hook is taken off right after use().
    answerWindows();
    draws.clear();
    konstrukt->use();
    modal::frameHook = nullptr;
    EXPECT_EQ(farm->specjale.size(), c.stays ? 1u : 0u);
    EXPECT_EQ(KasaGracza->cash, c.stays ? kCash : kCash + 100);
    EXPECT_EQ(windowFrames > 0, c.stays);
    EXPECT_FALSE(k->dPrzedmiot) << "ponies let go also when it stays";
    EXPECT_EQ(k->akcja, "noaction");
    bool title = false;
    for (const auto& d : draws)
      title |= d.kind == plat::DrawRecord::kText && d.text == "The storage stays";
    EXPECT_EQ(title, c.stays);
  }
}

TEST_F(ToolClick, CropFieldGoesWithItsCropsForTheFieldsPrice) {
  auto field = farmtest::equipment(5, "POLETKO-M");
  field->szerokosc = field->wysokosc = 60;
  field->cena = 30;
  auto mine = place(farm->specjale, 5, 100, 100);
  // A field is in two lists, specjale and poletka, and both must lose it. Its crops point back to
  // it by wskaznik, which tells them from the second field's crop of the same kind, and that one
  // has to stay.
  farm->poletka.push_back(mine);
  auto other = place(farm->specjale, 5, 400, 400);
  farm->poletka.push_back(other);
  for (int i = 0; i < 3; ++i) farm->dodajChodowlany(6, 130 + 15 * i, 130, mine, 100);
  farm->dodajChodowlany(6, 430, 430, other, 100);
  // A crop at (130, 130) marks the cell above its own, (8, 7).
  ASSERT_EQ(va(130 / 15, 130 / 15 - 1), -1);
  removalMode();
  pointer(120, 120);
  konstrukt->update();
  konstrukt->use();
  EXPECT_EQ(farm->specjale, TFarma::ObjList{other});
  EXPECT_EQ(farm->poletka, TFarma::ObjList{other});
  ASSERT_EQ(farm->listaChodowlanych.size(), 1u);
  EXPECT_EQ(farm->listaChodowlanych.front()->wskaznik, other);
  EXPECT_EQ(KasaGracza->cash, kCash + 30);
  EXPECT_EQ(va(130 / 15, 130 / 15 - 1), 0) << "the crops' cells are free again";
}

TEST_F(ToolClick, StableStaysOverItsTroughsShareOrWhileInUse) {
  loadTexts();
  auto trough = farmtest::construction(1);
  trough->typ = "KORYTO";
  auto bedRec = farmtest::floorTile(2);
  auto st = farmtest::stable(1, 0, 0, {{1, {10, 10}}, {1, {40, 10}}}, {{2, {10, 40}}});
  st->szerokosc = st->wysokosc = 80;
  st->cena = 200;
  // The two troughs make up 10 of the farm's 60, so 50 units still fit without them and 51 don't.
  // Too much stock opens the window; a pony lying in the stable refuses without one, and with both
  // the window still comes.
  struct Case {
    const char* what;
    int stored;
    int used;
    bool removed;
    bool window;
  } cases[] = {{"over the share", 51, 0, false, true},
               {"a pony lying in it", 0, 1, false, false},
               {"in use and over", 51, 1, false, true},
               {"at the share", 50, 0, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto* l : {&farm->stajnie, &farm->konstrukcje, &farm->podlogi}) l->clear();
    farm->listaKupionejZywnosci.clear();
    KasaGracza->cash = kCash;
    farm->dodajStajnie(1, 300, 300);
    farm->podlogi.back()->uzywany = c.used;
    auto walker = pony(700, 500);
    walker->dPrzedmiot = farm->konstrukcje.front();
    store(c.stored);
    farm->pojemnosc = 60;
    removalMode();
    pointer(320, 320);
    konstrukt->update();
    ASSERT_EQ(konstrukt->stajniaDoUsuniecia, 1);
    answerWindows();
    konstrukt->use();
    modal::frameHook = nullptr;
    EXPECT_EQ(farm->stajnie.empty(), c.removed);
    EXPECT_EQ(farm->konstrukcje.empty(), c.removed);
    EXPECT_EQ(farm->podlogi.empty(), c.removed);
    EXPECT_EQ(KasaGracza->cash, c.removed ? kCash + 200 : kCash);
    EXPECT_EQ(windowFrames > 0, c.window);
    // Unlike with the storage building, a refused removal leaves the pony its goal.
    EXPECT_EQ(!walker->dPrzedmiot, c.removed) << "a pony on its way to a removed trough";
    wyczyscKucyki();
  }
}

TEST_F(ToolClick, PickWithoutItsRecordRemovesNothing) {
  auto shower = farmtest::equipment(1, "PRYSZNIC");
  shower->szerokosc = shower->wysokosc = 40;
  auto o = place(farm->specjale, 1, 100, 100);
  removalMode();
  pointer(120, 120);
  konstrukt->update();
  ASSERT_EQ(konstrukt->SPECJALNY, 1);
  // The record goes between the pick and the click, so use() finds nothing behind what it picked
  // and has to leave both the farm and the cash alone.
  listaSpecjalnych.clear();
  konstrukt->use();
  EXPECT_EQ(farm->specjale.size(), 1u);
  EXPECT_EQ(KasaGracza->cash, kCash);
}

TEST_F(ToolClick, RemovalAtStepFourShowsTipTwentyTwoAndMovesToFive) {
  tipExists(22);
  tutorialAt(1, 4);
  auto d = farmtest::decor(2);
  d->img = farmtest::picture(40, 40);
  place(farm->dekory, 2, 100, 100);
  removalMode();
  pointer(120, 120);
  konstrukt->update();
  answerWindows();
  konstrukt->use();
  EXPECT_TRUE(farm->dekory.empty());
  EXPECT_TRUE(tipShown(22));
  EXPECT_EQ(WorldTime->krokTutoriala, 5);
  EXPECT_EQ(WorldTime->czasTutoriala, now + 1000);
  // The lesson leaves a right press in the mouse state and ends the removal mode by itself.
  EXPECT_EQ(mouse->rightPressed, 1);
  EXPECT_EQ(konstrukt->usuwanie, 0);
}

// ---- the lesson's placing steps ----

TEST_F(ToolClick, LessonStepsMoveOnWhenTheirArticleIsPlaced) {
  // wait is added to the clock for czasTutoriala; the last four rows change the tab, the article
  // or the lesson and must move nothing. Step 2 takes article 2 from the decorations or the
  // stables.
  struct Case {
    int lesson, step;
    int kat, id;
    int next;
    int wait;  // -1: nothing moves
    int tip;
  } cases[] = {{1, 2, 0, 2, 3, 500, 20}, {1, 2, 4, 2, 3, 500, 20}, {1, 6, 3, 1, 7, 1440000, 25},
               {1, 21, 3, 5, 22, 0, 0},  {1, 23, 3, 10, 24, 0, 0}, {1, 25, 3, 4, 26, 0, 0},
               {1, 21, 0, 5, 21, -1, 0}, {1, 21, 3, 4, 21, -1, 0}, {1, 2, 0, 3, 2, -1, 0},
               {2, 6, 3, 1, 6, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lesson) + "/" + std::to_string(c.step) + " " +
                 std::to_string(c.kat) + " " + std::to_string(c.id));
    tutorialAt(c.lesson, c.step);
    // A value that no step here sets, so that a wait of 0 can be told from a time left alone.
    WorldTime->czasTutoriala = -5;
    listaPorad.clear();
    for (int t : {20, 25}) tipExists(t);
    listaStrzalek = {std::make_shared<TStrzalka>()};
    wyczyscKucyki();
    // The stranger comes first, so step 6 must pass it over to select the player's own pony.
    const auto stranger = pony(100, 100);
    stranger->obcy = 1;
    const auto own = pony(200, 100);
    farm->specjale.clear();
    // executeTutorial() is called without a click that places anything, so the shower it points at
    // is put on the farm by hand.
    place(farm->specjale, 1, 300, 200);
    konstrukt = std::make_shared<TKonstrukt>();
    konstrukt->Kat = c.kat;
    konstrukt->obiekt = std::make_shared<TDekor>();
    answerWindows();
    konstrukt->executeTutorial(c.id);
    modal::frameHook = nullptr;
    const bool moved = c.wait >= 0;
    EXPECT_EQ(WorldTime->krokTutoriala, moved ? c.next : c.step);
    EXPECT_EQ(WorldTime->czasTutoriala, moved ? now + c.wait : -5);
    EXPECT_EQ(konstrukt->Kat, moved ? -1 : c.kat) << "a completed step empties the tool";
    if (c.tip) {
      EXPECT_TRUE(tipShown(c.tip));
    }
    if (moved && c.step == 6) {
      ASSERT_EQ(listaStrzalek.size(), 1u);
      // 70 right of the shower's point.
      EXPECT_EQ(listaStrzalek.front()->x, 370);
      EXPECT_EQ(listaStrzalek.front()->y, 200);
      EXPECT_EQ(listaStrzalek.front()->doCzego, 1);
      EXPECT_EQ(farm->kucyk, own);
    }
    if (moved && c.step >= 21) {
      EXPECT_TRUE(listaStrzalek.empty());
    }
    if (moved && c.step == 2) {
      EXPECT_EQ(listaStrzalek.size(), 1u) << "step 2 keeps the arrows";
    }
  }
}

// The shower's tip opens over the task box as it was; the wash task follows once it closes.
TEST_F(ToolClick, StepSixSetsTheWashTaskAfterItsTip) {
  tutorialAt(1, 6);
  listaHintow.clear();
  for (int i = 1; i <= 10; ++i) listaHintow.push_back("task " + std::to_string(i));
  gornegui->ustawHint(9);
  tipExists(25);
  pony(200, 100);
  place(farm->specjale, 1, 300, 200);
  holdEquipment(1, "PRYSZNIC");
  answerWindows();
  // The hook from answerWindows() is kept and wrapped: each window frame first notes the task
  // box's text, then answers, so the list shows what stood behind the tip while it was open.
  const auto answer = modal::frameHook;
  std::vector<std::string> behind;
  modal::frameHook = [&] {
    behind.push_back(gornegui->hint);
    answer();
  };
  konstrukt->executeTutorial(1);
  modal::frameHook = nullptr;
  ASSERT_FALSE(behind.empty());
  for (const auto& h : behind) EXPECT_EQ(h, "Current task : task 9");
  EXPECT_EQ(gornegui->hint, "Current task : task 10");
  EXPECT_EQ(WorldTime->krokTutoriala, 7);
  listaHintow.clear();
}

TEST_F(ToolClick, StepSixWithABedOrNoOwnPonyPointsAtNothing) {
  tutorialAt(1, 6);
  const auto stranger = pony(100, 100);
  stranger->obcy = 1;
  // A stranger is selected beforehand, so a null kucyk at the end shows that the step cleared it.
  farm->kucyk = stranger;
  place(farm->specjale, 3, 300, 200);
  // Article 1 still completes the step though its kind is LEZE; just the arrow is left out, and
  // equipment 3 on the farm isn't taken for it.
  holdEquipment(1, "LEZE");
  konstrukt->executeTutorial(1);
  EXPECT_EQ(WorldTime->krokTutoriala, 7);
  EXPECT_TRUE(listaStrzalek.empty()) << "a bed adds no equipment to point at";
  EXPECT_FALSE(farm->kucyk) << "no own pony: none selected";
}

}  // namespace
}  // namespace building
