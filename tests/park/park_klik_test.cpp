// The park's pointer and clicks: the open boxes around ponies, the kiosk and collectables,
// the tool and hint chosen for what lies under the pointer, and what each click does.
#include "economy/konstrukt.h"
#include "park_fixture.h"
#include "ponies/podreczne_menu.h"

namespace parktest {
namespace park_klik_test {
namespace {

// Answers with a chosen entry and notes whom it was opened for.
class ScriptedMenu : public TPodreczneMenu {
 public:
  // Logs the call before deciding, so an opening without a selected pony is still counted. In that
  // case the result is -1 whatever answer holds.
  int start(const ObjRef& target, const std::shared_ptr<TKucyk>& selected) override {
    opened.emplace_back(target.as<TKucyk>(), selected);
    return selected ? answer : -1;
  }
  int answer = -1;
  std::vector<std::pair<std::shared_ptr<TKucyk>, std::shared_ptr<TKucyk>>> opened;
};

// Stands in for the park's interface so a test can count how often a new selection makes the
// avatar be rebuilt.
class AvatarCounter : public TGuiPark {
 public:
  int updateAvatar() override { return ++rebuilds; }
  int rebuilds = 0;
};

class ParkClickTest : public ParkTest {
 protected:
  void SetUp() override {
    // The base comes first because it creates the park and the mouse. It also resets parkGui in
    // its TearDown, which is why only the menu and konstrukt are released below.
    ParkTest::SetUp();
    menu = std::make_shared<ScriptedMenu>();
    podreczneMenu = menu;
    hud = std::make_shared<AvatarCounter>();
    parkGui = hud;
    konstrukt = std::make_shared<TKonstrukt>();
  }
  void TearDown() override {
    podreczneMenu.reset();
    konstrukt.reset();
    ParkTest::TearDown();
  }
  std::shared_ptr<ScriptedMenu> menu;
  std::shared_ptr<AvatarCounter> hud;
};

TEST_F(ParkClickTest, BoxesAroundPoniesAndTheKioskAreOpenAtThirty) {
  auto k = pony(300, 200);
  map().ox = 1;
  map().osx = 20;  // the view at map x 148
  // Kiosks are kept in map pixels, so with the view starting at 148 this one appears at screen x
  // 500, where the pointer cases look for it.
  map().specjalne.push_back(std::make_shared<TObiekt>(13, 148 + 500, 400));
  // The view moved after the pony was placed, so its screen point is pinned to the exact centre
  // the cases count from.
  k->screenx = 300;
  k->screeny = 200;
  // Both axes are tested separately and strictly: (29, 29) hits although it is about 41 pixels
  // away, so the box is a square, while 30 on either axis misses.
  struct Case {
    int dx, dy;
    bool hit;
  } cases[] = {{29, 0, true},  {-29, 0, true},  {0, 29, true},   {0, -29, true}, {29, 29, true},
               {30, 0, false}, {-30, 0, false}, {0, 30, false},  {0, -30, false}};
  for (const auto& c : cases) {
    pointer(300 + c.dx, 200 + c.dy);
    EXPECT_EQ(p->_kliknietyKucyk1() == k, c.hit) << c.dx << "," << c.dy;
    pointer(500 + c.dx, 400 + c.dy);
    EXPECT_EQ(p->wskazanyKiosk() != nullptr, c.hit) << c.dx << "," << c.dy;
  }
}

TEST_F(ParkClickTest, TheFirstPonyOfTheListWinsAndOnlyOwnPoniesAreNamedOnAHit) {
  auto stranger = pony(300, 200, 0, 1);
  auto own = pony(305, 205);
  auto otherMap = pony(300, 200, 1);
  // Inside both boxes, 2 pixels from the stranger and 3 from the own pony. List order decides the
  // first search; the second passes over the stranger and hangs the name 30 pixels below the pony
  // found.
  pointer(302, 202);
  EXPECT_EQ(p->_kliknietyKucyk1(), stranger);
  own->imie = "Own";
  EXPECT_EQ(p->_kliknietyKucyk(), own);
  EXPECT_EQ(mouse->tekst, "Own");
  EXPECT_EQ(mouse->yt, 205 + 30);
  (void)otherMap;
}

TEST_F(ParkClickTest, CollectablesAreHitByTheirRecordsHotSpotBox) {
  // Half sizes 12 and 8 around the item at (100, 100): (111, 107) is 11 and 7 away and hits, (112,
  // 100) is exactly 12 away and misses, and (100, 92) is exactly 8 away and misses.
  collectable(1, 12, 8);
  // Comes first in the list at the same point, so the search has to pass over it and go on instead
  // of stopping.
  map().listaKolektorow.push_back(std::make_shared<TObiekt>(9, 100, 100));  // no record
  map().listaKolektorow.push_back(std::make_shared<TObiekt>(1, 100, 100));
  pointer(111, 107);
  auto c = p->wskazanyKolektor(0);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->id, 1) << "an item without a record has no box";
  pointer(112, 100);
  EXPECT_FALSE(p->wskazanyKolektor(0));
  pointer(100, 92);
  EXPECT_FALSE(p->wskazanyKolektor(0));
}

TEST_F(ParkClickTest, ToolFollowsWhatLiesUnderThePointer) {
  collectable(1);
  auto current = pony(100, 100);
  current->imie = "current";
  auto own = pony(300, 100);
  own->imie = "own";
  auto talker = pony(500, 100, 0, 1);
  talker->imie = "talker";
  auto eater = pony(700, 100, 0, 1);
  eater->imie = "eater";
  eater->akcja2 = "wpieprza";
  for (int m = 0; m < 3; ++m)
    for (int x : {100, 300, 500, 700, 100 + 0})
      p->mapa[static_cast<std::size_t>(m)]->listaKolektorow.push_back(
          std::make_shared<TObiekt>(1, x, 400));
  // Ponies stand on map 0; the same screen points on maps 1 and 2 come from copies.
  for (int m = 1; m < 3; ++m)
    for (const auto& k : {current, own, talker, eater}) {
      // pony() appends to listaKucykow, so the loop runs over a fixed list of the four originals
      // and not over the list that is growing.
      auto c = pony(k->screenx, k->screeny, m, k->obcy);
      c->akcja2 = k->akcja2;
      c->imie = k->imie;
    }
  // Only map 0 gets a kiosk, so the same point (500, 100) gives tool 18 there and tool 4 on map 1,
  // where just the stranger is left.
  map().specjalne.push_back(std::make_shared<TObiekt>(13, 500, 100));
  // Here before is the tool held when the pointer arrives and tool the one expected afterwards.
  // Rows where the two differ prove a switch; rows where they are equal prove that the tool was
  // not changed to something else.
  struct Case {
    int map;
    int x, y;
    int before;
    bool selected;
    int tool;
    std::string hint;
  } cases[] = {
      {0, 100, 100, 5, true, 0, "current"},   // the selected pony alone
      {1, 100, 400, 0, true, 5, ""},          // a collectable on map 1
      {0, 100, 400, 0, true, 0, ""},          // map 0 never collects
      {1, 300, 100, 5, true, 0, "own"},       // another own pony
      {1, 700, 100, 18, true, 18, "eater"},   // an eating stranger leaves the tool
      {1, 650, 300, 4, true, 0, ""},          // nothing
      {0, 500, 100, 0, true, 18, "talker"},   // the kiosk over a stranger
      {1, 500, 100, 0, true, 4, "talker"},    // a stranger on map 1, no kiosk there
      {0, 650, 300, 5, false, 5, ""},         // no selected pony: the tool stays
      {0, 500, 100, 7, true, 7, "talker"},    // the bath tool stays
  };
  for (const auto& c : cases) {
    p->numer = c.map;
    // Each map has its own pony named current, so the selection is looked up by name and map; a
    // pony from another map would not stand under the pointer.
    p->kucyk = nullptr;
    if (c.selected)
      for (const auto& k : listaKucykow)
        if (k->imie == "current" && k->numerMiejsca == c.map) p->kucyk = k;
    mouse->nrWskaznika = c.before;
    pointer(c.x, c.y);
    p->updateWskaznikMyszy();
    EXPECT_EQ(mouse->nrWskaznika, c.tool) << c.map << " " << c.x << "," << c.y;
    EXPECT_EQ(mouse->tekst, c.hint) << c.map << " " << c.x << "," << c.y;
    // Without a hint there is no text to place, so its position is checked only for rows that show
    // one.
    if (!c.hint.empty()) {
      EXPECT_EQ(mouse->yt, c.y + 15);
    }
  }
}

TEST_F(ParkClickTest, SecondaryClickDropsTheSelectionOrOpensTheMenuForAnotherOwnPony) {
  auto current = pony(100, 100);
  auto own = pony(300, 100);
  auto stranger = pony(500, 100, 0, 1);
  // At x 650 there is empty ground and at 500 the stranger: both drop the selection. At 100 the
  // selected pony itself changes nothing. At 300 the menu opens: 0 selects the other pony, 1 sends
  // the current one to talk to it, and 2 leaves things as they are. In the last row nobody is
  // selected, so the menu returns -1 and the 0 has no effect.
  struct Case {
    int x;
    bool selected;
    int answer;
    std::shared_ptr<TKucyk> after;
    bool opened;
  } cases[] = {{650, true, 0, nullptr, false},  {500, true, 0, nullptr, false},
               {100, true, 0, current, false},  {300, true, 0, own, true},
               {300, true, 1, current, true},   {300, true, 2, current, true},
               {300, false, 0, nullptr, true}};
  for (const auto& c : cases) {
    p->kucyk = c.selected ? current : nullptr;
    current->akcja2 = "noaction";
    menu->answer = c.answer;
    menu->opened.clear();
    hud->rebuilds = 0;
    // Set again for each row, with a tool other than 0, so that a drop can be seen clearing both.
    konstrukt->img = image(4, 4);
    mouse->nrWskaznika = 4;
    pointer(c.x, 100, 0, 1);
    p->pointAndClick();
    EXPECT_EQ(p->kucyk, c.after) << c.x << " answer " << c.answer;
    EXPECT_EQ(menu->opened.size(), c.opened ? 1u : 0u) << c.x;
    const bool dropped = c.x == 650 || c.x == 500;
    EXPECT_EQ(konstrukt->img == nullptr, dropped) << c.x;
    if (dropped) {
      EXPECT_EQ(mouse->nrWskaznika, 0);
    }
    // Only a selection made through the menu rebuilds the avatar here; dropping the selection does
    // not.
    EXPECT_EQ(hud->rebuilds, c.answer == 0 && c.opened && c.selected ? 1 : 0);
    if (c.answer == 1 && c.selected) {
      EXPECT_EQ(current->dPrzedmiot.as<TKucyk>(), own);
    }
  }
  (void)stranger;
}

TEST_F(ParkClickTest, PrimaryClickActsByToolAndNotWhileTheParkFades) {
  collectable(1);
  auto current = pony(100, 100);
  auto stranger = pony(500, 100, 0, 1);
  p->kucyk = current;
  p->numer = 0;
  // The kiosk, far from the pointer's other targets.
  map().specjalne.push_back(std::make_shared<TObiekt>(13, 600, 300));
  // The two rows for tool 18 differ only in fade, so the refusal at 0.5 comes from the fade alone.
  // In the last row the current pony is eating and keeps doing so despite the talk tool.
  struct Case {
    int tool;
    int x, y;
    std::string a2;
    float fade;
    std::string expect;
  } cases[] = {{0, 400, 300, "noaction", 0, "noaction"},
               {18, 600, 300, "noaction", 0, "idzieDoKiosku"},
               {18, 600, 300, "noaction", 0.5f, "noaction"},
               {4, 500, 100, "noaction", 0, "idzieRozmawiac"},
               {4, 500, 100, "wpieprza", 0, "wpieprza"}};
  for (const auto& c : cases) {
    // Orders persist from row to row, so both action fields are set back before each click.
    current->akcja2 = c.a2;
    current->akcja = "noaction";
    p->fade = c.fade;
    mouse->nrWskaznika = c.tool;
    pointer(c.x, c.y, 1);
    p->pointAndClick();
    EXPECT_EQ(current->akcja2, c.expect) << c.tool << " fade " << c.fade;
    // A plain walk leaves akcja2 at noaction, so only akcja shows that the click had an effect.
    if (c.tool == 0) {
      EXPECT_EQ(current->akcja, "goto");
    }
    // A talk order can leave its partner waiting. This is cleared so that the last row depends on
    // the eating pony only.
    stranger->akcja2 = "noaction";
  }
}

}  // namespace
}  // namespace park_klik_test
}  // namespace parktest
