// The pony windows run with injected input over the starter data: the context menu, the
// food choice, the statistics window, a wardrobe visit and the pony creator.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>

#include "contests/lista_kucykow.h"
#include "contests/wyscigi.h"
#include "economy/artykuly.h"
#include "economy/budowanie.h"
#include "economy/zakupy.h"
#include "engine3d/procedural.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/window_fixture.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "park/wesele.h"
#include "park/wesele_gui.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "ponies/awatar.h"
#include "ponies/garderoba.h"
#include "ponies/kuc.h"
#include "ponies/manager_3d.h"
#include "ponies/podreczne_menu.h"
#include "ponies/statystyki.h"
#include "ponies/tworzenie_kuca.h"
#include "ponies/wybieranie_jedzenia.h"
#include "shell/main_gui.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "world/world_time.h"

namespace pony_windows_gltest {

namespace {

using windowtest::LoopBound;
using windowtest::WindowTest;

// The window fixture on the starter pictures and texts.
class PonyWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    Teksty = CreateTSCFile();
    Teksty->Load(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc");
    WorldTime = std::make_shared<TWorldTime>();
    WorldTime->licznikCzasu = 1;
    oldLang = lang;
    lang = "eng";
    budowanie = std::make_shared<TBudowanie>();
    budowanie->setup();
  }
  void TearDown() override {
    budowanie.reset();
    lang = oldLang;
    WorldTime.reset();
    Teksty.reset();
    listaZywnosci.clear();
    WindowTest::TearDown();
  }
  std::string oldLang;
  void rightClickAt(int frame, int x, int y) {
    script[frame] = [x, y] {
      plat::test::mouseMove(x, y);
      plat::test::mouseButton(2, true);
    };
    script[frame + 1] = [] { plat::test::mouseButton(2, false); };
  }
  void keyAt(int frame, int key) {
    script[frame] = [key] {
      plat::test::keyEvent(key, true);
      plat::test::keyEvent(key, false);
    };
  }
};

// Where a styling screen's preview pony shows: the first and last rows in which the
// picture, drawn by `draw`, differs with the pony taken out of it, each checked to lie
// between the title band and the buttons; as "turn: top-bottom".
std::string previewRows(const std::function<void()>& draw, const std::shared_ptr<TEntity>& body,
                        int turn) {
  draw();
  const auto with = plat::grabPixmap(0, 0, 800, 600);
  const float x = EntityX(body), y = EntityY(body), z = EntityZ(body);
  PositionEntity(body, x, 20000, z);
  draw();
  const auto without = plat::grabPixmap(0, 0, 800, 600);
  PositionEntity(body, x, y, z);
  int top = 600, bottom = -1;
  for (int row = 0; row < 600; ++row)
    for (int col = 0; col < 800; ++col)
      if (with->readPixel(col, row) != without->readPixel(col, row)) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
  const std::string where =
      std::to_string(turn) + ": " + std::to_string(top) + "-" + std::to_string(bottom);
  EXPECT_GE(top, 70) << where;
  EXPECT_LT(bottom, 505) << where;
  EXPECT_GT(bottom - top, 180) << where;  // a pony, not a speck
  return where;
}

class ContextMenuTest : public PonyWindowTest {
 protected:
  void SetUp() override {
    PonyWindowTest::SetUp();
    podreczneMenu = std::make_shared<TPodreczneMenu>();
    podreczneMenu->setup();
    selected = pony("FARMA", 100, 100);
    clicked = pony("FARMA", 400, 300);
  }
  void TearDown() override {
    podreczneMenu.reset();
    PonyWindowTest::TearDown();
  }
  int run() { return podreczneMenu->start(ObjRef(clicked), selected); }
  std::shared_ptr<TKucyk> selected, clicked;
  // The talk icon at 205 degrees, 50 px out.
  static constexpr int kTalkX = 355, kTalkY = 279;
};

TEST_F(ContextMenuTest, AClickCountsOnceOpenAndReturnsTheEntrysPosition) {
  clickAt(3, kTalkX, kTalkY);  // still opening: nothing
  clickAt(25, kTalkX, kTalkY);
  EXPECT_EQ(run(), 1);
  EXPECT_NEAR(frames, 26 + 20, 1);  // then 20 frames of closing
  EXPECT_EQ(mouse->leftPressed, 0);
  EXPECT_EQ(mouse->leftHolded, 0);
}

TEST_F(ContextMenuTest, ASecondaryClickCancelsEvenWhileClosing) {
  clickAt(25, kTalkX, kTalkY);
  rightClickAt(30, 600, 500);
  EXPECT_EQ(run(), -1);
}

TEST_F(ContextMenuTest, ASleepingPonyOffersOnlyTheFirstEntry) {
  clicked->akcja2 = "spi";
  clickAt(25, kTalkX, kTalkY);  // where the talk icon would be
  rightClickAt(40, 600, 500);
  EXPECT_EQ(run(), -1);
  EXPECT_NEAR(frames, 41 + 20, 1);
}

// A stranger's menu shows the Pick entry as an own pony's does, also while the stranger
// eats and cannot talk, and a click on it picks the stranger.
TEST_F(ContextMenuTest, AStrangerOffersThePickEntryAlways) {
  clicked->obcy = 1;
  clicked->akcja2 = "wpieprza";
  int strangerDiffers = -1, ownDiffers = -1;
  script[24] = [&] {
    // The Pick icon at 150 degrees, 50 px out, stands at (357, 325).
    const auto shot = [&](int obcy, float fade) {
      clicked->obcy = obcy;
      const float open = podreczneMenu->fade;
      podreczneMenu->fade = fade;
      plat::cls();
      podreczneMenu->draw();
      podreczneMenu->fade = open;
      clicked->obcy = 1;
      return plat::grabPixmap(337, 305, 40, 40);
    };
    const auto none = shot(1, 0), stranger = shot(1, 1), own = shot(0, 1);
    const auto differ = [&](const auto& a, const auto& b) {
      int n = 0;
      for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y) n += a->readPixel(x, y) != b->readPixel(x, y);
      return n;
    };
    strangerDiffers = differ(stranger, own);
    ownDiffers = differ(own, none);
  };
  clickAt(25, 357, 325);
  rightClickAt(50, 600, 500);  // after the closing: ends a menu that took no click
  EXPECT_EQ(run(), 0);
  EXPECT_NEAR(frames, 26 + 20, 1);
  EXPECT_EQ(strangerDiffers, 0);
  EXPECT_GT(ownDiffers, 100);
}

class FoodWindowTest : public PonyWindowTest {
 protected:
  void SetUp() override {
    PonyWindowTest::SetUp();
    wybierzJedzenie = std::make_shared<TWybieranieJedzenia>();
    wybierzJedzenie->setup();
    eater = pony("FARMA", 300, 300);
    eater->akcja2 = "obracaSieDoJedzenia";
  }
  void TearDown() override {
    wybierzJedzenie.reset();
    PonyWindowTest::TearDown();
  }
  void stock(int id, int n) {
    auto a = std::make_shared<TArt>();
    a->id = id;
    a->liczba = n;
    farm->listaKupionejZywnosci.push_back(a);
    auto f = std::make_shared<TZywnosc>();
    f->id = id;
    listaZywnosci.push_back(f);
  }
  int run() {
    try {
      return wybierzJedzenie->start(eater);
    } catch (const LoopBound&) {
      return -2;
    }
  }
  std::shared_ptr<TKucyk> eater;
  // Field 0 of the grid, the OK and cancel buttons.
  static constexpr int kFieldX = 290, kFieldY = 170, kOkX = 530, kCancelX = 470, kButtonsY = 446;
};

TEST_F(FoodWindowTest, ChosenUnitsLeaveTheStorageOnOk) {
  stock(5, 3);
  clickAt(3, kFieldX, kFieldY);  // fading in: chooses nothing
  clickAt(25, kFieldX, kFieldY);
  clickAt(28, kFieldX, kFieldY);
  clickAt(31, kOkX, kButtonsY);
  EXPECT_EQ(run(), 1);
  ASSERT_EQ(farm->listaKupionejZywnosci.size(), 1u);
  EXPECT_EQ(farm->listaKupionejZywnosci.front()->liczba, 1);
  EXPECT_EQ(eater->akcja2, "wpieprza");
  EXPECT_EQ(eater->listaJedzenia.size(), 1u);
}

TEST_F(FoodWindowTest, CancelLeavesThePonyIdleAndTheStorageWhole) {
  stock(5, 2);
  clickAt(25, kFieldX, kFieldY);
  clickAt(28, kCancelX, kButtonsY);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(farm->listaKupionejZywnosci.front()->liczba, 2);
  EXPECT_EQ(eater->akcja2, "noaction");
}

// The starter picture of the window: Cancel shows whole beside OK, and a stock count stands
// inside its own field, not under the field below it.
TEST_F(FoodWindowTest, ButtonsAndStockCountsShowWhole) {
  stock(5, 7);
  stock(6, 3);
  stock(7, 2);
  stock(8, 4);
  stock(9, 5);  // the field below the first
  const auto cancel = plat::loadImage("gfx/budowanie/cancel-s.png");
  ASSERT_TRUE(cancel);
  int red0 = 800, red1 = -1, green0 = 800, countBottom = -1, countPixels = 0;
  clickAt(25, kFieldX, kFieldY);  // one unit chosen: OK shows
  script[28] = [] { plat::test::mouseMove(790, 590); };
  script[32] = [&] {
    wybierzJedzenie->draw();
    const auto buttons = plat::grabPixmap(420, 430, 200, 32);
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < 32; ++y) {
        const std::uint32_t v = buttons->readPixel(x, y);
        const int r = int((v >> 16) & 0xFF), g = int((v >> 8) & 0xFF), b = int(v & 0xFF);
        if (r > g + 40 && r > b + 40) red0 = std::min(red0, 420 + x), red1 = std::max(red1, 420 + x);
        if (g > r + 40 && g > b + 20) green0 = std::min(green0, 420 + x);
      }
    const auto with = plat::grabPixmap(0, 0, 800, 600);
    farm->listaKupionejZywnosci.front()->liczba = 1;  // a stock of one shows no count
    wybierzJedzenie->draw();
    const auto without = plat::grabPixmap(0, 0, 800, 600);
    farm->listaKupionejZywnosci.front()->liczba = 7;
    for (int y = 140; y < 300; ++y)
      for (int x = 260; x < 340; ++x)
        if (with->readPixel(x, y) != without->readPixel(x, y)) {
          countBottom = std::max(countBottom, y);
          ++countPixels;
        }
  };
  script[34] = [] {
    plat::test::mouseMove(kCancelX, kButtonsY);
    plat::test::mouseButton(1, true);
  };
  script[35] = [] { plat::test::mouseButton(1, false); };
  EXPECT_EQ(run(), 0);
  EXPECT_LT(red1, green0);
  EXPECT_NEAR(red1 - red0 + 1, cancel->width() / 2, 2);  // whole, but its soft edge
  const int H = budowanie->pole[0] ? budowanie->pole[0]->height() : 0;
  EXPECT_GT(countPixels, 10);
  EXPECT_LT(countBottom, 140 + H - 2);
}

TEST_F(FoodWindowTest, InTheTutorialAnEmptyStorageCanStillBeLeft) {
  WorldTime->warunek = 4;
  WorldTime->krokTutoriala = 6;
  clickAt(25, kCancelX, kButtonsY);
  EXPECT_EQ(run(), 0);
  // With food in store the tutorial waits for a meal.
  frames = 0;
  stock(5, 1);
  clickAt(25, kCancelX, kButtonsY);
  bound = 60;
  EXPECT_EQ(run(), -2);
}

class StatisticsTest : public PonyWindowTest {
 protected:
  void SetUp() override {
    PonyWindowTest::SetUp();
    statystyki = std::make_shared<TStatystyki>();
    statystyki->setup();
    shown = pony("FARMA", 300, 300);
    shown->imie = "Star";
    shown->plec = "K";
  }
  void TearDown() override {
    statystyki.reset();
    PonyWindowTest::TearDown();
  }
  std::shared_ptr<TKucyk> shown;
};

TEST_F(StatisticsTest, ArrowsChangeAttractivenessAndEscapeClosesSilently) {
  shown->atrakcyjnosc = 0.4f;
  keyAt(3, 37);
  keyAt(5, 37);
  keyAt(8, 27);
  statystyki->start(shown, 1);
  EXPECT_EQ(shown->atrakcyjnosc, 0);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(frames, 8);

  frames = 0;
  script.clear();
  shown->atrakcyjnosc = 12;
  keyAt(3, 39);
  clickAt(6, 92, 524);  // OK
  statystyki->start(shown, 1);
  EXPECT_FLOAT_EQ(shown->atrakcyjnosc, 13);
  EXPECT_EQ(clicks, 1);
}

// The star row keeps a pile of red stars to kDeepestPile. The starter star has see-through
// edges, so one star drawn alone differs from a pile; a pile deeper than kDeepestPile, with
// the white stars over it, shows exactly what kDeepestPile of them show.
TEST_F(StatisticsTest, APileDeeperThanTheRowKeepsShowsTheSamePicture) {
  const auto star = plat::loadImage("gfx/gui/gwiazdka.png");
  ASSERT_TRUE(star);
  plat::setBlend(plat::kBlendAlpha);
  const auto pile = [&](float x, int red) {
    plat::setColor(255, 0, 0);
    for (int i = 0; i < red; ++i) plat::drawImage(star, x, 100);
    plat::setColor(255, 255, 255);
    for (int i = 0; i < 9; ++i) plat::drawImage(star, x, 100);
  };
  pile(100, 1);
  pile(300, kDeepestPile);
  pile(500, 1000);
  int alone = 0, deeper = 0, drawn = 0;
  for (int y = 90; y < 140; ++y)
    for (int x = 0; x < 150; ++x) {
      alone += pixel(100 + x - 50, y) != pixel(300 + x - 50, y);
      deeper += pixel(500 + x - 50, y) != pixel(300 + x - 50, y);
      drawn += pixel(300 + x - 50, y) != 0;
    }
  EXPECT_GT(drawn, 50);
  EXPECT_GT(alone, 0);
  EXPECT_EQ(deeper, 0);
}

TEST_F(StatisticsTest, TheOpeningClickDoesNotPressOk) {
  plat::test::mouseMove(92, 524);
  plat::test::mouseButton(1, true);
  mouse->x = 92;
  mouse->y = 524;
  mouse->leftPressed = 1;
  script[2] = [] { plat::test::mouseButton(1, false); };
  keyAt(6, 27);
  statystyki->start(shown, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(frames, 6);
}

TEST_F(StatisticsTest, TheTutorialStepMovesOnAndClosingTimesTheNext) {
  ASSERT_FALSE(tutorial);  // no tip window: the step alone
  WorldTime->warunek = 4;
  WorldTime->krokTutoriala = 6;
  keyAt(4, 27);
  statystyki->start(shown, 1);
  EXPECT_EQ(WorldTime->krokTutoriala, 7);
  EXPECT_EQ(WorldTime->czasTutoriala, now + 500);

  // Outside the tutorial closing leaves the clock's tutorial time alone.
  WorldTime->warunek = 0;
  WorldTime->czasTutoriala = 1;
  frames = 0;
  script.clear();
  keyAt(4, 27);
  statystyki->start(shown, 1);
  EXPECT_EQ(WorldTime->czasTutoriala, 1);
}

// Wardrobe and creator: the shared pony meshes in a clean scene, the composed texture in
// a per-user folder of the test's own.
class Pony3DWindowTest : public PonyWindowTest {
 protected:
  void SetUp() override {
    PonyWindowTest::SetUp();
    ASSERT_TRUE(TEntity::entity_list.empty());
    TGlobal::width = kWidth;
    TGlobal::height = kHeight;
    TGlobal::GraphicsInit();
    TLight::light_no = 0;
    savedDocs = myDocsFolder;
    myDocsFolder = docs.path();
    plat::createDirs(myDocsFolder + "/data");
    c3d = std::make_shared<T3DManager>();
    c3d->setupFiles();
    c3d->wczytajObiekty3d();
    KasaGracza = std::make_shared<TKasa>();
  }
  void TearDown() override {
    KasaGracza.reset();
    c3d.reset();
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
    TLight::light_list.clear();
    TLight::no_lights = 0;
    TLight::light_no = 0;
    TTexture::tex_list.clear();
    for (int i = 0; i < 8; ++i) glDisable(GL_LIGHT0 + i);
    myDocsFolder = savedDocs;
    PonyWindowTest::TearDown();
  }
  std::shared_ptr<TKucyk> ponyWithModel(const std::string& sex) {
    auto k = std::make_shared<TKucyk>();
    k->plec = sex;
    k->imie = "Pony";
    k->lokalizacja = "FARMA";
    k->wiek = 30;
    k->zmienModeleITekstury();
    listaKucykow.push_back(k);
    return k;
  }
  // Yellow to olive (lit yellow) pixels of the picture being built, around the preview.
  static int yellowPixels() {
    auto pm = plat::grabPixmap(200, 100, 400, 420);
    int n = 0;
    for (int y = 0; y < pm->height(); ++y)
      for (int x = 0; x < pm->width(); ++x) {
        const std::uint32_t v = pm->readPixel(x, y);
        const int r = int((v >> 16) & 0xFF), g = int((v >> 8) & 0xFF), b = int(v & 0xFF);
        if (r > 100 && g > 90 && b * 10 < r * 6 && std::abs(r - g) < 60) ++n;
      }
    return n;
  }
  testutil::TempDir docs;
  std::string savedDocs;
};

TEST_F(Pony3DWindowTest, AHairdresserVisitChargesStylesAndColourAndLightsTheFarmAgain) {
  garderoba = std::make_shared<TGarderoba>();
  garderoba->setup();
  farm->kucyk = ponyWithModel("K");
  farm->lite = CreateLight(2);
  KasaGracza->cash = 1000;
  WorldTime->m = 5;
  clickAt(5, 74, 184);    // hair style 2: 120
  clickAt(10, 134, 474);  // tail style 1: 180
  clickAt(15, 95, 50);    // hair colours
  clickAt(20, 754, 180);  // hair colour 1: 40
  clickAt(25, 512, 536);  // OK
  clickAt(30, 497, 281);  // the closing window's OK
  ASSERT_NO_THROW(garderobianka("FRYZJER"));
  const TKucyk& k = *farm->kucyk;
  EXPECT_EQ(KasaGracza->cash, 660);
  EXPECT_EQ(k.aktywneWlosy, 2);
  EXPECT_EQ(k.aktywnyOgon, 1);
  EXPECT_EQ(k.aktywnaTexturaWlosow, 1);
  EXPECT_EQ(k.czasPowrotu, WorldTime->liczbaMinut() + 90);
  EXPECT_EQ(k.lokalizacja, "powrotNaFarme");
  EXPECT_FALSE(garderoba->kucyk);
  EXPECT_FALSE(garderoba->camera);
  ASSERT_TRUE(farm->lite);
  int lights = 0;
  for (const auto& l : TLight::light_list)
    if (l) ++lights;
  EXPECT_EQ(lights, 1);
  EXPECT_NEAR(EntityX(farm->lite), -1495, 0.5);
  garderoba.reset();
}

// Each bottom bar's portrait under the farm's camera, which the park, the party and the race
// share: the starter pony's head, from its ear tips down, inside the round frame at (672, 472)
// (the race's cover there is the same ring) with its face above the name plate, turned to the
// player, standing, walking or galloping. With its head to the ground the farm panel's
// portrait follows the pony.
TEST_F(Pony3DWindowTest, EachBarsPortraitShowsThePonysHeadInsideItsFrame) {
  farm->setup3d();
  ASSERT_TRUE(farm->camera);
  CameraClsColor(farm->camera, 0, 0, 255);
  using Parts = std::array<std::shared_ptr<TEntity>, 4>;
  struct Bar {
    const char* name;
    int plateTop;  // the name plate's top edge, over the frame's lower part
    std::function<void(const std::shared_ptr<TKucyk>&)> build;
    std::function<Parts()> parts;
  };
  maingui = std::make_shared<TMainGui>();
  parkGui = std::make_shared<TGuiPark>();
  park = std::make_shared<TPark>();
  weseleGui = std::make_shared<TWeseleGui>();
  wesele = std::make_shared<TWesele>();
  wyscigi = std::make_shared<TWyscigi>();
  const Bar bars[] = {
      {"farm panel", 565,
       [](const auto& k) {
         farma->kucyk = k;
         maingui->updateAvatar();
       },
       [] {
         return Parts{maingui->mesh, maingui->wlosy, maingui->ogon, maingui->okulary};
       }},
      {"park", 555,
       [](const auto& k) {
         park->kucyk = k;
         parkGui->updateAvatar();
       },
       [] {
         return Parts{parkGui->mesh, parkGui->wlosy, parkGui->ogon, parkGui->okulary};
       }},
      {"party", 555,
       [](const auto& k) {
         wesele->kucyk = k;
         weseleGui->updateAvatar();
       },
       [] {
         return Parts{weseleGui->mesh, weseleGui->wlosy, weseleGui->ogon, nullptr};
       }},
      {"race", 555,
       [](const auto& k) {
         wyscigi->kucyk = k;
         wyscigi->updateAvatar();
       },
       [] {
         return Parts{wyscigi->mesh, wyscigi->grzywa, wyscigi->ogon, nullptr};
       }},
  };
  // The frame's inside: a circle of radius 52 about (736, 536).
  const auto inFrame = [](int x, int y) {
    const float dx = float(x) + 0.5f - 736, dy = float(y) + 0.5f - 536;
    return dx * dx + dy * dy <= 52.0f * 52.0f;
  };
  const auto portrait = [&](const Parts& p, float pose) {
    for (const auto& e : p)
      if (e) SetAnimTime(e, pose, 0);
    // As the bar's frame: the camera's pass, 2D drawing, then the bar's 3D pass.
    TGlobal::RenderCamAndLite(*farm->camera, 0, 0);
    Use2D();
    awatar::renderuj(p[0], p[1], p[2], p[3]);
    return plat::grabPixmap(0, 0, 800, 600);
  };
  const auto isPony = [](const plat::Pixmap& pm, int x, int y) {
    return (pm.readPixel(x, y) & 0xFFFFFF) != 0x0000FF;
  };
  for (const Bar& bar : bars) {
    auto k = ponyWithModel("K");
    k->aktywneOkulary = 1;
    k->zmienModeleITekstury();
    ASSERT_TRUE(k->okulary);
    bar.build(k);
    const Parts p = bar.parts();
    ASSERT_TRUE(p[0]);
    for (float pose : {0.0f, 20.0f, 60.0f, 350.0f}) {
      SCOPED_TRACE(std::string(bar.name) + " at " + std::to_string(pose));
      const auto pm = portrait(p, pose);
      int top = 600, outside = 0, head = 0, frameAbovePlate = 0;
      for (int y = 0; y < bar.plateTop; ++y)
        for (int x = 0; x < 800; ++x) {
          if (inFrame(x, y)) ++frameAbovePlate;
          if (!isPony(*pm, x, y)) continue;
          top = std::min(top, y);
          if (inFrame(x, y))
            ++head;
          else
            ++outside;
        }
      EXPECT_EQ(outside, 0) << "the portrait shows outside its frame";
      EXPECT_GE(top, 484);
      EXPECT_GT(head, frameAbovePlate * 9 / 20);  // the head fills the frame: a portrait
      // The muzzle looks along the model's -x: toward the camera, not away from it.
      TFormVector(-1, 0, 0, p[0], farm->camera);
      EXPECT_LT(TFormedZ(), -0.5f);
    }
  }
  // With its head to the ground the farm panel's portrait leaves the standing pose.
  const Parts panel{maingui->mesh, maingui->wlosy, maingui->ogon, maingui->okulary};
  const auto standing = portrait(panel, awatar::poza(0));
  const auto eating = portrait(panel, awatar::poza(170));
  int changed = 0;
  for (int y = 472; y < 565; ++y)
    for (int x = 672; x < 800; ++x) changed += standing->readPixel(x, y) != eating->readPixel(x, y);
  EXPECT_GT(changed, 1000);
  CameraClsColor(farm->camera, 0, 0, 0);
  wyscigi.reset();
  wesele.reset();
  weseleGui.reset();
  park.reset();
  parkGui.reset();
  maingui.reset();
}

// The contest chooser's card over the farm: the portrait, rendered in the farm's view, stands
// in the upper right of the chooser's frame (x 70..730, y 70 down, a border 20 wide), inside
// the border with its ear tips, right of the trait bars (which end at x 541) and above the
// card's text lines (from y 320).
TEST_F(Pony3DWindowTest, TheChoosersPortraitStandsRightOfTheTraitBars) {
  farm->setup3d();
  ASSERT_TRUE(farm->camera);
  CameraClsColor(farm->camera, 0, 0, 255);
  TListaKucykow chooser;
  chooser.miejsce = "FARMA";
  chooser.wybrany = ponyWithModel("K");
  chooser.przygotujAvatar();
  ASSERT_TRUE(chooser.mesh);
  auto card = [&] {
    TGlobal::RenderCamAndLite(*farm->camera, 0, 0);
    Use2D();
    chooser.pokazKuca();
    return plat::grabPixmap(0, 0, 800, 600);
  };
  const auto with = card();
  const auto body = chooser.mesh, mane = chooser.wlosy;
  chooser.mesh.reset();
  chooser.wlosy.reset();
  const auto without = card();
  chooser.mesh = body;
  chooser.wlosy = mane;
  int top = 600, bottom = -1, left = 800, right = -1, n = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if ((with->readPixel(x, y) & 0xFFFFFF) != (without->readPixel(x, y) & 0xFFFFFF)) {
        top = std::min(top, y), bottom = std::max(bottom, y);
        left = std::min(left, x), right = std::max(right, x);
        ++n;
      }
  EXPECT_GT(n, 2000);  // a portrait, not a speck
  EXPECT_GT(left, 541);
  EXPECT_LT(right, 710);
  EXPECT_GE(top, 90);
  EXPECT_LT(bottom, 315);
  CameraClsColor(farm->camera, 0, 0, 0);
}

class CreatorFlowTest : public Pony3DWindowTest {
 protected:
  void SetUp() override {
    Pony3DWindowTest::SetUp();
    statystyki = std::make_shared<TStatystyki>();
    statystyki->setup();
    tworzenie = std::make_shared<TTworzenieKuca>();
    tworzenie->setup();
  }
  void TearDown() override {
    tworzenie.reset();
    statystyki.reset();
    Pony3DWindowTest::TearDown();
  }
};

TEST_F(CreatorFlowTest, ThePlayerStylesAndNamesAPony) {
  auto k = ponyWithModel("K");
  std::list<std::shared_ptr<TKuc>> list = {TKuc::stworzZKucyka(k)};
  int before = -1, after = -1;
  script[4] = [&] {
    tworzenie->rysuj();
    before = yellowPixels();
  };
  clickAt(5, 53, 40);     // hair tab
  clickAt(10, 119, 60);   // next hair
  clickAt(15, 754, 292);  // hair colour 3
  clickAt(20, 53, 132);   // glasses tab
  clickAt(25, 732, 408);  // third pair
  clickAt(30, 53, 500);   // outfit tab
  clickAt(35, 660, 160);  // scarf 4
  clickAt(40, 182, 130);  // the name
  typeAt(45, U"\b\b\b\bMira\r");
  script[150] = [&] {
    tworzenie->rysuj();
    after = yellowPixels();
  };
  clickAt(155, 406, 530);  // exit
  ASSERT_NO_THROW(edytujKucyki(list));
  EXPECT_EQ(k->imie, "Mira");
  EXPECT_EQ(k->aktywneWlosy, 1);
  EXPECT_EQ(k->aktywnaTexturaWlosow, 3);
  EXPECT_EQ(k->aktywneOkulary, 3);
  EXPECT_EQ(k->aktywnaChusta, 4);
  ASSERT_TRUE(k->mesh);
  EXPECT_FALSE(tworzenie->camera);
  // The yellow mane now shows on the preview.
  EXPECT_GT(after, before + 100) << before << " " << after;
}

// The whole preview pony stands between the title band (the title at y 5 and the pony's
// name at y 40) and the buttons from y 510, seen from the preview camera at (0, 100, -750):
// rows there look the same with the pony taken out of the picture, whichever way it faces.
// From there the pony stands about 200 pixels tall.
TEST_F(CreatorFlowTest, ThePreviewStandsBetweenTheTitlesAndTheButtons) {
  auto k = ponyWithModel("K");
  std::list<std::shared_ptr<TKuc>> list = {TKuc::stworzZKucyka(k)};
  std::vector<std::string> where;
  // The pointer away from every button, so none grows between the two pictures.
  script[2] = [] { plat::test::mouseMove(790, 300); };
  script[30] = [&] {
    ASSERT_TRUE(tworzenie->camera);
    EXPECT_FLOAT_EQ(EntityY(tworzenie->camera, 1), 100);
    EXPECT_FLOAT_EQ(EntityZ(tworzenie->camera, 1), -750);
    for (int turn : {0, 90, 180, 270}) {
      tworzenie->obrot = float(turn);
      tworzenie->updateWorld();
      where.push_back(previewRows([] { tworzenie->rysuj(); }, tworzenie->aktKuc->body, turn));
    }
    tworzenie->obrot = 0;
  };
  clickAt(35, 406, 530);  // exit
  ASSERT_NO_THROW(edytujKucyki(list));
  EXPECT_EQ(where.size(), 4u);
}

// The same for the wardrobe, whose preview camera stands at the same place.
TEST_F(Pony3DWindowTest, TheWardrobePreviewStandsBetweenTheTitlesAndTheButtons) {
  garderoba = std::make_shared<TGarderoba>();
  garderoba->setup();
  farm->kucyk = ponyWithModel("K");
  farm->lite = CreateLight(2);
  std::vector<std::string> where;
  script[2] = [] { plat::test::mouseMove(790, 300); };
  script[10] = [&] {
    ASSERT_TRUE(garderoba->camera);
    EXPECT_FLOAT_EQ(EntityY(garderoba->camera, 1), 100);
    EXPECT_FLOAT_EQ(EntityZ(garderoba->camera, 1), -750);
    const float kept = garderoba->obrot;
    for (int turn : {0, 90, 180, 270}) {
      garderoba->obrot = float(turn);
      garderoba->updateWorld();
      where.push_back(previewRows([] { garderoba->rysuj(); }, garderoba->kucyk, turn));
    }
    garderoba->obrot = kept;
  };
  clickAt(25, 512, 536);  // OK
  clickAt(30, 497, 281);  // the closing window's OK
  ASSERT_NO_THROW(garderobianka("FRYZJER"));
  EXPECT_EQ(where.size(), 4u);
  garderoba.reset();
}

// Each scarf of the outfit group shows on the preview: the picture changes where the
// pony stands when it is put on.
TEST_F(CreatorFlowTest, EveryScarfShowsOnThePreview) {
  auto k = ponyWithModel("K");
  std::list<std::shared_ptr<TKuc>> list = {TKuc::stworzZKucyka(k)};
  std::vector<std::string> changed;
  std::shared_ptr<plat::Pixmap> last;
  const auto look = [&](int scarf) {
    plat::test::mouseMove(790, 300);  // no button grows between two pictures
    tworzenie->rysuj();
    auto now = plat::grabPixmap(150, 80, 500, 420);
    if (last) {
      int n = 0;
      for (int y = 0; y < now->height(); ++y)
        for (int x = 0; x < now->width(); ++x) n += now->readPixel(x, y) != last->readPixel(x, y);
      changed.push_back(std::to_string(scarf) + ":" + std::to_string(n) + ":" +
                        std::to_string(tworzenie->aktKuc->aktywnaChusta));
    }
    last = now;
  };
  clickAt(5, 53, 500);  // outfit tab
  script[9] = [&] { look(0); };
  for (int j = 1; j <= 8; ++j) {
    const int frame = 10 + 6 * j;
    clickAt(frame, (j % 2 ? 700 : 650) + 22, 5 + 30 * j + 22);
    script[frame + 4] = [&look, j] { look(j); };
  }
  clickAt(70, 406, 530);  // exit
  ASSERT_NO_THROW(edytujKucyki(list));
  ASSERT_EQ(changed.size(), 8u);
  for (int j = 1; j <= 8; ++j) {
    const std::string& c = changed[std::size_t(j - 1)];
    const int pixels = std::stoi(c.substr(c.find(':') + 1));
    EXPECT_GT(pixels, 100) << c;
    EXPECT_EQ(c.substr(c.rfind(':') + 1), std::to_string(j)) << c;
  }
}

TEST_F(CreatorFlowTest, ANameTakesTwelveCharactersAndNeverStaysEmpty) {
  auto k = ponyWithModel("M");
  std::list<std::shared_ptr<TKuc>> list = {TKuc::stworzZKucyka(k)};
  std::string named;
  clickAt(5, 182, 130);          // the name
  typeAt(10, U"\b\b\b\b\r");    // erased: Enter on nothing is not taken
  typeAt(80, U"ABCDEFGHIJKLM\r");  // had it closed, these would go nowhere
  script[170] = [&] { named = k->imie; };
  clickAt(180, 406, 530);  // exit
  ASSERT_NO_THROW(edytujKucyki(list));
  // The record has the name as soon as the entry closes, before the creator does.
  EXPECT_EQ(named, "ABCDEFGHIJKL");
  EXPECT_EQ(k->imie, "ABCDEFGHIJKL");
}

// A second set of preview parts takes the place of the first in the scene.
TEST_F(Pony3DWindowTest, NewPreviewPartsFreeTheOldOnes) {
  auto kuc = TKuc::stworzZKucyka(ponyWithModel("K"));
  ASSERT_TRUE(kuc->body);
  const auto oldBody = kuc->body;
  const auto oldMane = kuc->wlosy[0];
  const std::size_t entities = TEntity::entity_list.size();
  kuc->pobierzObiekty3d();
  EXPECT_EQ(TEntity::entity_list.size(), entities);
  EXPECT_NE(kuc->body, oldBody);
  for (const auto& e : TEntity::entity_list) {
    EXPECT_NE(e, oldBody);
    EXPECT_NE(e, oldMane);
  }
}

TEST_F(CreatorFlowTest, ElevenPoniesHaveElevenNameFades) {
  WorldTime->warunek = 4;
  std::list<std::shared_ptr<TKuc>> list;
  for (int i = 0; i < 11; ++i) {
    auto kuc = std::make_shared<TKuc>();
    kuc->kucyk = std::make_shared<TKucyk>();
    kuc->kucyk->plec = i % 2 ? "M" : "K";
    kuc->kucyk->imie = "P" + std::to_string(i);
    list.push_back(kuc);
  }
  clickAt(5, 406, 530);
  ASSERT_NO_THROW(edytujKucyki(list));
  EXPECT_EQ(tworzenie->kucFade.size(), 11u);
  EXPECT_EQ(WorldTime->krokTutoriala, 0);
}

}  // namespace

}  // namespace pony_windows_gltest
