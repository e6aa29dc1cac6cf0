// The race's set-up, its hurdle kinds, its track file and the hurdles on it: the shipped
// data, small files that show each rule and each bad entry, and hurdles judging runners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "race_fixture.h"
#include "support/list_lines.h"
#include "support/temp_dir.h"

namespace contests {
namespace wyscigi_tor_test {
namespace {

// Tests how a race is prepared and how its hurdles treat the runners. The track tests write small
// key files into a temporary folder, pass them through the race's loaders, then check both the
// objects produced and the log lines left behind. The hurdle tests skip the files: they build
// hurdles and runners by hand, run the shared update, and read the flags, positions and recorded
// sounds. Hurdle kinds sit in a shared list that has to be filled before a track places hurdles,
// because a hurdle is looked up by its kind. The last tests drive the stopwatch by moving a clock
// variable.
class RaceTrackTest : public RaceTest {
 protected:
  // A track file of the given groups under "Farma".
  std::string track(const std::string& body) {
    // The name is fixed, so each call replaces the track written before it. A test that needs
    // several tracks must load one before writing the next.
    const std::string path = dir.file("tor.tsc");
    testutil::writeFile(path, "Farma{\n" + body + "\n}\n");
    return path;
  }
  // The loader finds this file by a path relative to the working folder, so callers change into
  // the temporary folder before loading and back to the build folder afterwards.
  std::string kinds(const std::string& body) {
    const std::string path = dir.file("dane/lang/eng/belki.tsc");
    testutil::writeFile(path, body);
    return path;
  }
  testutil::TempDir dir;
};

TEST_F(RaceTrackTest, SetUpTakesTheFarmCameraAndLoadsTheShippedTrack) {
  race->setup();
  EXPECT_EQ(race->rz, 15);
  EXPECT_EQ(race->kierunek, -1);
  EXPECT_EQ(race->camera, farma->camera);
  EXPECT_FLOAT_EQ(race->anim_time, 10);
  EXPECT_TRUE(race->listaUczestnikow.empty());
  EXPECT_TRUE(race->inne.empty());
  EXPECT_EQ(race->kucyk, nullptr);
  EXPECT_EQ(listaBelek.size(), 8u);
  EXPECT_EQ(race->szerokosc, 30);
  EXPECT_EQ(race->wysokosc, 20);
  EXPECT_EQ(race->widokX(), 1600);
  EXPECT_EQ(race->belki.size(), 20u);
  for (const auto& img : {race->jeden, race->dwa, race->trzy, race->cztery}) {
    ASSERT_NE(img, nullptr);
    // The four count-down pictures turn about their middle, while the finish line below keeps its
    // handle at the left edge.
    EXPECT_FLOAT_EQ(img->handleX(), img->width() / 2.0f);
  }
  ASSERT_NE(race->liniaMety, nullptr);
  EXPECT_FLOAT_EQ(race->liniaMety->handleX(), 0);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(linesContaining("does not exist"), 0);
}

// Every hurdle of the shipped track names a kind of its own orientation, and its beam's
// centre lies on its lane's route, well away from the other lanes.
TEST_F(RaceTrackTest, ShippedHurdlesStandOnTheirLanes) {
  race->setup();
  // The height of each lane's home straight, listed from lane 1. Neighbours lie 51 or 52 pixels
  // apart, which is what makes the 5 and 40 pixel limits below workable: a beam 5 off its own lane
  // is still at least 46 from the next one there.
  const int B[4] = {427, 375, 323, 272};
  const auto route = [&](int i) {
    const int b = B[i];
    return std::vector<std::pair<double, double>>{
        {2000, b},
        {2700 + 30 * i, b},
        {3400 + 60 * i, b + 420 + 15 * i},
        {3365 + 60 * i, b + 1280 + 90 * i},
        {2670 + 50 * i, b + 1650 + 110 * i},
        {1120 - 30 * i, b + 1640 + 110 * i},
        {580 - 60 * i, b + 1280 + 90 * i},
        {600 - 60 * i, b + 420 + 20 * i},
        {1330 - 30 * i, b - 10},
        {2600, b}};
  };
  const auto distance = [](const std::vector<std::pair<double, double>>& r, double x, double y) {
    double best = 1e9;
    for (std::size_t s = 0; s + 1 < r.size(); ++s) {
      const double ax = r[s].first, ay = r[s].second, bx = r[s + 1].first, by = r[s + 1].second;
      // This is the squared length, so no root is needed for the projection. It must not be zero,
      // which holds because no two points in a row of a route are the same.
      const double len = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
      double t = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / len;
      // Without the clamp a point beyond the end of a segment would be measured to the endless
      // line through it, and a hurdle could seem close to a lane that has already turned away.
      t = std::max(0.0, std::min(1.0, t));
      best = std::min(best, std::hypot(ax + t * (bx - ax) - x, ay + t * (by - ay) - y));
    }
    return best;
  };
  for (const auto& p : race->belki) {
    ASSERT_NE(TPlotekZbelka::getByID(p->id), nullptr);
    EXPECT_EQ(p->typ, p->id);
    // The beam's centre is its position plus the handle plus half its size, the same sum a hurdle
    // uses for its trigger point before the view is taken off.
    const double tx = p->bx + p->hx + p->cx, ty = p->by + p->hy + p->cy;
    for (int i = 0; i < 4; ++i) {
      const double d = distance(route(i), tx, ty);
      // Lanes are numbered from 1 in the track and from 0 here, so a hurdle with nrKuca 3 must lie
      // on route(2) and keep clear of the other three.
      if (i == p->nrKuca - 1)
        EXPECT_LE(d, 5) << "hurdle at " << p->x << "," << p->y;
      else
        EXPECT_GT(d, 40) << "hurdle at " << p->x << "," << p->y << " near lane " << i + 1;
    }
  }
}

TEST_F(RaceTrackTest, ShippedTrackNamesOnlyCatalogueRecords) {
  // The look-ups below search the farm's catalogues, so these are loaded before anything is
  // counted as missing.
  farma->loadElements();
  race->setup();
  int missing = 0;
  // Each failed look-up adds 1, so one number covers all the catalogues and a broken record
  // doesn't hide the ones after it.
  for (const auto& o : race->plamy) missing += TObrazek::getImgByID(listaPlam, o->id) == nullptr;
  for (const auto& o : race->dekory) missing += TObrazek::getImgByID(listaDekorow, o->id) == nullptr;
  for (const auto& o : race->rosliny) missing += TRoslina::getImageByID(o->id, o->frame) == nullptr;
  for (const auto& o : race->plotki) missing += TPlotek::getGFXByID(o->id, o->frame) == nullptr;
  // The grass grid is addressed column first, and both indexes start at 1.
  for (int r = 1; r <= race->wysokosc; ++r)
    for (int c = 1; c <= race->szerokosc; ++c)
      missing += TObrazek::getImgByID(listaTraw, race->trawa[c][r]) == nullptr;
  for (const auto& k : listaBelek) missing += !k->slupek + !k->belka;
  EXPECT_EQ(missing, 0);
  EXPECT_FALSE(race->plamy.empty());
  EXPECT_FALSE(race->plotki.empty());
}

TEST_F(RaceTrackTest, KindsKeepWholePartsInFieldsAndFractionsInTheBeamHandle) {
  lang = "eng";
  kinds(
      "belki{\n ilosc=2\n B1{\n id=4\n belka=\"gfx/gui/av.png\"\n hxb=10.5\n hyb=3\n"
      " odx=-2.7\n typ=\"belka4\"\n }\n B2{\n id=4\n odx=9\n }\n B3{\n id=7\n }\n}\n");
  ASSERT_TRUE(plat::changeDir(dir.path()));
  race->wczytajElementy();
  ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
  ASSERT_EQ(listaBelek.size(), 2u);
  const auto k = TPlotekZbelka::getByID(4);
  ASSERT_NE(k, nullptr);
  // B1 and B2 share id 4, and the look-up gives the first one in the list, so B2's odx of 9 never
  // shows.
  EXPECT_EQ(k, listaBelek.front());
  EXPECT_EQ(k->hxb, 10);
  // Fractions are cut towards zero: -2.7 becomes -2, where rounding down would give -3.
  EXPECT_EQ(k->odx, -2);
  EXPECT_EQ(k->typ, "belka4");
  // B3 is in the file, but ilosc=2 ends the reading after B2.
  EXPECT_EQ(TPlotekZbelka::getByID(7), nullptr);
  // The picture path is relative to the game's folder: none here.
  EXPECT_EQ(k->belka, nullptr);
}

TEST_F(RaceTrackTest, NoKindsWithoutACount) {
  kinds("belki{\n ilosc=0\n B1{\n id=1\n }\n}\n");
  ASSERT_TRUE(plat::changeDir(dir.path()));
  race->wczytajElementy();
  ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
  EXPECT_TRUE(listaBelek.empty());
  EXPECT_EQ(TPlotekZbelka::getByID(1), nullptr);
}

TEST_F(RaceTrackTest, BeamHandleTakesTheFraction) {
  ASSERT_TRUE(plat::changeDir(dir.path()));
  kinds("belki{\n ilosc=1\n B1{\n id=1\n belka=\"b.png\"\n hxb=10.5\n hyb=2.25\n }\n}\n");
  auto pm = plat::createPixmap(31, 12);
  // The picture has to be in the folder before the kinds are read, because the handle checked
  // below belongs to the loaded picture and a kind whose picture is not found has no beam at all.
  ASSERT_TRUE(plat::savePixmapPNG(*pm, dir.file("b.png"), 1));
  race->wczytajElementy();
  ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
  ASSERT_EQ(listaBelek.size(), 1u);
  ASSERT_NE(listaBelek.front()->belka, nullptr);
  EXPECT_FLOAT_EQ(listaBelek.front()->belka->handleX(), 10.5f);
  EXPECT_FLOAT_EQ(listaBelek.front()->belka->handleY(), 2.25f);
}

TEST_F(RaceTrackTest, TrackEntriesAsTheFileWritesThem) {
  // The kind must exist before the track is loaded, or the Przeszkody entry would be skipped.
  kind(1, "belka1");
  race->loadMap(track(
      "ox=2.9\n oy=-1.5\n osx=0\n osy=0\n szerokosc=2\n wysokosc=1\n Trawa{\n L1=\"3 4 9\"\n }\n"
      " Dekory{\n ilosc=1\n D1=\"5  300 450\"\n D2=\"6 1 1\"\n }\n"
      " Plotki{\n ilosc=1\n P1=\"7 300 450 2\"\n }\n"
      " Rosliny{\n ilosc=1\n R1=\"9 10 20 3\"\n }\n"
      " Konstrukcje{\n ilosc=0\n }\n Podlogi{\n ilosc=1\n P1=\"2 5 6\"\n }\n"
      " Plamy{\n ilosc=1\n P1=\"3 7 8\"\n }\n Przeszkody{\n ilosc=1\n P1=\"1 10 20 3\"\n }"));
  EXPECT_EQ(race->ox, 2);
  EXPECT_EQ(race->oy, -1);
  EXPECT_EQ(race->trawa[1][1], 3);
  EXPECT_EQ(race->trawa[2][1], 4);
  // The row holds three numbers but the track is two wide, so the 9 is dropped and the third
  // column stays 0.
  EXPECT_EQ(race->trawa[3][1], 0);
  ASSERT_EQ(race->dekory.size(), 1u);
  // The two spaces in "5  300 450" enclose an empty value that reads as 0. The numbers therefore
  // shift: x is 0, y is 300 and the 450 is left over. D2 is past the count and isn't read.
  EXPECT_EQ(race->dekory.front()->x, 0);
  EXPECT_EQ(race->dekory.front()->y, 300);
  ASSERT_EQ(race->plotki.size(), 1u);
  const auto& f = *race->plotki.front();
  EXPECT_EQ(f.id, 7);
  EXPECT_EQ(f.x, 300);
  EXPECT_EQ(f.y, 450);
  EXPECT_EQ(f.frame, 2);
  ASSERT_EQ(race->rosliny.size(), 1u);
  EXPECT_EQ(race->rosliny.front()->frame, 3);
  EXPECT_EQ(race->podlogi.size(), 1u);
  EXPECT_EQ(race->plamy.size(), 1u);
  ASSERT_EQ(race->belki.size(), 1u);
  EXPECT_EQ(race->belki.front()->nrKuca, 3);
  EXPECT_EQ(linesContaining("does not exist"), 0);
}

TEST_F(RaceTrackTest, HurdleTakesItsKindsOffsetsAndHalfItsBeam) {
  auto k = kind(2, "belka1", 31, 12);
  k->bx = 10;
  k->by = -40;
  k->hxb = 3;
  k->hyb = 4;
  k->ziemia = 25;
  kind(3, "Belka3");
  race->dodajPlotekZBelka(2, 1000, 300, 2);
  race->dodajPlotekZBelka(3, 0, 0, 1);
  ASSERT_EQ(race->belki.size(), 2u);
  const auto& p = *race->belki.front();
  EXPECT_FLOAT_EQ(p.bx, 1010);
  EXPECT_FLOAT_EQ(p.by, 260);
  // The mbx and mby pair remembers where the beam rests, so a reset can put a knocked beam back.
  EXPECT_FLOAT_EQ(p.mbx, 1010);
  EXPECT_FLOAT_EQ(p.mby, 260);
  // Half of a 31 by 12 picture in whole numbers is 15 and 6.
  EXPECT_EQ(p.cx, 15);
  EXPECT_EQ(p.cy, 6);
  EXPECT_EQ(p.hx, 3);
  EXPECT_EQ(p.hy, 4);
  EXPECT_EQ(p.typ, 1);
  EXPECT_EQ(p.ziemia, 25);
  EXPECT_EQ(p.wyswietlaj, 1);
  // The spelling counts: "Belka3" with a capital matches no orientation, so the hurdle gets type
  // 0, which runners neither jump nor knock.
  EXPECT_EQ(race->belki.back()->typ, 0);
}

// A view or an entry's point further than a million pixels from the track's corner reads 0
// with a line naming it, the rest of the entry kept; a million itself stays.
TEST_F(RaceTrackTest, AViewOrPointsBeyondTheTracksReachReadZero) {
  auto k = kind(1, "belka1");
  k->bx = 2147483647;
  // The lowest int is written as a subtraction because 2147483648 alone doesn't fit an int.
  // Offsets this large would overflow if they were added to a point as whole numbers.
  k->by = -2147483647 - 1;
  const std::string path = track(
      "ox=7813\n osx=0\n oy=-7812\n osy=-64\n szerokosc=0\n wysokosc=0\n"
      " Dekory{\n ilosc=2\n D1=\"5 1000000 -1000000\"\n D2=\"5 1000001 20\"\n }\n"
      " Plotki{\n ilosc=1\n P1=\"7 -2147483648 450 2\"\n }\n"
      " Rosliny{\n ilosc=1\n R1=\"9 10 2147483647 3\"\n }\n"
      " Podlogi{\n ilosc=1\n P1=\"2 -1000001 6\"\n }\n"
      " Plamy{\n ilosc=1\n P1=\"3 7 3000000\"\n }\n"
      " Przeszkody{\n ilosc=1\n P1=\"1 5000000 20 3\"\n }");
  race->loadMap(path);
  // A view is 128 times the cell plus the offset. 7813 * 128 is 1000064, past the limit, so both
  // horizontal values fall to 0. -7812 * 128 - 64 is exactly -1000000, so the vertical pair stays.
  EXPECT_EQ(std::vector<int>({race->ox, race->osx, race->oy, race->osy}),
            std::vector<int>({0, 0, -7812, -64}));
  using Places = std::vector<std::pair<int, int>>;
  const auto places = [](const auto& list) {
    Places out;
    for (const auto& o : list) out.emplace_back(o->x, o->y);
    return out;
  };
  // Just the coordinate that is too far is zeroed: D2 keeps its 20, and D1, exactly on the limit
  // both ways, is untouched.
  EXPECT_EQ(places(race->dekory), (Places{{1000000, -1000000}, {0, 20}}));
  EXPECT_EQ(places(race->plotki), (Places{{0, 450}}));
  EXPECT_EQ(places(race->rosliny), (Places{{10, 0}}));
  EXPECT_EQ(race->rosliny.front()->frame, 3);
  EXPECT_EQ(places(race->podlogi), (Places{{0, 6}}));
  EXPECT_EQ(places(race->plamy), (Places{{7, 0}}));
  ASSERT_EQ(race->belki.size(), 1u);
  EXPECT_EQ(race->belki.front()->x, 0);
  EXPECT_EQ(race->belki.front()->nrKuca, 3);
  // The kind's beam offsets stand however far they reach.
  EXPECT_FLOAT_EQ(race->belki.front()->bx, 2147483647.0f);
  EXPECT_FLOAT_EQ(race->belki.front()->by, 20.0f - 2147483648.0f);
  const std::string at = path + ": Farma::";
  const std::string far = " farther than 1000000 from the farm's corner; ";
  for (const std::string& line :
       {at + "ox = 7813 with osx = 0 is a view" + far + "both read 0",
        at + "Dekory::D2 is at (1000001, 20)," + far + "read (0, 20)",
        at + "Plotki::P1 is at (-2147483648, 450)," + far + "read (0, 450)",
        at + "Rosliny::R1 is at (10, 2147483647)," + far + "read (10, 0)",
        at + "Podlogi::P1 is at (-1000001, 6)," + far + "read (0, 6)",
        at + "Plamy::P1 is at (7, 3000000)," + far + "read (7, 0)",
        at + "Przeszkody::P1 is at (5000000, 20)," + far + "read (0, 20)"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
  // The total proves that values exactly at the limit gave no line: the seven are the view and one
  // entry from each of the six groups.
  EXPECT_EQ(linesContaining(far), 7);
}

TEST_F(RaceTrackTest, TrackWithoutHurdlesSaysSoOnce) {
  // A group without a count is read as an empty list with a line in the log, unlike a numbered
  // entry that is missing, which ends the load.
  race->loadMap(track("szerokosc=0\n wysokosc=2\n Trawa{\n L1=\"1\"\n }"));
  EXPECT_TRUE(race->belki.empty());
  EXPECT_EQ(linesContaining("Farma::Przeszkody::ilosc does not exist"), 1);
  // The rows are looked up though nothing is stored.
  EXPECT_EQ(linesContaining("Farma::Trawa::L2 does not exist"), 1);
}

TEST_F(RaceTrackTest, MissingKeysPastTheCapAreCountedInOneLine) {
  // With a width of 0 an absent row isn't too short, so the load runs through all forty rows and
  // reports them instead of stopping at the first.
  const std::string path = track("szerokosc=0\n wysokosc=40\n Trawa{\n }");
  lines.clear();
  race->loadMap(path);
  EXPECT_EQ(linesContaining("Farma::Trawa::L1 does not exist"), 1);
  EXPECT_EQ(linesContaining("Farma::Trawa::L40 does not exist"), 0);
  // The rest of the forty rows, and the empty lists, in one line naming the file.
  EXPECT_EQ(linesContaining(" more missing keys not shown"), 1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& l) {
                            return l.starts_with(path + ": ") &&
                                   l.ends_with(" more missing keys not shown");
                          }),
            1);
}

// Faults of a track file: each is mended with one line that names where it is.
TEST_F(RaceTrackTest, OversizedTrackIsCutToTheGrassGrid) {
  std::string body = "szerokosc=45\n wysokosc=-3\n Trawa{\n";
  std::string row;
  // The space goes between numbers and not before the first, since an empty value would be read as
  // an extra 0.
  for (int c = 0; c < 45; ++c) row += (c ? " " : "") + std::string("2");
  for (int r = 1; r <= 45; ++r) body += " L" + std::to_string(r) + "=\"" + row + "\"\n";
  body += " }";
  race->loadMap(track(body));
  EXPECT_EQ(race->szerokosc, 40);
  // A negative size becomes 0 rather than its positive value, so the height ends up empty although
  // the file holds 45 rows.
  EXPECT_EQ(race->wysokosc, 0);
  EXPECT_EQ(linesContaining("Farma::szerokosc = 45"), 1);
  EXPECT_EQ(linesContaining("Farma::wysokosc = -3"), 1);
  EXPECT_EQ(linesContaining("tor.tsc"), 3);  // the load and the two cuts
}

TEST_F(RaceTrackTest, HurdleOfNoKindAndFenceOfNoDirectionAreSkipped) {
  kind(1, "belka1");
  race->loadMap(track(
      " Plotki{\n ilosc=3\n P1=\"1 10 10 8\"\n P2=\"1 10 10 -1\"\n P3=\"1 10 10 7\"\n }\n"
      " Przeszkody{\n ilosc=2\n P1=\"9 100 200 1\"\n P2=\"1 100 200 1\"\n }"));
  // Directions 8 and -1 fall just outside the range and 7 is accepted, so a single fence is left.
  // A skipped entry doesn't stop the ones after it.
  ASSERT_EQ(race->plotki.size(), 1u);
  EXPECT_EQ(race->plotki.front()->frame, 7);
  EXPECT_EQ(linesContaining("Farma::Plotki::P1"), 1);
  EXPECT_EQ(linesContaining("Farma::Plotki::P2"), 1);
  ASSERT_EQ(race->belki.size(), 1u);
  EXPECT_EQ(race->belki.front()->id, 1);
  EXPECT_EQ(linesContaining("Farma::Przeszkody::P1"), 1);
  EXPECT_EQ(linesContaining("hurdle kind 9"), 1);
  // A kind nobody loaded places nothing when asked directly either.
  race->dodajPlotekZBelka(5, 0, 0, 1);
  EXPECT_EQ(race->belki.size(), 1u);
}

TEST_F(RaceTrackTest, HugeCountsAreCutAndKindsReadOnPastAGap) {
  ASSERT_TRUE(plat::changeDir(dir.path()));
  kinds(std::string("belki{ ilosc=") + testutil::kHugeCount +
        "\n B1{ id=1 }\n B2{ id=2 }\n B4{ id=4 }\n}\n");
  lines.clear();
  race->wczytajElementy();
  ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
  ASSERT_EQ(listaBelek.size(), 10000u);
  // The missing B3 still takes a place in the list as a blank kind with id 0, which keeps B4 at
  // the fourth position.
  EXPECT_EQ((*std::next(listaBelek.begin(), 2))->id, 0);
  EXPECT_EQ((*std::next(listaBelek.begin(), 3))->id, 4);
  testutil::expectCutAndReadOn(lines, "dane/lang/eng/belki.tsc", "belki", "ilosc");
}

// Every entry numbered up to its group's count must be there: a missing one ends the load
// as a short one does, naming its key; entries past the count are never asked for.
TEST_F(RaceTrackTest, MissingEntryEndsTheLoadNamingItsKey) {
  // The hurdle entries below name kind 1; without it they would be skipped with log lines of their
  // own.
  kind(1, "belka1");
  struct Case {
    std::string group;
    std::string count;
    std::vector<int> present;  // entry numbers the file holds
    int values;                // the entry's numbers
    int missing;               // the entry that ends the load, 0 when it loads
  } cases[] = {
      {"Dekory", "3", {2, 3}, 3, 1},
      {"Rosliny", "3", {1, 3}, 4, 2},
      {"Plotki", "3", {1, 2}, 4, 3},
      {"Podlogi", "2", {2}, 3, 1},
      {"Plamy", "2", {1}, 3, 2},
      {"Przeszkody", "3", {1, 3}, 4, 2},
      {"Dekory", testutil::kHugeCount, {1, 2, 4}, 3, 3},
      // Near misses: the count of what the file holds, and an entry past the count.
      {"Rosliny", "2", {1, 2}, 4, 0},
      {"Plamy", "1", {1, 3}, 3, 0},
  };
  for (const Case& c : cases) {
    // Plotki, Podlogi, Plamy and Przeszkody all number their entries with a P, so the full key
    // needs the group's name to be clear.
    const std::string letter = c.group == "Dekory" ? "D" : c.group == "Rosliny" ? "R" : "P";
    std::string body = " " + c.group + "{ ilosc=" + c.count;
    for (int n : c.present) {
      std::string entry = "1";
      // The first number is already there, so a group of 4 values gets three more and reads "1 1 1
      // 1". A present entry is then never short, and the missing one alone can end the load.
      for (int v = 1; v < c.values; ++v) entry += " 1";
      body += " " + letter + std::to_string(n) + "=\"" + entry + "\"";
    }
    const std::string path = track(body + " }");
    const std::string what = c.group + " " + c.count;
    const std::string key = "Farma::" + c.group + "::" + letter + std::to_string(c.missing);
    lines.clear();
    // These cases must load without any line about an entry. In the Plamy one, P2 is absent but
    // lies past the count of 1, so it isn't looked up.
    if (c.missing == 0) {
      EXPECT_NO_THROW(race->loadMap(path)) << what;
      EXPECT_EQ(linesContaining("Farma::" + c.group + "::" + letter), 0) << what;
      continue;
    }
    try {
      race->loadMap(path);
      // Reached only if the load returns normally, so a load that fails to throw counts as a
      // failure here.
      ADD_FAILURE() << what << ": loaded";
    } catch (const ListIndexError& e) {
      EXPECT_EQ(std::string(e.what()), "List index out of range: " + path + ": " + key) << what;
    }
    EXPECT_EQ(linesContaining("The key " + key + " does not exist"), 1) << what;
    EXPECT_EQ(linesContaining(path + ": " + key + " = \"\" holds 0 of " +
                              std::to_string(c.values) + " numbers"),
              1)
        << what;
    EXPECT_EQ(linesContaining(" read"), 0) << what << ": a line ending the list";
    // A huge count is cut before the entries are read, so that case logs the cut and then still
    // stops at D3.
    EXPECT_EQ(linesContaining("is more than 10000; cut to 10000"),
              c.count == testutil::kHugeCount ? 1 : 0)
        << what;
  }
}

TEST_F(RaceTrackTest, ShortRowEndsTheLoadNamingItsKey) {
  // Two numbers for three columns end the load, whereas surplus numbers in a row are ignored.
  const std::string path = track("szerokosc=3\n wysokosc=1\n Trawa{\n L1=\"1 2\"\n }");
  EXPECT_THROW(race->loadMap(path), ListIndexError);
  EXPECT_EQ(linesContaining(path + ": Farma::Trawa::L1"), 1);
  // A row missing altogether is as short as a row can be.
  const std::string missing = track("szerokosc=3\n wysokosc=2\n Trawa{\n L1=\"1 2 3\"\n }");
  EXPECT_THROW(race->loadMap(missing), ListIndexError);
  EXPECT_EQ(linesContaining("Farma::Trawa::L2 does not exist"), 1);
  // A hurdle entry needs four numbers, the last being its lane, so three are too few.
  const std::string entry = track(" Przeszkody{\n ilosc=1\n P1=\"1 2 3\"\n }");
  EXPECT_THROW(race->loadMap(entry), ListIndexError);
  EXPECT_EQ(linesContaining("Farma::Przeszkody::P1"), 1);
}

// ---- hurdles judging runners ----

class HurdleTest : public RaceTest {
 protected:
  // A hurdle of `typ` in `lane` whose beam centre shows at screen (400, 300).
  std::shared_ptr<TObiektPlotka> hurdle(int typ, int lane) {
    auto p = std::make_shared<TObiektPlotka>();
    p->typ = typ;
    p->nrKuca = lane;
    // With the handle at 0 and the view at the corner, 396 + 4 and 270 + 30 give the centre (400,
    // 300).
    p->bx = p->mbx = 396;
    p->by = p->mby = 270;
    p->cx = 4;
    p->cy = 30;
    p->y = 290;
    // The ground is set far down so that it doesn't stop a falling beam; the landing test lowers
    // this value itself.
    p->ziemia = 1000;
    race->belki.push_back(p);
    return p;
  }
  // The player's pony far away, then rivals at the given points.
  void runners(std::initializer_list<std::pair<int, int>> points) {
    // The player stands 500 pixels from the beam at (400, 300), out of reach unless a test moves
    // it. It is first in the list, and position decides the lane: nth(0) is lane 1 and the first
    // rival, nth(1), is lane 2.
    player = runner(0, 0);
    race->kucyk = player;
    race->listaUczestnikow = {player};
    for (const auto& [x, y] : points) race->listaUczestnikow.push_back(runner(x, y));
  }
  std::shared_ptr<TKucyk> nth(int i) {
    auto it = race->listaUczestnikow.begin();
    std::advance(it, i);
    return *it;
  }
  int played(int slot) const { return static_cast<int>(std::count(effects.begin(), effects.end(), slot)); }
  std::shared_ptr<TKucyk> player;
};

TEST_F(HurdleTest, RivalOfTheLaneJumpsOnlyStrictlyInsideItsKindsDistance) {
  struct Case {
    int typ;
    int dx, dy;
    bool jumps;
  };
  // Type 1 reacts within 60 pixels, types 3 and 7 within 50, and types 0 and 9 not at all. The
  // pair 36, 48 is exactly 60 away in a straight line, which shows that the distance isn't taken
  // per axis.
  const Case cases[] = {{1, -59, 0, true},  {1, -60, 0, false}, {1, 36, 48, false},
                        {3, -49, 0, true},  {3, -50, 0, false}, {7, 0, 49, true},
                        {7, 0, -50, false}, {0, -10, 0, false}, {9, -10, 0, false}};
  for (const auto& c : cases) {
    // The hurdle of the case before is still in the race and would judge the new runners too.
    race->belki.clear();
    auto p = hurdle(c.typ, 2);
    runners({{400 + c.dx, 300 + c.dy}});
    nth(1)->h = 30;  // high enough to clear
    TObiektPlotka::updateAll();
    EXPECT_EQ(nth(1)->akcja2 == "skok", c.jumps) << c.typ << " " << c.dx << "," << c.dy;
    EXPECT_EQ(p->udezony, 0);
  }
}

TEST_F(HurdleTest, OnlyTheRivalOfTheLaneJumpsAndThePlayerNever) {
  hurdle(1, 3);
  // Both rivals are in range, at 20 and 19 pixels, and the player moves to 10. The lane alone
  // picks the second rival, third in the list.
  runners({{380, 300}, {381, 300}});
  player->screenx = 390;
  player->screeny = 300;
  // Knocking isn't tied to a lane, so all three are lifted above 20 to keep the beam in place.
  for (const auto& k : race->listaUczestnikow) k->h = 25;
  TObiektPlotka::updateAll();
  EXPECT_EQ(player->akcja2, "noaction");
  EXPECT_EQ(nth(1)->akcja2, "noaction");
  EXPECT_EQ(nth(2)->akcja2, "skok");
}

TEST_F(HurdleTest, JumpHeightTwentyClearsAndLowerKnocks) {
  for (const float h : {20.0f, 19.9f}) {
    race->belki.clear();
    auto p = hurdle(1, 2);
    runners({{420, 300}});
    nth(1)->h = h;
    // Sounds pile up over both rounds, so the record is emptied before each count.
    effects.clear();
    TObiektPlotka::updateAll();
    EXPECT_EQ(p->udezony, h < 20 ? 1 : 0) << h;
    EXPECT_FLOAT_EQ(nth(1)->przyspieszenie, h < 20 ? 0.2f : 1.0f);
    EXPECT_EQ(played(15), h < 20 ? 1 : 0);
  }
}

TEST_F(HurdleTest, KindZeroIsNeitherJumpedNorKnocked) {
  auto p = hurdle(0, 2);
  runners({{400, 300}});
  TObiektPlotka::updateAll();
  EXPECT_EQ(p->udezony, 0);
  EXPECT_EQ(nth(1)->akcja2, "noaction");
}

// Counts the injury rolls instead of making them.
class CountedHurdle : public TObiektPlotka {
 public:
  // The hurdle calls this through the base class, so the count shows how often a knock leads to a
  // roll, and returning 0 leaves chance out of the test.
  int zlamanie() override {
    ++rolls;
    return 0;
  }
  int rolls = 0;
};

TEST_F(HurdleTest, TwoKnockersInOneFrameAreBothSlowedWithOneRoll) {
  auto p = std::make_shared<CountedHurdle>();
  p->typ = 1;
  p->nrKuca = 1;
  p->bx = p->mbx = 400;
  p->by = p->mby = 300;
  race->belki.push_back(p);
  runners({{410, 300}});
  player->screenx = 395;
  player->screeny = 300;
  // Both runners are judged in the same pass: the first knock doesn't shield the second, although
  // the hurdle is in lane 1 and the rival runs in lane 2. From the next frame on, a knocked hurdle
  // ignores everyone.
  TObiektPlotka::updateAll();
  EXPECT_FLOAT_EQ(player->przyspieszenie, 0.2f);
  EXPECT_FLOAT_EQ(nth(1)->przyspieszenie, 0.2f);
  EXPECT_EQ(played(15), 2);
  EXPECT_EQ(p->rolls, 1);
  // Knocked: nobody is measured any more.
  auto late = runner(400, 300);
  race->listaUczestnikow.push_back(late);
  TObiektPlotka::updateAll();
  EXPECT_FLOAT_EQ(late->przyspieszenie, 1.0f);
  EXPECT_EQ(played(15), 2);
}

TEST_F(HurdleTest, KnockedBeamFliesOffAndFallsFrameByFrame) {
  auto p = hurdle(1, 2);
  runners({{400, 300}});
  TObiektPlotka::updateAll();
  ASSERT_EQ(p->udezony, 1);
  race->listaUczestnikow.clear();
  std::vector<float> drops;
  int still = 0;
  float lastX = p->bx;
  for (int n = 1; n <= 60; ++n) {
    TObiektPlotka::updateAll();
    drops.push_back(p->h);
    // Keeps the last frame in which the beam moved sideways; the frames after it show that the
    // beam has really stopped.
    if (p->bx != lastX) still = n;
    lastX = p->bx;
  }
  EXPECT_EQ(still, 39);
  EXPECT_NEAR(p->bx - p->mbx, 107.5f, 0.2f);
  EXPECT_FLOAT_EQ(p->by, p->mby);
  // Entry 19 is the drop after 20 frames. The fall speed starts at 0 and grows by 0.1 a frame, so
  // n frames give 0.1 * n * (n - 1) / 2: 19 after 20 and 43.5 after 30.
  EXPECT_NEAR(drops[19], 19.0f, 1e-3f);
  EXPECT_NEAR(drops[29], 43.5f, 1e-3f);

  // The ground line stops the fall.
  p->zeruj();
  p->ziemia = 0;
  p->y = 300;
  // No runner is left to knock the beam, so the flag and the sideways speed are set by hand.
  p->udezony = 1;
  p->adx = 8;
  // The beam starts at 270 and has to pass 300, a drop of just over 30, which takes about 26
  // frames. The limit of 40 keeps the loop from running on if it never lands.
  for (int n = 0; n < 40 && p->spadl == 0; ++n) p->update();
  EXPECT_EQ(p->spadl, 1);
  // The beam stops where its last step took it, slightly below the line, and isn't moved back onto
  // it.
  EXPECT_GT(p->by + p->h, static_cast<float>(p->y));
  const float landed = p->h;
  p->update();
  EXPECT_FLOAT_EQ(p->h, landed);

  TObiektPlotka::ukryjAll();
  EXPECT_EQ(p->wyswietlaj, 0);
  // A reset undoes the hiding as well as the knock and the fall, so hurdles are ready for another
  // race.
  TObiektPlotka::zerujAll();
  EXPECT_EQ(p->udezony, 0);
  EXPECT_EQ(p->spadl, 0);
  EXPECT_EQ(p->wyswietlaj, 1);
  EXPECT_FLOAT_EQ(p->h, 0);
  EXPECT_FLOAT_EQ(p->adh, 0);
  EXPECT_FLOAT_EQ(p->bx, p->mbx);
  EXPECT_FLOAT_EQ(p->by, p->mby);
}

TEST_F(HurdleTest, TriggerPointFollowsTheView) {
  auto p = hurdle(1, 2);
  p->hx = 2;
  p->hy = 3;
  race->ox = 1;
  race->osx = 10;
  race->oy = 0;
  race->osy = -5;
  runners({});
  TObiektPlotka::updateAll();
  // The view's left edge is 128 * 1 + 10 = 138, which is taken off the beam's centre. The vertical
  // offset of -5 is taken off too, so it adds 5 below.
  EXPECT_EQ(p->srx, 396 + 2 + 4 - 138);
  EXPECT_EQ(p->sry, 270 + 3 + 30 + 5);
}

// ---- the stopwatch ----

TEST(StoperText, SecondsColonHundredths) {
  // Hundredths are cut, not rounded: 23.456 shows 45. As a float 123.45 is slightly less than its
  // written value, yet it must still show 45. Seconds are padded to two digits and simply grow
  // longer past 99.
  const std::pair<float, const char*> cases[] = {{7.25f, "07:25"}, {23.456f, "23:45"},
                                                 {10.0f, "10:00"}, {0.0f, "00:00"},
                                                 {123.45f, "123:45"}, {1000.5f, "1000:50"}};
  for (const auto& [s, text] : cases) EXPECT_EQ(TStoper::format(s), text) << s;
}

TEST_F(RaceTest, StopwatchPulsesWhileItDoesNotCount) {
  TStoper s;
  s.update();
  EXPECT_EQ(s.tekst, "00:00");
  EXPECT_EQ(s.k1, 248);
  int lowest = 255, highest = 0;
  for (int i = 0; i < 100; ++i) {
    s.update();
    lowest = std::min(lowest, s.k3);
    highest = std::max(highest, s.k3);
    EXPECT_EQ(s.k1, s.k3);
  }
  // The colour moves 7 a frame: from 248 it takes 29 frames down to 45, then 31 up to 262. A
  // hundred frames therefore cover both turning points, and the top goes above 255.
  EXPECT_EQ(lowest, 45);
  EXPECT_EQ(highest, 262);
  s.zeruj();
  s.start();
  const int colour = s.k1;
  // The clock counts milliseconds, so 7250 is 7.25 seconds.
  now += 7250;
  s.update();
  EXPECT_EQ(s.tekst, "07:25");
  EXPECT_EQ(s.k1, colour);
  s.stop();
  now += 1000;
  s.update();
  // Time moves on while the watch is stopped, but the text holds and the colour pulses again.
  EXPECT_EQ(s.tekst, "07:25");
  EXPECT_NE(s.k1, colour);
  // Counting on runs from the last reset.
  s.start();
  s.update();
  // The second spent stopped is included: 7250 + 1000 gives 8.25. A fresh run therefore needs a
  // reset before the start.
  EXPECT_EQ(s.tekst, "08:25");
}

}  // namespace
}  // namespace wyscigi_tor_test
}  // namespace contests
