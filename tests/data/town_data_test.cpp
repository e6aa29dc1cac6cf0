// The shipped town: its places and their hours, hot spots that never overlap each other,
// a farm button, the return or the work button, the farms, the texts the town reads, and the
// parks and the places' pictures named for what they open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/tsc/tsc_file.h"
#include "park/park.h"
#include "platform/font.h"

namespace town_data_test {

namespace {

const std::string kDane = std::string(TEST_SOURCE_DIR) + "/../data/dane/";
const std::string kFont = std::string(GAME_BUILD_DIR) + "/gfx/fonts/aklatan.ttf";

struct Box {
  int x, y, w, h;
  bool overlaps(const Box& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

void load(TTSCFile& f, const std::string& rel) {
  testing::internal::CaptureStdout();
  f.Load(kDane + rel);
  testing::internal::GetCapturedStdout();
}

int number(const TTSCFile& f, const std::string& group, const std::string& key, int i = 0) {
  EXPECT_TRUE(f.ResolveKey(group, key)) << group << "::" << key;
  return static_cast<int>(f.GetNumberKey(group, key, i));
}

TEST(TownData, PlacesFarmsAndButtonsShareNoScreenSpot) {
  TTSCFile places, farms;
  load(places, "lang/eng/odwiedziny.tsc");
  load(farms, "farmy.tsc");
  ASSERT_EQ(number(places, "Odwiedziny", "ilosc"), 15);
  std::vector<Box> spots;
  std::vector<bool> ids(16, false);
  for (int i = 1; i <= 15; ++i) {
    const std::string g = "Odwiedziny::O" + std::to_string(i);
    const int id = number(places, g, "id");
    ASSERT_TRUE(id >= 1 && id <= 15 && !ids[id]) << id;
    ids[id] = true;
    const int min = number(places, g, "min"), max = number(places, g, "max");
    const std::string koszt = places.GetStringKey(g, "koszt", 0);
    const std::string typ = places.GetStringKey(g, "typ", 0);
    const bool park = id == 1 || id == 13 || id == 14;
    EXPECT_TRUE(!(park) || (min == 8 && max == 20)) << id;
    EXPECT_TRUE(!(id == 6) || (min == 11 && max == 23)) << id;
    EXPECT_TRUE(!(id == 7) || (min == 20 && max == 4 && koszt == "100")) << id;
    EXPECT_TRUE(!(id == 10) || (min == 0 && max == 0 && koszt == "0")) << id;
    EXPECT_TRUE(!(id == 11) || (min == 10 && max == 18 && typ == "GAME" && koszt == "25")) << id;
    EXPECT_TRUE(id != 11 || number(places, g, "minKoszt") == 25);
    // Every other place keeps daytime hours.
    EXPECT_TRUE(!(!park && id != 6 && id != 7 && id != 10 && id != 11) || (min >= 6 && max <= 23 && min < max)) << id;
    EXPECT_EQ(places.GetStringKey(g, "przycisk", 0), "gfx/odwiedziny/p" + std::to_string(id) + ".png");
    EXPECT_EQ(places.GetStringKey(g, "obramowanie", 0),
              "gfx/odwiedziny/ramki/r" + std::to_string(id) + ".png");
    spots.push_back({number(places, g, "x"), number(places, g, "y"), 96, 64});
  }
  ASSERT_EQ(number(farms, "farmy", "ilosc"), 5);
  std::vector<Box> buttons = {{726, 540, 48, 48}, {692, 74, 64, 40}};
  for (int n = 1; n <= 5; ++n) {
    const std::string g = "farmy::f" + std::to_string(n);
    EXPECT_EQ(number(farms, g, "id"), n);
    buttons.push_back({number(farms, g, "pos", 0), number(farms, g, "pos", 1), 48, 48});
  }
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const Box& s = spots[i];
    EXPECT_TRUE(s.x >= 0 && s.y >= 0 && s.x + s.w <= 800 && s.y + s.h <= 600) << i;
    for (std::size_t j = i + 1; j < spots.size(); ++j) EXPECT_FALSE(s.overlaps(spots[j])) << i << " " << j;
    for (const auto& b : buttons) EXPECT_FALSE(s.overlaps(b)) << i;
  }
}

TEST(TownData, TownTextsExistAndFitTheirWindows) {
  TTSCFile t;
  load(t, "lang/eng/teksty.tsc");
  auto font = plat::loadImageFont(kFont, 16, plat::kFontSmooth);
  ASSERT_TRUE(font);
  auto text = [&](const std::string& group, const std::string& key) {
    EXPECT_TRUE(t.ResolveKey(group, key)) << group << "::" << key;
    return t.GetStringKey(group, key, 0);
  };
  for (const char* k : {"pracaTytul", "pracaOpis", "t1", "t2", "t3", "t4", "t5", "farmaNieznana",
                        "niePracuje", "juzByl", "brakZnajomych", "niemanikogo", "odwiedziny",
                        "odwiedzinyZokienka", "niemanikogoZOkienka"})
    EXPECT_FALSE(text("teksty::mapaMiasta", k).empty()) << k;
  for (const char* k : {"koszt", "godzinyOtwarcia", "zaMaloKasy", "juzGrales", "visit",
                        "listaKontaktow", "listaKucykow", "nieMaZnajomych", "nieWybrano",
                        "dzieciTytul", "dzieci1", "lacznikI", "dzieci2"})
    EXPECT_FALSE(text("teksty", k).empty()) << k;
  for (const char* k : {"tytul", "yes", "no1", "no2"}) EXPECT_FALSE(text("teksty::oswiadczyny", k).empty());
  // The proposal's and the wedding notice's title, in the large font on the 360-wide strip.
  auto large = plat::loadImageFont(kFont, 30, plat::kFontSmooth);
  ASSERT_TRUE(large);
  EXPECT_LE(plat::textWidth(large.get(), text("teksty::Oswiadczyny", "tytul")), 360);
  for (const char* k : {"upominek", "pierscionek", "obraczka", "szczotka", "mydlo", "przedmioty"})
    EXPECT_FALSE(text("teksty::tytuly", k).empty()) << k;
  for (int z = 0; z <= 10; ++z) {
    EXPECT_FALSE(text("teksty::znajomosc", "z" + std::to_string(z)).empty());
    EXPECT_FALSE(text("teksty::znajomosc", "zz" + std::to_string(z)).empty());
  }
  // Each aspiration likes three of the nine chat subjects.
  for (int a = 1; a <= 4; ++a) {
    int liked = 0;
    for (int p = 4; p <= 12; ++p)
      liked += t.GetNumberKey("Teksty::rozmowa::a" + std::to_string(a), "P" + std::to_string(p), 0) == 1;
    EXPECT_EQ(liked, 3) << a;
  }
  const char* options[] = {"koniecRozmowy", "zapoznanie", "komplement", "obraz", "prezent",
                           "przepros", "dowcip1", "dowcip2", "dowcip3", "oswiadczyny",
                           "pociesz", "milosc", "wesele", "dzieci"};
  for (const char* k : options) EXPECT_FALSE(text("Teksty::Rozmowa", k).empty()) << k;
  for (int k = 1; k <= 12; ++k)
    EXPECT_FALSE(text("Teksty::Rozmowa", "pogawedka" + std::to_string(k)).empty()) << k;
  // The farm labels and the visit question read well after one name and after a list; a
  // question with three friends fits the 300-pixel window in five lines.
  const std::string three = "Willow" + text("teksty::mapaMiasta", "t2") + "Rowan" +
                            text("teksty::mapaMiasta", "t2") + "Pebble" +
                            text("teksty::mapaMiasta", "t1") + text("teksty::mapaMiasta", "t3");
  EXPECT_LE(plat::textWidth(font.get(), three), 5 * 290);
}

// Each park place of the town opens the park its title and description name: places 1, 13
// and 14 send the pony to park maps 0, 1 and 2. Of the shipped maps the one with the most
// trees is the forest and the one with the most ponds the lake, and the place's title is the
// park's own name, which its mini map shows.
TEST(TownData, EachParkPlaceIsNamedForTheMapItOpens) {
  TTSCFile places, texts, plants, patches;
  load(places, "lang/eng/odwiedziny.tsc");
  load(texts, "lang/eng/teksty.tsc");
  load(plants, "lang/eng/rosliny.tsc");
  load(patches, "plamy.tsc");
  // The records' kinds by id: a plant's type, a patch's picture.
  const auto byId = [](const TTSCFile& f, const std::string& top, const std::string& letter,
                       const std::string& key) {
    std::map<int, std::string> out;
    const int n = number(f, top, "Ilosc");
    for (int i = 1; i <= n; ++i) {
      const std::string g = top + "::" + letter + std::to_string(i);
      out[number(f, g, "id")] = f.GetStringKey(g, key, 0);
    }
    return out;
  };
  const auto plantType = byId(plants, "Rosliny", "R", "typ");
  const auto patchFile = byId(patches, "Plamy", "P", "plik");
  // How many entries of a map's list have a record for which `is` holds.
  const auto count = [](const TTSCFile& map, const std::string& list, const std::string& letter,
                        const std::map<int, std::string>& records,
                        const std::function<bool(const std::string&)>& is) {
    int found = 0;
    const int n = number(map, "Farma::" + list, "ilosc");
    for (int i = 1; i <= n; ++i) {
      const std::string entry = map.GetStringKey("Farma::" + list, letter + std::to_string(i), 0);
      const auto it = records.find(std::atoi(entry.c_str()));
      found += it != records.end() && is(it->second);
    }
    return found;
  };
  const auto& files = TPark::plikiMap();
  ASSERT_EQ(files.size(), 3u);
  std::vector<int> trees, ponds;
  for (const auto& file : files) {
    TTSCFile map;
    load(map, file.substr(std::string("dane/").size()));
    trees.push_back(count(map, "Rosliny", "r", plantType,
                          [](const std::string& t) { return t == "drzewo"; }));
    ponds.push_back(count(map, "Plamy", "p", patchFile, [](const std::string& f) {
      return f.find("/staw") != std::string::npos;
    }));
  }
  const auto most = [](const std::vector<int>& v) {
    return static_cast<int>(std::max_element(v.begin(), v.end()) - v.begin());
  };
  const int forest = most(trees), lake = most(ponds);
  ASSERT_NE(forest, lake);
  std::map<int, std::string> groupOf;
  for (int i = 1; i <= 15; ++i) {
    const std::string g = "Odwiedziny::O" + std::to_string(i);
    groupOf[number(places, g, "id")] = g;
  }
  const struct {
    int id, map;
  } parks[] = {{1, 0}, {13, 1}, {14, 2}};
  for (const auto& park : parks) {
    SCOPED_TRACE("place " + std::to_string(park.id) + ", " + files[std::size_t(park.map)]);
    const std::string& g = groupOf[park.id];
    const std::string title = places.GetStringKey(g, "tytul", 0);
    const std::string about = places.GetStringKey(g, "opis", 0);
    EXPECT_EQ(title, texts.GetStringKey("Teksty::parki", "p" + std::to_string(park.map + 1), 0));
    const auto says = [](const std::string& text, const char* word) {
      return text.find(word) != std::string::npos;
    };
    EXPECT_EQ(says(title, "Forest"), park.map == forest) << title;
    EXPECT_EQ(says(about, "trees"), park.map == forest) << about;
    EXPECT_EQ(says(title, "Lake"), park.map == lake) << title;
    EXPECT_EQ(says(about, "lake"), park.map == lake) << about;
  }
}

// The generator labels each place's picture with the place's title.
TEST(TownData, EachPlacesPictureIsLabelledWithItsTitle) {
  TTSCFile places;
  load(places, "lang/eng/odwiedziny.tsc");
  std::map<std::string, std::string> labels;
  std::ifstream manifest(std::string(TEST_SOURCE_DIR) + "/../tools/manifest.d/town.tsv");
  ASSERT_TRUE(manifest);
  for (std::string line; std::getline(manifest, line);) {
    const auto tab = line.find('\t'), last = line.rfind('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    std::string label = line.substr(last + 1);
    std::replace(label.begin(), label.end(), '|', ' ');
    labels[line.substr(0, tab)] = label;
  }
  for (int i = 1; i <= 15; ++i) {
    const std::string g = "Odwiedziny::O" + std::to_string(i);
    const std::string picture = places.GetStringKey(g, "plik", 0);
    ASSERT_TRUE(labels.count(picture)) << picture;
    EXPECT_EQ(labels[picture], places.GetStringKey(g, "tytul", 0)) << picture;
  }
}

}  // namespace

}  // namespace town_data_test
