// The catalogue readers on small files: collision boxes, masks and their limits, the
// rules particular to each catalogue, the records missing from a list, and the short
// entries that stop a run.
#include "farm/catalogues/readers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "economy/katalog.h"
#include "economy/list_length.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/catalogues/catalogue_fixture.h"
#include "platform/image.h"
#include "support/list_lines.h"

namespace {

using catalogues::List;

// Builds a one-record path catalogue with its hot spot at 40, 90. The caller's body is spliced in
// between the plain keys and the mask's sizes, so a test can give a box, a short one or none. The
// other keys are all written out, because a key that is asked for and not found prints a line and
// the tests compare those lines exactly.
std::string pathRecord(const std::string& body) {
  return "Podlogi{ Ilosc=1 P1{ id=1 hx=40 hy=90 typ=\"t\" plik=\"\" opis=\"\" tytul=\"\" cena=1\n" +
         body + "\nrx=0 ry=0 oy=0 ox=0 } }";
}

TEST_F(CatalogueTest, CollisionBoxIsTakenFromTheHotSpot) {
  // The expected corners are the file's numbers less the hot spot 40, 90: "10 60 70 95" gives
  // 10-40=-30, 60-90=-30, 70-40=30 and 95-90=5. In the third row $A is 10, %1011010 is 90 and $32
  // is 50, hence -30, 0, 10, 5. The fourth ignores a fifth number, and in the last 12.7 is cut to
  // 12 while "x" reads 0, giving -28 and -90.
  struct Case {
    const char* colbox;
    int x1, y1, x2, y2;
  } cases[] = {
      {"10 60 70 95", -30, -30, 30, 5},
      // Two blanks make an empty piece that reads 0 and moves the rest on.
      {"10  60 70 95", -30, -90, 20, -20},
      {"$A %1011010 $32 95", -30, 0, 10, 5},
      {"+5 -5 70 95 1000", -35, -95, 30, 5},
      {"12.7 x 70 95", -28, -90, 30, 5},
  };
  for (const Case& c : cases) {
    List<TChodnik> out;
    read<TChodnik>(catalogues::readPaths, pathRecord("colbox=\"" + std::string(c.colbox) + "\""),
                   out);
    // An ASSERT, because front() of an empty list on the next line would be undefined behaviour.
    ASSERT_EQ(out.size(), 1u) << c.colbox;
    const TColbox& b = *out.front()->colbox;
    EXPECT_EQ(b.x1, c.x1) << c.colbox;
    EXPECT_EQ(b.y1, c.y1) << c.colbox;
    EXPECT_EQ(b.x2, c.x2) << c.colbox;
    EXPECT_EQ(b.y2, c.y2) << c.colbox;
    // gtest evaluates the streamed message only when the check fails, so printed.front() is not
    // called on an empty list.
    EXPECT_TRUE(printed.empty()) << c.colbox << ": " << printed.front();
  }
}

// The first body has a box of three numbers, the second no box at all. Both stop the run with the
// same exception, but the absent key first prints its own missing-key line.
TEST_F(CatalogueTest, ShortCollisionBoxNamesTheEntryAndStops) {
  struct Case {
    const char* body;
    std::vector<std::string> lines;
  } cases[] = {
      {"colbox=\"10 60 70\"",
       {"catalogue.tsc: Podlogi::P1::colbox = \"10 60 70\" holds 3 of 4 numbers"}},
      {"",
       {"The key Podlogi::P1::colbox does not exist",
        "catalogue.tsc: Podlogi::P1::colbox = \"\" holds 0 of 4 numbers"}},
  };
  // The exact line count for each case holds only if printed starts afresh at each read: the first
  // case expects one line, the second two.
  for (const Case& c : cases) {
    List<TChodnik> out;
    EXPECT_THROW(read<TChodnik>(catalogues::readPaths, pathRecord(c.body), out), ListIndexError);
    // The list stays empty although the keys before the box were read, so a record joins it only
    // once its box is complete.
    EXPECT_TRUE(out.empty());
    ASSERT_EQ(printed.size(), c.lines.size()) << c.body;
    // The last expected line is the one that names the file, so the folder is put in front of it
    // alone; a missing-key line carries no path.
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(printed[i], i + 1 == c.lines.size() ? dir.path() + "/" + c.lines[i] : c.lines[i]);
  }
  // Without an argument the exception has the bare text; with one, the place follows after a
  // colon. The runs further down compare that longer form.
  EXPECT_STREQ(ListIndexError().what(), "List index out of range");
  EXPECT_STREQ(ListIndexError("a.tsc: G::k").what(), "List index out of range: a.tsc: G::k");
}

// Catalogues with a collision box: a record without its box, or missing altogether, ends
// the run as a short box does, after its missing-key lines up to the box.
TEST_F(CatalogueTest, AMissingBoxEndsTheRunAfterTheMissingKeysUpToIt) {
  // What one run came to, free of the record type, so that catalogues of different classes can be
  // checked by the same loop.
  struct Outcome {
    bool threw;
    std::size_t kept;  // records appended
    std::string error;
  };
  // T is deduced from the reader's own signature, and the returned std::function hides it again.
  // The inner lambda copies the reader pointer, since the outer parameter is gone by the time the
  // table's entry is run.
  const auto reading = [this]<class T>(void (*reader)(const catalogues::Source&, List<T>&)) {
    return std::function<Outcome(const std::string&)>([this, reader](const std::string& text) {
      // The list is declared outside the try so that its size can still be taken after the
      // exception: the records read before the failure are part of the outcome.
      List<T> out;
      try {
        read<T>(reader, text, out);
      } catch (const ListIndexError& e) {
        return Outcome{true, out.size(), e.what()};
      }
      return Outcome{false, out.size(), ""};
    });
  };
  const auto keys = [](std::initializer_list<const char*> ks) {
    return std::vector<std::string>(ks.begin(), ks.end());
  };
  // A fence's keys run by name first and direction second: obr0 to obr7, then obrS0 to obrS7, then
  // oshx0 and on. That makes 8 times 8 and 6 more, 70 keys, of which the lines below can show the
  // first 20, ending at oshx3.
  std::vector<std::string> fenceKeys;
  for (const char* k : {"obr", "obrS", "oshx", "oshy", "ohx", "ohy", "xo", "yo"})
    for (int d = 0; d < 8; ++d) fenceKeys.push_back(k + std::to_string(d));
  for (const char* k : {"id", "hx", "hy", "cena", "tytul", "opis"}) fenceKeys.push_back(k);
  // Turns the key list into a whole record's text. The prefix "obr" also catches the obrS keys, so
  // both sets of pictures get empty strings and the rest get 0. The sizes of the eight direction
  // masks are added as zeros so that a whole fence prints no missing-key line.
  std::string fenceRest;
  for (const auto& k : fenceKeys) fenceRest += " " + k + (k.starts_with("obr") ? "=\"\"" : "=0");
  for (int d = 0; d < 8; ++d)
    fenceRest += " rx" + std::to_string(d) + "=0 ry" + std::to_string(d) + "=0";

  // The leading blank keeps this apart from the key before it. The erase further down looks for
  // exactly this colbox text, blank included, so the two must change together, as must the box
  // written out in the collectables row.
  const std::string box = " colbox=\"0 0 4 4\" rx=0 ry=0 oy=0 ox=0";
  // One row for each catalogue with a box. The top name is written into the file and the group is
  // what printed lines show; "zbieranie" against "Zbieranie::R" works because group names match
  // whatever their case.
  struct Catalogue {
    const char* top;
    const char* group;  // of record n, without n
    std::string body;   // the keys of a whole record
    std::vector<std::string> before;  // the keys read before the box, in order
    std::function<Outcome(const std::string&)> run;
  } catalogues[] = {
      {"Rosliny", "Rosliny::R",
       "id=1 hx=2 hy=3 typ=\"\" frame1=\"\" opis=\"\" tytul=\"\" cena=5" + box +
           " szczescie=1 komfort=1 frames=1",
       keys({"id", "hx", "hy", "typ", "frame1", "opis", "tytul", "cena"}),
       reading(catalogues::readPlants)},
      {"Podlogi", "Podlogi::P", "id=1 hx=2 hy=3 typ=\"\" plik=\"\" opis=\"\" tytul=\"\" cena=1" + box,
       keys({"id", "hx", "hy", "typ", "plik", "opis", "tytul", "cena"}),
       reading(catalogues::readPaths)},
      {"zbieranie", "Zbieranie::R",
       "id=1 typ=\"\" rosnacy=0 hx=1 hy=1 plik=\"\" opis=\"\" tytul=\"\" cena=0 nrPrzedmiotu=1 "
       "typPrzedmiotu=\"\" colbox=\"0 0 4 4\"",
       keys({"id", "typ", "rosnacy", "hx", "hy", "plik", "opis", "tytul", "cena", "nrPrzedmiotu",
             "typPrzedmiotu"}),
       reading(catalogues::readCollectables)},
      {"Dekoracje", "Dekoracje::D",
       "id=1 hx=1 hy=1 czas=0 typ=\"\" akcja=\"\" plik=\"\" cena=1 tytul=\"\" opis=\"\" komfort=0 "
       "szczescie=0" +
           box,
       keys({"id", "hx", "hy", "czas", "typ", "akcja", "plik", "cena", "tytul", "opis", "komfort",
             "szczescie"}),
       reading(catalogues::readDecorations)},
      {"Sceneria", "Sceneria::D",
       "id=1 hx=1 hy=1 typ=\"\" akcja=\"\" plik=\"\" cena=0 tytul=\"\" opis=\"\"" + box,
       keys({"id", "hx", "hy", "typ", "akcja", "plik", "cena", "tytul", "opis"}),
       reading(catalogues::readScenery)},
      {"Konstrukcje", "Konstrukcje::C", "id=1 hx=1 hy=1 blendOption=0 typ=\"\" plik=\"\"" + box,
       keys({"id", "hx", "hy", "blendOption", "typ", "plik"}),
       reading(catalogues::readConstructions)},
      {"Ploty", "Ploty::P", fenceRest + box, fenceKeys, reading(catalogues::readFences)},
  };
  const std::string path = dir.file("catalogue.tsc");
  for (const Catalogue& c : catalogues) {
    // Writes a catalogue that claims three records. With missing 0 all three are whole; otherwise
    // that record is left out, or holds inMissing when this is not empty. For paths and missing 2
    // the text has P1 and P3 but no P2, while Ilosc still says 3.
    const auto file = [&](int missing, const std::string& inMissing = "") {
      std::string text = std::string(c.top) + "{ Ilosc=3";
      for (int n = 1; n <= 3; ++n)
        if (n != missing)
          text += " " + std::string(c.group).substr(std::string(c.group).find("::") + 2) +
                  std::to_string(n) + "{ " + c.body + " }";
        else if (!inMissing.empty())
          text += " " + std::string(c.group).substr(std::string(c.group).find("::") + 2) +
                  std::to_string(n) + "{ " + inMissing + " }";
      return text + " }";
    };
    // Near miss: every record there.
    const Outcome whole = c.run(file(0));
    EXPECT_FALSE(whole.threw) << c.group << ": " << whole.error;
    EXPECT_EQ(whole.kept, 3u) << c.group;
    // A whole catalogue printing nothing shows that each row's body has the keys its reader asks
    // for; lines seen below then come from the damaged record.
    EXPECT_TRUE(printed.empty()) << c.group << ": " << printed.front();

    for (int missing : {1, 2, 3}) {
      // The full name of the damaged record as it stands in printed lines, such as "Podlogi::P2".
      const std::string g = c.group + std::to_string(missing);
      // The record missing altogether, then the record there but for its box.
      std::string bodyWithoutBox = c.body;
      // The 17 characters are the blank, colbox=, the two quotes and the seven characters of "0 0
      // 4 4". The mask keys after the box stay, so the box is the one thing taken away.
      bodyWithoutBox.erase(bodyWithoutBox.find(" colbox=\"0 0 4 4\""), 17);
      // An empty string stands for leaving the record out altogether, which is how the file lambda
      // reads it.
      for (const std::string& inMissing : {std::string(), bodyWithoutBox}) {
        const std::string what = g + (inMissing.empty() ? " missing" : " without its box");
        const Outcome o = c.run(file(missing, inMissing));
        EXPECT_TRUE(o.threw) << what;
        // The records in front of the damaged one stay in the list: 0, 1 or 2 of them as it is the
        // first, second or third.
        EXPECT_EQ(o.kept, static_cast<std::size_t>(missing - 1)) << what;
        EXPECT_EQ(o.error, "List index out of range: " + path + ": " + g + "::colbox") << what;
        // A left-out plant has 8 keys before its box, so 10 lines in all; a left-out fence has 70,
        // so 20 and the box's 2. A record that lacks just its box gives those 2 alone.
        std::vector<std::string> lines;
        // At most 20 missing-key lines of a file are shown; the box's line always is.
        if (inMissing.empty())
          for (std::size_t i = 0; i < std::min<std::size_t>(c.before.size(), 20); ++i)
            lines.push_back("The key " + g + "::" + c.before[i] + " does not exist");
        lines.push_back("The key " + g + "::colbox does not exist");
        lines.push_back(path + ": " + g + "::colbox = \"\" holds 0 of 4 numbers");
        // Comparing the whole vector also shows that nothing was read after the box: a later
        // missing key would have added its line.
        EXPECT_EQ(printed, lines) << what;
      }
    }
  }
}

// Catalogues without a box: a missing record is one of defaults, and those after it are
// read.
TEST_F(CatalogueTest, AMissingRecordOfAListWithoutBoxesIsOneOfDefaults) {
  const std::string path = dir.path() + "/catalogue.tsc";
  // Record n has id 10n and 1 for its price, mask size and mask cell. Those values are all other
  // than 0, so a record of defaults can be told from one that took something over from its
  // neighbour.
  const auto record = [](int n) {
    return " P" + std::to_string(n) + "{ id=" + std::to_string(10 * n) +
           " plik=\"gfx/none.png\" typ=\"\" rx=1 ry=1 oy=0 ox=0 cx=0 cy=0 cena=1 z0=1 }";
  };
  // Here ids lists just the head of the result, while records is the full length. For the count
  // above the cap four records are looked at out of 10000.
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> ids;  // of the records read, 0 for one of defaults
    std::size_t records;
  } cases[] = {
      {"gap at the start", "Ilosc=3" + record(2) + record(3), {0, 20, 30}, 3},
      {"gap in the middle", "Ilosc=3" + record(1) + record(3), {10, 0, 30}, 3},
      {"gap at the end", "Ilosc=3" + record(1) + record(2), {10, 20, 0}, 3},
      {"count above the cap",
       std::string("Ilosc=") + testutil::kHugeCount + record(1) + record(3),
       {10, 0, 30, 0},
       10000},
  };
  for (const Case& c : cases) {
    List<TObrazek> out;
    read<TObrazek>(catalogues::readFloors, "Podlogi{ " + c.text + " }", out);
    // The length must be right before the iterator below walks as many steps as there are ids.
    ASSERT_EQ(out.size(), c.records) << c.name;
    auto it = out.begin();
    for (int id : c.ids) {
      const TObrazek& r = **it++;
      EXPECT_EQ(r.id, id) << c.name;
      // Nothing of its neighbours: no mask, no price.
      EXPECT_EQ(r.rx, id == 0 ? 0 : 1) << c.name;
      EXPECT_EQ(r.tab[0][0], id == 0 ? 0 : 1) << c.name;
      EXPECT_EQ(r.cena, id == 0 ? 0 : 1) << c.name;
    }
    // Each key of the first missing record is told, and no line ends the list there.
    const auto gap = std::find(c.ids.begin(), c.ids.end(), 0) - c.ids.begin() + 1;
    // The gap is the place of the first 0 in ids, counted from 1: for 10, 0, 30 it is 2, so the
    // group is "Podlogi::P2".
    const std::string g = "Podlogi::P" + std::to_string(gap);
    for (const char* key : {"id", "plik", "rx", "cena"})
      EXPECT_NE(std::find(printed.begin(), printed.end(),
                          "The key " + g + "::" + key + " does not exist"),
                printed.end())
          << c.name << ": " << g << "::" << key;
    for (const auto& l : printed) EXPECT_EQ(l.find(" read"), std::string::npos) << c.name << ": " << l;
    // The line for a count that was cut. It is expected once in the case that reaches 10000
    // records and not at all in the others, whose count of 3 is within the limit.
    const std::string cut =
        path + ": Podlogi::Ilosc = " + testutil::kHugeCount + " is more than 10000; cut to 10000";
    EXPECT_EQ(std::count(printed.begin(), printed.end(), cut), c.records == 10000 ? 1 : 0)
        << c.name;
    // Ten thousand records of defaults print a few dozen lines, not one per key.
    EXPECT_LT(printed.size(), 60u) << c.name;
  }
}

// None of the ten thousand records gives a picture, whether its file name is empty or names a file
// that gives none, so each would print a line. The first EntryLines::kShown are shown and one
// closing line counts the rest.
TEST_F(CatalogueTest, PictureLinesOfAListAreCappedAndCounted) {
  const std::string path = dir.path() + "/catalogue.tsc";
  List<TObrazek> out;
  read<TObrazek>(catalogues::readGrass,
                 std::string("Trawy{ Ilosc=") + testutil::kHugeCount +
                     " T1{ id=1 plik=\"gfx/none1.png\" } T3{ id=3 plik=\"gfx/none3.png\" } }",
                 out);
  ASSERT_EQ(out.size(), 10000u);
  // The third record has its own id although the second is not in the file, so the reader looks
  // records up by number and not by their place in the text.
  EXPECT_EQ(std::next(out.begin(), 2)->get()->id, 3);
  std::vector<std::string> pictures;
  for (const auto& l : printed)
    if (l.find("gives no picture") != std::string::npos) pictures.push_back(l);
  // The three lines indexed next need at least three entries, so this has to stop the test when
  // the length is wrong.
  ASSERT_EQ(pictures.size(), static_cast<std::size_t>(EntryLines::kShown));
  EXPECT_EQ(pictures[0], path + ": Trawy::T1::plik = \"gfx/none1.png\" gives no picture");
  EXPECT_EQ(pictures[1], path + ": Trawy::T2::plik = \"\" gives no picture");
  EXPECT_EQ(pictures[2], path + ": Trawy::T3::plik = \"gfx/none3.png\" gives no picture");
  // The remainder is worked out from the constant, so a changed limit moves both this line and the
  // length check above.
  EXPECT_NE(std::find(printed.begin(), printed.end(),
                      path + ": " + std::to_string(10000 - EntryLines::kShown) +
                          " more lines like these not shown"),
            printed.end());
}

TEST_F(CatalogueTest, MaskFillsItsRowsAndIsCutToTheArray) {
  List<TChodnik> out;
  read<TChodnik>(catalogues::readPaths,
                 "Podlogi{ Ilosc=1 P1{ id=1 hx=0 hy=0 colbox=\"0 0 1 1\" rx=3 ry=2 oy=-2 ox=-1\n"
                 "z0=1,1,1,7 z1=0,8 } }",
                 out);
  // The array is indexed column first, then row: the key z0 fills tab[0][0], tab[1][0], tab[2][0].
  // Width 3 takes 1, 1, 1 from "1,1,1,7" and leaves the 7, and the second row "0,8" gives
  // tab[1][1] = 8. The offsets may be negative.
  const TObrazek& r = *out.front();
  EXPECT_EQ(r.ox, -1);
  EXPECT_EQ(r.oy, -2);
  EXPECT_EQ(r.tab[0][0] + r.tab[1][0] + r.tab[2][0], 3);
  EXPECT_EQ(r.tab[3][0], 0) << "a fourth value is not read";
  EXPECT_EQ(r.tab[0][1], 0);
  EXPECT_EQ(r.tab[1][1], 8);
  EXPECT_EQ(r.tab[2][1], 0) << "a short row reads 0";

  // 51 columns: one line, 50 read, nothing written past the array.
  std::string row;
  for (int i = 0; i < 51; ++i) row += (i ? "," : "") + std::string("5");
  // Emptied so that front() below is the wide record and not the one from the first read.
  out.clear();
  read<TChodnik>(catalogues::readPaths,
                 "Podlogi{ Ilosc=1 P1{ id=1 hx=0 hy=0 colbox=\"0 0 1 1\" rx=51 ry=1 oy=0 ox=0\n"
                 "z0=" +
                     row + " } }",
                 out);
  EXPECT_EQ(cuts(),
            (std::vector<std::string>{dir.file("catalogue.tsc") +
                                      ": Podlogi::P1::rx = 51 is more than 50; cut to 50"}));
  // The stored width is the cut one, so code that loops to rx stays inside the array; the last
  // column filled is 49.
  EXPECT_EQ(out.front()->rx, 50);
  EXPECT_EQ(out.front()->tab[49][0], 5);
}

// The files hold five records whatever the count says, so the length of the list comes from Ilosc
// alone. 2.9 gives 2, and a count that is absent, zero or below zero gives an empty list without
// throwing.
TEST_F(CatalogueTest, CountIsCutTowardZeroAndReadOnce) {
  struct Case {
    const char* count;
    std::size_t records;
  } cases[] = {{"Ilosc=3", 3},  {"Ilosc=2.9", 2}, {"Ilosc=0", 0},
               {"Ilosc=-1", 0}, {"x=1", 0},       {"Ilosc=-3000000000", 0}};
  const auto records = [](const char* count) {
    std::string text = std::string("Podlogi{ ") + count;
    for (int i = 1; i <= 5; ++i)
      text += " P" + std::to_string(i) + "{ id=" + std::to_string(10 * i) +
              " hx=0 hy=0 colbox=\"0 0 1 1\" rx=0 ry=0 oy=0 ox=0 }";
    return text + " }";
  };
  for (const Case& c : cases) {
    List<TChodnik> out;
    read<TChodnik>(catalogues::readPaths, records(c.count), out);
    ASSERT_EQ(out.size(), c.records) << c.count;
    // Ids run 10, 20, 30 in file order; std::exchange hands over the expected id and moves it on
    // by 10 for the next record.
    int id = 10;
    for (const auto& r : out) EXPECT_EQ(r->id, std::exchange(id, id + 10)) << c.count;
  }
  // A count past the int's range reads its nearer end, as a saved number does, and is cut to
  // the list's most with its line: the sixth record, which the file lacks, then ends the run
  // as a missing box does.
  List<TChodnik> out;
  EXPECT_THROW(read<TChodnik>(catalogues::readPaths, records("Ilosc=3000000000"), out),
               ListIndexError);
  // 3000000000 first becomes 2147483647, the largest int, and the line quotes that number and not
  // the file's text.
  EXPECT_EQ(cuts(), (std::vector<std::string>{dir.file("catalogue.tsc") +
                                              ": Podlogi::Ilosc = 2147483647 is more than 10000; "
                                              "cut to 10000"}));
}

TEST_F(CatalogueTest, LookupsAnswerTheFirstRecordOfTheirClass) {
  auto plant = std::make_shared<TRoslina>();
  plant->id = 5;
  plant->cena = 1;
  auto deco = std::make_shared<TDekor>();
  deco->id = 5;
  deco->cena = 2;
  deco->hx = 7;
  auto later = std::make_shared<TDekor>();
  later->id = 5;
  later->cena = 3;
  // The list starts with a null and holds three records that share id 5: a plant, then two
  // decorations. A lookup has to step over the null, and one made through a derived class also
  // passes records of other classes.
  std::list<std::shared_ptr<TObrazek>> mixed = {nullptr, plant, deco, later};
  // The decoration's price is 2: the plant comes earlier but is of another class, and the later
  // decoration with price 3 is not reached. Asked through TObrazek, the same id gives the plant.
  EXPECT_EQ(TDekor::getPriceByID(mixed, 5), 2);
  EXPECT_EQ(TRoslina::getPriceByID(mixed, 5), 1);
  EXPECT_EQ(TObrazek::getObiektByID(mixed, 5), plant);
  // The first record with id 5 is the plant, whose hx was left at 0, so the decoration's 7 is not
  // seen. On the list of decorations below the same call gives 7.
  EXPECT_EQ(TObrazek::getHxByID(mixed, 5), 0);
  EXPECT_EQ(TObrazek::getHxByID(std::list<std::shared_ptr<TDekor>>{deco, later}, 5), 7);
  // An id that no record has reads as 0 for numbers and as null for a picture, so a caller must
  // test the pointer before use.
  EXPECT_EQ(TObrazek::getOpBlendByID(mixed, 6), 0);
  EXPECT_EQ(TObrazek::getImgByID(mixed, 6), nullptr);
  EXPECT_EQ(TDekor::getPriceByID(mixed, 6), 0);
}

TEST_F(CatalogueTest, StoneStandsOnItsMiddleAndKeepsItsBox) {
  // The odd width is chosen to show the rounding: half of 65 is 32.5, which the picture's handle
  // keeps and the record's int cuts to 32.
  const std::string stone = png("stone.png", 65, 40);
  // The text always begins with R1; replace(1, 1, "2") overwrites the digit to make the second and
  // third records from the same pattern.
  auto plant = [&](const std::string& typ, const std::string& file) {
    return "R1{ id=1 hx=10 hy=35 typ=\"" + typ + "\" frame1=\"" + file +
           "\" colbox=\"0 0 65 40\" rx=0 ry=0 oy=0 ox=0 frames=1 }";
  };
  List<TRoslina> out;
  read<TRoslina>(catalogues::readPlants,
                 "Rosliny{ Ilosc=3 " + plant("kamien", stone) +
                     plant("Kamien", stone).replace(1, 1, "2") +
                     plant("kamien", dir.file("none.png")).replace(1, 1, "3") + " }",
                 out);
  ASSERT_EQ(out.size(), 3u);
  auto it = out.begin();
  const TRoslina& s = **it++;
  EXPECT_EQ(s.hx, 32);
  EXPECT_EQ(s.hy, 20);
  EXPECT_FLOAT_EQ(s.img->handleX(), 32.5f);
  EXPECT_FLOAT_EQ(s.img->handleY(), 20.0f);
  // The box is still measured from the file's hot spot 10, 35: 0-10=-10 and 40-35=5. Taken from
  // the new middle it would be -32 and 20.
  EXPECT_EQ(s.colbox->x1, -10);
  EXPECT_EQ(s.colbox->y2, 5);
  // Any other spelling is no stone; a stone without a picture keeps the file's hot spot.
  const TRoslina& notStone = **it++;
  EXPECT_EQ(notStone.hx, 10);
  EXPECT_FLOAT_EQ(notStone.img->handleY(), 35.0f);
  const TRoslina& blind = **it;
  EXPECT_FALSE(blind.img);
  EXPECT_EQ(blind.hx, 10);
  EXPECT_EQ(blind.hy, 35);
}

TEST_F(CatalogueTest, PlantFramesAreFoundByNumberAndCutToSeven) {
  // The two pictures differ in width, 8 against 9, so a lookup can be recognised by the width of
  // what it returns.
  const std::string a = png("a.png", 8, 8), b = png("b.png", 9, 9);
  std::string frames;
  for (int k = 2; k <= 9; ++k)
    frames += " frame" + std::to_string(k) + "=\"" + (k == 2 ? a : b) + "\"";
  List<TRoslina> out;
  read<TRoslina>(catalogues::readPlants,
                 "Rosliny{ Ilosc=2 R1{ id=4 hx=1 hy=2 frame1=\"" + a +
                     "\" colbox=\"0 0 1 1\" rx=0 ry=0 oy=0 ox=0 frames=9" + frames +
                     " } r2{ id=5 frame1=\"" + a +
                     "\" colbox=\"0 0 1 1\" rx=0 ry=0 oy=0 ox=0 szczescie=4 komfort=3 frames=3 "
                     "frame2=\"" +
                     a + "\" frame3=\"" + b + "\" } }",
                 out);
  EXPECT_EQ(cuts(),
            (std::vector<std::string>{dir.file("catalogue.tsc") +
                                      ": Rosliny::R1::frames = 9 is more than 7; cut to 7"}));
  // Picture 1 is kept in img and pictures 2 to 7 in img2 from index 0, so with seven frames the
  // last is img2[5]. The plant with three frames fills img2[0] and img2[1] and leaves img2[2]
  // empty.
  const TRoslina& seven = *out.front();
  for (const auto& f : seven.img2) EXPECT_TRUE(f);
  const TRoslina& three = *out.back();
  EXPECT_EQ(three.dodSzczescie, 4);
  EXPECT_EQ(three.dodKomfort, 3);
  EXPECT_FALSE(three.img2[2]);

  // The lookups by id search the global listaRoslin, so it is swapped for the records just read
  // and put back at the end. EXPECT checks go on after a failure, so a wrong value does not skip
  // the restoring line.
  auto saved = std::move(listaRoslin);
  listaRoslin = out;
  // Index 0 is img itself and index k is img2[k-1]. Negative indices, those past the plant's
  // frames and unknown ids all give null.
  EXPECT_EQ(TRoslina::getImageByID(5, 0), three.img);
  EXPECT_EQ(TRoslina::getImageByID(5, 1)->width(), 8);
  EXPECT_EQ(TRoslina::getImageByID(5, 2)->width(), 9);
  EXPECT_EQ(TRoslina::getImageByID(5, 3), nullptr) << "the plant has no fourth picture";
  EXPECT_EQ(TRoslina::getImageByID(4, 6), seven.img2[5]);
  EXPECT_EQ(TRoslina::getImageByID(4, 7), nullptr);
  EXPECT_EQ(TRoslina::getImageByID(4, -1), nullptr);
  EXPECT_EQ(TRoslina::getImageByID(9, 0), nullptr);
  listaRoslin = std::move(saved);
}

TEST_F(CatalogueTest, CropTakesTheFreshStagesHotSpotAndTheRipePicture) {
  const std::string f = png("f.png", 30, 30);
  List<TPrzedmiotZbierania> out;
  read<TPrzedmiotZbierania>(
      catalogues::readCollectables,
      "zbieranie{ Ilosc=2 R1{ id=6 typ=\"w\" rosnacy=1 hx3=12.7 hy3=-3.6 hx=99 plik=\"" + f +
          "\" f1=\"" + f + "\" f2=\"" + f + "\" f3=\"" + f +
          "\" hx1=5 hy1=6 hx2=7 hy2=8 opis=\"\" tytul=\"\" cena=1 nrPrzedmiotu=13 "
          "typPrzedmiotu=\"ZYWNOSC\" colbox=\"0 0 40 20\" }\n"
          "R2{ id=1 typ=\"\" rosnacy=0.7 hx=12.9 hy=3 plik=\"" +
          f +
          "\" opis=\"\" tytul=\"\" cena=0 nrPrzedmiotu=0 typPrzedmiotu=\"KASA\" colbox=\"0 0 1 1\" "
          "} }",
      out);
  // The first record has hx but no hy, and the second none of the numbered keys, yet nothing is
  // printed: which set of hot spot keys is asked for depends on rosnacy.
  EXPECT_TRUE(printed.empty()) << printed.front();
  const TPrzedmiotZbierania& crop = *out.front();
  // With rosnacy 1 the record's hot spot comes from hx3 and hy3, cut toward zero: 12.7 to 12 and
  // -3.6 to -3. The plain hx=99 is ignored and plik stays empty, while img is the first frame.
  EXPECT_EQ(crop.hx, 12);
  EXPECT_EQ(crop.hy, -3);
  EXPECT_TRUE(crop.plik.empty());
  EXPECT_EQ(crop.img, crop.frame[0]);
  EXPECT_FLOAT_EQ(crop.frame[0]->handleX(), 5.0f);
  EXPECT_FLOAT_EQ(crop.frame[1]->handleY(), 8.0f);
  // The pictures keep the fractions that the record's ints lose. The box uses the ints: 0-12=-12
  // on the left and 20-(-3)=23 at the bottom.
  EXPECT_FLOAT_EQ(crop.frame[2]->handleX(), 12.7f);
  EXPECT_FLOAT_EQ(crop.frame[2]->handleY(), -3.6f);
  EXPECT_EQ(crop.colbox->x1, -12);
  EXPECT_EQ(crop.colbox->y2, 23);
  EXPECT_EQ(crop.nrPrzedmiotu, 13);
  const TPrzedmiotZbierania& find = *out.back();
  // 0.7 is cut to 0, so this record takes the plain hx and plik and no frames. Its handle is 12,
  // not 12.9: here the picture gets the value already cut.
  EXPECT_EQ(find.rosnacy, 0);
  EXPECT_EQ(find.hx, 12);
  EXPECT_FLOAT_EQ(find.img->handleX(), 12.0f);
  for (const auto& s : find.frame) EXPECT_FALSE(s);
  EXPECT_EQ(TPrzedmiotZbierania::getByID(out, 1), out.back());
}

TEST_F(CatalogueTest, OnlyExactWordsReadTheirExtraKeys) {
  List<TDekor> decorations;
  read<TDekor>(catalogues::readDecorations,
               "Dekoracje{ Ilosc=2 D1{ id=1 hx=0 hy=0 czas=1500.7 akcja=\"lampa\" szczescie=-2.5 "
               "colbox=\"0 0 1 1\" rx=0 ry=0 oy=0 ox=0 cx=12 cy=40 }\n"
               "D2{ id=2 akcja=\"Lampa\" colbox=\"0 0 1 1\" rx=0 ry=0 oy=0 ox=0 cx=12 cy=40 } }",
               decorations);
  // The word "lampa" in akcja makes the reader take cx and cy. "Lampa" in the second record does
  // not match, so the same two keys are left at 0.
  EXPECT_EQ(decorations.front()->cx, 12);
  EXPECT_EQ(decorations.front()->cy, 40);
  EXPECT_EQ(decorations.front()->czas, 1500);
  EXPECT_EQ(decorations.front()->dodSzczescie, -2);
  EXPECT_EQ(decorations.back()->cx, 0);
  EXPECT_EQ(decorations.back()->cy, 0);

  List<TDekor> scenery;
  read<TDekor>(
      catalogues::readScenery,
      "Sceneria{ Ilosc=1 D1{ id=1 hx=0 hy=0 czas=500 komfort=3 szczescie=2 akcja=\"lampa\" "
      "cx=10 cy=20 colbox=\"0 0 1 1\" rx=0 ry=0 oy=0 ox=0 } }",
      scenery);
  const TDekor& s = *scenery.front();
  // Scenery shares the TDekor type with decorations but does not take these five keys, even with
  // "lampa". The file's values are all positive, so they cannot cancel out and a sum of 0 means
  // each one is 0.
  EXPECT_EQ(s.czas + s.dodKomfort + s.dodSzczescie + s.cx + s.cy, 0);

  List<TKonstrukcja> pieces;
  read<TKonstrukcja>(
      catalogues::readConstructions,
      "Konstrukcje{ Ilosc=3 C1{ id=1 hx=30 hy=50 blendOption=1 Connection=7 typ=\"KORYTO\" "
      "punkt=10,20 plik=\"\" colbox=\"0 0 60 80\" rx=0 ry=0 oy=0 ox=0 centrum=40,15 }\n"
      "C2{ id=2 blendOption=2 Connection=7 typ=\"koryto\" punkt=10,20 colbox=\"0 0 1 1\" rx=0 "
      "ry=0 oy=0 ox=0 centrum=40,15 }\n"
      "C3{ id=3 blendOption=1 typ=\"KORYTO\" punkt=10 colbox=\"0 0 1 1\" rx=0 ry=0 oy=0 ox=0 "
      "centrum=40 } }",
      pieces);
  auto it = pieces.begin();
  // This record has blendOption 1 and the exact word KORYTO, so Connection, punkt and centrum are
  // all read. The second has neither and keeps them at 0.
  const TKonstrukcja& trough = **it++;
  EXPECT_EQ(trough.con, 7);
  EXPECT_EQ(trough.px, 10);
  EXPECT_EQ(trough.py, 20);
  EXPECT_EQ(trough.cx, 40);
  EXPECT_EQ(trough.cy, 15);
  // TKonstrukcja has its own cx that hides the base's, so code that reaches this record as a
  // TObrazek sees another field than the one centrum fills.
  EXPECT_EQ(trough.TObrazek::cx, 0) << "the base record's centre stays 0";
  EXPECT_EQ(trough.colbox->x2, 30);
  EXPECT_EQ(trough.colbox->y2, 30);
  const TKonstrukcja& plain = **it++;
  EXPECT_EQ(plain.opBlend, 2);
  EXPECT_EQ(plain.con + plain.px + plain.py + plain.cx + plain.cy, 0);
  // A pair with a single value fills its first half and leaves the second at 0. It prints no line
  // of its own, which the count of 7 below depends on.
  const TKonstrukcja& single = **it;
  EXPECT_EQ(single.px, 10);
  EXPECT_EQ(single.py, 0);
  EXPECT_EQ(single.cy, 0);
  // C2 lacks "hx", "hy", "plik"; C3 those and "Connection" (read since its option is 1).
  EXPECT_EQ(printed.size(), 7u);
}

// Builds one fence with a full set of keys for each of the eight directions. Direction d has
// handle 10+d, 20+d and xo of -d, so a value read for the wrong direction shows; extra adds the
// direction masks. All pictures share one file.
std::string fenceRecord(const std::string& pic, const std::string& extra) {
  std::string s =
      "Ploty{ Ilosc=1 P1{ id=3 hx=5 hy=8 cena=4 tytul=\"F\" opis=\"\" colbox=\"10 20 30 40\" "
      "rx=2 ry=1 oy=0 ox=0 z0=1,1";
  for (int d = 0; d < 8; ++d) {
    const std::string n = std::to_string(d);
    s += " obr" + n + "=\"" + pic + "\" obrS" + n + "=\"" + pic + "\" oshx" + n + "=1 oshy" + n +
         "=2 ohx" + n + "=" + std::to_string(10 + d) + " ohy" + n + "=" + std::to_string(20 + d) +
         " xo" + n + "=" + std::to_string(-d) + " yo" + n + "=0";
  }
  return s + " " + extra + " } }";
}

TEST_F(CatalogueTest, FenceDirectionsHoldTheirOwnPicturesMasksAndHandles) {
  const std::string pic = png("fence.png", 60, 40);
  List<TPlotek> out;
  read<TPlotek>(catalogues::readFences,
                fenceRecord(pic,
                            "rx0=3 ry0=2 z00=1,3,1,9 z01=3,3,3 z02=9,9,9 rx3=9 ry3=1 "
                            "z30=1,1,1,1,1,1,1,1,1 rx5=2 ry5=9"),
                out);
  ASSERT_EQ(out.size(), 1u);
  const TPlotek& f = *out.front();
  // Mask keys are z, direction, row, and the array is direction, column, row. With rx0=3 the row
  // z00=1,3,1,9 gives 1+3+1=5 and its fourth value is left out; z02 is not read because ry0 is 2.
  EXPECT_EQ(f.tabs[0][0][0] + f.tabs[0][1][0] + f.tabs[0][2][0], 5);
  EXPECT_EQ(f.tabs[0][3][0], 0);
  EXPECT_EQ(f.tabs[0][2][1], 3);
  EXPECT_EQ(f.tabs[0][0][2], 0) << "only rows 0 and 1 are read";
  EXPECT_EQ(f.tabs[3][7][0], 1);
  // Directions 0, 3 and 5 were given sizes and are left out here; the other five must hold
  // nothing, in particular nothing from the plain mask z0=1,1.
  int others = 0;
  for (int d : {1, 2, 4, 6, 7})
    for (const auto& col : f.tabs[d])
      for (int v : col) others += v;
  EXPECT_EQ(others, 0);
  EXPECT_EQ(f.rx, 2) << "the plain mask's width comes last";
  EXPECT_EQ(f.tab[1][0], 1);
  // Every direction is its own picture; the record's is direction 1's itself.
  EXPECT_EQ(f.img, f.obr[1]);
  // Both name the same file but are separate images. A shared one could hold a single handle, and
  // each direction needs its own.
  EXPECT_NE(f.obr[0], f.obr[4]);
  EXPECT_FLOAT_EQ(f.img->handleX(), 11.0f);
  EXPECT_FLOAT_EQ(f.img->handleY(), 21.0f);
  EXPECT_FLOAT_EQ(f.obrEnd[6]->handleY(), 2.0f);
  EXPECT_EQ(f.xo[7], -7);
  // The box is measured from the record's hx=5 and hy=8, not from a direction's handle: 10-5=5 and
  // 20-8=12.
  EXPECT_EQ(f.colbox->x1, 5);
  EXPECT_EQ(f.colbox->y1, 12);
  const std::string where = dir.file("catalogue.tsc") + ": Ploty::P1::";
  EXPECT_EQ(cuts(), (std::vector<std::string>{
                        where + "rx3 = 9 is more than 8; cut to 8",
                        where + "ry5 = 9 is more than 8; cut to 8",
                    }));

  auto saved = std::move(listaPlotkow);
  listaPlotkow = out;
  EXPECT_EQ(TPlotek::getGFXByID(3, 7), f.obr[7]);
  EXPECT_EQ(TPlotek::getFrameHYByID(3, 2), 22);
  EXPECT_EQ(TPlotek::getPriceByID(3), 4);
  // Directions run from 0 to 7, so these lie just below, just above and far outside. Each gives
  // null or 0 instead of reaching past the arrays.
  for (int d : {-1, 8, 100}) {
    EXPECT_EQ(TPlotek::getGFXByID(3, d), nullptr) << d;
    EXPECT_EQ(TPlotek::getFrameHXByID(3, d), 0) << d;
    EXPECT_EQ(TPlotek::getFrameHYByID(3, d), 0) << d;
  }
  EXPECT_EQ(TPlotek::getGFXByID(4, 1), nullptr);
  EXPECT_EQ(TPlotek::getPriceByID(4), 0);
  listaPlotkow = std::move(saved);
}

TEST_F(CatalogueTest, StainIsMarkedByAnySpecOtherThanZero) {
  const std::string pic = png("stain.png", 20, 10);
  struct Case {
    // The 0.5 matters: cut to an int like most numbers here, it would count as 0 and the stain
    // would lose its mark.
    const char* spec;
    bool marked;
  } cases[] = {{"spec=0.5", true}, {"spec=-1", true}, {"spec=0", false}, {"", false}};
  for (const Case& c : cases) {
    List<TObrazek> out;
    read<TObrazek>(catalogues::readStains,
                   "Plamy{ Ilosc=1 P1{ id=2 plik=\"" + pic + "\" " + c.spec +
                       " hx=7 hy=3 rx=1 ry=1 oy=0 ox=0 z0=11 } }",
                   out);
    const TObrazek& s = *out.front();
    // An unmarked stain ignores the hot spot and mask that the file gives, in the record and in
    // the picture's handle alike. Its picture is loaded all the same, with the same flags.
    EXPECT_EQ(s.hx, c.marked ? 7 : 0) << c.spec;
    EXPECT_EQ(s.rx, c.marked ? 1 : 0) << c.spec;
    EXPECT_EQ(s.tab[0][0], c.marked ? 11 : 0) << c.spec;
    EXPECT_FLOAT_EQ(s.img->handleX(), c.marked ? 7.0f : 0.0f) << c.spec;
    EXPECT_EQ(s.img->flags(), plat::kMipmapped);
  }
}

TEST_F(CatalogueTest, FloorKeepsItsCornerHandleAndReadsItsMask) {
  const std::string pic = png("floor.png", 45, 30);
  List<TObrazek> out;
  read<TObrazek>(
      catalogues::readFloors,
      "PODLOGI{ ILOSC=1 P1{ id=2 plik=\"" + pic +
          "\" typ=\"leze\" hx=9 hy=9 rx=3 ry=1 ox=1 oy=2 cx=22 cy=15 cena=99.9 z0=9,9,9 } }",
      out);
  const TObrazek& f = *out.front();
  // The file says hx=9, but the floor reader does not take it, so both the record and the handle
  // stay at 0. Group and key are in capitals here and are found just the same.
  EXPECT_EQ(f.hx, 0);
  EXPECT_FLOAT_EQ(f.img->handleX(), 0.0f);
  EXPECT_EQ(f.typ, "leze");
  EXPECT_EQ(f.cx, 22);
  EXPECT_EQ(f.cena, 99);
  EXPECT_EQ(f.tab[2][0], 9);
  EXPECT_EQ(f.oy, 2);
}

TEST_F(CatalogueTest, PiecesAreIdXAndYWithBlanksCounted) {
  List<TSpecjalny> out;
  read<TSpecjalny>(catalogues::readEquipment,
                   "sprzet{ Ilosc=1 s1{ id=1 hx=10.9 hy=-2.5 skala=0.75 typ=\"MAGAZYN\" "
                   "pojemnosc=100 dekory=2.9 dekor1=\"12  40 7\" dekor2=\"12 40 7 99\" "
                   "dekor3=\"1 2 3\" podlogi=1 podlogi1=\" 5 6\" cena=3 tytul=\"\" opis=\"\" "
                   "rx=1 ry=1 oy=0 ox=0 cx=4 cy=5 z0=2 } }",
                   out);
  const TSpecjalny& e = *out.front();
  EXPECT_EQ(e.hx, 10);
  EXPECT_EQ(e.hy, -2);
  EXPECT_FLOAT_EQ(e.skala, 0.75f);
  EXPECT_EQ(e.pojemnosc, 100);
  // The count 2.9 is cut to 2, so dekor3 is not read.
  ASSERT_EQ(e.dekory.size(), 2u);
  auto piece = [](const std::shared_ptr<TObiekt>& p) {
    return std::vector<int>{p->id, p->x, p->y};
  };
  // "12  40 7" splits into 12, an empty piece, 40 and 7, so x reads 0, y takes 40 and the 7 is
  // left over. The second piece drops its fourth number, and the leading blank of " 5 6" makes the
  // id 0.
  EXPECT_EQ(piece(e.dekory.front()), (std::vector<int>{12, 0, 40}));
  EXPECT_EQ(piece(e.dekory.back()), (std::vector<int>{12, 40, 7}));
  EXPECT_EQ(piece(e.podlogi.front()), (std::vector<int>{0, 5, 6}));
  EXPECT_EQ(e.dekory.front()->sprawny, 1);
  EXPECT_EQ(e.cy, 5);
  EXPECT_EQ(e.tab[0][0], 2);
}

// An offset or a size of more than a million pixels or cells either way is damage: it reads
// 0 with a line naming its key (and value), so the sums of drawing, building and walking
// stay inside an int; a million itself stays.
TEST_F(CatalogueTest, OffsetsAndSizesBeyondAMillionReadZeroWithALine) {
  List<TSpecjalny> out;
  read<TSpecjalny>(catalogues::readEquipment,
                   "sprzet{ Ilosc=1 s1{ id=1 hx=2000000000 hy=-1000001 adx=1000000 ady=-1000000 "
                   "szerokosc=3000000 wysokosc=5 dekory=1 dekor1=\"12 -2147483648 7\" "
                   "podlogi=1 podlogi1=\"5 6 1000001\" rx=1 ry=1 oy=-5 ox=1000001 "
                   "cx=-2147483648 cy=1000000 z0=2 } }",
                   out);
  // Exactly 1000000 and -1000000 are kept, while one step further reads 0. The lowest int is tried
  // too because it has no positive counterpart, so a limit tested on the absolute value would
  // overflow.
  const TSpecjalny& e = *out.front();
  EXPECT_EQ(std::vector<int>({e.hx, e.hy, e.adx, e.ady, e.szerokosc, e.wysokosc}),
            std::vector<int>({0, 0, 1000000, -1000000, 0, 5}));
  EXPECT_EQ(std::vector<int>({e.ox, e.oy, e.cx, e.cy}), std::vector<int>({0, -5, 0, 1000000}));
  EXPECT_EQ(std::vector<int>({e.dekory.front()->id, e.dekory.front()->x, e.dekory.front()->y}),
            std::vector<int>({12, 0, 7}));
  EXPECT_EQ(e.podlogi.front()->y, 0);
  const std::string at = dir.file("catalogue.tsc") + ": sprzet::s1::";
  const std::string more = " is more than 1000000 either way; read 0";
  // The values inside a piece are counted from 0: value 1 of dekor1 is its x and value 2 of
  // podlogi1 its y.
  const std::vector<std::string> expected = {
      at + "hx = 2000000000" + more,          at + "hy = -1000001" + more,
      at + "szerokosc = 3000000" + more,      at + "dekor1 value 1 = -2147483648" + more,
      at + "podlogi1 value 2 = 1000001" + more, at + "ox = 1000001" + more,
      at + "cx = -2147483648" + more};
  // The record also lacks keys that print lines of their own, so the ones about the limit are
  // picked out by their wording before the comparison.
  std::vector<std::string> told;
  for (const auto& l : printed)
    if (l.find(" either way") != std::string::npos) told.push_back(l);
  EXPECT_EQ(told, expected);

  // A fence's offsets by direction, as one more reader of them.
  List<TPlotek> fences;
  read<TPlotek>(catalogues::readFences,
                "Ploty{ Ilosc=1 P1{ id=3 xo2=1000001 yo2=-1000000 ohx7=-2000000000 "
                "colbox=\"0 0 1 1\" } }",
                fences);
  const TPlotek& f = *fences.front();
  EXPECT_EQ(std::vector<int>({f.xo[2], f.yo[2], f.ohx[7]}), std::vector<int>({0, -1000000, 0}));
  const std::string fence = dir.file("catalogue.tsc") + ": Ploty::P1::";
  told.clear();
  for (const auto& l : printed)
    if (l.find(" either way") != std::string::npos) told.push_back(l);
  // The file gives xo2 before ohx7 but the lines come the other way round: they follow the order
  // in which the reader asks for keys.
  EXPECT_EQ(told, (std::vector<std::string>{fence + "ohx7 = -2000000000" + more,
                                            fence + "xo2 = 1000001" + more}));
}

TEST_F(CatalogueTest, ShortPieceNamesTheEntryAndStops) {
  List<TStajnia> out;
  EXPECT_THROW(
      read<TStajnia>(catalogues::readStables,
                     "stajnie{ Ilosc=1 s1{ id=1 konstrukcje=2 C1=\"1 2 3\" C2=\"4 5\" } }", out),
      ListIndexError);
  ASSERT_FALSE(printed.empty());
  // C1 is complete, so the line names C2 as the piece that stopped the run. Just the last line is
  // compared, since the record's other absent keys print theirs before it.
  EXPECT_EQ(printed.back(),
            dir.file("catalogue.tsc") + ": stajnie::s1::C2 = \"4 5\" holds 2 of 3 numbers");
}

TEST_F(CatalogueTest, StableMaskIsCutToSixty) {
  List<TStajnia> out;
  read<TStajnia>(catalogues::readStables,
                 "stajnie{ Ilosc=1 s1{ id=1 hx=1 hy=2 adx=3 ady=4 czas=0 szerokosc=5 wysokosc=6 "
                 "konstrukcje=0 podlogi=0 cena=7 skala=0.35 skalaw=0.5 tytul=\"\" opis=\"\" "
                 "rx=2 ry=61 oy=0 ox=0 } }",
                 out);
  const TStajnia& s = *out.front();
  EXPECT_EQ(s.rx, 2);
  EXPECT_EQ(s.ry, 60);
  EXPECT_FLOAT_EQ(s.skala, 0.35f);
  // The cut is named once; then 60 rows of 2 are read: the first 20 missing values are
  // named, and one line counts the other 100.
  EXPECT_EQ(cuts(),
            (std::vector<std::string>{dir.file("catalogue.tsc") +
                                      ": stajnie::s1::ry = 61 is more than 60; cut to 60"}));
  // 60 rows of 2 make 120 missing values, 20 shown and 100 counted. The total of 22 holds because
  // the file gives the stable's other keys, so a new key in the reader needs adding to the text
  // above.
  ASSERT_EQ(printed.size(), 1u + 20u + 1u);
  EXPECT_EQ(printed.back(), dir.file("catalogue.tsc") + ": 100 more missing keys not shown");
}

}  // namespace
