// The pony creator without a window: its buttons on the starter pictures, the pony tabs
// and sex arrows, the sex switch, model stepping and the editable copies' glasses.
#include "ponies/tworzenie_kuca.h"

#include <gtest/gtest.h>

#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/container.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "ponies/garderoba.h"
#include "ponies/kuc.h"
#include "ponies/kucyk.h"
#include "ponies/statystyki.h"
#include "starter_screen.h"

namespace {

// Runs the creator without a window. SetUp prepares the base screen, then the sex pictures, then
// the creator itself; each test fills listaKucow or aktKuc by hand, calls the creator's methods
// directly and reads the resulting buttons or pony fields back.
class CreatorTest : public StarterScreenTest {
 protected:
  void SetUp() override {
    StarterScreenTest::SetUp();
    // Index 0 holds the man's picture and index 1 the woman's; the tab tests compare button images
    // against these same two entries.
    statystyki = std::make_shared<TStatystyki>();
    statystyki->plec[0] = plat::loadImage("gfx/gui/man.png");
    statystyki->plec[1] = plat::loadImage("gfx/gui/woman.png");
    c.setup();
  }
  void TearDown() override {
    statystyki.reset();
    StarterScreenTest::TearDown();
  }
  // Fills in only the sex and the name, and takes the sex unchecked, so "X" gives a pony of
  // neither sex. The other fields keep their defaults, and a test that needs one sets it itself.
  std::shared_ptr<TKuc> copy(const std::string& sex) {
    auto k = std::make_shared<TKucyk>();
    k->plec = sex;
    k->imie = "P" + sex;
    auto kuc = std::make_shared<TKuc>();
    kuc->kucyk = k;
    return kuc;
  }
  TTworzenieKuca c;
};

TEST_F(CreatorTest, SetUpBuildsSixtyNineButtonsWithTheOptionsHidden) {
  std::vector<int> ids;
  for (const auto& item : c.DATAT->items) ids.push_back(item->id);
  // The order counts as well as the ids: button 80 comes first, then 1 to 68, which makes 69.
  std::vector<int> want = {80};
  for (int id = 1; id <= 68; ++id) want.push_back(id);
  EXPECT_EQ(ids, want);
  for (int id : want) {
    auto b = c.DATAT->GetButton(id);
    ASSERT_TRUE(b) << id;
    // Buttons 1 to 8 and 80 start shown and enabled; the options 9 to 68 start hidden and
    // disabled.
    const int shown = id <= 8 || id == 80 ? 1 : 0;
    EXPECT_EQ(b->visible, shown) << id;
    EXPECT_EQ(b->enabled, shown) << id;
  }
  EXPECT_EQ(c.guiLast, 68);
  EXPECT_EQ(c.aktywnaOpcja, 0);
  EXPECT_EQ(c.tytul, GetTSCStringKey(Teksty, "teksty", "tworzenie", 0));
  EXPECT_EQ(c.DATAT->GetButton(11)->IMG_E_OUT.image(), c.kolory[3]);  // violet
  EXPECT_EQ(c.DATAT->GetButton(36)->IMG_E_OUT.image(), c.kolory[8]);  // black body
  EXPECT_EQ(c.DATAT->GetButton(68)->dim->y, 545);
  EXPECT_EQ(outfitPlace(9).x, 650);
  EXPECT_EQ(outfitPlace(9).y, 305);
  EXPECT_EQ(outfitPlace(4).x, 650);
  EXPECT_EQ(outfitPlace(4).y, 125);
}

TEST_F(CreatorTest, OneTabPerPonyByItsSex) {
  c.listaKucow = {copy("K"), copy("M"), copy("K")};
  // Cleared first, so that the check below proves stworzMenu makes no sex arrows for several
  // ponies.
  c.menuPlci = nullptr;
  c.stworzMenu();
  ASSERT_EQ(c.kuce->items.size(), 3u);
  int i = 0;
  for (const auto& b : c.kuce->items) {
    EXPECT_EQ(b->id, i + 1);
    EXPECT_EQ(b->dim->x, 160 + 90 * i);
    EXPECT_EQ(b->dim->y, 60);
    // Only the middle pony is "M", so i == 1 expects picture 0 and the others picture 1.
    EXPECT_EQ(b->IMG_E_OUT.image(), statystyki->plec[i == 1 ? 0 : 1]);
    ++i;
  }
  EXPECT_FALSE(c.menuPlci);

  // A pony of neither sex leaves its place empty.
  c.listaKucow = {copy("K"), copy("X"), copy("M")};
  c.stworzMenu();
  ASSERT_EQ(c.kuce->items.size(), 2u);
  // Id and x follow the place in the list, not the number of tabs made: the third pony keeps id 3
  // and x = 160 + 90 * 2 = 340 though only two tabs exist.
  EXPECT_EQ(c.kuce->items.back()->id, 3);
  EXPECT_EQ(c.kuce->items.back()->dim->x, 340);
}

TEST_F(CreatorTest, ASinglePonyHasBothTabsAndTheSexArrows) {
  c.listaKucow = {copy("K")};
  c.stworzMenu();
  ASSERT_EQ(c.kuce->items.size(), 2u);
  auto female = c.kuce->items.front(), male = c.kuce->items.back();
  EXPECT_EQ(female->id, 1);
  EXPECT_EQ(male->id, 2);
  EXPECT_EQ(female->visible, 1);
  EXPECT_EQ(male->visible, 0);
  ASSERT_TRUE(c.menuPlci);
  EXPECT_EQ(c.menuPlci->GetItem(1)->dim->x, 120);
  EXPECT_EQ(c.menuPlci->GetItem(2)->dim->x, 225);

  // A reference into the pony itself, so it shows each change zmienPlec makes and lets the test
  // plant "X" below.
  auto& sex = c.listaKucow.front()->kucyk->plec;
  c.zmienPlec();
  EXPECT_EQ(sex, "M");
  EXPECT_EQ(female->visible, 0);
  EXPECT_EQ(male->visible, 1);
  c.zmienPlec();
  EXPECT_EQ(sex, "K");
  EXPECT_EQ(female->visible, 1);
  // Only "K" turns into "M"; "X" becomes "K", just as "M" does.
  sex = "X";
  c.zmienPlec();
  EXPECT_EQ(sex, "K");
}

TEST_F(CreatorTest, ASinglePonysTabsFollowItsSex) {
  struct Tab {
    int id, visible;
  };
  struct Case {
    // Tabs are expected in list order: the pony's own sex first and shown, the other behind it and
    // hidden. The id goes with the sex, 1 for "K" and 2 for "M", whichever comes first.
    const char* sex;
    std::vector<Tab> tabs;
  } cases[] = {{"K", {{1, 1}, {2, 0}}}, {"M", {{2, 1}, {1, 0}}}, {"X", {}}};
  for (const Case& cs : cases) {
    c.listaKucow = {copy(cs.sex)};
    // Without this, arrows left from the case before would satisfy the check at the end of the
    // loop.
    c.menuPlci = nullptr;
    c.stworzMenu();
    ASSERT_EQ(c.kuce->items.size(), cs.tabs.size()) << cs.sex;
    std::size_t i = 0;
    for (const auto& b : c.kuce->items) {
      EXPECT_EQ(b->id, cs.tabs[i].id) << cs.sex;
      EXPECT_EQ(b->visible, cs.tabs[i].visible) << cs.sex;
      EXPECT_EQ(b->enabled, cs.tabs[i].visible) << cs.sex;
      ++i;
    }
    EXPECT_TRUE(c.menuPlci) << cs.sex;  // the arrows come with every single pony
  }
}

TEST_F(CreatorTest, ModelsStepRoundARingOfFive) {
  c.aktKuc = copy("K");
  // Models run from 0 to 4, so 4 + 1 wraps to 0 and 0 - 1 wraps to 4 rather than to -1.
  c.aktKuc->aktywneWlosy = 4;
  c.zmienWlosy(1);
  EXPECT_EQ(c.aktKuc->aktywneWlosy, 0);
  c.zmienWlosy(-1);
  EXPECT_EQ(c.aktKuc->aktywneWlosy, 4);
  c.aktKuc->aktywnyOgon = 0;
  c.zmienOgon(-1);
  EXPECT_EQ(c.aktKuc->aktywnyOgon, 4);
}

TEST_F(CreatorTest, GroupTabsToggleTheirGroupAlone) {
  c.aktKuc = copy("K");
  // Stands in for a mouse click: updateGUI reads the id from clickedButton, so it must be set
  // before the call.
  const auto clickTab = [&](int id) {
    clickedButton = id;
    c.updateGUI();
  };
  // The open option is the tab's id less 2: tab 3 opens 1 and tab 8 opens 6. Another tab closes
  // the group before it, and a second click on the open tab returns to 0.
  clickTab(3);
  EXPECT_EQ(c.aktywnaOpcja, 1);
  EXPECT_EQ(c.DATAT->GetButton(18)->visible, 1);
  clickTab(8);
  EXPECT_EQ(c.aktywnaOpcja, 6);
  EXPECT_EQ(c.DATAT->GetButton(18)->visible, 0);
  EXPECT_EQ(c.DATAT->GetButton(68)->visible, 1);
  clickTab(8);
  EXPECT_EQ(c.aktywnaOpcja, 0);
  EXPECT_EQ(c.DATAT->GetButton(68)->visible, 0);
  // Glasses buttons set the copy's own index.
  clickTab(50);
  // The index is the button's id less 48, so 50 gives 2 and 47 gives -1. The click counts even
  // though no group is open at this point.
  EXPECT_EQ(c.aktKuc->aktywneOkulary, 2);
  clickTab(47);
  EXPECT_EQ(c.aktKuc->aktywneOkulary, -1);
  c.resetGUI();
  for (int id = 9; id <= 68; ++id) EXPECT_EQ(c.DATAT->GetButton(id)->visible, 0) << id;
}

// With one pony the tabs and the sex arrows stand over the option buttons: under every
// option tab, no button shown covers another, and all stand inside the screen.
TEST_F(CreatorTest, ButtonsShownTogetherDoNotOverlap) {
  c.listaKucow = {copy("K")};
  // The edited pony and the listed one are the same object, as with a single pony in the list.
  c.aktKuc = c.listaKucow.front();
  c.stworzMenu();
  ASSERT_TRUE(c.menuPlci);
  struct Shown {
    std::string name;
    float x, y, w, h;
  };
  const auto collect = [](std::vector<Shown>& out, const std::string& group, const auto& items) {
    for (const auto& b : items)
      if (b && b->visible && b->dim)
        out.push_back({group + " " + std::to_string(b->id), b->dim->x, b->dim->y, b->dim->width,
                       b->dim->height});
  };
  for (int tab : {3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE("tab " + std::to_string(tab));
    // Hides the options of the tab tried before, so each pass measures one group only.
    c.resetGUI();
    clickedButton = tab;
    c.updateGUI();
    std::vector<Shown> shown;
    for (const auto& item : c.DATAT->items) {
      const auto b = c.DATAT->GetButton(item->id);
      if (b && b->visible && b->dim)
        shown.push_back({"option " + std::to_string(item->id), b->dim->x, b->dim->y,
                         b->dim->width, b->dim->height});
    }
    collect(shown, "pony tab", c.kuce->items);
    collect(shown, "sex arrow", c.menuPlci->items);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Shown& a = shown[i];
      EXPECT_GT(a.w, 0) << a.name;
      EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= 800 && a.y + a.h <= 600) << a.name;
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const Shown& b = shown[j];
        // Two rectangles are apart if one ends at or before the other's start on either axis.
        // Touching edges pass: a button at x 160 with width 90 ends at 250, where the next may
        // begin.
        const bool apart =
            a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << a.name << " covers " << b.name;
      }
    }
  }
  // Leaves no click on tab 8 behind for whatever reads clickedButton next.
  clickedButton = 0;
}

// The copy counts glasses from -1 where the record counts from 0: 3 becomes 2 in stworzZKucyka and
// 3 again in przetworzKuca. The hair texture does not survive the round trip, since the copy
// starts at 2 and writes that over the record's 5.
TEST(EditableLooks, GlassesCountOneLowerInTheCopy) {
  for (auto [record, copied] :
       std::initializer_list<std::pair<int, int>>{{0, -1}, {3, 2}, {1, 0}}) {
    auto k = std::make_shared<TKucyk>();
    k->aktywneOkulary = record;
    k->aktywnaTexturaWlosow = 5;
    k->aktywnaTexturaOgona = 6;
    auto kuc = TKuc::stworzZKucyka(k);
    EXPECT_EQ(kuc->aktywneOkulary, copied);
    EXPECT_EQ(kuc->aktywnaTexturaWlosow, 2);  // every new copy
    EXPECT_EQ(kuc->aktywnaTexturaOgona, 6);
    kuc->przetworzKuca();
    EXPECT_EQ(k->aktywneOkulary, record);
    EXPECT_EQ(k->aktywnaTexturaWlosow, 2);
  }
}

TEST(EditableLooks, NoPonyOfThePlayersOpensNoCreator) {
  tworzenie = std::make_shared<TTworzenieKuca>();
  int frames = 0;
  // Counts the frames of the modal loop; zero at the end shows that an empty list returns before
  // the loop draws one.
  modal::frameHook = [&] { ++frames; };
  EXPECT_EQ(edytujKucyki({}), 0);
  // The hook holds a reference to the local frames, so it must go before this test returns.
  modal::frameHook = nullptr;
  EXPECT_EQ(frames, 0);
  EXPECT_FALSE(tworzenie->aktKuc);
  tworzenie.reset();
}

}  // namespace
