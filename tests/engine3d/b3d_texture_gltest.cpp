// Model textures load beside their model: one name in two model folders gives two
// images, and the record's settings land on each texture.
#include <gtest/gtest.h>

#include "engine3d/b3d_fixtures.h"
#include "engine3d/texture.h"
#include "platform/fs.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"
#include "support/temp_dir.h"

using namespace b3dtest;

namespace {

class B3DTextureGLTest : public GLTest {
 protected:
  // The texture list is shared by the whole process. It is emptied first so that a texture left by
  // an earlier test cannot be reused in place of a fresh load.
  void SetUp() override {
    GLTest::SetUp();
    TTexture::tex_list.clear();
    TTexture::ClearTextureFilters();
  }
  // The loop ends because FreeEntity takes the entity out of entity_list.
  void TearDown() override {
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
    TTexture::tex_list.clear();
  }

  // The size identifies the image, since the test tells files apart by texture width. A failed
  // ASSERT here returns from this helper only; the calling test is marked failed but runs on.
  void writePng(const std::string& path, int size) {
    auto pm = plat::createPixmap(size, size, plat::PixFormat::RGB888);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) pm->writePixel(x, y, 0xFF00FF00u);
    ASSERT_TRUE(plat::savePixmapPNG(*pm, path));
  }

  void writeModel(const std::string& path, const b3d::Model& m) {
    const b3d::Bytes bytes = b3d::write(m);
    testutil::writeFile(path, std::string(bytes.begin(), bytes.end()));
  }

  testutil::TempDir dir_;
};

TEST_F(B3DTextureGLTest, SameNameInTwoFoldersGivesTwoTextures) {
  ASSERT_TRUE(plat::createDirs(dir_.file("a")));
  ASSERT_TRUE(plat::createDirs(dir_.file("b")));
  writePng(dir_.file("a/skin.png"), 4);
  writePng(dir_.file("b/skin.png"), 8);
  writePng(dir_.file("a/other.png"), 2);

  b3d::Model m;
  m.roots.push_back(meshNode("root", fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)}, 0)));
  // The 65536 bit selects the second coordinate set: it arrives as coords 1 and is gone from
  // flags, while 8 stays. Only folder a holds other.png, so the same record gives model b no
  // texture in slot 1.
  m.textures = {{"skin.png", 65536 + 8, 3, 0.5f, 0.25f, 2, 4, 45}, {"c:\\art\\other.png", 1}};
  m.brush_texture_count = 2;
  m.brushes.push_back({});
  m.brushes[0].textures = {0, 1};
  writeModel(dir_.file("a/m.b3d"), m);
  writeModel(dir_.file("b/m.b3d"), m);

  // Textures are found beside the model, yet loading must leave the working directory as it was.
  const std::string before = plat::currentDir();
  auto ma = LoadAnimB3D(dir_.file("a/m.b3d"));
  auto mb = LoadAnimB3D(dir_.file("b/m.b3d"));
  EXPECT_EQ(plat::currentDir(), before);
  ASSERT_TRUE(ma && mb);
  auto ta = ma->GetSurface(1)->brush->tex[0], tb = mb->GetSurface(1)->brush->tex[0];
  ASSERT_TRUE(ta && tb);
  EXPECT_NE(ta->gltex, tb->gltex);
  EXPECT_EQ(ta->width, 4);
  EXPECT_EQ(tb->width, 8);
  EXPECT_NE(ta->file_abs, tb->file_abs);
  EXPECT_EQ(ta->file, "skin.png");
  EXPECT_EQ(ta->flags & (65536 | 8), 8);
  EXPECT_EQ(ta->coords, 1);
  EXPECT_EQ(ta->blend, 3);
  EXPECT_FLOAT_EQ(ta->u_pos, 0.5f);
  EXPECT_FLOAT_EQ(ta->v_pos, 0.25f);
  EXPECT_FLOAT_EQ(ta->u_scale, 2);
  EXPECT_FLOAT_EQ(ta->v_scale, 4);
  EXPECT_FLOAT_EQ(ta->angle, 45);
  // A Windows path: its bare name is found beside the model.
  auto other = ma->GetSurface(1)->brush->tex[1];
  ASSERT_TRUE(other);
  EXPECT_EQ(other->width, 2);
  EXPECT_FALSE(mb->GetSurface(1)->brush->tex[1]);

  // Loading the first model again shares its upload.
  auto again = LoadAnimB3D(dir_.file("a/m.b3d"));
  // ma still holds its skin.png texture, so the third load can find it and must reuse the same GL
  // name.
  EXPECT_EQ(again->GetSurface(1)->brush->tex[0]->gltex, ta->gltex);
}

}  // namespace
