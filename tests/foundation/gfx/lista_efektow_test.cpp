// The particle lists' walk rules and their reuse of ended particles.
#include "foundation/gfx/lista_efektow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Bit {
  int id = 0;
  bool usuniety = false;
};

std::vector<int> ids(const std::list<std::shared_ptr<Bit>>& live) {
  std::vector<int> out;
  for (const auto& b : live) out.push_back(b->id);
  return out;
}

TEST(EffectList, RemovalsDuringAWalkAndAppendsAreHandledInTheSameWalk) {
  std::list<std::shared_ptr<Bit>> live;
  efekty::Pula<Bit> pula(live);
  for (int i = 1; i <= 4; ++i) pula.dodaj().id = i;
  std::vector<int> visited;
  pula.walk([&](Bit& b) {
    visited.push_back(b.id);
    if (b.id == 1) pula.usun(&b);                                 // itself
    if (b.id == 2) pula.usun(std::next(live.begin(), 2)->get());  // the next one
    if (b.id == 4) pula.dodaj().id = 5;                           // appended: visited too
    if (b.id == 4) pula.dodajNaPoczatek()->id = 6;                // at the head: not visited
  });
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(ids(live), (std::vector<int>{6, 2, 4, 5}));
  EXPECT_EQ(pula.spare(), 2u);
}

TEST(EffectList, EndedParticlesComeBackFreshUnlessStillHeld) {
  std::list<std::shared_ptr<Bit>> live;
  efekty::Pula<Bit> pula(live);
  for (int i = 1; i <= 3; ++i) pula.dodaj().id = i;
  const auto held = live.front();
  const Bit* second = std::next(live.begin())->get();
  pula.usunWszystkie();
  EXPECT_TRUE(live.empty());
  // The one held elsewhere is let go of, not kept for reuse.
  EXPECT_EQ(pula.spare(), 2u);
  EXPECT_EQ(held->id, 1);
  const auto& again = pula.dodajNaPoczatek();
  const auto& next = pula.dodajNaPoczatek();
  EXPECT_NE(again.get(), held.get());
  EXPECT_NE(next.get(), held.get());
  EXPECT_TRUE(again.get() == second || next.get() == second);
  for (const auto& b : live) {
    EXPECT_EQ(b->id, 0);
    EXPECT_FALSE(b->usuniety);
  }
  EXPECT_EQ(pula.spare(), 0u);
}

}  // namespace

// After a peak the list keeps no more ended particles than are alive (or its small floor);
// at its working size it still reuses every one it ends.
TEST(EffectList, EndedParticlesKeptAreBoundedByTheLiveOnes) {
  std::list<std::shared_ptr<Bit>> live;
  efekty::Pula<Bit> pula(live);
  constexpr std::size_t kFloor = efekty::Pula<Bit>::kKeptSpares;
  for (int i = 1; i <= 10000; ++i) pula.dodaj().id = i;

  pula.walk([&](Bit& b) {
    if (b.id <= 9000) pula.usun(&b);
  });
  EXPECT_EQ(live.size(), 1000u);
  EXPECT_EQ(pula.spare(), 1000u);

  // A frame at the working size: 500 end, 500 start, all of them reused.
  std::vector<const Bit*> ended;
  pula.walk([&](Bit& b) {
    if (b.id > 9500) {
      ended.push_back(&b);
      pula.usun(&b);
    }
  });
  for (int i = 0; i < 1500; ++i) pula.dodaj().id = 20000 + i;
  int reused = 0;
  for (const auto& b : live) reused += std::count(ended.begin(), ended.end(), b.get()) > 0;
  EXPECT_EQ(reused, 500);
  EXPECT_EQ(live.size(), 2000u);
  EXPECT_EQ(pula.spare(), 0u);

  pula.usunWszystkie();
  EXPECT_TRUE(live.empty());
  EXPECT_EQ(pula.spare(), kFloor);
  for (std::size_t i = 0; i < kFloor / 2; ++i) pula.dodaj();
  pula.usunWszystkie();
  EXPECT_EQ(pula.spare(), kFloor);
}
