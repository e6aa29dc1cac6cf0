/*
 * Runs texture loading and creation against a real GL context and reads the results back from GL.
 * Each test works in its own folder, with the static cache and filter rules emptied, and collects
 * debug lines in log_. A load resolves the name to an absolute path, applies the filter rules to
 * the flags and then looks in tex_list. A hit is a new TTexture that shares the GL texture and
 * pixmap of the cached one. Most tests follow from that sharing: what makes two loads the same,
 * and when the GL texture may be deleted.
 */
#include <GL/glew.h>

#include <string>
#include <vector>

#include "engine3d/brush.h"
#include "engine3d/global.h"
#include "engine3d/texture.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"
#include "support/temp_dir.h"

namespace {

// Loads run in a fresh folder with an empty cache and no filter rules.
class TextureGLTest : public GLTest {
 protected:
  // The old folder has to be read before the change, as TearDown returns to it. The cache and the
  // filter rules are static and would otherwise carry over from one test to the next.
  void SetUp() override {
    GLTest::SetUp();
    old_dir_ = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir_.path()));
    TTexture::tex_list.clear();
    TTexture::ClearTextureFilters();
    plat::setDebugLogSink([this](const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    // The sink captures this, so it must be removed before the fixture is destroyed.
    plat::setDebugLogSink(nullptr);
    TTexture::tex_list.clear();
    TTexture::ClearTextureFilters();
    plat::changeDir(old_dir_);
  }

  // A w x h picture filled with one colour (0xRRGGBB).
  void writePng(const std::string& name, int w, int h, std::uint32_t rgb = 0xFF0000) {
    // Pixels are written as 0xAARRGGBB, so the top byte is set to make them opaque.
    auto pm = plat::createPixmap(w, h, plat::PixFormat::RGB888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pm->writePixel(x, y, 0xFF000000u | rgb);
    ASSERT_TRUE(plat::savePixmapPNG(*pm, dir_.file(name)));
  }

  // A cube map is bound as a whole but its sizes are asked per face, so target may be a face while
  // the binding uses GL_TEXTURE_CUBE_MAP. A level that was never uploaded reports width 0, which
  // the tests use to show that it does not exist. The 2D or cube binding is left at 0.
  static GLint levelWidth(GLenum target, GLuint tex, int level) {
    GLint w = 0;
    glBindTexture(target == GL_TEXTURE_2D ? GL_TEXTURE_2D : GL_TEXTURE_CUBE_MAP, tex);
    glGetTexLevelParameteriv(target, level, GL_TEXTURE_WIDTH, &w);
    glBindTexture(target == GL_TEXTURE_2D ? GL_TEXTURE_2D : GL_TEXTURE_CUBE_MAP, 0);
    return w;
  }

  testutil::TempDir dir_;
  std::string old_dir_;
  std::vector<std::string> log_;
};

TEST_F(TextureGLTest, LoadsByLastPathComponentWhenThePathIsMissing) {
  writePng("body.png", 4, 4);
  // The folder does not exist here, so the load falls back to the part after the last separator,
  // and a backslash counts as one.
  auto t = TTexture::LoadTexture("textures\\body.png", 1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->file, "body.png");
  EXPECT_EQ(t->file_abs, plat::currentDir() + "/body.png");
  EXPECT_EQ(t->TextureName(), t->file_abs);
  EXPECT_NE(t->gltex, 0u);
  EXPECT_EQ(t->flags, 1);
  ASSERT_EQ(TTexture::tex_list.size(), 1u);
  EXPECT_EQ(TTexture::tex_list.front(), t);
}

TEST_F(TextureGLTest, MissingAndUndecodableFilesGiveNullAndADebugLine) {
  EXPECT_EQ(TTexture::LoadTexture("gfx/none.png", 1), nullptr);
  // The file starts with a valid PNG signature, so it is the decoding that has to fail, not the
  // recognition of the format.
  testutil::writeFile(dir_.file("broken.png"), "\x89PNG\r\n\x1a\nnot really a picture");
  testutil::writeFile(dir_.file("empty.jpg"), "");
  EXPECT_EQ(TTexture::LoadTexture("broken.png", 1), nullptr);
  EXPECT_EQ(TTexture::LoadTexture("empty.jpg", 1), nullptr);
  EXPECT_EQ(TTexture::LoadCubeMapTexture("broken.png", 128), nullptr);
  EXPECT_EQ(TTexture::LoadTexture(".", 1), nullptr);  // a folder
  EXPECT_TRUE(TTexture::tex_list.empty());
  // Five loads failed above, each leaving at least one line. Checking the size first keeps the
  // indexing below in range.
  ASSERT_GE(log_.size(), 5u);
  EXPECT_EQ(log_[0], "ERROR: Cannot find texture: none.png");
  EXPECT_NE(log_[1].find("broken.png"), std::string::npos);
}

TEST_F(TextureGLTest, CacheHitsShareTheUploadPerFlagSet) {
  writePng("a.png", 8, 8);
  auto first = TTexture::LoadTexture("a.png", 1);
  // The two spellings resolve to one absolute path, so they share an entry. Flags are part of the
  // key, so the load with 2 uploads again.
  auto hit = TTexture::LoadTexture("./a.png", 1);  // the same file
  auto by_path = TTexture::LoadTexture(dir_.file("a.png"), 1);
  auto other = TTexture::LoadTexture("a.png", 2);
  ASSERT_TRUE(first && hit && by_path && other);
  EXPECT_NE(first, hit);
  EXPECT_EQ(hit->gltex, first->gltex);
  EXPECT_EQ(hit->pixmap, first->pixmap);
  EXPECT_EQ(by_path->gltex, first->gltex);
  // Each answers its own name after the folder, as it was given; a whole path as it stands.
  const std::string cwd = plat::currentDir();
  EXPECT_EQ(first->TextureName(), cwd + "/a.png");
  EXPECT_EQ(hit->TextureName(), cwd + "/./a.png");
  EXPECT_EQ(by_path->TextureName(), dir_.file("a.png"));
  EXPECT_EQ(first->TextureWidth(), 8);
  EXPECT_EQ(hit->TextureWidth(), 0);  // a hit uploads nothing
  EXPECT_EQ(hit->TextureHeight(), 0);
  EXPECT_NE(other->gltex, first->gltex);
  // Only the two uploads are listed; hits are not added to the cache.
  EXPECT_EQ(TTexture::tex_list.size(), 2u);

  // A hit keeps its own per-use settings.
  hit->TextureBlend(3);
  // Blend belongs to each TTexture, not to the shared upload, so the first one keeps 2.
  EXPECT_EQ(first->blend, 2);
}

TEST_F(TextureGLTest, CacheKeyIsTheAbsolutePathNotTheName) {
  ASSERT_TRUE(plat::createDirs(dir_.file("one")));
  ASSERT_TRUE(plat::createDirs(dir_.file("two")));
  // The second name only looks like a drive path. If it were taken as a whole path, both folders
  // would give the same key and the second load would return the red texture.
  for (const std::string name : {"skin.png", "c:skin.png"}) {
    TTexture::tex_list.clear();
    writePng("one/" + name, 2, 2, 0xFF0000);
    writePng("two/" + name, 2, 2, 0x0000FF);
    ASSERT_TRUE(plat::changeDir(dir_.file("one")));
    auto red = TTexture::LoadTexture(name, 1);
    ASSERT_TRUE(plat::changeDir(dir_.file("two")));
    auto blue = TTexture::LoadTexture(name, 1);
    ASSERT_TRUE(red && blue) << name;
    EXPECT_NE(red->gltex, blue->gltex) << name;
    EXPECT_EQ(TTexture::tex_list.size(), 2u) << name;
  }
}

TEST_F(TextureGLTest, FilterRuleMakesLoadsMipmappedDownToOnePixel) {
  TTexture::TextureFilter("", 9);
  writePng("wide.png", 512, 256);
  auto t = TTexture::LoadTexture("wide.png", 1);
  ASSERT_NE(t, nullptr);
  // The rule adds 8, the mipmap flag, to the requested 1.
  EXPECT_EQ(t->flags, 9);
  EXPECT_EQ(t->CountMipmaps(), 0);  // loads do not record their levels
  ASSERT_NE(t->pixmap, nullptr);
  // The pixmap is halved in place of being kept at full size, so after the upload only the
  // smallest level is left in memory.
  EXPECT_EQ(t->pixmap->width(), 1);
  EXPECT_EQ(t->pixmap->height(), 1);
  EXPECT_EQ(levelWidth(GL_TEXTURE_2D, t->gltex, 0), 512);
  EXPECT_EQ(levelWidth(GL_TEXTURE_2D, t->gltex, 8), 2);
  // 512 halves to 1 in nine steps, so levels 0 to 9 exist and level 10 does not. The height
  // reaches 1 a level earlier and stays there.
  EXPECT_EQ(levelWidth(GL_TEXTURE_2D, t->gltex, 9), 1);
  EXPECT_EQ(levelWidth(GL_TEXTURE_2D, t->gltex, 10), 0);

  // Without the rule a load is a single level, and loads with 1 and 9 no longer share.
  TTexture::ClearTextureFilters();
  auto plain = TTexture::LoadTexture("wide.png", 1);
  EXPECT_EQ(plain->flags, 1);
  EXPECT_NE(plain->gltex, t->gltex);
  EXPECT_EQ(levelWidth(GL_TEXTURE_2D, plain->gltex, 1), 0);
}

// A file its writer has just written is uploaded from the writer's pixels, as a load of
// that file: the same name, filter flags, sizes and cache entry, which a later load shares.
TEST_F(TextureGLTest, DecodedLoadIsALoadOfTheFileFromGivenPixels) {
  TTexture::TextureFilter("", 9);
  auto given = plat::createPixmap(300, 200, plat::PixFormat::RGB888);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) given->writePixel(x, y, 0xFF2040C0u);
  ASSERT_TRUE(plat::savePixmapPNG(*given, dir_.file("made.png")));
  // The file must already exist under this name, because the path check is the same as for a
  // normal load. The pixels given replace only the decoding.
  auto t = TTexture::LoadDecoded("made.png", given, 1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->file, "made.png");
  EXPECT_EQ(t->file_abs, plat::currentDir() + "/made.png");
  EXPECT_EQ(t->flags, 9);
  EXPECT_EQ(t->TextureWidth(), 512);
  EXPECT_EQ(levelWidth(GL_TEXTURE_2D, t->gltex, 9), 1);
  ASSERT_EQ(TTexture::tex_list.size(), 1u);
  EXPECT_EQ(TTexture::tex_list.front(), t);
  // The picture is one flat colour, so scaling to 512 x 256 and averaging down to one pixel must
  // give exactly that colour.
  EXPECT_EQ(t->pixmap->readPixel(0, 0), 0xFF2040C0u);  // the smallest level of the pixels
  EXPECT_EQ(given->format(), plat::PixFormat::RGB888);  // the writer's pixels untouched
  auto again = TTexture::LoadTexture("made.png", 1);
  // The entry was stored under the path and final flags of a normal load, so this one is a hit and
  // adds nothing.
  EXPECT_EQ(again->gltex, t->gltex);
  EXPECT_EQ(TTexture::tex_list.size(), 1u);
  // Only a file that stands there is loaded, pixels or not; empty pixels load nothing.
  EXPECT_EQ(TTexture::LoadDecoded("gone.png", given, 1), nullptr);
  writePng("empty.png", 2, 2);
  EXPECT_EQ(TTexture::LoadDecoded("empty.png", plat::createPixmap(0, 0), 1), nullptr);
  EXPECT_EQ(TTexture::tex_list.size(), 1u);
}

TEST_F(TextureGLTest, SizesAreRaisedToPowersOfTwo) {
  writePng("odd.png", 300, 200);
  auto t = TTexture::LoadTexture("odd.png", 1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->TextureWidth(), 512);
  EXPECT_EQ(t->TextureHeight(), 256);
  EXPECT_EQ(levelWidth(GL_TEXTURE_2D, t->gltex, 0), 512);

  auto c = TTexture::CreateTexture(100, 50, 8, 1);
  // Each side is raised on its own to the next power of two: 100 to 128 and 50 to 64. From 128 it
  // takes 7 halvings to reach 1, and level 2 is 128 / 4 = 32.
  EXPECT_EQ(c->TextureWidth(), 128);
  EXPECT_EQ(c->TextureHeight(), 64);
  EXPECT_EQ(c->CountMipmaps(), 7);
  EXPECT_EQ(c->MipmapWidth(2), 32);
  EXPECT_EQ(c->MipmapWidth(8), 0);
  EXPECT_EQ(levelWidth(GL_TEXTURE_2D, c->gltex, 7), 1);
  EXPECT_TRUE(c->file.empty());

  // Creations take no filter rule.
  TTexture::TextureFilter("", 9);
  // Zero and negative sizes are raised to 1, so a creation still yields a usable texture.
  auto d = TTexture::CreateTexture(0, -3, 1, 1);
  EXPECT_EQ(d->flags, 1);
  EXPECT_EQ(d->TextureWidth(), 1);
  EXPECT_EQ(d->TextureHeight(), 1);
  EXPECT_EQ(d->CountMipmaps(), 0);
}

TEST_F(TextureGLTest, CubeStripsSplitIntoSixFaces) {
  struct Case {
    int strip_w, face_w;
  };
  // The strip holds six faces side by side, so a face is a sixth of the width rounded down. With
  // 601 pixels the odd last column is left over and faces stay 100 wide.
  for (Case c : {Case{600, 100}, Case{601, 100}}) {
    const std::string name = "cube" + std::to_string(c.strip_w) + ".png";
    writePng(name, c.strip_w, 100);
    auto t = TTexture::LoadTexture(name, 128);  // the cube flag hands over to the cube path
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TextureWidth(), c.face_w);
    EXPECT_EQ(t->TextureHeight(), 100);
    EXPECT_EQ(t->CountMipmaps(), 0);
    for (const auto& face : t->cube_pixmap) {
      ASSERT_NE(face, nullptr);
      EXPECT_EQ(face->width(), c.face_w);
    }
    EXPECT_EQ(levelWidth(GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, t->gltex, 0), c.face_w);
  }

  auto made = TTexture::CreateCubeMapTexture(16, 16, 128 | 8, 1);
  // Levels are counted without the full-size one: 16 goes to 8, 4, 2 and 1.
  EXPECT_EQ(made->CountMipmaps(), 4);
  EXPECT_EQ(made->cube_pixmap[5]->width(), 1);  // each face keeps its smallest level
  EXPECT_EQ(levelWidth(GL_TEXTURE_CUBE_MAP_POSITIVE_X, made->gltex, 4), 1);
}

TEST_F(TextureGLTest, FreedTextureIsReloadedAndItsGLTextureDeletedWithTheLastHolder) {
  writePng("body.png", 4, 4);
  auto first = TTexture::LoadTexture("body.png", 1);
  auto hit = TTexture::LoadTexture("body.png", 1);
  const GLuint name = first->gltex;
  ASSERT_TRUE(glIsTexture(name));

  // Freeing empties this object and removes its cache entry, but only gives up its share of the GL
  // texture.
  first->FreeTexture();
  EXPECT_EQ(first->gltex, 0u);
  EXPECT_EQ(first->pixmap, nullptr);
  EXPECT_TRUE(TTexture::tex_list.empty());
  EXPECT_TRUE(glIsTexture(name)) << "the cache hit still draws with it";

  auto again = TTexture::LoadTexture("body.png", 1);
  // The old name is still in use by the hit, so GL cannot hand it out again and the comparison is
  // reliable.
  EXPECT_NE(again->gltex, name);
  EXPECT_EQ(TTexture::tex_list.size(), 1u);

  // Neither the cache nor the freed object holds the old texture any more, so this was the last
  // reference and GL deletes it.
  hit.reset();
  EXPECT_FALSE(glIsTexture(name));
}

TEST_F(TextureGLTest, UncachedTextureKeepsDrawingUntilItsLastHolderGoes) {
  writePng("newbody.png", 4, 4, 0x00FF00);
  auto worn = TTexture::LoadTexture(dir_.file("newbody.png"), 1);
  const GLuint old_name = worn->gltex;

  // The wardrobe rewrites the file and drops it from the cache, by either name.
  writePng("newbody.png", 4, 4, 0xFF00FF);
  // The texture was loaded by its full path and is dropped by its bare name; both must resolve to
  // the same key. Unlike FreeTexture, this leaves the loaded object intact.
  TTexture::UncacheTexture("newbody.png");
  EXPECT_TRUE(TTexture::tex_list.empty());
  EXPECT_TRUE(glIsTexture(old_name));

  auto fresh = TTexture::LoadTexture(dir_.file("newbody.png"), 1);
  EXPECT_NE(fresh->gltex, old_name);
  std::vector<std::uint8_t> texel(4 * 4 * 4);
  glBindTexture(GL_TEXTURE_2D, fresh->gltex);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  // Full red and no green is the new magenta picture. The old green one would read 0 and 255 here.
  EXPECT_EQ(texel[0], 255);
  EXPECT_EQ(texel[1], 0);

  // With its cache entry gone, worn is the last holder of the old upload. The fresh texture under
  // the same path must survive this.
  worn.reset();  // the old pony texture is let go
  EXPECT_FALSE(glIsTexture(old_name));
  EXPECT_TRUE(glIsTexture(fresh->gltex));
}

TEST_F(TextureGLTest, UploadLeavesTheBindingAndUnpackStateAlone) {
  GLuint mine = 0;
  glGenTextures(1, &mine);
  glBindTexture(GL_TEXTURE_2D, mine);
  // Both values differ from GL's defaults of 0 and 4, so an upload that reset them to the defaults
  // instead of restoring them would be noticed.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 3);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  writePng("x.png", 5, 3);
  auto t = TTexture::LoadTexture("x.png", 9);
  auto c = TTexture::CreateCubeMapTexture(4, 4, 128, 1);
  GLint bound = 0, row = 0, align = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGetIntegerv(GL_UNPACK_ROW_LENGTH, &row);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &align);
  EXPECT_EQ(GLuint(bound), mine);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(align, 1);
  // The GL state outlives this test, so the defaults are put back for whatever runs next.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDeleteTextures(1, &mine);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TextureGLTest, BackBufferCopyTakesTheTopLeftCorner) {
  // GL counts window rows from the bottom, so finding the top left corner takes the window height.
  TGlobal::height = kHeight;
  plat::setColor(255, 0, 0);
  plat::drawRect(0, 0, 32, 32);
  plat::setColor(0, 0, 255);
  plat::drawRect(32, 0, 32, 32);
  // The drawing colour is shared state, so it goes back to white before anything else draws.
  plat::setColor(255, 255, 255);
  auto t = TTexture::CreateTexture(64, 32, 1, 1);
  t->BackBufferToTex(0);
  std::vector<std::uint8_t> texels(64 * 32 * 4);
  glBindTexture(GL_TEXTURE_2D, t->gltex);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  // Rows are 64 texels of 4 bytes, and the red and blue squares meet at x = 32. (5, 5) therefore
  // falls in red and (40, 20) in blue.
  auto at = [&](int x, int y) { return &texels[(y * 64 + x) * 4]; };
  EXPECT_EQ(at(5, 5)[0], 255);
  EXPECT_EQ(at(5, 5)[2], 0);
  EXPECT_EQ(at(40, 20)[0], 0);
  EXPECT_EQ(at(40, 20)[2], 255);
}

}  // namespace

namespace {

TEST_F(TextureGLTest, LoadBrushPutsTheCachedTextureInSlotZero) {
  writePng("skin.png", 4, 4);
  auto a = TBrush::LoadBrush("skin.png", 1, 0.5f, 7.0f);
  auto b = TBrush::LoadBrush("skin.png", 1);
  ASSERT_NE(a->tex[0], nullptr);
  EXPECT_EQ(a->no_texs, 1);
  // The second load finds the same file and flags in the cache, and two brushes drawing with one
  // upload must compare as equal.
  EXPECT_EQ(TBrush::CompareBrushes(a, b), 1);

  log_.clear();
  auto missing = TBrush::LoadBrush("nowhere.png", 1);
  ASSERT_NE(missing, nullptr);
  // A failed load still gives a brush with one counted slot, so no_texs alone does not tell
  // whether there is a texture to draw.
  EXPECT_EQ(missing->no_texs, 1);
  EXPECT_EQ(missing->tex[0], nullptr);
  EXPECT_EQ(log_.size(), 1u);
}

}  // namespace
