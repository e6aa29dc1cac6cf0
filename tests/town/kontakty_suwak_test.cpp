// The contacts window's scroll bar through the window's own loop: a farm pony that knows
// ponies of other farms (and a few of its own), the game's fonts and scroll bar pictures,
// input injected frame by frame and the names the rows draw recorded.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/gfx/deltatime.h"
#include "foundation/slider/suwak.h"
#include "foundation/text/fonts.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/input.h"
#include "shell/fonts.h"
#include "support/list_scroll_input.h"
#include "town/lista_kontaktow.h"
#include "town/town_fixture.h"
#include "town/znajomosc.h"

namespace kontakty_suwak_test {

namespace {

constexpr int kRows = 7;
using Rows = std::array<std::string, kRows>;

// The window's geometry: rows 200 x 51 from (130, 135), names at (x + 50, y + 13); the bar
// at (95, 110) with a 360-pixel track; the farm picture at (380, 180).
constexpr int kRowX = 130, kRowY = 135, kRowH = 51;
constexpr int kBarX = 95, kBarY = 110, kTrack = 360;
constexpr int kFarmW = 100, kFarmH = 80;

// Acquaintance i's first name: sorted by name, i is its place in the list.
std::string nameOf(int i) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "K%03d", i);
  return buf;
}

Rows rowsFrom(int first) {
  Rows rows;
  for (int r = 0; r < kRows; ++r) rows[r] = nameOf(first + r);
  return rows;
}

class ContactsScroll : public towntest::TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // Nothing to read in the lines about the texts the empty text file lacks.
    plat::setPrintSink([](const std::string&) {});
    pictures.emplace();
    ASSERT_TRUE(pictures->loaded());
    // The arrows and the thumb are wider than the 10 pixels the pointer goes in from x.
    ASSERT_GT(TSuwak::suwak[0]->width(), 8);
    ASSERT_GT(TSuwak::gornyWskaznikSuwaka[0]->width(), 10);
    ASSERT_GT(TSuwak::suwak[0]->height(), 12);
    // The frame factor follows the clock's step: 20 ms a frame is 1.
    oldTimer = deltatime;
    deltatime = TDeltaTime::Create(50);
    deltatime->OldTime = now;
    for (int f = 1; f <= 5; ++f)
      picture("gfx/odwiedziny/farma" + std::to_string(f) + ".png", kFarmW, kFarmH);
    owner = pony("FARMA");
    owner->imie = "Ann";
    farma->kucyk = owner;
    oldWindow = listaKontaktow;
    listaKontaktow = std::make_shared<TListaKontaktow>();
    listaKontaktow->setup();
    onFrame = [this] {
      now += frameMs;
      auto it = script.find(frames);
      if (it != script.end()) it->second();
    };
    plat::setDrawRecorder([this](const plat::DrawRecord& d) {
      const int top = static_cast<int>(d.y) - kRowY - 13;
      if (d.kind == plat::DrawRecord::kText && d.x == kRowX + 50 && top >= 0 &&
          top % kRowH == 0 && top / kRowH < kRows)
        seen.drawn[static_cast<std::size_t>(top / kRowH)] = d.text;
    });
  }
  void TearDown() override {
    plat::setDrawRecorder({});
    onFrame = nullptr;
    listaKontaktow = oldWindow;
    deltatime = oldTimer;
    pictures.reset();
    plat::setPrintSink({});
    TownTest::TearDown();
  }

  // The owner knows n strangers, all at home on farms 1 to 5, added in reverse order of
  // name, and `own` of the player's ponies, whose names sort before, among and after them.
  void knows(int n, int own) {
    static const char* ownNames[] = {"Aa", "Zz", "K00"};
    for (int i = n - 1; i >= 0; --i) {
      addRecord(nameOf(i), 1, 1 + i % 5);
      if (i == n / 2)
        for (int o = 0; o < own; ++o) addRecord(ownNames[o % 3], 0, 1);
    }
  }
  std::shared_ptr<TKucyk> addRecord(const std::string& name, int obcy, int farm) {
    auto k = pony("NIGDZIE", obcy);
    k->imie = name;
    k->numerFarmy = farm;
    auto zn = std::make_shared<TZnajomosc>();
    zn->kucyk = k;
    zn->stan = 5;
    owner->listaZnajomych.push_back(zn);
    if (obcy == 1) byName[name] = k;
    return k;
  }

  // A fresh run of the window's loop.
  void fresh() {
    frames = 0;
    script.clear();
    seen.views.clear();
  }
  void also(int frame, std::function<void()> f) { testutil::alsoAt(script, frame, std::move(f)); }
  void look(int frame, const std::string& what) { seen.look(script, frame, what); }
  void clickAt(int frame, int x, int y) { testutil::pressAt(script, frame, x, y); }
  void drag(int frame, int from, int to) { kBar.drag(script, frame, from, to); }
  void wheel(int frame, int notches, int dz) { testutil::wheelAt(script, frame, notches, dz); }
  void arrowDown(int frame, int clicks) { kBar.arrowDown(script, frame, clicks); }
  void arrowUp(int frame, int clicks) { kBar.arrowUp(script, frame, clicks); }
  void escape(int frame) {
    also(frame, [] {
      plat::test::keyEvent(27, true);
      plat::test::keyEvent(27, false);
    });
  }

  // The first acquaintance the top row drew ("K000" is the first), and the thumb.
  testutil::BarWatch barWatch() {
    return testutil::watchRows(seen, 'K', 0, [] { return listaKontaktow->suwaczek.get(); });
  }

  const testutil::BarInput kBar{kBarX, kBarY, kTrack};
  std::optional<testutil::GameListPictures> pictures;
  std::shared_ptr<TKucyk> owner;
  std::map<std::string, std::shared_ptr<TKucyk>> byName;
  std::map<int, std::function<void()>> script;
  testutil::RowsSeen<kRows> seen;
  std::shared_ptr<TDeltaTime> oldTimer;
  // The clock's step a frame: 20 is frame factor 1, 40 factor 2.
  int frameMs = 20;
  std::shared_ptr<TListaKontaktow> oldWindow;
};

// With the thumb at the bottom of its travel the last acquaintance by name is in the
// bottom row, where a click selects it and its farm picture sends the pony visiting;
// arrows and wheel from near either end reach that end.
TEST_F(ContactsScroll, EveryAcquaintanceComesIntoViewAtEitherEndOfTheBar) {
  const struct {
    int n, own;
  } cases[] = {{8, 1}, {12, 2}, {20, 3}, {200, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    owner->listaZnajomych.clear();
    byName.clear();
    owner->lokalizacja = "FARMA";
    knows(c.n, c.own);
    const int last = c.n - kRows;
    const int end = kBar.travel();
    const auto top = rowsFrom(0);
    const auto bottom = rowsFrom(last);
    const auto lastPony = byName[nameOf(c.n - 1)];
    const int farm = lastPony->numerFarmy;
    const int bottomRow = kRowY + kRowH * (kRows - 1) + 25;

    // Dragged past the bottom, ten arrow clicks on, dragged back past the top and down
    // again; the bottom row clicked, then its farm picture, and the message's OK.
    fresh();
    drag(5, 0, end + 60);
    look(10, "dragged down");
    arrowDown(13, 10);
    look(35, "pushed on");
    drag(38, end, -100);
    look(43, "dragged up");
    drag(46, 0, end + 60);
    clickAt(51, kRowX + 100, bottomRow);
    std::shared_ptr<TKucyk> picked;
    also(55, [&picked] { picked = listaKontaktow->wybrany; });
    clickAt(57, 380 + kFarmW / 2, 180 + kFarmH / 2);
    clickAt(65, 250 + 16, 310 + 16);
    escape(150);
    ASSERT_NO_THROW(listaKontaktow->start(owner));
    ASSERT_TRUE(listaKontaktow->suwaczek);
    EXPECT_EQ(seen.views["dragged down"], bottom);
    EXPECT_EQ(seen.views["pushed on"], bottom);
    EXPECT_EQ(seen.views["dragged up"], top);
    EXPECT_TRUE(picked == lastPony) << (picked ? picked->imie : "nobody");
    EXPECT_EQ(owner->lokalizacja, "GOSCIE") << "farm " << farm;
    EXPECT_EQ(owner->czasPowrotu, WorldTime->liczbaMinut() + 120);
    EXPECT_LT(frames, 150);

    // From 40 pixels short of either end eight arrow clicks (a fifth of the thumb each)
    // reach it; from three rows short, three wheel notches.
    owner->lokalizacja = "FARMA";
    fresh();
    drag(5, 0, end - 40);
    look(9, "near the bottom");
    arrowDown(11, 8);
    look(28, "arrows down");
    drag(30, end, 40);
    look(34, "near the top");
    arrowUp(36, 8);
    look(53, "arrows up");
    drag(55, 0, end + 60);
    wheel(59, 3, 1);
    look(63, "three up from the bottom");
    wheel(65, 3, -1);
    look(69, "wheel down");
    drag(71, end, -100);
    wheel(75, 3, -1);
    look(79, "three down from the top");
    wheel(81, 3, 1);
    look(85, "wheel up");
    escape(87);
    ASSERT_NO_THROW(listaKontaktow->start(owner));
    // Only a list a few entries past its rows has rows between its ends.
    if (last > 3) {
      EXPECT_NE(seen.views["near the bottom"], bottom);
      EXPECT_NE(seen.views["near the top"], top);
      EXPECT_EQ(seen.views["three up from the bottom"], rowsFrom(last - 3));
      EXPECT_EQ(seen.views["three down from the top"], rowsFrom(3));
    }
    EXPECT_EQ(seen.views["arrows down"], bottom);
    EXPECT_EQ(seen.views["arrows up"], top);
    EXPECT_EQ(seen.views["wheel down"], bottom);
    EXPECT_EQ(seen.views["wheel up"], top);
  }
}

// The button held on the track moves the thumb toward the pointer until it lies under it,
// and there the list stands still: a press every 10 pixels down the track.
TEST_F(ContactsScroll, APressHeldOnTheTrackSettlesUnderThePointer) {
  // 200 acquaintances: 193 first entries on a travel of 314 pixels; 500: 493 on it, less
  // than a pixel each.
  for (const int n : {8, 12, 13, 20, 200, 500}) {
    SCOPED_TRACE(n);
    owner->listaZnajomych.clear();
    knows(n, 0);
    fresh();
    testutil::TrackHolds holds(kBar, 10);
    auto watch = barWatch();
    const int end = holds.schedule(script, 5, watch);
    escape(end + 1);
    frameLimit = end + 10;
    ASSERT_NO_THROW(listaKontaktow->start(owner));
    holds.check(watch, n - kRows);
  }
}

// A held arrow moves the thumb a fifth of its height a frame, twice that at half the frame
// rate, and the list follows the thumb; a short click on a short list's arrow moves it by
// at most one acquaintance.
TEST_F(ContactsScroll, TheArrowsKeepTheSlidersPace) {
  for (const int n : {12, 200}) {
    SCOPED_TRACE(n);
    owner->listaZnajomych.clear();
    knows(n, 0);
    fresh();
    testutil::ArrowHolds holds(kBar);
    auto watch = barWatch();
    const int end = holds.schedule(script, 5, watch, [this](int f) { frameMs = 20 * f; });
    kBar.holdArrowDown(script, end + 2, 6);
    look(end + 12, "after a short click");
    escape(end + 14);
    ASSERT_NO_THROW(listaKontaktow->start(owner));
    holds.check(watch, n - kRows);
    if (n == 12) {
      EXPECT_TRUE(seen.views["after a short click"] == rowsFrom(0) ||
                  seen.views["after a short click"] == rowsFrom(1))
          << seen.views["after a short click"][0];
    }
  }
}

// The wheel turned on the farm before the window opened leaves its list at the top.
TEST_F(ContactsScroll, TheWheelTurnedBeforeOpeningDoesNotMoveTheList) {
  knows(20, 1);
  fresh();
  look(2, "opened");
  escape(4);
  plat::test::mouseWheel(-3);
  ASSERT_NO_THROW(listaKontaktow->start(owner));
  ASSERT_TRUE(listaKontaktow->suwaczek);
  EXPECT_EQ(seen.views["opened"], rowsFrom(0));
  EXPECT_EQ(listaKontaktow->suwaczek->aktY, 0);
}

}  // namespace

}  // namespace kontakty_suwak_test
