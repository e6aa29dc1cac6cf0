// The starter texts of the tutorial's tips and of the farm's pop-up messages stand inside
// their window's frame, above its OK button.
#include "economy/budowanie.h"
#include "farm/effects/dym.h"
#include "farm/effects/fajerwerki.h"
#include "farm/swiatelko.h"
#include "farm/windows/popup.h"
#include "foundation/panel/panel.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/window_fixture.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "shell/fonts.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"

namespace tip_text_gltest {

namespace {

struct Box {
  int x0 = 800, y0 = 600, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};

// Where two pictures of the same size differ: the text drawn in one of them only.
Box differing(const plat::Pixmap& a, const plat::Pixmap& b) {
  Box box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.readPixel(x, y) != b.readPixel(x, y)) {
        box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
        box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
      }
  return box;
}

// The inside of a frame, within its border pieces.
Box inside(const TPanel& p) {
  const int cw = TPanel::pGFX[0] ? TPanel::pGFX[0]->width() : 0;
  const int ch = TPanel::pGFX[0] ? TPanel::pGFX[0]->height() : 0;
  return {p.xp + cw, p.yp + ch, p.xp + cw + int(p.w) - 1, p.yp + ch + int(p.h) - 1};
}

// The whole frame, border pieces and all, within the thin rim at its outer edge.
Box withinRim(const TPanel& p) {
  constexpr int kRim = 3;
  const int cw = TPanel::pGFX[0] ? TPanel::pGFX[0]->width() : 0;
  const int ch = TPanel::pGFX[0] ? TPanel::pGFX[0]->height() : 0;
  const int rw = TPanel::pGFX[2] ? TPanel::pGFX[2]->width() : 0;
  const int bh = TPanel::pGFX[6] ? TPanel::pGFX[6]->height() : 0;
  return {p.xp + kRim, p.yp + kRim, p.xp + cw + int(p.w) + rw - 1 - kRim,
          p.yp + ch + int(p.h) + bh - 1 - kRim};
}

class TextBoxTest : public windowtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    before = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    savedLang = lang;
    lang = "eng";
    loadFonts();
    oldPanel = TPanel::pGFX;
    TPanel::setup();
    budowanie = std::make_shared<TBudowanie>();
    budowanie->setup();
    Teksty = CreateTSCFile();
    LoadTSCFile(Teksty, "dane/lang/eng/teksty.tsc");
  }
  void TearDown() override {
    Teksty.reset();
    budowanie.reset();
    lang = savedLang;
    TPanel::pGFX = oldPanel;
    plat::changeDir(before);
    WindowTest::TearDown();
  }
  // The text's box: the window drawn with its text and without.
  template <class Draw>
  Box textBox(std::string& text, Draw draw) {
    const auto shot = [&] {
      plat::cls();
      draw();
      return plat::grabPixmap(0, 0, 800, 600);
    };
    const auto with = shot();
    const std::string kept = text;
    text.clear();
    const auto without = shot();
    text = kept;
    return differing(*with, *without);
  }
  void expectInside(const Box& text, const Box& frame, int okTop, const std::string& what) {
    ASSERT_FALSE(text.empty()) << what;
    EXPECT_GE(text.x0, frame.x0) << what;
    EXPECT_LE(text.x1, frame.x1) << what;
    EXPECT_GE(text.y0, frame.y0) << what;
    EXPECT_LT(text.y1, okTop) << what;
  }
  std::string before, savedLang;
  std::array<std::shared_ptr<plat::Image>, 9> oldPanel;
};

// The tips' text runs to x 640, over the frame's right border piece, and stays within its rim.
TEST_F(TextBoxTest, EveryTipStandsInsideItsFrameAboveOk) {
  tutorial = std::make_shared<TTutorial>();
  tutorial->setup();
  ASSERT_FALSE(listaPorad.empty());
  const Box frame = withinRim(*tutorial->panelix);
  const int okTop = int(tutorial->butt->GetItem(1)->dim->y);
  for (const auto& tip : listaPorad) {
    tutorial->przygotuj(tip->id);
    tutorial->fade = 1;
    expectInside(textBox(tip->tekst, [&] { tutorial->draw(); }), frame, okTop,
                 "tip " + std::to_string(tip->id));
  }
  tutorial.reset();
  listaPorad.clear();
  listaHintow.clear();
  plikTekstow.reset();
}

// A closing tip's bursts fly over its window: over the text and OK, and at the frame's
// edge, they change pixels inside the frame.
TEST_F(TextBoxTest, ClosingTipsFireworksShowOverItsWindow) {
  tutorial = std::make_shared<TTutorial>();
  tutorial->setup();
  const auto spark = TDym::img;
  TDym::setup();
  ASSERT_TRUE(TDym::img);
  tutorial->przygotuj(13);
  tutorial->fade = 1;
  const Box frame = inside(*tutorial->panelix);
  // Sparks show 50 ms after they are laid: 20 ms a frame.
  int now = 1000;
  plat::setClockSource([&now] { return now; });
  const auto shot = [&] {
    now += 20;
    plat::cls();
    tutorial->draw();
    return plat::grabPixmap(0, 0, 800, 600);
  };
  TFireWork::destroyAll();
  TSwiatelko::destroyAll();
  const auto clear = shot();
  const auto& ok = *tutorial->butt->GetItem(1)->dim;
  const int okX = int(ok.x) + 20, okY = int(ok.y) + 14;
  for (const auto& [x, y] : {std::pair{400, 215}, {okX, okY}, {frame.x0, 300}})
    TFireWork::wygeneruj(x, y, 1, "NIGDZIE");
  std::shared_ptr<plat::Pixmap> bursts;
  for (int i = 0; i < 12; ++i) bursts = shot();
  int inFrame = 0, onOk = 0;
  for (int y = frame.y0; y <= frame.y1; ++y)
    for (int x = frame.x0; x <= frame.x1; ++x) {
      const bool changed = clear->readPixel(x, y) != bursts->readPixel(x, y);
      inFrame += changed;
      onOk += changed && x >= int(ok.x) && x < int(ok.x + ok.width) && y >= int(ok.y) &&
              y < int(ok.y + ok.height);
    }
  EXPECT_GT(inFrame, 0);
  EXPECT_GT(onOk, 0) << "the burst over OK shows on the button";
  TFireWork::destroyAll();
  TSwiatelko::destroyAll();
  TDym::img = spark;
  plat::setClockSource({});
  tutorial.reset();
  listaPorad.clear();
  listaHintow.clear();
  plikTekstow.reset();
}

TEST_F(TextBoxTest, StorageAndHarvestMessagesStandInsideThePopUpAboveOk) {
  TPopUpWindow w;
  w.b = 1;
  const Box frame = inside(*w.panelix);
  const int okTop = int(w.butt->GetItem(1)->dim->y);
  for (const char* key : {"maloMiejsca", "maloMiejsca1", "niedojzale"}) {
    w.tekst = GetTSCStringKey(Teksty, "Teksty::hodowla", key, 0);
    w.tytul = "Harvest";
    expectInside(textBox(w.tekst, [&] { w.draw(); }), frame, okTop, key);
  }
}

}  // namespace

}  // namespace tip_text_gltest
