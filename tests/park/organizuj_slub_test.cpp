// The wedding organiser's state: the total against the cash, the guest candidates and the
// slider, invitations, the booking and what a new opening keeps.
#include <gtest/gtest.h>

#include <climits>

#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/slider/suwak.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "park/organizuj_slub.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "town/znajomosc.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace {

// Cakes 100, 200, 300; places 200, 400, 600; music 100, 250, 400.
constexpr int kCeny[3][3] = {{100, 200, 300}, {200, 400, 600}, {100, 250, 400}};

class OrganizujSlubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Teksty = CreateTSCFile();
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        SetTSCNumberKey(Teksty, "teksty::slub::a" + std::to_string(r) + std::to_string(c), "cena",
                        static_cast<float>(kCeny[r][c]), 0, 0);
    KasaGracza = std::make_shared<TKasa>();
    KasaGracza->cash = 5000;
    WorldTime = std::make_shared<TWorldTime>();
    mouse = std::make_shared<TKucykiMouse>();
    delta = 1;
    // The window's button pictures are not in the test's folder.
    plat::setMessageBoxHandler([](const std::string&, bool) {});
    o = std::make_shared<TOrganizujSlub>();
    o->ogloszenie = [this](const std::shared_ptr<TKucyk>&, const std::shared_ptr<TKucyk>&) {
      ++notices;
      o->zabronKlikania = 1;
      o->dFade = 0;
    };
    a = std::make_shared<TKucyk>();
    a->imie = "A";
    b = std::make_shared<TKucyk>();
    b->imie = "B";
    know(b);
  }
  void TearDown() override {
    o->ogloszenie = saved;
    plat::setMessageBoxHandler(nullptr);
    a->listaZnajomych.clear();
    listaSlubow.clear();
    Teksty.reset();
    KasaGracza.reset();
    WorldTime.reset();
    mouse.reset();
  }
  std::shared_ptr<TKucyk> know(std::shared_ptr<TKucyk> k = nullptr) {
    if (!k) {
      k = std::make_shared<TKucyk>();
      k->imie = "G" + std::to_string(a->listaZnajomych.size());
    }
    auto z = std::make_shared<TZnajomosc>();
    z->kucyk = k;
    a->listaZnajomych.push_back(z);
    return k;
  }
  bool okShown() { return o->butt->GetItem(2)->visible != 0; }

  std::shared_ptr<TOrganizujSlub> o;
  std::shared_ptr<TKucyk> a, b;
  int notices = 0;
  decltype(TOrganizujSlub::ogloszenie) saved = TOrganizujSlub::ogloszenie;
};

TEST_F(OrganizujSlubTest, TotalIsThePlainSumAndOkFollowsTheCash) {
  o->otworz(a, b);
  o->wybrane = {2, 1, 0};
  o->update();
  EXPECT_EQ(o->suma, 300 + 400 + 100);
  o->wybrane = {0, 0, 2};
  o->update();
  EXPECT_EQ(o->suma, 100 + 200 + 400);
  KasaGracza->cash = 700;
  o->update();
  EXPECT_TRUE(okShown()) << "a total equal to the cash may be paid";
  KasaGracza->cash = 699;
  o->update();
  EXPECT_FALSE(okShown());
  EXPECT_EQ(o->butt->GetItem(2)->enabled, 0);
}

TEST_F(OrganizujSlubTest, GuestsAreTheAcquaintancesButTheFianceWithASliderPastSix) {
  for (int i = 0; i < 5; ++i) know();
  o->otworz(a, b);
  EXPECT_FALSE(o->suwaczek) << "six acquaintances fit";
  ASSERT_EQ(o->listaPotencjalnychZaproszonych->size(), 5u);
  EXPECT_EQ(o->listaPotencjalnychZaproszonych->front()->kucyk->imie, "G1");
  know();
  o->otworz(a, b);
  ASSERT_TRUE(o->suwaczek);
  EXPECT_EQ(o->suwaczek->ilosc, 2);
  o->update();
  EXPECT_EQ(o->nr, 0) << "the top position shows the first candidate";
  a->listaZnajomych.clear();
  know(b);
  o->otworz(a, b);
  EXPECT_TRUE(o->listaPotencjalnychZaproszonych->empty());
}

// Six acquaintances of which none is the fiance are six candidates, one more than the
// panels: the list gets a bar, and a notch of the wheel brings the sixth into view.
TEST_F(OrganizujSlubTest, SixCandidatesWithoutTheFianceAmongThemScroll) {
  a->listaZnajomych.clear();
  for (int i = 0; i < 6; ++i) know();
  o->otworz(a, b);
  ASSERT_EQ(o->listaPotencjalnychZaproszonych->size(), 6u);
  ASSERT_TRUE(o->suwaczek);
  o->update();
  EXPECT_EQ(o->nr, 0);
  plat::test::mouseWheel(-1);
  o->update();
  EXPECT_EQ(o->nr, 1);
  plat::flushMouse();
}

TEST_F(OrganizujSlubTest, InvitationsToggleAndKeepTheirOrder) {
  auto g1 = know(), g2 = know(), g3 = know();
  o->otworz(a, b);
  o->zaprosKucyka(g1);
  o->zaprosKucyka(g2);
  o->zaprosKucyka(g3);
  o->zaprosKucyka(g1);
  EXPECT_EQ(o->jestWybrany(g1), 0);
  o->zaprosKucyka(g1);
  const std::list<std::shared_ptr<TKucyk>> order = {g2, g3, g1};
  EXPECT_EQ(*o->wybraneKucyki, order);
}

TEST_F(OrganizujSlubTest, BookingPaysOnceAndPlansTheWedding) {
  auto g1 = know(), g2 = know();
  o->otworz(a, b);
  o->zaprosKucyka(g2);
  o->zaprosKucyka(g1);
  o->wybrane = {1, 0, 2};
  o->update();
  o->fade = 1;
  o->zarezerwuj();
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(a->dataSlubu, 1);
  EXPECT_EQ(KasaGracza->cash, 5000 - (200 + 200 + 400));
  ASSERT_EQ(listaSlubow.size(), 1u);
  const auto& w = *listaSlubow.front();
  EXPECT_EQ(w.kuc1, a);
  EXPECT_EQ(w.kuc2, b);
  EXPECT_EQ(w.jedzenie, 2);
  EXPECT_EQ(w.miejsce, 1);
  EXPECT_EQ(w.muza, 3);
  const std::list<std::shared_ptr<TKucyk>> guests = {g2, g1};
  EXPECT_EQ(w.listaZaproszonych, guests);
  EXPECT_EQ(o->dFade, 0.0f);
  // A second OK while the window fades out books and pays nothing.
  o->zarezerwuj();
  EXPECT_EQ(listaSlubow.size(), 1u);
  EXPECT_EQ(KasaGracza->cash, 4200);
}

TEST_F(OrganizujSlubTest, BookingTestsTheCurrentChoicesAgainstTheCash) {
  o->otworz(a, b);
  o->update();
  KasaGracza->cash = 500;
  // A dearer cake chosen after the last total: 300 + 200 + 100 is more than the cash.
  o->wybrane = {2, 0, 0};
  o->zarezerwuj();
  EXPECT_EQ(notices, 0);
  EXPECT_TRUE(listaSlubow.empty());
  EXPECT_EQ(KasaGracza->cash, 500);
  EXPECT_EQ(o->suma, 600);
}

// Prices at the int's ends from a damaged text: the booking pays the total as the window
// sums it, in single precision with each sum cut to a whole number, and a total at the
// int's lower end pays that much in.
TEST_F(OrganizujSlubTest, BookingPaysATotalAtTheIntsEndsAsTheWindowSumsIt) {
  const struct {
    float cake, place, music;
    int cash, suma, after;
  } cases[] = {
      // 4e9 cut to 2147483647, which single precision holds as 2147483648; so again.
      {2e9f, 2e9f, 2e9f, INT_MAX, INT_MAX, 0},
      {-3e9f, 0, 0, 5000, INT_MIN, INT_MAX},
      // -4e9 cut to the int's lower end, then 1e9 more.
      {-2e9f, -2e9f, 1e9f, 0, -1147483648, 1147483648},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cake);
    Teksty = CreateTSCFile();
    const float first[3] = {c.cake, c.place, c.music};
    for (int r = 0; r < 3; ++r)
      SetTSCNumberKey(Teksty, "teksty::slub::a" + std::to_string(r) + "0", "cena", first[r], 0, 0);
    listaSlubow.clear();
    o->otworz(a, b);
    o->wybrane = {0, 0, 0};
    KasaGracza->cash = c.cash;
    o->update();
    EXPECT_EQ(o->suma, c.suma);
    o->fade = 1;
    o->zarezerwuj();
    EXPECT_EQ(listaSlubow.size(), 1u);
    EXPECT_EQ(KasaGracza->cash, c.after);
  }
}

TEST_F(OrganizujSlubTest, ReopeningKeepsTheChoicesAndClearsTheGuests) {
  auto g1 = know();
  o->otworz(a, b);
  o->wybrane = {2, 2, 1};
  o->zaprosKucyka(g1);
  o->zabronKlikania = 1;
  o->alpha[1][1] = 0.5f;
  o->otworz(a, b);
  EXPECT_EQ(o->wybrane, (std::array<int, 3>{2, 2, 1}));
  EXPECT_TRUE(o->wybraneKucyki->empty());
  EXPECT_EQ(o->zabronKlikania, 0);
  EXPECT_EQ(o->alpha[1][1], 0.0f);
  EXPECT_EQ(o->fade, 0.0f);
  EXPECT_EQ(o->dFade, 1.0f);
}

struct OptionClick {
  int lock;
  int x, y;
  std::array<int, 3> expected;
};

TEST_F(OrganizujSlubTest, AClickOnAnOptionChoosesItUnlessTheNoticeLocksClicks) {
  const OptionClick cases[] = {
      {0, 560, 290, {0, 1, 0}},  // place 1
      {0, 660, 430, {0, 0, 2}},  // music 2
      {1, 560, 290, {0, 0, 0}},  // locked: nothing
  };
  static constexpr int kTop[3] = {108, 263, 403};
  o->panelik2 = plat::loadImage(plat::Pixmap(90, 60, plat::PixFormat::RGBA8888), 0);
  for (const auto& c : cases) {
    o->otworz(a, b);
    o->wybrane = {0, 0, 0};
    o->zabronKlikania = c.lock;
    mouse->x = c.x;
    mouse->y = c.y;
    mouse->leftPressed = 1;
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 3; ++k) o->onOverowanie(440 + 100 * k, kTop[r], r, k);
    EXPECT_EQ(o->wybrane, c.expected) << c.x << "," << c.y << " lock " << c.lock;
  }
}

}  // namespace
