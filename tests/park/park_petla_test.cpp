// The park loop headless: the veil and the clock, scrolling, the music rotation, the
// hand-over to the farm for each way out, a failed entry, and the ponies arriving at the
// entrance, filling a map and leaving at the return icon or at closing.
#include <algorithm>
#include <functional>
#include <map>

#include "farm/chmura.h"
#include "foundation/sound/music.h"
#include "foundation/windows/modal_loop.h"
#include "park_fixture.h"
#include "platform/app.h"
#include "platform/input.h"
#include "shell/main_gui.h"

namespace parktest {
namespace park_petla_test {
namespace {

// Replaces the clock's update with one that only notes the place it is called with, so the number
// of entries in places is the number of frames in which the loop ran the clock. The time itself
// does not move through these calls.
class CountingClock : public TWorldTime {
 public:
  int update(const std::string& place) override {
    places.push_back(place);
    return 0;
  }
  std::vector<std::string> places;
};

class ParkLoopTest : public ParkTest {
 protected:
  // The clock and the mouse are set before the frame hook, which drives each test from inside the
  // loop that start runs. The hook raises frames before it looks in the script, so script[1] is
  // the step for the first frame of a visit.
  void SetUp() override {
    ParkTest::SetUp();
    clock = std::make_shared<CountingClock>();
    clock->g = 12;
    WorldTime = clock;
    plat::test::mouseMove(400, 300);
    modal::frameHook = [this] {
      ++frames;
      if (auto it = script.find(frames); it != script.end()) it->second();
      // A loop that the script fails to end would run for ever; from frame 301 on each frame asks
      // for the way out, so the test fails on its expectations instead of hanging.
      if (frames > 300) leave(514);
    };
  }
  // The hook captures this fixture, so it goes first. Keys and mouse button are platform state
  // that outlives one test, and one left down would scroll the next visit.
  void TearDown() override {
    modal::frameHook = nullptr;
    for (int k : {37, 38, 39, 40}) plat::test::keyEvent(k, false);
    plat::test::mouseButton(1, false);
    songManager.reset();
    ParkTest::TearDown();
  }
  // The veil black with a target: the loop ends at this frame's end.
  void leave(int target) {
    p->fade = 1;
    p->dFade = 1;
    p->celPoFade = target;
  }
  int origin() const { return p->mapa[0]->widokX(); }

  std::shared_ptr<CountingClock> clock;
  // Steps by frame number, counted from 1. Tests that call start more than once must set frames
  // back to 0, or the steps would not be reached again.
  std::map<int, std::function<void()>> script;
  int frames = 0;
};

// This test puts its own hook in place of the fixture's, so neither the script nor the 300-frame
// limit applies, and frame 30 ends the visit. Each sample is the veil left by the frame before,
// which is why the first frame takes none: 29 samples in all.
TEST_F(ParkLoopTest, TheVisitFadesInFromBlackAndTheClockRunsOnlyWithoutAVeil) {
  pony(400, 300);
  std::vector<float> fadeAfter;
  int clockRuns = 0;
  modal::frameHook = [&] {
    if (++frames > 1) fadeAfter.push_back(p->fade);
    if (frames == 30) leave(514);
  };
  p->start(nullptr);
  // The first frame's veil covers the park.
  float firstVeil = -1;
  // The first pure black rectangle in the draw records is taken as the veil. With none drawn,
  // firstVeil stays -1 and the check below fails.
  for (const auto& d : draws)
    if (d.kind == plat::DrawRecord::kRect && d.r == 0 && d.g == 0 && d.b == 0) {
      firstVeil = d.alpha;
      break;
    }
  EXPECT_GE(firstVeil, 0.95f);
  for (float f : fadeAfter) clockRuns += f == 0;
  // The frame that ends the loop has the veil back.
  EXPECT_EQ(static_cast<int>(clock->places.size()), clockRuns);
  // Without this lower bound the equality above would also hold for a visit whose veil never
  // cleared, as 0 equals 0.
  EXPECT_GE(clockRuns, 9);
  ASSERT_FALSE(clock->places.empty());
  EXPECT_EQ(clock->places.front(), "PARK");
}

// Each case reads the origin on frame 2 just before its input and again on frame 3, so moved is
// the scroll of a single frame. In the edge case the view cannot go further left than 0, and the
// held Right key still gives its 10.
TEST_F(ParkLoopTest, ScrollingByDragEdgesAndKeys) {
  pony(400, 300);
  struct Case {
    const char* name;
    int startX;
    std::function<void()> input;  // on the second frame
    int moved;
  } cases[] = {
      {"drag 3 right", 1000, [] { plat::test::mouseButton(1, true); plat::test::mouseMove(403, 300); }, 4},
      {"drag 3 left", 1000, [] { plat::test::mouseButton(1, true); plat::test::mouseMove(397, 300); }, -4},
      {"left edge with Right held at origin 0", 0,
       [] { plat::test::mouseMove(0, 300); plat::test::keyEvent(39, true); }, 10},
      {"Up held at the top", 1000, [] { plat::test::keyEvent(38, true); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frames = 0;
    // The origin is split into whole 128-pixel tiles and a rest: 1000 gives ox 7 and osx 104.
    p->mapa[0]->ox = c.startX / 128;
    p->mapa[0]->osx = c.startX % 128;
    p->mapa[0]->oy = p->mapa[0]->osy = 0;
    // Back to the middle, since the case before may have left the mouse elsewhere; the drags to
    // 403 and 397 are 3 pixels only when measured from 400.
    plat::test::mouseMove(400, 300);
    int before = -1, after = -1;
    script.clear();
    script[2] = [&] {
      before = origin();
      c.input();
    };
    // The origin is read before the input is released, and the release keeps this case's keys and
    // button out of the next one.
    script[3] = [&] {
      after = origin();
      for (int k : {37, 38, 39, 40}) plat::test::keyEvent(k, false);
      plat::test::mouseButton(1, false);
      leave(514);
    };
    p->start(nullptr);
    EXPECT_EQ(after - before, c.moved);
    EXPECT_EQ(p->mapa[0]->widokY(), 0);
  }
}

// The song is read on the first frame, when the entry has already moved musicnum on. Three visits
// show the rotation coming round: song5, song6, then song4. The place name and the playing flag
// must both be cleared once start returns.
TEST_F(ParkLoopTest, EachVisitPlaysTheNextSongAndLeavingStopsIt) {
  songManager = std::make_shared<TSongManager>();
  songManager->musicnum = 3;
  pony(400, 300);
  std::vector<std::string> songs;
  for (int i = 0; i < 3; ++i) {
    frames = 0;
    script.clear();
    script[1] = [&] {
      songs.push_back(rotationSong(songManager->musicnum));
      EXPECT_EQ(p->muzykaGra, 1);
      EXPECT_EQ(muzykaLokalizacja, "PARK");
      leave(514);
    };
    p->start(nullptr);
    EXPECT_EQ(p->muzykaGra, 0);
    EXPECT_EQ(muzykaLokalizacja, "");
  }
  EXPECT_EQ(songs, (std::vector<std::string>{"sfx/ponys-song5.ogg", "sfx/ponys-song6.ogg",
                                             "sfx/ponys-song4.ogg"}));
}

TEST_F(ParkLoopTest, EachWayOutHandsTheFarmItsVeilTargetAndPony) {
  maingui = std::make_shared<TMainGui>();
  parkGui = std::make_shared<TGuiPark>();
  // Targets 1 and 5 bring the pony home and give it to the farm; only 5 also sends the stranger
  // away. With 112 and 352 the pony stays in the park and the farm keeps b. 352 alone leaves the
  // farm's veil and target as they were, and the park's numer ends as 2.
  struct Case {
    int target;
    bool switched;
    float farmFade;
    int farmTarget;
    bool farmGetsA;
    int numer;
    std::string aPlace, strangerPlace;
  } cases[] = {{1, false, 0.96f, 0, true, 0, "FARMA", "PARK"},
               {5, false, 0.95f, 0, true, 0, "FARMA", "NIGDZIE"},
               {112, true, 0.96f, 0, false, 0, "PARK", "PARK"},
               {352, true, 0.5f, 2, false, 2, "PARK", "PARK"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    wyczyscKucyki();
    p->numer = 0;
    auto a = pony(400, 300);
    auto b = pony(0, 0, 0, 0, "FARMA");
    auto stranger = pony(200, 200, 1, 1);
    a->xPom = 123;
    p->kucyk = a;
    farma->kucyk = nullptr;
    // Starting values that differ from what a hand-over writes: 0.5 is neither 0.95 nor 0.96, and
    // the target 7 is not 0. A field that was not written therefore shows up, and for 352 the
    // unchanged 0.5 is the expected result.
    farma->fade = farma->dFade = 0.5f;
    farma->celPoFade = c.target == 352 ? 2 : 7;
    frames = 0;
    script.clear();
    script[2] = [&] {
      if (c.switched) {
        parkGui->przelaczNaFarme = 1;
        farma->kucyk = b;
      }
      leave(c.target);
    };
    testing::internal::CaptureStdout();
    p->start(nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("FFFF - Cel Po Fade " + std::to_string(c.target)), std::string::npos);
    EXPECT_EQ(out.find("WYWALAM KUCE") != std::string::npos, c.target == 5);
    EXPECT_FLOAT_EQ(farma->fade, c.farmFade);
    if (c.target != 352) {
      EXPECT_FLOAT_EQ(farma->dFade, 0);
    }
    EXPECT_EQ(farma->celPoFade, c.farmTarget);
    EXPECT_EQ(farma->kucyk, c.farmGetsA ? a : b);
    EXPECT_EQ(p->numer, c.numer);
    EXPECT_EQ(a->lokalizacja, c.aPlace);
    // A pony that goes home takes its x from xPom, set to 123 above, and not from where it stood
    // in the park.
    if (c.aPlace == "FARMA") {
      EXPECT_FLOAT_EQ(a->x, 123);
    }
    EXPECT_EQ(stranger->lokalizacja, c.strangerPlace);
    if (c.target == 352) {
      EXPECT_EQ(p->celPoFade, 0);
      EXPECT_FLOAT_EQ(p->dFade, 0);
    }
  }
  maingui.reset();
}

TEST_F(ParkLoopTest, AFailedEntryStillStartsFromABlackVeilWithNoTargetLeft) {
  // Fails once, as the visit enters.
  struct Throwing : TGuiPark {
    int updateAvatar() override {
      // The counter goes up before the throw, so only the first call fails and later frames get a
      // normal 0.
      if (thrown++ == 0) throw std::runtime_error("no avatar");
      return 0;
    }
    int thrown = 0;
  };
  parkGui = std::make_shared<Throwing>();
  std::vector<std::string> boxes;
  // Collects the text, so the test can require exactly one box. The handler refers to the local
  // boxes and is taken out again before that vector goes.
  plat::setMessageBoxHandler([&](const std::string& text, bool) { boxes.push_back(text); });
  auto a = pony(400, 300);
  // Left from the last visit: a closing target and its veil.
  p->celPoFade = 5;
  p->fade = p->dFade = 1;
  parkGui->przelaczNaFarme = 1;
  float firstFade = -1;
  int firstTarget = -1;
  script[1] = [&] {
    firstFade = p->fade;
    firstTarget = p->celPoFade;
  };
  // The old target and full veil are the same state leave sets, which would end the loop in frame
  // 1. Reaching this step proves the entry cleared the target.
  script[3] = [&] { leave(514); };
  p->start(a);
  plat::setMessageBoxHandler(nullptr);
  EXPECT_EQ(boxes, std::vector<std::string>{"Yo yo yo! Ziomalu yo!"});
  EXPECT_FLOAT_EQ(firstFade, 1);
  EXPECT_EQ(firstTarget, 0);
  EXPECT_EQ(frames, 3) << "the visit does not end at once on the old target";
}

// lifeTime is a minute on the clock, not a length: a cloud goes when that minute lies before now,
// whatever its state, and one ending exactly now stays. The first case starts at now - 1460, more
// than the 1440 minutes of a day ago.
TEST_F(ParkLoopTest, ArrivalDropsTheCloudsWhoseTimeWentByAndKeepsTheLivingOnes) {
  pony(400, 300);
  const int now = clock->liczbaMinut();
  struct Case {
    const char* name;
    int stan;
    float a;
    int lifeTime;
    bool stays;
  } cases[] = {
      {"waiting, over a day ago", TChmura::st_czeka, 0, now - 1400, false},
      {"flying, over a minute ago", TChmura::st_leci, 0.5f, now - 1, false},
      {"fading, over", TChmura::st_zanika, 0.4f, now - 2, false},
      {"flying, ends this minute", TChmura::st_leci, 0.5f, now, true},
      {"waiting, to come", TChmura::st_czeka, 0, now + 100, true},
  };
  std::vector<std::shared_ptr<TChmura>> clouds;
  for (const auto& c : cases) {
    auto cloud = std::make_shared<TChmura>();
    cloud->stan = c.stan;
    cloud->a = c.a;
    cloud->x = cloud->y = 500;
    cloud->lifeTime = c.lifeTime;
    cloud->opoznienie = c.lifeTime - 60;
    p->listaChmur.push_back(cloud);
    clouds.push_back(cloud);
  }
  script[1] = [&] { leave(514); };
  p->start(nullptr);
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    // Looked up by pointer, so the order of the list and clouds added during the visit do not
    // matter.
    const bool kept = std::find(p->listaChmur.begin(), p->listaChmur.end(), clouds[i]) !=
                      p->listaChmur.end();
    EXPECT_EQ(kept, cases[i].stays) << cases[i].name;
  }
}

// ---------------------------------------------------------------- arrival, room, leaving

class ParkArrivalTest : public ParkTest {
 protected:
  // No loop runs in these tests: they call the arrival and leaving steps directly, and those read
  // the park's HUD object, which must exist first.
  void SetUp() override {
    ParkTest::SetUp();
    parkGui = std::make_shared<TGuiPark>();
  }
  // A pony standing at world (x, z) of map 0.
  std::shared_ptr<TKucyk> at(float x, float z, int mapNo = 0) {
    // The pony is made first and its world position written over afterwards, so x and z are
    // exactly the numbers given.
    auto k = pony(0, 0, mapNo);
    k->x = x;
    k->z = z;
    return k;
  }
};

// The results fit one pass over the ponies in list order, starting from x = 0: each one at most
// 300 away in x and less than 100 in z moves the newcomer on by 105. So 105 then 400 gives 210, as
// 400 is 295 from the new 105, while 400 then 105 gives 105. At z 1000 the distance is exactly 100
// and does not count.
TEST_F(ParkArrivalTest, NewcomersJoinTheRowAtTheEntrance) {
  struct Case {
    std::vector<std::pair<float, float>> others;
    float x;
  } cases[] = {{{}, 0},
               {{{0, 1100}, {105, 1100}}, 210},
               {{{105, 1100}, {0, 1100}}, 210},
               {{{400, 1100}, {105, 1100}}, 105},
               {{{105, 1100}, {400, 1100}}, 210},
               {{{0, 1000}}, 0},
               {{{300, 1001}}, 105},
               {{{301, 1001}}, 0}};
  for (const auto& c : cases) {
    wyczyscKucyki();
    for (auto [x, z] : c.others) at(x, z);
    at(0, 1100, 1);  // another map's pony is no part of the row
    auto k = pony(100, 100, 0, 0, "FARMA");
    k->numerMiejsca = 0;
    p->kucyk = k;
    testing::internal::CaptureStdout();
    p->daneStartowe();
    testing::internal::GetCapturedStdout();
    EXPECT_FLOAT_EQ(k->x, c.x) << c.others.size();
    EXPECT_FLOAT_EQ(k->z, 1100);
    EXPECT_FLOAT_EQ(k->yr, -70);
    EXPECT_EQ(k->dX, static_cast<int>(c.x));
    EXPECT_EQ(k->lokalizacja, "PARK");
  }
}

TEST_F(ParkArrivalTest, ArrivalSavesTheFarmSpotOnlyFromTheFarmAndCentresOnTheEntrance) {
  auto partner = pony(500, 300, 0, 1);
  auto k = pony(100, 100, 0, 0, "FARMA");
  k->x = 77;
  k->z = 88;
  k->yr = 12;
  k->dPrzedmiot = partner;
  partner->dPrzedmiot = k;
  partner->akcja2 = "czekaNaRozmowe";
  farma->kucyk = k;
  p->kucyk = k;
  testing::internal::CaptureStdout();
  // Arrival must save the farm spot before it moves the pony to the entrance, and it frees both
  // sides of the conversation, or the partner would go on waiting. The view is 800 wide, so
  // centring on 660 puts its left edge at 660 - 400 = 260.
  p->daneStartowe();
  EXPECT_FLOAT_EQ(k->xPom, 77);
  EXPECT_FLOAT_EQ(k->zPom, 88);
  EXPECT_FLOAT_EQ(k->yrPom, 12);
  EXPECT_FALSE(farma->kucyk);
  EXPECT_FALSE(k->dPrzedmiot);
  EXPECT_EQ(partner->akcja2, "noaction");
  EXPECT_FALSE(partner->dPrzedmiot);
  // The view's centre is map point (660, 0) as far as the top edge lets it.
  EXPECT_EQ(map().widokX(), 260);
  EXPECT_EQ(map().widokY(), 0);
  // Reopened on another map by the HUD: the pony is at "PARK" already.
  k->numerMiejsca = 0;
  // By now x and z hold the entrance position; saving again would lose the 77 and 88 the pony
  // needs to get home.
  p->daneStartowe();
  testing::internal::GetCapturedStdout();
  EXPECT_FLOAT_EQ(k->xPom, 77) << "the park position never becomes the farm position";
  EXPECT_FLOAT_EQ(k->zPom, 88);
}

// Ponies are counted per map: the one on map 1 does not use up map 0, where the fourth pony turns
// the answer from 1 to 0.
TEST_F(ParkArrivalTest, AMapHasRoomForFourPonies) {
  at(0, 0, 0);
  at(0, 0, 0)->obcy = 1;
  at(0, 0, 0);
  at(0, 0, 1);
  EXPECT_EQ(p->jestMiejsce(0), 1);
  at(0, 0, 0)->obcy = 1;
  EXPECT_EQ(p->jestMiejsce(0), 0) << "strangers count";
  EXPECT_EQ(p->jestMiejsce(1), 1);
}

TEST_F(ParkArrivalTest, ClosingSendsEveryParkPonyAwayAndOwnOnesToAFreeFarmCell) {
  farma->szerokosc = farma->wysokosc = 20;
  // The farm's grid is made for the new size before a cell in it is blocked below.
  farma->sprawdzVA();
  auto a = at(0, 0, 0);
  auto b = at(0, 0, 2);
  auto stranger = at(0, 0, 1);
  stranger->obcy = 1;
  auto home = pony(0, 0, 0, 0, "FARMA");
  for (const auto& k : {a, b}) {
    k->xPom = -500;
    k->zPom = 500;
    k->akcja2 = "idzieDoKiosku";
  }
  // A's kept spot has been built over meanwhile.
  const int cx = (static_cast<int>((-500 + 1000) * 800 / 2000)) / 15;
  // World x from -1000 to 1000 spans 800 pixels and z from -1450 to 1450 spans 600, turned upside
  // down, in cells of 15 pixels. Here x -500 gives pixel 200 and z 500 gives 600 - 403 = 197, so
  // the blocked cell is (13, 13).
  const int cy = (600 - (500 + 1450) * 600 / 2900) / 15;
  farma->VA[cx][cy] = -1;
  p->wywalKucyki();
  EXPECT_EQ(a->lokalizacja, "FARMA");
  EXPECT_EQ(b->lokalizacja, "FARMA");
  EXPECT_EQ(stranger->lokalizacja, "NIGDZIE");
  EXPECT_EQ(home->lokalizacja, "FARMA");
  EXPECT_EQ(a->akcja2, "noaction");
  // Column and row are packed into one number, 13013 for the blocked cell, so the check fails only
  // when both match; sharing just the column or just the row is fine.
  EXPECT_NE(a->screenx / 15 * 1000 + a->screeny / 15, cx * 1000 + cy)
      << "a pony does not come home onto a blocked cell";
}

TEST_F(ParkArrivalTest, TheReturnIconTakesOnlyAParkPonyHome) {
  auto k = pony(400, 300, 0, 0, "FARMA");
  k->x = 5;
  k->xPom = 99;
  p->kucyk = k;
  parkGui->przelaczNaFarme = 0;
  p->daneWychodzace();
  EXPECT_FLOAT_EQ(k->x, 5) << "a pony the top bar picked on the farm keeps its place";
  k->lokalizacja = "PARK";
  // An entry that is never followed; it only shows that going home empties the path.
  k->path.push_back(nullptr);
  parkGui->przelaczNaFarme = 1;
  p->daneWychodzace();
  EXPECT_EQ(k->lokalizacja, "PARK") << "with the HUD's switch nobody leaves";
  EXPECT_EQ(parkGui->przelaczNaFarme, 0);
  // The call before used up the HUD's switch by setting it to 0, so the same pony now goes home.
  p->daneWychodzace();
  EXPECT_EQ(k->lokalizacja, "FARMA");
  EXPECT_FLOAT_EQ(k->x, 99);
  EXPECT_TRUE(k->path.empty());
}

TEST_F(ParkArrivalTest, TheFarmsScrollMovesTheSpotsParkPoniesGoBackTo) {
  farma->szerokosc = farma->wysokosc = 30;
  auto k = at(10, 20, 0);
  k->xPom = 100;
  k->zPom = 200;
  farma->moveFarm(10, 12);
  // The scroll is converted from pixels to world units: 10 * 2000 / 800 = 25 is taken from x, and
  // 12 * 2900 / 600 = 58 is added to z, whose axis runs against the screen's.
  EXPECT_FLOAT_EQ(k->xPom, 75);
  EXPECT_FLOAT_EQ(k->zPom, 258);
  EXPECT_FLOAT_EQ(k->x, 10) << "the park position stays";
  EXPECT_FLOAT_EQ(k->z, 20);
}

}  // namespace
}  // namespace park_petla_test
}  // namespace parktest
