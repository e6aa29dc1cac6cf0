// The dancing game: the move file, the sequence and its symbols rising, lighting and going
// out, matching presses, the two dancers' queues, the end of a game, and the stage left as
// it was found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "contest_fixture.h"
#include "contests/dancing.h"
#include "contests/rzucanie.h"
#include "engine3d/light.h"
#include "engine3d/procedural.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "ponies/manager_3d.h"
#include "support/temp_dir.h"

namespace contests {
namespace {

// Works on bare pivots instead of meshes, so most tests can call the game's steps directly and set
// symbols, speed and queues by hand.
class DancingTest : public ContestTest {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    c3d = std::make_shared<T3DManager>();
    c3d->kucyk = CreatePivot();
    game = std::make_shared<TDancing>();
    dancing = game;
    // Also fills the global move list, which the first test reads without loading anything itself.
    game->setup();
    panelKucykow = std::make_shared<TListaKucykow>();
    ann = own("Ann");
    ann->grzywa = CreatePivot();
    ann->ogon = CreatePivot();
    // Keeps the pointer in the corner, away from the buttons at the bottom.
    mouse->x = mouse->y = 0;
  }
  void TearDown() override {
    dancing.reset();
    game.reset();
    ann.reset();
    c3d.reset();
    // The moves live in a global list, so they would otherwise carry over into the next test.
    listaAnimacji.clear();
    ContestTest::TearDown();
  }
  std::shared_ptr<TAnimacja> move(int id, int from, int to) {
    auto a = std::make_shared<TAnimacja>();
    a->id = id;
    a->startF = from;
    a->endF = to;
    return a;
  }
  std::shared_ptr<TSymbol> symbol(int id, int y, int lit) {
    auto s = std::make_shared<TSymbol>();
    // The clip follows from the colour: colour 4 dances frames 40 to 48, so a start frame in a
    // check tells which move was taken.
    s->anim = move(id, 10 * id, 10 * id + 8);
    s->x = 385;
    s->y = y;
    s->aktywny = lit;
    // A lit symbol also counts as having been lit before; one that is unlit and was never lit is
    // still to come, not gone out.
    s->bylJuzAktywny = lit;
    s->alpha = lit ? 1.0f : 0.0f;
    return s;
  }
  // A prepared game in play, the rules already seen.
  void playing() {
    // Set before the game is prepared and begun, so play starts directly in "GRA".
    game->bylTutek = 1;
    game->przygotuj(ann);
    game->zacznij();
  }
  bool visible(int id) const {
    const auto b = game->butt->GetItem(id);
    // A button the menu does not hold counts as not visible.
    return b && b->visible == 1;
  }

  std::shared_ptr<TDancing> game;
  std::shared_ptr<TKucyk> ann;
};

TEST_F(DancingTest, TheStarterMovesUseEveryColourInsideThePonysClips) {
  ASSERT_EQ(listaAnimacji.size(), 8u);
  std::set<int> colours;
  const int clips[][2] = {{10, 29}, {50, 68}, {187, 237}, {280, 305}, {345, 360}, {380, 390}};
  for (const auto& a : listaAnimacji) {
    colours.insert(a->id);
    bool inside = false;
    // A move must lie whole within one clip; starting in one and ending in another would run
    // through frames between them.
    for (const auto& c : clips) inside = inside || (a->startF >= c[0] && a->endF <= c[1]);
    EXPECT_TRUE(inside) << a->startF << "-" << a->endF;
    EXPECT_LT(a->startF, a->endF);
  }
  EXPECT_EQ(colours, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(TAnimacja::getByID(3)->startF, 187);
  EXPECT_FALSE(TAnimacja::getByID(6));
}

TEST_F(DancingTest, AMoveOfAnUnknownColourIsLeftOutWithOneLine) {
  testutil::TempDir dir;
  // Colours run from 1 to 5, so 6 and 0 test both sides of the range and only the move of colour 2
  // stays.
  testutil::writeFile(dir.file("anims.tsc"),
                      "animacje{ ilosc=3\n A1{ start=10\n koniec=20\n id=2\n }\n"
                      " A2{ start=50\n koniec=60\n id=6\n }\n A3{ start=70\n koniec=80\n id=0\n }\n}\n");
  lines.clear();
  TDancing::wczytajRuchy(dir.file("anims.tsc"));
  ASSERT_EQ(listaAnimacji.size(), 1u);
  EXPECT_EQ(listaAnimacji.front()->id, 2);
  int told = 0;
  // Position 0 means the line starts with these words, so a mention further on is not counted.
  for (const auto& l : lines)
    if (l.find("Dance move A") == 0) ++told;
  EXPECT_EQ(told, 2);
  // With no moves at all a game has an empty sequence, and play ends at once.
  listaAnimacji.clear();
  // Drawing from an empty list gives nothing back rather than failing.
  EXPECT_FALSE(game->wylosuj());
  playing();
  EXPECT_TRUE(game->listaRuchow.empty());
  game->updateWorld();
  EXPECT_EQ(game->stan, "KONIEC");
}

// A count far past the moves the file holds reads as every list's does: cut to 10,000,
// its missing moves left out with a few lines and a count, not one line each.
TEST_F(DancingTest, AMoveCountPastTheFileIsCutAndItsLinesCapped) {
  testutil::TempDir dir;
  testutil::writeFile(dir.file("anims.tsc"),
                      "animacje{ ilosc=2000000000\n A1{ start=10\n koniec=20\n id=2\n }\n"
                      " A2{ start=50\n koniec=60\n id=6\n }\n}\n");
  lines.clear();
  TDancing::wczytajRuchy(dir.file("anims.tsc"));
  ASSERT_EQ(listaAnimacji.size(), 1u);
  EXPECT_EQ(listaAnimacji.front()->id, 2);
  EXPECT_LT(lines.size(), 100u);
  int cut = 0, leftOut = 0;
  for (const auto& l : lines) {
    // Each comparison adds 1 when it holds and 0 otherwise.
    cut += l.find("animacje::ilosc = 2000000000") != std::string::npos;
    leftOut += l.find("Dance move A") == 0;
  }
  EXPECT_EQ(cut, 1);
  EXPECT_EQ(leftOut, 20);
  // Moves 2 to 10,000 are left out: 20 told, the rest counted.
  const std::string counted =
      dir.file("anims.tsc") + ": 9979 more lines of dance moves left out not shown";
  // Of 10,000 moves only the first is kept: 9,999 are left out, and less the 20 told that makes
  // 9,979.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), counted), 1);
}

TEST_F(DancingTest, ASequenceHoldsThirtyFiveToFiftyUnlitSymbolsBelowTheScreen) {
  std::set<std::size_t> sizes;
  // Sixty seeds make the check on the range worth something, and more than five different lengths
  // show that the length is really drawn.
  for (int seed = 1; seed <= 60; ++seed) {
    plat::seedRandom(seed);
    game->wylosujRuchy();
    const auto& list = game->listaRuchow;
    ASSERT_GE(list.size(), 35u);
    ASSERT_LE(list.size(), 50u);
    sizes.insert(list.size());
    int k = 0;
    for (const auto& s : list) {
      ++k;
      EXPECT_EQ(s->x, 385);
      // The symbols stand 200 apart, the first at 630 and a fiftieth at 10430, so they enter one
      // after another.
      EXPECT_EQ(s->y, 430 + 200 * k);
      EXPECT_EQ(s->alpha, 0);
      EXPECT_EQ(s->aktywny, 0);
      ASSERT_TRUE(s->anim);
    }
  }
  EXPECT_GT(sizes.size(), 5u);
}

TEST_F(DancingTest, ASymbolRisesByItsSpeedCutTowardZero) {
  game->_speed = 3.2f;
  struct Case {
    int from, to;
  };
  // The new height is cut to a whole number toward zero: 626.8 becomes 626, -13.2 becomes -13 and
  // -0.2 becomes 0. Rounding down would give -14 and -1 for the last two.
  for (const Case c : {Case{630, 626}, Case{-10, -13}, Case{3, 0}}) {
    auto s = symbol(1, c.from, 0);
    s->update();
    EXPECT_EQ(s->y, c.to) << c.from;
  }
}

TEST_F(DancingTest, ASymbolLightsInTheBandShowsItsMoveAndGoingOutUnmatchedIsOneMiss) {
  game->_speed = 3;
  auto s = symbol(4, 470, 0);
  game->listaRuchow = {s};
  int litAt = -1, frames = 0;
  // At 3 pixels a frame the way from 470 to 50 takes 140 frames; the limit of 200 only stops a
  // symbol that does not move.
  while (s->y > 50 && frames < 200) {
    s->update();
    ++frames;
    if (litAt < 0 && s->aktywny) {
      litAt = frames;
      // The idle demonstrator starts the move in the same frame.
      ASSERT_TRUE(game->animacja1);
      EXPECT_EQ(game->animacja1, s->anim);
      // Colour 4 starts at frame 40, and the move has not yet advanced on the frame that set it.
      EXPECT_EQ(game->anim_time1, 40);
      EXPECT_EQ(game->pokazano, 0);
      EXPECT_GT(s->alpha, 0.3f);
      EXPECT_LT(s->y, 460);
    }
  }
  // Ten frames bring the symbol from 470 to 440, so it lights only after it has entered the band
  // and its opacity has grown past 0.3.
  EXPECT_GE(litAt, 10);
  EXPECT_EQ(s->aktywny, 0);
  EXPECT_EQ(s->bylJuzAktywny, 1);
  // Many frames pass after the symbol goes out, yet the miss is counted once.
  EXPECT_EQ(game->pudla, 1);
}

TEST_F(DancingTest, APressTakesTheUpperLitSymbolOfItsColourWithABurst) {
  playing();
  auto upper = symbol(2, 300, 1), lower = symbol(2, 420, 1), other = symbol(3, 360, 1);
  // The list runs from top to bottom with another colour between, so the press has to pick the
  // first lit match and step over the rest.
  game->listaRuchow = {upper, other, lower};
  game->wybor = 2;
  game->sprawdzWybor();
  EXPECT_EQ(game->punkty, 1);
  EXPECT_EQ(game->listaRuchow.size(), 2u);
  EXPECT_EQ(game->listaRuchow.front(), other);
  EXPECT_EQ(game->animacja, upper->anim);
  // The idle dancer takes the move at once, from its first frame: 10 * 2 = 20.
  EXPECT_EQ(game->anim_time, 20);
  EXPECT_EQ(game->wykonano, 0);
  ASSERT_EQ(SparkList.size(), 200u);
  // All on one circle around the symbol's centre.
  const int W = game->grafa[0]->width(), H = game->grafa[0]->height();
  // The first spark sets the radius and the others are held to it, so the test does not fix the
  // exact size of the circle.
  const double r0 = std::hypot(SparkList.front()->x - (385 + W / 2), SparkList.front()->y - (300 + H / 2));
  for (const auto& sp : SparkList) {
    EXPECT_NEAR(std::hypot(sp->x - (385 + W / 2), sp->y - (300 + H / 2)), r0, 1.5);
    EXPECT_LE(r0, W + 1);
  }
  // The second press takes the other; the first move is still being danced.
  game->sprawdzWybor();
  EXPECT_EQ(game->punkty, 2);
  // The first move went straight to the dancer, so only the second waits in the queue.
  EXPECT_EQ(game->listaWybranych.size(), 1u);
  // A colour with no lit symbol changes nothing.
  lower = symbol(5, 300, 0);
  game->listaRuchow = {lower, other};
  game->wybor = 5;
  // Colour 5 is present but unlit and colour 1 is absent; a press on either scores no point and
  // counts no miss.
  game->sprawdzWybor();
  game->wybor = 1;
  game->sprawdzWybor();
  EXPECT_EQ(game->punkty, 2);
  EXPECT_EQ(game->listaRuchow.size(), 2u);
  EXPECT_EQ(game->pudla, 0);
}

TEST_F(DancingTest, TheGameEndsWhenTheLastSymbolHasGoneOutAboveTheBand) {
  playing();
  // Holds the symbols where they are put, so only their lighting state decides what happens.
  game->_speed = 0;
  auto last = symbol(1, 150, 0);
  // The first symbol was never lit and stays so; the end hangs on the last one alone.
  game->listaRuchow = {symbol(2, 100, 0), last};
  game->updateWorld();
  EXPECT_EQ(game->stan, "GRA");
  last->bylJuzAktywny = last->aktywny = 1;
  last->alpha = 1;
  game->updateWorld();
  EXPECT_EQ(game->stan, "GRA");
  // Just above the level at which a symbol goes out, so the next update puts it out, counts the
  // miss and ends the game in one go.
  last->alpha = 0.31f;
  game->updateWorld();
  EXPECT_EQ(game->stan, "KONIEC");
  EXPECT_EQ(game->pudla, 1);
  // Gone out, but not yet above 430.
  struct Case {
    int y;
    const char* stan;
  };
  // The bound is strict: a last symbol gone out at 430 keeps the game running, at 429 it ends.
  for (const Case c : {Case{430, "GRA"}, Case{429, "KONIEC"}}) {
    game->stan = "GRA";
    last->y = c.y;
    last->alpha = 0;
    game->updateWorld();
    EXPECT_EQ(game->stan, c.stan) << c.y;
  }
  // Every symbol matched: nothing is left to wait for.
  game->stan = "GRA";
  game->listaRuchow.clear();
  game->updateWorld();
  EXPECT_EQ(game->stan, "KONIEC");
  // The stage was prepared by playing(), so it has to be given back before the fixture goes.
  game->zwolnij();
}

TEST_F(DancingTest, ASecondGameStartsWithEmptyQueuesAndTheSameAngles) {
  playing();
  game->doOdgrania.push_back(move(1, 10, 20));
  game->listaWybranych.push_back(move(2, 50, 60));
  game->animacja1 = move(3, 190, 200);
  game->xr = 1;
  // Preparing again must clear both queues and the demonstrator's move, or the second game would
  // dance leftovers of the first. The angle changed to 1 has to come back as 145.
  game->przygotuj(ann);
  EXPECT_TRUE(game->doOdgrania.empty());
  EXPECT_TRUE(game->listaWybranych.empty());
  EXPECT_FALSE(game->animacja1);
  EXPECT_EQ(game->stan, "CZEKA");
  EXPECT_EQ(game->xr, 145);
  EXPECT_GE(game->_speed, 2.5f);
  EXPECT_LT(game->_speed, 3.5f);
  game->zwolnij();
}

TEST_F(DancingTest, AWholeGameWaitsForStartEndsInTheDancingResultAndLeavesTheStageAsFound) {
  // The game needs a farm light to switch off, and it is made before the counts so that they
  // include it.
  farm->lite = CreateLight(1);
  const auto entities = TEntity::entity_list.size();
  const auto lights = TLight::light_list.size();
  bool farmLitDuring = true, onlyStartShown = true, colourClickWorked = false;
  int hidden = 0, overAt = -1;
  everyFrame = [&] {
    // Keeps the first frame of the end only; the later click on OK is timed from it.
    if (overAt < 0 && game->stan == "KONIEC") overAt = frames;
    if (frames == 8) {
      onlyStartShown = visible(6) && !visible(1) && !visible(7);
      // Starts true and must turn false, so the test also fails if frame 8 is never reached.
      farmLitDuring = farm->lite->EntityHidden() == 0;
    }
    if (game->stan == "CZEKA" && game->punkty > 0) colourClickWorked = true;
    // Written anew on each frame of play, so the last one decides: 1 when Start is gone and
    // buttons 7 and 3 are shown.
    if (game->stan == "GRA") hidden = visible(6) ? -1 : visible(7) && visible(3) ? 1 : -1;
  };
  // The rules' OK; a colour clicked while waiting; Space; then the game runs to its end.
  clickWhen(atFrame(25), 210, 385);
  clickWhen(atFrame(50), 200, 520);
  keyWhen(atFrame(60), 32);
  keyWhen(atFrame(62), 13);
  // Squeezes the whole sequence into the band in its old order: 630 becomes 306 and 10430 becomes
  // 404. Without this the game would have to scroll through thousands of pixels.
  then([&] { return game->stan == "GRA"; }, [&] {
    // Every symbol lights at once and goes out unmatched.
    for (auto& s : game->listaRuchow) s->y = 300 + s->y / 100;
  });
  clickWhen([&] { return overAt >= 0 && frames > overAt + 5; }, 210, 385);
  frameLimit = 6000;
  game->start(ann);
  ASSERT_TRUE(scriptDone());
  EXPECT_TRUE(onlyStartShown);
  EXPECT_FALSE(farmLitDuring);
  EXPECT_FALSE(colourClickWorked);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(printed("145, 188, -186"));
  EXPECT_FALSE(texts("Udana zabawa!").empty());
  EXPECT_EQ(game->bylTutek, 1);
  EXPECT_EQ(farm->lite->EntityHidden(), 0);
  EXPECT_EQ(TEntity::entity_list.size(), entities);
  EXPECT_EQ(TLight::light_list.size(), lights);
  EXPECT_FALSE(game->camera);
  // Freed only after the counts are compared, since the light is part of them.
  FreeEntity(farm->lite);
  farm->lite = nullptr;
}

TEST_F(DancingTest, EscapeLeavesWithoutAResultAndWithoutAPonyNothingStarts) {
  game->start(nullptr);
  // Without a pony start returns before a single frame is run.
  EXPECT_EQ(frames, 0);
  // With the rules seen, Space on frame 3 reaches the game rather than a panel, and Escape on
  // frame 6 comes during play.
  game->bylTutek = 1;
  const auto entities = TEntity::entity_list.size();
  keyWhen(atFrame(3), 32);
  keyWhen(atFrame(6), 27);
  game->start(ann);
  EXPECT_TRUE(scriptDone());
  EXPECT_TRUE(texts("Udana zabawa!").empty());
  EXPECT_EQ(TEntity::entity_list.size(), entities);
}

}  // namespace
}  // namespace contests
