/*
 * Checks two things: how one picture is blended onto another, and how the wardrobe screen sells
 * looks for a pony. The blend tests run on small single-colour pixmaps and read the pixels back.
 * The screen tests share a fixture that puts a clock, a farm with one pony and a purse in place,
 * and then set miejsce, the kind of place, before making choices. Choices build up a total,
 * UaktualnijKucyka and then opuszczenieGarderoby close the visit, and the pony and the purse are
 * compared with worked amounts. The last table checks the gain for a total on its own, without a
 * screen.
 */
#include "ponies/garderoba.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "farm/farma.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "starter_screen.h"
#include "world/world_time.h"

namespace {

std::shared_ptr<plat::Pixmap> filled(int w, int h, plat::PixFormat fmt, std::uint32_t argb) {
  auto pm = plat::createPixmap(w, h, fmt);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pm->writePixel(x, y, argb);
  return pm;
}

// The table pins the exact rounding. For overlay 200, alpha 128, base 100 the weighted sum is
// 200*128/255 + 100*127/255 = 150.2, cut to 150. For overlay 0, alpha 128, base 255 the sum is 127
// on paper but 126 is expected, so rewriting the blend with whole-number or rounded arithmetic
// would fail here.
TEST(Blend, OneChannelIsCutTowardZero) {
  struct Case {
    int overlay, alpha, base, result;
  } cases[] = {{0, 128, 255, 126}, {255, 128, 0, 128}, {200, 128, 100, 150}, {0, 1, 255, 253},
               {0, 254, 255, 0},   {77, 255, 200, 77}, {90, 0, 33, 33}};
  for (const Case& c : cases) {
    // Multiplying by 0x010101 repeats the value in red, green and blue, so any channel of the base
    // can be compared with the same number.
    const std::uint32_t grey = std::uint32_t(c.base) * 0x010101u;
    auto base = filled(1, 1, plat::PixFormat::RGB888, 0xFF000000u | grey);
    auto over = filled(1, 1, plat::PixFormat::RGBA8888,
                       std::uint32_t(c.alpha) << 24 | std::uint32_t(c.overlay) << 16 | 0x00FF00u);
    // The blend works in place and hands back the pointer it was given, so the result is read from
    // base.
    EXPECT_EQ(TGarderoba::polaczObrazki(base, over), base);
    const std::uint32_t px = base->readPixel(0, 0);
    EXPECT_EQ(int((px >> 16) & 0xFF), c.result) << c.overlay << " " << c.alpha << " " << c.base;
    // The other channels blend by the same weight.
    if (c.alpha == 255) {
      // The overlay's green is 255 in each case, so a fully opaque overlay must leave 255 whatever
      // the base was.
      EXPECT_EQ(int((px >> 8) & 0xFF), 255);
    }
    if (c.alpha == 0) {
      // With alpha 0 the full green of the overlay must not leak in: all three channels keep the
      // base's value.
      EXPECT_EQ(px & 0xFFFFFFu, grey);
    }
  }
}

TEST(Blend, ASmallerOverlayChangesOnlyItsCorner) {
  auto base = filled(8, 6, plat::PixFormat::RGB888, 0xFF102030u);
  auto over = filled(3, 2, plat::PixFormat::RGBA8888, 0xFFF0E0D0u);
  TGarderoba::polaczObrazki(base, over);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(base->readPixel(x, y) & 0xFFFFFFu, x < 3 && y < 2 ? 0xF0E0D0u : 0x102030u)
          << x << "," << y;
  // A larger overlay is cut at the base's edges; the base keeps its size.
  auto big = filled(20, 20, plat::PixFormat::RGBA8888, 0xFF000000u);
  // The base still carries the corner from the first blend. Black over everything must reach the
  // far pixel (7,5) without writing outside the 8 by 6 picture.
  TGarderoba::polaczObrazki(base, big);
  EXPECT_EQ(base->width(), 8);
  EXPECT_EQ(base->readPixel(7, 5) & 0xFFFFFFu, 0u);
}

TEST(Blend, AnOverlayWithoutAlphaReplacesWhatItCovers) {
  auto base = filled(2, 2, plat::PixFormat::RGBA8888, 0x80102030u);
  auto over = filled(1, 1, plat::PixFormat::RGB888, 0xFF405060u);
  TGarderoba::polaczObrazki(base, over);
  EXPECT_EQ(base->readPixel(0, 0), 0x80405060u);  // the base keeps its own alpha
  EXPECT_EQ(base->readPixel(1, 1), 0x80102030u);
  // A null overlay is accepted and the base comes back as the result.
  EXPECT_EQ(TGarderoba::polaczObrazki(base, nullptr), base);
}

}  // namespace

// ---- the wardrobe screen, on the starter pictures ----

namespace {

// Refusals are counted instead of shown.
class Wardrobe : public TGarderoba {
 public:
  int zaMaloKasy() override {
    ++refused;
    return 0;
  }
  // Runs on through a whole test and is never set back, so the expected values below are running
  // totals.
  int refused = 0;
};

class WardrobeTest : public StarterScreenTest {
 protected:
  // The screen object is constructed together with the fixture, before any of these objects exist.
  // Its setup() therefore comes last, once clock, farm, pony and purse are in place.
  void SetUp() override {
    StarterScreenTest::SetUp();
    WorldTime = std::make_shared<TWorldTime>();
    farma = std::make_shared<TFarma>();
    farma->kucyk = std::make_shared<TKucyk>();
    KasaGracza = std::make_shared<TKasa>();
    w.setup();
  }
  void TearDown() override {
    KasaGracza.reset();
    farma.reset();
    WorldTime.reset();
    StarterScreenTest::TearDown();
  }
  std::vector<int> ids(const TMenu& m) const {
    std::vector<int> v;
    for (const auto& b : m.items) v.push_back(b->id);
    return v;
  }
  // Returns a set, so it tells which buttons show but not their order; ids() is the one that keeps
  // the order.
  std::set<int> visible(const TMenu& m) const {
    std::set<int> v;
    for (const auto& b : m.items)
      if (b->visible) v.insert(b->id);
    return v;
  }
  Wardrobe w;
};

TEST_F(WardrobeTest, SetUpBuildsEveryButtonOnceInOrder) {
  // The menu starts with 80 and 81 and goes on with 1 to 68, which makes 70 buttons. The ids are
  // therefore not positions in items.
  std::vector<int> want = {80, 81};
  for (int id = 1; id <= 68; ++id) want.push_back(id);
  EXPECT_EQ(ids(*w.menu), want);
  EXPECT_EQ(ids(*w.butt), (std::vector<int>{1, 2, 3, 4, 5, 1000, 2000, 11, 12, 13, 14, 15}));
  EXPECT_EQ(w.guiLast, 68);
  EXPECT_EQ(w.guiStrojeIlosc, 17);
  EXPECT_EQ(w.aktywneWlosy, 2);
  EXPECT_EQ(w.aktywnyOgon, 4);
  EXPECT_EQ(w.cenyOkularow[3]->txt, "");
  EXPECT_EQ(w.cenaSkarpet[8]->byl, 80);
  // Hair swatch 0 is violet, body swatch 8 red; the sock row restarts under the scarves.
  EXPECT_EQ(w.pliki[std::size_t(w.koloryWlosow[0])], "gfx/strojenie/guziki/prawe/ow-fiolet.png");
  EXPECT_EQ(w.pliki[std::size_t(w.koloryBody[8])], "gfx/strojenie/guziki/prawe/body-red-ic.png");
  EXPECT_EQ(w.menu->GetItem(60)->dim->x, 25);
  EXPECT_EQ(w.menu->GetItem(60)->dim->y, 305);
  EXPECT_EQ(w.menu->GetItem(59)->dim->y, 245);
}

// Kinds are compared with case: "fryzjer" in small letters gets only the common buttons 80, 1 and
// 2, while "FRYZJER" also gets 3, 7 and the style buttons.
TEST_F(WardrobeTest, EachKindShowsItsOwnButtons) {
  struct Case {
    const char* kind;
    std::set<int> menu;
    bool styles;
  } cases[] = {{"fryzjer", {80, 1, 2}, false},
               {"FRYZJER", {80, 1, 2, 3, 7}, true},
               {"KOSMETYCZKA", {80, 1, 2}, false},
               {"SALON", {80, 1, 2}, false}};
  for (int id = 29; id <= 46; ++id) cases[2].menu.insert(id);
  for (int id = 47; id <= 68; ++id) cases[3].menu.insert(id);
  for (const Case& c : cases) {
    w.miejsce = c.kind;
    w.resetGUI();
    // The second call must change nothing. As all four kinds run on one screen object, the reset
    // must also hide what the previous kind had shown.
    w.resetGUI();
    EXPECT_EQ(visible(*w.menu), c.menu) << c.kind;
    EXPECT_EQ(w.butt->GetItem(3)->visible, c.styles ? 1 : 0) << c.kind;
    EXPECT_EQ(w.butt->GetItem(13)->visible, c.styles ? 1 : 0) << c.kind;
  }
  EXPECT_EQ(w.menu->GetItem(3)->dim->x, 65);
  EXPECT_EQ(w.menu->GetItem(7)->dim->y, 295);
}

TEST_F(WardrobeTest, AChoiceIsTakenOnlyWhileTheMoneyCoversTheTotal) {
  w.miejsce = "FRYZJER";
  KasaGracza->cash = 100;
  // A total equal to the cash is still accepted; only a total above it is refused.
  w.zmienWlosy(0, 1);  // 100 of 100
  EXPECT_EQ(w.zakupyWlosy, 100);
  EXPECT_EQ(w.refused, 0);
  w.zmienWlosy(3, 1);  // 200 in place of 100: refused
  EXPECT_EQ(w.refused, 1);
  // A refusal leaves both the earlier choice and its price as they were.
  EXPECT_EQ(w.aktywneWlosy, 0);
  EXPECT_EQ(w.zakupyWlosy, 100);
  KasaGracza->cash = 200;
  w.zmienWlosy(3, 1);  // replaces, never adds
  EXPECT_EQ(w.zakupyWlosy, 200);
  EXPECT_EQ(w.sumaKosztow(), 200);
  EXPECT_EQ(w.aktywneWlosy, 3);
  // The pony's own colour costs nothing but is tested at the colour price.
  farma->kucyk->aktywnaTexturaWlosow = 0;
  // The style already stands at 200 and the colour is tested at 40, so 240 is the limit: 239 is
  // refused and 240 passes, although 0 is then booked.
  KasaGracza->cash = 239;
  w.zmienTextureWlosow(0, 1);
  EXPECT_EQ(w.refused, 2);
  KasaGracza->cash = 240;
  w.zmienTextureWlosow(0, 1);
  EXPECT_EQ(w.zakupyKolorWlosow, 0);
  w.zmienTextureWlosow(5, 1);
  EXPECT_EQ(w.zakupyKolorWlosow, 40);
  // No glasses and no tattoo need no money at all.
  w.miejsce = "SALON";
  // Even a debt does not block taking glasses off, whereas pair 2 is refused and the choice stays
  // at -1.
  KasaGracza->cash = -10;
  w.zmienOkulary(-1);
  EXPECT_EQ(w.aktywneOkulary, -1);
  w.zmienOkulary(2);
  EXPECT_EQ(w.refused, 3);
  EXPECT_EQ(w.aktywneOkulary, -1);
  // Each kind counts its own purchases only.
  EXPECT_EQ(w.sumaKosztow(), 0);
  w.miejsce = "other";
  EXPECT_EQ(w.sumaKosztow(), 0);
}

TEST_F(WardrobeTest, LeavingChargesTheTotalAndSendsThePonyAway) {
  WorldTime->m = 30;
  WorldTime->day = 4;
  WorldTime->month = 2;
  WorldTime->year = 3;
  TKucyk& k = *farma->kucyk;
  k.Cechy[5] = 20;
  k.Cechy[3] = 10;
  w.miejsce = "FRYZJER";
  KasaGracza->cash = 1000;
  w.zmienWlosy(2, 1);
  w.zmienOgon(1, 1);
  w.zmienTextureWlosow(3, 1);
  // 340 is the lowest total of the top row in RowsOfTheTotal, so this visit earns comfort 50 and
  // beauty 85.
  EXPECT_EQ(w.sumaKosztow(), 340);
  w.UaktualnijKucyka();
  w.opuszczenieGarderoby();
  EXPECT_EQ(KasaGracza->cash, 660);
  EXPECT_EQ(k.aktywnaTexturaWlosow, 3);
  EXPECT_EQ(k.dataStrzyzenia.day, 4);
  EXPECT_EQ(k.dataStrzyzenia.year, 3);
  EXPECT_FLOAT_EQ(k.Cechy[5], 70);  // comfort +50
  EXPECT_FLOAT_EQ(k.Cechy[3], 95);  // beauty +85
  EXPECT_EQ(k.lokalizacja, "powrotNaFarme");
  EXPECT_EQ(k.akcja2, "powrotNaFarme");
  // The clock stands still during the test, so the return is due exactly 90 minutes after leaving.
  EXPECT_EQ(k.czasPowrotu, WorldTime->liczbaMinut() + 90);

  // A cancelled visit costs nothing and keeps the pony away longer.
  Wardrobe again;
  // The second screen works on the same pony and purse, so 660 in cash and beauty 95 carry over
  // from the first visit.
  again.setup();
  again.miejsce = "SALON";
  again.zmienOkulary(1);
  // Cancelling drops the glasses chosen just before. The total falls to 0, whose row gives no
  // gain, so beauty stays at 95.
  again.anulujWszystko();
  again.UaktualnijKucyka();
  again.opuszczenieGarderoby();
  EXPECT_EQ(KasaGracza->cash, 660);
  EXPECT_EQ(k.czasPowrotu, WorldTime->liczbaMinut() + 120);
  EXPECT_FLOAT_EQ(k.Cechy[3], 95);
}

TEST(WardrobeGains, RowsOfTheTotal) {
  // Each row holds a total, the comfort and the beauty. Pairs such as 59 and 60 or 339 and 340 sit
  // on both sides of a step. From 100 to 150 only beauty rises, so the two columns cannot be
  // derived from one another.
  const int cases[][3] = {{0, 0, 0},     {1, 10, 15},   {59, 10, 15},  {60, 20, 25},
                          {100, 30, 35}, {150, 30, 45}, {200, 35, 55}, {250, 40, 65},
                          {300, 45, 75}, {339, 45, 75}, {340, 50, 85}, {450, 50, 85}};
  for (const auto& c : cases) {
    EXPECT_EQ(wardrobeGain(c[0]).comfort, c[1]) << c[0];
    EXPECT_EQ(wardrobeGain(c[0]).beauty, c[2]) << c[0];
  }
}

}  // namespace
