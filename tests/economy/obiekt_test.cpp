// Placed objects: their save key and its lookup, the on-screen test and the trough check.
#include "economy/obiekt.h"

#include <gtest/gtest.h>

#include "farm/farma.h"
#include "ponies/kucyk.h"

namespace {

// The id goes last in the key although the constructor takes it first. A minus sign stands beside
// the separator, so (7, -8) with id -9 reads "7--8--9".
TEST(TObiektTest, SaveKeyIsXYAndIdWithTheirSigns) {
  struct Case {
    int x, y, id;
    const char* key;
  } cases[] = {{300, 225, 4, "300-225-4"},
               {-15, 225, 4, "-15-225-4"},
               {0, 0, 12, "0-0-12"},
               {7, -8, -9, "7--8--9"}};
  for (const Case& c : cases) EXPECT_EQ(TObiekt(c.id, c.x, c.y).textID(), c.key);
}

// The null entry at the head must be skipped. a and b share one key and a stands first, so a is
// the answer; a key with no match and an empty list both give null.
TEST(TObiektTest, LookupByKeyAnswersTheFirstExactMatch) {
  auto a = std::make_shared<TObiekt>(4, 300, 225);
  auto b = std::make_shared<TObiekt>(4, 300, 225);
  auto c = std::make_shared<TObiekt>(40, 300, 22);
  std::list<std::shared_ptr<TObiekt>> list = {nullptr, c, a, b};
  EXPECT_EQ(TObiekt::getObjectByTextID(list, "300-225-4"), a);
  EXPECT_EQ(TObiekt::getObjectByTextID(list, "300-22-40"), c);
  EXPECT_EQ(TObiekt::getObjectByTextID(list, "300-2254"), nullptr);
  EXPECT_EQ(TObiekt::getObjectByTextID({}, "300-225-4"), nullptr);
}

TEST(TObiektTest, OnScreenIsStrictlyInsideTheFarmsView) {
  auto saved = farma;
  farma = std::make_shared<TFarma>();
  farma->ox = 2;
  farma->osx = -6;
  farma->oy = 1;
  farma->osy = 10;
  // The farm's origin in pixels: 2 * 128 - 6 = 250 and 1 * 128 + 10 = 138. The view is 800 by 600
  // from there, and points on its edges count as outside.
  const int vx = 250, vy = 138;
  struct Case {
    int x, y, on;
  } cases[] = {{vx + 1, vy + 1, 1},     {vx + 800, vy + 300, 0}, {vx, vy + 300, 0},
               {vx + 799, vy + 599, 1}, {vx + 400, vy + 600, 0}, {vx + 400, vy, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(TObiekt(1, c.x, c.y).naEkranie(), c.on) << c.x << "," << c.y;
  farma = saved;
}

// The check returns 0 in each case, so its answer is read from uzywany. The idle pony put first
// makes the check go past it to the one that matters.
TEST(TObiektTest, TroughStaysInUseOnlyWhileAPonyIsAfterItsFood) {
  auto saved = std::move(listaKucykow);
  auto trough = std::make_shared<TObiekt>(5, 10, 10);
  auto other = std::make_shared<TObiekt>(5, 10, 10);
  auto pony = std::make_shared<TKucyk>();
  listaKucykow = {std::make_shared<TKucyk>(), pony};
  struct Case {
    ObjRef target;
    const char* akcja2;
    int inUse;
  } cases[] = {
      {trough, "IdzieZarcie", 1}, {trough, "wpieprza", 1}, {trough, "obracaDoJedzenia", 1},
      {trough, "spi", 0},         {other, "wpieprza", 0},  {nullptr, "wpieprza", 0},
  };
  for (const Case& c : cases) {
    // Set again for each case, so that a 0 left by the case before cannot pass for this one's
    // result.
    trough->uzywany = 1;
    pony->dPrzedmiot = c.target;
    pony->akcja2 = c.akcja2;
    EXPECT_EQ(trough->checkMeKoryto(), 0);
    EXPECT_EQ(trough->uzywany, c.inUse) << c.akcja2;
  }
  listaKucykow = std::move(saved);
}

TEST(TObiektTest, NewObjectWorksAndLinksNothing) {
  TObiekt o;
  EXPECT_EQ(o.sprawny, 1);
  EXPECT_EQ(o.id + o.x + o.y + o.frame + o.uzywany + o.podlany + o.nawozony, 0);
  EXPECT_FALSE(o.wskaznik);
  EXPECT_FALSE(o.OBJ);
  EXPECT_EQ(o.addColboxToList(3), 0);
}

}  // namespace
