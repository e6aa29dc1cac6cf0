// Talking: approach, waiting, the talk's length and emote, its end and the acquaintance
// records it leaves.
#include <gtest/gtest.h>

#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "frame_fixture.h"
#include "shell/zachcianka.h"
#include "town/przedmioty.h"
#include "town/znajomosc.h"

namespace {

// The tests run both sides of a conversation by hand, since each pony has its own timer, akcja2
// and partner link and notices the other's state in its own frame. startTalk links and starts the
// two, minutesFromNow moves the game clock, and the AKCJA_2 handlers then carry the talk to its
// emote, its end and the acquaintance records. Where records are created, the random state is
// usually set first, because a draw decides whether love begins at once.
class TalkTest : public FrameTest {
 protected:
  void TearDown() override {
    ofiarowanie.reset();
    FrameTest::TearDown();
  }
  void minutesFromNow(int n) {
    // Minutes carry over into hours: 10:59 plus 2 is 661, which gives 11 and 1. The hour is not
    // wrapped at 24.
    const int total = WorldTime->g * 60 + WorldTime->m + n;
    WorldTime->g = total / 60;
    WorldTime->m = total % 60;
  }
  // Two ponies that start a talk of that length and kind on each other.
  void startTalk(const std::shared_ptr<TKucyk>& a, const std::shared_ptr<TKucyk>& b, int m,
                 const char* kind = "1") {
    // Both links are set before either side starts, so neither start finds its partner missing.
    a->dPrzedmiot = b;
    b->dPrzedmiot = a;
    a->rozpocznijRozmowe(m, kind);
    b->rozpocznijRozmowe(m, kind);
  }
  // Frames of both ponies until the talk is over; at most a game hour.
  void talkToTheEnd(const std::shared_ptr<TKucyk>& a, const std::shared_ptr<TKucyk>& b) {
    // The state is tested again before each handler because either pony's frame can end the talk,
    // and the limit of 60 keeps a talk that never ends from hanging the test.
    for (int i = 0; i < 60 && (a->akcja2 == "rozmawia" || b->akcja2 == "rozmawia"); ++i) {
      minutesFromNow(1);
      if (a->akcja2 == "rozmawia") a->AKCJA_2_rozmawia();
      if (b->akcja2 == "rozmawia") b->AKCJA_2_rozmawia();
    }
  }
  static int recordsOf(const TKucyk& owner, const std::shared_ptr<TKucyk>& other) {
    int n = 0;
    // The comparison adds 1 for every record that points to this very pony, so duplicates show up
    // as 2 or more.
    for (const auto& zn : owner.listaZnajomych) n += zn->kucyk == other;
    return n;
  }
};

TEST_F(TalkTest, EmoteStampIsHalfPlusThirdOfTheLength) {
  // Both divisions are whole: 7 / 2 + 7 / 3 = 3 + 2 = 5, and 2 / 2 + 2 / 3 = 1 + 0 = 1.
  const struct {
    int m, emote;
  } cases[] = {{2, 1}, {3, 2}, {4, 3}, {7, 5}};
  for (const auto& c : cases) {
    auto a = pony(), b = pony();
    // This now counts game minutes and hides the fixture's clock of the same name.
    const int now = WorldTime->liczbaMinut();
    startTalk(a, b, c.m);
    EXPECT_EQ(a->czasEmotaRozmowy, now + c.emote) << c.m;
    EXPECT_EQ(a->czasRozmowy, now + c.m) << c.m;
    EXPECT_EQ(a->akcja2, "rozmawia");
    ASSERT_TRUE(a->emotRozmowy);
    EXPECT_EQ(a->emotRozmowy->emot, 1);
    EXPECT_EQ(a->emotRozmowy->gadanie, 1);
  }
}

TEST_F(TalkTest, TalkOfTwoMinutesStopsTalkingThenEnds) {
  auto a = pony(), b = pony();
  startTalk(a, b, 2);
  // The emote is kept here so that its fading can still be checked after the talk is over.
  const auto emote = a->emotRozmowy;
  minutesFromNow(1);  // now + 1: still talking
  a->AKCJA_2_rozmawia();
  b->AKCJA_2_rozmawia();
  EXPECT_EQ(emote->gadanie, 1);
  // The stamps lie at now + 1 for the emote and now + 2 for the end, and each takes effect only
  // once the clock is past it, so a talk of 2 minutes ends at now + 3.
  minutesFromNow(1);  // now + 2: the emote shows its result
  a->AKCJA_2_rozmawia();
  b->AKCJA_2_rozmawia();
  EXPECT_EQ(emote->gadanie, 0);
  EXPECT_EQ(a->akcja2, "rozmawia");
  minutesFromNow(1);  // now + 3: over
  a->AKCJA_2_rozmawia();
  b->AKCJA_2_rozmawia();
  for (const auto& k : {a, b}) {
    EXPECT_EQ(k->akcja2, "noaction");
    EXPECT_EQ(k->czasRozmowy, 0);
    EXPECT_TRUE(k->rodzajRozmowy.empty());
    EXPECT_FALSE(k->dPrzedmiot);
  }
  EXPECT_EQ(emote->zanika, 1);
}

TEST_F(TalkTest, TwoOwnPoniesEndKnowingEachOtherOnce) {
  auto a = pony(), b = pony();
  // Makes the draw from 1 to 100 come out as 21, the lowest value that rules out love at first
  // meeting, so the records start in the ordinary way.
  plat::setRandState(stateGiving(1, 100, 21));
  startTalk(a, b, 2);
  talkToTheEnd(a, b);
  EXPECT_EQ(recordsOf(*a, b), 1);
  EXPECT_EQ(recordsOf(*b, a), 1);
  // The talk was applied to the record added at its end.
  EXPECT_NE(TZnajomosc::getByKucyk(*b, a.get())->ostatniaPogawedka, 0);
}

TEST_F(TalkTest, FirstTalkWithAStrangerOnlyAddsRecordsTheSecondAppliesIt) {
  auto a = pony(), s = pony();
  s->obcy = 1;
  plat::setRandState(stateGiving(1, 100, 21));
  startTalk(a, s, 2);
  talkToTheEnd(a, s);
  ASSERT_EQ(recordsOf(*a, s), 1);
  ASSERT_EQ(recordsOf(*s, a), 1);
  // 0 means that no talk has been applied to the record yet; between two own ponies the first talk
  // already sets it.
  EXPECT_EQ(a->listaZnajomych.front()->ostatniaPogawedka, 0);
  EXPECT_EQ(s->listaZnajomych.front()->ostatniaPogawedka, 0);
  EXPECT_EQ(a->listaZnajomych.front()->stan, 5);

  // The records now exist, so this talk adds none and is applied to them instead.
  startTalk(a, s, 2);
  talkToTheEnd(a, s);
  EXPECT_EQ(recordsOf(*a, s), 1);
  EXPECT_EQ(recordsOf(*s, a), 1);
  EXPECT_NE(a->listaZnajomych.front()->ostatniaPogawedka, 0);
  EXPECT_NE(s->listaZnajomych.front()->ostatniaPogawedka, 0);
}

TEST_F(TalkTest, LoveAtFirstMeetingNeedsTheDrawAndTheOtherSex) {
  // Love needs a draw of at most 20 and a different plec: 20 with "M" gives stan 10, while 20 with
  // "K" or 21 with "M" leaves it at 5. The whim of kind 10 appears only together with the love.
  const struct {
    int draw;
    const char* otherSex;
    int stan;
  } cases[] = {{20, "M", 10}, {20, "K", 5}, {21, "M", 5}};
  for (const auto& c : cases) {
    auto a = pony(), b = pony();
    a->plec = "K";
    b->plec = c.otherSex;
    plat::setRandState(stateGiving(1, 100, c.draw));
    a->dodajZnajomego(b);
    ASSERT_EQ(a->listaZnajomych.size(), 1u);
    EXPECT_EQ(a->listaZnajomych.front()->stan, c.stan) << c.draw << c.otherSex;
    EXPECT_EQ(a->jest_zachcianka(10) != 0, c.stan == 10) << c.draw;
  }
}

TEST_F(TalkTest, KnowingFindsTheFirstRecordOfThatVeryPony) {
  auto a = pony(), b = pony(), twin = pony();
  EXPECT_EQ(a->znajomy(b), 0);
  plat::setRandState(stateGiving(1, 100, 21));
  a->dodajZnajomego(b);
  // The first call has used up the prepared draw, so the state is set again to keep love out of
  // the second record too.
  plat::setRandState(stateGiving(1, 100, 21));
  a->dodajZnajomego(b);
  EXPECT_EQ(a->znajomy(b), 1);
  // twin is made just like b but is not known: ponies are matched by identity, not by their
  // values.
  EXPECT_EQ(a->znajomy(twin), 0);
  EXPECT_EQ(TZnajomosc::getByKucyk(*a, b.get()), a->listaZnajomych.front());
}

TEST_F(TalkTest, PartnerSentElsewhereEndsTheTalkWithoutEffect) {
  auto a = pony(), b = pony();
  plat::setRandState(stateGiving(1, 100, 21));
  startTalk(a, b, 10);
  // The player walks b away: it ends first, a notices on its next frame.
  b->zakonczRozmowe(0);
  b->akcja = "goto";
  a->AKCJA_2_rozmawia();
  EXPECT_EQ(a->akcja2, "noaction");
  EXPECT_TRUE(a->listaZnajomych.empty());
  EXPECT_TRUE(b->listaZnajomych.empty());
}

// Clearing one talker's tasks drops the other's emote; the other must carry on safely
// and end its talk once it sees the partner gone.
TEST_F(TalkTest, ClearedPartnerLeavesNoEmoteAndNoPartner) {
  auto a = pony(), b = pony();
  startTalk(a, b, 2);
  b->czyscZadania();
  EXPECT_FALSE(a->emotRozmowy);
  // Two minutes is past the emote stamp at now + 1 but not yet past the end at now + 2, so a's
  // frame reaches the emote stage with no emote left, and it is the missing partner that ends the
  // talk.
  minutesFromNow(2);
  a->AKCJA_2_rozmawia();
  EXPECT_EQ(a->akcja2, "noaction");

  auto c = pony(), d = pony();
  startTalk(c, d, 5);
  // Here the talker's own link is lost while its time is still running; the talk must end and its
  // stamp return to 0.
  c->dPrzedmiot.reset();
  c->AKCJA_2_rozmawia();
  EXPECT_EQ(c->akcja2, "noaction");
  EXPECT_EQ(c->czasRozmowy, 0);
}

TEST_F(TalkTest, GiftStartsTheReceiverAndIsUsedUp) {
  ofiarowanie = std::make_shared<FirstItemChooser>();
  auto article = std::make_shared<TUpominek>();
  article->typP = "UPOMINEK_M";
  auto gift = std::make_shared<TPrzedmiotKuca>();
  gift->wskaznik = article;
  auto a = pony(), b = pony();
  a->listaRzeczy.push_back(gift);
  a->dPrzedmiot = b;
  // Only the giver is started. Its call picks the gift, adds the article's typP to both kinds,
  // starts b with the same end time and removes the gift at once, not at the end of the talk.
  a->rozpocznijRozmowe(4, "prezent");
  EXPECT_EQ(a->rodzajRozmowy, "prezent UPOMINEK_M");
  EXPECT_EQ(b->rodzajRozmowy, "obdarowywany UPOMINEK_M");
  EXPECT_EQ(b->akcja2, "rozmawia");
  EXPECT_EQ(b->dPrzedmiot.as<TKucyk>(), a);
  EXPECT_EQ(b->czasRozmowy, a->czasRozmowy);
  EXPECT_TRUE(b->emotRozmowy);
  EXPECT_TRUE(a->listaRzeczy.empty());
}

TEST_F(TalkTest, WalkerOpensThePanelWithinRangeAndTheWaiterStops) {
  // b stands at 100.7 by the time a walks, so in whole units the gaps are 359 - 100 = 259 and 360
  // - 100 = 260, and only the first is close enough.
  const struct {
    float dx;
    const char* walker;
  } cases[] = {{259, "noaction"}, {260, "idzieRozmawiac"}};
  for (const auto& c : cases) {
    auto a = pony(), b = pony();
    a->x = 100 + c.dx;
    b->x = 100;
    a->akcja = "goto";
    a->akcja2 = "idzieRozmawiac";
    b->akcja2 = "czekaNaRozmowe";
    a->dPrzedmiot = b;
    b->dPrzedmiot = a;
    b->x = 100.7f;
    b->dX = 500;
    b->AKCJA_2_czekaNaRozmowe();
    // The waiter's destination becomes its own position cut to a whole number, so it stops where
    // it stands instead of going on to 500.
    EXPECT_EQ(b->dX, 100);
    EXPECT_EQ(b->akcja2, "czekaNaRozmowe");
    a->AKCJA_2_idzieRozmawiac();
    EXPECT_EQ(a->akcja2, c.walker) << c.dx;
    EXPECT_EQ(a->dPrzedmiot.as<TKucyk>(), b);
    b->AKCJA_2_czekaNaRozmowe();
    // The waiter follows the walker's state: it waits as long as a is still on its way and goes
    // idle once a has arrived.
    EXPECT_EQ(b->akcja2, a->akcja2 == "idzieRozmawiac" ? "czekaNaRozmowe" : "noaction");
  }
}

TEST_F(TalkTest, TutorialLeavesThePlayersPonyFinishedAndTheStrangerIdle) {
  // With this value the player's pony ends in a state of its own instead of going idle; the loop
  // in talkToTheEnd still stops, as neither pony is in "rozmawia" any more.
  WorldTime->warunek = 4;
  auto a = pony(), s = pony();
  s->obcy = 1;
  plat::setRandState(stateGiving(1, 100, 21));
  startTalk(a, s, 2);
  talkToTheEnd(a, s);
  EXPECT_EQ(a->akcja2, "skonczylemRozmowe");
  EXPECT_EQ(s->akcja2, "noaction");
}

}  // namespace
