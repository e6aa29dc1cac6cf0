// The shipped catalogues and shop articles: they load without a missing key, a cut size
// or a missing picture, their ids run 1 to n in file order, they hold the records the
// game asks for by id, and the pictures' hot spots are the ones the generator drew.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "economy/katalog.h"
#include "economy/plotek.h"
#include "economy/sklep.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/catalogues/catalogue_lists.h"
#include "farm/farma.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_file.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "shell/user_folders.h"

namespace catalogue_data_test {

namespace {

const std::string kRoot = std::string(TEST_SOURCE_DIR) + "/..";

std::vector<std::string> captured() {
  std::istringstream in(testing::internal::GetCapturedStdout());
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

template <class List>
void idsRunFromOne(const List& list, const char* what) {
  int id = 1;
  for (const auto& r : list) EXPECT_EQ(r->id, id++) << what;
}

class ShippedCatalogues : public ::testing::Test {
 protected:
  std::unique_ptr<InGameFolder> game;

  void SetUp() override {
    game = std::make_unique<InGameFolder>(GAME_BUILD_DIR);
    ASSERT_TRUE(game->entered);
  }
  void TearDown() override { game.reset(); }
};

TEST_F(ShippedCatalogues, LoadWithNothingMissingAndTheRecordsTheGameNames) {
  testing::internal::CaptureStdout();
  ASSERT_EQ(farma->reloadElements(), 0);
  EXPECT_EQ(captured(), kCataloguePaths) << "the paths, and no missing key, cut or picture";

  idsRunFromOne(listaRoslin, "plants");
  idsRunFromOne(listaChodnikow, "paths");
  idsRunFromOne(listaZbieractwa, "collectables");
  idsRunFromOne(listaDekorow, "decorations");
  idsRunFromOne(listaScenerii, "scenery");
  idsRunFromOne(listaKonstrukcji, "constructions");
  idsRunFromOne(listaPlotkow, "fences");
  idsRunFromOne(listaPlam, "stains");
  idsRunFromOne(listaTraw, "grass");
  idsRunFromOne(listaPodlog, "floors");
  idsRunFromOne(listaSpecjalnych, "equipment");
  idsRunFromOne(listaStajni, "stables");

  // Plants: apple trees first, flowers, and stones 17 to 26; every picture there.
  ASSERT_GE(listaRoslin.size(), 26u);
  std::map<std::string, int> kinds;
  for (const auto& r : listaRoslin) {
    ++kinds[r->typ];
    EXPECT_TRUE(r->img) << r->plik;
    EXPECT_EQ(r->typ == "kamien", r->id >= 17 && r->id <= 26) << r->id;
  }
  EXPECT_EQ(listaRoslin.front()->typ, "JABLONKA");
  EXPECT_GT(kinds["drzewo"], 0);
  EXPECT_GT(kinds["kwiat"], 0);
  EXPECT_TRUE(TRoslina::getImageByID(9, 2)) << "a flower of three pictures";

  for (const auto& p : listaChodnikow) {
    EXPECT_EQ(p->img->width(), 53);
    EXPECT_EQ(p->img->height(), 30);
    EXPECT_EQ(p->hx, 26);
    EXPECT_EQ(p->hy, 15);
    EXPECT_EQ(p->tab[0][0], 9);
  }
  EXPECT_GE(listaChodnikow.size(), 4u);

  // Collectables by the ids the farm, the park and the crop fields use.
  auto find = [](int id) { return TPrzedmiotZbierania::getByID(listaZbieractwa, id); };
  for (int id : {1, 2, 3, 8}) EXPECT_EQ(find(id)->rosnacy, 0) << id;
  EXPECT_EQ(find(4)->nrPrzedmiotu, 1);
  EXPECT_EQ(find(5)->nrPrzedmiotu, 1);
  for (int id : {6, 7, 9}) {
    const auto& crop = *find(id);
    EXPECT_NE(crop.rosnacy, 0) << id;
    for (const auto& stage : crop.frame) EXPECT_TRUE(stage) << id;
    EXPECT_EQ(crop.img, crop.frame[0]);
  }
  EXPECT_EQ(find(9)->nrPrzedmiotu, 13);
  int money = 0;
  for (const auto& c : listaZbieractwa) money += c->typPrzedmiotu == "KASA";
  EXPECT_EQ(money, 1);

  // Decorations: the umbrella of the building lesson, a lamp, one offered later.
  ASSERT_GE(listaDekorow.size(), 8u);
  EXPECT_EQ(TDekor::getByID(2)->tytul, "Umbrella");
  int lamps = 0, later = 0;
  for (const auto& d : listaDekorow) {
    if (d->akcja == "lampa") lamps += d->cy > 0;
    later += d->czas > 0;
  }
  EXPECT_GE(lamps, 1);
  EXPECT_GE(later, 1);
  // What the clock announces later has its announcement, by its place in the list.
  TTSCFile tips;
  testing::internal::CaptureStdout();
  tips.Load("dane/lang/eng/tutorial.tsc");
  captured();
  int place = 0;
  for (const auto& d : listaDekorow) {
    ++place;
    if (d->czas > 0) {
      EXPECT_TRUE(tips.ResolveKey("tutorial::tut1::t" + std::to_string(place), "tekst")) << place;
    }
  }
  place = 0;
  for (const auto& s : listaStajni) {
    ++place;
    if (s->czas > 0) {
      EXPECT_TRUE(tips.ResolveKey("tutorial::tut4::t" + std::to_string(place), "tekst")) << place;
    }
  }

  // Troughs are see-through and have their centre.
  bool trough = false;
  for (const auto& c : listaKonstrukcji)
    if (c->typ == "KORYTO") {
      trough = true;
      EXPECT_EQ(c->opBlend, 1);
      EXPECT_GT(c->cx, 0);
    }
  EXPECT_TRUE(trough);

  // Fences: sixteen pictures, the record's hot spot that of direction 1.
  ASSERT_GE(listaPlotkow.size(), 2u);
  for (const auto& f : listaPlotkow) {
    for (int d = 0; d < 8; ++d) EXPECT_TRUE(f->obr[d] && f->obrEnd[d]) << f->id << " " << d;
    EXPECT_EQ(f->hx, f->ohx[1]);
    EXPECT_EQ(f->hy, f->ohy[1]);
    EXPECT_LT(f->ry, 10) << "plain rows from z10 on would share keys with direction 1";
  }

  // Ponds 13, 18 and 19 under the water pictures; grass tiles of 128.
  for (int id : {13, 18, 19}) {
    const auto pond = TObrazek::getObiektByID(listaPlam, id);
    EXPECT_EQ(pond->img->width(), 256) << id;
    EXPECT_EQ(pond->img->height(), 128) << id;
    EXPECT_EQ(pond->tab[7][3], 11) << id;
    EXPECT_EQ(TFarma::woda1->width(), pond->img->width());
  }
  ASSERT_GE(listaTraw.size(), 4u);
  for (const auto& g : listaTraw) EXPECT_EQ(g->img->width(), 128);
  std::set<std::string> beds;
  for (const auto& f : listaPodlog) beds.insert(f->typ);
  EXPECT_TRUE(beds.count("leze") && beds.count("leze-S"));

  // Equipment by id, the tutorial's four cheap, every piece found in its catalogue.
  const std::vector<std::string> types = {"PRYSZNIC",  "SZCZOTKOWNIA", "NAWOZ",     "MAGAZYN",
                                          "POLETKO-M", "POLETKO-K",    "POLETKO-D", "MOSTEK",
                                          "LEZE",      "HYDRANT"};
  ASSERT_EQ(listaSpecjalnych.size(), types.size());
  for (std::size_t i = 0; i < types.size(); ++i)
    EXPECT_EQ(TSpecjalny::getById(static_cast<int>(i + 1))->typ, types[i]);
  for (int id : {1, 4, 5, 10}) EXPECT_LE(TSpecjalny::getById(id)->cena, 50) << id;
  EXPECT_EQ(TSpecjalny::getById(4)->pojemnosc, 100);
  for (const auto& e : listaSpecjalnych) {
    for (const auto& p : e->dekory)
      EXPECT_TRUE(TObrazek::getImgByID(listaScenerii, p->id)) << e->id;
    for (const auto& p : e->podlogi) EXPECT_TRUE(TObrazek::getImgByID(listaPodlog, p->id)) << e->id;
  }
  EXPECT_EQ(TObrazek::getObiektByID(listaPodlog, TSpecjalny::getById(9)->podlogi.front()->id)->typ,
            "leze");

  // Stable 1 is offered from the start with a trough and beds; stable 2 later.
  ASSERT_GE(listaStajni.size(), 2u);
  EXPECT_EQ(TStajnia::getById(1)->czas, 0);
  EXPECT_GT(TStajnia::getById(2)->czas, 0);
  for (const auto& s : listaStajni) {
    bool hasTrough = false, hasBed = false;
    for (const auto& p : s->konstrukcje) {
      ASSERT_TRUE(TKonstrukcja::getByID(p->id)) << s->id;
      hasTrough |= TKonstrukcja::getByID(p->id)->typ == "KORYTO";
    }
    for (const auto& p : s->podlogi) {
      auto f = TObrazek::getObiektByID(listaPodlog, p->id);
      ASSERT_TRUE(f) << s->id;
      hasBed |= f->typ.rfind("leze", 0) == 0;
    }
    EXPECT_TRUE(hasTrough && hasBed) << s->id;
  }
}

// Every record that names its picture file stands on the hot spot the generator drew.
TEST_F(ShippedCatalogues, PicturesStandOnTheHotSpotsTheGeneratorDrew) {
  std::map<std::string, std::pair<float, float>> hot;
  // The catalogues' own manifest and the park's, which lists the park and wedding scenery.
  std::stringstream in;
  for (const char* m : {"catalogues.tsv", "park.tsv"})
    in << std::ifstream(kRoot + "/tools/manifest.d/" + m).rdbuf() << '\n';
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> col;
    std::istringstream cells(line);
    for (std::string c; std::getline(cells, c, '\t');) col.push_back(c);
    ASSERT_EQ(col.size(), 7u) << line;
    const auto x = col[2].find('x');
    const float w = std::stof(col[2].substr(0, x)), h = std::stof(col[2].substr(x + 1));
    if (col[4] == "c")
      hot[col[0]] = {w / 2, h / 2};
    else if (col[4] != "-")
      hot[col[0]] = {std::stof(col[4]), std::stof(col[4].substr(col[4].find(',') + 1))};
  }
  testing::internal::CaptureStdout();
  ASSERT_EQ(farma->reloadElements(), 0);
  captured();
  int checked = 0;
  auto check = [&](const auto& list) {
    for (const auto& r : list) {
      if (r->plik.empty() || !r->img) continue;
      auto it = hot.find(r->plik);
      ASSERT_NE(it, hot.end()) << r->plik << " is not in the catalogue or park manifest";
      EXPECT_FLOAT_EQ(r->img->handleX(), it->second.first) << r->plik;
      EXPECT_FLOAT_EQ(r->img->handleY(), it->second.second) << r->plik;
      ++checked;
    }
  };
  check(listaRoslin);
  check(listaChodnikow);
  check(listaZbieractwa);
  check(listaDekorow);
  check(listaScenerii);
  check(listaKonstrukcji);
  EXPECT_GT(checked, 60);
}

// A crop field holds up to ten crops one 15-pixel cell apart, each picture wider than a
// cell: the growth pictures show the vegetable without lettering, which would pile up into
// an unreadable heap.
TEST_F(ShippedCatalogues, GrowingCropsAreDrawnWithoutLettering) {
  std::ifstream in("dane/lang/eng/zbieranie.tsc");
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const std::regex frame("f[123]=\"([^\"]+)\"");
  int pictures = 0;
  for (std::sregex_iterator it(all.begin(), all.end(), frame), end; it != end; ++it) {
    const std::string rel = (*it)[1];
    const auto pm = plat::loadPixmap(rel);
    ASSERT_TRUE(pm) << rel;
    int white = 0, opaque = 0;
    for (int y = 0; y < pm->height(); ++y)
      for (int x = 0; x < pm->width(); ++x) {
        const std::uint32_t p = pm->readPixel(x, y);
        white += p == 0xFFFFFFFFu;
        opaque += (p >> 24) == 0xFF;
      }
    EXPECT_EQ(white, 0) << rel << " carries lettering";
    EXPECT_GT(opaque, pm->width() * pm->height() / 10) << rel << " shows nothing";
    ++pictures;
  }
  EXPECT_EQ(pictures, 9) << "three stages of three crops";
}

TEST_F(ShippedCatalogues, ShopArticlesLoadWithTheKindsTheGameAsksFor) {
  listaZywnosci.clear();
  listaZabawek.clear();
  listaUpominkow.clear();
  listaRzeczyOsobistych.clear();
  std::string jedn;
  testing::internal::CaptureStdout();
  readArticles("dane/lang/eng/artykuly.tsc", jedn);
  const auto lines = captured();
  EXPECT_EQ(lines, std::vector<std::string>{"dane/lang/eng/artykuly.tsc"});
  idsRunFromOne(listaZywnosci, "food");
  idsRunFromOne(listaZabawek, "toys");
  idsRunFromOne(listaUpominkow, "gifts");
  idsRunFromOne(listaRzeczyOsobistych, "items");

  ASSERT_GE(listaZywnosci.size(), 13u);
  for (int id : {1, 3, 13})
    EXPECT_EQ(TObjectSprzedazy::getById(listaZywnosci, id)->typP, "ZYWNOSC");
  EXPECT_EQ(TObjectSprzedazy::getById(listaZywnosci, 1)->tytul, "Apple");
  EXPECT_EQ(TObjectSprzedazy::getById(listaZywnosci, 9)->tytul, "Mushrooms");
  EXPECT_EQ(TObjectSprzedazy::getById(listaZywnosci, 13)->tytul, "Pumpkin");
  int poison = 0;
  for (const auto& f : listaZywnosci) poison += f->typP == "ZYWNOSC-TRUJACA";
  EXPECT_EQ(poison, 1);
  // Every food a collectable gives is on sale.
  testing::internal::CaptureStdout();
  farma->reloadElements();
  captured();
  for (const auto& c : listaZbieractwa) {
    if (c->typPrzedmiotu == "KASA") continue;
    EXPECT_TRUE(TObjectSprzedazy::getById(listaZywnosci, c->nrPrzedmiotu)) << c->id;
  }

  const TZabawka& ball = *listaZabawek.front();
  EXPECT_GE(ball.frames, 1);
  EXPECT_LE(ball.frames, 10);
  EXPECT_EQ(ball.img, ball.frame[0]);
  std::set<std::string> toys, gifts, items;
  for (const auto& t : listaZabawek) toys.insert(t->typ);
  for (const auto& g : listaUpominkow) gifts.insert(g->typP);
  for (const auto& i : listaRzeczyOsobistych) items.insert(i->typP);
  EXPECT_TRUE(toys.count("rakieta") && toys.count("klasy"));
  EXPECT_EQ(TZabawka::getZabawkabyID(2)->frames, 3) << "rockets in a launcher";
  EXPECT_EQ(gifts, (std::set<std::string>{"UPOMINEK_K", "UPOMINEK_M", "PIERSCIONEK", "OBRACZKA"}));
  EXPECT_EQ(items, (std::set<std::string>{"SZCZOTKA", "MYCIE"}));
  listaZywnosci.clear();
  listaZabawek.clear();
  listaUpominkow.clear();
  listaRzeczyOsobistych.clear();
}

// The ring's refusal, shown to a pony with too few wedding bands, names the band as the
// shop sells it and how many the pony must hold (so one band bought is not mistaken for
// the pair), and with a long name it ends above the two band pictures at y 316.
TEST_F(ShippedCatalogues, TheRingsRefusalNamesTheShopsBandAndHowManyItTakes) {
  listaUpominkow.clear();
  std::string jedn;
  testing::internal::CaptureStdout();
  readArticles("dane/lang/eng/artykuly.tsc", jedn);
  TTSCFile texts;
  texts.Load(kRoot + "/data/dane/lang/eng/teksty.tsc");
  captured();
  std::shared_ptr<TObjectSprzedazy> band;
  for (const auto& g : listaUpominkow)
    if (g->typP == "OBRACZKA") band = g;
  ASSERT_TRUE(band);
  // The fewest bands that open the wedding organiser.
  TKucyk pony;
  int needed = 0;
  while (pony.maObraczki() == 0 && needed < 5) {
    auto item = std::make_shared<TPrzedmiotKuca>();
    item->wskaznik = band;
    pony.listaRzeczy.push_back(item);
    ++needed;
  }
  const char* const counts[] = {"", "one", "two", "three", "four", "five"};
  const auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  ASSERT_TRUE(texts.ResolveKey("teksty::slub", "no"));
  const std::string refusal = texts.GetStringKey("teksty::slub", "no", 0);
  EXPECT_NE(lower(refusal).find(lower(band->tytul)), std::string::npos) << refusal;
  EXPECT_NE((" " + lower(refusal)).find(std::string(" ") + counts[needed] + " "),
            std::string::npos)
      << refusal;
  auto font = plat::loadImageFont("gfx/fonts/aklatan.ttf", 16, plat::kFontSmooth);
  ASSERT_TRUE(font);
  const auto measure = [&font](const std::string& x) { return plat::textWidth(font.get(), x); };
  const auto lines = layoutText("Marigoldbell" + refusal, 210, 210, 400, 0, measure,
                                plat::textHeight(font.get()));
  ASSERT_FALSE(lines.empty());
  EXPECT_LE(int(lines.back().y) + plat::textHeight(font.get()), 316);
  listaUpominkow.clear();
}

}  // namespace

}  // namespace catalogue_data_test
