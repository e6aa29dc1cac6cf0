// The unlock announcement: its texts by kind and position, the stable's and the
// decoration's pictures, and positions that name no record.
#include "shell/okno_informacji.h"

#include <stdexcept>
#include <vector>

#include "economy/katalog.h"
#include "economy/stajnia.h"
#include "foundation/places/places.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/modal_loop.h"
#include "hud_fixture.h"
#include "platform/draw2d.h"
#include "platform/input.h"
#include "support/temp_dir.h"

namespace {

// Draws the unlock window and checks what appears, and on which frame it closes. Each test starts
// with empty decoration and stable lists and a small text file of its own, in which the kind picks
// the tutN block and the number the tN entry. Drawing is watched through a draw recorder, while
// the modal loop is steered by a frame hook that feeds it mouse and key events. The lists, the
// hook and the places are global, so they are put back or cleared afterwards.
class UnlockTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    savedDecor = listaDekorow;
    savedStables = listaStajni;
    listaDekorow = {};
    listaStajni = {};
    testutil::writeFile(dir.file("dane/lang/eng/tutorial.tsc"),
                        "tutorial{\n tut1{\n  t2{\n   tytul=\"Bench\"\n   tekst=\"Sit\"\n  }\n"
                        "  t3{\n   tytul=\"Lamp\"\n   tekst=\"Light\"\n  }\n }\n"
                        " tut4{\n  t1{\n   tytul=\"Barn\"\n   tekst=\"Sleep\"\n  }\n }\n}\n");
    window.wczytajTeksty();
  }
  void TearDown() override {
    // The recorder set by drawFor() refers to a local of that call, so it must not stay installed
    // if the drawing was left by an exception.
    plat::setDrawRecorder(nullptr);
    listaDekorow = savedDecor;
    listaStajni = savedStables;
    HudTest::TearDown();
  }
  std::shared_ptr<TDekor> decoration(int id, bool picture = true) {
    auto d = std::make_shared<TDekor>();
    d->id = id;
    if (picture) d->img = image(40, 20);
    d->hx = 5;
    d->hy = 7;
    // The handle starts equal to hx and hy, so a test can tell whether drawing has changed it for
    // good.
    if (d->img) d->img->setHandle(5, 7);
    listaDekorow.push_back(d);
    return d;
  }
  // The draws of one drawing of the window for the item.
  std::vector<plat::DrawRecord> drawFor(int number, int kind) {
    std::vector<plat::DrawRecord> out;
    window.numer = number;
    window.typ = kind;
    plat::setDrawRecorder([&](const plat::DrawRecord& r) {
      out.push_back(r);
      // The handle is noted at the moment of the draw, since it may be back at its old value once
      // draw() returns; x2 and y2 of the copied record carry it.
      if (r.img) out.back().x2 = r.img->handleX(), out.back().y2 = r.img->handleY();
    });
    window.draw();
    plat::setDrawRecorder(nullptr);
    return out;
  }
  static std::vector<std::string> texts(const std::vector<plat::DrawRecord>& d) {
    std::vector<std::string> t;
    for (const auto& r : d)
      if (r.kind == plat::DrawRecord::kText) t.push_back(r.text);
    return t;
  }
  static int drawsOf(const std::vector<plat::DrawRecord>& d, const plat::Image* img) {
    int n = 0;
    // Images are compared by address, so two pictures of the same size are still counted apart.
    for (const auto& r : d) n += r.img == img;
    return n;
  }

  TOknoInformacji window;
  std::list<std::shared_ptr<TDekor>> savedDecor;
  std::list<std::shared_ptr<TStajnia>> savedStables;
};

TEST_F(UnlockTest, DecorationIsTheOneAtThePositionTheTextsName) {
  // Ids that do not follow the list order: position 3 holds id 2.
  decoration(9);
  auto second = decoration(3);
  auto third = decoration(2);
  // Kind 1 and number 3 pick tut1.t3, "Lamp", and the third list entry, whose id is 2. A search by
  // id would find the second entry, whose id is 3.
  const auto d = drawFor(3, 1);
  const auto t = texts(d);
  ASSERT_GE(t.size(), 1u);
  EXPECT_EQ(t.front(), "Lamp");
  EXPECT_EQ(drawsOf(d, second->img.get()), 0);
  ASSERT_EQ(drawsOf(d, third->img.get()), 1);
  for (const auto& r : d)
    if (r.img == third->img.get()) {
      EXPECT_EQ(r.x, 300);
      EXPECT_EQ(r.y, 275);
      // Half of the 40 by 20 picture: it is drawn by its centre, and its own handle of 5, 7 is
      // back afterwards.
      EXPECT_EQ(r.x2, 20);
      EXPECT_EQ(r.y2, 10);
    }
  EXPECT_EQ(third->img->handleX(), 5);
  EXPECT_EQ(third->img->handleY(), 7);
}

TEST_F(UnlockTest, StableIsDrawnAtItsReducedScaleWhichItKeepsNot) {
  auto st = std::make_shared<TStajnia>();
  st->skala = 1;
  listaStajni.push_back(st);
  const auto t = texts(drawFor(1, 4));
  ASSERT_GE(t.size(), 1u);
  EXPECT_EQ(t.front(), "Barn");
  float sx = 0, sy = 0;
  // The scale is read after draw() has returned, so the check relies on the window leaving 0.45 as
  // the current scale.
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 0.45f);
  EXPECT_EQ(st->skala, 1.0f);
}

TEST_F(UnlockTest, NoRecordOrNoPictureShowsTitleAndTextOnly) {
  auto d = decoration(1);
  decoration(2, false);
  // In order: an entry without a picture, a position past the two entries, position 0 where
  // counting starts at 1, a kind other than decoration, and a stable while that list is empty.
  struct Case {
    int number, kind;
  } cases[] = {{2, 1}, {7, 1}, {0, 1}, {1, 2}, {3, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + "/" + std::to_string(c.kind));
    EXPECT_EQ(drawsOf(drawFor(c.number, c.kind), d->img.get()), 0);
  }
  EXPECT_EQ(texts(drawFor(2, 1)).front(), "Bench");
}

}  // namespace

namespace {

TEST_F(UnlockTest, ClosesOnTheFrameOfEscapeEnterOrOkOnly) {
  picture("gfx/budowanie/but-ok-s.png", 100, 30);
  window.setup();
  struct Case {
    int x, y;  // pressed on frame 1, released on frame 2
    int key;   // hit on frame 3
    // Passes until the window closes: a click at 10, 10 misses the button, so Escape ends it on
    // frame 3; a click at 200, 380 ends it on the release in frame 2.
    int frames;
  } cases[] = {{-1, -1, 27, 3}, {-1, -1, 13, 3}, {10, 10, 27, 3}, {200, 380, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "/" + std::to_string(c.key));
    int frames = 0;
    modal::frameHook = [&] {
      // Throwing is the way out of a loop that would otherwise keep the test running for ever.
      if (++frames > 50) throw std::runtime_error("the window did not close");
      if (frames == 1 && c.x >= 0) {
        plat::test::mouseMove(c.x, c.y);
        plat::test::mouseButton(1, true);
      }
      if (frames == 2 && c.x >= 0) plat::test::mouseButton(1, false);
      if (frames == 3 && c.key) {
        plat::test::keyEvent(c.key, true);
        plat::test::keyEvent(c.key, false);
      }
    };
    window.start(1, 1, "");
    modal::frameHook = nullptr;
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(window.numer, 1);
    EXPECT_EQ(window.typ, 1);
  }
}

}  // namespace

namespace {

TEST_F(UnlockTest, SleepShowsItsPictureWithoutPoniesAndOtherPlacesNoScene) {
  picture("gfx/budowanie/but-ok-s.png", 100, 30);
  window.setup();
  std::vector<std::string> queued, drawnScenes;
  std::vector<std::pair<std::string, places::Scene>> before;
  const char* names[] = {"FARMA", "SEN", "MAPKA"};
  for (const char* p : names)
    if (const auto* sc = places::find(p)) before.emplace_back(p, *sc);
  for (const char* p : names) {
    places::Scene sc;
    // The name is captured by value, because the scene is called after this loop has moved on.
    sc.queue = [&queued, p](places::Window) { queued.push_back(p); };
    sc.draw = [&drawnScenes, p](places::Window) { drawnScenes.push_back(p); };
    places::add(p, sc);
  }
  for (const char* p : names) {
    modal::frameHook = [] {
      plat::test::keyEvent(27, true);
      plat::test::keyEvent(27, false);
    };
    window.start(2, 1, p);
  }
  modal::frameHook = nullptr;
  for (const char* p : names) places::remove(p);
  for (const auto& [name, sc] : before) places::add(name, sc);
  // Comparing whole lists also demands exactly one call for each place named, in the order of the
  // names.
  EXPECT_EQ(queued, (std::vector<std::string>{"FARMA", "MAPKA"}));
  EXPECT_EQ(drawnScenes, (std::vector<std::string>{"FARMA", "SEN"}));
}

}  // namespace
