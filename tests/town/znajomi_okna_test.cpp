// The invitation window and the contacts window: who is listed and in which order, the
// rows' hit areas, the scroll bar and the farm picture that sends the pony visiting.
#include <gtest/gtest.h>

#include "foundation/slider/suwak.h"
#include "foundation/widgets/button.h"
#include "platform/draw2d.h"
#include "town/lista_kontaktow.h"
#include "town/town_fixture.h"
#include "town/zaproszenie.h"
#include "town/znajomosc.h"

namespace {

// Drives the invitation and contacts windows against one pony, the owner, whose friend list each
// test fills through knows in the order it wants listed. Drawing is checked by recording text, and
// choosing by pointer or key events fed in from onFrame while start runs the window. The frame
// counter is shared by the test and its onFrame handler, so a second start needs it back at 0 for
// the scripted clicks to fire again.
class FriendWindows : public towntest::TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    owner = pony("FARMA");
    owner->imie = "Ann";
    farma->kucyk = owner;
  }
  std::shared_ptr<TKucyk> knows(const std::string& name, int stan, int obcy = 1) {
    auto k = pony("NIGDZIE", obcy);
    k->imie = name;
    auto zn = std::make_shared<TZnajomosc>();
    zn->kucyk = k;
    zn->stan = stan;
    owner->listaZnajomych.push_back(zn);
    return k;
  }
  // The names the invitation's rows draw.
  std::vector<std::string> rows(TZaproszenie& w) {
    std::vector<std::string> names;
    // Row names are told from other text by their length of two, so a friend listed here needs a
    // two-character name. The recorder holds a reference to names and must be removed before the
    // function returns.
    plat::setDrawRecorder([&](const plat::DrawRecord& r) {
      if (r.kind == plat::DrawRecord::kText && r.text.size() == 2) names.push_back(r.text);
    });
    w.wyswietlListeKucykow();
    plat::setDrawRecorder(nullptr);
    return names;
  }
  std::shared_ptr<TKucyk> owner;
};

TEST_F(FriendWindows, InvitationListsFriendsFromLevelFiveFourRows) {
  const int levels[] = {3, 5, 10, 4, 6, 7, 8};
  // Level 10 becomes "L0" through the % 10, which keeps the name at two characters.
  for (int i = 0; i < 7; ++i) knows(std::string("L") + std::to_string(levels[i] % 10), levels[i], i % 2);
  TZaproszenie w;
  w.setupObj();
  w.kucyk = owner;
  w.nr = 0;
  EXPECT_EQ(rows(w), (std::vector<std::string>{"L5", "L0", "L6", "L7"}));
  w.nr = 1;
  EXPECT_EQ(rows(w), (std::vector<std::string>{"L0", "L6", "L7", "L8"}));
  // A negative nr leaves the first rows empty: rows -2 and -1 have no friend, so two of the four
  // remain.
  w.nr = -2;
  EXPECT_EQ(rows(w), (std::vector<std::string>{"L5", "L0"}));
}

TEST_F(FriendWindows, InvitationChoosesAFriendOrNobody) {
  knows("Lo", 4);
  TZaproszenie w;
  w.setupObj();
  // Level 4 is too low to be listed, and with nobody to list start returns without running a
  // frame.
  EXPECT_EQ(w.start(), nullptr);
  EXPECT_EQ(frames, 0);
  auto bo = knows("Bo", 5);
  auto cy = knows("Cy", 9);
  onFrame = [&] {
    if (frames == 2) click(250 + 100, 115 + 40);       // Bo
    // Rows stand 81 pixels apart; the later click replaces the choice of Bo.
    if (frames == 5) click(250 + 100, 115 + 81 + 40);  // Cy
    if (frames == 8) click(515 + 16, 445 + 16);        // OK
  };
  EXPECT_EQ(w.start(), cy);
  frames = 0;
  onFrame = [&] {
    if (frames == 2) click(250 + 100, 115 + 40);
    if (frames == 5) click(455 + 16, 445 + 16);  // cancel
  };
  EXPECT_EQ(w.start(), nullptr);
  (void)bo;
}

TEST_F(FriendWindows, ContactsSortByNameCodesKeepingTies) {
  // Capitals come before small letters by code, B 66, Z 90, a 97, so "anna" ends up last.
  auto z = knows("Zed", 5), a = knows("anna", 5), b1 = knows("Bob", 6), b2 = knows("Bob", 7);
  TListaKontaktow w;
  w.kucyk = owner;
  w.sortuj();
  std::vector<std::shared_ptr<TKucyk>> order;
  for (const auto& zn : owner->listaZnajomych) order.push_back(zn->kucyk);
  EXPECT_EQ(order, (std::vector<std::shared_ptr<TKucyk>>{b1, b2, z, a}));
}

TEST_F(FriendWindows, ContactsScrollOnlyPastSevenAndListOnlyStrangers) {
  for (int i = 0; i < 7; ++i) knows("S" + std::to_string(i), 5);
  knows("Own", 5, 0);
  TListaKontaktow w;
  w.setup();
  onFrame = [&] {
    if (frames == 2) {
      // Escape closes the window; without it start would keep running.
      plat::test::keyEvent(27, true);
      plat::test::keyEvent(27, false);
    }
  };
  w.start(owner);
  EXPECT_EQ(w.iloscZnajomych(), 7);
  EXPECT_FALSE(w.suwaczek);
  EXPECT_EQ(w.visible, 0);
  knows("S7", 5);
  frames = 0;
  w.start(owner);
  ASSERT_TRUE(w.suwaczek);
  // Seven contacts fit without a slider; the eighth stranger brings one with 2 positions.
  EXPECT_EQ(w.suwaczek->ilosc, 2);
}

TEST_F(FriendWindows, ContactRowTakesItsLowerEdgeNotTheGap) {
  auto bo = knows("Bo", 5);
  TListaKontaktow w;
  w.kucyk = owner;
  pointer(140, 135 + 51, 1);
  w.PanelikKucyka(130, 135, bo, 1);
  EXPECT_FALSE(w.wybrany);
  pointer(140, 135 + 50, 1);
  w.PanelikKucyka(130, 135, bo, 1);
  EXPECT_EQ(w.wybrany, bo);
  EXPECT_EQ(w.poziom, 5);
}

TEST_F(FriendWindows, FarmPictureOnlyForFarmsOneToFiveAndOnlyFromTheFarm) {
  auto bo = knows("Bo", 5);
  TListaKontaktow w;
  w.setup();
  w.kucyk = owner;
  w.wybrany = bo;
  const struct {
    int farm;
    const char* place;
    int shown, enabled;
  } cases[] = {{2, "FARMA", 1, 1}, {7, "FARMA", 0, 0}, {0, "FARMA", 0, 0}, {2, "PARK", 1, 0}};
  for (const auto& c : cases) {
    bo->numerFarmy = c.farm;
    owner->lokalizacja = c.place;
    w.draw(0);
    int shown = 0, enabled = 0;
    for (const auto& f : w.farmy) {
      shown += f->visible;
      // A hidden picture may still be flagged enabled, so it counts only when visible too.
      enabled += f->enabled && f->visible;
    }
    EXPECT_EQ(shown, c.shown) << c.farm << c.place;
    EXPECT_EQ(enabled, c.enabled) << c.farm << c.place;
  }
  // From the park nobody sets off.
  w.odwiedz();
  // The last case left the owner in the park.
  EXPECT_EQ(owner->lokalizacja, "PARK");
  EXPECT_EQ(w.koniec, 0);
}

TEST_F(FriendWindows, VisitFromContactsSendsTheWindowsPony) {
  auto bo = knows("Bo", 5);
  bo->numerFarmy = 1;
  TListaKontaktow w;
  w.setup();
  w.kucyk = owner;
  w.wybrany = bo;
  // With no pony on the farm, the visitor can come only from the window's own kucyk.
  farma->kucyk = nullptr;
  clickOn({3}, 250 + 16, 310 + 16);
  w.odwiedz();
  EXPECT_EQ(owner->lokalizacja, "GOSCIE");
  EXPECT_EQ(owner->czasPowrotu, WorldTime->liczbaMinut() + 120);
  EXPECT_EQ(w.koniec, 1);
}

}  // namespace
