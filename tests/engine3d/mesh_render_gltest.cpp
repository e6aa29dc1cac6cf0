// Pictures of meshes rendered through a camera, alone and between 2D drawing.
#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "b3d/pony_model.h"
#include "engine3d/animate.h"
#include "engine3d/b3d_fixtures.h"
#include "engine3d/brush.h"
#include "engine3d/mesh.h"
#include "engine3d/pick.h"
#include "engine3d/pivot.h"
#include "engine3d/sprite.h"
#include "engine3d/surface.h"
#include "foundation/gfx/switch2d.h"
#include "dense_sphere.h"
#include "gl_scene_fixture.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/temp_dir.h"

namespace {

class MeshRender : public Scene3DTest {
 protected:
  // A w x h texture file whose colour comes from fn(x, y) as 0xAARRGGBB.
  std::shared_ptr<TTexture> texture(const std::string& name, int flags,
                                    const std::function<std::uint32_t(int, int)>& fn, int w = 64,
                                    int h = 64) {
    auto pm = plat::createPixmap(w, h, plat::PixFormat::RGBA8888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pm->writePixel(x, y, fn(x, y));
    EXPECT_TRUE(plat::savePixmapPNG(*pm, dir_.file(name)));
    return TTexture::LoadTexture(dir_.file(name), flags);
  }
  std::shared_ptr<TTexture> solid(const std::string& name, std::uint32_t argb, int flags = 1) {
    return texture(
        name, flags, [argb](int, int) { return argb; }, 8);
  }

  // A square of half-size h at depth z facing the camera (clockwise as the camera sees
  // it), with its own surface brush; back = wound the other way.
  static std::shared_ptr<TSurface> square(TMesh& mesh, float cx, float cy, float z, float h,
                                          std::shared_ptr<TBrush> b = nullptr, bool back = false) {
    auto s = mesh.CreateSurface(std::move(b));
    const float xy[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const float uv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
      s->AddVertex(cx + xy[i][0] * h, cy + xy[i][1] * h, z, uv[i][0], uv[i][1]);
      s->VertexTexCoords(i, uv[i][0], uv[i][1], 0, 1);
      s->VertexNormal(i, 0, 0, -1);
    }
    if (back) {
      s->AddTriangle(0, 2, 1);
      s->AddTriangle(0, 3, 2);
    } else {
      s->AddTriangle(0, 1, 2);
      s->AddTriangle(0, 2, 3);
    }
    return s;
  }

  // Camera at the origin looking along +z, set up for this frame without drawing.
  std::shared_ptr<TCamera> frame(int cls_color = 1) {
    auto cam = camera();
    cam->CameraClsColor(0, 0, 64);
    cam->CameraClsMode(cls_color, 1);
    TGlobal::RenderCamAndLite(*cam, 1, 0);
    return cam;
  }

  static void fill2D(int r, int g, int b) {
    Use2D();
    plat::setBlend(plat::kBlendSolid);
    plat::setColor(r, g, b);
    plat::drawRect(0, 0, kWidth, kHeight);
    plat::setColor(255, 255, 255);
    EnableStates();
  }

  // The whole window's pixels.
  static std::vector<std::uint8_t> picture() {
    auto pm = plat::grabPixmap(0, 0, kWidth, kHeight);
    if (!pm) return {};
    return {pm->pixels(), pm->pixels() + std::size_t(pm->pitch()) * std::size_t(pm->height())};
  }

  testutil::TempDir dir_;
};

TEST_F(MeshRender, LitCubeTakesItsLightAndAmbient) {
  struct Case {
    const char* what;
    bool light_on;
    float ambient;
    int fx;
    std::uint32_t centre;
  };
  const Case cases[] = {{"lit", true, 0, 0, 0xFF0000},
                        {"dark", false, 0, 0, 0x000000},
                        {"ambient", false, 255, 0, 0xFF0000},
                        {"half ambient", false, 127.5f, 0, 0x800000},
                        {"full-bright", false, 0, 1, 0xFF0000}};
  for (const Case& c : cases) {
    auto light = TLight::CreateLight(1);  // from behind the camera
    if (!c.light_on) light->HideEntity();
    TGlobal::AmbientLight(c.ambient, c.ambient, c.ambient);
    auto cube = TMesh::CreateCube();
    cube->PositionEntity(0, 0, 5);
    cube->EntityColor(255, 0, 0);
    cube->EntityFX(c.fx);
    frame();
    cube->Update();
    EXPECT_TRUE(near(pixel(400, 300), c.centre, 3)) << c.what << " " << std::hex << pixel(400, 300);
    EXPECT_EQ(pixel(250, 300), 0x000040u) << c.what;  // beside the cube: the clear colour
    cube->FreeEntity();
    light->FreeEntity();
  }
}

TEST_F(MeshRender, TexturedQuadShowsItsImageUpright) {
  auto tex = texture("quarters.png", 1, [](int x, int y) -> std::uint32_t {
    if (y < 32) return x < 32 ? 0xFFFF0000 : 0xFF00FF00;
    return x < 32 ? 0xFF0000FF : 0xFFFFFFFF;
  });
  ASSERT_NE(tex, nullptr);
  auto cube = TMesh::CreateCube();
  cube->PositionEntity(0, 0, 5);
  cube->EntityTexture(tex);
  cube->EntityFX(1);
  frame();
  cube->Update();
  EXPECT_EQ(pixel(350, 250), 0xFF0000u);
  EXPECT_EQ(pixel(450, 250), 0x00FF00u);
  EXPECT_EQ(pixel(350, 350), 0x0000FFu);
  EXPECT_EQ(pixel(450, 350), 0xFFFFFFu);

  // Texture settings take effect when it is bound: scaled by a half, the image repeats.
  tex->ScaleTexture(0.5f, 0.5f);
  frame();
  cube->Update();
  EXPECT_EQ(pixel(320, 220), 0xFF0000u);
  EXPECT_EQ(pixel(380, 220), 0x00FF00u);
  EXPECT_EQ(pixel(420, 220), 0xFF0000u);
}

TEST_F(MeshRender, AlphaBlendsOverTheBackgroundWithoutWritingDepth) {
  struct Case {
    float entity_alpha, surface_alpha;
    std::uint32_t expected;
    bool blending;
  };
  const Case cases[] = {
      {0.5f, 1, 0x7F0080, true}, {0.5f, 0.5f, 0x4000BF, true}, {1, 1, 0xFF0000, false}};
  for (const Case& c : cases) {
    auto mesh = TMesh::CreateMesh();
    auto b = std::make_shared<TBrush>();
    b->alpha = c.surface_alpha;
    square(*mesh, 0, 0, 5, 1, b);
    mesh->EntityColor(255, 0, 0);
    mesh->EntityAlpha(c.entity_alpha);
    mesh->EntityFX(1);
    frame(0);  // keep the 2D picture
    fill2D(0, 0, 255);
    mesh->Update();
    EXPECT_TRUE(near(pixel(400, 300), c.expected, 3))
        << c.entity_alpha << " " << c.surface_alpha << " " << std::hex << pixel(400, 300);
    EXPECT_EQ(bool(glIsEnabled(GL_BLEND)), c.blending);
    GLboolean depth_mask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depth_mask);
    EXPECT_EQ(depth_mask == GL_FALSE, c.blending);
    mesh->FreeEntity();
  }
}

TEST_F(MeshRender, BackFacesAreCulledUnlessTwoSided) {
  struct Case {
    bool back;
    int fx;
    bool drawn;
  };
  for (Case c : {Case{false, 1, true}, Case{true, 1, false}, Case{true, 1 | 16, true}}) {
    auto mesh = TMesh::CreateMesh();
    square(*mesh, 0, 0, 5, 1, nullptr, c.back);
    mesh->EntityColor(0, 255, 0);
    mesh->EntityFX(c.fx);
    frame();
    mesh->Update();
    EXPECT_EQ(pixel(400, 300) == 0x00FF00u, c.drawn) << c.back << " " << c.fx;
    EXPECT_EQ(bool(glIsEnabled(GL_CULL_FACE)), !(c.fx & 16));
    mesh->FreeEntity();
  }
}

TEST_F(MeshRender, OrderDrawsWithoutTheDepthTest) {
  struct Case {
    int far_order;
    std::uint32_t centre;
  };
  for (Case c : {Case{0, 0x00FF00}, Case{1, 0xFF0000}, Case{-1, 0xFF0000}}) {
    auto near_mesh = TMesh::CreateMesh();
    square(*near_mesh, 0, 0, 4, 1);
    near_mesh->EntityColor(0, 255, 0);
    near_mesh->EntityFX(1);
    auto far_mesh = TMesh::CreateMesh();
    square(*far_mesh, 0, 0, 6, 1);
    far_mesh->EntityColor(255, 0, 0);
    far_mesh->EntityFX(1);
    far_mesh->EntityOrder(c.far_order);
    frame();
    near_mesh->Update();
    far_mesh->Update();
    EXPECT_EQ(pixel(400, 300), c.centre) << c.far_order;
    EXPECT_EQ(bool(glIsEnabled(GL_DEPTH_TEST)), c.far_order == 0);
    near_mesh->FreeEntity();
    far_mesh->FreeEntity();
  }
}

TEST_F(MeshRender, FogIsOffWhileDrawingAndBackAfterwards) {
  auto cube = TMesh::CreateCube();
  cube->PositionEntity(0, 0, 5);
  cube->EntityColor(255, 0, 0);
  cube->EntityFX(1);
  for (int fog = 0; fog < 2; ++fog) {
    auto cam = camera();
    cam->CameraFogMode(fog);
    cam->CameraFogRange(0, 0.5f);  // everything past half a unit would be fog-white
    cam->CameraFogColor(255, 255, 255);
    TGlobal::RenderCamAndLite(*cam, 1, 0);
    cube->Update();
    EXPECT_EQ(pixel(400, 300), 0xFF0000u) << fog;
    EXPECT_EQ(bool(glIsEnabled(GL_FOG)), fog == 1);
    cam->FreeEntity();
  }
}

TEST_F(MeshRender, EntityTextureWinsItsSlotAndSurfaceLayersStillDraw) {
  auto green = solid("green.png", 0xFF00FF00);
  auto blue = solid("blue.png", 0xFF0000FF);
  auto red = solid("red.png", 0xFFFF0000);
  blue->TextureBlend(3);  // added over the layer below
  auto b = std::make_shared<TBrush>();
  b->BrushTexture(green, 0);
  b->BrushTexture(blue, 1);
  auto mesh = TMesh::CreateMesh();
  square(*mesh, 0, 0, 5, 1, b);
  mesh->EntityFX(1);
  frame();
  mesh->Update();
  EXPECT_EQ(pixel(400, 300), 0x00FFFFu);  // green + blue
  mesh->EntityTexture(red, 0, 0);
  frame();
  mesh->Update();
  EXPECT_EQ(pixel(400, 300), 0xFF00FFu);  // red + blue

  // Coordinate arrays are off on every unit the draw used.
  for (int unit = 0; unit < 2; ++unit) {
    glClientActiveTextureARB(GL_TEXTURE0_ARB + unit);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY)) << unit;
    glActiveTextureARB(GL_TEXTURE0_ARB + unit);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << unit;
  }
  glClientActiveTextureARB(GL_TEXTURE0_ARB);
  glActiveTextureARB(GL_TEXTURE0_ARB);

  // A later single-layer mesh draws after the two-layer one is gone.
  mesh->FreeEntity();
  mesh.reset();
  b.reset();
  auto plain = TMesh::CreateMesh();
  square(*plain, 0, 0, 5, 1);
  plain->EntityTexture(green);
  plain->EntityFX(1);
  frame();
  plain->Update();
  EXPECT_EQ(pixel(400, 300), 0x00FF00u);
}

TEST_F(MeshRender, LayerOptionsOfTheTexture) {
  // Masked: texels below half alpha are cut away, the rest replace the surface colour.
  auto masked = texture("masked.png", 1 | 4, [](int x, int) -> std::uint32_t {
    return x < 32 ? 0x00FFFFFF : 0xFFFFFF00;
  });
  masked->TextureBlend(1);
  auto mesh = TMesh::CreateMesh();
  square(*mesh, 0, 0, 5, 1);
  mesh->EntityColor(255, 0, 0);
  mesh->EntityTexture(masked);
  mesh->EntityFX(1);
  frame();
  mesh->Update();
  EXPECT_EQ(pixel(350, 300), 0x000040u);
  EXPECT_EQ(pixel(450, 300), 0xFFFF00u);
  EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));

  // The second coordinate set: the surface maps it like the first here.
  auto solid_green = solid("g.png", 0xFF00FF00);
  solid_green->TextureCoords(1);
  auto second = TMesh::CreateMesh();
  square(*second, 0, 0, 5, 1);
  second->EntityTexture(solid_green);
  second->EntityFX(1);
  frame();
  second->Update();
  EXPECT_EQ(pixel(400, 300), 0x00FF00u);
}

TEST_F(MeshRender, EnvironmentMapsDrawAndLeaveTheirUnitsOff) {
  auto sphere_map = solid("env.png", 0xFF00FF00, 1 | 64);
  auto cube_map = texture(
      "sky.png", 1 | 128, [](int, int) { return 0xFFFF0000u; }, 96, 16);
  ASSERT_NE(cube_map, nullptr);
  struct Case {
    std::shared_ptr<TTexture> tex;
    int mode;
    std::uint32_t colour;
  };
  for (const Case& c : {Case{sphere_map, 1, 0x00FF00}, Case{cube_map, 1, 0xFF0000},
                        Case{cube_map, 2, 0xFF0000}, Case{cube_map, 0, 0xFF0000}}) {
    c.tex->SetCubeMode(c.mode);
    auto cube = TMesh::CreateCube();
    cube->PositionEntity(0, 0, 5);
    cube->EntityFX(1);
    cube->EntityTexture(c.tex);
    frame();
    cube->Update();
    EXPECT_EQ(pixel(400, 300), c.colour) << c.tex->flags << " " << c.mode;
    for (GLenum cap :
         {GL_TEXTURE_2D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R})
      EXPECT_FALSE(glIsEnabled(cap)) << std::hex << cap;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    cube->FreeEntity();
  }
}

TEST_F(MeshRender, PosedPositionsComeFromTheAnimatedCopiesInStep) {
  auto mesh = TMesh::CreateMesh();
  auto red = std::make_shared<TBrush>();
  red->BrushColor(255, 0, 0);
  auto green = std::make_shared<TBrush>();
  green->BrushColor(0, 255, 0);
  auto left = square(*mesh, -1.5f, 0, 5, 0.5f, red);
  square(*mesh, 1.5f, 0, 5, 0.5f, green);
  mesh->EntityFX(1);
  mesh->anim = 1;
  mesh->anim_render = 1;
  // One copy only: the left square posed one unit up; the right one has none.
  auto posed = std::make_shared<TSurface>();
  posed->vert_coords = left->vert_coords;
  for (int v = 0; v < 4; ++v) posed->vert_coords[v * 3 + 1] += 1;
  mesh->anim_surf_list.push_back(posed);

  frame();
  mesh->Update();
  // Left square: rest at screen y 300, posed at 300 - 80.
  EXPECT_EQ(pixel(400 - 120, 300 - 80), 0xFF0000u);
  EXPECT_EQ(pixel(400 - 120, 300), 0x000040u);
  EXPECT_EQ(pixel(400 + 120, 300), 0x00FF00u);

  // A copy that lacks vertices is not read: the surface's own positions are drawn.
  posed->vert_coords.resize(6);
  frame();
  mesh->Update();
  EXPECT_EQ(pixel(400 - 120, 300), 0xFF0000u);

  // Not posed: the shared positions.
  posed->vert_coords = left->vert_coords;
  mesh->anim_render = 0;
  for (int v = 0; v < 4; ++v) posed->vert_coords[v * 3 + 1] += 1;
  frame();
  mesh->Update();
  EXPECT_EQ(pixel(400 - 120, 300), 0xFF0000u);
}

// An animated pony shows the pose set last in every frame; a frame whose pose did not
// change is drawn from the positions skinned before, with nothing skinned again.
TEST_F(MeshRender, PonyShowsTheLastPoseAndSkinsOnlyAChangedOne) {
  // Four units tall, side on, six units ahead.
  auto place = [](TMesh& m) {
    const float s = 4 / (b3d::kPonyTop - b3d::kPonyGround);
    m.ScaleEntity(s, s, s);
    m.RotateEntity(0, 90, 0);
    m.PositionEntity(0, -s * (b3d::kPonyTop + b3d::kPonyGround) / 2, 6);
    m.EntityColor(255, 0, 0);
    m.EntityFX(1);
  };
  auto pony = b3dtest::load(b3d::ponyModel(b3d::PonyPart::Body));
  ASSERT_TRUE(pony);
  place(*pony);
  auto draw = [&] {
    frame();
    pony->Update();
    return picture();
  };

  pony->SetAnimTime(10);
  const auto first = draw();
  int shown = 0;
  for (std::size_t i = 0; i + 2 < first.size(); i += 3) shown += first[i] == 255;
  ASSERT_GT(shown, 2000);  // the pony fills a good part of the window
  pony->SetAnimTime(10);
  const unsigned long skinned = pony->skinnings;
  EXPECT_TRUE(draw() == first);
  pony->SetAnimTime(10);
  EXPECT_EQ(pony->skinnings, skinned);

  pony->SetAnimTime(300);
  const auto moved = draw();
  ASSERT_FALSE(moved == first);  // the two poses look different
  EXPECT_EQ(pony->skinnings, skinned + 1);

  // A pony posed only at the later time gives the very same picture.
  auto fresh = b3dtest::load(b3d::ponyModel(b3d::PonyPart::Body));
  ASSERT_TRUE(fresh);
  place(*fresh);
  fresh->SetAnimTime(300);
  frame();
  fresh->Update();
  EXPECT_TRUE(picture() == moved);
}

// The party's disc jockey, the one starter model drawn without a texture, takes the light
// of a point lamp like the farm's: shaded across its body and nowhere black, which it is
// not when its normals have no length.
TEST_F(MeshRender, StarterDiscJockeyIsShadedByAPointLight) {
  const b3d::Model* dj = nullptr;
  static const auto all = b3d::starterMeshes();
  for (const auto& [name, model] : all)
    if (name == "dj.b3d") dj = &model;
  ASSERT_TRUE(dj);
  auto mesh = b3dtest::load(*dj);
  ASSERT_TRUE(mesh);
  const float s = 4 / (b3d::kPonyTop - b3d::kPonyGround);
  mesh->ScaleEntity(s, s, s);
  mesh->RotateEntity(0, 90, 0);
  mesh->PositionEntity(0, -s * (b3d::kPonyTop + b3d::kPonyGround) / 2, 6);
  auto lamp = TLight::CreateLight(2);
  lamp->PositionEntity(-4, 5, 0);
  lamp->LightRange(10);
  TGlobal::AmbientLight(120, 120, 120);
  frame();
  mesh->Update();
  auto pm = plat::grabPixmap(0, 0, kWidth, kHeight);
  ASSERT_TRUE(pm);
  int shown = 0, black = 0;
  std::uint32_t brightest = 0;
  std::set<std::uint32_t> shades;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t p = pm->readPixel(x, y) & 0xFFFFFFu;
      if (p == 0x000040u) continue;  // the clear colour
      ++shown;
      black += red(p) < 16 && green(p) < 16 && blue(p) < 16;
      brightest = std::max(brightest, red(p));
      shades.insert(p);
    }
  ASSERT_GT(shown, 2000);
  EXPECT_EQ(black, 0);
  // Ambient alone gives its brush red 0.7 x 120 = 84 everywhere.
  EXPECT_GT(brightest, 84u + 60u);
  EXPECT_GT(shades.size(), 30u);
}

// A map screen draws its trees and signs in 2D right before an untextured mesh: the mesh
// keeps its own colour instead of a texel of the last picture (black where it is black).
TEST_F(MeshRender, UntexturedSurfaceAfterATwoDimensionalImageKeepsItsColour) {
  const auto image = [](std::uint32_t argb) {
    auto pm = plat::createPixmap(16, 16, plat::PixFormat::RGBA8888);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) pm->writePixel(x, y, argb);
    return plat::loadImage(*pm);
  };
  auto tree = image(0xFF00C000), sign = image(0xFF000000);
  auto white = solid("white.png", 0xFFFFFFFF);
  struct Case {
    const char* what;
    bool second_layer;  // a texture on the second layer only, the first left empty
  };
  for (const Case& c : {Case{"no texture", false}, Case{"second layer only", true}}) {
    auto cube = TMesh::CreateCube();
    cube->PositionEntity(0, 0, 5);
    cube->EntityColor(255, 0, 0);
    cube->EntityFX(1);
    if (c.second_layer) cube->EntityTexture(white, 0, 1);
    frame();
    Use2D();
    plat::setBlend(plat::kBlendAlpha);
    plat::drawImage(tree, 60, 20);
    plat::drawImage(sign, 20, 20);
    EnableStates();
    cube->Update();
    Use2D();
    EXPECT_EQ(pixel(400, 300), 0xFF0000u) << c.what;
    EXPECT_EQ(pixel(25, 25), 0x000000u) << c.what;  // the picture itself
    cube->FreeEntity();
  }
}

TEST_F(MeshRender, RenderPassDrawsTheListOnlyWhenAsked) {
  auto cube = TMesh::CreateCube();
  cube->PositionEntity(0, 0, 5);
  cube->EntityColor(0, 255, 0);
  cube->EntityFX(1);
  auto cam = camera();
  cam->CameraClsColor(0, 0, 64);

  auto glass = TMesh::CreateCube();
  glass->PositionEntity(3, 0, 4);
  glass->EntityAlpha(0.5f);
  glass->alpha_order = 7;
  cube->alpha_order = 7;

  TGlobal::RenderCamAndLite(*cam, 1, 0);
  EXPECT_EQ(pixel(400, 300), 0x000040u);
  EXPECT_FLOAT_EQ(glass->alpha_order, 25.0f);  // squared distance when blended
  EXPECT_EQ(cube->alpha_order, 0.0f);
  glass->FreeEntity();
  TGlobal::RenderCamAndLite(*cam, 1, 1);
  EXPECT_EQ(pixel(400, 300), 0x00FF00u);

  // A hidden camera changes nothing; one hidden through its parent is skipped by the
  // world render.
  cam->CameraClsColor(255, 255, 255);
  cam->HideEntity();
  TGlobal::RenderCamAndLite(*cam, 1, 1);
  EXPECT_EQ(pixel(400, 300), 0x00FF00u);
  auto parent = TPivot::CreatePivot();
  cam->ShowEntity();
  cam->EntityParent(parent);
  parent->HideEntity();
  RenderWorld();
  EXPECT_EQ(pixel(400, 300), 0x00FF00u);
  parent->ShowEntity();
  RenderWorld();
  EXPECT_EQ(pixel(10, 10), 0xFFFFFFu);
  EXPECT_EQ(pixel(400, 300), 0x00FF00u);

  // Culled: a mesh with a cull radius out of view is not drawn.
  cube->MeshCullRadius(2);
  cube->PositionEntity(0, 0, -5);
  RenderWorld();
  EXPECT_EQ(pixel(400, 300), 0xFFFFFFu);
}

TEST_F(MeshRender, OrthographicPassPlacesMeshesInTheFixedBox) {
  auto cube = TMesh::CreateCube();
  cube->ScaleEntity(100, 100, 100);
  cube->PositionEntity(500, 250, 300);
  cube->EntityColor(255, 255, 0);
  cube->EntityFX(1);
  auto cam = camera();
  TGlobal::RenderCamAndLite(*cam, 0, 1);
  // 2000 units over 800 x 600 pixels: x 500 lands at 600, y 250 at 300 - 75.
  EXPECT_EQ(pixel(600, 225), 0xFFFF00u);
  EXPECT_EQ(pixel(600 + 45, 225), 0x000000u);
  EXPECT_EQ(pixel(400, 300), 0x000000u);
}

TEST_F(MeshRender, SpriteFacesTheCameraWithItsTextureAdded) {
  auto tex = solid("spark.png", 0xFF804000);
  (void)tex;
  auto sprite = TSprite::LoadSprite(dir_.file("spark.png"), 1);
  sprite->PositionEntity(0, 0, 5);
  auto cam = camera();
  cam->CameraClsColor(0, 0, 64);
  cam->TurnEntity(0, 0, 30);  // roll: a facing sprite keeps its own
  TGlobal::RenderCamera(*cam);
  EXPECT_TRUE(near(pixel(400, 300), 0x804040, 3)) << std::hex << pixel(400, 300);
}

// One frame as a map screen builds it: the camera set-up, 2D ground, a lit textured
// mesh in its place, then 2D drawn over it.
TEST_F(MeshRender, MeshAndTwoDimensionalImagesShareOneFrame) {
  auto grass = plat::createPixmap(200, 100, plat::PixFormat::RGBA8888);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) grass->writePixel(x, y, 0xFF20A020);
  auto grass_image = plat::loadImage(*grass);

  auto skin = texture("skin.png", 1,
                      [](int x, int) -> std::uint32_t { return x < 32 ? 0xFFFFFFFF : 0xFFFF8000; });
  auto light = TLight::CreateLight(1);
  TGlobal::AmbientLight(0, 0, 0);
  auto pony = TMesh::CreateCube();
  pony->PositionEntity(0, 0, 5);
  pony->EntityTexture(skin);

  auto cam = camera();
  TGlobal::RenderCamAndLite(*cam, 1, 0);
  Use2D();
  for (int y = 0; y < kHeight; y += 100)
    for (int x = 0; x < kWidth; x += 200) plat::drawImage(grass_image, x, y);
  EnableStates();
  pony->Update();
  Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setColor(255, 255, 0);
  plat::drawRect(380, 200, 40, 20);  // a bar over the pony's head
  plat::setColor(255, 255, 255);

  EXPECT_EQ(pixel(100, 100), 0x20A020u);  // ground
  EXPECT_EQ(pixel(350, 300), 0xFFFFFFu);  // lit texture, left half
  EXPECT_EQ(pixel(450, 300), 0xFF8000u);  // lit texture, right half
  EXPECT_EQ(pixel(385, 210), 0xFFFF00u);  // 2D over the mesh
  EXPECT_EQ(pixel(385, 250), 0xFFFFFFu);  // mesh below the bar
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A dense mesh drawn small takes a lighter triangle list that still covers the same disc:
// no holes, no bites out of the outline. Drawn large it keeps every triangle.
TEST_F(MeshRender, DenseMeshDrawnSmallSendsFewerTrianglesForTheSamePicture) {
  if (!GLEW_VERSION_3_0) GTEST_SKIP() << "no primitive count query";
  struct Case {
    const char* what;
    float z;
    bool lighter;
  };
  const Case cases[] = {{"small", 6, true}, {"large", 3, false}};
  for (const Case& c : cases) {
    auto ball = TMesh::CreateMesh();
    TSurface& s = *ball->CreateSurface();
    denseSphere(s, 1, 40, 80);
    ball->PositionEntity(0, 0, c.z);
    ball->EntityColor(255, 0, 0);
    ball->EntityFX(1);
    frame();
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    ball->Update();
    glEndQuery(GL_PRIMITIVES_GENERATED);
    GLuint sent = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &sent);
    glDeleteQueries(1, &query);
    if (c.lighter)
      EXPECT_LT(int(sent), s.no_tris / 2) << c.what;
    else
      EXPECT_EQ(int(sent), s.no_tris) << c.what;

    // The disc's radius along the middle row, then every pixel well inside it is the
    // ball's and every pixel well outside is the clear colour.
    int right = 400;
    while (right < kWidth - 1 && pixel(right + 1, 300) == 0xFF0000u) ++right;
    const double r = right - 400 + 0.5;
    ASSERT_GT(r, 20) << c.what;
    int holes = 0, bites = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const double d = std::hypot(x + 0.5 - 400, y + 0.5 - 300);
        if (d < r - 1.5 && pixel(x, y) != 0xFF0000u) ++holes;
        if (d > r + 1.5 && pixel(x, y) != 0x000040u) ++bites;
      }
    EXPECT_EQ(holes, 0) << c.what;
    EXPECT_EQ(bites, 0) << c.what;
    ball->FreeEntity();
  }
}

// A model may reach as far as a float goes: the vertex loads as written, and the mesh is
// posed, measured, picked and drawn like any other (the sanitizers watch the arithmetic).
TEST_F(MeshRender, FarVertexLoadsAndItsMeshDrawsAndPicks) {
  const float cases[] = {1e30f, std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::infinity()};
  for (const float far : cases) {
    // A unit square round the middle, and a sliver from x 3 out to the far vertex.
    b3d::Node root = b3dtest::meshNode(
        "far", b3dtest::fan({b3dtest::vertex(-1, -1, 0), b3dtest::vertex(-1, 1, 0),
                             b3dtest::vertex(1, 1, 0), b3dtest::vertex(1, -1, 0)}));
    auto& verts = root.mesh->vertices.verts;
    for (auto [x, y] : {std::pair{3.0f, -1.0f}, {3.0f, 1.0f}, {far, 0.0f}})
      verts.push_back(b3dtest::vertex(x, y, 0));
    root.mesh->surfaces[0].tris.push_back({4, 5, 6});
    root.anim = b3d::Anim{0, 1, 30};
    root.children.push_back(b3dtest::boneNode("b", {{6, 1}}, {{1, {b3dtest::posKey(0, 0, 0, 0)}}}));
    b3d::Model model;
    model.roots.push_back(root);

    auto mesh = b3dtest::load(model);
    ASSERT_TRUE(mesh) << far;
    auto surf = mesh->GetSurface(1);
    EXPECT_EQ(surf->VertexX(6), far);
    EXPECT_EQ(mesh->MeshWidth(), far);  // from x -1 to the far vertex
    mesh->SetAnimTime(0);
    mesh->PositionEntity(0, 0, 10);
    mesh->EntityColor(255, 0, 0);
    mesh->EntityFX(1 + 16);

    frame();
    mesh->Update();
    EXPECT_EQ(pixel(400, 300), 0xFF0000u) << far;  // the square
    EXPECT_EQ(pixel(250, 300), 0x000040u) << far;  // left of everything
    EXPECT_EQ(pixel(400, 200), 0x000040u) << far;  // above the square
    // The sliver runs out to the right edge; a corner at infinity leaves the driver
    // nothing it can draw.
    if (std::isfinite(far)) {
      EXPECT_EQ(pixel(700, 300), 0xFF0000u) << far;
    }

    mesh->EntityPickMode(2, 0);
    EXPECT_EQ(TPick::LinePick(0, 0, 0, 0, 0, 20), mesh) << far;
    EXPECT_NEAR(TPick::PickedZ(), 10, 1e-4) << far;
    EXPECT_EQ(TPick::LinePick(-5, 0, 0, -5, 0, 20), nullptr) << far;
    mesh->FreeEntity();
  }
}

// A vertex whose x, y or z is not a number loads as written, as any other vertex does, and
// its mesh is posed, drawn near and small (through the lighter triangle list), picked,
// copied, scaled, fitted and smoothed: the sanitizers watch the arithmetic, and the mesh's
// other vertices come out as they would without it.
TEST_F(MeshRender, NaNVertexLoadsAndItsMeshDrawsPicksAndReshapes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    bool x, y, z;
  } cases[] = {{"x", true, false, false},
               {"y", false, true, false},
               {"z", false, false, true},
               {"all three", true, true, true}};
  // A dense unit sphere as a model file: one of its ring points is the odd vertex.
  auto sphere = TMesh::CreateMesh();
  TSurface& ball = *sphere->CreateSurface();
  denseSphere(ball, 1, 40, 80);
  constexpr int kOdd = 5;  // on the ring next to the top pole
  const int top = 0, bottom = ball.no_verts - 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    b3d::MeshData data;
    for (int v = 0; v < ball.no_verts; ++v) {
      b3d::Vertex vx = b3dtest::vertex(ball.VertexX(v), ball.VertexY(v), ball.VertexZ(v));
      if (v == kOdd) {
        if (c.x) vx.pos[0] = nan;
        if (c.y) vx.pos[1] = nan;
        if (c.z) vx.pos[2] = nan;
      }
      data.vertices.verts.push_back(vx);
    }
    b3d::Triangles tris;
    for (int t = 0; t < ball.no_tris; ++t)
      // A model file winds its triangles the other way round.
      tris.tris.push_back(
          {ball.TriangleVertex(t, 0), ball.TriangleVertex(t, 2), ball.TriangleVertex(t, 1)});
    data.surfaces.push_back(tris);
    b3d::Node root = b3dtest::meshNode("odd", data);
    root.anim = b3d::Anim{0, 1, 30};
    root.children.push_back(
        b3dtest::boneNode("b", {{kOdd, 1}, {top, 1}}, {{1, {b3dtest::posKey(0, 0, 0, 0)}}}));
    b3d::Model model;
    model.roots.push_back(root);

    auto mesh = b3dtest::load(model);
    ASSERT_TRUE(mesh);
    auto surf = mesh->GetSurface(1);
    ASSERT_EQ(surf->CountVertices(), ball.no_verts);
    EXPECT_EQ(std::isnan(surf->VertexX(kOdd)), c.x);
    EXPECT_EQ(std::isnan(surf->VertexY(kOdd)), c.y);
    EXPECT_EQ(std::isnan(surf->VertexZ(kOdd)), c.z);
    EXPECT_EQ(surf->VertexY(top), 1.0f);

    mesh->SetAnimTime(0);
    mesh->EntityColor(255, 0, 0);
    mesh->EntityFX(1);
    mesh->EntityPickMode(2, 0);
    struct Depth {
      float z;
      bool lighter;
    } depths[] = {{3, false}, {6, true}, {30, true}};
    for (const Depth& d : depths) {
      SCOPED_TRACE(d.z);
      mesh->PositionEntity(0, 0, d.z);
      frame();
      GLuint query = 0;
      if (GLEW_VERSION_3_0) {
        glGenQueries(1, &query);
        glBeginQuery(GL_PRIMITIVES_GENERATED, query);
      }
      mesh->Update();
      if (GLEW_VERSION_3_0) {
        glEndQuery(GL_PRIMITIVES_GENERATED);
        GLuint sent = 0;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &sent);
        glDeleteQueries(1, &query);
        if (d.lighter)
          EXPECT_LT(int(sent), surf->no_tris);
        else
          EXPECT_EQ(int(sent), surf->no_tris);
      }
      EXPECT_EQ(pixel(400, 300), 0xFF0000u);  // the ball's middle
      EXPECT_EQ(pixel(20, 20), 0x000040u);    // the corner, clear
      // A line down the middle meets the ball's near side.
      EXPECT_EQ(TPick::LinePick(0, 0, 0, 0, 0, 100), mesh);
      EXPECT_NEAR(TPick::PickedZ(), d.z - 1, 0.01);
    }

    // A copy shares the vertices; scaling, fitting and smoothing move every other vertex
    // as they would without the odd one, which stays not a number where it was.
    auto copy = std::dynamic_pointer_cast<TMesh>(mesh->CopyEntity(nullptr));
    ASSERT_TRUE(copy);
    auto cs = copy->GetSurface(1);
    const auto oddStays = [&] {
      EXPECT_TRUE(!c.x || std::isnan(cs->VertexX(kOdd)));
      EXPECT_TRUE(!c.y || std::isnan(cs->VertexY(kOdd)));
      EXPECT_TRUE(!c.z || std::isnan(cs->VertexZ(kOdd)));
    };
    oddStays();
    copy->ScaleMesh(2, 2, 2);
    EXPECT_EQ(cs->VertexY(top), 2.0f);
    EXPECT_EQ(cs->VertexY(bottom), -2.0f);
    EXPECT_EQ(copy->MeshHeight(), 4.0f);
    oddStays();
    copy->FitMesh(0, 0, 0, 1, 1, 1, 0);
    EXPECT_EQ(cs->VertexY(top), 1.0f);
    EXPECT_EQ(cs->VertexY(bottom), 0.0f);
    oddStays();
    copy->UpdateNormals();
    EXPECT_NEAR(cs->VertexNY(bottom), -1.0f, 1e-4);
    EXPECT_NEAR(cs->VertexNX(bottom), 0.0f, 1e-4);
    copy->FreeEntity();
    mesh->FreeEntity();
  }
  sphere->FreeEntity();
}

}  // namespace
