// The storage window headless: clicks and held buttons on a cell fill the sale list within
// the stock, the sale pays the catalogue prices and empties what it sold.
#include "farm/windows/magazyn.h"

#include <stdexcept>

#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "farm/farm_fixture.h"
#include "farm/farm_places.h"
#include "foundation/places/places.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "support/temp_dir.h"

namespace farmdraw {
namespace {

class StorageTest : public FarmTest {
 public:
  void SetUp() override {
    FarmTest::SetUp();
    plat::setClockSource([this] { return now; });
    listaZywnosci.clear();
    food(1, 15);
    food(2, 40);
    hay = stored(1, 2);
    oats = stored(2, 3);
    win = std::make_shared<TMagazyn>();
    win->lista = std::make_shared<std::list<std::shared_ptr<TArt>>>();
    KasaGracza = std::make_shared<TKasa>();
  }
  void TearDown() override {
    listaZywnosci.clear();
    KasaGracza.reset();
    plat::setClockSource(nullptr);
    FarmTest::TearDown();
  }
  void food(int id, int price) {
    auto z = std::make_shared<TZywnosc>();
    z->id = id;
    z->Cena = price;
    listaZywnosci.push_back(z);
  }
  std::shared_ptr<TArt> stored(int id, int count) {
    auto a = std::make_shared<TArt>();
    a->id = id;
    a->liczba = count;
    farm->listaKupionejZywnosci.push_back(a);
    return a;
  }
  // One frame of the window with the pointer on cell `cell` (1 or 2).
  void frame(int cell, int left, int leftHeld, int right, int rightHeld) {
    mouse->x = cell == 1 ? 200 : 270;
    mouse->y = 190;
    mouse->leftPressed = left;
    mouse->leftHolded = leftHeld;
    mouse->rightPressed = right;
    mouse->rightHolded = rightHeld;
    win->draw();
  }
  void heldSince(int button, int at) { mouse->buttonDownStart[button] = at; }
  int now = 100000;
  std::shared_ptr<TArt> hay, oats;
  std::shared_ptr<TMagazyn> win;
};

TEST_F(StorageTest, ClicksAndHeldButtonsMoveUnitsWithinTheStock) {
  struct Case {
    const char* name;
    std::function<void(StorageTest&)> act;
    int onList;
  } cases[] = {
      {"one click", [](StorageTest& t) { t.frame(2, 1, 0, 0, 0); }, 1},
      {"clicks stop at the stock",
       [](StorageTest& t) {
         for (int i = 0; i < 5; ++i) t.frame(2, 1, 0, 0, 0);
       },
       3},
      {"held 400 ms is not yet all",
       [](StorageTest& t) {
         t.heldSince(0, t.now - 400);
         t.frame(2, 0, 1, 0, 0);
       },
       0},
      {"held over 400 ms takes all",
       [](StorageTest& t) {
         t.heldSince(0, t.now - 401);
         t.frame(2, 0, 1, 0, 0);
       },
       3},
      {"right click takes one back",
       [](StorageTest& t) {
         t.frame(2, 1, 0, 0, 0);
         t.frame(2, 1, 0, 0, 0);
         t.frame(2, 0, 0, 1, 0);
       },
       1},
      {"right click on a single unit removes it",
       [](StorageTest& t) {
         t.frame(2, 1, 0, 0, 0);
         t.frame(2, 0, 0, 1, 0);
       },
       0},
      {"right held over 400 ms takes all back",
       [](StorageTest& t) {
         t.frame(2, 1, 0, 0, 0);
         t.frame(2, 1, 0, 0, 0);
         t.heldSince(2, t.now - 401);
         t.frame(2, 0, 0, 0, 1);
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    win->lista->clear();
    win->wybrany.reset();
    c.act(*this);
    EXPECT_EQ(win->iloscNaLiscie(oats), c.onList);
    EXPECT_EQ(win->iloscNaLiscie(hay), 0);
    EXPECT_EQ(oats->liczba, 3);  // the storage does not change before a sale
  }
}

namespace magazyn_test {

// A press through the window's own loop: button 1 left or 2 right, down from frame `down`
// for `frames` frames.
struct Press {
  int button;
  int down;
  int frames;
};

// Three clicks put 3 of the 6 on the list; then `first` clicks and `second` goes down
// `between` frames after that click's release.
std::vector<Press> afterClick(int first, int second, int between) {
  return {{1, 5, 1}, {1, 10, 1}, {1, 15, 1}, {first, 30, 2}, {second, 33 + between, 2}};
}

}  // namespace magazyn_test

TEST_F(StorageTest, OnlyAPressTheMouseSawStartCountsAsAHold) {
  win->butt = std::make_shared<TMenu>();  // no button pictures to load
  oats->liczba = 6;
  struct Case {
    const char* name;
    std::vector<magazyn_test::Press> presses;
    int onList;
    int frameMs = 17;
  } cases[] = {
      // A press in the frame after a click is never stamped and gives no click.
      {"left, left 0 frames between", magazyn_test::afterClick(1, 1, 0), 4},
      {"left, left 1 frame between", magazyn_test::afterClick(1, 1, 1), 5},
      {"left, left 2 frames between", magazyn_test::afterClick(1, 1, 2), 5},
      {"left, left 3 frames between", magazyn_test::afterClick(1, 1, 3), 5},
      {"right, left 0 frames between", magazyn_test::afterClick(2, 1, 0), 2},
      {"right, left 1 frame between", magazyn_test::afterClick(2, 1, 1), 3},
      {"right, left 2 frames between", magazyn_test::afterClick(2, 1, 2), 3},
      {"right, left 3 frames between", magazyn_test::afterClick(2, 1, 3), 3},
      {"left, right 0 frames between", magazyn_test::afterClick(1, 2, 0), 4},
      {"left, right 1 frame between", magazyn_test::afterClick(1, 2, 1), 3},
      {"left, right 2 frames between", magazyn_test::afterClick(1, 2, 2), 3},
      {"left, right 3 frames between", magazyn_test::afterClick(1, 2, 3), 3},
      {"right, right 0 frames between", magazyn_test::afterClick(2, 2, 0), 2},
      {"right, right 1 frame between", magazyn_test::afterClick(2, 2, 1), 1},
      {"three clicks 0.1 s apart at 100 ms a frame",
       {{1, 5, 1}, {1, 10, 1}, {1, 15, 1}, {1, 30, 1}, {1, 32, 1}, {1, 34, 1}},
       5,
       100},
      {"left held 30 frames", {{1, 5, 1}, {1, 10, 1}, {1, 15, 1}, {1, 30, 30}}, 6},
      {"right held 30 frames", {{1, 5, 1}, {1, 10, 1}, {1, 15, 1}, {2, 30, 30}}, 0},
  };
  plat::test::mouseMove(270, 190);  // over cell 2, the oats
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int escape = c.presses.back().down + c.presses.back().frames + 5;
    int frame = 0;
    modal::frameHook = [&] {
      now += c.frameMs;
      ++frame;
      for (const auto& p : c.presses) {
        if (frame == p.down) plat::test::mouseButton(p.button, true);
        if (frame == p.down + p.frames) plat::test::mouseButton(p.button, false);
      }
      if (frame == escape) {
        plat::test::keyEvent(27, true);
        plat::test::keyEvent(27, false);
      }
      if (frame > escape + 10) throw std::runtime_error("the window stayed open");
    };
    win->start();
    modal::frameHook = nullptr;
    EXPECT_EQ(win->iloscNaLiscie(oats), c.onList);
    EXPECT_EQ(win->iloscNaLiscie(hay), 0);
  }
}

TEST_F(StorageTest, AClickSelectsTheCellsArticle) {
  frame(1, 1, 1, 0, 0);
  EXPECT_EQ(win->wybrany, hay);
  frame(2, 0, 1, 0, 0);
  EXPECT_EQ(win->wybrany, oats);
}

TEST_F(StorageTest, SaleOfTwoAtFifteenAndOneAtFortyPaysSeventy) {
  KasaGracza->cash = 100;
  win->dodajDolisty(hay);
  win->dodajDolisty(hay);
  win->dodajDolisty(oats);
  win->wybrany = hay;
  EXPECT_EQ(win->sumaZarobku(), 70);
  win->sprzedaj();
  EXPECT_EQ(KasaGracza->cash, 170);
  ASSERT_EQ(farm->listaKupionejZywnosci.size(), 1u);
  EXPECT_EQ(farm->listaKupionejZywnosci.front(), oats);
  EXPECT_EQ(oats->liczba, 2);
  EXPECT_TRUE(win->lista->empty());
  EXPECT_EQ(win->wybrany, nullptr);
}

// Saved counts of any size: the store holds as many units as an int counts, and a sale
// worth more than an int pays the int's end, as the wallet stops there.
TEST_F(StorageTest, AStockSavedPastTheIntsEndIsFullAndSellsForTheIntsEnd) {
  food(3, 15);
  auto big = stored(3, 2000000000);
  stored(2, 2000000000);
  EXPECT_EQ(farm->iloscZywnosci(), INT_MAX);
  KasaGracza->cash = 100;
  win->dodajWszystko(big);
  EXPECT_EQ(win->sumaZarobku(), INT_MAX);
  win->sprzedaj();
  EXPECT_EQ(KasaGracza->cash, INT_MAX);
  EXPECT_EQ(farm->listaKupionejZywnosci.size(), 3u) << "the sold food leaves the store";
  EXPECT_EQ(farm->iloscZywnosci(), 2000000005);
}

// A scenario may store as many units as an int holds of foods priced at the int's end:
// three such on the sale list are worth far more than a long long, and sell for the
// int's end.
TEST_F(StorageTest, FoodsPricedAtTheIntsEndSellForTheIntsEnd) {
  for (int id = 4; id <= 6; ++id) food(id, INT_MAX);
  std::vector<std::shared_ptr<TArt>> held;
  for (int id = 4; id <= 6; ++id) held.push_back(stored(id, INT_MAX));
  KasaGracza->cash = 100;
  for (const auto& a : held) win->dodajWszystko(a);
  EXPECT_EQ(win->sumaZarobku(), INT_MAX);
  win->sprzedaj();
  EXPECT_EQ(KasaGracza->cash, INT_MAX);
  // Priced at the lower end, the sale takes everything the wallet holds.
  for (int id = 7; id <= 9; ++id) food(id, INT_MIN);
  held.clear();
  win->lista->clear();
  for (int id = 7; id <= 9; ++id) held.push_back(stored(id, INT_MAX));
  for (const auto& a : held) win->dodajWszystko(a);
  EXPECT_EQ(win->sumaZarobku(), INT_MIN);
}

TEST_F(StorageTest, AnArticleMissingFromTheCatalogueSellsForNothing) {
  auto odd = stored(9, 4);
  win->dodajWszystko(odd);
  EXPECT_EQ(win->sumaZarobku(), 0);
  win->sprzedaj();
  EXPECT_EQ(KasaGracza->cash, 0);
  EXPECT_EQ(farm->listaKupionejZywnosci.size(), 2u);
}

TEST_F(StorageTest, EscapeClosesAtOnceAndCancelFadesOutSoTheNextOpeningFadesIn) {
  // The cancel button's two frames, 64 x 32 each, at (600, 450).
  testutil::TempDir dir;
  const std::string oldDir = plat::currentDir();
  ASSERT_TRUE(plat::changeDir(dir.path()));
  for (const char* rel : {"gfx/budowanie/cancel-s.png", "gfx/gui/sell.png"}) {
    const std::string file = dir.file(rel);
    ASSERT_TRUE(plat::createDirs(plat::parentDir(file)));
    ASSERT_TRUE(plat::savePixmapPNG(*plat::createPixmap(128, 32), file));
  }
  win = std::make_shared<TMagazyn>();
  plat::test::mouseMove(300, 300);
  struct Case {
    const char* name;
    bool cancel;      // a click on cancel at frame 25, else Escape
    float fadeAfter;  // the opacity the window closes at
  } cases[] = {{"Escape", false, 1}, {"cancel", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int frames = 0;
    float fadeAtOpening = -1;
    modal::frameHook = [&] {
      if (++frames == 1) fadeAtOpening = win->fade;
      if (frames == 25) {
        if (c.cancel) {
          plat::test::mouseMove(620, 460);
          plat::test::mouseButton(1, true);
        } else {
          plat::test::keyEvent(27, true);
          plat::test::keyEvent(27, false);
        }
      }
      if (frames == 26) plat::test::mouseButton(1, false);
      if (frames > 200) throw std::runtime_error("the window stayed open");
    };
    win->start();
    EXPECT_FLOAT_EQ(win->fade, c.fadeAfter);
    if (c.cancel) {
      // The buttons answer the previous frame's pointer, then 20 frames of fading out.
      EXPECT_GE(frames, 44);
      EXPECT_LE(frames, 48);
    } else {
      EXPECT_EQ(frames, 25);
    }
    // The next opening starts from the opacity the window closed at.
    frames = 0;
    modal::frameHook = [&] {
      if (++frames == 1) fadeAtOpening = win->fade;
      if (frames == 2) {
        plat::test::keyEvent(27, true);
        plat::test::keyEvent(27, false);
      }
    };
    win->start();
    EXPECT_FLOAT_EQ(fadeAtOpening, c.fadeAfter);
    modal::frameHook = nullptr;
    win->fade = 0;
  }
  plat::test::mouseButton(1, false);
  plat::changeDir(oldDir);
}

// The storage window's tip stands over the storage window and the farm behind it, not over
// an empty screen: the farm registers the window under its place name.
class CountingStorage : public TMagazyn {
 public:
  int draw() override { return ++drawn, 0; }
  int drawn = 0;
};

TEST_F(StorageTest, ItsTipDrawsTheStorageWindowBehindIt) {
  // The registration touches the farm's place and the window hook too: all come back.
  std::vector<std::pair<std::string, places::Scene>> kept;
  for (const char* p : {"FARMA", "MAGAZYN"})
    if (const auto* scene = places::find(p)) kept.emplace_back(p, *scene);
  const auto hook = modal::openHook;
  registerFarmPlaces();
  auto storage = std::make_shared<CountingStorage>();
  magazyn = storage;
  places::draw("MAGAZYN", places::Window::Tip);
  EXPECT_EQ(storage->drawn, 1);
  for (auto other : {places::Window::Message, places::Window::Question})
    places::draw("MAGAZYN", other);
  EXPECT_EQ(storage->drawn, 1) << "only behind the tip";
  magazyn.reset();
  modal::openHook = hook;
  for (const char* p : {"FARMA", "MAGAZYN"}) places::remove(p);
  for (const auto& [name, scene] : kept) places::add(name, scene);
}

}  // namespace
}  // namespace farmdraw
