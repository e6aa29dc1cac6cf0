// Random events: the event file, the conditions and the effect scripts, and the scheduler
// with its window driven frame by frame without a display.
#include "world/zdazenia.h"

#include <gtest/gtest.h>

#include "contests/trofea.h"
#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/stajnia.h"
#include "events_fixture.h"
#include "support/list_lines.h"

namespace {

using eventtest::EventTest;

// Stands in for the trophy window: it passes the arguments to a callback and returns at once, so
// an event script that gives a trophy runs without opening a window.
class RecordingTrophies : public TDajTrofeum {
 public:
  std::function<void(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony)> on;
  int start(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony) override {
    // Most tests set no callback, and calling an empty std::function throws.
    if (on) on(id, place, pony);
    return 0;
  }
};

// Events look things up in global catalogues. The fixture keeps the old lists, puts in small ones
// with known ids for the length of a test, and gives the old ones back in TearDown().
class EventScriptTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    savedSpecials = listaSpecjalnych;
    savedFinds = listaZbieractwa;
    savedPlants = listaRoslin;
    // Objects on the farm carry only the catalogue's id, so id 1 means a shower and id 2 a hydrant
    // in the tests below.
    listaSpecjalnych = {special(1, "PRYSZNIC"), special(2, "HYDRANT")};
    auto pumpkin = std::make_shared<TPrzedmiotZbierania>();
    pumpkin->id = 7;
    pumpkin->nrPrzedmiotu = 13;
    auto carrot = std::make_shared<TPrzedmiotZbierania>();
    carrot->id = 8;
    carrot->nrPrzedmiotu = 2;
    // The find with id 7 has item number 13 and the one with id 8 has number 2. The carrot stands
    // first so that a lookup must go by id and not take the first entry.
    listaZbieractwa = {carrot, pumpkin};
    auto tree = std::make_shared<TRoslina>();
    tree->id = 3;
    tree->typ = "drzewo";
    listaRoslin = {tree};
    trophies = std::make_shared<RecordingTrophies>();
    dajTrofeum = trophies;
    // Noon lies inside the hours in which an empty condition holds; tests about the night set
    // their own time.
    clock->ustawDate(4, 2, 1, 12, 0);
  }
  void TearDown() override {
    dajTrofeum.reset();
    listaSpecjalnych = savedSpecials;
    listaZbieractwa = savedFinds;
    listaRoslin = savedPlants;
    EventTest::TearDown();
  }
  static std::shared_ptr<TSpecjalny> special(int id, const std::string& typ) {
    auto s = std::make_shared<TSpecjalny>();
    s->id = id;
    s->typ = typ;
    return s;
  }
  // Takes the list as a parameter because finds and special objects lie in different lists of the
  // farm. The returned pointer is the listed object itself, so a test can change it afterwards.
  std::shared_ptr<TObiekt> placed(TFarma::ObjList& list, int id) {
    auto o = std::make_shared<TObiekt>(id, 100, 100);
    list.push_back(o);
    return o;
  }
  // Every trait starts at 50, in the middle, so that both a gain and a loss show without running
  // into 0 or 100.
  std::shared_ptr<TKucyk> own(const std::string& name, const std::string& place = "FARMA") {
    auto k = pony(name, 0, place);
    for (auto& c : k->Cechy) c = 50;
    return k;
  }
  // The event's result, its standard output kept.
  int run(TZdazenie& e, const std::string& place, std::string* out = nullptr) {
    // Output is captured around this one call, and the text is handed over only if the caller
    // asked for it.
    testing::internal::CaptureStdout();
    const int r = e.wykonaj(place);
    const std::string text = testing::internal::GetCapturedStdout();
    if (out) *out = text;
    return r;
  }
  static TZdazenie event(const std::string& condition, const std::string& script) {
    TZdazenie e;
    e.warunek = condition;
    e.wykonanie = script;
    return e;
  }

  std::shared_ptr<RecordingTrophies> trophies;
  std::list<std::shared_ptr<TSpecjalny>> savedSpecials;
  std::list<std::shared_ptr<TPrzedmiotZbierania>> savedFinds;
  std::list<std::shared_ptr<TRoslina>> savedPlants;
};

// The count decides how many blocks are read, so z3 is left out although it is in the file. Blocks
// keep the file's order, while getById() goes by the id inside: z1 has id 2 and is still first.
// The name placeholder stays unreplaced in the stored text.
TEST_F(EventScriptTest, TheFileGivesEveryEventInOrder) {
  write("dane/lang/eng/zadania.tsc", R"(zadania{
	tytul="News"
	ilosc=2
	z1{
		id=2
		tytul="Storm"
		tresc="Windy #@IMIE@#"
		skrypt="WICHURA"
		warunek="PARK"
		img=""
	}
	z2{
		id=1
		tytul="Calm"
	}
	z3{
		id=3
		tytul="Not counted"
	}
})");
  testing::internal::CaptureStdout();
  TZdazenie::loadAll();
  testing::internal::GetCapturedStdout();
  // The size is asserted first because front() on an empty list is undefined.
  ASSERT_EQ(listaZdazen.size(), 2u);
  EXPECT_EQ(TZdazenie::tytul, "News");
  const auto& storm = *listaZdazen.front();
  EXPECT_EQ(storm.name, "Storm");
  EXPECT_EQ(storm.tekst, "Windy #@IMIE@#");
  EXPECT_EQ(storm.wykonanie, "WICHURA");
  EXPECT_EQ(storm.warunek, "PARK");
  EXPECT_EQ(storm.img, nullptr);
  EXPECT_EQ(TZdazenie::getById(2), listaZdazen.front());
  EXPECT_EQ(TZdazenie::getById(1)->name, "Calm");
  EXPECT_EQ(TZdazenie::getById(3), nullptr);
}

TEST_F(EventScriptTest, AHugeCountReadsEmptyEventsToTheCapWithAShortOutput) {
  write("dane/lang/eng/zadania.tsc", std::string("zadania{ ilosc=") + testutil::kHugeCount +
                                         " z1{ id=2 tytul=\"Storm\" } z3{ id=3 } }");
  testing::internal::CaptureStdout();
  TZdazenie::loadAll();
  const auto lines = testutil::splitLines(testing::internal::GetCapturedStdout());
  // Reading stops at 10000 events whatever the count says, which bounds both the memory and the
  // printed lines.
  ASSERT_EQ(listaZdazen.size(), 10000u);
  EXPECT_EQ(listaZdazen.front()->name, "Storm");
  // z2 is missing from the file, yet it still takes its place as an event with id 0. z3 therefore
  // remains the third entry and is not moved up.
  EXPECT_EQ((*std::next(listaZdazen.begin(), 1))->id, 0);
  EXPECT_EQ((*std::next(listaZdazen.begin(), 2))->id, 3);
  testutil::expectCutAndReadOn(lines, "dane/lang/eng/zadania.tsc", "zadania", "ilosc");
}

// The four times are the two edges seen from both sides: 6:00 and 20:59 hold, 5:59 and 21:00 do
// not.
TEST_F(EventScriptTest, AnEmptyConditionHoldsFromSixToTwentyFiftyNine) {
  own("A");
  struct Case {
    int hour, minute;
    int holds;
  } cases[] = {{6, 0, 1}, {20, 59, 1}, {5, 59, 0}, {21, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    clock->ustawDate(4, 2, 1, c.hour, c.minute);
    auto e = event("", "");
    std::string out;
    EXPECT_EQ(run(e, "FARMA", &out), c.holds);
    // The line is printed only when the empty condition holds; at night the event returns 0 and
    // prints nothing at all.
    EXPECT_EQ(out.find("WARUNKU BRAK!") != std::string::npos, c.holds == 1) << out;
    if (!c.holds) {
      EXPECT_EQ(out, "");
    }
  }
}

// A known word settles the answer alone, even if a later one would give another. "DYNIA PARK"
// fails in the park without a pumpkin and holds on the farm with one. An unknown word such as X is
// passed over, and with no known word left the condition fails. Case counts, so "park" is not
// PARK.
TEST_F(EventScriptTest, TheFirstWordOfTheTableDecidesTheCondition) {
  own("A");
  auto ring = std::make_shared<TObjectSprzedazy>();
  ring->typP = "PIERSCIONEK";
  struct Case {
    const char* condition;
    const char* place;
    std::function<void()> farm;
    int holds;
  } cases[] = {
      {"DYNIA PARK", "FARMA", [&] { placed(farma->listaChodowlanych, 7); }, 1},
      {"DYNIA PARK", "PARK", [&] { placed(farma->listaChodowlanych, 8); }, 0},
      {"X PARK", "PARK", {}, 1},
      {"X PARK", "FARMA", {}, 0},
      {"X", "PARK", {}, 0},
      {"park", "PARK", {}, 0},
      {"PRYSZNIC", "FARMA", [&] { placed(farma->specjale, 1)->sprawny = 0; }, 1},
      {"PRYSZNIC", "FARMA", [&] { placed(farma->specjale, 2); }, 0},
      {"PRZEDMIOT", "FARMA",
       [&] {
         auto item = std::make_shared<TPrzedmiotKuca>();
         item->wskaznik = ring;
         listaKucykow.front()->listaRzeczy.push_back(item);
       },
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.condition) + " at " + c.place);
    // All rows share one farm and one pony, so what an earlier row placed must go before the next
    // condition is tried.
    farma->listaChodowlanych.clear();
    farma->specjale.clear();
    listaKucykow.front()->listaRzeczy.clear();
    // Rows that need nothing on the farm leave this function empty, and it must not be called
    // then.
    if (c.farm) c.farm();
    auto e = event(c.condition, "");
    EXPECT_EQ(run(e, c.place), c.holds);
  }
}

TEST_F(EventScriptTest, DamageBreaksTheFirstShowerAndSaddensOnlyThePlayersPonies) {
  auto a = own("A");
  auto stranger = pony("S", 1, "FARMA");
  a->Cechy[4] = 6;
  stranger->Cechy[4] = 6;
  // The hydrant is placed before the showers, so the break has to go by type and not simply take
  // the first special object.
  auto hydrant = placed(farma->specjale, 2);
  auto first = placed(farma->specjale, 1);
  auto second = placed(farma->specjale, 1);
  auto e = event("", "USZKODZ");
  // The result tells whether the condition held, not whether something broke: it is 1 again below
  // with no shower on the farm.
  EXPECT_EQ(run(e, "FARMA"), 1);
  EXPECT_EQ(first->sprawny, 0);
  EXPECT_EQ(second->sprawny, 1);
  EXPECT_EQ(hydrant->sprawny, 1);
  // The loss is larger than the 6 points the pony had, and the trait stops at 0.
  EXPECT_EQ(a->Cechy[4], 0);
  EXPECT_EQ(stranger->Cechy[4], 6);
  // No shower: nobody is sad.
  farma->specjale = {hydrant};
  EXPECT_EQ(run(e, "FARMA"), 1);
  EXPECT_EQ(a->Cechy[4], 0);
  // At 0 a further loss could not be seen, so the trait is raised to 50 and the event run once
  // more.
  a->Cechy[4] = 50;
  EXPECT_EQ(run(e, "FARMA"), 1);
  EXPECT_EQ(a->Cechy[4], 50);
}

// Each row sets the values it needs, runs one script and looks at the result. Together they show
// that traits stay between 0 and 100, that attractiveness does not fall below 1, that a pony away
// at PRACA is reached too, and that the stranger is left out.
TEST_F(EventScriptTest, TraitAndAttractivenessWordsChangeEveryPlayerPony) {
  auto a = own("A");
  auto away = own("Away", "PRACA");
  auto stranger = pony("S", 1, "FARMA");
  struct Case {
    const char* script;
    std::function<void()> before;
    std::function<void()> check;
  } cases[] = {
      {"SZCZESCIE+", [&] { a->Cechy[4] = 95; }, [&] { EXPECT_EQ(a->Cechy[4], 100); }},
      {"KOMFORT-", [&] { a->Cechy[5] = 8; }, [&] { EXPECT_EQ(a->Cechy[5], 0); }},
      {"GLOD+",
       [&] { a->Cechy[0] = away->Cechy[0] = 50; },
       [&] {
         // The gain is drawn between 10 and 25, so only its limits are known. It is drawn once for
         // the whole script word, which is why both ponies end with the same value.
         EXPECT_GE(a->Cechy[0], 60);
         EXPECT_LE(a->Cechy[0], 75);
         EXPECT_EQ(away->Cechy[0], a->Cechy[0]);
         EXPECT_EQ(stranger->Cechy[0], 0);
       }},
      {"ATRAKCYJNOSC-",
       [&] {
         a->atrakcyjnosc = 0.4f;
         away->atrakcyjnosc = 3.5f;
         stranger->atrakcyjnosc = 3.5f;
       },
       [&] {
         EXPECT_FLOAT_EQ(a->atrakcyjnosc, 1.0f);
         EXPECT_FLOAT_EQ(away->atrakcyjnosc, 2.5f);
         EXPECT_FLOAT_EQ(stranger->atrakcyjnosc, 3.5f);
       }},
      {"ATRAKCYJNOSC+ atrakcyjnosc+", [&] { a->atrakcyjnosc = 7; },
       [&] { EXPECT_FLOAT_EQ(a->atrakcyjnosc, 8); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    c.before();
    auto e = event("", c.script);
    EXPECT_EQ(run(e, "FARMA"), 1);
    c.check();
  }
}

TEST_F(EventScriptTest, TheGardenersTrophyComesBeforeTheWordsAfterIt) {
  auto a = own("A");
  std::vector<std::string> seen;
  // The callback notes the comfort at the moment the trophy is given. It still reads 50 there, and
  // is above 50 once the script has finished, so the words take effect from left to right.
  trophies->on = [&](int id, const std::string& place, const std::shared_ptr<TKucyk>& pony) {
    seen.push_back(std::to_string(id) + " " + place + " " + (pony ? pony->imie : "farm") +
                   " comfort " + std::to_string(static_cast<int>(a->Cechy[5])));
  };
  auto e = event("", "OGRODNIK KOMFORT+");
  EXPECT_EQ(run(e, "FARMA"), 1);
  EXPECT_EQ(seen, std::vector<std::string>{"4 FARMA farm comfort 50"});
  EXPECT_GT(a->Cechy[5], 50);
}

TEST_F(EventScriptTest, AHoldingConditionWithAnEmptyScriptChangesNothing) {
  own("A");
  // state() is a snapshot as text, so one comparison covers everything it contains.
  const std::string was = state();
  auto e = event("", "");
  EXPECT_EQ(run(e, "FARMA"), 1);
  EXPECT_EQ(state(), was);
  // X is no known word, so the condition fails and the script is never reached.
  auto failing = event("X", "ATRAKCYJNOSC+");
  EXPECT_EQ(run(failing, "FARMA"), 0);
  EXPECT_EQ(state(), was);
}

TEST_F(EventScriptTest, AGaleFreesTheCellsOfThePlantsItTakes) {
  farma->szerokosc = farma->wysokosc = 10;
  // The grid is brought in line with the new farm size before the plant is added, so that the
  // plant can mark its cells in it.
  farma->sprawdzVA();
  farma->dodajRosline(3, 300, 300, 0);
  ASSERT_NE(farma->VA[20][20], 0);
  std::string script = "WICHURA";
  // One gale may leave a plant standing, so 41 in a single script make its loss all but certain.
  for (int i = 0; i < 40; ++i) script += " WICHURA";
  auto e = event("", script);
  run(e, "FARMA");
  EXPECT_TRUE(farma->rosliny.empty());
  // A cell that stayed marked would remain blocked with nothing standing on it.
  EXPECT_EQ(farma->VA[20][20], 0);
}

// ---- scheduler and window ----

class EventWindowTest : public EventScriptTest {
 protected:
  void SetUp() override {
    EventScriptTest::SetUp();
    // The file must exist before setup() below, which reads it.
    write("dane/lang/eng/zadania.tsc", R"(zadania{
	tytul="Something Happened!"
	ilosc=2
	z1{
		id=1
		tytul="Kind #@IMIE@#"
		tresc="#@IMIE@# ran #@LOSOWY@#"
		warunek=""
		skrypt="ATRAKCYJNOSC+"
	}
	z2{
		id=2
		tytul="Park only"
		warunek="PARK"
		skrypt="ATRAKCYJNOSC+"
	}
})");
    testing::internal::CaptureStdout();
    zdazenia->setup();
    testing::internal::GetCapturedStdout();
  }
  // Runs event `number` over the place; its standard output kept.
  std::string start(int number, const std::string& place, const std::shared_ptr<TKucyk>& pony) {
    testing::internal::CaptureStdout();
    zdazenia->start(number, place, pony);
    return testing::internal::GetCapturedStdout();
  }
  static void escape(int f, int n) {
    // Called on every frame, it acts on frame n alone, pressing and releasing in one go so that
    // the key is not left down.
    if (f == n) {
      plat::test::keyEvent(27, true);
      plat::test::keyEvent(27, false);
    }
  }
};

// At 3:00 the empty condition does not hold. The event is not put off until morning: it is given
// up, nothing changes, and a new number and time are drawn.
TEST_F(EventWindowTest, AnEventDueAtNightIsDroppedAndTheNextOneScheduled) {
  own("A");
  clock->ustawDate(4, 2, 1, 3, 0);
  const std::string was = state();
  frames([](int) { ADD_FAILURE() << "a window opened"; });
  start(1, "FARMA", listaKucykow.front());
  EXPECT_EQ(frameCount, 0);
  EXPECT_EQ(state(), was);
  const int now = clock->liczbaMinut();
  // The next event comes 2800 to 5760 minutes later, which is from just under two days up to
  // exactly four days of 1440 minutes.
  EXPECT_GE(TZdazenie::czas, now + 2800);
  EXPECT_LE(TZdazenie::czas, now + 5760);
  EXPECT_GE(zdazenia->nastepny, 1);
  EXPECT_LE(zdazenia->nastepny, 2);
}

TEST_F(EventWindowTest, EscapeClosesAsOkDoesOnceTheButtonHasFadedOut) {
  auto a = own("A");
  own("B");
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "Escape" : "OK");
    int closedAt = 0;
    frames([&](int f) {
      if (way == 0) escape(f, 25);
      if (way == 1) click(f, 25, 552, 416);
      // Only the first frame with dFade at 0 is kept. If there were none, closedAt would stay 0
      // and fail the check below.
      if (zdazenia->dFade == 0 && closedAt == 0) closedAt = f;
    });
    start(1, "FARMA", a);
    EXPECT_GT(closedAt, 0);
    // The button fades from full out over 20 frames before the window closes.
    EXPECT_GE(frameCount - closedAt, 19);
    EXPECT_LE(frameCount - closedAt, 21);
  }
  // The event ran twice, once for each way of closing, and each run added its point once.
  EXPECT_FLOAT_EQ(a->atrakcyjnosc, 2);
}

// #@IMIE@# takes the name of the pony given to start() and #@LOSOWY@# that of a pony drawn at
// random. With Clover as the only pony, the draw has a single outcome and the text can be compared
// in full.
TEST_F(EventWindowTest, TheTextTakesTheNamesAndTheTitleStaysAsStored) {
  auto a = own("Clover");
  frames([](int f) { escape(f, 2); });
  start(1, "FARMA", a);
  EXPECT_EQ(zdazenia->_name, "Kind #@IMIE@#");
  EXPECT_EQ(zdazenia->_tekst, "Clover ran Clover");
}

TEST_F(EventWindowTest, AnEventWithoutItsRecordOrWithoutAPonyIsSkipped) {
  own("A");
  const std::string was = state();
  frames([](int) { ADD_FAILURE() << "a window opened"; });
  // Id 9 is not in the file, and the next call has an event but no pony. Both return before the
  // first frame, yet a next event is still scheduled, so the chain of events does not stop.
  start(9, "FARMA", listaKucykow.front());
  start(1, "FARMA", nullptr);
  EXPECT_EQ(frameCount, 0);
  EXPECT_EQ(state(), was);
  EXPECT_GE(TZdazenie::czas, clock->liczbaMinut() + 2800);
  // Without a pony the names are empty.
  zdazenia->kucyk = nullptr;
  wyczyscKucyki();
  EXPECT_EQ(zdazenia->przetworzZmienne("#@IMIE@# ran #@LOSOWY@#."), " ran .");
}

// Each of the two places has a pony of its own, so an empty layer means that drawing was left out,
// not that there was nobody to draw.
TEST_F(EventWindowTest, PoniesAreQueuedOnlyForAScenesDrawnBehindTheWindow) {
  auto a = own("A");
  own("B", "WESELE");
  own("C", "SEN");
  for (const char* place : {"WESELE", "SEN"}) {
    SCOPED_TRACE(place);
    frames([](int f) { escape(f, 2); });
    start(1, place, a);
    EXPECT_EQ(zBuffer->layers[2]->size(), 0u);
  }
}

}  // namespace
