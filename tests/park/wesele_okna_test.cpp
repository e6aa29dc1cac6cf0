// The party's windows and bar headless, with pictures of the right sizes in a temporary
// application folder: the gift-money and leave windows, the HUD's icons and the portrait.
#include "contests/lista_kucykow.h"
#include "engine3d/procedural.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "park/info_wesela.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/manager_3d.h"
#include "shell/main_gui.h"
#include "support/temp_dir.h"
#include "wesele_fixture.h"

namespace weseletest {
namespace {

// Runs the gift-money and leave windows and the party's bottom bar on scripted mouse input, over
// blank pictures of fixed sizes. A test puts actions into scenariusz by frame number; a window's
// start or the party's start then runs those frames until a click or wyjdz ends it, and the
// results are read afterwards. The bar needs no frames: hudKlik sets the pointer and calls its
// update once. The texts, cash, sounds and main GUI are globals that SetUp fills and TearDown
// empties, so each test starts from fresh ones.
class WeseleOknaTest : public WeseleTest {
 protected:
  void SetUp() override {
    WeseleTest::SetUp();
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
    for (const char* f : {"gfx/gui/wesele/fajerwerki.png", "gfx/gui/wesele/konfetti.png",
                          "gfx/maingui/return.png", "gfx/maingui/kontakty.png",
                          "gfx/maingui/torba3.png", "gfx/gui/center2.png",
                          "gfx/gui/lokalizuj.png"})
      picture(f, 40, 30);
    picture("gfx/budowanie/but-ok-s.png", 128, 32);
    picture("gfx/budowanie/cancel-s.png", 128, 32);
    // The spaces inside these values matter: the gift window's sentence is joined from the parts,
    // as in "Your guests gave " + "1500" + " $.".
    Teksty = std::make_shared<TTSCFile>();
    for (auto [k, v] : {std::pair{"tytulwyjscia", "Leave"}, {"wyjscie", "Go home?"},
                        {"tytulPrezentow", "Gifts"}, {"prezenty1", "Your guests gave "},
                        {"prezenty2", " $."}, {"niemogli", " Absent ones too."}})
      Teksty->SetStringKey("teksty::slub", k, v, 0, 0);
    KasaGracza = std::make_shared<TKasa>();
    globalSnd = std::make_shared<TGlobalSnd>();
    sounds.clear();
    // The watcher keeps a pointer to this fixture, so it must not outlive the test; TearDown
    // clears it before anything else.
    TGlobalSnd::playWatcher = [this](int slot) { sounds.push_back(slot); };
    maingui = std::make_shared<TMainGui>();
    maingui->obrd = parktest::image(800, 129);
    weseleGui->Setup();
    // A fixed seed repeats the same random gifts on every run.
    plat::seedRandom(11);
  }
  void TearDown() override {
    TGlobalSnd::playWatcher = nullptr;
    globalSnd.reset();
    KasaGracza.reset();
    Teksty.reset();
    maingui.reset();
    panelKucykow.reset();
    c3d.reset();
    plat::flushMouse();
    WeseleTest::TearDown();
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
    // The member dir is destroyed after TearDown, so the process has to leave that folder here,
    // while the folder still exists.
    plat::changeDir(oldDir);
  }
  // The parent folders are made first, since rel may name several levels. A failed ASSERT ends
  // only this helper, not the test that called it.
  void picture(const std::string& rel, int wd, int ht) {
    ASSERT_TRUE(plat::createDirs(plat::parentDir(dir.file(rel))));
    ASSERT_TRUE(plat::savePixmapPNG(*plat::createPixmap(wd, ht), dir.file(rel)));
  }
  // A click at (x, y) in the window's frames f and f + 1.
  void klik(int f, int x, int y) {
    // The coordinates are captured by value because the action runs later, when klik has long
    // returned.
    scenariusz[f] = [x, y] {
      plat::test::mouseMove(x, y);
      plat::test::mouseButton(1, true);
    };
    scenariusz[f + 1] = [] { plat::test::mouseButton(1, false); };
  }
  void hudKlik(int x, int y) {
    // The button stays down through the update, so a test can read from leftPressed whether the
    // bar used the click up.
    pointer(x, y, 1);
    weseleGui->update();
  }
  bool srodekWidac() {
    auto b = weseleGui->belkaDolna->GetItem(TWeseleGui::kCentrum);
    return b->visible && b->enabled;
  }

  testutil::TempDir dir;
  std::string oldDir;
  std::vector<int> sounds;
};

// Each invited guest, present or absent, gives 300 to 800 in whole hundreds: 3 present and 2
// absent make 5 gifts, so 1500 to 4000.
TEST_F(WeseleOknaTest, TheGiftWindowPaysEveryInvitedGuestAndOnlyOkClosesIt) {
  const struct {
    int present, absent;
    int lo, hi;
    bool niemogli;
  } cases[] = {{3, 2, 1500, 4000, true}, {3, 0, 900, 2400, false}, {0, 0, 0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.present) + " came, " + std::to_string(c.absent) + " absent");
    w->Kucyki.clear();
    // The list gets two ponies more than the guests who came, yet the expected sums leave those
    // two out. With 0 guests the list still holds 2 ponies and the cash must stay 0.
    for (int i = 0; i < c.present + 2; ++i) w->Kucyki.push_back(gosc(100 + 30 * i, 300));
    w->liczbaNieprzybylych = c.absent;
    KasaGracza->cash = 0;
    sounds.clear();
    klatki = 0;
    scenariusz.clear();
    klik(2, 540, 365);  // where cancel would be
    // The press comes in frame 5 and the release in frame 6, so 6 frames mean that this click
    // closed the window. Had the click at 540 worked, the count would have stopped at 3.
    klik(5, 230, 365);
    TInfoWesela okno;
    okno.start(1);
    EXPECT_EQ(klatki, 6) << "the cancel place does nothing in this mode";
    EXPECT_GE(KasaGracza->cash, c.lo);
    EXPECT_LE(KasaGracza->cash, c.hi);
    EXPECT_EQ(KasaGracza->cash % 100, 0);
    // A search limited to position 0 is a test for the beginning of the text, so the sum shown
    // must equal the sum paid.
    EXPECT_EQ(okno.tekst.rfind("Your guests gave " + std::to_string(KasaGracza->cash) + " $.", 0),
              0u)
        << okno.tekst;
    EXPECT_EQ(okno.tekst.find("Absent ones too.") != std::string::npos, c.niemogli);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), 3) << "the cash-in sound, also for nothing";
  }
}

TEST_F(WeseleOknaTest, TheLeaveWindowCancelsOrEndsTheParty) {
  auto a = gosc(200, 200), b = gosc(240, 200);
  w->mlodyKucyk1 = a;
  w->mlodyKucyk2 = b;
  a->oswiadczyny = b;
  // The cancel case has to run first: ending the party clears a's oswiadczyny, and the loop
  // doesn't set it again.
  for (auto [x, ends] : {std::pair{540, false}, {230, true}}) {
    SCOPED_TRACE(x);
    w->dFade = 0;
    w->celPoFade = 0;
    klatki = 0;
    scenariusz.clear();
    klik(2, x, 365);
    TInfoWesela okno;
    okno.start(0);
    EXPECT_EQ(okno.tytul, "Leave");
    // Confirming only starts the fade and notes 500 as the goal after it; the test runs no party
    // loop, so both values are still there to read.
    EXPECT_EQ(w->dFade, ends ? 1 : 0);
    EXPECT_EQ(w->celPoFade, ends ? 500 : 0);
    EXPECT_EQ(!a->oswiadczyny, ends);
  }
}

TEST_F(WeseleOknaTest, APartyResumedAmongTheGiftsOpensTheWindowInItsFirstFrame) {
  auto a = gosc(200, 200), b = gosc(240, 200), g = gosc(400, 400);
  w->akcja = "PREZENTY";
  listaSerduszek.clear();
  klik(2, 230, 365);
  std::string stage, sub;
  std::size_t free = 0;
  // Frame 4 is the party's second: the window had frames 2 and 3.
  scenariusz[4] = [&] {
    // The state is copied inside the frame, before wyjdz ends the party, so the checks after start
    // don't depend on what leaving changes.
    stage = w->akcja;
    sub = g->akcja2;
    free = atrakcja("LUZIK")->lista->size();
    wyjdz(514);
  };
  w->start(a, b, nullptr, 0, 0, 0, 1);
  EXPECT_EQ(stage, "GRAMY");
  EXPECT_EQ(sub, "loozik");
  // Three ponies are at the party but only g joins the free area; the couple a and b is not
  // counted among the guests.
  EXPECT_EQ(free, 1u);
  EXPECT_GE(KasaGracza->cash, 300);
}

TEST_F(WeseleOknaTest, TheBarAnswersOnlyForASelectedPonyAndTheCentreClickIsUsedUp) {
  hudKlik(20, 540);
  EXPECT_EQ(weseleGui->wybranaIkona, 0);
  auto k = gosc(400, 300);
  w->kucyk = k;
  const struct {
    int x, y, icon;
  } cases[] = {{20, 540, 1}, {90, 540, 2}, {140, 550, 3}, {545, 540, 4}, {485, 540, 5}};
  for (const auto& c : cases) {
    hudKlik(c.x, c.y);
    EXPECT_EQ(weseleGui->wybranaIkona, c.icon);
    // Icons 1 to 5 leave the press standing, while the centre icon below sets leftPressed to 0.
    EXPECT_EQ(mouse->leftPressed, 1);
  }
  hudKlik(20, 470);
  EXPECT_EQ(weseleGui->wybranaIkona, 0) << "the centre icon is hidden while the pony is in view";
  // One pixel below the play area, whose last row is 500, is enough to bring the centre icon back.
  k->screeny = 501;
  hudKlik(20, 470);
  EXPECT_EQ(weseleGui->wybranaIkona, 6);
  EXPECT_EQ(mouse->leftPressed, 0);
}

// The play area includes its borders, 0 to 800 across and 0 to 500 down: a pony at (800, 500) is
// still in view, one at 801 or -1 is not.
TEST_F(WeseleOknaTest, TheCentreIconShowsWhileThePonyIsOffThePlayArea) {
  auto k = gosc(400, 300);
  w->kucyk = k;
  const struct {
    int x, y;
    bool shown;
  } cases[] = {{800, 500, false}, {0, 0, false}, {-1, 10, true}, {10, 501, true}, {801, 10, true}};
  for (const auto& c : cases) {
    k->screenx = c.x;
    k->screeny = c.y;
    pointer(0, 0);
    weseleGui->update();
    EXPECT_EQ(srodekWidac(), c.shown) << c.x << "," << c.y;
  }
}

TEST_F(WeseleOknaTest, TheNameIsColouredBySexAndCentredOnTheStrip) {
  auto k = gosc(400, 300);
  k->imie = "Lily";
  w->kucyk = k;
  // Only "K" gives the magenta name; "M" and an unknown value such as "X" both fall to black.
  for (auto [plec, r, g, b] : {std::tuple{"K", 255, 0, 255}, {"M", 0, 0, 0}, {"X", 0, 0, 0}}) {
    k->plec = plec;
    draws.clear();
    weseleGui->Rysuj(1);
    bool named = false;
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kText && d.text == "Lily") {
        named = true;
        EXPECT_EQ(d.r, r) << plec;
        EXPECT_EQ(d.g, g) << plec;
        EXPECT_EQ(d.b, b) << plec;
        // Half the text's width is taken off in whole pixels before the conversion to float, so an
        // odd width rounds as in an integer division.
        EXPECT_FLOAT_EQ(d.x, static_cast<float>(736 - plat::textWidth("Lily") / 2));
        EXPECT_FLOAT_EQ(d.y, 560);
      }
    EXPECT_TRUE(named) << plec;
  }
  // The pony list over the party hides the whole bar.
  panelKucykow = std::make_shared<TListaKucykow>();
  // The strip's own image serves as the sign of the bar: if it isn't drawn, the bar is taken as
  // hidden.
  panelKucykow->visible = 1;
  draws.clear();
  weseleGui->Rysuj(1);
  EXPECT_TRUE(imagesOf(weseleGui->obrd).empty());
}

TEST_F(WeseleOknaTest, PortraitRebuildsLeaveNoOldCopiesInTheScene) {
  c3d = std::make_shared<T3DManager>();
  c3d->kucyk = CreateCube();
  const auto modelled = [this] {
    auto k = gosc(400, 300);
    k->mesh = CreateCube();
    // The tail and mane are children of the body, so a portrait copies a small tree of entities
    // and a rebuild has to remove all of it.
    k->ogon = CreateCube(k->mesh);
    k->grzywa = CreateCube(k->mesh);
    return k;
  };
  auto a = modelled(), b = modelled();
  w->kucyk = a;
  weseleGui->updateAvatar();
  ASSERT_TRUE(weseleGui->mesh);
  // The count is taken after the first portrait exists, so it already includes one full copy;
  // later rebuilds must replace that copy, not add to it.
  const auto entities = TEntity::entity_list.size();
  for (int i = 0; i < 20; ++i) {
    // Even steps pick b and odd ones a. As a is shown before the loop, every step changes the pony
    // and forces a rebuild.
    w->kucyk = i % 2 ? a : b;
    weseleGui->updateAvatar();
  }
  EXPECT_EQ(TEntity::entity_list.size(), entities);
  const auto kept = weseleGui->mesh;
  w->kucyk = gosc(100, 100);
  weseleGui->updateAvatar();
  EXPECT_EQ(weseleGui->mesh, kept) << "a pony without a model keeps the last portrait";
}

}  // namespace
}  // namespace weseletest
