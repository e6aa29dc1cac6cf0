// The shop's articles from a small catalogue: their kinds, traits and pictures, and the
// stand-in picture of an article whose picture is missing.
#include "economy/sklep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <sstream>

#include "platform/fs.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "ponies/pilka.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"

namespace {

// Articles are read into global lists that outlive a test, so the fixture empties four of them
// before and after each one. The catalogues are written as text into a temporary directory, and
// the tests look at both the lists and the lines printed while reading.
class ArticlesTest : public ::testing::Test {
 protected:
  testutil::TempDir dir;

  void SetUp() override { clearLists(); }
  void TearDown() override { clearLists(); }

  static void clearLists() {
    listaZywnosci.clear();
    listaZabawek.clear();
    listaUpominkow.clear();
    listaRzeczyOsobistych.clear();
  }

  // The returned path goes straight into a catalogue as plik or frameN. Only the size matters to
  // the tests: it shows which file an article took its picture from and where the middle is.
  std::string png(const std::string& name, int w, int h) {
    auto pm = plat::createPixmap(w, h);
    plat::savePixmapPNG(*pm, dir.file(name));
    return dir.file(name);
  }

  // Reads `text`; the lines printed besides the path.
  std::vector<std::string> read(const std::string& text, std::string& jedn) {
    // The name is fixed, so a second read in the same test replaces the first catalogue, and the
    // expected messages can be built from the same path.
    const std::string path = dir.file("artykuly.tsc");
    testutil::writeFile(path, text);
    // GoogleTest allows one stdout capture at a time, so each one must be closed by
    // GetCapturedStdout before the next read.
    testing::internal::CaptureStdout();
    readArticles(path, jedn);
    std::istringstream out(testing::internal::GetCapturedStdout());
    std::vector<std::string> lines;
    // Only a line that is exactly the path is dropped. A message that begins with the path and
    // goes on, such as one about a count that was cut, is kept.
    for (std::string l; std::getline(out, l);)
      if (l != path) lines.push_back(l);
    return lines;
  }
};

TEST_F(ArticlesTest, EachKindGoesToItsListWithItsKeys) {
  // The 40 x 30 picture and the 24 x 24 frames differ in size so that a width tells whether plik
  // or a frame was used.
  const std::string pic = png("a.png", 40, 30), f1 = png("f1.png", 24, 24),
                    f2 = png("f2.png", 24, 24);
  std::string jedn;
  // The catalogue mixes spellings on purpose: ZABAWKI beside zywnosc, z1 beside Z2. A trait is
  // written either as a pair, "1,2", or as one number, "5", whose second value is then 0.
  auto printed = read(
      "artykuly{ jednostka=\"$\"\n"
      "zywnosc{ ilosc=2 Z1{ id=1 cena=3.9 glod=5 towazystwo=1,2 energia=-5,-2 uroda=0,0 "
      "szczescie=10,4 komfort=0,0 nazwa=\"Apple\" opis=\"Crisp\" typP=\"ZYWNOSC\" plik=\"" +
          pic +
          "\" }\n"
          "Z2{ id=1 cena=1 glod=0,0 towazystwo=0,0 energia=0,0 uroda=0,0 szczescie=0,0 komfort=0,0 "
          "nazwa=\"Second\" opis=\"\" typP=\"ZYWNOSC-TRUJACA\" plik=\"" +
          pic +
          "\" } Z3{ id=99 } }\n"
          "ZABAWKI{ ilosc=3 z1{ id=1 typ=\"Rakieta\" typP=\"ZABAWKA\" frames=2 hx=12 hy=21 "
          "tytul=\"Ball\" "
          "opis=\"\" cena=15 glod=0,0 towazystwo=1,3 energia=0,0 uroda=0,0 szczescie=0,0 "
          "komfort=0,0 "
          "frame1=\"" +
          f1 + "\" frame2=\"" + f2 + "\" frame3=\"" + f2 + "\" plik=\"" + pic +
          "\" }\n"
          "Z2{ id=2 typ=\"klasy\" typP=\"ZABAWKA\" frames=3 hx=0 hy=0 tytul=\"Hop\" opis=\"\" "
          "cena=40 "
          "glod=0,0 towazystwo=0,0 energia=0,0 uroda=0,0 szczescie=2,6 komfort=0,0 plik=\"" +
          pic + "\" frame1=\"" + f1 +
          "\" }\n"
          "Z3{ id=3 typ=\"rakieta\" typP=\"ZABAWKA\" frames=30 hx=0 hy=0 tytul=\"R\" opis=\"\" "
          "cena=60 "
          "glod=0,0 towazystwo=0,0 energia=0,0 uroda=0,0 szczescie=0,0 komfort=0,0 plik=\"" +
          pic +
          "\" } }\n"
          "upominki{ ilosc=1 U1{ id=1 cena=30 nazwa=\"Flowers\" opis=\"\" typP=\"UPOMINEK_K\" "
          "glod=9,9 "
          "plik=\"" +
          pic +
          "\" } }\n"
          "rzeczyOsobiste{ ilosc=1 U1{ id=1 cena=25 nazwa=\"Brush\" opis=\"\" typP=\"SZCZOTKA\" "
          "glod=0,0 "
          "towazystwo=0,0 energia=0,0 uroda=80 szczescie=0,0 komfort=70 plik=\"" +
          pic + "\" } } }",
      jedn);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty vector.
  EXPECT_TRUE(printed.empty()) << printed.front();
  EXPECT_EQ(jedn, "$");

  ASSERT_EQ(listaZywnosci.size(), 2u) << "records past the count are not read";
  const TZywnosc& apple = *listaZywnosci.front();
  // The price 3.9 is cut to 3, not rounded to 4.
  EXPECT_EQ(apple.Cena, 3);
  // The traits are stored in the order glod, towazystwo, energia, uroda, szczescie, komfort, as
  // indices 0 to 5. Here glod=5 becomes {5, 0}.
  EXPECT_EQ(apple.adCecha[0], (std::array<int, 2>{5, 0}));
  EXPECT_EQ(apple.adCecha[2], (std::array<int, 2>{-5, -2}));
  EXPECT_EQ(apple.adCecha[4], (std::array<int, 2>{10, 4}));
  EXPECT_EQ(apple.tytul, "Apple");
  EXPECT_TRUE(apple.efekt.empty());
  // Food has its handle in the middle of the picture: 40 / 2 and 30 / 2.
  EXPECT_FLOAT_EQ(apple.img->handleX(), 20.0f);
  EXPECT_FLOAT_EQ(apple.img->handleY(), 15.0f);
  EXPECT_EQ(TObjectSprzedazy::getById(listaZywnosci, 1)->tytul, "Apple");

  ASSERT_EQ(listaZabawek.size(), 3u);
  // Only the exact words make a launcher or hopscotch: "Rakieta" is a ball.
  const TZabawka& ball = *TZabawka::getZabawkabyID(1);
  // A ball's picture is its first frame, not the one named by plik, and its handle comes from hx
  // and hy instead of the middle.
  EXPECT_EQ(ball.img, ball.frame[0]);
  EXPECT_FLOAT_EQ(ball.img->handleX(), 12.0f);
  EXPECT_FLOAT_EQ(ball.img->handleY(), 21.0f);
  EXPECT_TRUE(ball.frame[1]);
  EXPECT_FALSE(ball.frame[2]) << "frame3 lies past the ball's frames";
  EXPECT_EQ(ball.adCecha[1], (std::array<int, 2>{1, 3}));
  // The second argument counts frames from 0, so 1 is the picture of frame2.
  EXPECT_EQ(TZabawka::getImgByID(1, 1), ball.frame[1]);
  // Frames run from 0 to 9, so -1 and 10 are the nearest numbers outside; these and an unknown id
  // give null instead of reading past the array.
  for (int n : {-1, 10, 11}) EXPECT_EQ(TZabawka::getImgByID(1, n), nullptr) << n;
  EXPECT_EQ(TZabawka::getImgByID(9, 0), nullptr);
  const TZabawka& hop = *TZabawka::getZabawkabyID(2);
  // Hopscotch takes its picture from plik: the width is 40, not the 24 of the frame1 it also
  // names, and that frame stays empty.
  EXPECT_EQ(hop.img->width(), 40);
  EXPECT_FALSE(hop.frame[0]);
  EXPECT_EQ(TZabawka::getZabawkabyID(3)->frames, 30) << "a launcher's rockets are not frames";

  const TUpominek& gift = *listaUpominkow.front();
  // The gift's record has glod=9,9, so this would fail if gifts read traits like the other kinds.
  EXPECT_EQ(gift.adCecha, TObjectSprzedazy::Cechy{}) << "gifts read no traits";
  EXPECT_EQ(gift.typP, "UPOMINEK_K");
  const TOsobisty& brush = *listaRzeczyOsobistych.front();
  EXPECT_EQ(brush.adCecha[3], (std::array<int, 2>{80, 0}));
  EXPECT_EQ(brush.adCecha[5], (std::array<int, 2>{70, 0}));
  EXPECT_TRUE(listaInnychArtykulow.empty());
}

TEST_F(ArticlesTest, MissingPictureGetsAStandInAndOneLine) {
  const std::string f1 = png("f1.png", 24, 24);
  std::string jedn;
  auto printed = read(
      "artykuly{ jednostka=\"$\" zywnosc{ ilosc=1 Z1{ id=1 cena=1 glod=0,0 towazystwo=0,0 "
      "energia=0,0 uroda=0,0 szczescie=0,0 komfort=0,0 nazwa=\"A\" opis=\"\" typP=\"ZYWNOSC\" "
      "plik=\"gfx/none.png\" } }\n"
      "Zabawki{ ilosc=2 Z1{ id=1 typ=\"pilka\" typP=\"ZABAWKA\" frames=12 hx=3 hy=4 tytul=\"\" "
      "opis=\"\" "
      "cena=1 glod=0,0 towazystwo=0,0 energia=0,0 uroda=0,0 szczescie=0,0 komfort=0,0 frame1=\"" +
          f1 + "\" frame2=\"gfx/none2.png\" frame3=\"" + f1 + "\" frame4=\"" + f1 + "\" frame5=\"" +
          f1 + "\" frame6=\"" + f1 + "\" frame7=\"" + f1 + "\" frame8=\"" + f1 + "\" frame9=\"" +
          f1 + "\" frame10=\"" + f1 + "\" frame11=\"" + f1 +
          "\" }\n"
          "Z2{ id=2 typ=\"pilka\" typP=\"ZABAWKA\" frames=0 hx=3 hy=4 tytul=\"\" opis=\"\" cena=1 "
          "glod=0,0 towazystwo=0,0 energia=0,0 uroda=0,0 szczescie=0,0 komfort=0,0 } }\n"
          "upominki{ ilosc=0 } rzeczyOsobiste{ ilosc=0 } }",
      jedn);
  // The order matters as well: the cut of 12 frames to 10 is told before the frames are loaded, so
  // it comes ahead of the missing frame2. The picture lines spell the group Zywnosc although the
  // file has zywnosc.
  EXPECT_EQ(printed, (std::vector<std::string>{
                         "No picture for artykuly::Zywnosc::Z1: \"gfx/none.png\"",
                         dir.file("artykuly.tsc") +
                             ": artykuly::Zabawki::Z1::frames = 12 is more than 10; cut to 10",
                         "No picture for artykuly::Zabawki::Z1: \"gfx/none2.png\"",
                         "No picture for artykuly::Zabawki::Z2: no frames",
                     }));
  const auto& food = listaZywnosci.front()->img;
  ASSERT_TRUE(food);
  EXPECT_GT(food->width(), 8);
  EXPECT_FLOAT_EQ(food->handleX(), food->width() / 2.0f);
  const TZabawka& ball = *listaZabawek.front();
  EXPECT_EQ(ball.frames, 10);
  for (const auto& f : ball.frame) ASSERT_TRUE(f);
  EXPECT_FLOAT_EQ(ball.frame[1]->handleX(), 3.0f);
  // The pointers must differ: with one shared image, setting the ball's handle to 3, 4 would also
  // move the food's handle off the middle.
  EXPECT_NE(ball.frame[1], food) << "each stand-in keeps its own handle";
  EXPECT_TRUE(listaZabawek.back()->img);
}

// ilosc says how many numbered entries are looked for, so a hole among them fills its place with
// an article of id 0 and the numbering goes on behind it.
TEST_F(ArticlesTest, AMissingArticleIsOneOfDefaultsAndTheArticlesAfterItAreRead) {
  const std::string pic = png("a.png", 40, 30);
  // One text serves all four groups: nazwa and tytul are both given, and typ="klasy" makes a toy
  // take its picture from plik, so no frames are needed.
  const auto article = [&](const char* letter, int n) {
    return std::string(" ") + letter + std::to_string(n) + "{ id=" + std::to_string(n) +
           " cena=5 typ=\"klasy\" nazwa=\"N\" tytul=\"N\" plik=\"" + pic + "\" }";
  };
  // The four lists hold different types, so each group brings its own function to collect the ids.
  struct Group {
    const char* name;
    const char* letter;
    std::function<std::vector<int>()> ids;
  } groups[] = {
      {"zywnosc", "Z",
       [] {
         std::vector<int> v;
         for (const auto& a : listaZywnosci) v.push_back(a->id);
         return v;
       }},
      {"Zabawki", "Z",
       [] {
         std::vector<int> v;
         for (const auto& a : listaZabawek) v.push_back(a->id);
         return v;
       }},
      {"upominki", "U",
       [] {
         std::vector<int> v;
         for (const auto& a : listaUpominkow) v.push_back(a->id);
         return v;
       }},
      {"rzeczyOsobiste", "U",
       [] {
         std::vector<int> v;
         for (const auto& a : listaRzeczyOsobistych) v.push_back(a->id);
         return v;
       }},
  };
  struct Gap {
    const char* name;
    const char* count;
    int present;  // the other entry besides entry 1
    // The ids expected in list order, with 0 for the missing entry.
    std::vector<int> ids;
  } gaps[] = {
      {"gap in the middle", "3", 3, {1, 0, 3}},
      {"gap at the end", "3", 2, {1, 2, 0}},
  };
  for (const auto& g : groups)
    for (const auto& gap : gaps) {
      SCOPED_TRACE(std::string(g.name) + ", " + gap.name);
      // SetUp runs once for the whole test, not for each round of this loop.
      clearLists();
      std::string jedn;
      // article() begins with a space, which parts the count from the first entry's name: "ilosc=3
      // Z1{".
      const auto printed =
          read(std::string("artykuly{ ") + g.name + "{ ilosc=" + gap.count + article(g.letter, 1) +
                   article(g.letter, gap.present) + " } }",
               jedn);
      EXPECT_EQ(g.ids(), gap.ids);
      // The empty article has the stand-in picture, told once.
      const int missing = gap.present == 3 ? 2 : 3;
      // Other lines, such as those about missing keys, may be printed too, so only picture lines
      // naming the missing entry are counted. rfind with position 0 tests for a prefix.
      EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                              [&](const std::string& l) {
                                return l.rfind("No picture for artykuly::", 0) == 0 &&
                                       l.find(std::string(g.letter) + std::to_string(missing)) !=
                                           std::string::npos;
                              }),
                1);
    }

  // A count far above the cap: cut, ten thousand articles, a few lines.
  clearLists();
  std::string jedn;
  const auto printed = read(std::string("artykuly{ zywnosc{ ilosc=2000000000") +
                                article("Z", 1) + article("Z", 3) + " } }",
                            jedn);
  // This has to stop the test on failure, because the next check steps to the third element and
  // the list must be long enough for that.
  ASSERT_EQ(listaZywnosci.size(), 10000u);
  EXPECT_EQ(std::next(listaZywnosci.begin(), 2)->get()->id, 3);
  EXPECT_EQ(std::count(printed.begin(), printed.end(),
                       dir.file("artykuly.tsc") +
                           ": artykuly::zywnosc::ilosc = 2000000000 is more than 10000; cut to 10000"),
            1);
  EXPECT_LT(printed.size(), 80u);
  // The empty articles' picture lines and their missing keys past those told are counted,
  // each on one line, the picture lines' first.
  ASSERT_GE(printed.size(), 2u);
  // Of 10000 articles only 1 and 3 exist, so 9998 have no picture; 20 of them are told one by one
  // and the other 9978 are counted here.
  EXPECT_EQ(printed[printed.size() - 2],
            dir.file("artykuly.tsc") + ": 9978 more lines like these not shown");
  // Only the start and end of this line are fixed; the number of missing keys is left open, so a
  // new key for food does not break the test.
  EXPECT_TRUE(printed.back().starts_with(dir.file("artykuly.tsc") + ": ") &&
              printed.back().ends_with(" more missing keys not shown"))
      << printed.back();
}

TEST_F(ArticlesTest, ShopReadsItsLanguagesCatalogueAndSetsTheBallShadow) {
  // The current directory, the language and the ball's shadow are shared by the whole process, so
  // they are saved here and put back below.
  const std::string cwd = plat::currentDir();
  const std::string savedLang = lang;
  auto savedShadow = TPilka::cien;
  testutil::writeFile(dir.file("dane/lang/xx/artykuly.tsc"), "artykuly{ jednostka=\"coins\" }");
  auto pm = plat::createPixmap(32, 32);
  TPilka::cien = plat::loadImage(*pm);
  // The shop finds its catalogue by a path relative to the current directory, dane/lang/ plus the
  // language, so from here on it reads the file written above.
  ASSERT_TRUE(plat::changeDir(dir.path()));
  lang = "xx";
  TSklep shop;
  testing::internal::CaptureStdout();
  // A catalogue with only the currency and none of the groups still counts as read.
  EXPECT_EQ(shop.wczytajArtykuly(), 0);
  testing::internal::GetCapturedStdout();
  plat::changeDir(cwd);
  lang = savedLang;
  EXPECT_EQ(shop.jedn, "coins");
  // The shadow's handle is in the middle across, 32 / 2 = 16, but at 11 down, above the middle.
  EXPECT_FLOAT_EQ(TPilka::cien->handleX(), 16.0f);
  EXPECT_FLOAT_EQ(TPilka::cien->handleY(), 11.0f);
  TPilka::cien = savedShadow;
}

}  // namespace
