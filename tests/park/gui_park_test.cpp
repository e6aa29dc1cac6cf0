// The park's bottom bar: its icons answer only for a selected pony, the centre icon shows
// while that pony is off the play area, the row lists the player's ponies elsewhere and a
// click on an awake one leaves the park for it, the bar's drawing, and the portrait.
#include "park/gui_park.h"

#include "contests/lista_kucykow.h"
#include "engine3d/procedural.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "park/park.h"
#include "platform/draw2d.h"
#include "ponies/manager_3d.h"
#include "shell/hud_fixture.h"
#include "shell/main_gui.h"
#include "town/lista_kontaktow.h"

namespace {

// Builds the park, its bar, the main bar and the 3D manager that the bar's code reaches through
// globals, and records what is drawn in draws. Tests change park->kucyk, the selected pony, and
// then call update(), Rysuj() or updateAvatar() by hand.
class ParkHudTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    for (const char* f : {"gfx/maingui/stat.png", "gfx/maingui/return.png",
                          "gfx/maingui/kontakty.png", "gfx/maingui/torba3.png",
                          "gfx/gui/center2.png"})
      picture(f, 40, 30);
    park = std::make_shared<TPark>();
    // Three maps, so ponies can stand on map 0, 1 or 2.
    for (int i = 0; i < 3; ++i) park->mapa.push_back(std::make_shared<TMapaParku>());
    hud = std::make_shared<TGuiPark>();
    parkGui = hud;
    hud->Setup();
    maingui = std::make_shared<TMainGui>();
    maingui->obrd = image(800, 129);
    // Both bars share one image object, which lets the drawing test recognise the bar by its
    // pointer.
    hud->obrd = maingui->obrd;
    c3d = std::make_shared<T3DManager>();
    c3d->kucyk = CreateCube();
    plat::setDrawRecorder([this](const plat::DrawRecord& d) { draws.push_back(d); });
  }
  void TearDown() override {
    // The recorder's lambda holds this fixture, so it is removed before anything is torn down.
    plat::setDrawRecorder(nullptr);
    parkGui.reset();
    park.reset();
    maingui.reset();
    c3d.reset();
    listaKontaktow.reset();
    HudTest::TearDown();
  }
  std::shared_ptr<TKucyk> inPark(int mapNo, int obcy = 0) {
    auto k = pony("PARK", obcy);
    k->numerMiejsca = mapNo;
    return k;
  }
  // Presses and runs one update without releasing the button. Afterwards leftPressed is 0 if the
  // bar used the click up and still 1 if it left it for others.
  void click(int x, int y) {
    mouse->x = x;
    mouse->y = y;
    mouse->leftPressed = 1;
    hud->update();
  }
  bool centreShown() {
    auto b = hud->belkaDolna->GetItem(TGuiPark::kCentrum);
    return b->visible && b->enabled;
  }
  // The tail, mane and optional glasses are children of the body mesh, the arrangement
  // updateAvatar() has to copy.
  std::shared_ptr<TKucyk> modelledPony(bool glasses) {
    auto k = inPark(0);
    k->mesh = CreateCube();
    k->ogon = CreateCube(k->mesh);
    k->grzywa = CreateCube(k->mesh);
    if (glasses) k->okulary = CreateCube(k->mesh);
    return k;
  }

  std::shared_ptr<TGuiPark> hud;
  std::vector<plat::DrawRecord> draws;
};

TEST_F(ParkHudTest, IconsAnswerOnlyForASelectedPonyAndTheCentreClickIsUsedUp) {
  click(30, 545);
  EXPECT_EQ(hud->wybranaIkona, 0);
  auto k = inPark(0);
  park->kucyk = k;
  hud->update();
  click(150, 560);
  EXPECT_EQ(hud->wybranaIkona, TGuiPark::kPowrot);
  // The return icon records its choice but leaves the press in place, unlike the centre icon
  // below.
  EXPECT_EQ(mouse->leftPressed, 1);
  // Moving the pony off the left edge brings up the centre icon, and the update shows it before it
  // is clicked.
  k->screenx = -50;
  hud->update();
  click(30, 475);
  EXPECT_EQ(hud->wybranaIkona, TGuiPark::kCentrum);
  EXPECT_EQ(mouse->leftPressed, 0);
}

TEST_F(ParkHudTest, CentreIconShowsWhileThePonyIsOffThePlayArea) {
  auto k = inPark(0);
  park->kucyk = k;
  struct Case {
    int x, y;
    bool shown;
  } cases[] = {{800, 500, false}, {0, 0, false}, {801, 10, true}, {-1, 10, true}, {10, 501, true}};
  // The play area includes its edges: x from 0 to 800 and y from 0 to 500 hide the icon, while
  // 801, -1 and 501 show it.
  for (const auto& c : cases) {
    k->screenx = c.x;
    k->screeny = c.y;
    mouse->leftPressed = 0;
    hud->update();
    EXPECT_EQ(centreShown(), c.shown) << c.x << "," << c.y;
  }
}

TEST_F(ParkHudTest, RowSlotsSwitchToAnAwakePonyAndUseTheClickUp) {
  inPark(0);                        // on the map shown: not listed
  auto farm = pony("FARMA");        // slot 0
  inPark(1, 1);                     // a stranger: never listed
  auto sleeper = pony("FARMA");     // slot 1
  sleeper->akcja2 = "spi";
  auto far = inPark(2);             // slot 2
  struct Case {
    int x;
    std::shared_ptr<TKucyk> to;
  } cases[] = {{64, farm}, {65, nullptr}, {70, nullptr}, {100, nullptr}, {200, far}, {11, farm}};
  // Slot 0 answers at x = 11 and x = 64 but no longer at 65. The sleeping pony keeps its place in
  // the row, so the one after it stays in slot 2.
  for (const auto& c : cases) {
    hud->przelaczNaFarme = 0;
    park->celPoFade = 0;
    park->dFade = 0;
    farma->kucyk = nullptr;
    // 7 is a marker: it survives a switch to a pony on the farm and becomes 2 for one on another
    // park map.
    farma->celPoFade = 7;
    click(c.x, 60);
    EXPECT_EQ(farma->kucyk, c.to) << c.x;
    EXPECT_EQ(hud->przelaczNaFarme, c.to ? 1 : 0) << c.x;
    if (!c.to) continue;
    EXPECT_FLOAT_EQ(park->dFade, 1);
    EXPECT_EQ(mouse->leftPressed, 0);
    EXPECT_EQ(park->celPoFade, c.to == far ? 352 : 112);
    EXPECT_EQ(farma->celPoFade, c.to == far ? 2 : 7);
  }
  click(64, 89);
  EXPECT_EQ(farma->kucyk, farm) << "no pony selected in the park: the row still answers";
  hud->przelaczNaFarme = 0;
  farma->kucyk = nullptr;
  // The row ends between y = 89, which answered above, and y = 90.
  click(64, 90);
  EXPECT_FALSE(farma->kucyk);
}

TEST_F(ParkHudTest, BarIsDrawnForASelectedPonyUnlessAListWindowIsOpen) {
  auto k = inPark(0);
  k->imie = "Lily";
  // Draws one frame from an empty record and reports whether the bar's own image was among the
  // draws.
  const auto bar = [&] {
    draws.clear();
    hud->Rysuj(1);
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kImage && d.img == hud->obrd.get()) return true;
    return false;
  };
  EXPECT_FALSE(bar());
  park->kucyk = k;
  EXPECT_TRUE(bar());
  listaKontaktow = std::make_shared<TListaKontaktow>();
  listaKontaktow->visible = 1;
  EXPECT_FALSE(bar());
  listaKontaktow->visible = 0;
  // Only "K" gives a magenta name; "M" and an unknown value such as "X" both give black.
  for (auto [plec, r, g, b] : {std::tuple{"K", 255, 0, 255}, {"M", 0, 0, 0}, {"X", 0, 0, 0}}) {
    k->plec = plec;
    draws.clear();
    hud->Rysuj(1);
    bool named = false;
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kText && d.text == "Lily") {
        named = true;
        EXPECT_EQ(d.r, r) << plec;
        EXPECT_EQ(d.g, g) << plec;
        EXPECT_EQ(d.b, b) << plec;
        EXPECT_FLOAT_EQ(d.y, 560);
      }
    EXPECT_TRUE(named);
  }
}

TEST_F(ParkHudTest, PortraitRebuildsLeaveNoOldCopiesInTheScene) {
  auto a = modelledPony(true);
  auto b = modelledPony(false);
  park->kucyk = a;
  hud->updateAvatar();
  ASSERT_TRUE(hud->okulary);
  EXPECT_EQ(hud->okulary->GetParent(), hud->mesh);
  park->kucyk = b;
  hud->updateAvatar();
  EXPECT_FALSE(hud->okulary);
  // The count is taken while the portrait shows b, which has no glasses and so needs one entity
  // fewer than a. The loop starts with a and swaps the pony on each pass, and the portrait is b
  // again before the counts are compared. A single copy left behind per rebuild would raise the
  // total.
  const auto entities = TEntity::entity_list.size();
  for (int i = 0; i < 50; ++i) {
    park->kucyk = i % 2 ? b : a;
    hud->updateAvatar();
  }
  park->kucyk = b;
  hud->updateAvatar();
  EXPECT_EQ(TEntity::entity_list.size(), entities);
  // A pony without a model leaves the portrait as it is.
  const auto kept = hud->mesh;
  park->kucyk = inPark(0);
  hud->updateAvatar();
  EXPECT_EQ(hud->mesh, kept);
}

// The list is searched for the very same pony: a second one made the same way on the same map is
// not found.
TEST_F(ParkHudTest, ListedPoniesAreTheOwnOnesOffTheMapShown) {
  std::list<std::shared_ptr<TKucyk>> list = {inPark(1)};
  EXPECT_EQ(hud->jestNaLiscie(list, list.front()), 1);
  EXPECT_EQ(hud->jestNaLiscie(list, inPark(1)), 0);
}

}  // namespace
