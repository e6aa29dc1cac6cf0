// The treat catalogue's file and the kiosk window: what is read and printed, the slots'
// colours and selection, the purchase's effects on the pony and the treat's flight.
#include "economy/kiosk.h"

#include <sstream>

#include "economy/budowanie.h"
#include "economy/kupowanie.h"
#include "farm/farm_fixture.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "shell/user_folders.h"
#include "shell/zachcianka.h"
#include "support/list_lines.h"
#include "support/temp_dir.h"
#include "town/przedmioty.h"

namespace farmdraw {
namespace {

// Group number and id are separate arguments, so a test can leave a gap in the numbering or give
// two groups one id. Each treat carries 15 szczescie and 20 glod, which the purchase tests look
// for in the pony's traits.
std::string treat(int n, int id, int price, int x, int y, const std::string& gfx) {
  return "c" + std::to_string(n) + "{ id=" + std::to_string(id) + " cena=" + std::to_string(price) +
         " szczescie=15 glod=20 tytul=\"T" + std::to_string(n) +
         "\" opis=\"D\" x=" + std::to_string(x) + " y=" + std::to_string(y) + " gfx=\"" + gfx +
         "\" }\n";
}

// Runs the kiosk without the real clock or player: its files live in a temporary folder, time is
// the member now, and the script map holds the input to feed in at each frame of the modal loop.
class KioskTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
    plat::setClockSource([this] { return now; });
    lang = "eng";
    picture("gfx/budowanie/but-ok-s.png", 128, 32);
    picture("gfx/budowanie/cancel-s.png", 128, 32);
    // One slot is 70 x 60, so a treat at (230, 200) has its middle at (265, 230) and its far edges
    // at 300 and 260. The tests' clicks are worked out from this size.
    picture("gfx/sklep/pole.png", 70, 60);
    picture("gfx/sklep/okno.png", 400, 420);
    picture("gfx/t.png", 48, 48);
    picture("gfx/odd.png", 45, 30);
    picture("gfx/gui/sell.png", 40, 30);
    // The building tool's buttons, which its set-up loads.
    for (const char* b :
         {"dekoracje", "rosliny", "ogrodzenia", "wyposazenie", "stajnia", "chodniki", "usuwanie"})
      picture(std::string("gfx/budowanie/lang/eng/") + b + ".png", 64, 32);
    picture("gfx/gornegui/lang/eng/game2_06.png", 56, 24);
    Teksty = std::make_shared<TTSCFile>();
    KasaGracza = std::make_shared<TKasa>();
    KasaGracza->cash = 100;
    globalSnd = std::make_shared<TGlobalSnd>();
    TGlobalSnd::playWatcher = [this](int slot) { played.push_back(slot); };
    budowanie = std::make_shared<TBudowanie>();
    budowanie->setup();
    przedmioty = std::make_shared<TPrzedmioty>();
    przedmioty->setup();
    park = std::make_shared<TPark>();
    park->mapa = {std::make_shared<TMapaParku>()};
    park->mapa[0]->ox = 1;  // view x 128
    listaLecacychZakupow.clear();
    // Called once per frame of the modal loop. Each call moves the clock by 20, and past 300
    // frames it throws, so a window that doesn't close fails its test instead of hanging the run.
    modal::frameHook = [this] {
      now += 20;
      if (++frames > 300) throw std::runtime_error("the kiosk stayed open");
      if (auto it = script.find(frames); it != script.end()) it->second();
    };
  }
  // The hook, the sound watcher and the clock source capture this fixture, so they are taken off
  // here before it is destroyed. The button release and the flushes keep a half-played click from
  // reaching the next test.
  void TearDown() override {
    modal::frameHook = nullptr;
    plat::test::mouseButton(1, false);
    plat::flushMouse();
    plat::flushKeys();
    listaSmakolykow.clear();
    listaLecacychZakupow.clear();
    TGlobalSnd::playWatcher = nullptr;
    globalSnd.reset();
    kupnoKiosk.reset();
    przedmioty.reset();
    budowanie.reset();
    KasaGracza.reset();
    Teksty.reset();
    plat::setClockSource(nullptr);
    // The temporary folder is a member and goes after TearDown, so the process steps out of it
    // while it still exists.
    plat::changeDir(oldDir);
    FarmTest::TearDown();
  }
  void picture(const std::string& rel, int w, int h) {
    ASSERT_TRUE(plat::createDirs(plat::parentDir(dir.file(rel))));
    ASSERT_TRUE(plat::savePixmapPNG(*plat::createPixmap(w, h), dir.file(rel)));
  }
  // Loads a treat file; the lines printed besides its path.
  std::vector<std::string> load(const std::string& text) {
    testutil::writeFile(dir.file("dane/lang/eng/smakolyki.tsc"), text);
    testing::internal::CaptureStdout();
    TSmakolyk::loadAll();
    std::istringstream out(testing::internal::GetCapturedStdout());
    std::vector<std::string> lines;
    for (std::string l; std::getline(out, l);)
      if (l != "dane/lang/eng/smakolyki.tsc") lines.push_back(l);
    return lines;
  }
  // The kiosk set up over a file of two treats: 99 at (230, 200) and 100 at (365, 200).
  std::shared_ptr<TKiosk> kiosk() {
    // The third treat costs 5 and names gfx/none.png, which SetUp doesn't make, so it stands in
    // the list with a null img.
    testutil::writeFile(dir.file("dane/lang/eng/smakolyki.tsc"),
                        "candys{ ilosc=3\n" + treat(1, 1, 99, 230, 200, "gfx/t.png") +
                            treat(2, 2, 100, 365, 200, "gfx/t.png") +
                            treat(3, 3, 5, 500, 200, "gfx/none.png") + "}\n");
    testing::internal::CaptureStdout();
    kupnoKiosk = std::make_shared<TKiosk>();
    kupnoKiosk->setup();
    testing::internal::GetCapturedStdout();
    return kupnoKiosk;
  }
  // Draws one frame with the mouse state set by hand, past the modal loop and its events. draw()
  // handles the selection too, so this is enough to pick a slot.
  void frame(int x, int y, int pressed, int held) {
    mouse->x = x;
    mouse->y = y;
    mouse->leftPressed = pressed;
    mouse->leftHolded = held;
    kupnoKiosk->draw();
  }
  // Presses in frame f and lets go in f + 1, through the platform's events. Both entries replace
  // what the script already has there, so two clicks need starts at least two frames apart. The
  // point is captured by value because the lambda runs after this returns.
  void clickAt(int f, int x, int y) {
    script[f] = [x, y] {
      plat::test::mouseMove(x, y);
      plat::test::mouseButton(1, true);
    };
    script[f + 1] = [] { plat::test::mouseButton(1, false); };
  }

  testutil::TempDir dir;
  std::string oldDir;
  int now = 50000;
  int frames = 0;
  std::map<int, std::function<void()>> script;
  std::vector<int> played;
};

// 2.7 is cut to 2, so c1 and c2 are read while c0 and c3 lie outside the count. Cutting also turns
// 0.9 into 0, and a negative count gives no treats.
TEST_F(KioskTest, CountIsCutDownAndGroupsOutsideItAreNotRead) {
  const std::string file =
      "candys{ ilosc=2.7\n" + treat(0, 9, 1, 0, 0, "") + treat(1, 1, 5, 230, 200, "gfx/t.png") +
      treat(2, 2, 8, 365, 200, "gfx/t.png") + treat(3, 3, 9, 500, 200, "gfx/t.png") + "}\n";
  EXPECT_TRUE(load(file).empty());
  ASSERT_EQ(listaSmakolykow.size(), 2u);
  EXPECT_EQ(listaSmakolykow.front()->id, 1);
  EXPECT_EQ(listaSmakolykow.back()->id, 2);
  EXPECT_EQ(listaSmakolykow.back()->cena, 8);
  EXPECT_EQ(listaSmakolykow.back()->x, 365);
  EXPECT_EQ(listaSmakolykow.back()->addGlod, 20);
  EXPECT_EQ(listaSmakolykow.back()->addSzczescie, 15);
  EXPECT_EQ(listaSmakolykow.back()->tytul, "T2");
  for (const char* count : {"0", "-2", "0.9"}) {
    EXPECT_TRUE(load(std::string("candys{ ilosc=") + count + " }\n").empty()) << count;
    EXPECT_TRUE(listaSmakolykow.empty()) << count;
  }
}

TEST_F(KioskTest, AMissingGroupIsAnEmptyTreatAndTheTreatsAfterItAreRead) {
  const std::string first = treat(1, 1, 5, 0, 0, "gfx/t.png");
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> ids;  // 0: the empty treat of a missing group
    std::size_t treats;
  } cases[] = {
      {"gap in the middle",
       "ilosc=3\n" + first + treat(3, 3, 9, 0, 0, "gfx/odd.png"),
       {1, 0, 3},
       3},
      {"gap at the end", "ilosc=3\n" + first + treat(2, 1, 7, 0, 0, "gfx/odd.png"), {1, 1, 0}, 3},
      {"count above the cap",
       std::string("ilosc=") + testutil::kHugeCount + "\n" + first +
           treat(3, 3, 9, 0, 0, "gfx/odd.png"),
       {1, 0, 3, 0},
       10000},
  };
  for (const Case& c : cases) {
    const auto lines = load("candys{ " + c.text + "}\n");
    // Fatal on purpose: the walk below steps once per id without a check for the list's end.
    ASSERT_EQ(listaSmakolykow.size(), c.treats) << c.name;
    auto it = listaSmakolykow.begin();
    for (int id : c.ids) {
      const TSmakolyk& t = **it++;
      EXPECT_EQ(t.id, id) << c.name;
      EXPECT_EQ(t.img == nullptr, id == 0) << c.name;
    }
    // The empty treat is told as any treat without a picture.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Null na smakolyku : 0"), lines.end())
        << c.name;
    if (c.treats == 10000) {
      testutil::expectCutAndReadOn(lines, "dane/lang/eng/smakolyki.tsc", "candys", "ilosc");
      // The 9998 empty treats' picture lines past the twenty told, on one line.
      EXPECT_EQ(std::count(lines.begin(), lines.end(),
                           "dane/lang/eng/smakolyki.tsc: 9978 more lines like these not shown"),
                1);
    }
  }
  // Odd sizes keep the half pixel; of two treats with id 1 the lower group is found.
  load("candys{ ilosc=2\n" + first + treat(2, 1, 7, 0, 0, "gfx/odd.png") + "}\n");
  const auto odd = listaSmakolykow.back()->img;
  ASSERT_TRUE(odd);
  EXPECT_FLOAT_EQ(odd->handleX(), 22.5f);
  EXPECT_FLOAT_EQ(odd->handleY(), 15);
  EXPECT_EQ(TSmakolyk::getByID(1)->cena, 5);
}

TEST_F(KioskTest, AGroupWithoutItsKeysGivesAnEmptyTreatAndNineMessages) {
  const auto lines = load("candys{ ilosc=2\n" + treat(1, 1, 5, 0, 0, "gfx/t.png") +
                          " c2{ unrelated=1 }\n}\n");
  // One line per missing key, in the order the loader asks for them, and then the missing
  // picture's line: ten in all. Whole vectors are compared, so an extra or moved line fails too.
  std::vector<std::string> expected;
  for (const char* key : {"id", "cena", "szczescie", "glod", "tytul", "opis", "x", "y", "gfx"})
    expected.push_back(std::string("The key candys::c2::") + key + " does not exist");
  expected.push_back("Null na smakolyku : 0");
  EXPECT_EQ(lines, expected);
  ASSERT_EQ(listaSmakolykow.size(), 2u);
  const auto second = listaSmakolykow.back();
  EXPECT_EQ(second->id, 0);
  EXPECT_EQ(second->cena, 0);
  EXPECT_EQ(second->img, nullptr);
  EXPECT_EQ(second->tytul, "");
}

// The limit is strict: with 100 in cash, 99 is selectable and 100 is not, and clicking the dear
// slot leaves the earlier selection alone.
TEST_F(KioskTest, OnlyTreatsBelowTheCashAreSelectableAndTheyAreRedOtherwise) {
  kiosk();
  const auto& pole = kupnoKiosk->pole;
  frame(230 + 35, 230, 1, 1);  // the 99 treat
  EXPECT_EQ(kupnoKiosk->wybrany, listaSmakolykow.front());
  draws.clear();
  frame(365 + 35, 230, 1, 1);  // the 100 treat
  EXPECT_EQ(kupnoKiosk->wybrany, listaSmakolykow.front());
  const auto slots = imagesOf(pole.get());
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].b, 0);  // selected: yellow
  EXPECT_EQ(slots[0].g, 255);
  EXPECT_EQ(slots[1].g, 0);  // too dear: red
  EXPECT_EQ(slots[1].r, 255);
  EXPECT_EQ(slots[2].g, 255);  // affordable, not under the pointer: white
  EXPECT_EQ(slots[2].b, 255);
}

// The pointer has to be strictly between a slot's borders. The slot at (500, 200) reaches to (570,
// 260), and a press on any of those four lines selects nothing; 450 falls in the gap after the
// second slot, which ends at 435.
TEST_F(KioskTest, HeldButtonSelectsEachSlotItCrossesButNotOnTheEdges) {
  kiosk();
  const auto first = listaSmakolykow.front(), third = listaSmakolykow.back();
  frame(500 + 10, 220, 1, 1);
  EXPECT_EQ(kupnoKiosk->wybrany, third);
  frame(230 + 10, 220, 0, 1);
  EXPECT_EQ(kupnoKiosk->wybrany, first);
  for (auto [x, y] : {std::pair{500, 220}, std::pair{570, 220}, std::pair{520, 200},
                      std::pair{520, 260}, std::pair{450, 220}}) {
    frame(x, y, 1, 1);
    EXPECT_EQ(kupnoKiosk->wybrany, first) << x << "," << y;
  }
  frame(520, 259, 0, 0);  // no button: hovering selects nothing
  EXPECT_EQ(kupnoKiosk->wybrany, first);
}

// The purchase goes through the modal loop: 100 - 99 leaves 1, Cechy[0] goes from 95 by glod 20 to
// 115, and Cechy[4] from 50 by szczescie 15 to 65.
TEST_F(KioskTest, BuyingPaysLiftsTheTraitsTakesTheWishAndFliesFromTheViewsTop) {
  kiosk();
  auto mare = pony(430, 160, "PARK");
  mare->Cechy[0] = 95;
  mare->Cechy[4] = 50;
  auto wish = std::make_shared<TZachcianka>();
  wish->typ = 28;
  mare->listaZachcianek.push_back(wish);
  clickAt(2, 265, 230);  // the 99 treat
  clickAt(5, 532, 446);  // OK, shown from the frame after the selection
  kupnoKiosk->start(mare);
  EXPECT_EQ(KasaGracza->cash, 1);
  EXPECT_FLOAT_EQ(mare->Cechy[0], 115);  // unbounded
  EXPECT_FLOAT_EQ(mare->Cechy[4], 65);
  EXPECT_EQ(wish->zanika, 1);
  EXPECT_EQ(std::count(played.begin(), played.end(), 26), 1);
  ASSERT_EQ(listaLecacychZakupow.size(), 1u);
  const auto& f = *listaLecacychZakupow.front();
  // The treat starts at (400, 100) of the view and flies to the pony's point, both moved by the
  // view's 128. The way is 30 by 60; a fortieth of that is 0.75 and 1.5, cut to 0 and 1.
  EXPECT_EQ(f.xob, 400 + 128);
  EXPECT_EQ(f.yob, 100);
  EXPECT_EQ(f.xdoc, 430 + 128);
  EXPECT_EQ(f.ydoc, 160);
  EXPECT_EQ(f.adx, 0);
  EXPECT_EQ(f.ady, 1);
  EXPECT_EQ(f.gdzie, 1);
  // The clock stands still once the purchase has closed the window, so now is still the time of
  // buying.
  EXPECT_FLOAT_EQ(f.opoznienie, static_cast<float>(now + 100));
  EXPECT_EQ(f.obr, listaSmakolykow.front()->img);
}

// A treat placed further than a million pixels from the screen's corner stands at 0 with a
// line for each value, and one priced at the int's lower end pays that much in.
TEST_F(KioskTest, ATreatPlacedAndPricedAtTheIntsEndsStandsAtZeroAndPaysIn) {
  testutil::writeFile(dir.file("dane/lang/eng/smakolyki.tsc"),
                      "candys{ ilosc=1\n" + treat(1, 1, INT_MIN, 2000000000, -1000001, "gfx/t.png") +
                          "}\n");
  testing::internal::CaptureStdout();
  kupnoKiosk = std::make_shared<TKiosk>();
  kupnoKiosk->setup();
  const auto lines = testutil::splitLines(testing::internal::GetCapturedStdout());
  ASSERT_EQ(listaSmakolykow.size(), 1u);
  EXPECT_EQ(listaSmakolykow.front()->x, 0);
  EXPECT_EQ(listaSmakolykow.front()->y, 0);
  const std::string at = "dane/lang/eng/smakolyki.tsc: candys::c1::";
  const std::string far = " is farther than 1000000 from the screen's corner; read 0";
  for (const std::string& line : {at + "x = 2000000000" + far, at + "y = -1000001" + far})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
  auto mare = pony(430, 160, "PARK");
  // The treat was read to (0, 0), so its slot's middle is at (35, 30). Its price of INT_MIN is
  // below the cash, which makes it selectable.
  clickAt(2, 35, 30);
  clickAt(5, 532, 446);
  kupnoKiosk->start(mare);
  // 100 less INT_MIN would be 2147483748, past the int's end, so the balance stops at INT_MAX.
  EXPECT_EQ(KasaGracza->cash, INT_MAX);
}

// From the start at (400, 100) the three ponies are (30, 60), (400, 400) and (-40, 0) away.
// Dividing by 40 and cutting gives the steps; adb is 5 over the straight distance, so 5 / 40 =
// 0.125 for the last.
TEST_F(KioskTest, FlightStepsAreWholePixelsOfAFortiethOfTheWay) {
  kiosk();
  struct Case {
    int sx, sy;
    float adx, ady, step;
  } cases[] = {{430, 160, 0, 1, 5.0f / std::sqrt(900.0f + 3600.0f)},
               {800, 500, 10, 10, 5.0f / std::sqrt(320000.0f)},
               {360, 100, -1, 0, 5.0f / 40}};
  for (const auto& c : cases) {
    listaLecacychZakupow.clear();
    kupnoKiosk->kucyk = pony(c.sx, c.sy, "PARK");
    kupnoKiosk->wybrany = listaSmakolykow.front();
    kupnoKiosk->kupSmakolyk();
    const auto& f = *listaLecacychZakupow.front();
    EXPECT_EQ(f.adx, c.adx) << c.sx;
    EXPECT_EQ(f.ady, c.ady) << c.sx;
    EXPECT_NEAR(f.adb, c.step, 1e-6) << c.sx;
  }
}

// A treat is selected first in both ways out, so leaving has to drop a purchase that was ready.
TEST_F(KioskTest, CancelAndEscapeLeaveEverythingAsItWas) {
  kiosk();
  auto mare = pony(430, 160, "PARK");
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way);
    // start() runs twice in this test and the script is keyed by frame, so the count begins anew.
    frames = 0;
    script.clear();
    clickAt(2, 265, 230);
    if (way == 0) {
      clickAt(5, 270 + 32, 422 + 16);
    } else {
      script[5] = [] {
        plat::test::keyEvent(27, true);
        plat::test::keyEvent(27, false);
      };
    }
    kupnoKiosk->start(mare);
    // The button closes the window in the frame after its release, 5 + 2, while Escape closes it
    // in the frame it arrives.
    EXPECT_EQ(frames, way == 0 ? 7 : 5);
    EXPECT_EQ(KasaGracza->cash, 100);
    EXPECT_FLOAT_EQ(mare->Cechy[0], 100);
    EXPECT_TRUE(listaLecacychZakupow.empty());
    EXPECT_EQ(std::count(played.begin(), played.end(), 26), 0);
  }
}

TEST_F(KioskTest, TreatWithoutAPictureShowsAndFliesTheMissingArticlePicture) {
  kiosk();
  const auto bare = listaSmakolykow.back();
  ASSERT_EQ(bare->img, nullptr);
  draws.clear();
  frame(0, 0, 0, 0);
  const auto shown = imagesOf(kupnoKiosk->brak.get());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].x, 500 + 35);
  EXPECT_EQ(shown[0].y, 200 + 30);
  kupnoKiosk->kucyk = pony(430, 160, "PARK");
  kupnoKiosk->wybrany = bare;
  kupnoKiosk->kupSmakolyk();
  EXPECT_EQ(listaLecacychZakupow.front()->obr, kupnoKiosk->brak);
}

}  // namespace
}  // namespace farmdraw
