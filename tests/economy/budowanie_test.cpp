// The building window: its buttons and tabs, the article grid with its locked cells,
// prices and two-press choice, the card, the hand-over to the building tool, its loop's
// ways out, its share of the building lesson, and the removal refusal window.
#include <string>

#include "economy/building_fixture.h"
#include "economy/usun_info.h"
#include "foundation/slider/suwak.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/random.h"

namespace building {
namespace {

// The base set-up runs first, then the window builds its buttons and pictures, so each test starts
// from a freshly set up window that is not yet running.
class BuildingWindow : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    budowanie->setup();
  }
  // The default 20 by 20 picture is smaller than a cell and is drawn at scale 1; tests about
  // fitting pass their own size.
  std::shared_ptr<TDekor> decorWithPicture(int id, int w = 20, int h = 20) {
    auto d = farmtest::decor(id);
    d->img = farmtest::picture(w, h);
    return d;
  }
  // Runs the window; `frame` is told each frame's number and may end the run.
  int run(const std::function<void(int)>& frame) {
    // start() runs the window's own loop and returns once it has closed, so the test acts from
    // inside the frame hook. The result is the number of frames shown, and 0 means that the window
    // did not open.
    int frames = 0;
    modal::frameHook = [&] {
      ++frames;
      frame(frames);
      // Ends a run that no button has closed, so a broken way out shows up as a wrong frame count
      // and not as a test that hangs.
      if (frames > 300) budowanie->wyjdz = 1;
    };
    budowanie->start();
    // The hook refers to locals of this function and must be gone before they are.
    modal::frameHook = nullptr;
    return frames;
  }
  // The pointer moves first, so that the button goes down at the new place.
  void press(int x, int y) {
    plat::test::mouseMove(x, y);
    plat::test::mouseButton(1, true);
  }
  void release() { plat::test::mouseButton(1, false); }
};

TEST_F(BuildingWindow, SetUpMakesTenButtonsWithOkHidden) {
  // Button 9 stands before 8 in the list. GetItem takes the id and not the position, so the
  // lookups below do not depend on this order.
  const int order[] = {1, 2, 3, 4, 5, 6, 7, 9, 8, 10};
  ASSERT_EQ(budowanie->butt->items.size(), 10u);
  int i = 0;
  for (const auto& b : budowanie->butt->items) EXPECT_EQ(b->id, order[i++]);
  const auto ok = budowanie->butt->GetItem(2);
  EXPECT_FALSE(ok->visible);
  EXPECT_FALSE(ok->enabled);
  EXPECT_TRUE(budowanie->listwa && budowanie->ramka && budowanie->pole[0] && budowanie->pole[1]);
  // The strip is held by the middle of its width.
  EXPECT_FLOAT_EQ(budowanie->listwa->handleX(), budowanie->listwa->width() / 2.0f);
  // The starter tabs stand apart above the cells; the removal button below them.
  std::vector<std::shared_ptr<TButton>> tabs;
  // Listed from left to right, because each tab's right edge is compared with the left edge of the
  // next one in this list. The limit of 156 is the y where the first row of cells begins.
  for (int id : {3, 4, 5, 6, 7, 9}) tabs.push_back(budowanie->butt->GetItem(id));
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const auto& d = *tabs[i]->dim;
    EXPECT_GT(d.width, 0);
    EXPECT_LE(d.y + d.height, 156) << tabs[i]->id;
    if (i + 1 < tabs.size()) {
      EXPECT_LT(d.x + d.width, tabs[i + 1]->dim->x) << tabs[i]->id;
    }
  }
  const auto& removal = *budowanie->butt->GetItem(8)->dim;
  // Below four full rows of the grid: with cells 60 pixels tall that is 156 + 240 = 396.
  EXPECT_GE(removal.y, 156 + 4 * budowanie->pole[0]->height());
  EXPECT_LT(removal.x + removal.width, budowanie->butt->GetItem(1)->dim->x);
}

// A bar that stays at the position given: its update reads no input, so the window sees exactly
// this value.
class FixedBar : public TSuwak {
 public:
  explicit FixedBar(float at) { wybor = at; }
  int update() override { return 0; }
};

TEST_F(BuildingWindow, ScrollBarPositionIsCutToTheRowShown) {
  budowanie->nr = 5;
  budowanie->update();
  EXPECT_EQ(budowanie->nr, 5) << "no bar, no change";
  // 2.99 must become 2, which tells cutting off from rounding; rounding would show row 3.
  budowanie->suwak = std::make_shared<FixedBar>(2.99f);
  budowanie->update();
  EXPECT_EQ(budowanie->nr, 2);
}

// A tab's bar: none up to 20 articles, then (n - 10) / 5 positions; the paths tab too.
TEST_F(BuildingWindow, LongTabsGetAScrollBar) {
  // The division is between whole numbers: 21 articles give 11 / 5 = 2 positions and 35 give 25 /
  // 5 = 5. The cases with 20 and 21 stand on both sides of the limit.
  struct Case {
    int button, tab, n, positions;
  } cases[] = {{3, 0, 20, 0}, {3, 0, 21, 2}, {3, 0, 35, 5}, {9, 5, 21, 2}, {9, 5, 20, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.button) + " " + std::to_string(c.n));
    // Articles of the case before would add to the count, so the records are emptied before the n
    // new ones are made.
    farmtest::clearRecords();
    for (int id = 1; id <= c.n; ++id) {
      if (c.tab == 0) decorWithPicture(id);
      if (c.tab == 5) {
        auto p = std::make_shared<TChodnik>();
        p->id = id;
        listaChodnikow.push_back(p);
      }
    }
    // The paths tab after a long decorations tab keeps no stale bar.
    budowanie->suwak = stworzSuwak(89, 160, 270, 9);
    const auto b = budowanie->butt->GetItem(c.button);
    run([&](int f) {
      // Five pixels inside the tab's corner. The press made in frame 2 acts in frame 3, so the tab
      // has changed by the time frame 4 ends the run.
      if (f == 2) press(static_cast<int>(b->dim->x) + 5, static_cast<int>(b->dim->y) + 5);
      if (f == 3) release();
      if (f == 4) budowanie->wyjdz = 1;
    });
    EXPECT_EQ(budowanie->aktCat, c.tab);
    EXPECT_EQ(budowanie->nr, 1);
    if (c.positions == 0) {
      EXPECT_FALSE(budowanie->suwak);
    } else {
      // An ASSERT, since the next line reads through the pointer.
      ASSERT_TRUE(budowanie->suwak);
      EXPECT_EQ(budowanie->suwak->ilosc, c.positions);
    }
  }
}

TEST_F(BuildingWindow, FirstFrameFiresNoButtonAndCancelCloses) {
  // A press left over from before the window opened, over cancel.
  mouse->x = 530;
  mouse->y = 470;
  mouse->leftPressed = 1;
  const int frames = run([&](int f) {
    if (f == 2) press(530, 470);
    if (f == 3) release();
  });
  EXPECT_EQ(frames, 3) << "the press of frame 2 acts on frame 3, the stale one on none";
  EXPECT_EQ(count(0), 1);
  EXPECT_TRUE(gornegui->gorneMenu->GetItem(TGorneGui::kBuilding) == nullptr ||
              gornegui->gorneMenu->GetItem(TGorneGui::kBuilding)->visible);
  EXPECT_EQ(mouse->leftPressed, 0) << "the closing press does not reach the farm";
}

TEST_F(BuildingWindow, PressStillHeldAsTheWindowClosesIsNoClickOnTheFarm) {
  run([&](int f) {
    // No release follows within the run, so the button is still down when the window is gone.
    if (f == 2) press(530, 470);
  });
  // The farm's frames: the button comes up over the farm.
  mouse->fetchState();
  release();
  // A click is reported by the fetch that follows the release, so this is the fetch where the old
  // press could still turn up.
  mouse->fetchState();
  EXPECT_EQ(mouse->leftPressed, 0);
  // The next press is a click again.
  press(300, 300);
  // The same order of fetches as above, now with a press made on the farm. It has to give a click,
  // which shows that only the closing press was swallowed.
  mouse->fetchState();
  release();
  mouse->fetchState();
  EXPECT_EQ(mouse->leftPressed, 1);
}

TEST_F(BuildingWindow, TutorialOpensTheWindowOnlyAtItsSteps) {
  tipExists(46);
  tipExists(21);
  // In lesson 1 the window opens at steps 1, 3, 5, 20, 22 and 25. Steps 3 and 20 are listed twice
  // because they also need their tips to have been shown; the other steps that open are tried only
  // with the tips shown.
  struct Case {
    int lesson, step;
    bool tipsShown;
    bool opens;
  } cases[] = {{0, 1, true, false},  {1, 0, true, false},   {1, 1, true, true},   {1, 2, true, false},
               {1, 3, true, true},   {1, 3, false, false},  {1, 4, true, false},  {1, 5, true, true},
               {1, 6, true, false},  {1, 19, true, false},  {1, 20, true, true},  {1, 20, false, false},
               {1, 21, true, false}, {1, 22, true, true},   {1, 23, true, false}, {1, 24, true, false},
               {1, 25, true, true},  {1, 26, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lesson) + "/" + std::to_string(c.step));
    tutorialAt(c.lesson, c.step);
    for (int id : {46, 21}) TTutorialTip::getByID(id)->byla = c.tipsShown ? 1 : 0;
    // 77 is a marker that no step sets. Opening at steps 1, 3 and 5 must replace it with 1, 3 and
    // 11, while from step 20 on it must still be there afterwards.
    budowanie->krok = 77;
    budowanie->czas = 5;
    listaStrzalek = {};
    // The first frame already asks the window to close, so any count above 0 means that it opened.
    const int frames = run([&](int) { budowanie->wyjdz = 1; });
    EXPECT_EQ(frames > 0, c.opens);
    if (c.opens && c.step <= 5) {
      EXPECT_EQ(budowanie->krok, c.step == 1 ? 1 : c.step == 3 ? 3 : 11);
    }
    if (c.opens && c.step >= 20) {
      EXPECT_EQ(budowanie->krok, 77) << "waiting steps stay";
    }
  }
}

TEST_F(BuildingWindow, LockedDecorationsLeaveTheirCellsEmpty) {
  // The lock is compared with the present minute: an article due exactly now is offered, one due a
  // minute later is not, and one with no time set is offered as well.
  const int now = WorldTime->liczbaMinut();
  auto d1 = decorWithPicture(1);
  d1->czas = now;
  auto d2 = decorWithPicture(2);
  d2->czas = now + 1;
  auto d3 = decorWithPicture(3);
  budowanie->aktCat = 0;
  budowanie->nr = 1;
  EXPECT_EQ(budowanie->dostepny(1), 1);
  EXPECT_EQ(budowanie->dostepny(2), 0);
  EXPECT_EQ(budowanie->dostepny(3), 1);
  budowanie->aktCat = 1;
  EXPECT_EQ(budowanie->dostepny(2), 1) << "plants are always offered";
  budowanie->aktCat = 0;
  // draws gathers every record since it was last emptied, so it is cleared before each drawing
  // whose pictures are counted.
  draws.clear();
  budowanie->draw();
  EXPECT_TRUE(imagesOf(d2->img.get()).empty());
  const auto third = imagesOf(d3->img.get());
  ASSERT_EQ(third.size(), 1u);
  // Pictures are placed by the centre of their cell: the third cell starts at 120 + 140 = 260, and
  // half of its 70 pixels brings the centre to 295. Closing the gap left by article 2 would give
  // 225.
  EXPECT_EQ(third[0].x, 120 + 2 * 70 + 35) << "the next one keeps its own cell";
  EXPECT_EQ(third[0].y, 156 + 30);
  // Scrolled: the top row starts with article 11.
  for (int id = 4; id <= 12; ++id) decorWithPicture(id);
  // Rows hold five articles, so row 3 begins with number (3 - 1) * 5 + 1 = 11.
  budowanie->nr = 3;
  draws.clear();
  budowanie->draw();
  const auto eleventh = imagesOf(TDekor::getByID(11)->img.get());
  ASSERT_EQ(eleventh.size(), 1u);
  EXPECT_EQ(eleventh[0].x, 120 + 35);
}

TEST_F(BuildingWindow, CellTintsByPointerAndPriceAndFitsItsPicture) {
  const auto cell = budowanie->pole[0];
  ASSERT_EQ(cell->width(), 70);
  // The expected scales agree with measuring the picture's longer side: over 70 it is brought to
  // 60, from 61 to 70 it is brought to 50, and up to 60 it stays as it is. So 71 by 50 gives 60 /
  // 71, and 70 by 50 gives 50 / 70. For the tint, a price equal to the cash is still affordable,
  // and the colour for too dear wins over the one for the pointer.
  struct Case {
    const char* what;
    int mouseX;
    int price;
    int w, h;
    int red, green;
    float scale;
  } cases[] = {
      {"on the left edge", 100, kCash, 20, 20, 255, 255, 1.0f},
      {"inside", 101, kCash, 20, 20, 200, 200, 1.0f},
      {"last pixel", 169, 0, 20, 20, 200, 200, 1.0f},
      {"too dear", 300, kCash + 1, 20, 20, 255, 0, 1.0f},
      {"too dear under the pointer", 101, kCash + 1, 20, 20, 255, 0, 1.0f},
      {"as tall as the cell", 300, 0, 40, 60, 255, 255, 1.0f},
      {"a pixel wider", 300, 0, 71, 50, 255, 255, 60.0f / 71},
      {"a pixel taller", 300, 0, 40, 61, 255, 255, 50.0f / 61},
      {"as wide, so taller than the cell", 300, 0, 70, 50, 255, 255, 50.0f / 70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    farmtest::clearRecords();
    auto d = decorWithPicture(1, c.w, c.h);
    d->cena = c.price;
    // An uneven handle that no centring would produce, so a handle left moved by the drawing is
    // noticed. The picture belongs to the article and is used again elsewhere.
    d->img->setHandle(3, 4);
    budowanie->aktCat = 0;
    mouse->x = c.mouseX;
    mouse->y = 120;
    // Without a press the cell under the pointer is only tinted, not selected.
    mouse->leftPressed = 0;
    draws.clear();
    budowanie->wyswietlArt(100, 100, 1, cell);
    const auto back = imagesOf(cell.get());
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].r, c.red);
    EXPECT_EQ(back[0].g, c.green);
    const auto pic = imagesOf(d->img.get());
    ASSERT_EQ(pic.size(), 1u);
    EXPECT_FLOAT_EQ(pic[0].sx, c.scale);
    EXPECT_EQ(pic[0].x, 135);
    EXPECT_EQ(d->img->handleX(), 3) << "the handle found goes back";
    EXPECT_EQ(d->img->handleY(), 4);
  }
}

TEST_F(BuildingWindow, SecondPressOnTheSelectedArticleChoosesIt) {
  const auto cell = budowanie->pole[0];
  auto a = decorWithPicture(1);
  decorWithPicture(2);
  budowanie->aktCat = 0;
  // Puts the pointer ten pixels into the article's cell and draws that cell alone; the press is
  // set again before each call.
  const auto pressOn = [&](int id) {
    mouse->x = 100 + 70 * (id - 1) + 10;
    mouse->y = 120;
    mouse->leftPressed = 1;
    budowanie->wyswietlArt(100 + 70 * (id - 1), 100, id, cell);
  };
  // Article 1 is pressed twice here, but with 2 in between, so its second press only selects it
  // again. Choosing takes two presses in a row on the same article, which the fourth press
  // completes.
  for (int id : {1, 2, 1}) pressOn(id);
  EXPECT_EQ(budowanie->wybranyArt, 1);
  EXPECT_EQ(budowanie->wyjdz, 0);
  EXPECT_FALSE(konstrukt->obiekt);
  pressOn(1);
  EXPECT_EQ(budowanie->wyjdz, 1);
  EXPECT_EQ(budowanie->wybor, 2);
  EXPECT_EQ(konstrukt->obiekt, a);
  EXPECT_EQ(count(0), 4);
}

TEST_F(BuildingWindow, CardFitsWidePicturesToAHundredSquareAndShowsThePrice) {
  loadTexts();
  // The width alone decides. At 150 by 60 both axes are scaled separately to 100, which stretches
  // the height, while 80 by 140 stays unscaled although it is taller than 100.
  struct Case {
    int w, h;
    float sx, sy;
  } cases[] = {{150, 60, 100.0f / 150, 100.0f / 60}, {80, 140, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    farmtest::clearRecords();
    auto d = decorWithPicture(1, c.w, c.h);
    d->img->setHandle(2, 2);
    d->tytul = "Umbrella";
    d->cena = kCash;
    budowanie->aktCat = 0;
    budowanie->wybranyArt = 1;
    draws.clear();
    budowanie->draw();
    const auto pic = imagesOf(d->img.get());
    // The cell is drawn before the card, so record 1 is the card's.
    ASSERT_EQ(pic.size(), 2u) << "cell and card";
    EXPECT_EQ(pic[1].x, 600);
    EXPECT_EQ(pic[1].y, 250);
    EXPECT_FLOAT_EQ(pic[1].sx, c.sx);
    EXPECT_FLOAT_EQ(pic[1].sy, c.sy);
    EXPECT_EQ(d->img->handleX(), 2);
    bool label = false, price = false;
    for (const auto& r : draws) {
      label |= r.kind == plat::DrawRecord::kText && r.text == "Price: " && r.y == 390;
      price |= r.kind == plat::DrawRecord::kText && r.text == std::to_string(kCash) && r.y == 410 &&
               r.r == 255 && r.g == 200;
    }
    EXPECT_TRUE(label);
    EXPECT_TRUE(price);
    EXPECT_TRUE(budowanie->butt->GetItem(2)->visible) << "cash equal to the price";
  }
  // draw() also decides whether OK is shown, so one coin less takes effect at the next drawing.
  KasaGracza->cash = kCash - 1;
  budowanie->draw();
  EXPECT_FALSE(budowanie->butt->GetItem(2)->visible);
  budowanie->wybranyArt = -1;
  // The cash is restored first, so that only the missing selection can hide OK.
  KasaGracza->cash = kCash;
  budowanie->draw();
  EXPECT_FALSE(budowanie->butt->GetItem(2)->visible) << "nothing selected";
}

TEST_F(BuildingWindow, EquipmentCardIsDrawnAtSixTenthsAndKeepsItsScale) {
  auto s = farmtest::equipment(1, "PRYSZNIC");
  s->skala = 1.0f;
  auto piece = farmtest::floorTile(1);
  piece->img = farmtest::picture(10, 10);
  // Equipment has no picture of its own here; it is drawn from its pieces, in this case one floor
  // tile with id 1 at offset 0, 0. The scale is therefore read from the tile's record.
  s->podlogi.push_back(std::make_shared<TObiekt>(1, 0, 0));
  budowanie->aktCat = 3;
  budowanie->wybranyArt = 1;
  draws.clear();
  budowanie->pokazWybranyArt();
  const auto shown = imagesOf(piece->img.get());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FLOAT_EQ(shown[0].sx, 0.6f);
  // Six tenths holds for the card only; the article keeps the scale it had before.
  EXPECT_FLOAT_EQ(s->skala, 1.0f);
}

TEST_F(BuildingWindow, HandOverFillsTheToolByTab) {
  auto d = decorWithPicture(7);
  // A second record with the same id: the hand-over must take the later one, as the first case
  // below expects.
  auto later = decorWithPicture(7);
  auto f = farmtest::fence(2, 1, 60, 20);
  auto s = farmtest::equipment(3, "PRYSZNIC");
  // Set once before the loop. The first hand-over must drop it, and the later ones must leave it
  // empty.
  farm->kucyk = pony(100, 100);
  struct Case {
    int tab, id;
    const void* held;
    int plotek;
  } cases[] = {{0, 7, later.get(), 0}, {2, 2, f.get(), 1}, {3, 3, s.get(), 0}, {0, -1, nullptr, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.id));
    konstrukt->clear();
    // Removal is switched on beforehand to show that choosing an article, or even none, turns it
    // off.
    konstrukt->usuwanie = 1;
    budowanie->aktCat = c.tab;
    budowanie->wybranyArt = c.id;
    budowanie->wybierzArtykul();
    EXPECT_EQ(konstrukt->Kat, c.tab);
    EXPECT_EQ(konstrukt->usuwanie, 0);
    // The tool keeps an article in one of two pointers depending on its kind. Both are turned into
    // plain addresses so that one comparison serves all the cases; with nothing selected both are
    // empty.
    const void* held = konstrukt->obiekt ? static_cast<const void*>(konstrukt->obiekt.get())
                                         : static_cast<const void*>(konstrukt->specjal.get());
    EXPECT_EQ(held, c.held);
    EXPECT_EQ(konstrukt->plotek, c.plotek);
    EXPECT_EQ(konstrukt->dziala(), c.held ? 1 : 0);
    EXPECT_FALSE(farm->kucyk);
  }
}

TEST_F(BuildingWindow, RemovalButtonArmsTheBulldozerAndAtStepThreePointsAtTheUmbrella) {
  for (bool lesson : {false, true}) {
    SCOPED_TRACE(lesson);
    konstrukt->clear();
    if (lesson) {
      tutorialAt(1, 3);
      // Step 3 opens the window only after tip 21 has been shown, so the tip is marked as seen
      // before the run.
      tipExists(21);
      TTutorialTip::getByID(21)->byla = 1;
      place(farm->dekory, 2, 300, 400);
    }
    listaStrzalek = {};
    run([&](int f) {
      // A point on the removal button, whose id 8 becomes the tool's Kat.
      if (f == 2) press(120, 480);
      if (f == 3) release();
    });
    EXPECT_EQ(konstrukt->Kat, 8);
    EXPECT_EQ(konstrukt->usuwanie, 1);
    EXPECT_EQ(mouse->nrWskaznika, 1);
    if (lesson) {
      EXPECT_EQ(WorldTime->krokTutoriala, 4);
      ASSERT_EQ(listaStrzalek.size(), 1u) << "one farm arrow over the last decoration";
      // The arrow stands 22 pixels left of the decoration and 150 above it: 300 - 22 = 278 and 400
      // - 150 = 250.
      EXPECT_EQ(listaStrzalek.front()->x, 278);
      EXPECT_EQ(listaStrzalek.front()->y, 250);
      EXPECT_EQ(listaStrzalek.front()->doCzego, 1);
    }
  }
}

// ---- the building lesson ----

TEST_F(BuildingWindow, OkCountsOnlyOnceItsArrowHasFullyAppearedRightOfTheMiddle) {
  EXPECT_FALSE(budowanie->okAllowed()) << "no arrow";
  budowanie->strzalkaOk = std::make_shared<TStrzalka>();
  budowanie->strzalkaOk->x = 630;
  // Just short of full, to show that the arrow must have faded in completely.
  budowanie->strzalkaOk->fade = 0.9999f;
  EXPECT_FALSE(budowanie->okAllowed());
  budowanie->strzalkaOk->fade = 1.0f;
  EXPECT_TRUE(budowanie->okAllowed());
  budowanie->strzalkaOk->x = 400;
  EXPECT_FALSE(budowanie->okAllowed());
}

TEST_F(BuildingWindow, FirstVisitShowsTipEighteenThenTakesTheUmbrellaOnOk) {
  tipExists(18);
  tutorialAt(1, 1);
  auto umbrella = decorWithPicture(2);
  decorWithPicture(1);
  bool pressed = false;
  int pressedAt = 0;
  float okFadeAtFirst = -1;
  int frames = 0;
  // run() is not used here because the tip has a loop of its own that calls the same hook. Its
  // frames are answered with Enter and left out of the count, so frames counts the building window
  // alone.
  modal::frameHook = [&] {
    // The tip's own frames: Enter closes it.
    if (tutorial && (tutorial->dFade != 0 || tutorial->fade != 0)) {
      plat::test::keyEvent(13, true);
      plat::test::keyEvent(13, false);
      return;
    }
    ++frames;
    if (frames == 2) {
      // -1 stands for no arrow at all, which the check below tells apart from a hidden one at 0.
      okFadeAtFirst = budowanie->strzalkaOk ? budowanie->strzalkaOk->fade : -1;
      budowanie->aktCat = 0;
      budowanie->wybranyArt = 2;
    }
    // The press waits until OK counts, which takes as many frames as the arrow needs to appear.
    // The flag keeps it to one press, released in the next frame.
    if (frames > 2 && !pressed && budowanie->okAllowed()) {
      press(650, 470);
      pressed = true;
      pressedAt = frames;
    } else if (pressed) {
      release();
    }
    if (frames > 300) budowanie->wyjdz = 1;
  };
  budowanie->start();
  modal::frameHook = nullptr;
  EXPECT_TRUE(tipShown(18));
  EXPECT_EQ(okFadeAtFirst, 0.0f) << "the OK arrow starts hidden";
  ASSERT_TRUE(pressed);
  // The press acts one frame after it was made, and that is the window's last.
  EXPECT_EQ(frames, pressedAt + 1);
  EXPECT_EQ(WorldTime->krokTutoriala, 2);
  EXPECT_EQ(WorldTime->czasTutoriala, now - 1);
  EXPECT_EQ(konstrukt->obiekt, umbrella);
}

TEST_F(BuildingWindow, ArrowsLeadToTheTabThenTheArticleThenOk) {
  // The stage that opening the window at step 5 sets, in which equipment article 1 is asked for.
  budowanie->krok = 11;
  budowanie->strzalkaParasolki = std::make_shared<TStrzalka>();
  budowanie->strzalkaPrysznica = std::make_shared<TStrzalka>();
  budowanie->strzalkaOk = std::make_shared<TStrzalka>();
  // The right number on the wrong tab still leads to the tab; on the equipment tab, no article or
  // another one leads to the article, and article 1 leads to OK. A czas of -1 marks the arrow
  // being shown, and each case expects exactly one.
  struct Case {
    int tab, art;
    bool tabArrow, articleArrow, okArrow;
  } cases[] = {{0, 1, true, false, false}, {3, -1, false, true, false}, {3, 2, false, true, false},
               {3, 1, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.art));
    budowanie->aktCat = c.tab;
    budowanie->wybranyArt = c.art;
    budowanie->sprawdzTutorial();
    EXPECT_EQ(budowanie->strzalkaParasolki->czas == -1, c.tabArrow);
    EXPECT_EQ(budowanie->strzalkaPrysznica->czas == -1, c.articleArrow);
    EXPECT_EQ(budowanie->strzalkaOk->czas == -1, c.okArrow);
  }
  budowanie->strzalkaOk.reset();
  budowanie->sprawdzTutorial();
  EXPECT_FALSE(budowanie->okAllowed()) << "a dropped OK arrow counts as hidden";
}

TEST_F(BuildingWindow, ConfirmingTheAskedArticleMovesTheLessonOn) {
  // The tab has to match as well as the number: article 2 moves step 1 on from tab 0 but not from
  // tab 3. Step 25 keeps its number yet still gets a new time and arrow, and step 7 asks for
  // nothing.
  struct Case {
    int step, tab, art;
    int next;
    int wait;  // -2: no change
    bool arrow;
    int x, y;
  } cases[] = {{1, 0, 2, 2, -1, false, 0, 0},     {0, 0, 2, 2, -1, false, 0, 0},
               {1, 3, 2, 1, -2, false, 0, 0},     {5, 3, 1, 6, 1440000, false, 0, 0},
               {20, 3, 5, 21, 1440000, true, 150, 150}, {22, 3, 10, 23, 1440000, true, 320, 150},
               {25, 3, 4, 25, 1440000, true, 500, 130}, {5, 0, 1, 5, -2, false, 0, 0},
               {7, 3, 1, 7, -2, false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    tutorialAt(1, c.step);
    // 12 and the single arrow are markers: where nothing may change, both must still be there, and
    // otherwise the arrow is either removed or replaced by one at the listed place.
    WorldTime->czasTutoriala = 12;
    listaStrzalek = {std::make_shared<TStrzalka>()};
    budowanie->aktCat = c.tab;
    budowanie->wybranyArt = c.art;
    budowanie->executeTutorial();
    EXPECT_EQ(WorldTime->krokTutoriala, c.next);
    EXPECT_EQ(WorldTime->czasTutoriala, c.wait == -2 ? 12 : now + c.wait);
    if (c.wait == -2) {
      EXPECT_EQ(listaStrzalek.size(), 1u);
    } else if (c.arrow) {
      ASSERT_EQ(listaStrzalek.size(), 1u);
      EXPECT_EQ(listaStrzalek.front()->x, c.x);
      EXPECT_EQ(listaStrzalek.front()->y, c.y);
    } else {
      EXPECT_TRUE(listaStrzalek.empty());
    }
  }
  // The farm arrow stays over its farm point as the view scrolls.
  tutorialAt(1, 20);
  budowanie->aktCat = 3;
  budowanie->wybranyArt = 5;
  budowanie->executeTutorial();
  farm->moveFarm(128, 0);
  // Scrolling the view by 128 moves the arrow from 150 to 22, while its height stays the same.
  EXPECT_EQ(listaStrzalek.front()->x, 22);
  EXPECT_EQ(listaStrzalek.front()->y, 150);
}

TEST_F(BuildingWindow, StepFortySowsTheLessonsCropFieldAfterItsTip) {
  tipExists(52);
  tutorialAt(1, 25);
  auto field = farmtest::equipment(5, "POLETKO-M");
  field->szerokosc = field->wysokosc = 120;
  // A fixed seed makes the number of crops sown the same on each run.
  plat::seedRandom(3);
  for (bool placed : {false, true}) {
    SCOPED_TRACE(placed);
    // Both lists are emptied so that the first pass has no field to sow and the second counts only
    // its own crops.
    farm->listaChodowlanych.clear();
    farm->specjale.clear();
    if (placed) place(farm->specjale, 5, 300, 300);
    budowanie->krok = 40;
    budowanie->czas = 0;
    // The tip opens a window that waits for an answer, and the hook set here gives it; without
    // that, updateTutorial would not come back.
    answerWindows();
    budowanie->updateTutorial();
    modal::frameHook = nullptr;
    EXPECT_TRUE(tipShown(52));
    EXPECT_EQ(budowanie->krok, 41);
    EXPECT_EQ(budowanie->czas, now + 1440000);
    const int crops = static_cast<int>(farm->listaChodowlanych.size());
    if (placed) {
      // The number sown is random, so only its range is checked.
      EXPECT_GE(crops, 3);
      EXPECT_LE(crops, 9);
    } else {
      EXPECT_EQ(crops, 0) << "no crop field yet: nothing sown";
    }
    EXPECT_EQ(budowanie->strzalkaParasolki->x, 330);
    EXPECT_EQ(budowanie->strzalkaPrysznica->x, 360);
    EXPECT_EQ(budowanie->strzalkaOk->fade, 0.0f);
  }
}

// ---- removal refusal window ----

TEST_F(BuildingWindow, RefusalWindowFadesInByATenthOfDeltaAndShowsItsKindsTexts) {
  loadTexts();
  // Each frame adds delta / 10, cut to 1: a delta of 1 needs ten frames, while 3.6 gives 0.36,
  // 0.72 and then 1 in the third.
  struct Case {
    float delta;
    int kind;
    int framesIn;
    const char* title;
  } cases[] = {{1.0f, 2, 10, "The storage stays"}, {3.6f, 1, 3, "The stable stays"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    delta = c.delta;
    int frames = 0, shownAt = 0;
    TUsunInfo window;
    modal::frameHook = [&] {
      ++frames;
      // The hook sees what the frames before it have done, hence frames - 1. Only the first frame
      // at full fade is recorded.
      if (window.fade == 1.0f && !shownAt) shownAt = frames - 1;
      // By frame 20 both cases have faded in completely, so the press falls on a window that is
      // fully shown.
      if (frames == 20) press(546, 311);
      if (frames == 21) release();
      if (frames > 100) FAIL() << "the window stayed open";
    };
    draws.clear();
    window.start(c.kind);
    modal::frameHook = nullptr;
    EXPECT_EQ(shownAt, c.framesIn);
    // start() returns only after the window has faded out again.
    EXPECT_EQ(window.fade, 0.0f);
    EXPECT_EQ(window.tytul, c.title);
    bool title = false;
    for (const auto& d : draws) title |= d.kind == plat::DrawRecord::kText && d.text == c.title && d.y == 172;
    EXPECT_TRUE(title);
  }
}

}  // namespace
}  // namespace building
