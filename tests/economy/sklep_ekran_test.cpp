// The shop's window: the grid by article id with its scroll bar, the total and OK, the
// pony-only tabs, picture fitting, the count badges and the clicks on fields; the shop's
// message window closes only on its OK.
#include "economy/shop_fixture.h"
#include "foundation/slider/suwak.h"
#include "platform/font.h"

namespace farmdraw {
namespace sklep_ekran_test {
namespace {

using ScreenTest = ShopTest;

bool drawn(const std::vector<plat::DrawRecord>& draws, const std::shared_ptr<plat::Image>& img) {
  for (const auto& d : draws)
    if (d.kind == plat::DrawRecord::kImage && d.img == img.get()) return true;
  return false;
}

TEST_F(ScreenTest, GridShowsIdsOneToTwentyOneAndABarOnlyPastThem) {
  for (int id = 1; id <= 22; ++id) food(id);
  shop->nowySuwak();
  ASSERT_TRUE(shop->suwak);
  EXPECT_EQ(shop->suwak->ilosc, 3);

  // 21 articles: ids 1 to 18, a second id 5, an id 0 and an id 22.
  clearArticles();
  std::vector<std::shared_ptr<TZywnosc>> shown;
  for (int id = 1; id <= 18; ++id) shown.push_back(food(id));
  auto beyond = food(22);
  auto twin = food(5);  // a second id 5: only the first shows
  auto zero = food(0);
  shop->nowySuwak();
  EXPECT_FALSE(shop->suwak);
  drawAt(0, 0);
  for (const auto& a : shown) EXPECT_TRUE(drawn(draws, a->img)) << a->id;
  EXPECT_FALSE(drawn(draws, beyond->img));
  EXPECT_FALSE(drawn(draws, twin->img));
  EXPECT_FALSE(drawn(draws, zero->img));
  // Fields 18 to 20 (ids 19 to 21) stay empty: their frames only.
  EXPECT_EQ(imagesOf(shop->pole[0].get()).size(), 21u);
}

TEST_F(ScreenTest, TotalAndOkFollowTheBasketAndTheCash) {
  auto apple = food(1, 7);
  struct Case {
    int units, cash;
    bool ok;
    int r, g, b;
  } cases[] = {
      {0, 1000, false, 255, 255, 0}, {2, 14, true, 255, 255, 0}, {3, 14, false, 255, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    shop->listaWybranych.assign(static_cast<std::size_t>(c.units), apple);
    KasaGracza->cash = c.cash;
    draws.clear();
    drawAt(0, 0);
    EXPECT_EQ(okShown(), c.ok);
    const auto total = texts(std::to_string(7 * c.units) + " $");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0].r, c.r);
    EXPECT_EQ(total[0].g, c.g);
    EXPECT_EQ(total[0].b, c.b);
    EXPECT_EQ(total[0].y, 460);
  }
  // A hidden OK neither draws nor answers a click on it.
  shop->listaWybranych.clear();
  shop->update();
  mouse->x = 650;
  mouse->y = 450;
  mouse->leftPressed = 1;
  EXPECT_EQ(shop->butt->State(), 0);
}

TEST_F(ScreenTest, GiftsAndCareWithoutAPonyAskForOneAndTakeNoClicks) {
  add<TUpominek>(listaUpominkow, 1, 30, "UPOMINEK_K");
  add<TOsobisty>(listaRzeczyOsobistych, 1, 25, "SZCZOTKA");
  auto apple = food(1);
  for (int kat : {2, 4}) {
    SCOPED_TRACE(kat);
    shop->aktKat = kat;
    shop->wybranyArt = apple;
    draws.clear();
    drawAt(fieldX(0), fieldY(0), 1);
    EXPECT_EQ(texts("Pick a pony ").size(), 1u);
    EXPECT_TRUE(shop->listaWybranych.empty());
    EXPECT_TRUE(imagesOf(shop->pole[0].get()).empty());
    // The detail row keeps the last article hovered elsewhere.
    EXPECT_EQ(shop->wybranyArt, apple);
  }
  shop->kucyk = pony(400, 300);
  draws.clear();
  drawAt(fieldX(0), fieldY(0), 1);
  EXPECT_EQ(shop->listaWybranych.size(), 1u);
}

TEST_F(ScreenTest, PicturesWiderThanSixtyShrinkToTheField) {
  struct Case {
    int w, h;
    float scale;
  } cases[] = {{100, 50, 0.66f}, {50, 50, 1}, {50, 80, 56.0f / 80}, {60, 60, 1}};
  for (const auto& c : cases) {
    clearArticles();
    auto a = add<TZywnosc>(listaZywnosci, 1, 3, "ZYWNOSC", c.w, c.h);
    draws.clear();
    drawAt(0, 0);
    const auto d = imagesOf(a->img.get());
    ASSERT_EQ(d.size(), 1u) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(d[0].sx, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(d[0].sy, c.scale) << c.w << "x" << c.h;
    EXPECT_EQ(d[0].x, 140 + 35);
    EXPECT_EQ(d[0].y, 145 + 30);
  }
}

TEST_F(ScreenTest, AddingClickShowsItsBadgeInTheSameFrame) {
  food(1);
  food(2);
  drawAt(fieldX(1), fieldY(1), 1);
  drawAt(fieldX(1), fieldY(1), 1);
  draws.clear();
  drawAt(fieldX(1), fieldY(1), 1);
  const auto badge = texts("3");
  ASSERT_EQ(badge.size(), 1u);
  EXPECT_EQ(badge[0].r, 255);
  EXPECT_EQ(badge[0].g, 0);
  EXPECT_EQ(badge[0].b, 255);
  EXPECT_EQ(badge[0].y, 145 + 4);
  // Its right end on the field's middle.
  EXPECT_EQ(badge[0].x + static_cast<float>(plat::textWidth("3")), 210 + 35);
  // The field drawn light yellow in the adding frame.
  const auto field = imagesOf(shop->pole[0].get());
  EXPECT_EQ(field[1].b, 200);
  EXPECT_EQ(field[1].g, 255);
}

TEST_F(ScreenTest, RightClickTakesOneUnitOfTheFieldsOwnArticleOnly) {
  auto apple = food(1);
  auto pear = food(2);
  shop->listaWybranych = {apple, apple, apple};
  drawAt(fieldX(1), fieldY(1), 0, 1);  // the pear is not in the basket
  EXPECT_EQ(shop->listaWybranych.size(), 3u);
  EXPECT_EQ(shop->wybranyArt, pear);
  drawAt(fieldX(0), fieldY(0), 0, 1);
  EXPECT_EQ(shop->listaWybranych.size(), 2u);
  drawAt(fieldX(12), fieldY(12), 0, 1);  // an empty field
  EXPECT_EQ(shop->listaWybranych.size(), 2u);
  EXPECT_EQ(shop->wybranyArt, nullptr);
  // Off the grid the detail row keeps the last article.
  drawAt(fieldX(0), fieldY(0));
  drawAt(700, 500);
  EXPECT_EQ(shop->wybranyArt, apple);
}

TEST_F(ScreenTest, MessageWindowIgnoresEscapeAndClosesOnItsOk) {
  shop->miejsce = "FARMA";
  keyAt(2, 27);
  clickAt(6, 222, 371);
  TInfoSklepu window;
  window.start("Storage full");
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(mouse->leftPressed, 0);
  EXPECT_EQ(mouse->x, 0);
}

// Drawn twice a frame, the second farm would lack the ponies the first one drew and
// emptied from the queue.
class CountingFarm : public TFarma {
 public:
  int rysuj(int flag) override {
    ++draws;
    queued = zBuffer->layers[2]->size();
    return TFarma::rysuj(flag);
  }
  int draws = 0;
  std::size_t queued = 0;
};

TEST_F(ScreenTest, MessageWindowDrawsTheFarmOnceAFrameWithItsPonies) {
  auto counting = std::make_shared<CountingFarm>();
  farma = farm = counting;
  pony(300, 300);
  shop->miejsce = "FARMA";
  clickAt(1, 222, 371);
  TInfoSklepu window;
  window.start("Storage full");
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(counting->draws, 2);
  EXPECT_EQ(counting->queued, 1u);
}

}  // namespace
}  // namespace sklep_ekran_test
}  // namespace farmdraw
