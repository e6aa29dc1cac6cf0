// The pony panel: the centre button while the pony is off screen, the clicked button, no
// pony selected, and the portrait rebuilt without leaving old copies in the scene.
#include "shell/main_gui.h"

#include "engine3d/procedural.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "hud_fixture.h"
#include "ponies/manager_3d.h"

namespace {

// Exercises the pony panel in two parts: the buttons, and the portrait copied from the selected
// pony's model. Both follow farma->kucyk, which each test sets first. The button tests place the
// pointer, call update() and read wybranaIkona or the button's state; the portrait tests call
// updateAvatar() and look at the meshes the panel holds. The fixture also installs the panel and
// the 3D manager as globals, and clears them before the base fixture is torn down.
class PonyPanelTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // Every picture is 40 x 30, and the click positions below count on it: a button at (13, 460)
    // reaches to about (53, 490). The files are written before stworzgui() builds the buttons.
    for (const char* f :
         {"gfx/maingui/stat.png", "gfx/maingui/puchar-przycisk.png", "gfx/maingui/drzwi.png",
          "gfx/maingui/kontakty.png", "gfx/maingui/torba3.png", "gfx/gui/center2.png"})
      picture(f, 40, 30);
    panel = std::make_shared<TMainGui>();
    maingui = panel;
    panel->stworzgui();
    c3d = std::make_shared<T3DManager>();
    c3d->kucyk = CreateCube();
  }
  void TearDown() override {
    maingui.reset();
    c3d.reset();
    HudTest::TearDown();
  }

  // A pony with a body and, hanging from it, tail, mane and (when asked) glasses.
  std::shared_ptr<TKucyk> modelledPony(bool glasses) {
    auto k = pony("FARMA");
    k->mesh = CreateCube();
    // The parts are children of the body, so the model has three children with glasses and two
    // without.
    k->ogon = CreateCube(k->mesh);
    k->grzywa = CreateCube(k->mesh);
    if (glasses) k->okulary = CreateCube(k->mesh);
    return k;
  }
  bool centreShown() {
    auto b = panel->belkaDolna->GetItem(TMainGui::kCentre);
    return b->visible && b->enabled;
  }

  std::shared_ptr<TMainGui> panel;
};

TEST_F(PonyPanelTest, CentreButtonShowsWhileThePonyIsOffScreen) {
  auto k = pony("FARMA");
  farma->kucyk = k;
  // The limits themselves still count as on screen: (800, 500) hides the button, while 801 across
  // or 501 down shows it, as does any negative coordinate.
  struct Case {
    int x, y;
    bool shown;
  } cases[] = {{800, 500, false}, {0, 0, false}, {400, 300, false}, {801, 500, true},
               {400, 501, true},  {-1, 0, true}, {0, -1, true}};
  for (const auto& c : cases) {
    k->screenx = c.x;
    k->screeny = c.y;
    pointer(0, 0);
    panel->update();
    EXPECT_EQ(centreShown(), c.shown) << c.x << "," << c.y;
  }
}

TEST_F(PonyPanelTest, ClickOnTheCentreButtonIsSwallowed) {
  auto k = pony("FARMA");
  // Puts the pony off screen to the left, so the first update brings up the centre button before
  // the press arrives.
  k->screenx = -50;
  farma->kucyk = k;
  panel->update();
  pointer(30, 475, 1);  // centre button at (13, 460), 40 x 30
  panel->update();
  EXPECT_EQ(panel->wybranaIkona, TMainGui::kCentre);
  EXPECT_EQ(mouse->leftPressed, 0);
  pointer(30, 545, 1);  // statistics at (15, 535)
  panel->update();
  EXPECT_EQ(panel->wybranaIkona, TMainGui::kStatistics);
  // Only the centre button uses up the press; statistics is reported through wybranaIkona and
  // leaves the press standing.
  EXPECT_EQ(mouse->leftPressed, 1);
}

TEST_F(PonyPanelTest, WithoutAPonyNoButtonAnswers) {
  farma->kucyk = nullptr;
  // The pointer is pressed over the statistics button, so the 0 comes from the missing pony and
  // not from a miss.
  pointer(30, 545, 1);
  panel->update();
  EXPECT_EQ(panel->wybranaIkona, 0);
  EXPECT_EQ(panel->belkaDolna->visible, 0);
  EXPECT_EQ(panel->Rysuj(1), 0);
}

TEST_F(PonyPanelTest, CompactFormHidesTheButtonsAndFullFormBringsThemBack) {
  farma->kucyk = pony("FARMA");
  panel->ukryj();
  EXPECT_EQ(panel->isVisible(), 0);
  pointer(30, 545, 1);
  panel->update();
  EXPECT_EQ(panel->wybranaIkona, 0);
  panel->pokaz();
  EXPECT_EQ(panel->isVisible(), 1);
  // The press made while the panel was hidden is still standing, so the same click is answered
  // once the buttons are back.
  panel->update();
  EXPECT_EQ(panel->wybranaIkona, TMainGui::kStatistics);
}

TEST_F(PonyPanelTest, PortraitCopiesTheModelAndLeavesThePonysPoseAlone) {
  auto k = modelledPony(true);
  // An unusual time, so that a portrait which reset or advanced the pony's own animation would
  // show.
  k->anim_time = 42.5f;
  farma->kucyk = k;
  panel->updateAvatar();
  ASSERT_TRUE(panel->mesh);
  EXPECT_NE(panel->mesh, k->mesh);
  EXPECT_TRUE(panel->wlosy && panel->ogon && panel->okulary);
  // The parts must hang from the copied body; with the pony's own body as parent they would follow
  // the pony in the world.
  EXPECT_EQ(panel->okulary->GetParent(), panel->mesh);
  EXPECT_EQ(panel->ogon->GetParent(), panel->mesh);
  EXPECT_FLOAT_EQ(EntityX(panel->mesh), 840);
  EXPECT_FLOAT_EQ(EntityY(panel->mesh), -1260);
  EXPECT_FLOAT_EQ(EntityZ(panel->mesh), 0);
  EXPECT_FLOAT_EQ(k->anim_time, 42.5f);
}

TEST_F(PonyPanelTest, PonyWithoutGlassesDropsTheGlassesOfThePortrait) {
  farma->kucyk = modelledPony(true);
  panel->updateAvatar();
  ASSERT_TRUE(panel->okulary);
  farma->kucyk = modelledPony(false);
  panel->updateAvatar();
  EXPECT_FALSE(panel->okulary);
  // Tail and mane only: the earlier portrait's glasses must not survive under the new body either.
  EXPECT_EQ(CountChildren(panel->mesh), 2);
}

TEST_F(PonyPanelTest, ManySelectionsKeepTheSceneTheSameSize) {
  auto a = modelledPony(true);
  auto b = modelledPony(false);
  farma->kucyk = a;
  panel->updateAvatar();
  farma->kucyk = b;
  panel->updateAvatar();
  // Counted with b shown, because a's portrait has one entity more for its glasses. The test has
  // to end on b as well for the two counts to compare.
  const auto entities = TEntity::entity_list.size();
  for (int i = 0; i < 100; ++i) {
    farma->kucyk = i % 2 ? b : a;
    // Rebuilt twice for each selection, so that a repeat for the same pony is covered as well as a
    // change of pony.
    panel->updateAvatar();
    panel->updateAvatar();
  }
  farma->kucyk = b;
  panel->updateAvatar();
  EXPECT_EQ(TEntity::entity_list.size(), entities);
}

TEST_F(PonyPanelTest, NoPonyOrNoBodyKeepsThePortrait) {
  farma->kucyk = modelledPony(false);
  panel->updateAvatar();
  const auto kept = panel->mesh;
  // This pony has no mesh, so there is nothing to copy and the former portrait stays, as it does
  // with no pony at all.
  farma->kucyk = pony("FARMA");
  panel->updateAvatar();
  EXPECT_EQ(panel->mesh, kept);
  farma->kucyk = nullptr;
  panel->updateAvatar();
  EXPECT_EQ(panel->mesh, kept);
}

}  // namespace
