// The pony windows' rules without a window: trait bar fills, the pop-up's texts and fade,
// the context menu's icons and talk entry, choosing and eating food, the statistics'
// happiness text and stars.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "economy/artykuly.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/modal_loop.h"
#include "ponies/awatar.h"
#include "ponies/kucyk.h"
#include "ponies/pasek.h"
#include "ponies/podreczne_menu.h"
#include "ponies/statystyki.h"
#include "ponies/wybieranie_jedzenia.h"
#include "town/znajomosc.h"
#include "world/world_time.h"

namespace {

// Calls the logic behind the pony windows directly and compares results with small tables of
// cases. The code under test reads shared globals (texts, world time, farm, delta, food
// catalogue), so this fixture builds them afresh before each of its tests and drops them after.
// Pure arithmetic, such as bar fills, icon places and star rows, needs none of that and uses plain
// tests. The food tests extend the fixture with an idle pony and a choice window that share the
// farm's storage, and follow units from storage to the chosen list to the pony's meal.
class PonyWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    Teksty = CreateTSCFile();
    Teksty->Load(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc");
    WorldTime = std::make_shared<TWorldTime>();
    // The talk entry is hidden while this is 0, so the default must be nonzero.
    WorldTime->licznikCzasu = 1;
    farma = std::make_shared<TFarma>();
    // The pop-up's fade scales with this; at 1 each call moves it by a fixed 0.05.
    delta = 1;
    listaZywnosci.clear();
  }
  void TearDown() override {
    // The catalogue is a global list, so entries left here would count as known food in the next
    // test.
    listaZywnosci.clear();
    farma.reset();
    WorldTime.reset();
    Teksty.reset();
  }
  static std::string text(const std::string& group, const std::string& key) {
    return GetTSCStringKey(Teksty, group, key, 0);
  }
};

TEST(TraitBars, FillFollowsTheTraitAndStaysInsideTheTrack) {
  // The track is 96 wide, so a trait of 100 fills it and 37.25 gives 37.25 * 0.96 = 35.76. Traits
  // outside 0 to 100 are held at the ends.
  const std::pair<float, float> cases[] = {{100, 96}, {50, 48},         {0, 0},
                                           {150, 96}, {37.25f, 35.76f}, {-3, 0}};
  for (auto [trait, fill] : cases) EXPECT_NEAR(barFill(trait), fill, 1e-4) << trait;
}

TEST(TraitBars, SixBarsInTwoColumnsOfThreeRows) {
  const auto p = barPlaces(110, 250, 505);
  // Traits run across first, then down: even ones stand in the left column, odd ones in the right.
  const int want[6][3] = {{0, 110, 429}, {1, 250, 429}, {2, 110, 455},
                          {3, 250, 455}, {4, 110, 482}, {5, 250, 482}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(p[std::size_t(i)].trait, want[i][0]);
    EXPECT_EQ(p[std::size_t(i)].x, want[i][1]);
    EXPECT_EQ(p[std::size_t(i)].y, want[i][2]);
  }
}

TEST_F(PonyWindows, PopUpPlaceLineLastMatchingRowWins) {
  // Later rows override earlier ones. The last case matches both the return and the sleep row, and
  // sleep wins; PARK with a return shows the return, not the park.
  struct Case {
    const char *place, *akcja, *akcja2, *key;
  } cases[] = {
      {"PARK", "noaction", "noaction", "park"},     {"PARK", "powrotNaFarme", "noaction", "powrot"},
      {"SZPITAL", "noaction", "noaction", ""},      {"SZPITAL", "noaction", "spi", "sen"},
      {"BIBLIOTEKA", "goto", "noaction", "biblio"}, {"FARMA", "powrotNaFarme", "spi", "sen"}};
  for (const Case& c : cases) {
    TKucyk k;
    k.lokalizacja = c.place;
    k.akcja = c.akcja;
    k.akcja2 = c.akcja2;
    EXPECT_EQ(k.placeLineKey(), c.key) << c.place << " " << c.akcja << " " << c.akcja2;
    // An empty key means no line is shown; any other key must exist in the text file, or the
    // pop-up would have nothing to print.
    if (*c.key) {
      EXPECT_FALSE(text("Teksty::miejsca", c.key).empty()) << c.key;
    }
  }
}

TEST_F(PonyWindows, ActivityTextFirstMatchingRow) {
  // Here the earlier row wins, the reverse of the place line: walking beats sleeping when both are
  // set. An idle akcja with an akcja2 that has no row gives an empty text, not the standing one.
  struct Case {
    const char *akcja, *akcja2, *key;
  } cases[] = {{"noaction", "noaction", "stoi"},
               {"goto", "spi", "idzie"},
               {"noaction", "zabieraPoletko", "zbiera"},
               {"noaction", "odpoczywa", "odpoczywa"},
               {"noaction", "klasy", ""}};
  for (const Case& c : cases) {
    TKucyk k;
    k.akcja = c.akcja;
    k.akcja2 = c.akcja2;
    EXPECT_EQ(k.akcjaTxt(), *c.key ? text("teksty::czynnosci", c.key) : "") << c.akcja2;
  }
}

TEST_F(PonyWindows, PopUpFadesInWhileHoveredAndOutAfter) {
  TKucyk k;
  // Ten steps of 0.05 reach 0.5, and the direction flag stays 1 while the pop-up rises.
  for (int i = 0; i < 10; ++i) k.popUp(33, 105);
  EXPECT_NEAR(k.alfaKuca, 0.5f, 1e-5);
  EXPECT_EQ(k.alfaKier, 1);
  k.removePopUp(33, 105);
  EXPECT_NEAR(k.alfaKuca, 0.45f, 1e-5);
  EXPECT_EQ(k.alfaKier, 0);
  // About nine steps use up the remaining 0.45. Rounding may leave a sliver above 0, and then one
  // more step ends near -0.05, which is why the lower bound is -0.06.
  for (int i = 0; i < 30; ++i) k.removePopUp(33, 105);
  EXPECT_LE(k.alfaKuca, 0);
  EXPECT_GT(k.alfaKuca, -0.06f);  // no floor, but it stops once at or below 0
}

// The panel's portrait follows its pony's animation, but stands at frame 0 while the pony's
// time lies within 187 to 237 (hopping) or 505 to 518 (lying down), both ends included. With
// its head to the ground (150 to 186) it follows the pony too.
TEST(PanelPortrait, FollowsThePonyExceptHoppingOrLyingDown) {
  // The half values just past a range show that the time is compared as a fraction: 237.5 cut to
  // 237 would wrongly freeze the portrait.
  struct Case {
    float pony, portrait;
  } cases[] = {{0, 0},   {20, 20}, {150, 150},       {170, 170}, {186.5f, 186.5f}, {187, 0},
               {200, 0}, {237, 0}, {237.5f, 237.5f}, {350, 350}, {504.9f, 504.9f}, {505, 0},
               {510, 0}, {518, 0}, {518.5f, 518.5f}, {519, 519}};
  for (const Case& c : cases) EXPECT_EQ(awatar::poza(c.pony), c.portrait) << c.pony;
}

TEST(ContextMenu, IconsStandAtTheirAnglesAroundTheCentre) {
  struct Case {
    bool bed;
    float angle, x, y;
  } cases[] = {{false, 150, -43.3f, 25.0f},
               {false, 205, -45.3f, -21.1f},
               {true, 150, -26.0f, 15.0f},
               {true, 255, -7.8f, -29.0f}};
  for (const Case& c : cases) {
    // The fully open radius is 50, or 30 for a bed. At 150 degrees, x = 50 * cos 150 = -43.3 and y
    // = 50 * sin 150 = 25.
    const MenuPoint p = menuIconAt(0, 0, menuRadius(c.bed, 1), c.angle);
    EXPECT_NEAR(p.x, c.x, 0.05) << c.angle;
    EXPECT_NEAR(p.y, c.y, 0.05) << c.angle;
  }
  // Half open: the radius is cut to a whole number.
  EXPECT_EQ(menuRadius(false, 0.39f), 19);
  EXPECT_EQ(menuRadius(true, 0.5f), 15);
  // Strictly inside the icon only.
  EXPECT_TRUE(menuIconHit({100, 100}, 40, 40, 119, 81));
  // A 40 wide icon centred on 100 reaches 20 to each side, so 119 is inside and 120, exactly on
  // the edge, is not.
  EXPECT_FALSE(menuIconHit({100, 100}, 40, 40, 120, 100));
  EXPECT_FALSE(menuIconHit({100, 100}, 40, 40, 100, 80));
}

TEST_F(PonyWindows, TalkEntryOnlyForAPonyThatCanTakeOrders) {
  struct Case {
    float clock;
    const char *akcja, *akcja2;
    // Sleeping, eating and lying down in akcja2 hide the entry, as does getting up in akcja.
    // Walking does not, since a walking pony can be given a new order.
    bool shown;
  } cases[] = {{1, "noaction", "noaction", true},    {0, "noaction", "noaction", false},
               {1, "noaction", "spi", false},        {1, "noaction", "wpieprza", false},
               {1, "noaction", "kladzieSie", false}, {1, "wstan", "noaction", false},
               {1, "goto", "noaction", true}};
  for (const Case& c : cases) {
    WorldTime->licznikCzasu = c.clock;
    TKucyk k;
    k.akcja = c.akcja;
    k.akcja2 = c.akcja2;
    EXPECT_EQ(menuTalkShown(k), c.shown) << c.clock << " " << c.akcja << " " << c.akcja2;
  }
}

TEST_F(PonyWindows, ContextMenuWithoutASelectedPonyReturnsAtOnce) {
  TPodreczneMenu menu;
  auto bed = std::make_shared<TObiekt>(7, 100, 100);
  int frames = 0;
  // Counts the frames of the modal loop; none may run when there is no pony.
  modal::frameHook = [&] { ++frames; };
  EXPECT_EQ(menu.start(bed, nullptr), -1);
  // The hook is global and refers to the local counter, so it must be cleared before this test
  // returns.
  modal::frameHook = nullptr;
  EXPECT_EQ(frames, 0);
  // The early return leaves the menu's fade untouched and keeps no hold on the bed.
  EXPECT_EQ(menu.fade, 0);
  EXPECT_EQ(menu.dFade, 0);
  EXPECT_FALSE(menu.obiekt);
}

class FoodChoice : public PonyWindows {
 protected:
  void SetUp() override {
    // Must run first: it creates the farm whose storage the stock helper fills.
    PonyWindows::SetUp();
    pony = std::make_shared<TKucyk>();
    pony->akcja2 = "noaction";
    window.kucyk = pony;
    // Fully faded in, because left presses are ignored before that.
    window.fade = 1;
  }
  // Puts n units of an article in the farm's storage and, unless told otherwise, a catalogue entry
  // with the same id. Storage order decides the window's field number, so the first call fills
  // field 0. The returned article is the one in storage, so a test can watch its count fall.
  std::shared_ptr<TArt> stock(int id, int n, bool inCatalogue = true) {
    auto a = std::make_shared<TArt>();
    a->id = id;
    a->liczba = n;
    farma->listaKupionejZywnosci.push_back(a);
    if (inCatalogue) {
      auto f = std::make_shared<TZywnosc>();
      f->id = id;
      f->typP = "ZYWNOSC";
      listaZywnosci.push_back(f);
    }
    return a;
  }
  // Ids in the order they were chosen, which is also the order of eating.
  std::vector<int> chosen() const {
    std::vector<int> ids;
    for (const auto& a : window.listaWybranych) ids.push_back(a->id);
    return ids;
  }
  std::shared_ptr<TKucyk> pony;
  TWybieranieJedzenia window;
};

TEST_F(FoodChoice, ChoosingStaysWithinTheStockAndGivingBackTakesTheEarliest) {
  stock(5, 3);
  // The fourth press finds all three units already chosen and adds nothing.
  for (int i = 0; i < 4; ++i) window.wybierz(0, true, false);
  EXPECT_EQ(window.iloscWybranych(5), 3);
  window.wybierz(0, false, true);
  EXPECT_EQ(window.iloscWybranych(5), 2);

  window.listaWybranych.clear();
  stock(6, 1);
  window.wybierz(0, true, false);  // A
  window.wybierz(1, true, false);  // B
  window.wybierz(0, true, false);  // A
  window.wybierz(0, false, true);  // minus A
  // The choices 5, 6, 5 lose their first 5, not the last one, so 6, 5 remains.
  EXPECT_EQ(chosen(), (std::vector<int>{6, 5}));
  // An empty field only clears the description.
  window.wybierz(7, true, false);
  EXPECT_FALSE(window.wybranyArt);
  EXPECT_EQ(chosen().size(), 2u);
}

TEST_F(FoodChoice, LeftPressesDuringTheFadeInChooseNothing) {
  stock(5, 3);
  // Even just short of 1 the window still counts as fading in.
  window.fade = 0.95f;
  window.wybierz(0, true, false);
  EXPECT_EQ(window.cokolwiekJestWybrane(), 0);
  window.fade = 1;
  window.wybierz(0, true, false);
  EXPECT_EQ(window.cokolwiekJestWybrane(), 1);
}

TEST_F(FoodChoice, AMealTakesTheUnitsOutOfStorageAndStartsEating) {
  WorldTime->m = 10;
  stock(5, 2);
  auto other = stock(6, 4);
  window.wybierz(0, true, false);
  window.wybierz(1, true, false);
  window.wybierz(0, true, false);
  EXPECT_EQ(window.zjedz(), 1);
  // Both units of article 5 were eaten, so its entry leaves storage; article 6 drops from 4 to 3.
  ASSERT_EQ(farma->listaKupionejZywnosci.size(), 1u);
  EXPECT_EQ(farma->listaKupionejZywnosci.front(), other);
  EXPECT_EQ(other->liczba, 3);
  EXPECT_EQ(pony->akcja2, "wpieprza");
  ASSERT_TRUE(pony->dJedzenie);
  // Of the meal 5, 6, 5 the first dish goes straight into the pony's hold, and the other two wait
  // in the list with 6 in front.
  EXPECT_EQ(pony->dJedzenie->id, 5);
  ASSERT_EQ(pony->listaJedzenia.size(), 2u);
  EXPECT_EQ(pony->listaJedzenia.front()->id, 6);
  // The first dish's time is set three minutes past the current count.
  EXPECT_EQ(pony->czasJedzenia, WorldTime->liczbaMinut() + 3);
}

TEST_F(FoodChoice, StorageWithoutACatalogueArticleIsNoFood) {
  stock(5, 1);
  // Present in storage but without a catalogue entry.
  auto unknown = stock(99, 2, false);
  window.wybierz(1, true, false);
  window.wybierz(0, true, false);
  EXPECT_EQ(window.zjedz(), 1);
  // Only article 5 became a dish; the unknown one was skipped although it was pressed first, and
  // its stock stays at 2.
  ASSERT_EQ(pony->listaJedzenia.size(), 0u);
  EXPECT_EQ(pony->dJedzenie->id, 5);
  EXPECT_EQ(unknown->liczba, 2);

  // A meal of nothing but unknown ids is no meal: the pony stays idle.
  auto idle = std::make_shared<TKucyk>();
  idle->akcja2 = "noaction";
  window.kucyk = idle;
  window.listaWybranych.clear();
  // Field 0 now holds the unknown article, because article 5 was used up and left storage.
  window.wybierz(0, true, false);
  EXPECT_EQ(window.zjedz(), 0);
  EXPECT_EQ(idle->akcja2, "noaction");
  EXPECT_FALSE(idle->dJedzenie);
}

TEST_F(FoodChoice, TheTutorialOpensTheWindowOnlyAtItsStep) {
  WorldTime->warunek = 4;
  // One step before the window may open: start returns 0 without running a frame and leaves pony
  // and storage as they were.
  WorldTime->krokTutoriala = 5;
  stock(5, 2);
  pony->akcja2 = "obracaSieDoJedzenia";
  int frames = 0;
  modal::frameHook = [&] { ++frames; };
  EXPECT_EQ(window.start(pony), 0);
  modal::frameHook = nullptr;
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(pony->akcja2, "obracaSieDoJedzenia");
  EXPECT_EQ(farma->listaKupionejZywnosci.front()->liczba, 2);

  // At its step a meal moves the tutorial on.
  WorldTime->krokTutoriala = 6;
  window.wybierz(0, true, false);
  EXPECT_EQ(window.zjedz(), 1);
  EXPECT_EQ(WorldTime->krokTutoriala, 7);
}

TEST(FoodChoiceLayout, FieldsAndPictureFit) {
  // Four fields make a row, so field 6 lies in column 2 of row 1.
  const FieldPlace f = foodField(6, 70, 60);
  EXPECT_EQ(f.x, 260 + 2 * 70);
  EXPECT_EQ(f.y, 140 + 60);
  EXPECT_FLOAT_EQ(foodFit(48, 48, 70, 60), 1);
  // The picture gets the field less 4 on each axis and is never enlarged: 66 / 100 = 0.66 by
  // width, 56 / 112 = 0.5 by height, while 48 by 48 stays at 1.
  EXPECT_FLOAT_EQ(foodFit(100, 50, 70, 60), 0.66f);
  EXPECT_FLOAT_EQ(foodFit(50, 112, 70, 60), 0.5f);
}

TEST_F(PonyWindows, HappinessShowsOneOfFiveTexts) {
  // Upper limits belong to the lower text: 10 is still critical and 10.5 is low. Values outside 0
  // to 100 take the text at the nearer end.
  const std::pair<float, const char*> cases[] = {
      {0, "krytyczny"}, {10, "krytyczny"}, {10.5f, "niski"}, {25, "niski"},     {50, "sredni"},
      {80, "normalny"}, {80.5f, "wysoki"}, {100, "wysoki"},  {-3, "krytyczny"}, {150, "wysoki"}};
  for (auto [v, key] : cases) {
    TKucyk k;
    k.Cechy[4] = v;
    EXPECT_EQ(happinessKey(k), key) << v;
    EXPECT_FALSE(text("Teksty::Szczescie", key).empty());
  }
}

TEST(Statistics, StarRowOfTensAndUnits) {
  // Colour 1 is a ten, 2 a unit and 0 the single star shown below 1. Spacing is 140 divided by the
  // number of stars, cut to a whole number and at most 20: 27.6 gives 2 + 7 = 9 stars, 15 apart.
  struct Case {
    float a;
    std::vector<Star> row;
  } cases[] = {
      {0, {{240, 0}}},
      {0.99f, {{240, 0}}},
      {1.99f, {{240, 2}}},
      {10, {{240, 1}}},
      {6.5f, {{240, 2}, {260, 2}, {280, 2}, {300, 2}, {320, 2}, {340, 2}}},
      {25.3f, {{240, 1}, {260, 1}, {280, 2}, {300, 2}, {320, 2}, {340, 2}, {360, 2}}},
      {27.6f,
       {{240, 1}, {255, 1}, {270, 2}, {285, 2}, {300, 2}, {315, 2}, {330, 2}, {345, 2}, {360, 2}}},
  };
  for (const Case& c : cases) {
    const auto row = starRow(c.a, 20);
    // Stops on a wrong length, since the loop indexes both rows.
    ASSERT_EQ(row.size(), c.row.size()) << c.a;
    for (std::size_t i = 0; i < row.size(); ++i) {
      EXPECT_EQ(row[i].x, c.row[i].x) << c.a << " star " << i;
      EXPECT_EQ(row[i].colour, c.row[i].colour) << c.a << " star " << i;
    }
  }
}

// Past 140 stars every star stands on the first, and the red pile stops at 255: what a saved
// attractiveness of any size shows, without building a star per ten of it every frame.
TEST(Statistics, StarRowBeyondItsWidthPilesOnTheFirstStar) {
  const float inf = std::numeric_limits<float>::infinity();
  // The units survive the cap on tens: 2569.9 has 256 tens, shown as 255, and still 9 units. At
  // 1400 the 140 stars are 1 apart, so the last stands at 240 + 139 = 379.
  struct Case {
    float a;
    int red, white, lastX;
  } cases[] = {
      {1400, 140, 0, 379},    {1401, 140, 1, 240},     {2559.5f, 255, 9, 240}, {2560, 255, 0, 240},
      {2569.9f, 255, 9, 240}, {16777216, 255, 6, 240}, {1e9f, 255, 0, 240},    {1e30f, 255, 0, 240},
      {FLT_MAX, 255, 0, 240}, {inf, 255, 0, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    const auto row = starRow(c.a, 20);
    ASSERT_EQ(row.size(), static_cast<std::size_t>(c.red + c.white));
    for (std::size_t i = 0; i < row.size(); ++i) {
      EXPECT_EQ(row[i].colour, i < static_cast<std::size_t>(c.red) ? 1 : 2) << "star " << i;
      if (c.lastX == 240) {
        EXPECT_EQ(row[i].x, 240) << "star " << i;
      }
    }
    EXPECT_EQ(row.back().x, c.lastX);
  }
  // Not a number is not below 1 and cuts to no tens and no units; minus infinity is below 1.
  EXPECT_TRUE(starRow(std::nanf(""), 20).empty());
  ASSERT_EQ(starRow(-inf, 20).size(), 1u);
  EXPECT_EQ(starRow(-inf, 20)[0].colour, 0);
}

TEST_F(PonyWindows, FriendsMostAndLeastLikedFirstMetWins) {
  TStatystyki s;
  s.kucyk = std::make_shared<TKucyk>();
  // With no friends at all the placeholder text is returned instead of a name.
  EXPECT_EQ(s.najbardziejLubianyKuc(), text("teksty::statystyki", "brakTekst"));
  // Appends a friend, so the order of calls is the order of meeting.
  const auto meet = [&](const char* name, int level) {
    auto z = std::make_shared<TZnajomosc>();
    z->kucyk = std::make_shared<TKucyk>();
    z->kucyk->imie = name;
    z->stan = level;
    s.kucyk->listaZnajomych.push_back(z);
  };
  meet("Neutral", 5);
  // A single friend at level 5 does not count as disliked.
  EXPECT_EQ(s.nielubianyKuc(), text("teksty::statystyki", "brakTekst"));
  meet("A", 9);
  meet("B", 9);
  meet("C", 2);
  meet("D", 2);
  meet("E", 3);
  // A and B tie at 9, C and D at 2; the earlier one is named each time.
  EXPECT_EQ(s.najbardziejLubianyKuc(), "A");
  EXPECT_EQ(s.nielubianyKuc(), "C");
  EXPECT_EQ(s.obliczZnajomych(s.kucyk->listaZnajomych), 6);
}

}  // namespace
