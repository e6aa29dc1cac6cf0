/*
 * Tests how the mouse turns raw button, key and pointer state into clicks, holds, modes and small
 * per-frame animations. A test sets the fake clock and the input layer's state, calls fetchState()
 * for one frame, then reads the public fields; a click shows up in the frame that decides it and
 * is gone in the next. update() is a plainer poll without the click rules, and Draw() works out
 * the brush's reach. The input layer, delta and farma are globals, so the fixture resets them
 * around the tests.
 */
#include "foundation/gfx/kucyki_mouse.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "farm/farm_places.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/places/places.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "ponies/kucyk.h"

namespace {

// Left and right modifiers have separate codes because the click rules tell them apart: the left
// ones turn a left click into a secondary one, the right ones do not.
constexpr int kLShift = 160, kRShift = 161, kLCtrl = 162, kRCtrl = 163, kLAlt = 164, kRAlt = 165,
              kSpace = 32;

class KucykiMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setClockSource([this] { return now; });
    plat::flushMouse();
    plat::flushKeys();
    plat::test::mouseMove(0, 0);
    // The expected per-frame steps below, such as 3 for dodObrot, hold for this value, so it must
    // not depend on what ran earlier.
    delta = 1;
  }
  void TearDown() override {
    plat::setClockSource({});
    plat::flushMouse();
    plat::flushKeys();
    farma.reset();
  }

  // Brings the input layer to the given held state the way real events would.
  void hold(bool left, bool right, int key) {
    if (left != plat::mouseDown(1)) plat::test::mouseButton(1, left);
    if (right != plat::mouseDown(2)) plat::test::mouseButton(2, right);
    for (int k : {kLShift, kRShift, kLCtrl, kRCtrl, kLAlt, kRAlt, kSpace}) {
      bool want = k == key;
      if (want != plat::keyDown(k)) plat::test::keyEvent(k, want);
    }
  }

  // Starts well above 0 because buttonDownStart uses 0 for no press.
  int now = 10000;
};

// One snapshot: t is in milliseconds from the start of the case, and the two want fields are the
// clicks expected in this very frame.
struct Frame {
  int t;
  int x, y;
  bool left, right;
  int key;  // a key held in this frame, 0 for none
  int wantLeft, wantRight;
};

struct ClickCase {
  const char* name;
  std::vector<Frame> frames;
};

// A left press clicks on release. Before 400 ms the pointer may be up to 4 px off on each axis;
// from 400 ms on it must be on the pressed pixel, wherever it went in between. A secondary click
// must come before 400 ms and ignores distance. The frame after a click gives none, and a press
// first seen in that frame is dropped, while an older press waits and is judged a frame later.
TEST_F(KucykiMouseTest, ClickRules) {
  // In the two cases let go at 390 ms, the frame at 390 is blocked by the click just before it, so
  // the press is judged at 406. That is past 400 ms, so 3 px off fails and the exact pixel still
  // clicks.
  const ClickCase cases[] = {
      {"quick release 4 px away",
       {{0, 100, 100, true, false, 0, 0, 0}, {399, 104, 104, false, false, 0, 1, 0}}},
      {"quick release 5 px right",
       {{0, 100, 100, true, false, 0, 0, 0}, {399, 105, 100, false, false, 0, 0, 0}}},
      {"quick release 5 px down",
       {{0, 100, 100, true, false, 0, 0, 0}, {300, 100, 105, false, false, 0, 0, 0}}},
      {"long hold on the pixel",
       {{0, 100, 100, true, false, 0, 0, 0}, {400, 100, 100, false, false, 0, 1, 0}}},
      {"long hold 1 px away",
       {{0, 100, 100, true, false, 0, 0, 0}, {600, 101, 100, false, false, 0, 0, 0}}},
      {"long hold that wanders and comes back",
       {{0, 100, 100, true, false, 0, 0, 0},
        {200, 180, 40, true, false, 0, 0, 0},
        {700, 100, 100, false, false, 0, 1, 0}}},
      {"right button quick, far away",
       {{0, 100, 100, false, true, 0, 0, 0}, {399, 400, 300, false, false, 0, 0, 1}}},
      {"right button held too long",
       {{0, 100, 100, false, true, 0, 0, 0}, {400, 100, 100, false, false, 0, 0, 0}}},
      {"left with left Shift is secondary",
       {{0, 100, 100, true, false, kLShift, 0, 0}, {100, 100, 100, false, false, 0, 0, 1}}},
      {"left with left Control is secondary",
       {{0, 100, 100, true, false, kLCtrl, 0, 0}, {100, 100, 100, false, false, 0, 0, 1}}},
      {"left with left Alt is secondary",
       {{0, 100, 100, true, false, kLAlt, 0, 0}, {100, 100, 100, false, false, 0, 0, 1}}},
      {"left with right Shift stays primary",
       {{0, 100, 100, true, false, kRShift, 0, 0}, {100, 100, 100, false, false, 0, 1, 0}}},
      {"left with right Control stays primary",
       {{0, 100, 100, true, false, kRCtrl, 0, 0}, {100, 100, 100, false, false, 0, 1, 0}}},
      {"Space tapped",
       {{0, 100, 100, false, false, kSpace, 0, 0}, {150, 100, 100, false, false, 0, 0, 1}}},
      {"Space held too long",
       {{0, 100, 100, false, false, kSpace, 0, 0}, {450, 100, 100, false, false, 0, 0, 0}}},
      {"modifier let go while the left button stays down",
       {{0, 100, 100, true, false, kLShift, 0, 0},
        {100, 120, 100, true, false, 0, 0, 1},
        {150, 120, 100, false, false, 0, 0, 0},
        // the primary press stamped at 100 is decided on the next release
        {200, 120, 100, true, false, 0, 0, 0},
        {250, 120, 100, false, false, 0, 1, 0}}},
      {"no click in the frame after a click, nor from a press held into it",
       {{0, 100, 100, true, false, 0, 0, 0},
        {100, 100, 100, false, false, 0, 1, 0},
        {101, 100, 100, true, false, 0, 0, 0},
        {150, 100, 100, false, false, 0, 0, 0},
        {200, 100, 100, true, false, 0, 0, 0},
        {250, 100, 100, false, false, 0, 1, 0}}},
      {"press one frame, release the next, on the pixel",
       {{0, 100, 100, true, false, 0, 0, 0}, {16, 100, 100, false, false, 0, 1, 0}}},
      {"both buttons let go in one frame click together",
       {{0, 100, 100, true, true, 0, 0, 0},
        {100, 100, 100, false, false, 0, 1, 1},
        {116, 100, 100, false, false, 0, 0, 0}}},
      // A press stamped before a click stays pending through the latch and is decided in
      // the first frame after it opens, with that frame's clock and pointer.
      {"right let go first, the left press is decided once the latch opens",
       {{0, 100, 100, true, true, 0, 0, 0},
        {100, 100, 100, true, false, 0, 0, 1},
        {150, 100, 100, false, false, 0, 0, 0},
        {166, 100, 100, false, false, 0, 1, 0},
        {182, 100, 100, false, false, 0, 0, 0}}},
      {"Space tapped while the left button is held",
       {{0, 100, 100, true, false, 0, 0, 0},
        {16, 100, 100, true, false, kSpace, 0, 0},
        {32, 100, 100, true, false, 0, 0, 1},
        {48, 100, 100, false, false, 0, 0, 0},
        {64, 100, 100, false, false, 0, 1, 0},
        {80, 100, 100, false, false, 0, 0, 0},
        {96, 100, 100, true, false, 0, 0, 0},
        {112, 100, 100, false, false, 0, 1, 0}}},
      {"pending press, pointer 5 px off when the latch opens",
       {{0, 100, 100, true, false, 0, 0, 0},
        {16, 100, 100, true, false, kSpace, 0, 0},
        {32, 100, 100, true, false, 0, 0, 1},
        {48, 100, 100, false, false, 0, 0, 0},
        {64, 105, 100, false, false, 0, 0, 0}}},
      {"pending press let go at 390 ms, 3 px off, timed when the latch opens",
       {{0, 100, 100, true, false, 0, 0, 0},
        {16, 100, 100, true, false, kSpace, 0, 0},
        {32, 100, 100, true, false, 0, 0, 1},
        {390, 103, 100, false, false, 0, 0, 0},
        {406, 103, 100, false, false, 0, 0, 0}}},
      {"pending press let go at 390 ms on the pixel, timed when the latch opens",
       {{0, 100, 100, true, false, 0, 0, 0},
        {16, 100, 100, true, false, kSpace, 0, 0},
        {32, 100, 100, true, false, 0, 0, 1},
        {390, 100, 100, false, false, 0, 0, 0},
        {406, 100, 100, false, false, 0, 1, 0}}},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    plat::flushMouse();
    // Lets go of whatever the last case left down; together with a new mouse object, no press time
    // carries over.
    hold(false, false, 0);
    TKucykiMouse m;
    const int start = now;
    for (const Frame& f : c.frames) {
      // Clock, pointer and buttons must all be in place before fetchState(), which judges the
      // frame from them.
      now = start + f.t;
      plat::test::mouseMove(f.x, f.y);
      hold(f.left, f.right, f.key);
      m.fetchState();
      // Checked in every frame, zeros included, so a click that comes early, late or twice fails
      // too.
      EXPECT_EQ(m.leftPressed, f.wantLeft) << "at " << f.t;
      EXPECT_EQ(m.rightPressed, f.wantRight) << "at " << f.t;
    }
    now += 1000;
  }
}

// The newspaper turns its page on Space and must not close on Space's own release.
TEST_F(KucykiMouseTest, OnlyASecondaryClickMadeBySpaceIsMarked) {
  struct Case {
    const char* name;
    bool right;
    bool left;
    int key;
    int space;
  };
  const Case cases[] = {{"Space", false, false, kSpace, 1},
                        {"right button", true, false, 0, 0},
                        {"left with left Shift", false, true, kLShift, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::flushMouse();
    hold(false, false, 0);
    TKucykiMouse m;
    hold(c.left, c.right, c.key);
    // The first snapshot records the press and the one 100 ms later sees the release, which makes
    // the click. A single snapshot could not produce one.
    m.fetchState();
    now += 100;
    hold(false, false, 0);
    m.fetchState();
    EXPECT_EQ(m.rightPressed, 1);
    EXPECT_EQ(m.spacjaKlik, c.space);
    now += 100;
    m.fetchState();
    EXPECT_EQ(m.spacjaKlik, 0) << "only in the frame of the click";
    now += 1000;
  }
}

// The modifier remaps holds as well as clicks. With left Shift the left button reads as a right
// hold alone, whereas Space adds a right hold beside the left one.
TEST_F(KucykiMouseTest, ModifierTurnsLeftHoldIntoRightHold) {
  TKucykiMouse m;
  hold(true, false, kLShift);
  m.fetchState();
  EXPECT_EQ(m.leftHolded, 0);
  EXPECT_EQ(m.rightHolded, 1);
  // Space with the left button: both held at once.
  hold(true, false, kSpace);
  m.fetchState();
  EXPECT_EQ(m.leftHolded, 1);
  EXPECT_EQ(m.rightHolded, 1);
}

// fetchState() looks at the state at the moment of the call and not at queued presses, so a tap
// that begins and ends between two calls leaves no press time behind. Compare update(), which
// counts such taps.
TEST_F(KucykiMouseTest, PressAndReleaseBetweenSnapshotsLeaveNoTrace) {
  TKucykiMouse m;
  m.fetchState();
  plat::test::mouseButton(1, true);
  plat::test::mouseButton(1, false);
  now += 50;
  m.fetchState();
  EXPECT_EQ(m.leftPressed, 0);
  EXPECT_EQ(m.buttonDownStart[0], 0);
}

TEST_F(KucykiMouseTest, ClearMouseForgetsAHeldPress) {
  TKucykiMouse m;
  hold(true, false, 0);
  m.fetchState();
  EXPECT_GT(m.buttonDownStart[0], 0);
  // Drops the press time and the hold together and flushes the input layer, so the later release
  // cannot turn into a click.
  m.clearMouse();
  EXPECT_EQ(m.buttonDownStart[0], 0);
  EXPECT_EQ(m.leftHolded, 0);
  // Still physically down, but the flushed button reads up until pressed again.
  now += 50;
  m.fetchState();
  EXPECT_EQ(m.leftHolded, 0);
  EXPECT_EQ(m.leftPressed, 0);
}

TEST_F(KucykiMouseTest, PlainPollCountsPressesAtOnce) {
  TKucykiMouse m;
  plat::test::mouseMove(30, 40);
  plat::test::mouseButton(1, true);
  plat::test::mouseButton(1, false);
  plat::test::mouseButton(1, true);
  m.xa = 7;
  // Two button-down events since the last poll give 2, without waiting for a release, and the
  // button is still down, so the hold is 1. The poll uses the count up, which is why the next one
  // reads 0. It writes x and y but leaves xa alone.
  m.update();
  EXPECT_EQ(m.leftPressed, 2);
  EXPECT_EQ(m.leftHolded, 1);
  EXPECT_EQ(m.x, 30);
  EXPECT_EQ(m.y, 40);
  EXPECT_EQ(m.xa, 7);
  m.update();
  EXPECT_EQ(m.leftPressed, 0);
  // The plain poll knows no modifiers: Space is not a right button there.
  hold(false, false, kSpace);
  m.update();
  EXPECT_EQ(m.rightHolded, 0);
}

// While the secondary hold lasts, dodObrot moves by 3 a frame, first downwards, and turns round at
// -27: frame 9 shows -27, frame 10 shows -24 and frame 18 is back at 0. Letting go resets both the
// value and the direction kier at once, with no swing back.
TEST_F(KucykiMouseTest, SecondaryHoldSwingsTheBrush) {
  TKucykiMouse m;
  hold(false, true, 0);
  std::vector<int> seen;
  for (int i = 0; i < 20; ++i) {
    m.fetchState();
    seen.push_back(m.dodObrot);
  }
  const std::vector<int> want = {-3,  -6,  -9,  -12, -15, -18, -21, -24, -27, -24,
                                 -21, -18, -15, -12, -9,  -6,  -3,  0,   3,   6};
  EXPECT_EQ(seen, want);
  hold(false, false, 0);
  m.fetchState();
  EXPECT_EQ(m.dodObrot, 0);
  EXPECT_EQ(m.kier, 1);
}

TEST_F(KucykiMouseTest, CanTiltsOnlyInPouringModes) {
  TKucykiMouse m;
  m.konewkaMouse();
  hold(true, false, 0);
  // Twenty frames are more than the tilt needs, so this shows the stop at -40. After release it
  // returns by 3 a frame, first to -37, and stops at 0 instead of running past it.
  for (int i = 0; i < 20; ++i) m.fetchState();
  EXPECT_FLOAT_EQ(m.katUse, -40);
  hold(false, false, 0);
  m.fetchState();
  EXPECT_FLOAT_EQ(m.katUse, -37);
  for (int i = 0; i < 20; ++i) m.fetchState();
  EXPECT_FLOAT_EQ(m.katUse, 0);

  m.normalMouse();
  // A value set by hand shows that outside the pouring modes a hold neither tilts further nor
  // brings the angle back.
  m.katUse = -10;
  hold(true, false, 0);
  m.fetchState();
  EXPECT_FLOAT_EQ(m.katUse, -10);
}

TEST_F(KucykiMouseTest, PointerSpinsExceptUnderTheShowerHead) {
  TKucykiMouse m;
  // A step of 2 takes 359 to 361, which wraps to 1.
  m.obrot = 359;
  m.fetchState();
  EXPECT_FLOAT_EQ(m.obrot, 1);
  m.kapielMouse();
  m.obrot = 90;
  m.fetchState();
  EXPECT_FLOAT_EQ(m.obrot, 90);
}

TEST_F(KucykiMouseTest, BadgeBounceRestartsWhenItFallsBelowRest) {
  TKucykiMouse m;
  m.adSkok = 2;
  float top = 0;
  bool restarted = false;
  for (int i = 0; i < 200 && !restarted; ++i) {
    m.fetchState();
    top = std::max(top, m.skok);
    // A restart is seen by adSkok being back at its starting 2. Frame 0 is left out because the
    // value was set to 2 just before it, and the limit of 200 frames ends the loop if no restart
    // comes.
    restarted = m.adSkok == 2 && i > 0;
  }
  EXPECT_TRUE(restarted);
  EXPECT_NEAR(top, 40, 1.5);
}

// animMouse() advances before the frame is read, so the first call shows 1, the fourteenth 14 and
// the fifteenth wraps to 0. AktAnim keeps the animation's number, and leaving the mode sets it to
// -1.
TEST_F(KucykiMouseTest, AnimationLoopsOverFifteenFrames) {
  TKucykiMouse m;
  std::vector<int> shown;
  for (int i = 0; i < 15; ++i) {
    m.animMouse(0);
    shown.push_back(m.klatka);
  }
  EXPECT_EQ(shown.front(), 1);
  EXPECT_EQ(shown[13], 14);
  EXPECT_EQ(shown.back(), 0);
  EXPECT_EQ(m.nrWskaznika, 2);
  EXPECT_EQ(m.AktAnim, 0);
  m.normalMouse();
  EXPECT_EQ(m.AktAnim, -1);
  m.animMouse(0);
  EXPECT_EQ(m.klatka, 1);
}

TEST_F(KucykiMouseTest, SettersSetModeHintAndPointer) {
  TKucykiMouse m;
  m.loadCursor("", 0, 0);  // no data folder: every image stays empty
  EXPECT_EQ(m.nrWskaznika, 0);
  EXPECT_FLOAT_EQ(m.adSkok, 2);
  EXPECT_EQ(m.pozaZasiegiem, 0);

  // Setters differ in what they do with the hint: rozmowaMouse() keeps it, spanieMouse() clears
  // it. normalMouse() also drops the grab flag and the object number.
  m.tekst = "Stokrotka";
  m.rozmowaMouse();
  EXPECT_EQ(m.nrWskaznika, 4);
  EXPECT_EQ(m.tekst, "Stokrotka");
  m.spanieMouse();
  EXPECT_EQ(m.nrWskaznika, 9);
  EXPECT_EQ(m.tekst, "");

  m.chwytakAktywny = 1;
  m.objID = 12;
  m.normalMouse();
  EXPECT_EQ(m.chwytakAktywny, 0);
  EXPECT_EQ(m.objID, 0);

  // The setters share one signature, so a table of member pointers can pair each with the mode
  // number it must leave in nrWskaznika. A new setter needs a row here.
  struct Mode {
    int (TKucykiMouse::*setter)();
    int mode;
  } modes[] = {{&TKucykiMouse::buldozerMouse, 1},    {&TKucykiMouse::jedzenieMouse, 3},
               {&TKucykiMouse::zbieranieMouse, 5},   {&TKucykiMouse::specialPrysznicMouse, 6},
               {&TKucykiMouse::kapielMouse, 7},      {&TKucykiMouse::szczotkowanieMouse, 8},
               {&TKucykiMouse::chwytakMouse, 10},    {&TKucykiMouse::specialSzczotkowniaMouse, 11},
               {&TKucykiMouse::magazynMouse, 12},    {&TKucykiMouse::specialPoletkoMouse, 13},
               {&TKucykiMouse::podlewanieMouse, 14}, {&TKucykiMouse::konewkaMouse, 15},
               {&TKucykiMouse::nawozenieMouse, 16},  {&TKucykiMouse::nawozMouse, 17},
               {&TKucykiMouse::kioskMouse, 18}};
  for (const Mode& md : modes) {
    (m.*md.setter)();
    EXPECT_EQ(m.nrWskaznika, md.mode);
  }
}

// The press alone leaves the hint in place; it goes in the frame where the release becomes a
// click.
TEST_F(KucykiMouseTest, PrimaryClickClearsTheHint) {
  TKucykiMouse m;
  m.tekst = "Stokrotka";
  hold(true, false, 0);
  m.fetchState();
  EXPECT_EQ(m.tekst, "Stokrotka");
  now += 100;
  hold(false, false, 0);
  m.fetchState();
  EXPECT_EQ(m.leftPressed, 1);
  EXPECT_EQ(m.tekst, "");
}

TEST_F(KucykiMouseTest, BrushReachEndsAtHundredPixels) {
  // The brush asks the farm's scene where the selected pony stands.
  const places::Scene* had = places::find("FARMA");
  // Copied by value before registerFarmPlaces() runs, since the pointer from find() may no longer
  // lead to the old scene after that. The scene and the hook go back at the end, so later tests
  // find the registry as it was.
  const std::optional<places::Scene> old = had ? std::optional(*had) : std::nullopt;
  const auto oldHook = modal::openHook;
  registerFarmPlaces();
  farma = std::make_shared<TFarma>();
  farma->kucyk = std::make_shared<TKucyk>();
  farma->kucyk->screenx = 400;
  farma->kucyk->screeny = 300;
  TKucykiMouse m;
  m.szczotkowanieMouse();
  // The offsets from the pony are 60 and 80, a distance of exactly 100, which is already out of
  // reach. With y at 379 they are 60 and 79, about 99.2, and the brush reaches.
  m.x = 460;
  m.y = 380;
  m.Draw();
  EXPECT_EQ(m.pozaZasiegiem, 1);
  m.y = 379;
  m.Draw();
  EXPECT_EQ(m.pozaZasiegiem, 0);
  // A pony far from the pointer, as far as a screen position goes, is out of reach too.
  for (const int far : {TKucyk::kFarthestScreen, -TKucyk::kFarthestScreen}) {
    farma->kucyk->screenx = far;
    farma->kucyk->screeny = far;
    m.Draw();
    EXPECT_EQ(m.pozaZasiegiem, 1) << far;
  }
  // With no pony selected the brush is out of reach.
  farma->kucyk.reset();
  m.Draw();
  EXPECT_EQ(m.pozaZasiegiem, 1);

  modal::openHook = oldHook;
  if (old)
    places::add("FARMA", *old);
  else
    places::remove("FARMA");
}

}  // namespace
