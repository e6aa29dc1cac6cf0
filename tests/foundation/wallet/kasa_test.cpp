#include "foundation/wallet/kasa.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "foundation/sound/global_snd.h"
#include "foundation/xml/options.h"

namespace {

class KasaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options = std::make_shared<TOptions>();
    globalSnd = std::make_shared<TGlobalSnd>();
    TKasa::soundWatcher = [this](int slot) { slots.push_back(slot); };
  }
  void TearDown() override {
    TKasa::soundWatcher = nullptr;
    globalSnd.reset();
    options.reset();
  }
  std::vector<int> slots;
  TKasa kasa;
};

TEST_F(KasaTest, NewWalletHoldsZero) {
  EXPECT_EQ(kasa.cash, 0);
  EXPECT_EQ(kasa.stanKonta(), "0");
}

TEST_F(KasaTest, ChangesAndTheirSounds) {
  struct Step {
    int amount, cash, slot;
    const char* text;
  } steps[] = {
      {100, 100, 3, "100"},
      {-150, -50, 2, "-50"},  // the balance may go below zero
      {0, -50, 3, "-50"},     // nothing gained still sounds like income
      {1234567, 1234517, 3, "1234517"},
      {-1234517, 0, 2, "0"},
  };
  for (const auto& s : steps) {
    slots.clear();
    kasa.dodajKase(s.amount);
    EXPECT_EQ(kasa.cash, s.cash) << s.amount;
    EXPECT_EQ(kasa.stanKonta(), s.text) << s.amount;
    EXPECT_EQ(slots, std::vector<int>{s.slot}) << s.amount;
  }
}

// Sums that an int cannot hold stop at its ends rather than turn a fortune into a debt.
TEST_F(KasaTest, ABalanceStopsAtTheEndsOfItsType) {
  struct Step {
    int amount, cash, slot;
  } steps[] = {
      {2000000000, 2000000000, 3}, {2000000000, INT_MAX, 3}, {-1, INT_MAX - 1, 2}, {INT_MIN, -2, 2},
      {INT_MIN, INT_MIN, 2},       {-5, INT_MIN, 2},         {INT_MAX, -1, 3},
  };
  for (const auto& s : steps) {
    slots.clear();
    kasa.dodajKase(s.amount);
    EXPECT_EQ(kasa.cash, s.cash) << s.amount;
    EXPECT_EQ(slots, std::vector<int>{s.slot}) << s.amount;
  }
}

// A price is taken off as its negation is added, even one at the int's lower end, which an
// int cannot negate: it pays 2147483648 in. A product of prices past the int stops there too.
TEST_F(KasaTest, APriceOfAnySizeIsTakenOffAsItsNegationIsAdded) {
  struct Step {
    long long price;
    int cash, slot;
  } steps[] = {
      {150, -150, 2},
      {0, -150, 3},
      {-150, 0, 3},
      {INT_MIN, INT_MAX, 3},
      {INT_MAX, 0, 2},
      {2LL * INT_MAX, INT_MIN, 2},
      {-2LL * INT_MIN, INT_MIN, 2},
  };
  for (const auto& s : steps) {
    slots.clear();
    kasa.pay(s.price);
    EXPECT_EQ(kasa.cash, s.cash) << s.price;
    EXPECT_EQ(slots, std::vector<int>{s.slot}) << s.price;
  }
}

TEST_F(KasaTest, WorksWithoutASoundTable) {
  globalSnd.reset();
  kasa.cash = 5;
  kasa.dodajKase(-7);
  EXPECT_EQ(kasa.stanKonta(), "-2");
}

}  // namespace
