// The developer console headless: its toggle, typing limits and log, and the commands'
// results and error lines.
#include "farm/console/konsola.h"
#include "farm/farm_fixture.h"
#include "foundation/wallet/kasa.h"
#include "platform/input.h"
#include "shell/start.h"
#include "world/slub.h"

namespace farmdraw {
namespace {

// Drives one TKonsola either by queued key events or by run(), and reads the results from the
// global listaLog. The log, the key queue and debugOptions outlive a test, so both SetUp and
// TearDown reset them; otherwise one test's leftover keys or lines would show up in the next.
class ConsoleTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    listaLog.clear();
    plat::flushKeys();
    debugOptions = 1;
  }
  void TearDown() override {
    listaLog.clear();
    debugOptions = 0;
    KasaGracza.reset();
    plat::flushKeys();
    FarmTest::TearDown();
  }
  // Puts the line straight into wpis, so the typing limits and key handling play no part, then
  // executes it with enter(), which must leave wpis empty. The log is cleared first, so the result
  // holds this command's lines alone. New lines go to the front of listaLog, hence the reversed
  // copy.
  std::vector<std::string> run(const std::string& line) {
    listaLog.clear();
    console.wpis = line;
    console.enter();
    EXPECT_EQ(console.wpis, "");
    return {listaLog.rbegin(), listaLog.rend()};  // in the order written
  }
  // Only queues the press and the release; the console reacts when update() next runs, so several
  // taps before it count as one frame's keys.
  static void tap(int key) {
    plat::test::keyEvent(key, true);
    plat::test::keyEvent(key, false);
  }
  TKonsola console;
};

TEST_F(ConsoleTest, TheGraveKeyTogglesItOnlyWithDebugOptions) {
  debugOptions = 0;
  tap(192);
  console.update();
  EXPECT_EQ(console.pokazuj, 0);
  debugOptions = 1;
  // Had the first tap, made with debugOptions off, still been waiting, two toggles would cancel
  // out and pokazuj would be 0 here.
  tap(192);
  console.update();
  EXPECT_EQ(console.pokazuj, 1);
  tap(65);
  tap(49);
  console.update();
  EXPECT_EQ(console.wpis, "A1");
}

TEST_F(ConsoleTest, KeysTypedWithinOneFrameKeepTheirOrder) {
  console.pokazuj = 1;
  // One frame's keys: "SETTIME 12 30", then Enter, then the start of the next line.
  for (int k : {83, 69, 84, 84, 73, 77, 69, 32, 49, 50, 32, 51, 48, 13, 71, 8, 188, 50}) tap(k);
  // Zeroed so that 12:30 can only come from the typed command.
  WorldTime->g = 0;
  WorldTime->m = 0;
  listaLog.clear();
  console.update();
  EXPECT_EQ(listaLog, std::list<std::string>{"PUstawiony czas : 12:30"});
  EXPECT_EQ(WorldTime->g, 12);
  EXPECT_EQ(WorldTime->m, 30);
  // After Enter, 71 types G, 8 erases it, 188 adds the comma and 50 the 2. The result is ",2" only
  // if Enter empties the line before the later keys are applied in order.
  EXPECT_EQ(console.wpis, ",2");
}

// B is the fiftieth character and fits; C would be the fifty-first and is dropped without an
// error. The log keeps the newest 18 entries with the newest in front, so of P1 to P19 it is P1
// that falls off the back.
TEST_F(ConsoleTest, TheLineStopsAtFiftyCharactersAndTheLogAtEighteen) {
  console.wpis = std::string(49, 'A');
  console.dodaj("B");
  console.dodaj("C");
  EXPECT_EQ(console.wpis, std::string(49, 'A') + "B");
  for (int i = 1; i <= 19; ++i) TKonsola::dopiszWpis("P" + std::to_string(i));
  ASSERT_EQ(listaLog.size(), 18u);
  EXPECT_EQ(listaLog.front(), "P19");
  EXPECT_EQ(listaLog.back(), "P2");
}

// The rows run in order against the same console, clock and farm, so what a command changes stays
// for the rows after it. An empty list means the command logs nothing at all, and SETDATE 0 13
// shows that both values are checked before it gives up. No ponies are added here, which is why
// the last four commands refuse.
TEST_F(ConsoleTest, Commands) {
  WorldTime->g = 12;
  WorldTime->m = 0;
  struct Case {
    const char* line;
    std::vector<std::string> log;
  } cases[] = {
      {"SETTIME 7 5", {"PUstawiony czas : 7:5"}},
      {"SETTIME  7 30", {"PUstawiony czas : 0:7"}},
      {"SETTIME 7", {"ENieprawidlowa wartosc MINUTA"}},
      {"SETTIME 7 X5", {"ENieprawidlowa wartosc MINUTA"}},
      {"SETTIME 24 0", {"ENieprawidlowa wartosc GODZINA"}},
      {"SETTIME 99999999999999999999999999999999999999999999999999 5",
       {"ENieprawidlowa wartosc GODZINA"}},
      {"SETDATE 0 13", {"ENieprawidlowa wartosc DZIEN", "ENieprawidlowa wartosc MIESIAC"}},
      {"NEWS ", {"ENieznane polecenie"}},
      {"", {"ENieznane polecenie"}},
      {"grid on", {"ENieznane polecenie"}},
      {"GRID ON", {"PSiatka wlaczona."}},
      {"DESZCZ", {"Enieprawidlowa wartosc parametru: GESTOSC"}},
      {"DESZCZ 120 1", {}},
      {"DESZCZ 120 2", {"PDeszcz zastartowany. Bedzie padal przez 120 minut z gestoscia 2"}},
      // Lengths past a day rain for a day.
      {"DESZCZ 1441 3", {"PDeszcz zastartowany. Bedzie padal przez 1440 minut z gestoscia 3"}},
      {"DESZCZ 2147483647 2147483647",
       {"PDeszcz zastartowany. Bedzie padal przez 1440 minut z gestoscia 2147483647"}},
      {"LOC", {}},
      {"SETPOSITION K 0 5 5", {"EBLAD: obiekt o podanym identyfikatorze nie istnieje!"}},
      {"WESELE", {"EZa malo kucykow!"}},
      {"MAKELOVE", {"EZa malo kucykow!"}},
      {"NARODZINY", {"EZa malo kucykow!"}},
      {"PONYRACE", {"EZa malo kucykow!"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.line), c.log) << c.line;
  }
  // Set by GRID ON alone, since command words are case-sensitive and the lower-case row was
  // refused.
  EXPECT_EQ(farm->siatka, 1);
}

// Two spaces in a row enclose an empty word, which is read as hour 0. The 7 then becomes the
// minute and the 30 is ignored, so the clock shows 0:07 and not 7:30.
TEST_F(ConsoleTest, SetTimeWritesTheClock) {
  run("SETTIME  7 30");
  EXPECT_EQ(WorldTime->g, 0);
  EXPECT_EQ(WorldTime->m, 7);
}

TEST_F(ConsoleTest, TheCavalryPaysFiftyThousand) {
  KasaGracza = std::make_shared<TKasa>();
  // A non-zero start shows that the command adds to the cash instead of setting it: 10 + 50000 =
  // 50010.
  KasaGracza->cash = 10;
  EXPECT_EQ(run("KAWALERIA VASK"),
            (std::vector<std::string>{"PKasa + 50000", "GDo kawaleri wstapic chcialem!",
                                      "GI duzo Vaskow na raz wypic musialem!"}));
  EXPECT_EQ(KasaGracza->cash, 50010);
}

// The pony's x takes the first value and its z, the map's other coordinate, the second,
// as typed: each read from the digits its word begins with, wherever that puts the pony.
TEST_F(ConsoleTest, SetPositionGivesThePonyItsXAndZ) {
  auto a = pony(100, 100);
  a->imie = "BELLA";
  auto b = pony(200, 100);
  b->imie = "BELLA";
  b->y = 3;
  // Both ponies are called BELLA and the later one is found. Numbers count from 1, so 2 means b,
  // while an unknown name gives -1; letter case matters.
  EXPECT_EQ(getKucykNrByName("BELLA"), 2);
  EXPECT_EQ(getKucykNrByName("Bella"), -1);
  EXPECT_EQ(run("SETPOSITION X 1 5 5"),
            std::vector<std::string>{"EBLAD: nieprawidlowy rodzaj obiektu!"});
  // Kept to prove that moving BELLA by name leaves the first pony of that name where it was.
  const float ax = a->x, az = a->z;
  EXPECT_EQ(run("SETPOSITION K BELLA 300 250"),
            std::vector<std::string>{"P Kucyk BELLA przesuniety na pozycje 300.000000, 250.000000"});
  EXPECT_EQ(b->x, 300);
  EXPECT_EQ(b->z, 250);
  EXPECT_EQ(b->y, 3);
  // (1300 * 800) div 2000 and 600 - (1700 * 600) div 2900.
  EXPECT_EQ(b->screenx, 520);
  // The division drops its remainder before the subtraction: 1020000 div 2900 is 351, giving 249.
  // Rounding 351.7 to the nearest would give 248.
  EXPECT_EQ(b->screeny, 249);
  EXPECT_EQ(a->x, ax);
  EXPECT_EQ(a->z, az);
  // Here the pony is addressed by its number, 1, which is a. Reading stops at the first character
  // that is not a digit, so 12X gives 12 and X12 gives 0. The log prints nine digits in all, so
  // the decimals shrink as the whole part grows.
  struct Case {
    const char* line;
    float x, z;
    const char* log;
  } cases[] = {
      {"SETPOSITION K 1 5000 10", 5000, 10,
       "P Kucyk BELLA przesuniety na pozycje 5000.00000, 10.0000000"},
      {"SETPOSITION K 1 12X 7Y", 12, 7,
       "P Kucyk BELLA przesuniety na pozycje 12.0000000, 7.00000000"},
      {"SETPOSITION K 1 X12 7", 0, 7,
       "P Kucyk BELLA przesuniety na pozycje 0.00000000, 7.00000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.line), std::vector<std::string>{c.log}) << c.line;
    EXPECT_EQ(a->x, c.x) << c.line;
    EXPECT_EQ(a->z, c.z) << c.line;
  }
}

// A calendar whose steps only count: months of 30 days from weekday offset 2.
class SteppingClock : public TWorldTime {
 public:
  // Neither day step wraps at the month's end, so the test can count exactly how many steps the
  // command took.
  int addday() override {
    ++forward;
    return ++day;
  }
  int prefday() override {
    ++back;
    return --day;
  }
  int addmonth() override { return ++month; }
  int prefmonth() override { return --month; }
  int sprawdzKonkursy() override { return ++checks; }
  int forward = 0, back = 0, checks = 0;
};

// The target is the typed day plus the weekday offset. SETDATE 10 1 aims at 10 + 2 = 12, which is
// 7 steps forward from 5; SETDATE 1 1 aims at 3, which is 9 steps back from 12. The log reports
// this shifted day, not the typed one.
TEST_F(ConsoleTest, SetDateStepsTheCalendarToTheDayOfTheMonthsGrid) {
  struct Case {
    const char* line;
    int day, month;  // where the clock starts
    int dayAfter, monthAfter, forward, back;
    const char* log;
  } cases[] = {
      {"SETDATE 10 1", 5, 1, 12, 1, 7, 0, "PUstawiona data : 12.1"},
      {"SETDATE 1 1", 12, 1, 3, 1, 0, 9, "PUstawiona data : 3.1"},
      {"SETDATE 30 2", 5, 1, 32, 2, 27, 0, "PUstawiona data : 32.2"},
      {"SETDATE 3 3", 20, 5, 5, 3, 0, 15, "PUstawiona data : 5.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto clock = std::make_shared<SteppingClock>();
    // A fresh clock for each row keeps the step counts apart; the local pointer keeps the derived
    // type, whose counters WorldTime does not expose.
    WorldTime = clock;
    clock->startowyDzienMiesiaca = 2;
    clock->day = c.day;
    clock->month = c.month;
    EXPECT_EQ(run(c.line), std::vector<std::string>{c.log});
    EXPECT_EQ(clock->day, c.dayAfter);
    EXPECT_EQ(clock->month, c.monthAfter);
    EXPECT_EQ(clock->forward, c.forward);
    EXPECT_EQ(clock->back, c.back);
    // One check for the whole command, even when it took 27 day steps.
    EXPECT_EQ(clock->checks, 1);
  }
}

// A clock with a wedding planned for every day.
class WeddingDay : public TWorldTime {
 public:
  std::shared_ptr<TSlub> getSlub() override { return std::make_shared<TSlub>(); }
};

TEST_F(ConsoleTest, TheWeddingNeedsAWeddingPlannedForToday) {
  auto a = pony(100, 100);
  pony(200, 100);
  auto b = pony(300, 100);
  // A value the command never picks in this test, so a refused wedding can be seen to leave the
  // fade target alone.
  farm->celPoFade = -1;
  // Without a planned wedding the party would have nothing to hold: nothing starts.
  EXPECT_EQ(run("WESELE"), std::vector<std::string>{"EBrak slubu na dzisiaj!"});
  EXPECT_EQ(farm->celPoFade, -1);
  EXPECT_EQ(farm->dFade, 0);

  WorldTime = std::make_shared<WeddingDay>();
  WorldTime->day = 3;
  auto today = std::make_shared<TDzien>();
  // Days count from 1 but dzien is indexed from 0, so day 3 is entry 2.
  WorldTime->dzien[2] = today;
  EXPECT_EQ(run("WESELE"), std::vector<std::string>{"PI po slubie..."});
  // The couple is the first and the third pony; the one between them is passed over.
  EXPECT_EQ(today->kuc1, a);
  EXPECT_EQ(today->kuc2, b);
  EXPECT_EQ(farm->celPoFade, 4);
  EXPECT_EQ(farm->dFade, 1);
}

// The largest int passes and one more is refused, as are a sign and trailing letters. An empty
// word counts as a number, in line with the hour 0 that SETTIME reads between two spaces.
TEST(ConsoleNumbers, OnlyDigitWordsThatFitAnIntAreNumbers) {
  struct Case {
    const char* word;
    int number;
  } cases[] = {{"", 1}, {"0", 1}, {"2147483647", 1}, {"2147483648", 0}, {"12a", 0}, {"-1", 0},
               {"99999999999999999999999999999999999999999999999999", 0}};
  for (const auto& c : cases) EXPECT_EQ(czyLiczba(c.word), c.number) << c.word;
}

}  // namespace
}  // namespace farmdraw
