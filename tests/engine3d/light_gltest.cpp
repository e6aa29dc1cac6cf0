/*
 * Checks how engine lights are mapped onto OpenGL's eight fixed lights and what each kind sends
 * there. A test creates lights, runs pass() to update them as a frame would, then reads the values
 * back from OpenGL. The lights share static state: TLight::light_list gives the order of updates,
 * no_lights counts the numbers taken, and light_no carries the next number from one pass to the
 * next, so results depend on the order of creation and passes. The fixture resets all three.
 */
#include <GL/glew.h>

#include <vector>

#include "engine3d/light.h"
#include "gl_scene_fixture.h"

namespace {

using Light = Scene3DTest;

// Which OpenGL light holds this diffuse red (colours below tell the lights apart).
int lightWithRed(float r) {
  for (int i = 0; i < 8; ++i) {
    GLfloat d[4] = {};
    glGetLightfv(GL_LIGHT0 + i, GL_DIFFUSE, d);
    // The enabled check matters because a switched-off light keeps its last colour in OpenGL and
    // would still match.
    if (std::abs(d[0] - r) < 1e-4f && glIsEnabled(GL_LIGHT0 + i)) return i;
  }
  return -1;
}

// OpenGL transforms a light's position by the modelview matrix current when it is set. The
// identity keeps the view out of it, so values read back show the light's own placement. The loop
// walks a copy of the list, so it does not depend on the list staying as it is during Update().
void pass() {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const TLight::LightList lights = TLight::light_list;
  for (const auto& l : lights) l->Update();
}

// Colours are given from 0 to 255 and stored as fractions: 10 reads back as 10 / 255, about 0.039.
std::shared_ptr<TLight> pointLight(float red) {
  auto l = TLight::CreateLight(2);
  l->LightColor(red, 0, 0);
  return l;
}

TEST_F(Light, LightsAreNumberedInListOrderAndRenumberedWhenOneIsFreed) {
  auto a = pointLight(10), b = pointLight(20), c = pointLight(30);
  EXPECT_EQ(TLight::no_lights, 3);
  EXPECT_EQ(a->EntityClass(), "LIGHT");
  pass();
  EXPECT_EQ(lightWithRed(10 / 255.0f), 0);
  EXPECT_EQ(lightWithRed(20 / 255.0f), 1);
  EXPECT_EQ(lightWithRed(30 / 255.0f), 2);

  b->FreeEntity();
  EXPECT_EQ(TLight::no_lights, 2);
  // The highest number goes dark as soon as b is freed, before any pass; the next pass then moves
  // c from 2 down to 1.
  EXPECT_FALSE(glIsEnabled(GL_LIGHT2));
  EXPECT_EQ(TLight::light_list.size(), 2u);
  pass();
  EXPECT_EQ(lightWithRed(10 / 255.0f), 0);
  EXPECT_EQ(lightWithRed(30 / 255.0f), 1);
}

// A refused light must leave no trace: the count, the light list and the entity list all stay at
// eight.
TEST_F(Light, ANinthLightIsRefused) {
  std::vector<std::shared_ptr<TLight>> lights;
  for (int i = 0; i < 8; ++i) lights.push_back(TLight::CreateLight(2));
  for (const auto& l : lights) ASSERT_NE(l, nullptr);
  EXPECT_EQ(TLight::CreateLight(1), nullptr);
  EXPECT_EQ(TLight::no_lights, 8);
  EXPECT_EQ(TLight::light_list.size(), 8u);
  EXPECT_EQ(TEntity::entity_list.size(), 8u);
  // Once one goes, there is room again.
  lights[3]->FreeEntity();
  EXPECT_NE(TLight::CreateLight(1), nullptr);
}

TEST_F(Light, ALightCreatedAfterAPassTakesTheNextNumberFromThen) {
  auto a = pointLight(10);
  pass();  // counter at 1
  EXPECT_EQ(lightWithRed(10 / 255.0f), 0);
  auto b = pointLight(20);
  EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
  // The start value of -1 keeps a query that writes nothing from passing for 0. OpenGL's defaults
  // for this light are specular 0 and constant attenuation 1, so neither expected value is a
  // default.
  GLfloat spec[4] = {}, constant = -1;
  glGetLightfv(GL_LIGHT1, GL_SPECULAR, spec);
  glGetLightfv(GL_LIGHT1, GL_CONSTANT_ATTENUATION, &constant);
  EXPECT_EQ(spec[0], 1.0f);
  EXPECT_EQ(constant, 0.0f);
  // Numbering goes on from the counter, not from 0: a takes 1 and b takes 0. Three passes show
  // that the numbers then stay put.
  for (int i = 0; i < 3; ++i) {
    pass();
    EXPECT_EQ(lightWithRed(10 / 255.0f), 1);
    EXPECT_EQ(lightWithRed(20 / 255.0f), 0);
  }
}

TEST_F(Light, HiddenLightIsOffForThePassAndKeepsTheOthersNumbers) {
  auto a = pointLight(10), b = pointLight(20), c = pointLight(30);
  b->HideEntity();
  pass();
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
  // The hidden light still uses up number 1, so c does not move down.
  EXPECT_EQ(lightWithRed(30 / 255.0f), 2);
}

TEST_F(Light, KindsPlaceTheirLightUnderTheCurrentView) {
  auto sun = TLight::CreateLight(1);
  auto lamp = TLight::CreateLight(2);
  lamp->PositionEntity(1, 2, 3);
  lamp->LightRange(500);
  auto spot = TLight::CreateLight(3);
  spot->LightConeAngles(30, 60);
  spot->LightColor(255, 128, 0);
  pass();

  GLfloat p[4] = {};
  glGetLightfv(GL_LIGHT0, GL_POSITION, p);
  // The last component 0 makes this a direction, while the lamp's 1 makes it a place. The lamp's z
  // of 3 arrives as -3 because the engine's z axis is opposite to OpenGL's.
  EXPECT_EQ(std::vector<float>(p, p + 4), (std::vector<float>{0, 0, 1, 0}));
  glGetLightfv(GL_LIGHT1, GL_POSITION, p);
  EXPECT_EQ(std::vector<float>(p, p + 4), (std::vector<float>{1, 2, -3, 1}));
  GLfloat v = 0;
  glGetLightfv(GL_LIGHT1, GL_LINEAR_ATTENUATION, &v);
  EXPECT_FLOAT_EQ(v, 1.0f / 500);
  glGetLightfv(GL_LIGHT2, GL_SPOT_CUTOFF, &v);
  // The cone is given as full angles and kept as halves, as OpenGL measures the cutoff from the
  // axis: 60 becomes 30, and the inner 30 becomes 15.
  EXPECT_FLOAT_EQ(v, 30.0f);
  EXPECT_FLOAT_EQ(spot->inner_ang, 15.0f);
  glGetLightfv(GL_LIGHT2, GL_SPOT_EXPONENT, &v);
  EXPECT_FLOAT_EQ(v, 10.0f);
  GLfloat d[3] = {};
  glGetLightfv(GL_LIGHT2, GL_SPOT_DIRECTION, d);
  EXPECT_EQ(std::vector<float>(d, d + 3), (std::vector<float>{0, 0, -1}));
  glGetLightfv(GL_LIGHT2, GL_DIFFUSE, p);
  EXPECT_FLOAT_EQ(p[0], 1.0f);
  EXPECT_NEAR(p[1], 0.50196f, 1e-5);
  EXPECT_FLOAT_EQ(p[2], 0.0f);

  // The light's own turn carries its direction: yawed 90 degrees the sun comes from +x.
  sun->RotateEntity(0, 90, 0);
  pass();
  glGetLightfv(GL_LIGHT0, GL_POSITION, p);
  EXPECT_NEAR(p[0], 1, 1e-5);
  EXPECT_NEAR(p[2], 0, 1e-5);
}

TEST_F(Light, CopyIsListedWithoutTakingALightNumber) {
  auto a = pointLight(10);
  a->LightConeAngles(20, 40);
  a->LightRange(100);
  auto copy = std::dynamic_pointer_cast<TLight>(a->CopyEntity(nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(TLight::no_lights, 1);
  EXPECT_EQ(TLight::light_list.size(), 2u);
  EXPECT_EQ(copy->light_type, 2);
  // The range is stored as its reciprocal, 1 / 100, and the copy takes the stored value over
  // without inverting it again.
  EXPECT_FLOAT_EQ(copy->range, 0.01f);
  EXPECT_FLOAT_EQ(copy->outer_ang, 20.0f);
  EXPECT_FLOAT_EQ(copy->red, 10 / 255.0f);
  // Two listed lights share the one number; the pass still stays within eight.
  pass();
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
