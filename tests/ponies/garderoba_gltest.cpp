// The body texture composition on real files: each pony keeps its own texture, layers
// go on in order, and a composition that fails leaves the texture the body had.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <utility>

#include "engine3d/brush.h"
#include "engine3d/gl_scene_fixture.h"
#include "engine3d/mesh.h"
#include "engine3d/procedural.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "ponies/garderoba.h"
#include "ponies/kucyk.h"
#include "ponies/look_cache.h"
#include "ponies/manager_3d.h"
#include "profiles/game_reset.h"
#include "shell/user_folders.h"
#include "support/gl_fixture.h"
#include "support/temp_dir.h"

namespace {

class Composition : public Scene3DTest {
 protected:
  void SetUp() override {
    Scene3DTest::SetUp();
    before_ = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));  // the starter images
    savedDocs_ = myDocsFolder;
    myDocsFolder = docs_.path();
    plat::createDirs(myDocsFolder + "/data");
    c3d = std::make_shared<T3DManager>();
    c3d->setupFiles();
  }
  void TearDown() override {
    c3d.reset();
    myDocsFolder = savedDocs_;
    plat::changeDir(before_);
    Scene3DTest::TearDown();
  }

  // A pony whose body is a bare mesh, to be textured.
  static std::shared_ptr<TKucyk> pony(int body) {
    auto k = std::make_shared<TKucyk>();
    k->mesh = CreateMesh();
    k->aktywnaTexturaBody = body;
    return k;
  }
  static std::shared_ptr<TTexture> textureOf(const TKucyk& k) { return k.mesh->brush->tex[0]; }
  // Middle of the flank band of a texture's picture, as 0xRRGGBB.
  static std::uint32_t flank(const TTexture& t) { return t.pixmap->readPixel(40, 120) & 0xFFFFFFu; }
  static int red(std::uint32_t c) { return int(c >> 16); }
  static int blue(std::uint32_t c) { return int(c & 0xFF); }

  // The textures drawn full-bright on cubes left and right of the middle: the colours
  // seen at their centres, as 0xRRGGBB.
  std::pair<std::uint32_t, std::uint32_t> drawn(const std::shared_ptr<TTexture>& left,
                                                const std::shared_ptr<TTexture>& right) {
    auto cam = camera();
    TGlobal::AmbientLight(255, 255, 255);
    TGlobal::RenderCamAndLite(*cam, 1, 0);
    for (auto [t, x] : {std::pair{left, -1.2f}, {right, 1.2f}}) {
      auto cube = CreateCube();
      EntityTexture(cube, t, 0, 0);
      EntityFX(cube, 1);
      PositionEntity(cube, x, 0, 5);
      cube->Update();
    }
    return {pixel(400 - 95, 300), pixel(400 + 95, 300)};
  }
  static bool isBlue(std::uint32_t c) { return blue(c) > red(c) + 40; }
  static bool isRed(std::uint32_t c) { return red(c) > blue(c) + 40; }

  std::string before_, savedDocs_;
  testutil::TempDir docs_;
};

TEST_F(Composition, TwoPoniesComposedInTurnKeepTheirOwnTextures) {
  auto blue_ = pony(0), red_ = pony(8);
  blue_->updateTextury();
  const auto first = textureOf(*blue_);
  ASSERT_TRUE(first);
  red_->updateTextury();
  const auto second = textureOf(*red_);
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  EXPECT_EQ(textureOf(*blue_), first);
  EXPECT_NE(first->gltex, second->gltex);
  EXPECT_GT(blue(flank(*first)), red(flank(*first)) + 40);
  EXPECT_GT(red(flank(*second)), blue(flank(*second)) + 40);
  // Only the latest composition stays in the cache, under the per-user file's name.
  int cached = 0;
  for (const auto& t : TTexture::tex_list)
    if (t->file == composedBodyFile()) {
      ++cached;
      EXPECT_EQ(t, second);
    }
  EXPECT_EQ(cached, 1);

  // Both show in their own colour when drawn.
  auto cam = camera();
  TGlobal::AmbientLight(255, 255, 255);
  TGlobal::RenderCamAndLite(*cam, 1, 0);
  for (auto [k, x] : {std::pair{blue_, -1.2f}, {red_, 1.2f}}) {
    auto cube = CreateCube();
    EntityTexture(cube, textureOf(*k), 0, 0);
    EntityFX(cube, 1);
    PositionEntity(cube, x, 0, 5);
    cube->Update();
  }
  const std::uint32_t left = pixel(400 - 95, 300), right = pixel(400 + 95, 300);
  EXPECT_GT(blue(left), red(left) + 40) << std::hex << left;
  EXPECT_GT(red(right), blue(right) + 40) << std::hex << right;
}

TEST_F(Composition, LayersGoOnInOrderTattooSocksScarf) {
  // Three opaque overlays over one corner pixel each, the scarf over all of them.
  const auto overlay = [&](const std::string& name, std::uint32_t argb, int w) {
    auto pm = plat::createPixmap(w, 1, plat::PixFormat::RGBA8888);
    for (int x = 0; x < w; ++x) pm->writePixel(x, 0, argb);
    const std::string path = docs_.file(name);
    EXPECT_TRUE(plat::savePixmapPNG(*pm, path));
    return path;
  };
  c3d->tatooTexFile[0] = overlay("t.png", 0xFFFF0000u, 3);
  c3d->socksTexFile[1] = overlay("s.png", 0xFF00FF00u, 2);
  c3d->chustyTexFile[1] = overlay("c.png", 0xFF0000FFu, 1);
  auto k = pony(6);
  k->aktywnyTatuaz = 1;
  k->aktywneSkarpety = 1;
  k->aktywnaChusta = 1;
  k->updateTextury();
  auto written = plat::loadPixmap(composedBodyFile());
  ASSERT_TRUE(written);
  EXPECT_EQ(written->width(), 256);
  EXPECT_EQ(written->readPixel(0, 0) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(written->readPixel(1, 0) & 0xFFFFFFu, 0x00FF00u);
  EXPECT_EQ(written->readPixel(2, 0) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_GT(written->readPixel(3, 0) & 0xFFu, 200u);  // the white body
}

TEST_F(Composition, StarterOverlaysLieInTheirBands) {
  auto k = pony(6);
  k->aktywnyTatuaz = 1;
  k->aktywneSkarpety = 1;
  k->aktywnaChusta = 1;
  k->updateTextury();
  auto out = plat::loadPixmap(composedBodyFile());
  auto bare = plat::loadPixmap(c3d->bodyTexFile[6]);
  ASSERT_TRUE(out && bare);
  // Rows that differ from the bare body: the scarf's, the tattoo's and the socks'.
  std::vector<int> changed;
  for (int y = 0; y < 256; ++y) {
    int n = 0;
    for (int x = 0; x < 256; ++x)
      n += (out->readPixel(x, y) & 0xFFFFFFu) != (bare->readPixel(x, y) & 0xFFFFFFu);
    if (n > 0) changed.push_back(y);
  }
  ASSERT_FALSE(changed.empty());
  for (int y : changed)
    EXPECT_TRUE((y >= 30 && y <= 62) || (y >= 64 && y <= 159) || (y >= 196 && y <= 232)) << y;
  EXPECT_NE(std::find(changed.begin(), changed.end(), 45), changed.end());   // scarf
  EXPECT_NE(std::find(changed.begin(), changed.end(), 97), changed.end());   // tattoo
  EXPECT_NE(std::find(changed.begin(), changed.end(), 215), changed.end());  // socks
}

TEST_F(Composition, AMissingBodyImageKeepsTheTextureTheBodyHad) {
  auto k = pony(0);
  k->updateTextury();
  const auto kept = textureOf(*k);
  ASSERT_TRUE(kept);
  c3d->bodyTexFile[4] = "gfx/3d/body/none.jpg";
  k->aktywnaTexturaBody = 4;
  testing::internal::CaptureStdout();
  k->updateTextury();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(textureOf(*k), kept);
  EXPECT_NE(out.find("gfx/3d/body/none.jpg"), std::string::npos) << out;
}

TEST_F(Composition, AnUnwritableFolderGivesTheComposedPixelsFromMemory) {
  auto k = pony(0);
  k->updateTextury();
  const auto before = textureOf(*k);
  ASSERT_TRUE(before);
  std::filesystem::remove_all(myDocsFolder + "/data");
  testutil::writeFile(myDocsFolder + "/data", "not a folder");
  k->aktywnaTexturaBody = 8;
  testing::internal::CaptureStdout();
  k->updateTextury();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("/data/newbody.png"), std::string::npos) << out;
  const auto now = textureOf(*k);
  ASSERT_TRUE(now);
  EXPECT_NE(now, before);
  EXPECT_NE(now->gltex, 0u);
  // The red body's pixels, not the black of a texture that never loaded.
  auto bare = plat::loadPixmap(c3d->bodyTexFile[8]);
  ASSERT_TRUE(bare);
  EXPECT_EQ(flank(*now), bare->readPixel(40, 120) & 0xFFFFFFu);
  EXPECT_GT(red(flank(*now)), blue(flank(*now)) + 40);
  // Nothing in the cache under a file that was never written.
  for (const auto& t : TTexture::tex_list) EXPECT_NE(t, now);
}

TEST_F(Composition, AMissingOverlayIsLeftOutWithALine) {
  c3d->tatooTexFile[2] = "gfx/3d/tatoo/none.png";
  auto k = pony(8);
  k->aktywnyTatuaz = 3;
  k->aktywneSkarpety = 2;
  testing::internal::CaptureStdout();
  k->updateTextury();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("gfx/3d/tatoo/none.png"), std::string::npos) << out;
  ASSERT_TRUE(textureOf(*k));
  auto written = plat::loadPixmap(composedBodyFile());
  auto socks = plat::loadPixmap(c3d->socksTexFile[2]);
  ASSERT_TRUE(written && socks);
  EXPECT_EQ(written->readPixel(10, 215) & 0xFFFFFFu, socks->readPixel(10, 215) & 0xFFFFFFu);
}

TEST_F(Composition, WardrobePreviewTakesTheTattooAndKeepsFarmPoniesTextures) {
  auto farmPony = pony(0);
  farmPony->updateTextury();
  const auto farmTexture = textureOf(*farmPony);
  TGarderoba g;
  g.kucyk = CreateMesh();
  g.aktywnaTexturaBody = 8;
  g.zrobTatuaz(g.kucyk, 2, g.aktywnaTexturaBody, 0);
  EXPECT_EQ(g.aktywnyTatuaz, 2);
  EXPECT_EQ(g.zakupyTatuaz, 0);
  ASSERT_TRUE(g.kucyk->brush->tex[0]);
  EXPECT_NE(g.kucyk->brush->tex[0], farmTexture);
  EXPECT_EQ(textureOf(*farmPony), farmTexture);
  EXPECT_GT(red(flank(*g.kucyk->brush->tex[0])), blue(flank(*g.kucyk->brush->tex[0])) + 40);
}

// A hair or tail colour whose picture cannot be found takes the old colour off the part:
// the layer is left without a texture while the wardrobe holds the new colour.
TEST_F(Composition, AWardrobeColourWithoutItsPictureLeavesThePartBare) {
  for (const bool tail : {false, true}) {
    TGarderoba g;
    for (std::size_t i = 0; i < 5; ++i) {
      g.wlosy[i] = CreateMesh();
      g.ogony[i] = CreateMesh();
    }
    g.aktywneWlosy = 1;
    g.aktywnyOgon = 2;
    auto& files = tail ? c3d->ogonTexFile : c3d->wlosyTexFile;
    const auto colour = [&](int n) {
      tail ? g.zmienTextureOgona(n, 0) : g.zmienTextureWlosow(n, 0);
    };
    const auto& part = tail ? g.ogony[2] : g.wlosy[1];
    const auto worn = [&part] {
      const auto& t = part->brush->tex[0];
      return t ? t->file : std::string("none");
    };
    colour(3);
    EXPECT_EQ(worn(), files[3]) << tail;
    files[4] = "gfx/3d/wlosy/wlosyNiebieskozielone.jpg";
    colour(4);
    EXPECT_EQ(worn(), "none") << tail;
    EXPECT_EQ(tail ? g.aktywnaTexturaOgona : g.aktywnaTexturaWlosow, 4) << tail;
    colour(3);  // a picture that is there dresses the part again
    EXPECT_EQ(worn(), files[3]) << tail;
  }
  // A higher layer is added over the ones below, and is emptied the same way.
  TGarderoba g;
  auto part = CreateMesh();
  g.zmienTextureElementu(part, c3d->wlosyTexFile[3], 1);
  ASSERT_TRUE(part->brush->tex[1]);
  EXPECT_EQ(part->brush->tex[1]->blend, 3);
  g.zmienTextureElementu(part, "gfx/3d/wlosy/wlosyNiebieskozielone.jpg", 1);
  EXPECT_FALSE(part->brush->tex[1]);
}

// Ponies that look alike wear one upload; a look changed for one of them, in the wardrobe
// or on the pony, never shows on the others.
TEST_F(Composition, AlikePoniesShareOneUploadAndALookChangeStaysOnItsPony) {
  auto a = pony(0), b = pony(0);
  a->aktywnyTatuaz = b->aktywnyTatuaz = 1;
  a->updateTextury();
  b->updateTextury();
  const auto worn = textureOf(*a);
  ASSERT_TRUE(worn && textureOf(*b));
  EXPECT_NE(textureOf(*b), worn);                 // each its own texture object
  EXPECT_EQ(textureOf(*b)->gltex, worn->gltex);   // on one upload
  const unsigned shared = worn->gltex;

  // The wardrobe's preview starts from the same look, then takes a red body.
  TGarderoba g;
  g.kucyk = CreateMesh();
  g.aktywnaTexturaBody = 0;
  g.aktywnyTatuaz = 1;
  g.uaktualnijTekstury();
  EXPECT_EQ(g.kucyk->brush->tex[0]->gltex, shared);
  g.zmienTexture(g.kucyk, 8, 0);
  const auto preview = g.kucyk->brush->tex[0];
  EXPECT_NE(preview->gltex, shared);
  auto [left, right] = drawn(textureOf(*a), preview);
  EXPECT_TRUE(isBlue(left)) << std::hex << left;
  EXPECT_TRUE(isRed(right)) << std::hex << right;

  // The pony itself changes to red: its stable mate keeps the blue upload.
  b->aktywnaTexturaBody = 8;
  b->updateTextury();
  EXPECT_EQ(textureOf(*a)->gltex, shared);
  EXPECT_NE(textureOf(*b)->gltex, shared);
  std::tie(left, right) = drawn(textureOf(*a), textureOf(*b));
  EXPECT_TRUE(isBlue(left)) << std::hex << left;
  EXPECT_TRUE(isRed(right)) << std::hex << right;
  // The file holds the last composition, the red one.
  auto written = plat::loadPixmap(composedBodyFile());
  ASSERT_TRUE(written);
  EXPECT_TRUE(isRed(written->readPixel(40, 120) & 0xFFFFFFu));
}

// A loaded pony's model is built and then rebuilt: the rebuild wears the same upload again,
// and the per-user file is still written with the pony's look.
TEST_F(Composition, RebuildingAModelWearsItsLookAgainAndWritesTheFile) {
  c3d->kucyk = CreateMesh();
  auto k = std::make_shared<TKucyk>(), other = std::make_shared<TKucyk>();
  k->aktywnaTexturaBody = 0;
  other->aktywnaTexturaBody = 8;
  k->zmienModeleITekstury();
  other->zmienModeleITekstury();
  const auto first = textureOf(*k);
  ASSERT_TRUE(first);
  const unsigned upload = first->gltex;
  const auto firstMesh = k->mesh;
  const std::size_t cached = TTexture::tex_list.size();
  k->zmienModeleITekstury();
  EXPECT_NE(k->mesh, firstMesh);
  ASSERT_TRUE(textureOf(*k));
  EXPECT_EQ(textureOf(*k)->gltex, upload);
  EXPECT_EQ(TTexture::tex_list.size(), cached);  // the file's entry replaced, nothing added
  auto written = plat::loadPixmap(composedBodyFile());
  ASSERT_TRUE(written);
  EXPECT_TRUE(isBlue(written->readPixel(40, 120) & 0xFFFFFFu));
  auto [left, right] = drawn(textureOf(*k), textureOf(*other));
  EXPECT_TRUE(isBlue(left)) << std::hex << left;
  EXPECT_TRUE(isRed(right)) << std::hex << right;
}

// A body picture replaced while the game runs: the next pony of that look wears the new
// picture, not the upload made from the old one, and the one that wore it keeps it.
TEST_F(Composition, ABodyPictureReplacedBetweenTwoPoniesOfOneLookShowsOnTheSecond) {
  const auto picture = [](std::uint32_t argb) {
    auto pm = plat::createPixmap(256, 256, plat::PixFormat::RGB888);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) pm->writePixel(x, y, argb);
    return pm;
  };
  struct Case {
    const char* how;
    bool inPlace;  // written over the same file, else a new file renamed over it
  };
  for (const Case& c : {Case{"put in its place", false}, Case{"written over", true}}) {
    SCOPED_TRACE(c.how);
    const std::string path = docs_.file(std::string("body-") + (c.inPlace ? "a" : "b") + ".png");
    ASSERT_TRUE(plat::savePixmapPNG(*picture(0xFF2020E0u), path, 0));
    c3d->bodyTexFile[0] = path;
    auto first = pony(0), second = pony(0);
    first->aktywneSkarpety = second->aktywneSkarpety = 1;  // an overlay below the flank
    first->updateTextury();
    ASSERT_TRUE(textureOf(*first));
    ASSERT_TRUE(isBlue(flank(*textureOf(*first))));

    // Another size of file, as another picture mostly is: the stamp differs even where the
    // clock has not moved on since the first write.
    ASSERT_TRUE(plat::savePixmapPNG(*picture(0xFFE02020u), path, 9, c.inPlace));
    second->updateTextury();
    ASSERT_TRUE(textureOf(*second));
    EXPECT_NE(textureOf(*second)->gltex, textureOf(*first)->gltex);
    EXPECT_TRUE(isRed(flank(*textureOf(*second)))) << std::hex << flank(*textureOf(*second));
    auto [left, right] = drawn(textureOf(*first), textureOf(*second));
    EXPECT_TRUE(isBlue(left)) << std::hex << left;
    EXPECT_TRUE(isRed(right)) << std::hex << right;
    auto written = plat::loadPixmap(composedBodyFile());
    ASSERT_TRUE(written);
    EXPECT_TRUE(isRed(written->readPixel(40, 120) & 0xFFFFFFu));
  }
}

// A new farm and the graphics context closing each let go of the shared looks and the
// kept pictures: the same look is composed and uploaded afresh.
TEST_F(Composition, ANewFarmAndAClosedContextForgetTheSharedLooks) {
  auto worn = pony(0);
  worn->updateTextury();
  ASSERT_TRUE(textureOf(*worn));
  const auto picture = plat::loadPixmapKept(c3d->bodyTexFile[0]);
  ASSERT_EQ(plat::loadPixmapKept(c3d->bodyTexFile[0]), picture);
  ASSERT_EQ(lookCache().size(), 1u);

  resetGame(Reset::Farm);
  EXPECT_EQ(lookCache().size(), 0u);
  EXPECT_NE(plat::loadPixmapKept(c3d->bodyTexFile[0]), picture);  // decoded again
  auto next = pony(0);
  next->updateTextury();
  ASSERT_TRUE(textureOf(*next));
  EXPECT_NE(textureOf(*next)->gltex, textureOf(*worn)->gltex);
  ASSERT_EQ(lookCache().size(), 1u);

  pinLoadedLibraries();
  plat::closeGraphics();
  EXPECT_EQ(lookCache().size(), 0u);
  // An X server with no client left resets itself and refuses connections for a moment.
  bool reopened = false;
  for (int attempt = 0; attempt < 40 && !reopened; ++attempt) {
    if (attempt) plat::sleepMs(50);
    reopened = plat::openGraphics(kWidth, kHeight, 0, 60);
  }
  ASSERT_TRUE(reopened);
}

}  // namespace
