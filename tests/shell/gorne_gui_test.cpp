// The top bar: its buttons after set-up, the four speeds over the clock, the buttons that
// follow the place, the clicks and the task hint.
#include "shell/gorne_gui.h"

#include <functional>
#include <map>
#include <set>

#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "hud_fixture.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/font.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "world/kalendarz.h"

namespace gorne_gui_test {

namespace {

using G = TGorneGui;

// Stands in for the farm and counts what the bar asks of it. Clearing the pointer still runs the
// real TFarma code, while the two pony steps are counted and do nothing else, so the arrow test
// needs no ponies.
class CountingFarm : public TFarma {
 public:
  int oczyscMysz() override {
    ++cleared;
    return TFarma::oczyscMysz();
  }
  int nastepnyKucyk() override { return ++next, 0; }
  int poprzedniKucyk() override { return ++previous, 0; }
  int cleared = 0, next = 0, previous = 0;
};

// Notes the place it is opened for and returns at once, so a click on the calendar button never
// enters a window that would wait for input.
class CountingCalendar : public TKalendarz {
 public:
  int start(const std::string& place) override {
    places.push_back(place);
    return 0;
  }
  std::vector<std::string> places;
};

class TopBarTest : public hudtest::HudTest {
 protected:
  // The pictures are written before setup() builds the bar, and the counting farm and calendar
  // take over the globals first, so whatever the bar calls on them is recorded.
  void SetUp() override {
    HudTest::SetUp();
    const std::string l = "gfx/gornegui/lang/eng/";
    for (const char* f : {"game2_02.png", "game2_04.png", "game2_06.png", "game2_08.png",
                          "game2_10.png", "mapa.png"})
      picture(l + f, 40, 20);
    picture(l + "game2_12.png", 28, 24);  // ends at x 558, before the date
    for (const char* f : {"game2_18", "game2_20", "game2_21", "game2_22"}) {
      picture(std::string("gfx/gornegui/") + f + ".png", 14, 14);
      picture(std::string("gfx/gornegui/") + f + "-ponad.png", 14, 14);
    }
    picture("gfx/strojenie/strzalek_01.png", 30, 40);
    picture("gfx/strojenie/strzalek_02.png", 30, 40);
    picture("gfx/gui/tut.png", 20, 20);
    farm = std::make_shared<CountingFarm>();
    farma = farm;
    calendar = std::make_shared<CountingCalendar>();
    kalendarz = calendar;
    bar = std::make_shared<TGorneGui>();
    gornegui = bar;
    bar->setup();
  }
  // The fixture's own farm, calendar and bar pointers keep those objects alive a little longer;
  // resetting the globals stops them from reaching the next test.
  void TearDown() override {
    gornegui.reset();
    kalendarz.reset();
    park.reset();
    wesele.reset();
    listaStrzalek.clear();
    listaHintow.clear();
    HudTest::TearDown();
  }

  // A button counts as shown when it is both visible and enabled. The ids go into a set, so the
  // order of the menu does not matter to the comparisons.
  std::set<int> shown() const {
    std::set<int> ids;
    for (const auto& b : bar->gorneMenu->items)
      if (b->visible && b->enabled) ids.insert(b->id);
    return ids;
  }
  // Relies on the speed ids lying together between kStopLit and kFast. In the expectations below
  // they run from 7 to 14 in pairs, the lit button odd and its plain partner the even number after
  // it.
  std::set<int> speedShown() const {
    std::set<int> ids;
    for (int id : shown())
      if (id >= G::kStopLit && id <= G::kFast) ids.insert(id);
    return ids;
  }
  // A press at the middle of a button in this frame's snapshot, then the bar's update.
  void clickOn(int id, const std::string& place = "FARMA") {
    // For an unknown id the assertion leaves this helper alone; the test that called it carries
    // on.
    auto b = bar->gorneMenu->GetItem(id);
    ASSERT_TRUE(b);
    pointer(static_cast<int>(b->dim->x + b->dim->width / 2),
            static_cast<int>(b->dim->y + b->dim->height / 2), 1);
    bar->update(place, 0);
  }

  std::shared_ptr<CountingFarm> farm;
  std::shared_ptr<CountingCalendar> calendar;
  std::shared_ptr<TGorneGui> bar;
};

TEST_F(TopBarTest, SetUpShowsNormalSpeedMarkedAndLeavesTheClockAlone) {
  WorldTime->licznikCzasu = 0;
  // Of the speed pairs, normal shows its lit button 9, and the others their plain ones 8, 12 and
  // 14. The partners 7, 10, 11 and 13 stay hidden.
  EXPECT_EQ(shown(), (std::set<int>{1, 2, 3, 4, 5, 6, 18, 8, 9, 12, 14, 15, 16, 17}));
  std::set<int> all;
  for (const auto& b : bar->gorneMenu->items) all.insert(b->id);
  // Distinct ids are counted, so two buttons sharing one would bring the number below 19.
  EXPECT_EQ(all.size(), 19u);
  EXPECT_EQ(all.count(19), 0u);
  EXPECT_TRUE(all.count(G::kTip));
  EXPECT_EQ(bar->button, bar->gorneMenu->GetItem(G::kTip));
  EXPECT_NE(bar->gorneMenu->GetItem(2), bar->gorneMenu->GetItem(15));
  EXPECT_EQ(bar->wybor, 0);
  EXPECT_TRUE(bar->hint.empty());
  EXPECT_EQ(WorldTime->licznikCzasu, 0);
}

TEST_F(TopBarTest, EachSpeedMarksItselfAndSetsTheClock) {
  struct Case {
    const char* name;
    std::function<void()> op;
    std::set<int> shown;
    // A smaller factor means a faster clock, and 0 stops it. These four values are exact in
    // binary, so the plain float comparison below holds.
    float factor;
  } cases[] = {
      {"stop", [this] { bar->stopGameTime(); }, {7, 10, 12, 14}, 0},
      {"normal", [this] { bar->normalGameTime(); }, {8, 9, 12, 14}, 1},
      {"mid", [this] { bar->midGameTime(); }, {8, 10, 11, 14}, 0.5f},
      {"fast", [this] { bar->fastGameTime(); }, {8, 10, 12, 13}, 0.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Whatever came before, even the party hiding them all.
    bar->miejsce = "WESELE";
    // The wedding hides both buttons of each pair, so the speed call has to bring back four
    // buttons by itself and cannot lean on what was visible before.
    bar->sprawdzLokacje();
    ASSERT_TRUE(speedShown().empty());
    c.op();
    EXPECT_EQ(speedShown(), c.shown);
    EXPECT_EQ(WorldTime->licznikCzasu, c.factor);
    // A second call must not toggle anything: asking for the speed already running leaves the same
    // buttons.
    c.op();
    EXPECT_EQ(speedShown(), c.shown);
  }
}

TEST_F(TopBarTest, ButtonsFollowThePlaceAndItsSelectedPony) {
  park = std::make_shared<TPark>();
  wesele = std::make_shared<TWesele>();
  auto k = pony("FARMA");
  struct Case {
    std::string place;
    // The selected pony is kept per place: a pony chosen on the farm hides buttons 15 to 17 there
    // but not in the park, and at the wedding it has no effect on them.
    std::shared_ptr<TKucyk> farmPony, parkPony;
    bool speeds, buildAndShop, bottomLeft;
  } cases[] = {
      {"FARMA", nullptr, nullptr, true, true, true}, {"FARMA", k, nullptr, true, true, false},
      {"PARK", k, nullptr, true, false, true},       {"PARK", nullptr, k, true, false, false},
      {"WESELE", k, nullptr, false, false, true},    {"farma", nullptr, nullptr, true, true, false},
      {"", nullptr, nullptr, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    // Brings the speed buttons back after a wedding row, so that a row does not inherit hidden
    // ones.
    bar->normalGameTime();
    farma->kucyk = c.farmPony;
    park->kucyk = c.parkPony;
    // Parks the pointer below the bar without a press, so update() settles the buttons and clicks
    // none.
    pointer(0, 300);
    bar->update(c.place, 0);
    const auto s = shown();
    EXPECT_EQ(!speedShown().empty(), c.speeds);
    // The two checks together demand both buttons or neither. With just one of 3 and 4 shown, the
    // first fails where they are expected and the second where they are not.
    EXPECT_EQ(s.count(3) && s.count(4), c.buildAndShop);
    EXPECT_EQ(s.count(3) || s.count(4), c.buildAndShop);
    for (int id : {15, 16, 17}) EXPECT_EQ(s.count(id) == 1, c.bottomLeft) << id;
  }
}

TEST_F(TopBarTest, SpeedClicksChangeTheSpeedOnlyWithoutToolOrTutorial) {
  struct Case {
    const char* name;
    int tool, warunek;
    bool changes;
  } cases[] = {{"free", 0, 0, true}, {"tool held", 3, 0, false}, {"tutorial", 0, 4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from factor 1 makes both clicks visible: stop takes it from 1 to 0, then mid from 0
    // to 0.5. A refused click leaves it at 1.
    bar->normalGameTime();
    mouse->nrWskaznika = c.tool;
    WorldTime->warunek = c.warunek;
    // Lesson 0 keeps the tutorial row away from the lessons in which a speed click is accepted.
    WorldTime->lekcja = 0;
    for (int id : {G::kStop, G::kMid}) {
      const float before = WorldTime->licznikCzasu;
      clickOn(id);
      EXPECT_EQ(WorldTime->licznikCzasu != before, c.changes) << id;
    }
  }
}

TEST_F(TopBarTest, ArrowsStepThroughTheFarmPoniesWhateverTheToolOrTutorial) {
  mouse->nrWskaznika = 2;
  WorldTime->warunek = 4;
  clickOn(G::kNextPony);
  clickOn(G::kNextPony);
  clickOn(G::kPrevPony);
  EXPECT_EQ(farm->next, 2);
  EXPECT_EQ(farm->previous, 1);
  // At the wedding the same press does not reach the farm, so the count stays at 2.
  clickOn(G::kNextPony, "WESELE");
  EXPECT_EQ(farm->next, 2);
}

TEST_F(TopBarTest, InTheTutorialFastCountsOnlyAtLessonThreeStepTwo) {
  WorldTime->warunek = 4;
  struct Case {
    int lekcja, krok;
    // Lesson 4 at step 2 counts as well as lesson 3, so the lesson is a lower limit in these rows,
    // while step 1 is refused.
    bool counts;
  } cases[] = {{3, 2, true}, {2, 2, false}, {3, 1, false}, {4, 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lekcja) + "/" + std::to_string(c.krok));
    bar->normalGameTime();
    WorldTime->lekcja = c.lekcja;
    WorldTime->krokTutoriala = c.krok;
    WorldTime->czasTutoriala = 0;
    listaStrzalek = {std::make_shared<TStrzalka>()};
    // Far beyond the test clock, so an accepted click shows plainly: it moves the arrow's time to
    // just before now, which is already past.
    listaStrzalek.front()->czas = 99999;
    // Moves the clock on for each row, so a time left by an earlier one cannot pass. The first row
    // runs at 1010 and expects 1010 for the tutorial and 1009 for the arrow.
    now += 10;
    clickOn(G::kFast);
    EXPECT_EQ(WorldTime->licznikCzasu == 0.25f, c.counts);
    EXPECT_EQ(WorldTime->krokTutoriala, c.counts ? 3 : c.krok);
    EXPECT_EQ(WorldTime->czasTutoriala, c.counts ? now : 0);
    EXPECT_EQ(listaStrzalek.front()->czas, c.counts ? now - 1 : 99999);
  }
}

// The tip button shows while the tutorial holds a tip, and brings that tip back.
TEST_F(TopBarTest, TipButtonShowsWhileTheTutorialHoldsATip) {
  struct Case {
    int warunek;
    bool tip, shown;
  } cases[] = {{4, true, true}, {4, false, false}, {0, true, false}};
  const auto tip = std::make_shared<TTutorialTip>();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.warunek) + (c.tip ? " with a tip" : " without a tip"));
    WorldTime->warunek = c.warunek;
    bar->tutorialTip = c.tip ? tip : nullptr;
    pointer(400, 300, 0);
    bar->update("FARMA", 0);
    EXPECT_EQ(shown().count(G::kTip), c.shown ? 1u : 0u);
  }
  // Keeps the arguments of each call as one line of text and opens no tip window.
  class Recording : public TTutorial {
   public:
    std::shared_ptr<TTutorialTip> start(int id, const std::string& place,
                                        const std::shared_ptr<TKucyk>&, int fireworks) override {
      calls.push_back(std::to_string(id) + " " + place + " " + std::to_string(fireworks));
      return nullptr;
    }
    std::vector<std::string> calls;
  };
  const auto window = std::make_shared<Recording>();
  tutorial = window;
  WorldTime->warunek = 4;
  bar->tutorialTip = tip;
  // The last row above left the tip button hidden, so one update without a press shows it again
  // before the click.
  bar->update("PARK", 0);
  // Set by hand so that the check for 0 below proves that the click lets go of the held button
  // too.
  mouse->leftHolded = 1;
  clickOn(G::kTip, "PARK");
  EXPECT_EQ(window->calls, (std::vector<std::string>{"-1 PARK 0"}));
  EXPECT_EQ(mouse->leftPressed, 0);
  EXPECT_EQ(mouse->leftHolded, 0);
  // TearDown does not reset this global, so it is dropped here.
  tutorial.reset();
}

TEST_F(TopBarTest, APressOnTheDateOpensTheCalendarInsideItsStrictBox) {
  struct Case {
    int x, y;
    // The edges themselves are outside: x must lie between 560 and 600 and y between 5 and 30, so
    // 561 and 599 open the calendar while 560 and 600 do not.
    bool opens;
  } cases[] = {{561, 6, true},   {599, 29, true}, {580, 15, true}, {560, 15, false},
               {600, 15, false}, {580, 5, false}, {580, 30, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    calendar->places.clear();
    pointer(c.x, c.y);
    bar->update("FARMA", 0);  // the pointer comes over the date
    EXPECT_EQ(bar->dzienOver, c.opens ? 1 : 0);
    pointer(c.x, c.y, 1);
    bar->update("FARMA", 0);
    EXPECT_EQ(calendar->places.size(), c.opens ? 1u : 0u);
  }
  calendar->places.clear();
  clickOn(G::kCalendar, "PARK");
  EXPECT_EQ(calendar->places, std::vector<std::string>{"PARK"});
}

TEST_F(TopBarTest, WindowButtonsClearThePointerFirst) {
  mouse->nrWskaznika = 0;
  bar->stopGameTime();
  clickOn(G::kCalendar);
  EXPECT_EQ(farm->cleared, 1);
  // The counting calendar never touches the clock, so the step from 0 back to 1 comes from the
  // click's own handling.
  EXPECT_EQ(WorldTime->licznikCzasu, 1);
  EXPECT_EQ(calendar->places.size(), 1u);
}

TEST_F(TopBarTest, HintSetsItsBoxAndKeepsTextForAnUnknownNumber) {
  listaHintow = {"Feed the pony", "Go to bed"};
  // Hints are numbered from 1, so 2 picks the second entry of the list.
  bar->ustawHint(2);
  EXPECT_EQ(bar->hint, "Current task : Go to bed");
  const int w = bar->hintW;
  // With a width of 0 the next check would hold for a bare margin of 20.
  EXPECT_GT(plat::textWidth(bar->hint), 0);
  EXPECT_EQ(w, plat::textWidth(bar->hint) + 20);
  EXPECT_EQ(bar->hintX, 800 - w / 2);
  bar->ustawHint(3);
  EXPECT_EQ(bar->hint, "Current task : Go to bed");
  bar->ustawHint(-1);
  EXPECT_EQ(bar->hint, "Current task : Go to bed");
  bar->ustawHint(1);
  EXPECT_EQ(bar->hint, "Current task : Feed the pony");
  const int w1 = bar->hintW, x1 = bar->hintX;
  // Zero empties the text but leaves the box of the last hint as it was; 3 and -1, which the list
  // does not have, change nothing.
  bar->ustawHint(0);
  EXPECT_EQ(bar->hint, "");
  EXPECT_EQ(bar->hintW, w1);
  EXPECT_EQ(bar->hintX, x1);
}

}  // namespace

}  // namespace gorne_gui_test
