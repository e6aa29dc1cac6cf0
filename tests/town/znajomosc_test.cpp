// The relationship record: the level rule, the option tests, the outcome of each talk
// topic with its sign, wishes and answer windows, the emotes and the stored keys.
#include "town/znajomosc.h"

#include <gtest/gtest.h>

#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "foundation/text/floating_text.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "park/wesele.h"
#include "ponies/frame_fixture.h"
#include "town/info_oswiadczyn.h"

namespace {

// Checks the record one pony keeps about another: its level stan, the indicator that moves that
// level, and the minute stamps that space talks out. know puts a one-way record in the owner's
// list, so feelings in both directions take two records. A test then passes a topic to rozmowa and
// reads the result from the record, the owner, the partner and the newest floating sign. Answer
// windows are replaced by a static hook, and the signs, texts and wedding are globals, so set-up
// and tear-down clear what one test could leave to the next.
class RecordTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    listaLTekstow.clear();
    Teksty = CreateTSCFile();
    // Aspiration 1 likes chat subject 2 only.
    SetTSCNumberKey(Teksty, "Teksty::rozmowa::a1", "P5", 1, 0, 0);
    SetTSCNumberKey(Teksty, "Teksty::rozmowa::a1", "P6", 2, 0, 0);
  }
  void TearDown() override {
    // Hooks in these tests capture locals by reference, so one left in place would outlive what it
    // refers to.
    TInfoOdpowiedzi::answerHook = nullptr;
    listaLTekstow.clear();
    Teksty.reset();
    wesele.reset();
    FrameTest::TearDown();
  }
  // A pony of that sex and kind, healthy and plain, adult.
  std::shared_ptr<TKucyk> horse(const char* sex, int obcy = 0) {
    auto k = pony();
    k->plec = sex;
    k->obcy = obcy;
    k->wiek = 40;
    k->aspiracje = 1;
    return k;
  }
  // owner's record toward other at that level.
  static std::shared_ptr<TZnajomosc> know(TKucyk& owner, const std::shared_ptr<TKucyk>& other,
                                          int stan = 5) {
    auto zn = std::make_shared<TZnajomosc>();
    zn->kucyk = other;
    zn->stan = stan;
    owner.listaZnajomych.push_back(zn);
    return zn;
  }
  // Only the hour and minute move: 8:50 plus 14 gives 544 minutes, so 9:04. The day is not
  // carried, so a total of 1440 or more would leave the hour at 24 or above.
  void minutesPass(int n) {
    const int total = WorldTime->g * 60 + WorldTime->m + n;
    WorldTime->g = total / 60;
    WorldTime->m = total % 60;
  }
  static std::string lastSign() { return listaLTekstow.empty() ? "" : listaLTekstow.back()->t; }
  // The type sits on the article behind wskaznik, not on the pony's item itself, so both objects
  // are needed.
  static std::shared_ptr<TPrzedmiotKuca> item(const char* typ) {
    auto a = std::make_shared<TObjectSprzedazy>();
    a->typP = typ;
    auto it = std::make_shared<TPrzedmiotKuca>();
    it->wskaznik = a;
    return it;
  }
};

TEST_F(RecordTest, LevelRuleStepsAtTheBoundsOnlyWithAStranger) {
  // A stranger's level moves one step at 50 or -50 and the indicator restarts at 0, while -49.5
  // changes nothing. At the ends, 10 and 1, the level stays and the indicator is held at 50 or
  // -50. With a pony that is no stranger the indicator empties without a step, and so it does
  // between two mares at 9, who do not reach 10.
  struct Case {
    int obcy;  // the other pony's
    const char* otherSex;
    int stan;
    float indicator;
    int stanAfter;
    float indicatorAfter;
  } cases[] = {
      {1, "M", 9, 50, 10, 0},   {1, "M", 5, -50, 4, 0},   {1, "M", 5, -49.5f, 5, -49.5f},
      {1, "M", 10, 80, 10, 50}, {1, "M", 1, -80, 1, -50}, {0, "M", 5, 60, 5, 0},
      {0, "M", 5, -60, 5, 0},   {1, "K", 9, 50, 9, 0},
  };
  for (const auto& c : cases) {
    auto owner = horse("K"), other = horse(c.otherSex, c.obcy);
    auto zn = know(*owner, other, c.stan);
    zn->wskaznikStanu = c.indicator;
    // Every case starts insulted, so both clearing and keeping the insult can be seen.
    zn->obrazony = 1;
    zn->update(*owner);
    EXPECT_EQ(zn->stan, c.stanAfter) << c.stan << " " << c.indicator << " " << c.obcy;
    EXPECT_FLOAT_EQ(zn->wskaznikStanu, c.indicatorAfter) << c.stan << " " << c.indicator;
    // A rise or a level above 5 clears the insult; a level of 5 without a rise keeps it.
    EXPECT_EQ(zn->obrazony, c.indicator >= 50 || c.stanAfter > 5 ? 0 : 1) << c.stan;
  }
}

TEST_F(RecordTest, LoveGoesToOnePonyAtATime) {
  auto owner = horse("K"), x = horse("M", 1), y = horse("M", 1);
  know(*owner, x, 10);
  auto toY = know(*owner, y, 9);
  // The same 9 with 50 would reach 10 if the owner had no other record at 10; here x holds that
  // place, so the step is refused and the indicator is spent.
  toY->wskaznikStanu = 50;
  toY->update(*owner);
  EXPECT_EQ(toY->stan, 9);
  EXPECT_FLOAT_EQ(toY->wskaznikStanu, 0);
}

TEST_F(RecordTest, OptionTestsByLevel) {
  auto a = horse("K"), b = horse("M", 1);
  // Both items are owned throughout, so the table varies by level alone: chat opens at 3, jokes at
  // 6 and compliments at 7, while insults stop being offered at 6.
  a->listaRzeczy.push_back(item("UPOMINEK_K"));
  a->listaRzeczy.push_back(item("PIERSCIONEK"));
  struct Case {
    int stan, pogawedka, dowcip, obraza, komplement, prezent, oswiadczyny;
  } cases[] = {{2, 0, 0, 1, 0, 0, 0},  {3, 1, 0, 1, 0, 0, 0}, {5, 1, 0, 1, 0, 1, 0},
               {6, 1, 1, 0, 0, 1, 0},  {7, 1, 1, 0, 1, 1, 0}, {10, 1, 1, 0, 1, 1, 1}};
  for (const auto& c : cases) {
    TZnajomosc zn;
    zn.stan = c.stan;
    EXPECT_EQ(zn.mozliwaPogawedka(), c.pogawedka) << c.stan;
    EXPECT_EQ(zn.mozliwyDowcip(), c.dowcip) << c.stan;
    EXPECT_EQ(zn.mozliwaObraza(), c.obraza) << c.stan;
    EXPECT_EQ(zn.mozliwyKomplement(*a, *b), c.komplement) << c.stan;
    EXPECT_EQ(zn.mozliwyPrezent(*a), c.prezent) << c.stan;
    EXPECT_EQ(zn.mozliweOswiadczyny(*a, *b), c.oswiadczyny) << c.stan;
  }
  // Consoling needs a sad pony and a consoler at 50 happiness or more.
  TZnajomosc zn;
  // This wish is what makes b count as sad; a is the one who consoles.
  b->zachcianka(20);
  a->Cechy[4] = 49.9f;
  EXPECT_EQ(zn.moznaPocieszyc(*a, *b), 0);
  a->Cechy[4] = 50;
  EXPECT_EQ(zn.moznaPocieszyc(*a, *b), 1);
}

TEST_F(RecordTest, ChildrenOnlyForTwoAdultsOfDifferentSex) {
  // The first pony is an adult stallion in each case, so the second pony's sex and age alone
  // decide.
  struct Case {
    const char* sexB;
    int ageB;
    int offered;
  } cases[] = {{"K", 40, 1}, {"M", 40, 0}, {"K", 15, 0}, {"K", 5, 0}};
  for (const auto& c : cases) {
    auto a = horse("M"), b = horse(c.sexB);
    b->wiek = c.ageB;
    TZnajomosc zn;
    zn.stan = 10;
    EXPECT_EQ(zn.moznaMiecDzieci(*a, *b), c.offered) << c.sexB << c.ageB;
  }
}

TEST_F(RecordTest, YesToChildrenMakesOnlyTheMarePregnant) {
  // The hook answers yes to each question without opening a window.
  TInfoOdpowiedzi::answerHook = [](TInfoOdpowiedzi&) { return 1; };
  struct Case {
    const char* owner;
    const char* partner;
    int ownerPregnant, partnerPregnant;
  } cases[] = {{"K", "M", 1, 0}, {"M", "K", 0, 1}, {"M", "M", 0, 0}};
  for (const auto& c : cases) {
    auto a = horse(c.owner), b = horse(c.partner);
    know(*a, b, 10)->rozmowa(*a, "dzieci");
    EXPECT_EQ(a->ciaza, c.ownerPregnant) << c.owner << c.partner;
    EXPECT_EQ(b->ciaza, c.partnerPregnant) << c.owner << c.partner;
    // With two stallions this picks b, whose ciaza is 0, so the hour check below is skipped.
    const auto& mare = c.ownerPregnant ? a : b;
    if (mare->ciaza) {
      EXPECT_GE(mare->godzinaCiazy, 8);
      EXPECT_LE(mare->godzinaCiazy, 20);
    }
  }
  // No window while either is pregnant.
  int windows = 0;
  // The comma counts the window and still answers yes, so a window opened by mistake would show
  // both in the count and as a pregnancy.
  TInfoOdpowiedzi::answerHook = [&](TInfoOdpowiedzi&) { return ++windows, 1; };
  auto a = horse("K"), b = horse("M");
  b->ciaza = 3;
  know(*a, b, 10)->rozmowa(*a, "dzieci");
  EXPECT_EQ(windows, 0);
  EXPECT_EQ(a->ciaza, 0);
}

TEST_F(RecordTest, SmallTalkIsSpacedByFifteenMinutes) {
  auto a = horse("K"), s = horse("M", 1);
  auto zn = know(*a, s);
  zn->rozmowa(*a, "dupaMaryny");
  // The gain is random, so the exact value is kept to prove later that a refused talk leaves it
  // alone.
  const float after = zn->wskaznikStanu;
  const int stamp = zn->ostatniaPogawedka;
  EXPECT_GE(after, 4);
  EXPECT_LE(after, 8 + 2);
  EXPECT_EQ(lastSign(), "+");
  const int status = a->stopienStatusu;
  // A talk 14 minutes after the stamp is refused with "?" and does not move the stamp, so the wait
  // still runs from the first talk. One more minute makes exactly 15, which is enough.
  minutesPass(14);
  zn->rozmowa(*a, "dupaMaryny");
  EXPECT_FLOAT_EQ(zn->wskaznikStanu, after);
  EXPECT_EQ(zn->ostatniaPogawedka, stamp);
  EXPECT_EQ(lastSign(), "?");
  EXPECT_EQ(a->stopienStatusu, status);
  minutesPass(1);
  zn->rozmowa(*a, "dupaMaryny");
  EXPECT_GT(zn->wskaznikStanu, after);
  EXPECT_EQ(zn->ostatniaPogawedka, WorldTime->liczbaMinut());
}

// A stamp read from a file may lie anywhere in the int's range: one at either end is as far
// from now as it says, and the talk goes ahead.
TEST_F(RecordTest, AStampAtTheIntsEndsIsLongAgo) {
  // A plain int subtraction of INT_MIN from the current minute would overflow, which is undefined
  // in C++; INT_MAX lies far ahead of the clock instead of behind it.
  for (const int stamp : {INT_MIN, INT_MAX}) {
    SCOPED_TRACE(stamp);
    auto a = horse("K"), s = horse("M", 1);
    auto zn = know(*a, s);
    zn->ostatniaPogawedka = stamp;
    zn->rozmowa(*a, "dupaMaryny");
    EXPECT_EQ(zn->ostatniaPogawedka, WorldTime->liczbaMinut());
    EXPECT_EQ(lastSign(), "+");
  }
}

TEST_F(RecordTest, GiftOfTheOtherSexLowersTheIndicatorYetShowsPlus) {
  // The record tested is the receiver's, since the topic is told from the side of the pony that is
  // given the present.
  auto stallion = horse("M", 1), giver = horse("K");
  stallion->lokalizacja = "PARK";
  auto zn = know(*stallion, giver);
  // Starting at 10 and ending between -10 and 0 means the unsuitable gift costs 10 to 20 points.
  zn->wskaznikStanu = 10;
  const float attractive = stallion->atrakcyjnosc;
  zn->rozmowa(*stallion, "obdarowywany UPOMINEK_K");
  EXPECT_LE(zn->wskaznikStanu, 0);
  EXPECT_GE(zn->wskaznikStanu, -10);
  EXPECT_EQ(lastSign(), "+");
  // The sign's wysc depends on where the receiver is: 2 in the park, 0 for the mare below.
  EXPECT_EQ(listaLTekstow.back()->wysc, 2);
  EXPECT_FLOAT_EQ(stallion->atrakcyjnosc, attractive + 0.06f);
  EXPECT_EQ(zn->ostatniPodarunek, WorldTime->liczbaMinut());

  // The same gift suits a mare; on the farm the sign follows the farm's view.
  auto mare = horse("K", 1);
  auto toGiver = know(*mare, giver);
  toGiver->rozmowa(*mare, "obdarowywany UPOMINEK_K");
  EXPECT_GE(toGiver->wskaznikStanu, 15);
  EXPECT_LE(toGiver->wskaznikStanu, 25);
  EXPECT_EQ(listaLTekstow.back()->wysc, 0);
}

TEST_F(RecordTest, ProposalAcceptedAtTenRefusedOtherwise) {
  int shown = -1;
  // The hook notes the verdict the window was opened with and returns 0. The accepted case still
  // succeeds, so the outcome rests on przyjete and not on the returned answer.
  TInfoOdpowiedzi::answerHook = [&](TInfoOdpowiedzi& w) { return shown = w.przyjete, 0; };
  struct Case {
    int backLevel;  // -1: no record back
    int accepted;
  } cases[] = {{10, 1}, {9, 0}, {-1, 0}};
  for (const auto& c : cases) {
    auto a = horse("K"), b = horse("M", 1);
    auto zn = know(*a, b, 10);
    // The partner's own record decides: 10 toward the proposer accepts, while 9 or no record at
    // all refuses.
    if (c.backLevel >= 0) know(*b, a, c.backLevel);
    zn->rozmowa(*a, "oswiadczyny");
    EXPECT_EQ(shown, c.accepted) << c.backLevel;
    EXPECT_EQ(a->oswiadczyny == b, c.accepted == 1) << c.backLevel;
    // A refusal leaves the proposer with wish 11 and lower happiness, 15 against 60.
    EXPECT_EQ(a->jest_zachcianka(11), c.accepted ? 0 : 1) << c.backLevel;
    EXPECT_FLOAT_EQ(a->Cechy[4], c.accepted ? 60 : 15) << c.backLevel;
    // The stamp is set whether the answer was yes or no.
    EXPECT_EQ(zn->ostatnieOswiadczyny, WorldTime->liczbaMinut());
  }
}

TEST_F(RecordTest, RefusingAProposalNeverTakesTheLevelBelowZero) {
  auto a = horse("M", 1), b = horse("K");
  // Level 10 is not lowered by refusing. Levels below zero are brought up to 0, and INT_MIN shows
  // that this happens without first subtracting one, which would overflow.
  struct Case {
    int stan, after;
  } cases[] = {{5, 4}, {1, 0}, {0, 0}, {10, 10}, {-1, 0}, {INT_MIN, 0}};
  for (const auto& c : cases) {
    auto zn = know(*a, b, c.stan);
    zn->rozmowa(*a, "oswiadczany");
    EXPECT_EQ(zn->stan, c.after) << c.stan;
    // The indicator may drop with the refusal but stays at its lower bound of -50 or above.
    EXPECT_GE(zn->wskaznikStanu, -50);
  }
}

TEST_F(RecordTest, EveryOutcomeIsLoggedWithTheApologyAfterIt) {
  // The name and topic are logged as given, so an empty topic still yields a line ending in a
  // space after the dash.
  struct Case {
    const char* topic;
    const char* out;
  } cases[] = {
      {"dupaMaryny", "kuc:Daisy - dupaMaryny\n"}, {"przepraszany", "kuc:Daisy - przepraszany\n"},
      {"przepros", "kuc:Daisy - przepros\nOK\n"}, {"udanyDowcip", "kuc:Daisy - udanyDowcip\n"},
      {"zapoznanie", "kuc:Daisy - zapoznanie\n"}, {"", "kuc:Daisy - \n"},
  };
  for (const auto& c : cases) {
    auto a = horse("K"), b = horse("M", 1);
    a->imie = "Daisy";
    auto zn = know(*a, b);
    // Capture wraps the talk alone and the text is compared whole, so any additional output from
    // rozmowa fails the case.
    testing::internal::CaptureStdout();
    zn->rozmowa(*a, c.topic);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out) << c.topic;
  }
}

TEST_F(RecordTest, ConsolationRaisesHappinessNotTheIndicator) {
  auto a = horse("K"), b = horse("M");
  // At 98 there is room for 2 points, so the expected 100 shows the cap at work.
  a->Cechy[4] = 98;
  auto zn = know(*a, b);
  zn->rozmowa(*a, "pocieszany");
  EXPECT_FLOAT_EQ(a->Cechy[4], 100);
  EXPECT_FLOAT_EQ(zn->wskaznikStanu, 0);
}

TEST_F(RecordTest, WeddingTalkRaisesTheFunOncePerPony) {
  wesele = std::make_shared<TWesele>();
  auto a = horse("K"), b = horse("M", 1);
  // Each pony talks through its own record, so two are needed for both to take a turn.
  auto ab = know(*a, b), ba = know(*b, a);
  ab->rozmowa(*a, "wesele");
  ba->rozmowa(*b, "wesele");
  EXPECT_EQ(wesele->FAJNOSC, 2);
  // The second talk by the same pony adds nothing and is answered with "?".
  ab->rozmowa(*a, "wesele");
  EXPECT_EQ(wesele->FAJNOSC, 2);
  EXPECT_EQ(lastSign(), "?");
}

TEST_F(RecordTest, LowComfortCountsUpToTwentyFive) {
  auto a = horse("K");
  TZnajomosc zn;
  a->Cechy[5] = 25;
  // The call is repeated so that a result varying from draw to draw is held to the bound each
  // time. At 25 the 10 passed in comes back as -5 or less; just above 25 it comes back unchanged.
  for (int i = 0; i < 20; ++i) EXPECT_LE(zn.sprawdzChoroby(*a, 10), -5);
  a->Cechy[5] = 25.1f;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(zn.sprawdzChoroby(*a, 10), 10);
}

TEST_F(RecordTest, EmoteByTopic) {
  auto a = horse("K"), b = horse("M", 1);
  auto zn = know(*a, b, 5);
  // The table holds for level 5. Of the numbered subjects, "2" is the liked one and gives 5, "3"
  // gives 4, and "10" gives 0.
  const struct {
    const char* topic;
    int emote;
  } cases[] = {{"zapoznanie", 0},      {"obraz", 1},           {"obrazany", 2},
               {"dupaMaryny", 3},      {"2", 5},               {"3", 4},
               {"komplement", 6},      {"komplementowany", 7}, {"prezent UPOMINEK_K", 0},
               {"obdarowywany UPOMINEK_M", 5}, {"oswiadczyny", 8}, {"oswiadczany", 9},
               {"pocieszany", 3},      {"opowiadaDowcip", 10}, {"wesele", 0},
               {"10", 0}};
  for (const auto& c : cases) EXPECT_EQ(zn->updateEmotyRozmowy(*a, c.topic), c.emote) << c.topic;
  // One level lower, plain chat and a received compliment both turn into emote 2, where level 5
  // gave 3 and 7.
  zn->stan = 4;
  EXPECT_EQ(zn->updateEmotyRozmowy(*a, "dupaMaryny"), 2);
  EXPECT_EQ(zn->updateEmotyRozmowy(*a, "komplementowany"), 2);
  // A heard joke is decided by its emote: 1 to 3 of six go down well.
  for (int draw = 1; draw <= 6; ++draw) {
    // The random state is chosen so that the next draw from 1 to 6 gives exactly this number,
    // which lets all six outcomes be checked.
    plat::setRandState(stateGiving(1, 6, draw));
    const int emote = zn->updateEmotyRozmowy(*a, "sluchaDowcipu");
    EXPECT_EQ(emote, draw <= 3 ? 10 : 4) << draw;
    // Choosing the emote also writes the joke's outcome into the pony's rodzajRozmowy, so
    // updateEmotyRozmowy is not a pure query.
    EXPECT_EQ(a->rodzajRozmowy, draw <= 3 ? "udanyDowcip" : "nieUdanyDowcip") << draw;
  }
}

TEST_F(RecordTest, LikedChatGainsTwentyToThirty) {
  auto a = horse("K"), b = horse("M", 1);
  auto zn = know(*a, b);
  zn->rozmowa(*a, "2");
  EXPECT_GE(zn->wskaznikStanu, 20);
  EXPECT_LE(zn->wskaznikStanu, 30);
  // Four minutes is too soon for another chat. Two gains of at least 20 would make 40, so staying
  // within 30 proves that the second one added nothing.
  minutesPass(4);
  zn->rozmowa(*a, "2");
  EXPECT_LE(zn->wskaznikStanu, 30);
}

TEST_F(RecordTest, StoredKeysComeBackAndAnUnknownPonyIsDropped) {
  auto a = horse("K"), b = horse("M", 1);
  b->imie = "Bo";
  auto zn = know(*a, b, 7);
  // The values differ from one another, so a key that is swapped or lost on the way shows up.
  zn->wskaznikStanu = -12.5f;
  zn->ostatniDowcip = 1234;
  zn->czasZlamanegoSerca = 99;
  zn->obrazony = 1;
  auto file = CreateTSCFile();
  zn->zapisz(file, "K::ZN1");
  const auto keys = GetTSCKeyList(file, "K::ZN1");
  // A field added to or dropped from the stored record changes this count.
  ASSERT_EQ(keys.size(), 16u);
  auto back = TZnajomosc::wczytaj(file, "K::ZN1");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->kucyk, b);
  EXPECT_EQ(back->stan, 7);
  EXPECT_FLOAT_EQ(back->wskaznikStanu, -12.5f);
  EXPECT_EQ(back->ostatniDowcip, 1234);
  EXPECT_EQ(back->czasZlamanegoSerca, 99);
  EXPECT_EQ(back->obrazony, 1);
  // The record stores the partner's id, not a pointer. After the rename no pony answers to the
  // stored id, so wczytaj returns null instead of a record without a partner.
  b->imie = "Renamed";
  EXPECT_FALSE(TZnajomosc::wczytaj(file, "K::ZN1"));
}

// An indicator that is no finite number would hold the level where it is for good: it
// reads 0 with a line naming the key; the largest finite one is kept.
TEST_F(RecordTest, AnIndicatorThatIsNoFiniteNumberReadsZeroWithALine) {
  auto a = horse("K"), b = horse("M", 1);
  b->imie = "Bo";
  // -1.00e39 is a valid number in text but exceeds the float range of about 3.4028e38, so it would
  // become infinite; 3.40e38 still fits and is kept without a message.
  const struct {
    const char* text;
    float read;
    bool told;
  } cases[] = {{"\"nan\"", 0, true}, {"-1.00e39", 0, true}, {"3.40e38", 3.4e38f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto file = CreateTSCFile();
    // kucId has to match a living pony, or the whole record would be dropped before the indicator
    // could be checked.
    ASSERT_EQ(file->loadFromText(std::string("K{ ZN1{ kucId=\"") + b->stworzId() +
                                 "\" stan=3 wskaznikstanu=" + c.text + " } }"),
              0);
    testing::internal::CaptureStdout();
    const auto back = TZnajomosc::wczytaj(file, "K::ZN1");
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->wskaznikStanu, c.read);
    // The message is searched for in both directions: it must appear for a replaced value and be
    // absent for a kept one.
    EXPECT_EQ(out.find("The key K::ZN1::wskaznikstanu is not a finite number; read 0\n") !=
                  std::string::npos,
              c.told)
        << out;
  }
}

}  // namespace
