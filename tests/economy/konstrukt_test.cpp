// The building tool's frame: following and snapping to the pointer, the placement check of
// every kind of article against the grid, ponies, balls, cash and the tutorial's areas,
// the removal pick with its pulse, and the drawing of the preview, the pick and the hint.
#include <cmath>
#include <string>

#include "economy/building_fixture.h"
#include "foundation/text/fonts.h"
#include "platform/font.h"
#include "shell/start.h"

namespace building {
namespace {

class ToolFrame : public BuildingTest {};

// clear restores the speed in every case but warunek 4 with lekcja 3 and krokTutoriala 3 or 4. The
// last two cases each change one of those values, so each shows that a near match still resets the
// clock to 1.
TEST_F(ToolFrame, FreshToolIsEmptyAndClearRestoresNormalSpeedOutsideTheLastLesson) {
  const TKonstrukt fresh;
  EXPECT_EQ(fresh.Kat, -1);
  EXPECT_EQ(fresh.xPlotka, -1);
  EXPECT_EQ(fresh.yPlotka, -1);
  EXPECT_EQ(fresh.aa, -1);
  EXPECT_FLOAT_EQ(fresh.blend, 0.6f);
  EXPECT_FLOAT_EQ(fresh.skala, 1.0f);
  EXPECT_EQ(TKonstrukt().dziala(), 0);

  struct Case {
    int warunek, lekcja, krok;
    bool normal;
  } cases[] = {{0, 3, 3, true}, {4, 3, 3, false}, {4, 3, 4, false}, {4, 3, 5, true}, {4, 2, 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.warunek) + " " + std::to_string(c.lekcja) + " " +
                 std::to_string(c.krok));
    WorldTime->warunek = c.warunek;
    WorldTime->lekcja = c.lekcja;
    WorldTime->krokTutoriala = c.krok;
    // A quarter is neither the running speed nor the stopped one, so finding it afterwards proves
    // that clear did not touch the clock.
    WorldTime->licznikCzasu = 0.25f;
    holdFence(1, 60, 20, 5);
    konstrukt->xPlotka = 10;
    konstrukt->posx = 33;
    konstrukt->obiekcior = std::make_shared<TObiekt>();
    konstrukt->clear();
    EXPECT_FLOAT_EQ(WorldTime->licznikCzasu, c.normal ? 1.0f : 0.25f);
    EXPECT_EQ(konstrukt->Kat, -1);
    EXPECT_FALSE(konstrukt->obiekt);
    EXPECT_EQ(konstrukt->plotek, 0);
    EXPECT_EQ(konstrukt->xPlotka, -1);
    EXPECT_EQ(konstrukt->posx, 33) << "clear leaves the pointer";
    EXPECT_TRUE(konstrukt->obiekcior) << "and the last pick";
    EXPECT_EQ(konstrukt->dziala(), 0);
  }
}

// The stop comes from update, not from picking the article up: the speed is read after a frame has
// run with the decoration held. The clear before removal mode puts the speed back to 1, so the
// final 1 means that removal mode left it alone.
TEST_F(ToolFrame, BusyToolStopsTheClockEveryFrameAnIdleOneLeavesIt) {
  pointer(300, 300);
  konstrukt->update();
  EXPECT_FLOAT_EQ(WorldTime->licznikCzasu, 1.0f);
  holdDecor(1);
  konstrukt->update();
  EXPECT_FLOAT_EQ(WorldTime->licznikCzasu, 0.0f);
  // Removal mode with nothing under the pointer is idle.
  konstrukt->clear();
  removalMode();
  konstrukt->update();
  EXPECT_FLOAT_EQ(WorldTime->licznikCzasu, 1.0f);
}

// Cell centres are 15k + 7: 100 / 15 is 6, and 6 * 15 + 7 = 97. Path columns are 53 apart in map
// pixels while posx stays in screen pixels: with the view at 133 the pointer is at map x 233, the
// column at or before it is 4 * 53 = 212, and 212 - 133 = 79. Path rows change between y 79 and
// 80, which give 90 and 120. Plants and fences keep the raw pointer.
TEST_F(ToolFrame, PathsSnapToTheirLatticeDecorationsAndEquipmentToCellCentres) {
  struct Case {
    const char* what;
    int tab;
    int viewX;
    int x, y, wantX, wantY;
  } cases[] = {
      {"path", 5, 0, 100, 100, 53, 120},
      {"path just below a row line", 5, 0, 100, 79, 53, 90},
      {"path on the next", 5, 0, 100, 80, 53, 120},
      {"path, view at 133", 5, 133, 100, 100, 79, 120},
      {"decoration", 0, 0, 100, 100, 97, 97},
      {"equipment", 3, 0, 100, 100, 97, 97},
      {"plant", 1, 0, 100, 100, 100, 100},
      {"fence", 2, 0, 100, 100, 100, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new tool and emptied records for each case, so that nothing held or snapped earlier
    // carries over and id 1 refers to this case's article.
    konstrukt = std::make_shared<TKonstrukt>();
    farmtest::clearRecords();
    view(c.viewX, 0);
    if (c.tab == 5) holdPath(1);
    if (c.tab == 0) holdDecor(1);
    if (c.tab == 3) holdEquipment(1, "PRYSZNIC");
    if (c.tab == 1) hold(1, farmtest::plant(1, "drzewo"));
    if (c.tab == 2) holdFence(1, 60, 20, 0);
    pointer(c.x, c.y);
    konstrukt->update();
    EXPECT_EQ(konstrukt->posx, c.wantX);
    EXPECT_EQ(konstrukt->posy, c.wantY);
  }
}

// The bounds are exclusive on all sides: x from 1 to 799 and y from 31 to 599 are checked, while
// 0, 800, 30 and 600 are not. Outside them the previous answer stays as it was.
TEST_F(ToolFrame, CheckRunsOnlyInsideTheScreenBelowTheBar) {
  struct Case {
    int x, y;
    bool checked;
  } cases[] = {{0, 300, false},  {800, 300, false}, {400, 30, false}, {400, 600, false},
               {1, 300, true},   {799, 300, true},  {400, 31, true},  {400, 599, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // A marker value. The check answers 0 or 1 here, so a 7 that survives update means that no
    // check ran.
    konstrukt->nieMoznaStawiac = 7;
    pointer(c.x, c.y);
    konstrukt->update();
    // Nothing held: a check refuses.
    EXPECT_EQ(konstrukt->nieMoznaStawiac, c.checked ? 1 : 7);
  }
  removalMode();
  konstrukt->nieMoznaStawiac = 7;
  pointer(400, 300);
  konstrukt->update();
  EXPECT_EQ(konstrukt->nieMoznaStawiac, 7) << "removal mode checks nothing";
}

// One mask cell over grid cell (10, 10): the pointer at (155, 155).
TEST_F(ToolFrame, EachKindMeetsTheGridByItsOwnRule) {
  // The outcome depends on the pair of mask value and grid value, and differs by kind. A mask cell
  // of 0 lets equipment pass over -8 and a stable over -1, where 1 is refused for the stable.
  // Decorations also look at which picture is in the mask: 2 may cover -1 but 1 may not. The
  // bridge exemption for water compares the type exactly, so the lower-case spelling is refused
  // like any other equipment.
  struct Case {
    const char* what;
    int kind;  // 0 decoration, 3 equipment, 4 stable
    std::string typ;
    int mask, grid;
    int refused;
  } cases[] = {
      {"picture 2 over -1", 0, "", 2, -1, 0},        {"picture 1 over -9", 0, "", 1, -9, 0},
      {"picture 1 over -3", 0, "", 1, -3, 0},        {"picture 9 over water", 0, "", 9, -11, 1},
      {"picture 8 over -8", 0, "", 8, -8, 1},        {"picture 1 over -1", 0, "", 1, -1, 1},
      {"stable over -9", 4, "", 1, -9, 0},           {"stable over 156", 4, "", 1, 156, 0},
      {"stable over -8", 4, "", 1, -8, 1},           {"stable over -1", 4, "", 1, -1, 1},
      {"stable over -3", 4, "", 1, -3, 1},           {"stable over water", 4, "", 1, -11, 1},
      {"stable 0 over -1", 4, "", 0, -1, 0},         {"bridge over water", 3, "MOSTEK", 1, -11, 0},
      {"bridge over -1", 3, "MOSTEK", 2, -1, 1},     {"shower over water", 3, "PRYSZNIC", 1, -11, 1},
      {"'mostek' over water", 3, "mostek", 1, -11, 1}, {"equipment 1 over -9", 3, "PRYSZNIC", 1, -9, 0},
      {"equipment 0 over -8", 3, "PRYSZNIC", 0, -8, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    konstrukt = std::make_shared<TKonstrukt>();
    farmtest::clearRecords();
    // Rebuilds the grid so that the value the previous case wrote into cell (10, 10) is gone.
    farm->sprawdzVA();
    if (c.kind == 0) holdDecor(1, {{0, 0, c.mask}});
    if (c.kind == 3) holdEquipment(1, c.typ, {{0, 0, c.mask}});
    if (c.kind == 4) holdStable(1, {{0, 0, c.mask}});
    // Written after the rebuild, which would otherwise wipe it. The pointer at 155 falls into this
    // cell because 155 / 15 is 10.
    va(10, 10) = c.grid;
    pointer(155, 155);
    konstrukt->update();
    EXPECT_EQ(konstrukt->nieMoznaStawiac, c.refused);
  }
}

// The walk covers one column and one row past the mask, where only ponies, balls and, for
// most equipment, water refuse.
TEST_F(ToolFrame, PoniesBallsAndWaterBlockTheExtraColumn) {
  // The mask has its one cell at (0, 0), so whatever stands in column 11 is met without a mask
  // value there. A pony counts by its place as well as its position: the same coordinates in the
  // park do not block.
  struct Case {
    const char* what;
    std::string place;  // a pony there, "" none
    bool ball;
    int water;
    std::string typ;  // "" a decoration
    int refused;
  } cases[] = {
      {"pony on the farm", "FARMA", false, 0, "", 1}, {"pony in the park", "PARK", false, 0, "", 0},
      {"ball", "", true, 0, "", 1},                  {"water, decoration", "", false, -11, "", 0},
      {"water, shower", "", false, -11, "PRYSZNIC", 1}, {"water, bridge", "", false, -11, "MOSTEK", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    konstrukt = std::make_shared<TKonstrukt>();
    farmtest::clearRecords();
    // Ponies, balls and grid values all live outside the tool, so a new tool alone would leave the
    // previous case's obstacle in column 11.
    wyczyscKucyki();
    farm->pilki.clear();
    farm->sprawdzVA();
    if (c.typ.empty())
      holdDecor(1, {{0, 0, 1}});
    else
      holdEquipment(1, c.typ, {{0, 0, 1}});
    // Cell (11, 10): column rx of the walk.
    if (!c.place.empty()) pony(11 * 15 + 5, 10 * 15 + 5, c.place);
    // The ball is given a grid cell directly, unlike the pony, whose map pixels 11 * 15 + 5 = 170
    // fall into cell 11.
    if (c.ball) {
      auto b = std::make_shared<TPilka>();
      b->tabX = 11;
      b->tabY = 10;
      farm->pilki.push_back(b);
    }
    if (c.water) va(11, 10) = c.water;
    pointer(155, 155);
    konstrukt->update();
    EXPECT_EQ(konstrukt->nieMoznaStawiac, c.refused);
  }
}

// The masks are empty, so no cell can refuse and the price alone decides. One unit less than the
// price must refuse, for all three kinds.
TEST_F(ToolFrame, CashEqualToThePricePasses) {
  for (int kind : {0, 3, 4}) {
    for (int cash : {kCash, kCash - 1}) {
      SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(cash));
      konstrukt = std::make_shared<TKonstrukt>();
      farmtest::clearRecords();
      if (kind == 0) holdDecor(1, {}, kCash);
      if (kind == 3) holdEquipment(1, "PRYSZNIC", {}, kCash);
      if (kind == 4) holdStable(1, {}, kCash);
      KasaGracza->cash = cash;
      pointer(155, 155);
      konstrukt->update();
      EXPECT_EQ(konstrukt->nieMoznaStawiac, cash == kCash ? 0 : 1);
    }
  }
}

// Equipment whose anchor (pointer less adx, ady, in map pixels) is exactly (ax, ay).
TEST_F(ToolFrame, LessonOneKeepsEquipmentToItsAreas) {
  // Each pair sits on either side of an area's edge. Step 6 refuses only where x is below 500 and
  // y below 300 together, so either one reaching its limit is enough. Step 21 takes x from 91 to
  // 139, step 23 starts at 191 and step 25 ends at 499. The last case repeats a refused point in
  // lesson 2, where the limit does not apply.
  struct Case {
    int lesson, step, ax, ay;
    int refused;
  } cases[] = {{1, 6, 499, 299, 1},  {1, 6, 500, 0, 0},    {1, 6, 0, 300, 0},   {1, 21, 90, 150, 1},
               {1, 21, 91, 150, 0},  {1, 21, 139, 199, 0}, {1, 21, 140, 150, 1}, {1, 23, 191, 150, 0},
               {1, 23, 190, 150, 1}, {1, 25, 500, 130, 1}, {1, 25, 499, 130, 0}, {2, 21, 90, 150, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.step) + ": " + std::to_string(c.ax) + "," + std::to_string(c.ay));
    konstrukt = std::make_shared<TKonstrukt>();
    farmtest::clearRecords();
    tutorialAt(c.lesson, c.step);
    auto s = holdEquipment(1, "PRYSZNIC");
    // Offsets that put the snapped pointer (a cell centre) exactly on the anchor.
    s->adx = ((7 - c.ax) % 15 + 15) % 15 + 45;
    s->ady = ((7 - c.ay) % 15 + 15) % 15 + 45;
    pointer(c.ax + s->adx, c.ay + s->ady);
    konstrukt->update();
    // Confirms the offset arithmetic first: an anchor one pixel off would test the wrong side of
    // an edge.
    ASSERT_EQ(konstrukt->posx - s->adx, c.ax);
    ASSERT_EQ(konstrukt->posy - s->ady, c.ay);
    EXPECT_EQ(konstrukt->nieMoznaStawiac, c.refused);
  }
}

// A grid written under a held stable while Space is down stays water until the grid is
// rebuilt; only the developer's options allow it.
TEST_F(ToolFrame, SpacePaintsWaterUnderAStableOnlyWithTheDebugOptions) {
  // The flag outlives the test, so its value is kept here and put back at the end. The loop uses
  // EXPECT rather than ASSERT, which would return before the restoration.
  const int kept = debugOptions;
  for (int debug : {0, 1}) {
    SCOPED_TRACE(debug);
    farm->sprawdzVA();
    debugOptions = debug;
    holdStable(1, {{0, 0, 1}});
    plat::test::keyEvent(32, true);
    pointer(155, 155);
    konstrukt->update();
    // The key is released before the expectations so that later updates do not see it held.
    plat::test::keyEvent(32, false);
    EXPECT_EQ(va(10, 10), debug ? -11 : 0);
    EXPECT_EQ(va(11, 11), debug ? -11 : 0) << "the extra row and column too";
    // The painted water already refuses the stable in the same update. Without the options nothing
    // is painted and the same spot is allowed.
    EXPECT_EQ(konstrukt->nieMoznaStawiac, debug);
  }
  debugOptions = kept;
}

// A held article whose walk reaches past the grid and its mask: those cells read as the
// border and as 0, and nothing past the grid is written.
TEST_F(ToolFrame, WalkPastTheGridReadsTheBorder) {
  farm->szerokosc = 35;
  farm->wysokosc = 35;
  farm->sprawdzVA();
  const int kept = debugOptions;
  debugOptions = 1;
  auto s = holdStable(1, {{0, 0, 1}});
  // The walk is stretched to the full mask and one step more, so both the grid and the mask are
  // overrun. The mask's last cell, 59, lies over grid cell 290 + 59 = 349, while the grid ends at
  // index 300.
  s->rx = s->ry = TStajnia::kMask;
  s->tab[59][59] = 1;
  // Anchor cell (290, 290): the walk runs to cell 350.
  view(290 * 15 - 400, 290 * 15 - 300);
  plat::test::keyEvent(32, true);
  pointer(400, 300);
  konstrukt->update();
  plat::test::keyEvent(32, false);
  debugOptions = kept;
  EXPECT_EQ(konstrukt->nieMoznaStawiac, 1);
  // Index 300 is the last one in a grid of 301, so painting reaches the edge itself, and the sizes
  // below show that no column grew.
  EXPECT_EQ(va(300, 300), -11);
  for (const auto& column : farm->VA) EXPECT_EQ(column.size(), 301u);
  EXPECT_EQ(farm->VA.size(), 301u);
}

// ---- removal pick ----

TEST_F(ToolFrame, PickBoxExcludesItsEdges) {
  auto d = farmtest::decor(1);
  d->img = farmtest::picture(40, 20);
  auto o = place(farm->dekory, 1, 100, 100);
  removalMode();
  // The picture is 40 wide and placed at 100, so 100 and 140 are its edges. The order matters too:
  // the miss at 140 follows a hit, which shows that an update with nothing under the pointer drops
  // the earlier pick.
  for (int x : {100, 101, 139, 140}) {
    SCOPED_TRACE(x);
    pointer(x, 110);
    konstrukt->update();
    const bool hit = x == 101 || x == 139;
    EXPECT_EQ(konstrukt->moznaUsuwac, hit ? 1 : 0);
    EXPECT_EQ(konstrukt->obiekcior, hit ? o : nullptr);
    EXPECT_EQ(konstrukt->img, hit ? d->img : nullptr);
  }
}

// Two rules are at work. Within a list, overlapping plants give the one placed last, but
// overlapping decorations the one placed first. Between lists a fixed priority holds, whatever the
// order of placing: a decoration beats a plant, a path beats equipment, and a stable beats a path.
TEST_F(ToolFrame, PickOrderPutsStablesOverAllAndTheLastPlantFirst) {
  // Every record's picture 40 x 40 at its point; the stable's box is shifted by its hot spot.
  auto pic = [] { return farmtest::picture(40, 40); };
  auto p = farmtest::plant(1, "drzewo");
  p->img = pic();
  auto d = farmtest::decor(1);
  d->img = pic();
  auto bed = farmtest::floorTile(1);
  bed->img = pic();
  bed->typ = "leze";
  auto nap = farmtest::floorTile(2);
  nap->img = pic();
  nap->typ = "leze-S";
  auto path = std::make_shared<TChodnik>();
  path->id = 1;
  path->img = pic();
  listaChodnikow.push_back(path);
  auto shower = farmtest::equipment(1, "PRYSZNIC");
  // Equipment and stables get their pick box from these sizes, whereas the other records here are
  // given a picture.
  shower->szerokosc = shower->wysokosc = 40;
  // The hot spot of (10, 10) is why the stable is placed at (110, 110) below: its box then starts
  // at 100 like the others and contains the pointer.
  auto st = farmtest::stable(1, 10, 10, {});
  st->szerokosc = st->wysokosc = 40;
  removalMode();
  pointer(120, 120);

  struct Case {
    const char* what;
    std::function<void()> lay;
    const char* want;
  };
  // The lambdas capture these by reference and fill them when a case is laid, so they must be
  // declared before the table. Outside the two-article cases, first names the expected winner and
  // not the order of placing.
  std::shared_ptr<TObiekt> first, second;
  const auto two = [&](TFarma::ObjList& list, int id) {
    first = place(list, id, 100, 100);
    second = place(list, id, 105, 105);
  };
  Case cases[] = {
      {"two plants", [&] { two(farm->rosliny, 1); }, "second"},
      {"two decorations", [&] { two(farm->dekory, 1); }, "first"},
      {"decoration over a plant",
       [&] {
         first = place(farm->dekory, 1, 100, 100);
         second = place(farm->rosliny, 1, 100, 100);
       },
       "first"},
      {"a bed", [&] { first = place(farm->podlogi, 1, 100, 100); }, "first"},
      {"a nap floor", [&] { first = place(farm->podlogi, 2, 100, 100); }, "none"},
      {"path over equipment",
       [&] {
         second = place(farm->specjale, 1, 100, 100);
         first = place(farm->chodniki, 1, 100, 100);
       },
       "first"},
      {"stable over all",
       [&] {
         second = place(farm->chodniki, 1, 100, 100);
         place(farm->plotki, 1, 100, 100);
         first = place(farm->stajnie, 1, 110, 110);
       },
       "first"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The lists are emptied but the records stay, since every case places articles from the same
    // set of records.
    for (auto* l : {&farm->rosliny, &farm->dekory, &farm->podlogi, &farm->plotki, &farm->specjale,
                    &farm->chodniki, &farm->stajnie})
      l->clear();
    first = second = nullptr;
    c.lay();
    konstrukt->update();
    const std::string want = c.want;
    EXPECT_EQ(konstrukt->obiekcior, want == "first" ? first : want == "second" ? second : nullptr);
    // One kind only: a later hit replaces the earlier one whole.
    EXPECT_LE((konstrukt->img ? 1 : 0) + konstrukt->SPECJALNY + konstrukt->stajniaDoUsuniecia, 1);
  }
  // Reads what the last case left behind: a picked stable is marked by its flag and leaves img
  // empty, although the path under it has a picture.
  EXPECT_EQ(konstrukt->stajniaDoUsuniecia, 1);
  EXPECT_FALSE(konstrukt->img);
}

// The direction aa turns only after blend has passed an end, so the value briefly goes below 0 and
// above 0.5. The upper turn is at 0.5, lower than the starting 0.6, so the first fall is longer
// than the later ones.
TEST_F(ToolFrame, HighlightPulsesByAHundredthOfDeltaAndTurnsPastItsEnds) {
  removalMode();
  pointer(400, 300);
  konstrukt->update();
  EXPECT_NEAR(konstrukt->blend, 0.59f, 1e-5);
  int frames = 1;
  // The frame limit keeps a pulse that never turns from hanging the test. From 0.6 in steps of
  // 0.01 it takes 60 frames to reach about 0 and one more to pass it; rounding may shift that by
  // one.
  while (konstrukt->aa == -1 && frames < 200) {
    konstrukt->update();
    ++frames;
  }
  EXPECT_LT(konstrukt->blend, 0.0f);
  EXPECT_GT(konstrukt->blend, -0.011f);
  EXPECT_NEAR(frames, 61, 1);
  while (konstrukt->aa == 1 && frames < 400) {
    konstrukt->update();
    ++frames;
  }
  EXPECT_GT(konstrukt->blend, 0.5f);
  EXPECT_LT(konstrukt->blend, 0.511f);
  // With delta at 2 a single update must move blend by 0.02, now downwards because the upper turn
  // has just happened.
  delta = 2;
  const float before = konstrukt->blend;
  konstrukt->update();
  EXPECT_NEAR(konstrukt->blend, before - 0.02f, 1e-5);
}

// ---- drawing ----

TEST_F(ToolFrame, HintIsCentredByTruncatedHalfWidthWithABlackOutline) {
  font = plat::loadImageFont(std::string(GAME_BUILD_DIR) + "/gfx/fonts/aklatan.ttf", 16);
  ASSERT_TRUE(font);
  plat::setImageFont(font);
  // A text 101 pixels wide.
  std::string text;
  // An odd width is needed to see the truncation. Each printable character is repeated up to 39
  // times with up to two W added, and the width is tested in all three loop conditions so that a
  // match ends the whole search.
  for (char a = '!'; a <= '~' && plat::textWidth(text) != 101; ++a)
    for (int n = 1; n < 40 && plat::textWidth(text) != 101; ++n)
      for (int m = 0; m < 3 && plat::textWidth(text) != 101; ++m)
        text = std::string(static_cast<std::size_t>(n), a) + std::string(static_cast<std::size_t>(m), 'W');
  ASSERT_EQ(plat::textWidth(text), 101);
  budowanie->tekst = text;
  removalMode();
  draws.clear();
  konstrukt->drawTekst();
  std::vector<plat::DrawRecord> texts;
  for (const auto& d : draws)
    if (d.kind == plat::DrawRecord::kText) texts.push_back(d);
  // Released before the ASSERT, which would leave the test on failure with the font still set.
  font.reset();
  ASSERT_EQ(texts.size(), 5u);
  // Half of 101 truncates to 50, so the text starts at 400 - 50 = 350. The four black copies are
  // one pixel off diagonally and come first, so the white one lies on top.
  const float xs[] = {349, 349, 351, 351, 350}, ys[] = {574, 576, 574, 576, 575};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(texts[i].x, xs[i]);
    EXPECT_EQ(texts[i].y, ys[i]);
    EXPECT_EQ(texts[i].r, i < 4 ? 0 : 255);
  }
}

TEST_F(ToolFrame, PreviewIsTranslucentAndRedWhereRefused) {
  auto d = holdDecor(1, {{0, 0, 1}});
  va(10, 10) = -1;
  pointer(155, 155);
  konstrukt->update();
  ASSERT_EQ(konstrukt->nieMoznaStawiac, 1);
  draws.clear();
  konstrukt->draw();
  auto shown = imagesOf(d->img.get());
  ASSERT_EQ(shown.size(), 1u);
  // The preview is drawn at the snapped position, the centre of cell 10: 10 * 15 + 7 = 157.
  EXPECT_EQ(shown[0].x, 157);
  EXPECT_FLOAT_EQ(shown[0].alpha, 0.4f);
  EXPECT_EQ(shown[0].g, 0);
  va(10, 10) = 0;
  // The placement answer is renewed by update, so clearing the grid cell needs another frame
  // before the preview loses its red.
  konstrukt->update();
  draws.clear();
  konstrukt->draw();
  shown = imagesOf(d->img.get());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].g, 255);
}

// The fence's picture is its direction-1 piece, which the farm draws at that direction's
// handle: the preview borrows the record's hot spot and gives the handle back.
TEST_F(ToolFrame, FencePreviewGivesThePieceItsHandleBack) {
  auto f = holdFence(1, 60, 20, 0);
  f->img->setHandle(5, 6);
  f->hx = 9;
  f->hy = 9;
  float drawnX = -1, drawnY = -1;
  // The handle is read while the picture is being drawn, because after draw returns it is already
  // back at (5, 6) and the borrowed value can no longer be seen.
  plat::setDrawRecorder([&](const plat::DrawRecord& r) {
    if (r.img == f->img.get()) {
      drawnX = r.img->handleX();
      drawnY = r.img->handleY();
    }
  });
  pointer(300, 300);
  konstrukt->update();
  konstrukt->draw();
  // The recorder refers to this test's local variables, so it must be removed before they go out
  // of scope.
  plat::setDrawRecorder(nullptr);
  EXPECT_EQ(drawnX, 9);
  EXPECT_EQ(drawnY, 9);
  EXPECT_EQ(f->img->handleX(), 5);
  EXPECT_EQ(f->img->handleY(), 6);
}

TEST_F(ToolFrame, PickedEquipmentIsHighlightedAtScaleOneAndKeepsItsScale) {
  auto shower = farmtest::equipment(1, "PRYSZNIC");
  shower->szerokosc = shower->wysokosc = 40;
  shower->skala = 0.5f;
  shower->adx = 30;
  auto piece = farmtest::floorTile(1);
  piece->img = farmtest::picture(10, 10);
  // The highlight is observed through this floor piece, which the equipment contains and which has
  // a picture of its own to look for among the draws.
  shower->podlogi.push_back(std::make_shared<TObiekt>(1, 0, 0));
  place(farm->specjale, 1, 100, 100);
  removalMode();
  pointer(120, 120);
  konstrukt->update();
  ASSERT_EQ(konstrukt->SPECJALNY, 1);
  draws.clear();
  konstrukt->draw();
  const auto shown = imagesOf(piece->img.get());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FLOAT_EQ(shown[0].sx, 1.0f);
  EXPECT_EQ(shown[0].r, 255);
  EXPECT_EQ(shown[0].g, 0);
  EXPECT_NEAR(shown[0].alpha, konstrukt->blend, 1e-6);
  // The highlight ignores the record's scale of 0.5, yet the record is shared by everything placed
  // from it, so drawing must leave that scale intact.
  EXPECT_FLOAT_EQ(shower->skala, 0.5f);
}

}  // namespace
}  // namespace building
