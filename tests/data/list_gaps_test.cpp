// The game's own lists of tips, scenarios, town places, farms, venue items, shows,
// trophies, wedding attractions and hurdle kinds read every entry up to their count: an
// entry missing from the file is one of defaults (empty, free, id 0) and the entries after
// it are kept. A huge count is cut to the most entries a list holds, with one line, a short
// output and a bounded number of message boxes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contests/trofea.h"
#include "contests/wyscigi.h"
#include "farm/effects/rakieta.h"
#include "foundation/widgets/button.h"
#include "park/atrakcja.h"
#include "park/wesele.h"
#include "shell/scenariusze.h"
#include "shell/tutorial.h"
#include "support/list_lines.h"
#include "town/apteka.h"
#include "town/kawiarnia.h"
#include "town/lista_wyjsc.h"
#include "town/odwiedziny.h"
#include "town/restauracja.h"
#include "town/teatr.h"
#include "town/venue_fixture.h"

namespace list_gaps_test {

namespace {

using Entries = std::vector<std::string>;

// One list of a data file.
struct List {
  // One row of the table that both tests walk. The strings build the data file, the functions read
  // it and sum up what was read, and the last field holds the sums to compare with.
  const char* name;
  std::string file;                       // its path in the game folder
  // Holds one opening brace for each group, since write() adds a closing brace for every one it
  // finds here; "tutorial{ tips{" gets two.
  std::string open;                       // the groups down to the counted one, opened
  std::string counted;                    // the counted group's path
  std::string count;                      // its count key
  std::string entry;                      // entry groups: this and their number
  std::function<std::string(int)> keys;   // the keys of entry i
  std::function<void()> read;             // reads the file as the game does
  std::function<Entries()> entries;       // each entry read, summed up
  // The second one is the sum of an entry of defaults. The huge count test also compares it with
  // the last entry read.
  Entries expected;                       // entries 1 to 3 with the second missing
};

// Turns a list into one string per entry, in list order, so that a whole list is compared at once
// and a failure prints its contents. Callers name T themselves, because it can't be deduced from a
// lambda passed as a std::function.
template <class T>
Entries summed(const std::list<std::shared_ptr<T>>& list,
               const std::function<std::string(T&)>& sum) {
  Entries out;
  // A null pointer in the list becomes "null", which differs from every expected sum, so it shows
  // up as a failed comparison and not as a crash.
  for (const auto& e : list) out.push_back(e ? sum(*e) : "null");
  return out;
}

std::string n(int v) { return std::to_string(v); }

// The sum shared by the three venues whose items are all TUsluga: id, title and price, so dish 3
// gives "3|Dish|3" and an item of defaults "0||0".
Entries priced(const std::list<std::shared_ptr<TUsluga>>& list) {
  return summed<TUsluga>(list, [](const TUsluga& u) {
    return n(u.id) + "|" + u.tytul + "|" + n(u.cena);
  });
}

// A list of pointers to a derived class doesn't convert to a list of pointers to its base, so a
// new list is built from the range. The items themselves are shared with the game's list, not
// copied.
template <class T>
std::list<std::shared_ptr<TUsluga>> asItems(const std::list<std::shared_ptr<T>>& list) {
  return {list.begin(), list.end()};
}

std::string hasPicture(const std::shared_ptr<plat::Image>& img) { return img ? "picture" : "none"; }

// Supplies the table of lists and the writer of their files, and counts the message boxes opened
// while a list is read. The game's lists are globals, so each test has to leave them empty for the
// next one.
class ListGaps : public towntest::VenueTest {
 protected:
  void SetUp() override {
    VenueTest::SetUp();
    // Entries that name a picture use gfx/t.png, so it has to exist: a present entry then sums up
    // as "picture" and one of defaults as "none".
    for (const char* p : {"gfx/t.png", "gfx/maingui/return.png", "gfx/odwiedziny/ramki/praca.png"})
      picture(p, 40, 20);
    // The handler only counts. It writes to this fixture's member, which the tests set back to 0
    // before each row.
    plat::setMessageBoxHandler([this](const std::string&, bool) { ++boxes; });
  }
  // Empties the globals that the rows filled, before the base fixture is torn down.
  void TearDown() override {
    listaPorad = {};
    listaHintow = {};
    plikTekstow.reset();
    TTutorialTip::img.reset();
    listaScenariuszy.clear();
    listaFarm.clear();
    for (auto* l : {&spektakleRodzinne, &sztukiTeatralne, &komedie, &dramaty}) l->clear();
    listaDan.clear();
    listaKaw.clear();
    listaLekarstw.clear();
    restauracja.reset();
    kawiarnia.reset();
    apteka.reset();
    teatr.reset();
    listaTrofeow.clear();
    listaBelek.clear();
    TRakieta::listaWyrzutni.clear();
    VenueTest::TearDown();
  }

  // The rows run in this order within one test and in one game folder, so a file written for one
  // row is still there for the next ones. In each row the read function must run before the
  // entries function, which only looks at what was loaded.
  std::vector<List> lists() {
    const auto lang = [](const char* name) { return std::string("dane/lang/eng/") + name; };
    return {
        {"tutorial tips", lang("tutorial.tsc"), "tutorial{ tips{", "tutorial::tips", "ilosc", "tip",
         [](int i) { return "id=" + n(i) + " tytul=\"Tip " + n(i) + "\""; },
         [] { std::make_shared<TTutorial>()->setup(); },
         [] {
           return summed<TTutorialTip>(listaPorad, [](const TTutorialTip& t) {
             return n(t.id) + "|" + t.tytul + "|" + n(t.size);
           });
         },
         {"1|Tip 1|0", "0||0", "3|Tip 3|0"}},
        {"scenarios", "dane/scenario/lang/eng/scenariusze.tsc", "scenariusze{", "scenariusze",
         "ilosc", "scenario",
         [](int i) { return "file=\"s" + n(i) + ".tsc\" tytul=\"Farm " + n(i) + "\""; },
         [] {
           // Starts from an empty list, so that the entries compared are those of this read alone.
           listaScenariuszy.clear();
           TScenariusze().setup();
         },
         [] {
           return summed<TScenario>(listaScenariuszy, [](const TScenario& s) {
             return s.fileName + "|" + s.tytul;
           });
         },
         {"s1.tsc|Farm 1", "|", "s3.tsc|Farm 3"}},
        {"town places", lang("odwiedziny.tsc"), "Odwiedziny{", "Odwiedziny", "ilosc", "O",
         [](int i) {
           // With these keys an entry is open at hour 12, which lies within 8 to 20, and its cost
           // of 9 is covered by the 100 in cash.
           return "id=" + n(i) + " tytul=\"Place " + n(i) + "\" koszt=\"9\" minKoszt=9 min=8 max=20";
         },
         [] { TOdwiedziny::wczytaj(); },
         [] {
           // Hour 12 with 100 in cash: a place of defaults is open around the clock and free.
           return summed<TOdwiedziny>(listaOdwiedzin, [](TOdwiedziny& o) {
             return n(o.id) + "|" + o.tytul + "|" + n(o.koszt) + "|" + n(o.minH) + "-" +
                    n(o.maxH) + (o.NieMoznaPokazac() ? "|closed" : "|open");
           });
         },
         {"1|Place 1|9|8-20|open", "0||0|0-0|open", "3|Place 3|9|8-20|open"}},
        {"town farms", "dane/farmy.tsc", "farmy{", "farmy", "ilosc", "f",
         [](int i) { return "id=" + n(i) + " pos=\"" + n(100 * i) + " 470\" gfx=\"gfx/t.png\""; },
         [this] {
           // Replaces the places file left by the row before with an empty list, so that the
           // output and message boxes counted here don't depend on that row's entries.
           languageFile("odwiedziny.tsc", "Odwiedziny{ ilosc=0 }\n");
           std::make_shared<TListaWyjsc>()->setup();
         },
         [] {
           return summed<TButton>(listaFarm, [](const TButton& b) {
             // Position "300 470" gives 300 for entry 3. A button without a position would give
             // -1, which keeps it apart from the 0 expected of a default one.
             return n(b.id) + "|" + n(b.dim ? static_cast<int>(b.dim->x) : -1) + "|" +
                    hasPicture(b.image);
           });
         },
         {"1|100|picture", "0|0|none", "3|300|picture"}},
        {"restaurant dishes", lang("restauracja.tsc"), "restauracja{", "restauracja",
         "iloscUslug", "U", [](int i) { return "id=" + n(i) + " tytul=\"Dish\" cena=" + n(i); },
         [] {
           listaDan.clear();
           restauracja = std::make_shared<TRestauracja>();
           restauracja->setup();
         },
         [] { return priced(asItems(listaDan)); }, {"1|Dish|1", "0||0", "3|Dish|3"}},
        {"cafe items", lang("kawiarnia.tsc"), "kawiarnia{", "kawiarnia", "iloscUslug", "U",
         [](int i) { return "id=" + n(i) + " tytul=\"Tea\" cena=" + n(i); },
         [] {
           listaKaw.clear();
           kawiarnia = std::make_shared<TKawiarnia>();
           kawiarnia->setup();
         },
         [] { return priced(asItems(listaKaw)); }, {"1|Tea|1", "0||0", "3|Tea|3"}},
        {"pharmacy medicines", lang("apteka.tsc"), "apteka{", "apteka", "iloscUslug", "U",
         [](int i) { return "id=" + n(i) + " tytul=\"Pill\" cena=" + n(i); },
         [] {
           listaLekarstw.clear();
           apteka = std::make_shared<TApteka>();
           apteka->setup();
         },
         [] { return priced(asItems(listaLekarstw)); }, {"1|Pill|1", "0||0", "3|Pill|3"}},
        {"theatre shows", lang("teatr.tsc"), "teatr{ kategoria1{", "teatr::kategoria1", "ilosc",
         "s", [](int i) { return "id=" + n(i) + " tytul=\"Show\" cena=" + n(i); },
         [] {
           teatr = std::make_shared<TTeatr>();
           teatr->setup();
         },
         [] {
           return summed<TSpektakl>(spektakleRodzinne, [](const TSpektakl& s) {
             // The expected UID joins the category and the id: show 3 of kategoria1 is "1-3", and
             // the missing show, with id 0, is "1-0".
             return s.UID + "|" + s.tytul + "|" + n(s.cena);
           });
         },
         {"1-1|Show|1", "1-0||0", "1-3|Show|3"}},
        {"trophies", lang("trofea.tsc"), "trofea{", "trofea", "ilosc", "trofeum",
         [](int i) { return "id=" + n(i) + " tytul=\"Cup\" gfx=\"gfx/t.png\""; },
         [] { TTrofeum::setup(); },
         [] {
           return summed<TTrofeum>(listaTrofeow, [](const TTrofeum& t) {
             return n(t.id) + "|" + t.title + "|" + hasPicture(t.gfx);
           });
         },
         {"1|Cup|picture", "0||none", "3|Cup|picture"}},
        {"wedding attractions", "dane/wesele1.tsc", "Farma{ atrakcje{", "Farma::atrakcje", "ilosc",
         "a", [](int i) { return "typ=\"LUZIK\" x=" + n(10 * i); },
         [this] {
           // Kept in the fixture because the attractions belong to the loaded ground and are
           // summed up only after this function has returned.
           ground = std::make_shared<TWesele>();
           ground->loadmap("dane/wesele1.tsc");
         },
         [this] {
           return summed<TAtrakcja>(*ground->atrakcje, [](const TAtrakcja& a) {
             // An attraction of defaults must still have its list of ponies, so a null one is told
             // apart here.
             return a.typ + "|" + n(static_cast<int>(a.x)) + "|" + (a.lista ? "ponies" : "null");
           });
         },
         {"LUZIK|10|ponies", "|0|ponies", "LUZIK|30|ponies"}},
        {"hurdle kinds", lang("belki.tsc"), "belki{", "belki", "ilosc", "B",
         [](int i) { return "id=" + n(i) + " typ=\"belka1\" slupek=\"gfx/t.png\""; },
         [] {
           listaBelek.clear();
           TWyscigi().wczytajElementy();
         },
         [] {
           return summed<TPlotekZbelka>(listaBelek, [](const TPlotekZbelka& k) {
             return n(k.id) + "|" + k.typ + "|" + hasPicture(k.slupek);
           });
         },
         {"1|belka1|picture", "0||none", "3|belka1|picture"}},
    };
  }

  // The list's file with the count and entries 1 and 3.
  void write(const List& l, const std::string& count) {
    // For the restaurant and a count of 3 this writes "restauracja{ iloscUslug=3", then U1 and U3,
    // then one closing brace. Leaving out number 2 makes the gap that the expected sums rely on.
    std::string body = l.open + " " + l.count + "=" + count + "\n";
    for (int i : {1, 3}) body += " " + l.entry + n(i) + "{ " + l.keys(i) + " }\n";
    for (char c : l.open)
      if (c == '{') body += "}";
    testutil::writeFile(dir.file(l.file), body + "\n");
  }

  std::shared_ptr<TWesele> ground;
  int boxes = 0;
};

TEST_F(ListGaps, AMissingEntryIsOneOfDefaultsAndTheEntriesAfterItAreKept) {
  for (const auto& l : lists()) {
    SCOPED_TRACE(l.name);
    write(l, "3");
    boxes = 0;
    // Only the read is captured, so the text checked below comes from the game's reader.
    testing::internal::CaptureStdout();
    l.read();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(l.entries(), l.expected);
    // The gap has to be filled without a line about it in the output.
    EXPECT_EQ(out.find(" is missing; "), std::string::npos) << out;
    // Only a farm button reports its missing picture, as every button does.
    EXPECT_EQ(boxes, l.file == "dane/farmy.tsc" ? 1 : 0);
  }
}

TEST_F(ListGaps, AHugeCountIsCutWithOneLineAndReadToTheCapWithAShortOutput) {
  for (const auto& l : lists()) {
    SCOPED_TRACE(l.name);
    write(l, testutil::kHugeCount);
    boxes = 0;
    testing::internal::CaptureStdout();
    l.read();
    const auto lines = testutil::splitLines(testing::internal::GetCapturedStdout());
    const Entries read = l.entries();
    // A wrong size ends the test here, before the first three entries are indexed; the rows after
    // this one are then not run.
    ASSERT_EQ(read.size(), 10000u);
    EXPECT_EQ(read[0], l.expected[0]);
    EXPECT_EQ(read[1], l.expected[1]);
    EXPECT_EQ(read[2], l.expected[2]);
    // The file still holds just entries 1 and 3, so entry 10000 is one of defaults, like the other
    // 9997 that are missing.
    EXPECT_EQ(read.back(), l.expected[1]);
    // The row's file, group path and count key tell which count was cut, for the tips
    // "tutorial::tips" and "ilosc".
    testutil::expectCutAndReadOn(lines, l.file, l.counted, l.count);
    // Thousands of farm buttons without a picture open a few message boxes, not one each.
    EXPECT_LE(boxes, 3);
  }
}

}  // namespace

}  // namespace list_gaps_test
