// Tests of the pony record: a clock and a farm of their own, the frame factor 1, empty
// pony and toy lists, and an empty scene afterwards.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "economy/artykuly.h"
#include "engine3d/entity.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "world/slub.h"
#include "world/world_time.h"

class PonyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(TEntity::entity_list.empty());
    WorldTime = std::make_shared<TWorldTime>();
    WorldTime->licznikCzasu = 1;
    farma = std::make_shared<TFarma>();
    delta = 1;
    wyczyscKucyki();
    listaZabawek.clear();
    listaSlubow.clear();
    plat::seedRandom(7);
  }
  void TearDown() override {
    wyczyscEfekty();
    wyczyscKucyki();
    listaZabawek.clear();
    listaSlubow.clear();
    farma.reset();
    WorldTime.reset();
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
  }

  // A rand state whose next randInt(a, b) gives want.
  static std::uint64_t stateGiving(int a, int b, int want) {
    for (std::uint64_t s = 1;; ++s) {
      plat::setRandState(s);
      if (plat::randInt(a, b) == want) return s;
    }
  }
};
