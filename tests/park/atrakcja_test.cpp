// Attraction slots and the lookup by kind.
#include <gtest/gtest.h>

#include <memory>

#include "park/atrakcja.h"
#include "platform/random.h"
#include "ponies/kucyk.h"

namespace {

// One attraction with an empty list of ponies. A slot is taken when a listed pony carries its
// number in pozycjaNaOkregu, so seat() fills slots directly.
class AtrakcjaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a.lista = std::make_shared<std::list<std::shared_ptr<TKucyk>>>();
    plat::seedRandom(7);
  }
  void seat(int slot) {
    auto k = std::make_shared<TKucyk>();
    k->pozycjaNaOkregu = slot;
    a.lista->push_back(k);
  }
  TAtrakcja a;
};

TEST_F(AtrakcjaTest, FirstJoinerTakesSlotZeroTheNextARandomFreeOne) {
  EXPECT_EQ(a.znajdzKat(), 0);
  seat(0);
  // The pick is random, so it is repeated. Nobody is seated in the loop, which keeps the same ten
  // slots, 1 to 10, open for each draw.
  for (int i = 0; i < 50; ++i) {
    const int k = a.znajdzKat();
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 10);
  }
  seat(4);
  seat(9);
  for (int i = 0; i < 50; ++i) {
    const int k = a.znajdzKat();
    EXPECT_NE(k, 4);
    EXPECT_NE(k, 9);
    EXPECT_NE(k, 0);
  }
}

TEST_F(AtrakcjaTest, AFreedSlotZeroIsTakenAgain) {
  seat(3);
  seat(6);
  EXPECT_EQ(a.czyWolnyOkrag(0), 1);
  EXPECT_EQ(a.czyWolnyOkrag(3), 0);
  EXPECT_EQ(a.znajdzKat(), 0);
}

// With ten of eleven slots taken, the search must still come out at 7. Once full it gives 0, so a
// result of 0 does not prove that slot 0 is free.
TEST_F(AtrakcjaTest, CrowdedCircleEndsOnTheLastFreeSlotOrZero) {
  for (int k = 0; k < TAtrakcja::kSloty; ++k)
    if (k != 7) seat(k);
  EXPECT_EQ(a.znajdzKat(), 7);
  seat(7);
  EXPECT_EQ(a.znajdzKat(), 0) << "all eleven taken: the search still ends";
}

TEST(AtrakcjaLookup, KindIsMatchedExactlyAndTheFirstWins) {
  auto list = std::make_shared<std::list<std::shared_ptr<TAtrakcja>>>();
  for (const char* kind : {"LUZIK", "MUZYKA", "MUZYKA"}) {
    auto a = std::make_shared<TAtrakcja>();
    a->typ = kind;
    list->push_back(a);
  }
  // Two entries share this kind, so pointers are compared to show that the earlier one is
  // returned.
  EXPECT_EQ(TAtrakcja::getByType(list.get(), "MUZYKA"), *std::next(list->begin()));
  EXPECT_EQ(TAtrakcja::getByType(list.get(), "muzyka"), nullptr);
  EXPECT_EQ(TAtrakcja::getByType(list.get(), "ZARCIE"), nullptr);
  EXPECT_EQ(TAtrakcja::getByType(nullptr, "MUZYKA"), nullptr);
}

}  // namespace
