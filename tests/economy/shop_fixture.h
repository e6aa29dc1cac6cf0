// The shop over a small farm made in code: a folder with the shop's pictures, a few texts
// and an empty catalogue, the shop set up from it, and articles made by each test. The
// shop's loop is driven through the frame hook with injected input.
#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/budowanie.h"
#include "economy/kupowanie.h"
#include "economy/sklep.h"
#include "economy/zakupy.h"
#include "farm/farm_fixture.h"
#include "farm/stawiacz.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/sparks.h"
#include "foundation/text/floating_text.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "shell/gorne_gui.h"
#include "shell/strzalka.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"

namespace farmdraw {

// Tests use the shop in two ways: drawAt sets the mouse and draws one frame directly, while
// start() runs the real loop, which frameHook feeds from script. Much of the state is global
// (Sklep, farma, KasaGracza, the article lists), so whatever SetUp replaces has to be put back or
// emptied in TearDown.
class ShopTest : public FarmTest {
 public:
  void SetUp() override {
    FarmTest::SetUp();
    // Read before the change of folder, because TearDown has to return there; the game's relative
    // paths resolve inside the temporary folder until then.
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
    // Time stands still except for the 20 that frameHook adds per frame, so tests can compare
    // times exactly.
    plat::setClockSource([this] { return now; });
    lang = "eng";
    for (const char* b : {"gfx/budowanie/cancel-s.png", "gfx/budowanie/but-ok-s.png"})
      picture(b, 128, 32);
    for (const char* t : {"jedzenie", "zabawki", "upominki", "higiena"})
      picture(std::string("gfx/sklep/lang/eng/") + t + ".png", 100, 36);
    picture("gfx/gornegui/lang/eng/game2_08.png", 56, 24);
    // The building tool's buttons, which its set-up loads.
    for (const char* b :
         {"dekoracje", "rosliny", "ogrodzenia", "wyposazenie", "stajnia", "chodniki", "usuwanie"})
      picture(std::string("gfx/budowanie/lang/eng/") + b + ".png", 64, 32);
    picture("gfx/gornegui/lang/eng/game2_06.png", 56, 24);
    picture("gfx/sklep/pole.png", 70, 60);
    testutil::writeFile(dir.file("dane/lang/eng/artykuly.tsc"), "artykuly{ jednostka=\"$\" }\n");
    Teksty = std::make_shared<TTSCFile>();
    testutil::writeFile(dir.file("teksty.tsc"),
                        "teksty{ sklep=\"Shop\" calkowity=\"Total\" wybierzKucyka=\"Pick a pony\"\n"
                        " sklep{ maloMiejsca=\"Storage full\" } }\n");
    // What the loading and set-up print is captured and dropped, to keep it out of the test's
    // output.
    testing::internal::CaptureStdout();
    LoadTSCFile(Teksty, "teksty.tsc");
    budowanie = std::make_shared<TBudowanie>();
    budowanie->setup();
    gornegui = std::make_shared<TGorneGui>();
    // The picture is 56 by 24 at x 290, so its middle is (290 + 28, 12) = (318, 12), the point the
    // tests click for the top bar.
    gornegui->gorneMenu->AddItem(
        CreateSimpleButton(TGorneGui::kShop, std::string("gfx/gornegui/lang/eng/game2_08.png"),
                           CreateDim(290, 0, 0, 0, 0, 1, 1, 0), 1, 1, 0));
    shop = std::make_shared<TSklep>();
    Sklep = shop;
    shop->setup();
    testing::internal::GetCapturedStdout();
    // Comes after setup(), so that a test finds just the articles it adds itself.
    clearArticles();
    KasaGracza = std::make_shared<TKasa>();
    KasaGracza->cash = 1000;
    stawiacz = std::make_shared<TStawiacz>();
    listaStrzalek = {};
    listaLecacychZakupow.clear();
    farm->szerokosc = 10;
    farm->wysokosc = 10;
    // A storage of 100 units: the farm's drawing counts the capacity again every frame.
    equipment(7, "MAGAZYN")->pojemnosc = 100;
    storage = place(farm->specjale, 7, 100, 100);
    farm->sprawdzVA();
    // Set by hand as well, since no frame has been drawn yet to count it from the storage.
    farm->pojemnosc = 100;
    // The order matters: the clock moves first, then the frame number, then that frame's input,
    // then everyFrame. The first frame is number 1. Neither frames nor script starts over by
    // itself, so a test that opens the shop twice sets frames to 0 before the second opening.
    modal::frameHook = [this] {
      now += 20;
      // A loop that misses its closing input would hang the test run; the exception ends it as a
      // failure.
      if (++frames > 500) throw std::runtime_error("the shop stayed open");
      if (auto it = script.find(frames); it != script.end()) it->second();
      if (everyFrame) everyFrame();
    };
  }
  void TearDown() override {
    // The hook holds this fixture's pointer, as the clock source does, so both are cleared before
    // the fixture goes away.
    modal::frameHook = nullptr;
    // A test may end between a press and its release, as when OK closes the loop on the press.
    // Buttons are let go and the queues emptied so that nothing reaches the next test.
    plat::test::mouseButton(1, false);
    plat::test::mouseButton(2, false);
    plat::flushMouse();
    plat::flushKeys();
    clearArticles();
    listaStrzalek = {};
    listaLecacychZakupow.clear();
    Sklep.reset();
    shop.reset();
    budowanie.reset();
    gornegui.reset();
    stawiacz.reset();
    KasaGracza.reset();
    Teksty.reset();
    wSklepie = 0;
    plat::setClockSource(nullptr);
    plat::changeDir(oldDir);
    FarmTest::TearDown();
  }
  static void clearArticles() {
    listaZywnosci.clear();
    listaZabawek.clear();
    listaUpominkow.clear();
    listaRzeczyOsobistych.clear();
  }
  void picture(const std::string& rel, int w, int h) {
    // A failed ASSERT leaves this helper alone, not the SetUp that called it; the failure is still
    // recorded.
    ASSERT_TRUE(plat::createDirs(plat::parentDir(dir.file(rel))));
    ASSERT_TRUE(plat::savePixmapPNG(*plat::createPixmap(w, h), dir.file(rel)));
  }
  // Every article gets a picture of its own, so a test can find its drawing by the image pointer.
  // The result keeps the concrete type, which lets the caller set further fields such as typ.
  template <class T, class List>
  std::shared_ptr<T> add(List& list, int id, int price, const std::string& typ, int w = 48,
                         int h = 48) {
    auto a = std::make_shared<T>();
    a->id = id;
    a->Cena = price;
    a->typP = typ;
    a->tytul = typ + " " + std::to_string(id);
    a->img = image(w, h, w / 2.0f, h / 2.0f);
    list.push_back(a);
    return a;
  }
  std::shared_ptr<TZywnosc> food(int id, int price = 3) {
    return add<TZywnosc>(listaZywnosci, id, price, "ZYWNOSC");
  }
  // The centre of grid field k.
  static int fieldX(int k) { return 140 + (k % 7) * 70 + 35; }
  // Fields are numbered from 0, seven to a row. Field 12 is column 5 of row 1: x = 140 + 350 + 35
  // = 525, y = 145 + 70 + 30 = 245.
  static int fieldY(int k) { return 145 + (k / 7) * 70 + 30; }
  // One frame of the shop's drawing with the pointer at (x, y) and these presses.
  void drawAt(int x, int y, int left = 0, int right = 0) {
    // The presses are written straight into the mouse and cleared after the drawing, so one call
    // is one click and the next call does not repeat it.
    mouse->x = x;
    mouse->y = y;
    mouse->leftPressed = left;
    mouse->rightPressed = right;
    shop->update();
    shop->draw();
    mouse->leftPressed = mouse->rightPressed = 0;
  }
  // Input for the loop: a click at (x, y) on frame f (the button up on the next frame).
  void clickAt(int f, int x, int y, int button = 1) {
    // Takes the entries of frames f and f + 1 and replaces what was there, so two clicks need at
    // least two frames between their starts. A click on the very next frame would overwrite this
    // one's release.
    script[f] = [x, y, button] {
      plat::test::mouseMove(x, y);
      plat::test::mouseButton(button, true);
    };
    script[f + 1] = [button] { plat::test::mouseButton(button, false); };
  }
  // Press and release go in on the same frame, so a key uses one script entry; it replaces any
  // other input set for that frame.
  void keyAt(int f, int code) {
    script[f] = [code] {
      plat::test::keyEvent(code, true);
      plat::test::keyEvent(code, false);
    };
  }
  std::vector<plat::DrawRecord> texts(const std::string& text) const {
    std::vector<plat::DrawRecord> out;
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kText && d.text == text) out.push_back(d);
    return out;
  }
  // A missing button counts as not shown.
  bool okShown() const {
    auto ok = shop->butt->GetItem(TSklep::kOk);
    return ok && ok->visible && ok->enabled;
  }

  testutil::TempDir dir;
  std::string oldDir;
  std::shared_ptr<TSklep> shop;
  std::shared_ptr<TObiekt> storage;
  int now = 100000;
  int frames = 0;
  std::map<int, std::function<void()>> script;
  std::function<void()> everyFrame;
};

}  // namespace farmdraw
