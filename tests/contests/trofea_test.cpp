// Trophies: the catalogue, one trophy's drawing, the trophy room and the award window.
#include <gtest/gtest.h>

#include "contest_fixture.h"
#include "foundation/text/fonts.h"
#include "platform/font.h"
#include "platform/pixmap.h"
#include "support/temp_dir.h"

namespace contests {
namespace {

// Stands in for the beauty contest and only counts how often it is asked to draw itself.
class CountingContest : public TBeautyContest {
 public:
  int draw() override {
    ++draws;
    return 0;
  }
  int draws = 0;
};

// Tests either load the shipped starter catalogue or write a small one into a temporary folder;
// both go through TTrofeum::setup, which fills the global list that record() searches.
class TrofeaTest : public ContestTest {
 protected:
  // A catalogue of its own in a folder of its own, read with the current directory there.
  void catalogue(const std::string& body) {
    // The catalogue and its picture are found by relative paths, so a folder of the same shape is
    // built and made current while the setup reads it. A failed ASSERT here leaves this helper
    // only; the calling test goes on.
    testutil::writeFile(dir.file("dane/lang/eng/trofea.tsc"), body);
    ASSERT_TRUE(plat::createDirs(dir.file("gfx")));
    ASSERT_TRUE(plat::savePixmapPNG(*plat::createPixmap(40, 60), dir.file("gfx/t.png")));
    const std::string here = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
    TTrofeum::setup();
    // Put back at once, because later loads in the same test use paths relative to the usual
    // folder.
    plat::changeDir(here);
  }
  // The number i is the entry's place in the file and the id is the trophy's own, so a test can
  // give two entries the same id. The panel can be replaced to try odd numbers.
  static std::string entry(int i, int id, const std::string& title,
                           const std::string& panel = "300,250,90") {
    return "trofeum" + std::to_string(i) + "{ id=" + std::to_string(id) +
           " pozycja=100,200,40 panel=" + panel + " tytul=\"" + title +
           "\" opis=\"About it\" gfx=\"gfx/t.png\" tekst=100,240 }\n";
  }
  // The starter catalogue.
  void starter() { TTrofeum::setup(); }
  // Gives null when the catalogue holds no such id.
  std::shared_ptr<TTrofeum> record(int id) { return TTrofeum::getById(id); }
  std::vector<std::string> liLines() const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind("LI : ", 0) == 0) out.push_back(l);
    return out;
  }

  testutil::TempDir dir;
};

TEST_F(TrofeaTest, TheCatalogueReadsItsEntriesAndTheFirstOfAnIdWins) {
  // The count of 3 decides how many entries are read, so the fourth, with id 2, is left out.
  catalogue("trofea{ ilosc=3\n" + entry(1, 4, "First four") + entry(2, 4, "Second four") +
            entry(3, 9, "Nine", "12.9,-3.5,7") + entry(4, 2, "Beyond the count") + "}\n");
  // Both entries with id 4 stay in the list; the search by id stops at the first.
  ASSERT_EQ(listaTrofeow.size(), 3u);
  EXPECT_EQ(record(4)->title, "First four");
  EXPECT_EQ(record(2), nullptr);
  const auto nine = record(9);
  ASSERT_TRUE(nine);
  // Fractions are cut towards zero: 12.9 gives 12, and -3.5 gives -3 and not -4.
  EXPECT_EQ(nine->xP, 12);
  EXPECT_EQ(nine->yP, -3);
  EXPECT_EQ(nine->wh, 7);
  ASSERT_TRUE(nine->gfx);
  // Half of the 40 pixel width: the picture is held by its middle.
  EXPECT_FLOAT_EQ(nine->gfx->handleX(), 20);
  EXPECT_EQ((std::array<int, 5>{nine->x, nine->y, nine->w, nine->xt, nine->yt}),
            (std::array<int, 5>{100, 200, 40, 100, 240}));

  // A new setup replaces the list instead of adding to it: the three records above are gone, and a
  // count of 0 reads none.
  catalogue("trofea{ ilosc=0\n" + entry(1, 1, "Unread") + "}\n");
  EXPECT_TRUE(listaTrofeow.empty());
  EXPECT_EQ(record(1), nullptr);
}

// A trophy's places and sizes further than a million pixels from the screen's corner read
// 0 with a line naming the value; a million itself stays. It then draws and is pointed at
// with no sum past the int's range.
TEST_F(TrofeaTest, PlacesBeyondTheScreensReachReadZeroWithALine) {
  catalogue(
      "trofea{ ilosc=1\n trofeum1{ id=2 pozycja=1000000,-1000001,2147483647"
      " panel=-2147483648,1000000,3000000000 tytul=\"Far\" opis=\"x\" gfx=\"gfx/t.png\""
      " tekst=-1000000,1000001 }\n}\n");
  const auto t = record(2);
  ASSERT_TRUE(t);
  // In the order of the file: place and width, then the panel's three numbers, then the text's
  // two. 1000000 and -1000000 are kept, one step further gives 0.
  EXPECT_EQ(std::vector<int>({t->x, t->y, t->w, t->xP, t->yP, t->wh, t->xt, t->yt}),
            std::vector<int>({1000000, 0, 0, 0, 1000000, 0, -1000000, 0}));
  const std::string at = "dane/lang/eng/trofea.tsc: trofea::trofeum1::";
  const std::string far = " is farther than 1000000 from the screen's corner; read 0";
  // Value numbers count from 0. The 3000000000 in the file does not fit an int and is named as
  // 2147483647, the largest one, so it was brought into range before being compared with the
  // limit.
  const std::vector<std::string> expected = {
      at + "pozycja value 1 = -1000001" + far,  at + "pozycja value 2 = 2147483647" + far,
      at + "panel value 0 = -2147483648" + far, at + "panel value 2 = 2147483647" + far,
      at + "tekst value 1 = 1000001" + far};
  std::vector<std::string> told;
  for (const auto& l : lines)
    if (l.find(" from the screen's corner") != std::string::npos) told.push_back(l);
  EXPECT_EQ(told, expected);
  // An opacity above 0 makes the panel's places take part in the sums too.
  t->draw(1, 0.5f);
  TObiektTrofeum shown;
  shown.trofeum = t;
  shown.update();
}

TEST_F(TrofeaTest, ACaptionCarriesTheCountAboveOne) {
  TTrofeum t;
  t.title = "T";
  // A count of 0 still gives the bare title; the brackets begin at 2.
  EXPECT_EQ(t.caption(0), "T");
  EXPECT_EQ(t.caption(1), "T");
  EXPECT_EQ(t.caption(2), "T (2)");
}

TEST_F(TrofeaTest, OnlyAPanelOpacityAboveZeroDimsThePictureAndDrawsThePanel) {
  starter();
  const auto t = record(2);
  ASSERT_TRUE(t);
  // Any opacity above 0 counts, even 0.01: the picture's red drops from 255 to 200, and the title
  // is drawn a sixth time as the panel's own.
  for (float alpha : {0.0f, 0.01f}) {
    draws.clear();
    t->draw(1, alpha);
    const auto pictures = imagesOf(t->gfx.get());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].r, alpha == 0 ? 255 : 200) << alpha;
    // The caption is drawn five times (its outline and itself); the panel adds its title.
    EXPECT_EQ(texts(t->title).size(), alpha == 0 ? 5u : 6u) << alpha;
  }
}

TEST_F(TrofeaTest, TheRoomShowsEachKindOnceWithItsCountAndLeavesOutWhatItCannotShow) {
  starter();
  auto one = record(1), three = record(3);
  // A record of an id the room has no slot for, and one the catalogue no longer holds.
  auto stray = std::make_shared<TTrofeum>();
  stray->id = 9;
  auto lost = std::make_shared<TTrofeum>();
  lost->id = 5;
  // The id 5 has a slot in the room but no record any more, so a pony can still own a trophy that
  // the catalogue cannot describe.
  listaTrofeow.remove(record(5));
  trofea = std::make_shared<TTrofea>();
  const auto shown =
      trofea->przetworz({one, stray, one, three, nullptr, one, lost});
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown.front()->trofeum, one);
  EXPECT_EQ(shown.front()->ilosc, 3);
  EXPECT_EQ(shown.back()->trofeum, three);
  // One line for each of the ids 1 to 7. The lost trophy is counted under id 5, yet it is not
  // shown; id 9 has no line at all.
  EXPECT_EQ(liLines(), (std::vector<std::string>{"LI : 3", "LI : 0", "LI : 1", "LI : 0",
                                                 "LI : 1", "LI : 0", "LI : 0"}));
}

TEST_F(TrofeaTest, AClickAnywhereClosesTheRoomAndEscapeDoesNot) {
  starter();
  trofea = std::make_shared<TTrofea>();
  trofea->setup();
  auto one = record(1), three = record(3);
  int openAfterEscape = 0;
  // Escape comes first, and the frame count taken at frame 6 proves that the room outlived it; it
  // would stay 0 if the room had closed.
  keyWhen(atFrame(2), 27);
  then(atFrame(6), [&] { openAfterEscape = frames; });
  clickWhen(atFrame(7), 780, 20);
  trofea->start({one, one, one, three});
  EXPECT_EQ(openAfterEscape, 6);
  EXPECT_TRUE(scriptDone());
  EXPECT_FALSE(texts(one->caption(3)).empty());
  EXPECT_FALSE(texts(three->title).empty());
  // A kind nobody owns leaves no picture in the room.
  EXPECT_EQ(imagesOf(record(2)->gfx.get()).size(), 0u);
}

TEST_F(TrofeaTest, PointingStrictlyInsideThePictureFadesItsPanelIn) {
  starter();
  const auto t = record(3);
  // The area pointed at is as wide as the record says but as high as the loaded picture.
  const int w2 = t->w / 2, h2 = t->gfx->height() / 2;
  struct Case {
    int x, y;
    bool pointed;
  };
  // Edges are outside: t->x - w2 does not count and one pixel further in does. The last case is
  // the innermost point of the lower right corner.
  for (const Case c : {Case{t->x - w2, t->y, false}, Case{t->x - w2 + 1, t->y, true},
                       Case{t->x, t->y + h2, false}, Case{t->x + w2 - 1, t->y + h2 - 1, true}}) {
    TObiektTrofeum shown;
    shown.trofeum = t;
    shown.alpha = 0.5f;
    mouse->x = c.x;
    mouse->y = c.y;
    shown.update();
    // One update moves the opacity by 0.05 either way, so starting from 0.5 shows the direction.
    EXPECT_FLOAT_EQ(shown.alpha, c.pointed ? 0.55f : 0.45f) << c.x << "," << c.y;
  }
}

TEST_F(TrofeaTest, AReloadTakesTheNewRecordsAndDropsAKindTheFileNoLongerHolds) {
  starter();
  trofea = std::make_shared<TTrofea>();
  trofea->trofea = trofea->przetworz({record(1), record(3)});
  // A value the room would not set by itself here, so finding it after the reload shows that the
  // fade was carried over.
  trofea->trofea.front()->alpha = 0.7f;
  catalogue("trofea{ ilosc=1\n" + entry(1, 1, "Renamed") + "}\n");
  const std::string here = plat::currentDir();
  // The reload is called with the test's folder current as well, since the catalogue's paths are
  // relative.
  ASSERT_TRUE(plat::changeDir(dir.path()));
  trofea->odswierz();
  plat::changeDir(here);
  // Trophy 3 is gone from the file and so from the room, while trophy 1 keeps its place and takes
  // the new title.
  ASSERT_EQ(trofea->trofea.size(), 1u);
  EXPECT_EQ(trofea->trofea.front()->trofeum->title, "Renamed");
  EXPECT_FLOAT_EQ(trofea->trofea.front()->alpha, 0.7f);
}

class AwardTest : public TrofeaTest {
 protected:
  // The catalogue is loaded first, so the award window finds the starter trophies by their ids.
  void SetUp() override {
    TrofeaTest::SetUp();
    starter();
    dajTrofeum = std::make_shared<TDajTrofeum>();
    dajTrofeum->setup();
  }
};

TEST_F(AwardTest, APonysTrophyGoesToItsListAndTheFarmsStaysAsItWas) {
  auto ann = own("Ann");
  // A second pony on the farm makes sure that the trophy follows the pony passed in and not the
  // number of ponies.
  own("Bea");
  clickWhen(atFrame(2), 560, 440);
  // The place is the farm, but a pony is given, and the pony decides where the trophy is stored.
  dajTrofeum->start(2, "FARMA", ann);
  EXPECT_EQ(ann->trofeaKucyka, (std::list<std::shared_ptr<TTrofeum>>{record(2)}));
  EXPECT_TRUE(farma->trofeaFarmy.empty());
  EXPECT_TRUE(printed("KUC DOSTAL TROFEUM"));
  EXPECT_EQ(dajTrofeum->txt, "Ann" + tekst("teksty::trofea", "tekst"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(AwardTest, AFarmsTrophyNamesTheFarmOrThePonyOrNobody) {
  struct Case {
    int ponies;
    std::string line;
  };
  const std::string tail = tekst("teksty::trofea", "tekst");
  // Without a pony the farm gets the trophy, and the line depends on how many ponies live there:
  // two give the general wording, one gives its name, and none leaves the tail alone.
  for (const Case& c : {Case{2, tekst("teksty::trofea", "losowy") + tail}, Case{1, "Ann" + tail},
                        Case{0, tail}}) {
    // Ponies and trophies are cleared for each case, so the single stored trophy is this case's
    // own.
    wyczyscKucyki();
    for (int i = 0; i < c.ponies; ++i) own(i == 0 ? "Ann" : "Bea");
    farma->trofeaFarmy.clear();
    // Preparing the window already stores the trophy and writes the line; no frame has to be
    // shown.
    dajTrofeum->getReady(4, "FARMA", nullptr);
    EXPECT_EQ(dajTrofeum->txt, c.line) << c.ponies;
    EXPECT_EQ(farma->trofeaFarmy.size(), 1u);
  }
  EXPECT_TRUE(printed("FARMA DOSTALA TROFEUM"));
}

TEST_F(AwardTest, AnUnknownIdStoresNothingAndShowsNoTitleOrPicture) {
  auto ann = own("Ann");
  keyWhen(atFrame(2), 27);
  dajTrofeum->start(42, "FARMA", ann);
  EXPECT_TRUE(ann->trofeaKucyka.empty());
  EXPECT_EQ(dajTrofeum->obj, nullptr);
  // No title from the whole catalogue may appear, so an unknown id does not fall back to some
  // other trophy.
  for (const auto& t : listaTrofeow) EXPECT_TRUE(texts(t->title).empty());
  // The same for the farm's list, which is the other place a trophy could land.
  dajTrofeum->getReady(42, "FARMA", nullptr);
  EXPECT_TRUE(farma->trofeaFarmy.empty());
}

TEST_F(AwardTest, TheWinnerLineTakesTheSmallFontOnlyAbove340Pixels) {
  const auto oldFont = font, oldSmall = smallFont;
  // The two fonts are loaded from their files, because the rule depends on measured widths.
  font = plat::loadImageFont("gfx/fonts/aklatan.ttf", 16);
  smallFont = plat::loadImageFont("gfx/fonts/bluebold.ttf", 14);
  // The width is measured in the current font, so the large one has to be set before the names are
  // searched.
  plat::setImageFont(font);
  // Names of 340 and 341 pixels with the line's tail.
  const std::string tail = tekst("teksty::trofea", "tekst");
  // Tries rows of wide and narrow letters with different endings until the whole line measures
  // exactly the width wanted. When no combination fits it gives an empty name, which the check
  // below stops at.
  auto nameOf = [&](int width) {
    for (int n = 0; n < 60; ++n)
      for (int m = 0; m < 60; ++m)
        for (const char* end : {"", ".", "l", "j", "t", "r", "f", ",", "'"}) {
          const std::string name = std::string(n, 'm') + std::string(m, 'i') + end;
          if (plat::textWidth(name + tail) == width) return name;
        }
    return std::string();
  };
  for (int width : {340, 341}) {
    const std::string name = nameOf(width);
    ASSERT_FALSE(name.empty()) << width;
    auto pony = own(name);
    std::shared_ptr<plat::ImageFont> used;
    // A drawn record does not tell its font, so this recorder reads the current font at the moment
    // the winner line is drawn.
    plat::setDrawRecorder([&](const plat::DrawRecord& d) {
      if (d.kind == plat::DrawRecord::kText && d.text == name + tail) used = plat::getImageFont();
    });
    dajTrofeum->getReady(3, "FARMA", pony);
    dajTrofeum->draw();
    // At 340 the line still fits the large font; one pixel more and it changes.
    EXPECT_EQ(used, width == 340 ? font : smallFont) << width;
  }
  // The recorder refers to local variables of the loop, so it is taken away before the test ends.
  plat::setDrawRecorder(nullptr);
  font = oldFont;
  smallFont = oldSmall;
}

TEST_F(AwardTest, TheRaceCupIsDrawnAtSixTenthsAndTheOthersWhole) {
  for (int id : {1, 2}) {
    draws.clear();
    dajTrofeum->getReady(id, "FARMA", own("Ann"));
    dajTrofeum->draw();
    const auto pictures = imagesOf(record(id)->gfx.get());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_FLOAT_EQ(pictures[0].sx, id == 1 ? 0.6f : 1.0f);
    // The picture stands in the middle of the 800 by 600 screen, whatever its scale.
    EXPECT_EQ(pictures[0].x, 400);
    EXPECT_EQ(pictures[0].y, 300);
  }
}

TEST_F(AwardTest, TheSceneBehindIsChosenByThePlaceExactly) {
  auto counting = std::make_shared<CountingContest>();
  konkursPieknosci = counting;
  // The lower-case place must not match: the contest is drawn behind the window only for the exact
  // word in capitals.
  dajTrofeum->getReady(2, "konkurs", own("Ann"));
  dajTrofeum->draw();
  EXPECT_EQ(counting->draws, 0);
  // The place is read at each drawing, so changing the field is enough and the trophy is not given
  // again.
  dajTrofeum->miejsce = "KONKURS";
  dajTrofeum->draw();
  EXPECT_EQ(counting->draws, 1);
}

}  // namespace
}  // namespace contests
