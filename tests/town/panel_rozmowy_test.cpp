// The conversation panel: which options the ponies' ages and records offer, where they sit
// on the ring, one option per opening, the missing records and the gift check's backdrop.
#include "town/panel_rozmowy.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "farm/effects/serduszko.h"
#include "farm/farma.h"
#include "foundation/places/places.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/random.h"
#include "town/town_fixture.h"
#include "town/znajomosc.h"

namespace {

// Checks which conversation options two ponies get, where those options stand around the second
// pony, and what happens when one is held or a gift is tested. Most tests build a pair with horse,
// give them records of each other with know, and compare the option numbers from offered, whose
// order is also the order on the ring. The records are one-sided, so what one pony knows of the
// other and the reverse are set separately. The key values written in SetUp decide which chats the
// common aspiration allows.
class Panel : public towntest::TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    listaSerduszek.clear();
    panel = std::make_shared<TPanelRozmowy>();
    // Aspiration 1 likes chat subjects 1 and 9 (keys P4 and P12); P5 holds 2.
    SetTSCNumberKey(Teksty, "Teksty::rozmowa::a1", "P4", 1, 0, 0);
    SetTSCNumberKey(Teksty, "Teksty::rozmowa::a1", "P5", 2, 0, 0);
    SetTSCNumberKey(Teksty, "Teksty::rozmowa::a1", "P12", 1, 0, 0);
  }
  void TearDown() override {
    listaSerduszek.clear();
    TownTest::TearDown();
  }
  // An obcy of 0 makes one of the player's own ponies and 1 a stranger. The default age of 40 lies
  // above the limit for a young pony, the 15 used below lies under it.
  std::shared_ptr<TKucyk> horse(const char* sex, int obcy, int age = 40) {
    auto k = pony("FARMA", obcy);
    k->plec = sex;
    k->wiek = age;
    k->aspiracje = 1;
    k->Cechy.fill(60);
    return k;
  }
  // Writes only a's record of b; a mutual acquaintance takes a second call with the ponies
  // swapped.
  static void know(TKucyk& a, const std::shared_ptr<TKucyk>& b, int stan) {
    auto zn = std::make_shared<TZnajomosc>();
    zn->kucyk = b;
    zn->stan = stan;
    a.listaZnajomych.push_back(zn);
  }
  // Rebuilds the panel's list from scratch for this pair and returns the numbers in the order they
  // were added, which fixes their angles.
  std::vector<int> offered(const std::shared_ptr<TKucyk>& a, const std::shared_ptr<TKucyk>& b) {
    panel->kuc1 = a;
    panel->kuc2 = b;
    panel->przygotujOpcjeRozmowy();
    std::vector<int> nrs;
    for (const auto& o : panel->listaMozliwosci) nrs.push_back(o->nr);
    return nrs;
  }
  std::shared_ptr<TPanelRozmowy> panel;
};

TEST_F(Panel, YoungPonyOnlySaysGoodbyeOnASmallRing) {
  auto a = horse("K", 0, 15), b = horse("M", 1);
  know(*a, b, 7);
  // Age outweighs acquaintance: the pony knows its partner at 7 and still gets nothing but
  // goodbye.
  EXPECT_EQ(offered(a, b), std::vector<int>{0});
  // The first option stands at 36 degrees, not at 0, and a single option keeps the ring at its
  // small radius of 60.
  EXPECT_EQ(panel->listaMozliwosci.front()->r, 36);
  EXPECT_EQ(panel->promien(), 60);
}

TEST_F(Panel, UnknownStrangerIsOnlyGreeted) {
  auto a = horse("K", 0), b = horse("M", 1);
  EXPECT_EQ(offered(a, b), (std::vector<int>{0, 1}));
}

TEST_F(Panel, KnownStrangerGetsTheChatsItsAspirationLikes) {
  auto a = horse("K", 0), b = horse("M", 1);
  know(*a, b, 7);
  // The reverse record matters: without it the chats and the joke disappear, as a later test
  // shows.
  know(*b, a, 6);
  // Goodbye, two small talks, chats 1 and 9, a joke, a compliment.
  EXPECT_EQ(offered(a, b), (std::vector<int>{0, 2, 4, 5, 13, 18, 14}));
  EXPECT_EQ(panel->promien(), 80);
  int x = 0, y = 0;
  panel->kuc2->screenx = 400;
  panel->kuc2->screeny = 300;
  panel->punkt(*panel->listaMozliwosci.front(), x, y);
  // The fraction is cut off, not rounded: 80 cos 36 is about 64.7, which gives 464.
  EXPECT_EQ(x, 464);  // 400 + 80 cos 36
  EXPECT_EQ(y, 347);  // 300 + 80 sin 36
}

TEST_F(Panel, EleventhOptionCoversTheFirst) {
  auto a = horse("K", 0), b = horse("M", 1);
  know(*a, b, 7);
  know(*b, a, 7);
  panel->kuc1 = a;
  panel->kuc2 = b;
  panel->listaMozliwosci.clear();
  // Options stand 36 degrees apart, so ten fill the circle. The eleventh gets 11 * 36 = 396
  // degrees, a full turn past the first one's 36, and lands on the same point.
  for (int i = 0; i < 11; ++i) panel->dodajOpcjeRozmowy("pogawedka1", "");
  const auto first = panel->listaMozliwosci.front(), last = panel->listaMozliwosci.back();
  int x1 = 0, y1 = 0, x11 = 0, y11 = 0;
  panel->punkt(*first, x1, y1);
  panel->punkt(*last, x11, y11);
  EXPECT_EQ(last->r, 396);
  EXPECT_EQ(x1, x11);
  EXPECT_EQ(y1, y11);
}

TEST_F(Panel, MissingRecordsPassNoTestAndOwnPoniesGetThePair) {
  // A stranger the pony knows that keeps no record back: no chat, no joke.
  auto a = horse("K", 0), s = horse("M", 1);
  know(*a, s, 7);
  // Compared with the mutual case, 5, 13 and 18 are gone, while the small talks and the compliment
  // need only the pony's own record.
  EXPECT_EQ(offered(a, s), (std::vector<int>{0, 2, 4, 14}));
  // Two of the player's ponies that never met know each other from now on.
  auto b = horse("M", 0);
  // The first meeting draws random numbers, so a fixed state makes the run repeatable.
  plat::setRandState(1);
  const auto nrs = offered(a, b);
  // Merely preparing the options writes a record on both sides, so the call changes the ponies as
  // well as the panel.
  EXPECT_TRUE(a->znajomy(b));
  EXPECT_TRUE(b->znajomy(a));
  // A first meeting may be love at first sight; the talks come first either way.
  ASSERT_GE(nrs.size(), 4u);
  EXPECT_EQ(std::vector<int>(nrs.begin(), nrs.begin() + 4), (std::vector<int>{0, 2, 3, 4}));
}

TEST_F(Panel, AHoveredOptionsTitleStandsOverEveryIcon) {
  // Every option needs a picture of its own, since the icons are recognised below by their image
  // pointers.
  for (int nr = 0; nr <= 23; ++nr) picture("gfx/rozmowy/" + std::to_string(nr) + ".png", 40, 40);
  text("Teksty::Rozmowa", "koniecRozmowy", "Goodbye");
  auto a = horse("K", 0), b = horse("M", 1);
  know(*a, b, 7);
  know(*b, a, 6);
  b->screenx = 400;
  b->screeny = 300;
  panel->kuc1 = a;
  panel->kuc2 = b;
  panel->przygotujOpcjeRozmowy();
  ASSERT_GE(panel->listaMozliwosci.size(), 4u);
  std::vector<const plat::Image*> icons;
  for (const auto& o : panel->listaMozliwosci) icons.push_back(o->img.get());
  // The pointer rests on the first option, "Goodbye"; its title runs over the next icons.
  int x = 0, y = 0;
  panel->punkt(*panel->listaMozliwosci.front(), x, y);
  mouse->x = x;
  mouse->y = y;
  int draws = 0, lastIcon = -1, title = -1;
  // Numbers the drawing calls as they happen, keeping the last icon's and the title's. Among the
  // title's texts only one with full red is taken.
  plat::setDrawRecorder([&](const plat::DrawRecord& d) {
    if (d.kind == plat::DrawRecord::kImage && d.img &&
        std::find(icons.begin(), icons.end(), d.img) != icons.end())
      lastIcon = draws;
    if (d.kind == plat::DrawRecord::kText && d.text == "Goodbye" && d.r == 255) title = draws;
    ++draws;
  });
  panel->rysujOpcjeRozmowy();
  // The recorder refers to local variables, so it has to be removed before they go out of scope.
  plat::setDrawRecorder(nullptr);
  ASSERT_GE(title, 0);
  // Later drawing covers earlier drawing, so a higher number means the title lies over the icons.
  EXPECT_GT(title, lastIcon);
}

TEST_F(Panel, HeldOptionActsOncePerOpening) {
  auto a = horse("K", 0), b = horse("M", 0);
  // Both records stand at 10, which opens love and children to two ponies of the player.
  know(*a, b, 10);
  know(*b, a, 10);
  b->screenx = 400;
  b->screeny = 300;
  panel->kuc1 = a;
  panel->kuc2 = b;
  panel->przygotujOpcjeRozmowy();
  // Goodbye, three talks, love, children.
  int x = 0, y = 0;
  std::shared_ptr<TOpcjaRozmowy> love;
  for (const auto& o : panel->listaMozliwosci)
    if (o->nr == 21) love = o;
  ASSERT_TRUE(love);
  panel->punkt(*love, x, y);
  // The button goes down at frame 1 and stays down until start returns, with the pointer kept on
  // the option, so every later frame could trigger it again.
  onFrame = [&] {
    plat::test::mouseMove(x, y);
    if (frames == 1) plat::test::mouseButton(1, true);
  };
  panel->start(a, b);
  plat::test::mouseButton(1, false);
  // One declaration of love leaves 21 hearts; a repeat in a later frame would add to them.
  EXPECT_EQ(listaSerduszek.size(), 21u);
  EXPECT_LE(frames, 20);
  // The pony must not be left marked as talking once the panel has closed itself.
  EXPECT_NE(a->akcja2, "rozmawia");
}

TEST_F(Panel, GiftCheckMessageStandsOverThePlaceOfTheTalk) {
  int farmDraws = 0, parkDraws = 0;
  places::Scene farm, park;
  farm.draw = [&](places::Window) { ++farmDraws; };
  park.draw = [&](places::Window) { ++parkDraws; };
  places::add("FARMA", farm);
  places::add("PARK", park);
  auto a = horse("K", 0), b = horse("M", 1);
  // The gift test asks the receiver's record of the giver: 5 is refused with a message, 6 is
  // accepted.
  know(*b, a, 5);
  clickOn({3}, 190 + 16, 355 + 16);
  EXPECT_EQ(panel->sprawdzPrezent(b, a), 0);
  // Both ponies are at the farm, so that scene is the backdrop even though the park is registered
  // too.
  EXPECT_GT(farmDraws, 0);
  EXPECT_EQ(parkDraws, 0);
  TZnajomosc::getByKucyk(*b, a.get())->stan = 6;
  EXPECT_EQ(panel->sprawdzPrezent(b, a), 1);
  // The scenes refer to this test's counters and the fixture does not remove them, so it is done
  // here.
  places::remove("FARMA");
  places::remove("PARK");
}

}  // namespace
