// Decision quests: the quest file and its records, the command lines, and the scheduler
// and window driven frame by frame without a display.
#include "world/questy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "contests/trofea.h"
#include "economy/artykuly.h"
#include "engine3d/procedural.h"
#include "events_fixture.h"
#include "foundation/places/places.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "park/wesele.h"
#include "ponies/manager_3d.h"
#include "support/list_lines.h"
#include "world/zdazenia.h"

namespace {

using eventtest::EventTest;

// Builds a quest in memory, one "Answer" for each selector. A selector such as "2" picks the
// second command line together with the second result text; "RAND34" draws one of the third and
// fourth.
std::shared_ptr<TQuestDecyzyjny> quest(int typ, std::vector<std::string> selectors,
                                       std::vector<std::string> lines,
                                       std::vector<std::string> texts = {}) {
  auto q = std::make_shared<TQuestDecyzyjny>();
  q->name = "Quest " + std::to_string(typ);
  q->tekst = "Question";
  for (std::size_t i = 0; i < selectors.size(); ++i) q->odpowiedzi.push_back("Answer");
  q->opcje = std::move(selectors);
  q->polecenia = std::move(lines);
  q->rezultaty = std::move(texts);
  // Keeps the texts as many as the command lines: two lines and no texts give "Result" twice,
  // while texts beyond the last line are cut off.
  q->rezultaty.resize(q->polecenia.size(), "Result");
  q->typ = typ;
  return q;
}

class QuestTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    // The last two numbers are the hour and the minute. Tests count from this noon: 250 minutes
    // later is 16:10.
    clock->ustawDate(4, 2, 1, 12, 0);
    // The window's buttons; the tests give the quests themselves.
    write("dane/lang/eng/questyd.tsc", "questy{\n\tilosc=0\n}\n");
    testing::internal::CaptureStdout();
    questyD->setup();
    testing::internal::GetCapturedStdout();
  }
  void TearDown() override {
    // One test puts a 3D manager into this global. Dropping it here also covers a run of that test
    // which stops at a failed assertion.
    c3d.reset();
    EventTest::TearDown();
  }
  std::shared_ptr<TKucyk> own(const std::string& name, const std::string& place = "FARMA") {
    // The 0 marks a pony of the player's; strangers are made with 1. With every trait at 50 a
    // command has room to move it both up and down before the ends at 0 and 100.
    auto k = pony(name, 0, place);
    for (auto& c : k->Cechy) c = 50;
    return k;
  }
  // Prepares the window over the farm, its output kept out of the log.
  int prepare() {
    testing::internal::CaptureStdout();
    // Picks the quest and readies the window without running its frame loop, so a test can answer
    // through sprawdzWybor itself. The result is 1 when a quest was found.
    const int r = questyD->przygotuj("FARMA");
    testing::internal::GetCapturedStdout();
    return r;
  }
  // A button counts as showing when it exists and is both visible and enabled; an id without a
  // button gives 0.
  int visible(int id) {
    auto b = questyD->butt->GetItem(id);
    return b && b->visible && b->enabled;
  }
};

// ---- records ----

TEST_F(QuestTest, TheFileGivesItsQuestsInOrderWithTheirAnswersAndResults) {
  // The groups are chosen for the checks below: q1 and q3 share type 5, q2 has no answers or
  // results at all, and q4 lies past ilosc=3, so its type 9 must not be found.
  write("dane/lang/eng/questyd.tsc", R"(questy{
	tytul="Heading"
	ilosc=3
	q1{
		t=5
		nazwa="One"
		tresc="Text one"
		odpowiedzi=2
		o1="Yes"
		wyb1="1"
		o2="No"
		wyb2="RAND12"
		rezultaty=2
		r1="Fine"
		p1="KASA+25"
		r2="Bad"
		p2="OTRUJ"
	}
	q2{
		t=1
		nazwa="Two"
	}
	q3{
		t=5
		nazwa="Three"
	}
	q4{
		t=9
		nazwa="Not counted"
	}
})");
  listaQuestowD.clear();
  testing::internal::CaptureStdout();
  TQuestDecyzyjny::loadAll();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(listaQuestowD.size(), 3u);
  std::vector<std::string> names;
  for (const auto& q : listaQuestowD) names.push_back(q->name);
  EXPECT_EQ(names, (std::vector<std::string>{"One", "Two", "Three"}));
  EXPECT_EQ(TQuestDecyzyjny::tytul, "Heading");
  const auto& first = *listaQuestowD.front();
  EXPECT_EQ(first.tekst, "Text one");
  EXPECT_EQ(first.odpowiedzi, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(first.opcje, (std::vector<std::string>{"1", "RAND12"}));
  EXPECT_EQ(first.rezultaty, (std::vector<std::string>{"Fine", "Bad"}));
  EXPECT_EQ(first.polecenia, (std::vector<std::string>{"KASA+25", "OTRUJ"}));
  // Of two quests of one type the first in the file answers; a type no quest has, none.
  EXPECT_EQ(TQuestDecyzyjny::getByTyp(5), listaQuestowD.front());
  EXPECT_EQ(TQuestDecyzyjny::getByTyp(1)->name, "Two");
  EXPECT_EQ(TQuestDecyzyjny::getByTyp(9), nullptr);
}

TEST_F(QuestTest, AMissingQuestIsEmptyAndTheQuestsAfterItAreRead) {
  // Inside this test the name hides the file's quest() helper: it gives the text of one group for
  // the quest file, not a quest object.
  const auto quest = [](int n, const char* name, int typ) {
    return "\tq" + std::to_string(n) + "{\n\t\tnazwa=\"" + name +
           "\"\n\t\tt=" + std::to_string(typ) + "\n\t\todpowiedzi=1\n\t\to1=\"Yes\"\n\t}\n";
  };
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> names;  // "" for the empty quest of a missing group
    std::size_t quests;
    int missing;  // the first missing group
  } cases[] = {
      {"gap in the middle",
       "\tilosc=3\n" + quest(1, "One", 1) + quest(3, "Three", 3),
       {"One", "", "Three"},
       3,
       2},
      {"gap at the end",
       "\tilosc=3\n" + quest(1, "One", 1) + quest(2, "Two", 2),
       {"One", "Two", ""},
       3,
       3},
      {"count above the cap",
       std::string("\tilosc=") + testutil::kHugeCount + "\n" + quest(1, "One", 1) +
           quest(3, "Three", 3),
       {"One", "", "Three", ""},
       10000,
       2},
  };
  for (const auto& c : cases) {
    write("dane/lang/eng/questyd.tsc", "questy{\n" + c.body + "}\n");
    listaQuestowD.clear();
    testing::internal::CaptureStdout();
    TQuestDecyzyjny::loadAll();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(listaQuestowD.size(), c.quests) << c.name;
    auto it = listaQuestowD.begin();
    // Only as many quests as there are names are compared, from the front. For the cut count that
    // is four of 10000: q2 and q4 are missing from the file, and q3 after the gap must still be
    // read.
    for (const auto& name : c.names) {
      const TQuestDecyzyjny& q = **it++;
      EXPECT_EQ(q.name, name) << c.name;
      // An empty quest has type 0 and no answers.
      EXPECT_EQ(q.odpowiedzi.size(), name.empty() ? 0u : 1u) << c.name;
    }
    EXPECT_NE(
        out.find("The key questy::q" + std::to_string(c.missing) + "::nazwa does not exist\n"),
        std::string::npos)
        << out;
    // The loader also prints the path of the file it reads. Those lines are taken out so that the
    // helper gets the messages about the keys alone.
    if (c.quests == 10000) {
      auto lines = testutil::splitLines(out);
      lines.erase(std::remove(lines.begin(), lines.end(), "dane/lang/eng/questyd.tsc"),
                  lines.end());
      testutil::expectCutAndReadOn(lines, "dane/lang/eng/questyd.tsc", "questy", "ilosc");
    }
  }
}

TEST_F(QuestTest, AHugeCountOfAnswersIsCut) {
  write("dane/lang/eng/questyd.tsc", std::string("questy{\n\tilosc=1\n\tq1{\n\t\todpowiedzi=") +
                                         testutil::kHugeCount + "\n\t\to1=\"Yes\"\n\t}\n}\n");
  listaQuestowD.clear();
  testing::internal::CaptureStdout();
  TQuestDecyzyjny::loadAll();
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(listaQuestowD.size(), 1u);
  // The list's length follows the cut count and not the keys present: the file has just o1, yet
  // there are 10000 entries, with "Yes" in the first.
  EXPECT_EQ(listaQuestowD.front()->odpowiedzi.size(), 10000u);
  EXPECT_EQ(listaQuestowD.front()->odpowiedzi.front(), "Yes");
  EXPECT_NE(out.find("dane/lang/eng/questyd.tsc: questy::q1::odpowiedzi = " +
                     std::string(testutil::kHugeCount) + " is more than 10000; cut to 10000\n"),
            std::string::npos)
      << out;
}

TEST_F(QuestTest, GetTxtCountsFromOneAndIsEmptyOutsideTheList) {
  const TQuestDecyzyjny q;
  const std::vector<std::string> list = {"a", "b", "c"};
  // For a list of three the valid numbers are 1 to 3, so 0 and 4 are the nearest ones outside it
  // on either side.
  struct Case {
    int n;
    const char* want;
  } cases[] = {{1, "a"}, {3, "c"}, {0, ""}, {4, ""}, {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(q.getTxt(list, c.n), c.want) << c.n;
}

TEST_F(QuestTest, AQuestMayFollowAnotherTypeAndALonePaymentThePlayerCanAfford) {
  // The previous quest has type 3, so the case of type 3 is refused before money matters, even
  // with 1000 in cash.
  auto previous = quest(3, {}, {});
  // A payment is tested when it is the whole command line, and the last such line decides. With 10
  // in cash, KASA-100 then KASA-5 passes since 10 covers 5; the other way round 10 falls short of
  // 100. In the last case INT_MIN less 100 does not fit an int, so the comparison must not wrap
  // round to a positive number.
  struct Case {
    const char* name;
    int typ;
    std::vector<std::string> lines;
    int cash;
    bool withPrevious;
    int want;
  } cases[] = {
      {"no payment, no previous", 1, {"GRZYBY"}, 0, false, 1},
      {"same type, however rich", 3, {"KASA+250"}, 1000, true, 0},
      {"the last lone payment decides", 1, {"KASA-100", "KASA-5"}, 10, true, 1},
      {"reversed", 1, {"KASA-5", "KASA-100"}, 10, true, 0},
      {"cash equal to the payment", 1, {"KASA-25"}, 25, false, 1},
      {"short of it", 1, {"KASA-50"}, 49, false, 0},
      {"a payment beside another word is not tested", 1, {"KASA-100 GRZYBY"}, 0, false, 1},
      {"the deepest debt an int holds", 1, {"KASA-100"}, INT_MIN, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KasaGracza->cash = c.cash;
    EXPECT_EQ(quest(c.typ, {}, c.lines)->mozna(c.withPrevious ? previous : nullptr), c.want);
  }
}

// ---- commands ----

TEST_F(QuestTest, CommandLinesRunTheirWordsLeftToRight) {
  auto a = own("A");
  auto b = own("B", "KAWIARNIA");
  auto stranger = pony("S", 1, "FARMA");
  for (auto& c : stranger->Cechy) c = 50;
  // Words ending in +ALL or -ALL reach all the player's ponies; OTRUJ and URODA+ change this one
  // alone, which is why the checks look at b as well.
  questyD->kucyk = a;
  KasaGracza->cash = 100;
  const int now = clock->liczbaMinut();
  // The cases share one set of ponies and one wallet and run in this order, so each starts from
  // what the last one left. "before" sets just the values its own case depends on; the 100 in
  // cash, for one, must still be there when the payments come.
  struct Case {
    const char* line;
    std::function<void()> before;
    std::function<void(const std::string& was)> check;
  } cases[] = {
      {"", {}, [&](const std::string& was) { EXPECT_EQ(state(), was); }},
      {"kasa+25 glod+all OTRUJ.", {}, [&](const std::string& was) { EXPECT_EQ(state(), was); }},
      {"SZCZESCIE+ALL NIC GLOD+ALL", {},
       [&](const std::string&) {
         // The amounts are drawn, so the checks give a range: from 50 a trait gains 15 to 30. NIC
         // changes nothing and does not stop GLOD+ALL after it. In the next case 95 plus at least
         // 15 would pass 100, so the trait ends at 100; likewise 5 less the energy loss ends at 0.
         const float happy = a->Cechy[4] - 50, fed = a->Cechy[0] - 50;
         EXPECT_GE(happy, 15);
         EXPECT_LE(happy, 30);
         EXPECT_GE(fed, 15);
         EXPECT_LE(fed, 30);
         // Every player pony by the same amount, wherever it is; no stranger.
         EXPECT_EQ(b->Cechy[4], a->Cechy[4]);
         EXPECT_EQ(stranger->Cechy[4], 50);
       }},
      {"SZCZESCIE+ALL", [&] { a->Cechy[4] = 95; }, [&](const std::string&) { EXPECT_EQ(a->Cechy[4], 100); }},
      {"ENERGIA-ALL", [&] { a->Cechy[2] = 5; }, [&](const std::string&) { EXPECT_EQ(a->Cechy[2], 0); }},
      {"KASA-5 KASA-5", [&] { sounds.clear(); },
       [&](const std::string&) {
         // Each KASA-5 is its own payment with its own sound: 100, 95, 90.
         EXPECT_EQ(KasaGracza->cash, 90);
         EXPECT_EQ(sounds, (std::vector<int>{TKasa::kPaySound, TKasa::kPaySound}));
       }},
      {"OWOCE",
       [&] {
         auto art = std::make_shared<TArt>();
         art->id = 4;
         art->liczba = 1;
         farma->listaKupionejZywnosci = {art};
       },
       [&](const std::string&) {
         const auto& store = farma->listaKupionejZywnosci;
         // Fruit of a kind already in store is added to that record, so id 4 goes from 1 to 2 or 3
         // and keeps its place. The kinds not yet there are put on at the end, with one or two
         // pieces each.
         ASSERT_EQ(store.size(), 3u);
         std::vector<int> ids;
         for (const auto& art : store) {
           ids.push_back(art->id);
           EXPECT_GE(art->liczba, art->id == 4 ? 2 : 1);
           EXPECT_LE(art->liczba, art->id == 4 ? 3 : 2);
         }
         EXPECT_EQ(ids, (std::vector<int>{4, 1, 5}));
       }},
      {"JABLKA",
       [&] {
         auto art = std::make_shared<TArt>();
         art->id = 1;
         art->liczba = INT_MAX - 2;
         farma->listaKupionejZywnosci = {art};
       },
       [&](const std::string&) {
         // Three to five more on a saved count two below the int's end stop at its end.
         ASSERT_EQ(farma->listaKupionejZywnosci.size(), 1u);
         EXPECT_EQ(farma->listaKupionejZywnosci.front()->liczba, INT_MAX);
       }},
      {"WYCIECZKA PRZERWA", {},
       [&](const std::string&) {
         // WYCIECZKA alone sends a pony away for 420 minutes, as the trip test shows. Here PRZERWA
         // comes after it and the return is 60 minutes off, so the later word has the last say.
         EXPECT_EQ(a->czasPowrotu, now + 60);
         EXPECT_EQ(b->czasPowrotu, now + 60);
         EXPECT_EQ(stranger->czasPowrotu, 0);
         EXPECT_EQ(questyD->przerwa, 1);
       }},
      {"OTRUJ", {},
       [&](const std::string&) {
         EXPECT_EQ(a->zdrowie, 1);
         EXPECT_EQ(b->zdrowie, 0);
       }},
      {"URODA+", [&] { a->Cechy[3] = 40; },
       [&](const std::string&) {
         // From 40 the gain of 15 to 30 gives 55 to 70.
         EXPECT_GE(a->Cechy[3], 55);
         EXPECT_LE(a->Cechy[3], 70);
         EXPECT_EQ(b->Cechy[3], 50);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    if (c.before) c.before();
    // The snapshot follows "before", or the case's own preparation would look like a change. The
    // first two cases compare against it: the empty line does nothing, and neither do lower-case
    // words or OTRUJ with a full stop, since a word must match exactly.
    const std::string was = state();
    questyD->wykonaj(c.line);
    c.check(was);
  }
}

TEST_F(QuestTest, PaymentsAreTakenWholeEvenBelowAnEmptyWallet) {
  // The wallet is not asked again once a line runs; that is mozna's part, before the quest is
  // offered. So 8 goes to 3 and then to -2, and -10 goes to -35 and back to -10 when the income
  // follows.
  struct Case {
    const char* line;
    int cash;
    int left;
    std::vector<int> sounds;
  } cases[] = {
      {"KASA-5 KASA-5", 8, -2, {TKasa::kPaySound, TKasa::kPaySound}},
      // The charity fair's big gift with 30 in cash.
      {"KASA-100 GRZYBY", 30, -70, {TKasa::kPaySound}},
      {"KASA-1", 0, -1, {TKasa::kPaySound}},
      {"KASA-50", 50, 0, {TKasa::kPaySound}},
      {"KASA-25 KASA+25", -10, -10, {TKasa::kPaySound, TKasa::kIncomeSound}},
      {"KASA+250", -70, 180, {TKasa::kIncomeSound}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    KasaGracza->cash = c.cash;
    sounds.clear();
    questyD->wykonaj(c.line);
    EXPECT_EQ(KasaGracza->cash, c.left);
    EXPECT_EQ(sounds, c.sounds);
  }
  // The words beside the payment still run.
  ASSERT_EQ(farma->listaKupionejZywnosci.size(), 1u);
  // Of the lines above, just the one with GRZYBY adds food, so the store holds a single record.
  EXPECT_EQ(farma->listaKupionejZywnosci.front()->id, 9);
}

TEST_F(QuestTest, APlagueFreesTheCellsOfTheCropsItTakes) {
  farma->szerokosc = farma->wysokosc = 10;
  farma->sprawdzVA();
  farma->dodajChodowlany(3, 300, 300, nullptr, 60);
  // Shows that the crop did take this cell. Without it the zero at the end would prove nothing.
  ASSERT_NE(farma->VA[19][19], 0);
  questyD->wykonaj("PLAGA");
  // One plague need not take the crop, so the word is repeated many times over. The words left
  // after the crop has gone run on an empty farm and must cope with that.
  questyD->wykonaj("PLAGA PLAGA PLAGA PLAGA PLAGA PLAGA PLAGA PLAGA PLAGA PLAGA PLAGA PLAGA");
  EXPECT_TRUE(farma->listaChodowlanych.empty());
  EXPECT_EQ(farma->VA[19][19], 0);
}

TEST_F(QuestTest, TripsLeaveAPonyOnItsShiftAtWork) {
  auto home = own("Home");
  auto worker = own("Worker", "PRACA");
  // An odd time far from any the trip would give, so even a small change to the worker's return
  // would show.
  worker->czasPowrotu = 1234;
  worker->akcja = "noaction";
  questyD->listaZdazen.clear();
  listaQuestowD = {quest(1, {"1"}, {"WYCIECZKA"})};
  // Frame 2 clicks the first answer and frame 5 the OK button that takes the answers' place once
  // the result is shown.
  frames([&](int f) { click(f, 2, 242, 372); click(f, 5, 582, 456); });
  questyD->nastepny = clock->liczbaMinut();
  testing::internal::CaptureStdout();
  questyD->start("FARMA");
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(home->akcja, "powrotNaFarme");
  // The pony at home is on its way back for 420 minutes, seven hours; the one at work keeps both
  // its action and its time.
  EXPECT_EQ(home->czasPowrotu, clock->liczbaMinut() + 420);
  EXPECT_EQ(worker->akcja, "noaction");
  EXPECT_EQ(worker->czasPowrotu, 1234);
}

// A pony sent on its way home from work would be brought back by its own frame at the
// shift's end, before the hour's work check could pay it.
TEST_F(QuestTest, ABreakLetsAPonyAtWorkFinishItsShiftAndBePaid) {
  clock->live = true;
  auto job = std::make_shared<TZawod>();
  job->nrDrzewa = 1;
  job->stopien = 1;
  job->pensja = 150;
  job->czasPracy = 480;
  own("Home");
  auto worker = own("Worker", "PRACA");
  worker->zawod = job;
  worker->pracuje = 1;
  worker->praca = 4;
  worker->akcja = "noaction";
  const int shiftEnd = clock->liczbaMinut() + 250;  // 16:10
  // The shift ends between two full hours, at 16:10, while the pay is given on the hour. That gap
  // of fifty minutes is what the test is about.
  worker->czasPowrotu = shiftEnd;
  questyD->listaZdazen.clear();
  listaQuestowD = {quest(1, {"1"}, {"PRZERWA"})};
  frames([&](int f) { click(f, 2, 242, 372); click(f, 5, 582, 456); });
  questyD->nastepny = clock->liczbaMinut();
  testing::internal::CaptureStdout();
  questyD->start("FARMA");
  testing::internal::GetCapturedStdout();
  // The clock's work notices are recorded; the only window left is a welcome home.
  int welcomes = 0;
  // This replaces the clicks meant for the quest window. A welcome window would be counted on its
  // first frame and closed by the click on its second, so the test fails by the count instead of
  // hanging in the window's loop.
  frames([&](int f) {
    if (f == 1) ++welcomes;
    click(f, 2, 220, 370);
  });
  KasaGracza->cash = 100;
  int back = 0;
  // The order within a minute matters: the clock runs first, with its hourly work check, and the
  // pony's own frame after it. At 17:00 the pay is therefore settled before the pony can leave.
  while (clock->liczbaMinut() < shiftEnd + 50) {  // up to 17:00
    clock->addMinute("FARMA", 0);
    // The frame count starts again each minute; otherwise a window opened late would not begin at
    // frame 1 and would go uncounted.
    frameCount = 0;
    worker->Update("");
    // Keeps the first minute at which the worker is away from work, as hour times 100 plus
    // minutes: 17:00 is 1700.
    if (!back && worker->lokalizacja != "PRACA") back = clock->g * 100 + clock->m;
  }
  EXPECT_EQ(back, 1700);
  EXPECT_EQ(welcomes, 0);
  // The wallet was put at 100 after the quest, so 250 means that the wage of 150 was paid exactly
  // once.
  EXPECT_EQ(KasaGracza->cash, 250);
  EXPECT_EQ(worker->zarobionePieniadze, 150);
  EXPECT_EQ(worker->bylDzisiajWPracy, 1);
  EXPECT_EQ(worker->praca, 5);
}

// ---- scheduler ----

TEST_F(QuestTest, ASetUpShufflesTheWholeFileAndSchedulesTheNextQuest) {
  // The game's own quest file is copied into the test's folder, which is why both messages below
  // must name eight quests.
  write("dane/lang/eng/questyd.tsc",
        testutil::readFile(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/questyd.tsc"));
  listaQuestowD.clear();
  testing::internal::CaptureStdout();
  questyD->setup();
  const std::string setupOut = testing::internal::GetCapturedStdout();
  EXPECT_NE(setupOut.find("LICZBA QD: 8"), std::string::npos);
  const int now = clock->liczbaMinut();
  testing::internal::CaptureStdout();
  questyD->setupEvents();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("SETUP EVENTS : 8"), std::string::npos) << out;
  // The next quest is drawn between 2500 and 3000 minutes ahead, about 42 to 50 hours.
  EXPECT_GE(questyD->nastepny, now + 2500);
  EXPECT_LE(questyD->nastepny, now + 3000);
  // Compared as sets because the shuffle leaves the quests in a drawn order.
  const std::set<std::shared_ptr<TQuestDecyzyjny>> queued(questyD->listaZdazen.begin(),
                                                          questyD->listaZdazen.end());
  const std::set<std::shared_ptr<TQuestDecyzyjny>> all(listaQuestowD.begin(), listaQuestowD.end());
  EXPECT_EQ(queued, all);
}

// Counts the shuffles and passes them on, so the real queue is still built. It works because the
// window calls setupEvents as a virtual method, also from within przygotuj.
class CountingQuests : public TWyswietlaczQuestowD {
 public:
  int setupEvents() override {
    ++shuffles;
    return TWyswietlaczQuestowD::setupEvents();
  }
  int shuffles = 0;
};

TEST_F(QuestTest, AShuffleThatOffersAQuestThePlayerMayNotHaveIsDrawnAgain) {
  auto counting = std::make_shared<CountingQuests>();
  questyD = counting;
  testing::internal::CaptureStdout();
  counting->setup();
  testing::internal::GetCapturedStdout();
  own("A");
  // Of the four quests only "fine" may be shown. Both sevens share the previous quest's type,
  // "dear" is a lone payment of 25 against 20 in cash, and the same payment in "fine" stands
  // beside another word and is not tested.
  auto seven = quest(7, {"1"}, {"KASA+25"});
  auto otherSeven = quest(7, {"1"}, {"KASA+25"});
  auto dear = quest(2, {"1"}, {"KASA-25"});
  auto fine = quest(3, {"1"}, {"KASA-25 GRZYBY"});
  listaQuestowD = {seven, otherSeven, dear, fine};
  KasaGracza->cash = 20;
  int redrawn = 0;
  for (int trial = 0; trial < 40; ++trial) {
    // Each trial starts again from type 7; left at "fine", the type rule would refuse the one
    // quest that can be shown.
    counting->quest = seven;
    counting->shuffles = 0;
    ASSERT_EQ(prepare(), 1);
    EXPECT_EQ(counting->quest, fine);
    // The queue never offers the quest on show again.
    for (const auto& q : counting->listaZdazen) EXPECT_NE(q, fine);
    // Whether a shuffle has to be repeated is up to chance, so the test asks for more than two in
    // at least one of the forty trials, not in each.
    if (counting->shuffles > 2) ++redrawn;
  }
  EXPECT_GT(redrawn, 0);
}

TEST_F(QuestTest, WhenNoQuestMayBeShownTheQuestIsPutOffWithoutAWindow) {
  own("A");
  auto only = quest(7, {"1"}, {"KASA+25"});
  struct Case {
    const char* name;
    std::list<std::shared_ptr<TQuestDecyzyjny>> quests;
  } cases[] = {{"one quest of the previous type", {only}}, {"no quests at all", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    listaQuestowD = c.quests;
    // The previous quest is the very one on offer in the first case, so its type rules it out.
    // With an empty list there is nothing to draw from, and the search has to end all the same.
    questyD->quest = only;
    const int due = clock->liczbaMinut();
    questyD->nastepny = due;
    // Any frame at all means that a window's loop was entered.
    frames([](int) { ADD_FAILURE() << "a window opened"; });
    testing::internal::CaptureStdout();
    questyD->start("FARMA");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(frameCount, 0);
    // A quest that could not be shown is tried again within one to two hours, not after the 2500
    // to 3000 minutes that follow a shown one.
    EXPECT_GE(questyD->nastepny, due + 60);
    EXPECT_LE(questyD->nastepny, due + 120);
    // The last quest shown stays on record, so the type rule still holds at the next try.
    EXPECT_EQ(questyD->quest, only);
  }
}

TEST_F(QuestTest, AnswerButtonsShowForTheAnswersThenOkForTheResult) {
  own("A");
  listaQuestowD = {quest(1, {"1", "2"}, {"KASA+25", "KASA+250"})};
  ASSERT_EQ(prepare(), 1);
  // The buttons change in update(), not in przygotuj or sprawdzWybor, so it is called before each
  // look at them. Numbers 1 to 4 are the answers and 5 is OK.
  questyD->update();
  EXPECT_EQ((std::vector<int>{visible(1), visible(2), visible(3), visible(4), visible(5)}),
            (std::vector<int>{1, 1, 0, 0, 0}));
  questyD->sprawdzWybor(2);
  questyD->update();
  EXPECT_EQ((std::vector<int>{visible(1), visible(2), visible(3), visible(4), visible(5)}),
            (std::vector<int>{0, 0, 0, 0, 1}));
  // The second answer's selector is "2", so the second line alone runs: 250, not 275.
  EXPECT_EQ(KasaGracza->cash, 250);
  EXPECT_EQ(questyD->etap, 1);
}

TEST_F(QuestTest, ADrawnResultShowsItsTextAndRunsItsOwnLine) {
  own("A");
  // RAND34 may draw result 3 or 4. The first two lines pay 1 each, so drawing one of them by
  // mistake would show both in the text and in the cash.
  listaQuestowD = {quest(1, {"RAND34"}, {"KASA+1", "KASA+1", "KASA+25", "KASA+250"},
                         {"one", "two", "three", "four"})};
  std::set<std::string> seen;
  for (int trial = 0; trial < 40; ++trial) {
    // Forgets the quest of the last trial; with just one quest in the list, its own type would
    // otherwise bar it from the second trial on.
    questyD->quest = nullptr;
    ASSERT_EQ(prepare(), 1);
    const int cash = KasaGracza->cash;
    questyD->sprawdzWybor(1);
    seen.insert(questyD->tresc);
    // Text and command line must come from the same draw: "three" goes with 25 and "four" with
    // 250. Two separate draws would soon mix them.
    EXPECT_EQ(KasaGracza->cash - cash, questyD->tresc == "three" ? 25 : 250) << questyD->tresc;
  }
  EXPECT_EQ(seen, (std::set<std::string>{"three", "four"}));
}

TEST_F(QuestTest, PlaceholdersTakeThePonysNameAndAStrangersAndHashesVanish) {
  auto clover = own("Clover");
  struct Case {
    const char* text;
    const char* want;
    bool pony, stranger;
  } cases[] = {
      {"#@IMIE@#", "Clover", true, true},
      {"Hi #@IMIE@#, #@LOSOWY@# waves", "Hi Clover, Juniper waves", true, true},
      {"@IMIE@", "Clover", true, true},
      {"x@IMIE@x and a # alone", "x@IMIE@x and a  alone", true, true},
      {"no marks", "no marks", true, true},
      {"#@IMIE@#!", "!", false, true},
      // No stranger in the game: the shipped words name one all the same.
      {"Its owner, #@LOSOWY@#, lives far away.", "Its owner, a neighbour, lives far away.", true,
       false},
      {"#@LOSOWY@# invites your ponies.", "A neighbour invites your ponies.", true, false},
      {"The barn is a mess. #@LOSOWY@# could help, or #@LOSOWY@#.",
       "The barn is a mess. A neighbour could help, or a neighbour.", true, false},
      {"Well?  #@LOSOWY@# came!  #@LOSOWY@# stayed.",
       "Well?  A neighbour came!  A neighbour stayed.", true, false},
      {"#@LOSOWY@#!", "A neighbour!", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A stranger from the case before would still be found and named, so the list is built anew
    // with Clover and, where wanted, Juniper.
    wyczyscKucyki();
    listaKucykow.push_back(clover);
    if (c.stranger) pony("Juniper", 1, "FARMA");
    // The name comes from the quest's pony and not from the list: with none set it is empty, even
    // though Clover is listed, and "#@IMIE@#!" leaves "!".
    questyD->kucyk = c.pony ? clover : nullptr;
    EXPECT_EQ(questyD->przetworzZmienne(c.text), c.want);
  }
}

// ---- the window ----

TEST_F(QuestTest, AChosenAnswerRunsOnceAndOkClosesTheWindow) {
  own("A");
  listaQuestowD = {quest(1, {"1", "2"}, {"KASA+25", "KASA+250"})};
  int clicks = 0;
  modal::clickWatcher = [&] { ++clicks; };
  // Answer 1, then answer 2's place (hidden by then), then OK.
  frames([&](int f) {
    click(f, 2, 242, 372);
    click(f, 5, 242, 402);
    click(f, 8, 582, 456);
  });
  const int now = clock->liczbaMinut();
  testing::internal::CaptureStdout();
  questyD->start("FARMA");
  testing::internal::GetCapturedStdout();
  // The watcher refers to a local variable of this test, so it must not outlive it.
  modal::clickWatcher = nullptr;
  // Only the first answer paid: had the click on frame 5 still reached the second, the wallet
  // would hold 275. That click is not among the two counted either.
  EXPECT_EQ(KasaGracza->cash, 25);
  EXPECT_EQ(questyD->tresc, "Result");
  EXPECT_EQ(clicks, 2);
  EXPECT_LE(frameCount, 12);
  EXPECT_GE(questyD->nastepny, now + 2500);
  EXPECT_LE(questyD->nastepny, now + 3000);
}

// The award window with its loop left out: the award is stored as the window stores it.
class StoringTrophies : public TDajTrofeum {
 public:
  int start(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony) override {
    return getReady(id, place, pony);
  }
};

TEST_F(QuestTest, AnAwardGoesToTheQuestsPonyOrToTheFarmWhenThePlayerOwnsNone) {
  // The trophy list is shared by the whole program, so a copy is kept and put back at the end.
  const auto savedTrophies = listaTrofeow;
  listaTrofeow.clear();
  for (int id : {5, 6}) {
    auto t = std::make_shared<TTrofeum>();
    t->id = id;
    listaTrofeow.push_back(t);
  }
  dajTrofeum = std::make_shared<StoringTrophies>();
  struct Case {
    const char* line;
    bool ownPony;
    int trophy;
  } cases[] = {
      {"KASA-100 DARCZYNCA", true, 5},
      {"KASA-100 DARCZYNCA", false, 5},
      {"PORZADNY ENERGIA-ALL", false, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line) + (c.ownPony ? ", a pony" : ", no pony"));
    wyczyscKucyki();
    farma->trofeaFarmy.clear();
    auto a = c.ownPony ? own("A") : nullptr;
    // A stranger on the farm is nobody's to award.
    pony("S", 1, "FARMA");
    questyD->listaZdazen.clear();
    // All cases use type 4, so the last quest is forgotten or the next would be refused. The queue
    // is emptied too, so that it is filled from this case's list.
    questyD->quest.reset();
    // The payment shares its line with the award, so the quest is offered whatever is in the
    // wallet.
    listaQuestowD = {quest(4, {"1"}, {c.line})};
    frames([&](int f) { click(f, 2, 242, 372); click(f, 5, 582, 456); });
    questyD->nastepny = clock->liczbaMinut();
    testing::internal::CaptureStdout();
    questyD->start("FARMA");
    testing::internal::GetCapturedStdout();
    const std::list<std::shared_ptr<TTrofeum>> award{TTrofeum::getById(c.trophy)};
    // getById gives null for an unknown id; an award list holding null would make the comparisons
    // below meaningless.
    ASSERT_NE(award.front(), nullptr);
    // An award has one owner: with a pony of the player's the farm's list must stay empty, and
    // without one the farm gets it.
    EXPECT_EQ(farma->trofeaFarmy, c.ownPony ? decltype(award){} : award);
    if (a) {
      EXPECT_EQ(a->trofeaKucyka, award);
    }
    for (const auto& k : listaKucykow) {
      if (k->obcy == 1) {
        EXPECT_TRUE(k->trofeaKucyka.empty());
      }
    }
  }
  dajTrofeum.reset();
  listaTrofeow = savedTrophies;
}

TEST_F(QuestTest, EscapeBeforeAnAnswerRunsNothing) {
  own("A");
  listaQuestowD = {quest(1, {"1"}, {"KASA+25 OTRUJ"})};
  const std::string was = state();
  frames([](int f) {
    // Both halves of the key press come within one frame, and the loop ends with that same frame,
    // hence the count of 3.
    if (f == 3) {
      plat::test::keyEvent(27, true);
      plat::test::keyEvent(27, false);
    }
  });
  const int now = clock->liczbaMinut();
  testing::internal::CaptureStdout();
  questyD->start("FARMA");
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(frameCount, 3);
  EXPECT_EQ(state(), was);
  // A quest closed without an answer still counts as shown: the next one is set as far ahead as
  // after an answer.
  EXPECT_GE(questyD->nastepny, now + 2500);
  EXPECT_LE(questyD->nastepny, now + 3000);
}

class QueueWatchingFarm : public TFarma {
 public:
  int rysuj(int flag) override {
    // The queue is read at the moment the scene is drawn, because it is empty again once start()
    // returns.
    queued = zBuffer->layers[2]->size();
    return TFarma::rysuj(flag);
  }
  std::size_t queued = 0;
};

TEST_F(QuestTest, PoniesAreQueuedOnlyForAScenesDrawnBehindTheWindow) {
  auto farm = std::make_shared<QueueWatchingFarm>();
  farma = farm;
  own("A");
  // One pony stands at each place, so a queue of 1 on the farm also shows that the pony at the
  // party was left out.
  own("B", "WESELE");
  // Two types let one window follow another; a single quest would be refused after its first
  // showing.
  listaQuestowD = {quest(1, {"1"}, {"KASA+1"}), quest(2, {"1"}, {"KASA+1"})};
  for (const char* place : {"FARMA", "WESELE", "SEN"}) {
    SCOPED_TRACE(place);
    frames([](int f) {
      if (f == 3) {
        plat::test::keyEvent(27, true);
        plat::test::keyEvent(27, false);
      }
    });
    testing::internal::CaptureStdout();
    questyD->start(place);
    testing::internal::GetCapturedStdout();
    if (std::string(place) == "FARMA") {
      EXPECT_EQ(farm->queued, 1u);
    }
    EXPECT_EQ(zBuffer->layers[2]->size(), 0u);
  }
}

class CountingParty : public TWesele {
 public:
  int rysuj(int) override {
    ++drawn;
    return 0;
  }
  int drawn = 0;
};

// A quest that comes up at the party or over the sleep screen stands on the cleared screen:
// neither scene is drawn behind it, and no pony is queued for it.
TEST_F(QuestTest, NeitherThePartyNorTheSleepScreenIsDrawnBehindTheWindow) {
  const auto* kept = places::find("SEN");
  // Taken by value, since adding the new scene replaces what the pointer refers to. After that the
  // pointer serves just to tell whether there was a scene to put back.
  const places::Scene before = kept ? *kept : places::Scene{};
  int sleepDrawn = 0;
  places::Scene sleep;
  // The scene refers to a local counter, so it has to leave the list of places before the test
  // returns.
  sleep.draw = [&](places::Window) { ++sleepDrawn; };
  places::add("SEN", sleep);
  auto party = std::make_shared<CountingParty>();
  wesele = party;
  own("A");
  own("B", "WESELE");
  listaQuestowD = {quest(1, {"1"}, {"KASA+1"}), quest(2, {"1"}, {"KASA+1"})};
  for (const char* place : {"WESELE", "SEN"}) {
    SCOPED_TRACE(place);
    frames([](int f) {
      if (f == 3) {
        plat::test::keyEvent(27, true);
        plat::test::keyEvent(27, false);
      }
    });
    testing::internal::CaptureStdout();
    questyD->start(place);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(zBuffer->layers[2]->size(), 0u);
  }
  EXPECT_EQ(party->drawn, 0);
  EXPECT_EQ(sleepDrawn, 0);
  wesele.reset();
  if (kept)
    places::add("SEN", before);
  else
    places::remove("SEN");
}

TEST_F(QuestTest, QuestsInARowLeaveNoAvatarBehind) {
  c3d = std::make_shared<T3DManager>();
  // The avatar is built from the manager's model and the pony's own parts. Plain cubes will do, as
  // the test looks at how the entities are linked and counted, not at their shape.
  c3d->kucyk = CreateCube();
  auto a = own("A");
  a->mesh = CreateCube();
  a->grzywa = CreateCube(a->mesh);
  a->okulary = CreateCube(a->mesh);
  listaQuestowD = {quest(1, {"1"}, {"KASA+1"}), quest(2, {"1"}, {"KASA+1"})};
  ASSERT_EQ(prepare(), 1);
  ASSERT_TRUE(questyD->mesh);
  EXPECT_EQ(questyD->wlosy->GetParent(), questyD->mesh);
  // Counted after the first window is ready, so one avatar with its parts is already included.
  // Each later window builds another, and the number stays the same only if the old one is freed
  // with its children.
  const std::size_t entities = TEntity::entity_list.size();
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(prepare(), 1);
    EXPECT_EQ(TEntity::entity_list.size(), entities);
  }
}

}  // namespace
