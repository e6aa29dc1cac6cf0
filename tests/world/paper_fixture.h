// The newspaper on a window: a game folder with the paper's pictures, its template, name
// and job files, the starter fonts and texts, a clock, and a paper that counts its page
// sounds. Draws can be recorded with the font each was drawn in.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/window_fixture.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"
#include "world/gazeta.h"
#include "world/kariera.h"
#include "world/paper_lists.h"
#include "world/world_time.h"

namespace papertest {

// Builds a whole game folder under `dir`, then brings the paper up in it as the game would:
// pictures and data files first, then texts, fonts and clock, and last the paper and the job lists
// that read them. The paper is held twice, as `paper` for the tests and as the global `gazeta` for
// game code. A test places it with openAt, runs a draw inside record and searches the result with
// text. Nearly all the state is global, so TearDown has to undo what SetUp did.
class CountingPaper : public TGazeta {
 public:
  int sounds = 0;
  int dzwiekStrony() override {
    ++sounds;
    return TGazeta::dzwiekStrony();
  }
};

// `font` is set for text draws alone and null for every other kind, so check `rec.kind` before
// using it. Holding it shared keeps the font alive for as long as the record.
struct Drawn {
  plat::DrawRecord rec;
  std::shared_ptr<plat::ImageFont> font;
};

class PaperTest : public windowtest::WindowTest {
 protected:
  // The colour of page one. Page two is filled with a different one, so a pixel can tell which
  // page was drawn.
  static constexpr std::uint32_t kPage = 0xFFF4EFE0u;

  void SetUp() override {
    WindowTest::SetUp();
    // `lang` is a global. It is saved here and put back in TearDown, and it must be set before the
    // paper loads, since the file names below carry "eng".
    oldLang = lang;
    lang = "eng";
    image("gfx/gui/gazeta/gazeta-str1-eng.png", 600, 540, kPage);
    image("gfx/gui/gazeta/gazeta-str2-eng.png", 600, 540, 0xFFEFE8D4u);
    for (const char* icon : {"chmurka", "deszcz", "slonko"})
      image(std::string("gfx/gui/gazeta/") + icon + ".png", 64, 64, 0xFF8090A0u);
    for (const char* b : {"gaz_g2a", "gaz_g1a", "g3", "g4r", "g5r", "g2l", "g1", "g4l"})
      image(std::string("gfx/gui/gazeta/") + b + ".png", 90, 32, 0xFF5A7A9Au);
    image("gfx/gui/gazeta/x.png", 40, 32, 0xFFD0443Au);
    image("gfx/gui/gazeta/telefonik.png", 40, 40, 0xFF3AA655u);
    image("gfx/gui/help.png", 32, 32, 0xFF3A70D0u);
    // `ilosc` has to agree with the numbered pairs under it: 2 stands for t1/n1 and t2/n2.
    testutil::writeFile(dir.file("dane/lang/eng/gazeta.tsc"), R"(gazeta{
	newsy{
		ilosc=2
		t1="Hay news"
		n1="Hay."
		t2="Oat news"
		n2="Oats."
	}
	krzyzowka{
		rozwiazane="Solved"
		wyniki="Prize draw"
		wygrana="Won"
		przegrana="Lost"
		tutorialTytul="Word search"
		tutorialTip="Find the words."
		t1="Board one"
		tekst1="Draw?"
		t2="Board two"
		tekst2="Draw?"
		t3="Board three"
		tekst3="Draw?"
	}
}
)");
    testutil::writeFile(dir.file("dane/lang/eng/imiona.tsc"), "imiona{\n\tilosc=2\n\ti1=\"Ann\"\n\ti2=\"Bo\"\n}\n");
    // The level ids run from 1 to 5 in the first job and from 6 to 10 in the second, so no id
    // occurs twice. Only one level in each job has a name, pay and hours: the first level of
    // zawod1 and the third of zawod2.
    testutil::writeFile(dir.file("dane/lang/eng/kariera.tsc"), R"(kariera{
	ilosc=2
	zawod1{
		id1id=1
		stopien1K="Baker"
		stopien1M="Baker"
		pensja1=60
		czas1=1.5
		id2id=2
		id3id=3
		id4id=4
		id5id=5
		iloscZakladow=1
		zaklad1="Mill"
		teksty{
			ilosc=1
			t1=" seeks a #ST# for #PE#"
		}
	}
	zawod2{
		id1id=6
		id2id=7
		id3id=8
		id4id=9
		id5id=10
		stopien3K="Groom"
		stopien3M="Groom"
		pensja3=120
		czas3=7
		iloscZakladow=1
		zaklad1="Barn"
		teksty{
			ilosc=1
			t1=" hires a #ST#"
		}
	}
}
)");
    Teksty = CreateTSCFile();
    Teksty->Load(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc");
    const std::string fonts = std::string(GAME_BUILD_DIR) + "/gfx/fonts/";
    font = plat::loadImageFont(fonts + "aklatan.ttf", 16, plat::kFontSmooth);
    fontTytul = plat::loadImageFont(fonts + "aklatan.ttf", 18, plat::kFontSmooth);
    fontTytulSredni = plat::loadImageFont(fonts + "aklatan.ttf", 20, plat::kFontSmooth);
    fontTytulDuzy = plat::loadImageFont(fonts + "aklatan.ttf", 30, plat::kFontSmooth);
    smallFont = plat::loadImageFont(fonts + "bluebold.ttf", 14, plat::kFontSmooth);
    WorldTime = std::make_shared<TWorldTime>();
    WorldTime->setup();
    // Day 3, month 1, year 1, 10:00. A fixed date keeps the paper's contents from depending on
    // when the test runs.
    WorldTime->ustawDate(3, 1, 1, 10, 0);
    paper = std::make_shared<CountingPaper>();
    gazeta = paper;
    // Whatever the two loads print is captured and dropped, to keep it out of the test's output.
    testing::internal::CaptureStdout();
    paper->setup();
    TZawod::load();
    testing::internal::GetCapturedStdout();
  }

  void TearDown() override {
    // An empty function switches recording off, even if a test ended early with its recorder still
    // in place.
    plat::setDrawRecorder({});
    gazeta.reset();
    WorldTime.reset();
    Teksty.reset();
    font = fontTytul = fontTytulSredni = fontTytulDuzy = smallFont = nullptr;
    clearPaperLists();
    lang = oldLang;
    WindowTest::TearDown();
  }

  void image(const std::string& rel, int w, int h, std::uint32_t argb) {
    auto pm = plat::createPixmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pm->writePixel(x, y, argb);
    // The file is first made empty and then overwritten by the PNG at the same path. A failed
    // ASSERT leaves only this helper; SetUp carries on.
    testutil::writeFile(dir.file(rel), "");
    ASSERT_TRUE(plat::savePixmapPNG(*pm, dir.file(rel)));
  }

  // Every draw of `f`, with the font in force for texts.
  std::vector<Drawn> record(const std::function<void()>& f) {
    std::vector<Drawn> out;
    // The font is fetched during the draw itself. Asked for after `f`, it would be the last font
    // set for every text.
    plat::setDrawRecorder([&](const plat::DrawRecord& r) {
      out.push_back({r, r.kind == plat::DrawRecord::kText ? plat::getImageFont() : nullptr});
    });
    f();
    // The recorder refers to the local `out`, so it must be gone before this returns.
    plat::setDrawRecorder({});
    return out;
  }
  // Gives the first text equal to `t` as a whole, or null. The pointer leads into `draws`, so the
  // vector must outlive it.
  static const Drawn* text(const std::vector<Drawn>& draws, const std::string& t) {
    for (const auto& d : draws)
      if (d.rec.kind == plat::DrawRecord::kText && d.rec.text == t) return &d;
    return nullptr;
  }

  // The paper fully open at (400, 310) on the given page.
  void openAt(float page) {
    // Both halves of each pair get the same number, so the paper has no movement left to finish.
    // Of the position only y is set.
    paper->s = paper->dScale = 1;
    paper->y = paper->dy = 310;
    paper->fade = paper->dFade = 0.5f;
    paper->stronaA = paper->stronadA = page;
  }

  std::string oldLang;
  std::shared_ptr<CountingPaper> paper;
};

}  // namespace papertest
