// The styling screens' shared preview: the wardrobe's and the creator's cameras stand where
// the preview pony is seen whole.
#include "ponies/styling.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine3d/camera.h"
#include "engine3d/global.h"
#include "engine3d/procedural.h"
#include "ponies/garderoba.h"
#include "ponies/tworzenie_kuca.h"

namespace styling_test {
namespace {

// Sets up the wardrobe's and the creator's 3D scenes in turn and holds both cameras to one
// expected position, angle and range. Each case pairs a setup with its release, so one loop serves
// both screens. The global screen size is fixed at 800 by 600 for the run and put back at the end.
TEST(PreviewCamera, TheWardrobeAndTheCreatorLookFromTheSamePlace) {
  const int width = TGlobal::width, height = TGlobal::height;
  TGlobal::width = 800;
  TGlobal::height = 600;
  struct Case {
    const char* screen;
    std::function<std::shared_ptr<TCamera>()> setUp;
    std::function<void()> release;
  };
  // Declared outside the table because its lambdas refer to both screens.
  TGarderoba wardrobe;
  TTworzenieKuca creator;
  const Case cases[] = {
      {"wardrobe",
       [&] {
         wardrobe.setup3d();
         return wardrobe.camera;
       },
       [&] { wardrobe.zwolnij3d(); }},
      {"creator",
       [&] {
         creator.setup3d();
         return creator.camera;
       },
       [&] { creator.zwolnij3d(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const auto camera = c.setUp();
    // The checks below read through this pointer.
    ASSERT_TRUE(camera);
    EXPECT_FLOAT_EQ(EntityX(camera, 1), 0);
    EXPECT_FLOAT_EQ(EntityY(camera, 1), 100);
    EXPECT_FLOAT_EQ(EntityZ(camera, 1), -750);
    EXPECT_NEAR(EntityPitch(camera, 1), 10, 1e-3);
    EXPECT_NEAR(EntityYaw(camera, 1), 0, 1e-3);
    // The engine's other camera settings stay: range 1 to 1000.
    EXPECT_FLOAT_EQ(camera->range_near, 1);
    EXPECT_FLOAT_EQ(camera->range_far, 1000);
    // Frees this screen's scene before the next one is set up.
    c.release();
  }
  while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
  TGlobal::width = width;
  TGlobal::height = height;
}

}  // namespace
}  // namespace styling_test
