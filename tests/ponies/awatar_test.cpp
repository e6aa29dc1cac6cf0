// The bottom bars' 3D portraits: each bar's copy of its pony stands at one place, size and
// turn, and copies the pony's glasses only where the bar shows them.
#include "ponies/awatar.h"

#include <array>
#include <functional>

#include "contests/wyscigi.h"
#include "engine3d/procedural.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "park/wesele.h"
#include "park/wesele_gui.h"
#include "ponies/manager_3d.h"
#include "shell/hud_fixture.h"
#include "shell/main_gui.h"

namespace awatar_test {
namespace {

using Parts = std::array<std::shared_ptr<TEntity>, 4>;  // body, mane, tail, glasses

struct Bar {
  const char* name;
  bool glasses;
  std::function<void(const std::shared_ptr<TKucyk>&)> select;
  std::function<void()> rebuild;
  std::function<Parts()> parts;
};

class BarPortraitTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    c3d = std::make_shared<T3DManager>();
    c3d->kucyk = CreateCube();
    maingui = std::make_shared<TMainGui>();
    parkGui = std::make_shared<TGuiPark>();
    park = std::make_shared<TPark>();
    weseleGui = std::make_shared<TWeseleGui>();
    wesele = std::make_shared<TWesele>();
    wyscigi = std::make_shared<TWyscigi>();
  }
  void TearDown() override {
    wyscigi.reset();
    wesele.reset();
    weseleGui.reset();
    park.reset();
    parkGui.reset();
    maingui.reset();
    c3d.reset();
    HudTest::TearDown();
  }
  // A pony with a body and, hanging from it, tail, mane and glasses, its glasses posed
  // apart from the rest.
  std::shared_ptr<TKucyk> modelledPony() {
    auto k = pony("FARMA");
    k->mesh = CreateCube();
    k->ogon = CreateCube(k->mesh);
    k->grzywa = CreateCube(k->mesh);
    k->okulary = CreateCube(k->mesh);
    k->anim_time = 42.5f;
    for (const auto& e : {k->mesh, k->ogon, k->grzywa}) SetAnimTime(e, 42.5f, 0);
    SetAnimTime(k->okulary, 30, 0);
    return k;
  }
  static std::vector<Bar> bars() {
    return {
        {"farm panel", true, [](const auto& k) { farma->kucyk = k; },
         [] { maingui->updateAvatar(); },
         [] {
           return Parts{maingui->mesh, maingui->wlosy, maingui->ogon, maingui->okulary};
         }},
        {"park", true, [](const auto& k) { park->kucyk = k; }, [] { parkGui->updateAvatar(); },
         [] {
           return Parts{parkGui->mesh, parkGui->wlosy, parkGui->ogon, parkGui->okulary};
         }},
        {"party", false, [](const auto& k) { wesele->kucyk = k; },
         [] { weseleGui->updateAvatar(); },
         [] {
           return Parts{weseleGui->mesh, weseleGui->wlosy, weseleGui->ogon, nullptr};
         }},
        {"race", false, [](const auto& k) { wyscigi->kucyk = k; }, [] { wyscigi->updateAvatar(); },
         [] {
           return Parts{wyscigi->mesh, wyscigi->grzywa, wyscigi->ogon, nullptr};
         }},
    };
  }
};

TEST_F(BarPortraitTest, EachBarsPortraitStandsInItsFrameWithTheGlassesItShows) {
  for (const Bar& bar : bars()) {
    SCOPED_TRACE(bar.name);
    auto k = modelledPony();
    bar.select(k);
    const std::size_t before = TEntity::entity_list.size();
    bar.rebuild();
    const Parts p = bar.parts();
    ASSERT_TRUE(p[0]);
    EXPECT_FLOAT_EQ(EntityX(p[0]), 840);
    EXPECT_FLOAT_EQ(EntityY(p[0]), -1260);
    EXPECT_FLOAT_EQ(EntityZ(p[0]), 0);
    EXPECT_FLOAT_EQ(p[0]->sx, 0.9f);
    EXPECT_FLOAT_EQ(p[0]->sy, 0.9f);
    EXPECT_FLOAT_EQ(p[0]->sz, 0.9f);
    EXPECT_NEAR(EntityPitch(p[0]), -3, 1e-3);
    EXPECT_NEAR(EntityYaw(p[0]), 90, 1e-3);
    EXPECT_NEAR(EntityRoll(p[0]), -33, 1e-3);
    ASSERT_TRUE(p[1] && p[2]);
    EXPECT_EQ(p[1]->GetParent(), p[0]);
    EXPECT_EQ(p[2]->GetParent(), p[0]);
    // Body, mane and tail, and the glasses where the bar shows them: nothing more is made.
    EXPECT_EQ(CountChildren(p[0]), bar.glasses ? 3 : 2);
    EXPECT_EQ(TEntity::entity_list.size(), before + (bar.glasses ? 4 : 3));
    if (bar.glasses) {
      ASSERT_TRUE(p[3]);
      EXPECT_EQ(p[3]->GetParent(), p[0]);
    }
    // The pony's own parts are back at its time; its glasses are posed with them only where
    // the bar copies them, and left alone elsewhere.
    EXPECT_FLOAT_EQ(k->anim_time, 42.5f);
    EXPECT_FLOAT_EQ(AnimTime(k->mesh), 42.5f);
    EXPECT_FLOAT_EQ(AnimTime(k->okulary), bar.glasses ? 42.5f : 30.0f);
  }
}

}  // namespace
}  // namespace awatar_test
