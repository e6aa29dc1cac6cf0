// The shipped town: its places and their hours, hot spots that never overlap each other,
// a farm button, the return or the work button, the farms, and the texts the town reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tsc/tsc_file.h"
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

}  // namespace

}  // namespace town_data_test
