// The shared pictures of the wish bubbles, cards, confetti, rockets and clouds, filled by
// their class set-ups after start-up created the empty tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "contests/memory_game.h"
#include "farm/chmura.h"
#include "farm/efekty.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_file.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "ponies/kucyk_manager.h"
#include "shell/main_gui.h"
#include "shell/startup_objects.h"
#include "shell/zachcianka.h"
#include "support/temp_dir.h"

namespace {

using ImagePtr = std::shared_ptr<plat::Image>;

// Gives each test an empty folder, empty picture tables and its own text file, then calls the
// class set-ups directly.
class StartupPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    plat::setMessageBoxHandler([this](const std::string& text, bool) { boxes.push_back(text); });
    // The shared text file and the wish texts are saved before they are replaced. The texts have
    // to be copied ahead of createClassLevelState, which blanks them.
    oldTeksty = Teksty;
    oldWishTexts = TZachcianka::trescZachcianki;
    // A fresh text file means the wishes can only find the keys that a test loads itself.
    Teksty = std::make_shared<TTSCFile>();
    // Comes last, when the folder is already empty and boxes are caught, so it clears tables
    // filled by earlier tests and finds no pictures of its own.
    createClassLevelState();
  }
  void TearDown() override {
    // The wish texts loaded here would stand in the windows of the tests after.
    TZachcianka::trescZachcianki = oldWishTexts;
    Teksty = oldTeksty;
    plat::setMessageBoxHandler(nullptr);
    std::filesystem::current_path(oldDir);
  }

  // An odd-sized picture, so that rounded and exact centres differ.
  void picture(const std::string& path) {
    // For 5 x 7 the exact centre is 2.5, 3.5 and the whole-number one is 2, 3, so a handle tells
    // which way its set-up computed it.
    auto pm = plat::createPixmap(5, 7);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(plat::savePixmapPNG(*pm, path));
  }

  testutil::TempDir dir;
  std::filesystem::path oldDir;
  std::shared_ptr<TTSCFile> oldTeksty;
  // Taking the type from the table itself keeps this copy matching if the table's size changes.
  decltype(TZachcianka::trescZachcianki) oldWishTexts;
  std::vector<std::string> boxes;
};

// A null image stops this helper before the handle is read, but the calling test continues with
// its next check.
void expectHandle(const ImagePtr& img, float x, float y) {
  ASSERT_TRUE(img);
  EXPECT_EQ(img->handleX(), x);
  EXPECT_EQ(img->handleY(), y);
}

// Gathers the files loadGfx reads, so that the wish test can create them all and expect no
// missing-picture box.
std::vector<std::string> wishFiles() {
  // begin() and end() come from two separate calls, so iconFiles() must hand out the same
  // container each time; emoteFiles() below needs the same.
  std::vector<std::string> files(TZachcianka::iconFiles().begin(), TZachcianka::iconFiles().end());
  files.insert(files.end(), TZachcianka::emoteFiles().begin(), TZachcianka::emoteFiles().end());
  // Gives four names, emot0024 to emot0027, each with a space before "kopia".
  for (int i = 24; i <= 27; ++i)
    files.push_back("gfx/emotiony/duzo/emot00" + std::to_string(i) + " kopia.png");
  for (const char* f :
       {"gfx/maingui/epod.png", "gfx/maingui/chmurka.png", "gfx/emotiony/duzo/dumek2.png"})
    files.push_back(f);
  return files;
}

// The tables have more slots than there are wishes: pictures and texts fill slots 0 to 29, and 30
// to 40 must stay empty.
TEST_F(StartupPicturesTest, WishPicturesAndTextsFillTheirUsedSlotsOnly) {
  for (const auto& f : wishFiles()) picture(f);
  // Key z30 exists here but lies past the last used slot, so it must be ignored. Keys left out,
  // such as z5, must give an empty text.
  Teksty->loadFromText("teksty{ zachcianki{ z0=\"Angry\" z29=\"Ball\" z30=\"unused\" } }");

  TZachcianka::loadGfx();

  EXPECT_TRUE(boxes.empty());
  for (int k = 0; k < 41; ++k) {
    SCOPED_TRACE(k);
    if (k < 30)
      expectHandle(TZachcianka::images[k], 2, 3);
    else
      EXPECT_FALSE(TZachcianka::images[k]);
  }
  int emotes = 0;
  for (int k = 0; k < 15; ++k)
    for (int f = 0; f < 6; ++f)
      if (TZachcianka::frames[k][f]) {
        // Counting while requiring frame 0 and k up to 10 pins the layout: 11 hits can only be the
        // first frame of each of slots 0 to 10.
        ++emotes;
        EXPECT_EQ(f, 0);
        EXPECT_LE(k, 10);
      }
  EXPECT_EQ(emotes, 11);
  expectHandle(TZachcianka::frames[10][0], 2.5f, 3.5f);
  for (const auto& icon : TZachcianka::ikonki) expectHandle(icon, 2.5f, 3.5f);
  // Guards against one picture being loaded into both icon slots, which the handle check alone
  // would not notice.
  EXPECT_NE(TZachcianka::ikonki[0], TZachcianka::ikonki[1]);
  for (const auto& g : TZachcianka::gadka) expectHandle(g, 2.5f, 3.5f);
  expectHandle(TZachcianka::podkladKolo, 2, 3);
  expectHandle(TZachcianka::dymek, 2.5f, 3.5f);
  // Only x is the whole-number centre. A y of -2 lies above the picture's top edge, so the picture
  // hangs below the point it is drawn at.
  expectHandle(TZachcianka::podkladChmurka, 2, -2);

  EXPECT_EQ(TZachcianka::trescZachcianki[0], "Angry");
  EXPECT_EQ(TZachcianka::trescZachcianki[29], "Ball");
  EXPECT_EQ(TZachcianka::trescZachcianki[5], "");
  EXPECT_EQ(TZachcianka::trescZachcianki[30], "");
  // The range is half open: 0.01 is allowed, 0.05 is not.
  EXPECT_GE(TZachcianka::dodSkali, 0.01f);
  EXPECT_LT(TZachcianka::dodSkali, 0.05f);
}

// Only one wish picture exists here. Slot 10 is filled and slot 0 is not, which shows that the
// panel's Setup also loads the wishes and that the missing ones raise no box.
TEST_F(StartupPicturesTest, PonyPanelSetUpPlacesThePanelAndLoadsTheWishes) {
  picture("gfx/emotiony/love.png");
  for (const char* b :
       {"gfx/maingui/stat.png", "gfx/maingui/puchar-przycisk.png", "gfx/maingui/drzwi.png",
        "gfx/maingui/kontakty.png", "gfx/maingui/torba3.png", "gfx/gui/center2.png"})
    picture(b);
  TMainGui panel;
  panel.Setup();
  EXPECT_EQ(panel.x, 0);
  EXPECT_EQ(panel.y, 471);
  EXPECT_TRUE(TZachcianka::images[10]);
  EXPECT_FALSE(TZachcianka::images[0]);
  EXPECT_TRUE(boxes.empty());
}

// One row per class: the set-up to call, the files it needs and the pictures to check. `images` is
// a function because the tables are filled after the row is built; a stored vector would hold the
// old empty pointers.
struct ClassPictures {
  const char* name;
  std::function<int()> setup;
  std::vector<std::string> files;
  std::function<std::vector<ImagePtr>()> images;
  bool centred;
};

std::vector<ClassPictures> classPictures() {
  // The card faces come from the class's own list; the two card backgrounds and the shadow are
  // added by hand.
  std::vector<std::string> cards(TKarta::pictureFiles().begin(), TKarta::pictureFiles().end());
  for (const char* f : {"gfx/gui/karta.png", "gfx/gui/karta02.png", "gfx/gui/cien-karty.png"})
    cards.push_back(f);
  return {
      {"confetti",
       TKonfetti::setup,
       {"gfx/particle/konf1.png", "gfx/particle/konf2.png"},
       [] { return std::vector<ImagePtr>(TKonfetti::img.begin(), TKonfetti::img.end()); },
       true},
      {"rocket",
       TRakieta::setup,
       {"gfx/elements/slub/bullet.png"},
       [] { return std::vector<ImagePtr>{TRakieta::img}; },
       true},
      {"clouds",
       TChmura::setup,
       {"gfx/chmury/chmura1.png", "gfx/chmury/chmura2.png", "gfx/chmury/chmura3.png",
        "gfx/chmury/chmura4.png", "gfx/chmury/chmura5.png"},
       [] { return std::vector<ImagePtr>(TChmura::img.begin(), TChmura::img.end()); },
       false},
      {"cards", [] { return TKarta::setup(); }, cards,
       [] {
         std::vector<ImagePtr> all(TKarta::img.begin(), TKarta::img.end());
         all.insert(all.end(), TKarta::kartaGfx.begin(), TKarta::kartaGfx.end());
         all.push_back(TKarta::cien);
         return all;
       },
       true},
      {"shadow and ring",
       [] { return TKucykManager().ustawObrazki(); },
       {},
       [] {
         // This row lists no files because its set-up only moves the handles; the pictures
         // themselves are loaded by createClassLevelState.
         return std::vector<ImagePtr>{TKucykManager::cien, TKucykManager::kolko};
       },
       true},
  };
}

// Writes every file first, then runs each set-up and compares handles: the exact centre for most
// rows, the top-left corner for clouds.
TEST_F(StartupPicturesTest, ClassSetUpsLoadEveryPictureWithItsHandle) {
  for (const auto& c : classPictures())
    for (const auto& f : c.files) picture(f);
  picture("gfx/cien.png");
  picture("gfx/kolko.png");
  // SetUp ran this while the folder was still empty, so it has to run again for the shadow and
  // ring to be loaded.
  createClassLevelState();
  for (const auto& c : classPictures()) {
    SCOPED_TRACE(c.name);
    c.setup();
    for (const auto& img : c.images()) {
      if (c.centred)
        expectHandle(img, 2.5f, 3.5f);
      else
        expectHandle(img, 0, 0);
    }
  }
  EXPECT_TRUE(boxes.empty());
}

// With no files at all each set-up must still return 0 and leave null slots. The shadow and ring
// row also shows that moving handles copes with pictures that were never loaded.
TEST_F(StartupPicturesTest, MissingPicturesLeaveEmptySlotsSilently) {
  for (const auto& c : classPictures()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.setup(), 0);
    for (const auto& img : c.images()) EXPECT_FALSE(img);
  }
  TZachcianka::loadGfx();
  for (const auto& img : TZachcianka::images) EXPECT_FALSE(img);
  EXPECT_FALSE(TZachcianka::podkladChmurka);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
