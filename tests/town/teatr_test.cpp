// The theatre: its repertoire file, today's shows, the window's prices and choices, the
// show's effect on the pony and its friend, and the record of shows seen.
#include "town/teatr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "farm/farma.h"
#include "platform/input.h"
#include "town/venue_fixture.h"

namespace teatr_test {

namespace {

using towntest::VenueTest;

// Takes the theatre from its repertoire file through choosing and paying to the effect on the
// pony, its friend and the list of shows seen. The fixture reads a file of four categories, sets
// today's show for each and gives Ann a friend; see then plays a whole visit by clicking a row
// twice and closing the result. Some tests skip the window and call the step that applies the
// show's joy or records it. The repertoire lists, cash, clock and chosen pony are global, so they
// are set up anew and cleared around each test.
int showY(int k) { return 125 + 80 * (k - 1) + 20; }
constexpr int kOk[] = {530 + 16, 430 + 16};
constexpr int kResultOk[] = {250 + 16, 310 + 16};

class Theatre : public VenueTest {
 protected:
  void SetUp() override {
    VenueTest::SetUp();
    // The counts and ids are chosen for their edges: 2.9 plays reads as 2, so the third is left
    // out, and the third drama has id 9, so position and id differ.
    languageFile(
        "teatr.tsc",
        "teatr{\n tytul=\"Theatre\"\n"
        " kategoria1{\n  tytul=\"Family\"\n  ilosc=1\n  s1{\n   id=1\n   tytul=\"F1\"\n"
        "   radocha=10\n   cena=10\n  }\n }\n"
        " kategoria2{\n  tytul=\"Plays\"\n  ilosc=2.9\n"
        "  s1{\n   id=1\n   tytul=\"P1\"\n  }\n  s2{\n   id=2\n   tytul=\"P2\"\n  }\n"
        "  s3{\n   id=3\n   tytul=\"P3\"\n  }\n }\n"
        " kategoria3{\n  tytul=\"Comedy\"\n  ilosc=2\n"
        "  s1{\n   id=1\n   tytul=\"C1\"\n   radocha=15\n   cena=30\n  }\n"
        "  s2{\n   id=2\n   tytul=\"C2\"\n   radocha=-5\n   cena=10\n  }\n }\n"
        " kategoria4{\n  tytul=\"Drama\"\n  ilosc=3\n"
        "  s1{\n   id=1\n  }\n  s2{\n   id=2\n  }\n  s3{\n   id=9\n   tytul=\"D9\"\n  }\n }\n}\n");
    teatr = std::make_shared<TTeatr>();
    teatr->setup();
    teatr->setupObj();
    today({1, 1, 1, 9});
    text("teksty", "widzialK", " again");
    text("teksty", "niewidzialK", " first time");
    Wyjscie->wyjdz = 1;
    friendPony = pony("FARMA");
    friendPony->imie = "Bo";
    ann->dodajZnajomego(friendPony);
    // Happiness starts midway so that a gain and a loss can both be seen.
    ann->Cechy[4] = 50;
  }
  void TearDown() override {
    teatr.reset();
    for (auto* l : {&spektakleRodzinne, &sztukiTeatralne, &komedie, &dramaty}) l->clear();
    VenueTest::TearDown();
  }
  // Holds one show id per category, in the order family, plays, comedy, drama. The ids are looked
  // up when the shows are prepared, so one missing from its list is possible.
  void today(std::array<int, 4> ids) { WorldTime->dzien[0]->spektakl = ids; }
  // Chooses row k, confirms it with a second click and closes the result.
  void see(int k, const std::shared_ptr<TKucyk>& partner = nullptr) {
    frames = 0;
    // The row is copied because the hook is still in place after this function has returned.
    onFrame = [this, k] {
      if (frames == 3 || frames == 6) click(300, showY(k));
      if (frames == 12) click(kResultOk[0], kResultOk[1]);
    };
    teatr->start(partner);
  }
  std::shared_ptr<TKucyk> friendPony;
};

TEST_F(Theatre, RepertoireKeysCountsAndTodaysShows) {
  ASSERT_EQ(sztukiTeatralne.size(), 2u);
  ASSERT_EQ(dramaty.size(), 3u);
  // The key joins the category and the show's own id, not its position: the third drama is "4-9".
  EXPECT_EQ(dramaty.back()->UID, "4-9");
  EXPECT_EQ(TSpektakl::getById(dramaty, 9), dramaty.back());
  // No drama has id 3, even though the list holds three.
  EXPECT_FALSE(TSpektakl::getById(dramaty, 3));
  EXPECT_EQ(teatr->tytul3, "Comedy");
  today({1, 2, 1, 9});
  // Today's shows are picked here, so changing the ids has no effect until this is called again.
  teatr->przygotujSpektakle();
  EXPECT_EQ(teatr->spektakl1, spektakleRodzinne.front());
  EXPECT_EQ(teatr->spektakl2->tytul, "P2");
  EXPECT_EQ(teatr->spektakl3->tytul, "C1");
  EXPECT_EQ(teatr->spektakl4->tytul, "D9");
}

TEST_F(Theatre, TicketsForTwoNeedTwiceTheCash) {
  struct Case {
    bool withFriend;
    int cash;
    bool chosen;
  } cases[] = {{false, 30, true}, {true, 59, false}, {true, 60, true}};
  for (const auto& c : cases) {
    KasaGracza->cash = c.cash;
    frames = 0;
    // The choice is copied at frame 6, before Escape closes the window.
    int chosen = -1;
    onFrame = [&] {
      if (frames == 3) click(300, showY(3));
      if (frames == 6) {
        chosen = teatr->wybrany;
        plat::test::keyEvent(27, true);
      }
      // The key is released again so that the next case does not begin with Escape held down.
      if (frames == 7) plat::test::keyEvent(27, false);
    };
    teatr->start(c.withFriend ? friendPony : nullptr);
    EXPECT_EQ(chosen == 3, c.chosen) << c.cash;
    // The price line shows the price for one.
    EXPECT_NE(shown.find("30"), std::string::npos);
    // Escape changes nothing and leaves the map to close.
    EXPECT_EQ(KasaGracza->cash, c.cash);
    EXPECT_EQ(Wyjscie->wyjdz, 1);
    EXPECT_EQ(farma->kucyk, ann);
  }
  KasaGracza->cash = 60;
  see(3, friendPony);
  // The friend's ticket is paid by the player too: 60 less twice 30 leaves 0.
  EXPECT_EQ(KasaGracza->cash, 0);
}

// A comedy priced near the int's end: two tickets cost more than any cash an int holds,
// one is paid whole.
TEST_F(Theatre, TicketsPricedNearTheIntsEndAreMeasuredAndPaidWhole) {
  // Two tickets come to 4000000000, beyond the int's 2147483647. A sum wrapped to a negative
  // number would look affordable, so the comparison must not overflow.
  komedie.front()->cena = 2000000000;
  for (bool withFriend : {true, false}) {
    SCOPED_TRACE(withFriend);
    KasaGracza->cash = INT_MAX;
    frames = 0;
    int chosen = -1;
    onFrame = [&] {
      if (frames == 3) click(300, showY(3));
      if (frames == 6) {
        chosen = teatr->wybrany;
        plat::test::keyEvent(27, true);
      }
      if (frames == 7) plat::test::keyEvent(27, false);
    };
    teatr->start(withFriend ? friendPony : nullptr);
    EXPECT_EQ(chosen == 3, !withFriend);
    EXPECT_EQ(KasaGracza->cash, INT_MAX);
  }
  see(3);
  // One ticket fits: 2147483647 less 2000000000 leaves 147483647.
  EXPECT_EQ(KasaGracza->cash, INT_MAX - 2000000000);
}

TEST_F(Theatre, FunFollowsTheAspirations) {
  // A liked show gives its whole joy, any other half with the fraction cut off: 15 turns 50 into
  // 65 or 57, and -5 turns it into 45 or 48. The friend's own aspiration decides the indicator in
  // the same way, 15 or 7. A partner aspiration of 0 stands for going alone.
  struct Case {
    int show;
    int aspiracje;
    int partnerAspiracje;
    float happiness;
    float indicator;
  } cases[] = {{1, 1, 0, 65, 0}, {1, 2, 0, 57, 0}, {2, 2, 0, 48, 0},
               {2, 1, 0, 45, 0}, {1, 2, 1, 57, 15}, {1, 2, 4, 57, 7}};
  auto zn = TZnajomosc::getByKucyk(*ann, friendPony.get());
  ASSERT_TRUE(zn);
  for (const auto& c : cases) {
    ann->Cechy[4] = 50;
    ann->aspiracje = c.aspiracje;
    friendPony->aspiracje = c.partnerAspiracje;
    zn->wskaznikStanu = 0;
    // Row 3 is marked as chosen, so the show placed in spektakl3 is the one whose joy is applied.
    teatr->wybrany = 3;
    teatr->spektakl3 = TSpektakl::getById(komedie, c.show);
    teatr->sprawdzPartnera(c.partnerAspiracje ? friendPony : nullptr);
    EXPECT_EQ(ann->Cechy[4], c.happiness) << c.show << " " << c.aspiracje;
    EXPECT_EQ(zn->wskaznikStanu, c.indicator) << c.partnerAspiracje;
  }
}

// A show's joy read from the file at the int's ends: liked by both, it fills the pony's
// happiness or empties it, and the partner's indicator moves as far as it goes.
TEST_F(Theatre, AJoyAtTheIntsEndsFillsOrEmptiesTheHappiness) {
  auto zn = TZnajomosc::getByKucyk(*ann, friendPony.get());
  ASSERT_TRUE(zn);
  for (const int joy : {INT_MAX, INT_MIN}) {
    SCOPED_TRACE(joy);
    ann->Cechy[4] = 50;
    ann->aspiracje = friendPony->aspiracje = 1;
    // The record is reset for both passes, so the second does not start from what the first left
    // behind.
    zn->stan = 1;
    zn->wskaznikStanu = 0;
    teatr->wybrany = 3;
    teatr->spektakl3 = komedie.front();
    komedie.front()->radocha = joy;
    teatr->sprawdzPartnera(friendPony);
    // Adding the joy as an int could overflow; the result has to stop at 100 or 0 instead.
    EXPECT_EQ(ann->Cechy[4], joy > 0 ? 100.0f : 0.0f);
    EXPECT_EQ(zn->wskaznikStanu, joy > 0 ? 0.0f : -50.0f);
  }
}

TEST_F(Theatre, VisitRecordsTheShowAndPlacesThePonyOnlyOnOk) {
  KasaGracza->cash = 1000;
  const int at = WorldTime->liczbaMinut();
  std::string placeBeforeOk;
  frames = 0;
  onFrame = [&] {
    if (frames == 3 || frames == 6) click(300, showY(3));
    // Frame 10 falls between the second click and the OK at frame 12: the show has been ordered
    // but the pony has not yet been moved.
    if (frames == 10) placeBeforeOk = ann->lokalizacja;
    if (frames == 12) click(kResultOk[0], kResultOk[1]);
  };
  teatr->start(nullptr);
  EXPECT_EQ(placeBeforeOk, "FARMA");
  EXPECT_EQ(ann->lokalizacja, "TEATR");
  // A visit keeps the pony away for two hours, counted from the time taken before the window
  // opened.
  EXPECT_EQ(ann->czasPowrotu, at + 120);
  ASSERT_EQ(ann->listaSpektakli.size(), 1u);
  EXPECT_EQ(ann->listaSpektakli.back(), komedie.front());
  EXPECT_NE(shown.find("Ann first time"), std::string::npos);
  EXPECT_FALSE(farma->kucyk);
  EXPECT_EQ(Wyjscie->wybr, -1);
}

TEST_F(Theatre, SeenListHoldsTheLastTen) {
  for (int i = 0; i < 10; ++i) ann->listaSpektakli.push_back(std::make_shared<TSpektakl>());
  // Kept as pointers, since the placeholder shows are alike in content and only identity tells
  // which one was dropped.
  const auto oldest = ann->listaSpektakli.front(), second = *std::next(ann->listaSpektakli.begin());
  auto result = std::make_shared<TInfoTeatru>();
  result->sp = komedie.front();
  // The list is full at ten, so the new show goes to the back and the oldest leaves from the
  // front.
  result->sprawdzSpektakl();
  EXPECT_EQ(ann->listaSpektakli.size(), 10u);
  EXPECT_EQ(ann->listaSpektakli.front(), second);
  EXPECT_EQ(ann->listaSpektakli.back(), komedie.front());
  EXPECT_EQ(std::find(ann->listaSpektakli.begin(), ann->listaSpektakli.end(), oldest),
            ann->listaSpektakli.end());
  // Seen again, or no show at all: the list stays as it is.
  const auto before = ann->listaSpektakli;
  // A result without a show must add nothing, not even an empty entry.
  std::make_shared<TInfoTeatru>()->sprawdzSpektakl();
  result->sprawdzSpektakl();
  EXPECT_EQ(ann->listaSpektakli, before);
  // The show is in the list by now, so the text changes from the first-time wording to the repeat
  // one.
  EXPECT_NE(result->tekst.find("again"), std::string::npos);
}

TEST_F(Theatre, ShowMissingFromItsListCannotBeChosen) {
  // Today's family show is id 5, which the family list lacks.
  today({5, 1, 1, 9});
  KasaGracza->cash = 1000;
  // Two clicks on the row and one on OK are tried before Escape at frame 12, the only thing that
  // ends the window here.
  onFrame = [&] {
    if (frames == 3 || frames == 6) click(300, showY(1));
    if (frames == 9) click(kOk[0], kOk[1]);
    if (frames == 12) plat::test::keyEvent(27, true);
    if (frames == 13) plat::test::keyEvent(27, false);
  };
  teatr->start(nullptr);
  // 0 means no row is chosen, so OK had nothing to confirm and no cash was taken.
  EXPECT_EQ(teatr->wybrany, 0);
  EXPECT_EQ(KasaGracza->cash, 1000);
  EXPECT_TRUE(ann->listaSpektakli.empty());
  // The missing show is not replaced by the family show that does exist; the category's heading
  // still appears.
  EXPECT_EQ(shown.find("F1"), std::string::npos);
  EXPECT_NE(shown.find("Family"), std::string::npos);
}

}  // namespace

}  // namespace teatr_test
