// Picture tests of the 3D engine: the engine's start-up state on the test window, an
// empty scene and cache, and everything the test pushed or made undone afterwards.
#pragma once

#include <GL/glew.h>

#include "engine3d/camera.h"
#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "engine3d/light.h"
#include "engine3d/texture.h"
#include "support/gl_fixture.h"

class Scene3DTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    ASSERT_TRUE(TEntity::entity_list.empty());
    TGlobal::width = kWidth;
    TGlobal::height = kHeight;
    TGlobal::AmbientLight(0, 0, 0);
    if (glActiveTextureARB) glActiveTextureARB(GL_TEXTURE0_ARB);
    saveDepths();
    TGlobal::GraphicsInit();
    TTexture::ClearTextureFilters();
    TLight::light_no = 0;
  }

  void TearDown() override {
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
    TLight::light_list.clear();
    TLight::no_lights = 0;
    TLight::light_no = 0;
    TTexture::tex_list.clear();
    TTexture::ClearTextureFilters();
    TGlobal::AmbientLight(127.5f, 127.5f, 127.5f);
    // Back to the state and stacks from before the start-up.
    restoreDepths();
    for (int i = 0; i < 8; ++i) glDisable(GL_LIGHT0 + i);
    glMatrixMode(GL_MODELVIEW);
  }

  // A camera over the whole window, at the origin, looking along +z.
  static std::shared_ptr<TCamera> camera() {
    auto cam = TCamera::CreateCamera();
    cam->CameraViewport(0, 0, kWidth, kHeight);
    return cam;
  }

  static std::uint32_t red(std::uint32_t rgb) { return (rgb >> 16) & 0xFF; }
  static std::uint32_t green(std::uint32_t rgb) { return (rgb >> 8) & 0xFF; }
  static std::uint32_t blue(std::uint32_t rgb) { return rgb & 0xFF; }

 private:
  static constexpr GLenum kModes[3] = {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE};
  static constexpr GLenum kDepths[3] = {GL_MODELVIEW_STACK_DEPTH, GL_PROJECTION_STACK_DEPTH,
                                        GL_TEXTURE_STACK_DEPTH};

  void saveDepths() {
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &attrib_);
    glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &client_);
    for (int i = 0; i < 3; ++i) glGetIntegerv(kDepths[i], &matrices_[i]);
  }

  void restoreDepths() {
    GLint d = 0;
    for (glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &d); d > attrib_; --d) glPopAttrib();
    for (glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &d); d > client_; --d) glPopClientAttrib();
    if (glActiveTextureARB) glActiveTextureARB(GL_TEXTURE0_ARB);
    for (int i = 0; i < 3; ++i) {
      glMatrixMode(kModes[i]);
      for (glGetIntegerv(kDepths[i], &d); d > matrices_[i]; --d) glPopMatrix();
    }
  }

  GLint attrib_ = 0, client_ = 0;
  GLint matrices_[3] = {};
};
