// The particle lists' walk rules and their reuse of ended particles.
#include "foundation/gfx/lista_efektow.h"

#include <gtest/gtest.h>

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
