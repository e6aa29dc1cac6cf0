// The park's world step: which ponies are queued, the ring's pulse, the avatar following the
// selected pony, and the two ways the park closes (20:00 with its notice once a day, or no
// pony of the player left on the map shown).
#include "engine3d/entity.h"
#include "engine3d/procedural.h"
#include "park_fixture.h"

namespace parktest {
namespace {

class ParkWorldTest : public ParkTest {
 protected:
  void SetUp() override {
    ParkTest::SetUp();
    // One own pony far away keeps the map from closing for want of ponies.
    keeper = pony(400, 300);
    keeper->imie = "keeper";
  }
  // The ponies queued on layer 2 by one step, by name.
  std::vector<std::string> queued() {
    std::vector<std::string> names;
    for (const auto& it : *zBuffer->layers[2])
      if (it.obj) names.push_back(it.obj->imie);
    zBuffer->clearAllLayers();
    return names;
  }
  std::shared_ptr<TKucyk> keeper;
};

TEST_F(ParkWorldTest, PoniesUpToThirtyPixelsOffTheScreenAreQueuedBelowTheirGroundPoint) {
  struct Case {
    int x, y;
    bool queued;
  } cases[] = {{-30, 100, false}, {830, 100, false}, {100, -30, false}, {100, 630, false},
               {-29, 100, true},  {829, 629, true}};
  for (const auto& c : cases) {
    auto k = pony(c.x, c.y);
    k->imie = "k";
    // The step lets the pony update itself first; a standing pony stays where it is.
    p->UpdateWorld();
    const auto names = queued();
    EXPECT_EQ(std::count(names.begin(), names.end(), "k"), c.queued ? 1 : 0) << c.x << "," << c.y;
    listaKucykow.remove(k);
  }
  p->UpdateWorld();
  ASSERT_EQ(zBuffer->layers[2]->size(), 1u);
  const auto& it = zBuffer->layers[2]->front();
  EXPECT_EQ(it.y, keeper->screeny + 15);
  EXPECT_EQ(it.z, keeper->screenx + 800 * (keeper->screeny + 15));
}

TEST_F(ParkWorldTest, PoniesOfOtherMapsAndTheFarmAreNeitherQueuedNorCounted) {
  pony(100, 100, 1)->imie = "other map";
  pony(100, 100, 0, 0, "FARMA")->imie = "farm";
  p->UpdateWorld();
  EXPECT_EQ(queued(), std::vector<std::string>{"keeper"});
  listaKucykow.remove(keeper);
  pony(200, 200, 0, 1)->imie = "stranger";
  testing::internal::CaptureStdout();
  p->UpdateWorld();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("KKKKK\n"), std::string::npos);
  EXPECT_EQ(p->celPoFade, 5);
  EXPECT_FLOAT_EQ(p->dFade, 1);
  EXPECT_FLOAT_EQ(farma->fade, 1);
  EXPECT_FLOAT_EQ(farma->dFade, 1);
  EXPECT_EQ(farma->celPoFade, 5);
}

TEST_F(ParkWorldTest, DesertedMapNeverReplacesATargetAlreadySet) {
  listaKucykow.remove(keeper);
  p->celPoFade = 1;
  p->dFade = 1;
  testing::internal::CaptureStdout();
  p->UpdateWorld();
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("KKKKK"), std::string::npos);
  EXPECT_EQ(p->celPoFade, 1);
}

TEST_F(ParkWorldTest, EightInTheEveningClosesWithOneNoticeADay) {
  struct Step {
    int g;
    int day;
    int target;
    std::size_t notices;
  } steps[] = {{19, 1, 0, 0}, {20, 1, 5, 1}, {20, 1, 5, 1}, {21, 1, 0, 1}, {20, 2, 5, 2}};
  for (const auto& s : steps) {
    WorldTime->g = s.g;
    if (WorldTime->day != s.day) WorldTime->powiadomionoDzisiaj = 0;  // the clock's midnight
    WorldTime->day = s.day;
    p->celPoFade = 0;
    p->dFade = 0;
    p->UpdateWorld();
    EXPECT_EQ(p->celPoFade, s.target) << s.g << ":00 day " << s.day;
    EXPECT_EQ(notices.size(), s.notices) << s.g << ":00 day " << s.day;
  }
  EXPECT_EQ(notices.back(), "") << "no texts loaded: the notice is empty";
  // A fade toward another target is turned to closing.
  WorldTime->g = 20;
  p->celPoFade = 1;
  p->UpdateWorld();
  EXPECT_EQ(p->celPoFade, 5);
}

TEST_F(ParkWorldTest, ClicksAreHandledOnlyWithoutAFade) {
  auto k = pony(200, 200);
  pointer(200, 200, 1);
  for (auto [fade, dFade, selected] :
       {std::tuple{0.5f, 0.0f, false}, {0.0f, 1.0f, false}, {0.0f, 0.0f, true}}) {
    p->kucyk = nullptr;
    p->fade = fade;
    p->dFade = dFade;
    p->UpdateWorld();
    EXPECT_EQ(p->kucyk == k, selected) << fade << " " << dFade;
  }
}

TEST_F(ParkWorldTest, RingPulsesBetweenItsBounds) {
  p->alfaRamki = 0;
  p->UpdateWorld();
  EXPECT_FLOAT_EQ(p->alfaRamki, 0.1f);
  EXPECT_EQ(p->kierunek, 1);
  int frames = 0;
  while (p->kierunek == 1 && frames < 1000) {
    p->UpdateWorld();
    ++frames;
    EXPECT_LE(p->alfaRamki, 0.23f);
  }
  EXPECT_FLOAT_EQ(p->alfaRamki, 0.23f);
  EXPECT_NEAR(frames, 65, 1);
}

TEST_F(ParkWorldTest, AvatarIsBuiltOnceAndPosedWithoutThePartsItLacks) {
  parkGui = std::make_shared<TGuiPark>();
  // A selected pony with glasses whose avatar was built without them.
  p->kucyk = keeper;
  keeper->okulary = CreateCube();
  keeper->anim_time = 12;
  parkGui->mesh = CreateCube();
  parkGui->ogon = CreateCube();
  const auto body = parkGui->mesh;
  p->UpdateWorld();
  EXPECT_EQ(parkGui->mesh, body) << "an avatar already built is not rebuilt";
  EXPECT_FALSE(parkGui->okulary);
  while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
}

}  // namespace
}  // namespace parktest
