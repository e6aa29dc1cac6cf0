// Stables and equipment drawn from their pieces: where each piece lands at a scale, and
// which pieces cover which.
#include "economy/stajnia.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"

namespace stajnia_gltest {

namespace {

std::shared_ptr<plat::Image> square(std::uint32_t argb, int size) {
  auto pm = plat::createPixmap(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) pm->writePixel(x, y, argb);
  return plat::loadImage(*pm, plat::kMasked);
}

template <class T>
std::shared_ptr<T> record(int id, std::uint32_t argb) {
  auto r = std::make_shared<T>();
  r->id = id;
  r->img = square(argb, 20);
  return r;
}

class CompositeDrawTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    listaPodlog = {record<TObrazek>(7, 0xFFFF0000u)};
    listaKonstrukcji = {record<TKonstrukcja>(3, 0xFF00FF00u)};
    listaScenerii = {record<TDekor>(3, 0xFF0000FFu)};
  }
  void TearDown() override {
    listaPodlog.clear();
    listaKonstrukcji.clear();
    listaScenerii.clear();
    GLTest::TearDown();
  }
};

TEST_F(CompositeDrawTest, StablePiecesLandShiftedAndScaled) {
  TStajnia s;
  s.skala = 0.5f;
  s.hx = 100;
  s.hy = 80;
  s.adx = 10;
  s.ady = 20;
  s.podlogi.push_back(std::make_shared<TObiekt>(7, 40, 30));
  // A wall half over the floor, and a piece whose id names nothing.
  s.konstrukcje.push_back(std::make_shared<TObiekt>(3, 50, 30));
  s.konstrukcje.push_back(std::make_shared<TObiekt>(99, 0, 0));
  EXPECT_EQ(s.draw(400, 300), 0);
  // Floor at (365, 265), 10 x 10; the wall from (370, 265) covers its right half.
  EXPECT_TRUE(near(pixel(366, 266), 0xFF0000));
  EXPECT_TRUE(near(pixel(372, 273), 0x00FF00));
  EXPECT_TRUE(near(pixel(378, 266), 0x00FF00));
  EXPECT_TRUE(near(pixel(363, 266), 0x000000));
  EXPECT_TRUE(near(pixel(366, 276), 0x000000));
  float sx, sy;
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 0.5f);
  EXPECT_FLOAT_EQ(sy, 0.5f);
}

TEST_F(CompositeDrawTest, EquipmentAtScaleOneDrawsWhereTheFarmPlacesIt) {
  TSpecjalny e;
  e.skala = 1;
  e.hx = 30;
  e.hy = 40;
  e.adx = 5;
  e.ady = -20;
  e.dekory.push_back(std::make_shared<TObiekt>(3, 10, 10));
  e.podlogi.push_back(std::make_shared<TObiekt>(7, 0, 0));
  EXPECT_EQ(e.draw(300, 200), 0);
  // An item placed at (295, 220): floor at (295 - 30, 220 - 40), scenery 10 further on.
  EXPECT_TRUE(near(pixel(266, 181), 0xFF0000));
  EXPECT_TRUE(near(pixel(276, 191), 0x0000FF));
  EXPECT_TRUE(near(pixel(264, 181), 0x000000));

  TSpecjalny none;
  none.skala = 0.25f;
  EXPECT_EQ(none.draw(100, 100), 0);
  float sx, sy;
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 0.25f);
}

}  // namespace

}  // namespace stajnia_gltest
