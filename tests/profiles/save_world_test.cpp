/*
 * Checks that the world part of a saved game (clouds, newspaper, calendar, weddings, rain in
 * progress) is written in the expected form and comes back as the same game. Tests fill the global
 * game objects, take the file's text from save(), and either search it for exact keys or feed it
 * to load() and compare the globals. Tests of hand-made or damaged groups run a single reading
 * step on a LoadState instead, so the problem, loss and printed line counts belong to that step.
 * only() narrows a save to the writers named, and saveSteps() = base undoes that before a whole
 * file is needed. The last tests check that one load settles a game into a form that saves to the
 * same text again.
 */
#include <algorithm>
#include <climits>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "farm/chmura.h"
#include "foundation/places/places.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/random.h"
#include "progress_lines.h"
#include "world_save_fixture.h"

namespace {

using profiletest::WorldSaveTest;

// The parameters stand in the order of the nine values of a ChmuraFarma or ChmuraPark key, so a
// call can be read next to the line it produces: cloud(0.75f, 45, 300.5f, ...) becomes
// 0.750000000,45.0000000,300.500000 and so on.
std::shared_ptr<TChmura> cloud(float speed, int r, float x, float y, int img, int state, int life,
                               float a, int delay) {
  auto c = std::make_shared<TChmura>();
  c->speed = speed;
  c->r = r;
  c->x = x;
  c->y = y;
  c->nrImg = img;
  c->stan = state;
  c->lifeTime = life;
  c->a = a;
  c->opoznienie = delay;
  return c;
}

// Flattens a cloud into the order cloud() takes, so one comparison covers all nine values and a
// failure prints both lists. The integers used in these tests are small enough for a float to hold
// exactly.
std::vector<float> fields(const TChmura& c) {
  return {c.speed,
          static_cast<float>(c.r),
          c.x,
          c.y,
          static_cast<float>(c.nrImg),
          static_cast<float>(c.stan),
          static_cast<float>(c.lifeTime),
          c.a,
          static_cast<float>(c.opoznienie)};
}

// The text follows from the title, so an item that got another's text would show. Only the first
// of the places is filled; the writer numbers them from 1, so miejsce[0] becomes the key miejsce1.
std::shared_ptr<TNews> news(const std::string& title, int kind = 0, const std::string& first = "") {
  auto n = std::make_shared<TNews>();
  n->tytul = title;
  n->tresc = title + " text";
  n->rodzaj = kind;
  n->miejsce[0] = first;
  return n;
}

// The workplace and the text are built from the id, so offer 17 carries "Mill 17" and "Mill 17
// hires" and a mix-up between offers shows. The title is the same for all and tells nothing apart.
std::shared_ptr<TOferta> offer(int tree, int level, int id) {
  auto o = std::make_shared<TOferta>();
  o->galaz = tree;
  o->stopien = level;
  o->id = id;
  o->zaklad = "Mill " + std::to_string(id);
  o->tekst = "Mill " + std::to_string(id) + " hires";
  o->tytul = "Miller/Miller";
  return o;
}

// A wedding on 19.4. of year 2 at venue 3 with cake 2 and music 1.
std::shared_ptr<TSlub> plannedWedding(const std::shared_ptr<TKucyk>& kuc1,
                                      const std::shared_ptr<TKucyk>& kuc2,
                                      std::list<std::shared_ptr<TKucyk>> guests) {
  auto w = std::make_shared<TSlub>();
  w->kuc1 = kuc1;
  w->kuc2 = kuc2;
  w->listaZaproszonych = std::move(guests);
  w->jedzenie = 2;
  w->miejsce = 3;
  w->muza = 1;
  // Starts from a default date, so the hour and minute, which are not set here, don't depend on
  // anything the new wedding held before.
  w->dataSlubu = TData{};
  w->dataSlubu.day = 19;
  w->dataSlubu.month = 4;
  w->dataSlubu.year = 2;
  return w;
}

// The names of the keys standing directly in the group.
std::set<std::string> keyNames(const std::string& text, const std::string& group) {
  // Parses the text instead of searching it, so a test can compare which keys a group has without
  // depending on the order they were written in. Being a set, the result also shows a key too
  // many, which a search for expected keys would miss.
  auto f = CreateTSCFile();
  f->loadFromText(text);
  std::set<std::string> out;
  for (const auto& k : f->GetKeyList(group)) out.insert(k->Name);
  return out;
}

// Adds nothing to the shared fixture but gives these tests a suite name of their own and a base
// whose SetUp WorldRoundTripTest extends.
class SaveWorldTest : public WorldSaveTest {};

// ---- clouds ----

TEST_F(SaveWorldTest, CloudsAreWrittenAsOneKeyOfNineValues) {
  // With no cloud at all the group is still written with its count of 0. The search includes the
  // closing brace, so an extra key in the group would fail it.
  only({&SaveSteps::zapiszChmury});
  EXPECT_NE(save().find("\tchmury{\n\t\tiloscFarma=0.00000000\n\t}\n"), std::string::npos);

  // The fractions are sums of powers of two (0.75, 300.5, 64.25), so their decimal text is exact
  // and can be matched digit by digit. The farm has a count key and the park has none.
  farma->listaChmur.push_back(cloud(0.75f, 45, 300.5f, 100, 2, 2, 750, 0.5f, 690));
  park->listaChmur.push_back(cloud(0.5f, 90, -20, 64.25f, 4, 0, 1000, 0, 800));
  EXPECT_NE(save().find("\tchmury{\n"
                        "\t\tiloscFarma=1.00000000\n"
                        "\t\tChmuraFarma1=0.750000000,45.0000000,300.500000,100.000000,"
                        "2.00000000,2.00000000,750.000000,0.500000000,690.000000\n"
                        "\t\tChmuraPark1=0.500000000,90.0000000,-20.0000000,64.2500000,"
                        "4.00000000,0.00000000,1000.00000,0.00000000,800.000000\n"
                        "\t}\n"),
            std::string::npos);
}

TEST_F(SaveWorldTest, TheWorldBlocksPrintTheirProgressLinesBetweenTheirGroups) {
  // The first row of the table starts at the farm's trophies, so the farm's own writer has to take
  // part in this save.
  saveSteps().zapiszFarme = zapiszFarme;
  farma->listaChmur.push_back(cloud(0.75f, 45, 300.5f, 100, 2, 2, 750, 0.5f, 690));
  park->listaChmur.push_back(cloud(0.5f, 90, -20, 64.25f, 4, 0, 1000, 0, 800));
  // One wedding is enough to make the group s1 appear, which two rows of the table use as a
  // landmark.
  listaSlubow = {std::make_shared<TSlub>()};
  TProfile p;
  p.fileName = "Ann.prof";
  p.miejsceStartu = "FARMA";
  const profiletest::ProgressLines lines(p, printed);
  // Each row names two landmarks of the save in the order they are reached and the number of
  // progress lines expected between them. An empty second landmark means up to the end of the
  // save.
  const struct {
    const char* after;
    const char* before;
    int lines;
  } places[] = {
      // None between the farm's trophies and the clouds, one before the park's clouds.
      {"profile::farma::trofea", "profile::chmury{", 0},
      {"profile::chmury::chmurafarma1", "profile::chmury::chmurapark1", 1},
      {"profile::gazeta::news2::miejsce4", "profile::gazeta::oferta1{", 1},
      {"profile::gazeta::deszcz", "profile::kalendarz{", 1},
      {"profile::sluby::ilosc", "profile::sluby::s1{", 1},
      // After the weddings only the frame's two, before and after the write-out.
      {"profile::sluby::s1::data", "", 2},
      {"profile::chmury::chmurapark1", "profile::gazeta::news2::miejsce4", 0},
  };
  for (const auto& at : places)
    EXPECT_EQ(lines.between(at.after, at.before), at.lines) << at.after << " / " << at.before;
}

// Guards against fronts piling up in a park nobody visits: a hundred fronts of 17 clouds would be
// 1700 clouds in the save if the old ones stayed.
TEST_F(SaveWorldTest, AParkLeftForAHundredCloudyDaysSavesOnlyTheLastFront) {
  only({&SaveSteps::zapiszChmury});
  auto m = std::make_shared<TMapaParku>();
  m->szerokosc = m->wysokosc = 20;
  park->mapa.push_back(m);
  // Every day of the loop uses this same forecast, so the expected number of clouds does not
  // depend on which day's front is the last.
  gazeta->gestoscChmur = 4;
  gazeta->czasChmur = 240;
  {
    // The stay lasts as long as this block, so all the days pass with the game at the farm and it
    // is over before save() runs.
    places::Stay away("FARMA");
    for (int day = 0; day < 100; ++day) {
      // The day moves on before each call, so each call falls on a day of its own.
      ++WorldTime->day;
      park->zachmurzenie();
    }
  }
  const std::string text = save();
  // A front of density 4 is 17 clouds.
  EXPECT_NE(text.find("ChmuraPark17="), std::string::npos);
  // The size of a front grows by four clouds per unit of density, here 4 * 4 + 1 = 17. Key 17
  // present and key 18 absent pin the count from both sides.
  EXPECT_EQ(text.find("ChmuraPark18="), std::string::npos);
}

TEST_F(SaveWorldTest, CloudsComeBackOnceInTheirOrder) {
  // Each cloud differs from the others in eight of its nine values, so a swapped order would show.
  // Pictures and states run from 0 to 2, which the reader accepts.
  for (int i = 0; i < 3; ++i)
    farma->listaChmur.push_back(
        cloud(0.5f + 0.1f * i, 10 * i, 100.25f * i, 7, i, i, 900 + i, 0.125f * i, 800 + i));
  for (int i = 0; i < 2; ++i)
    park->listaChmur.push_back(cloud(0.9f, 200, 5.5f * i, 1, 4 - i, 3, 50, 0.25f, 40));
  // Values are copied out before loading, because the load replaces what the farm's list holds.
  std::vector<std::vector<float>> farmWant;
  for (const auto& c : farma->listaChmur) farmWant.push_back(fields(*c));
  // The file has nine significant digits per number, which is enough to restore a float exactly,
  // so sums such as 0.5f + 0.1f need no tolerance when compared below.
  const std::string text = save();
  EXPECT_NE(text.find("ChmuraPark2="), std::string::npos);
  // The park keeps the clouds it has when a game is loaded, whatever the file holds.
  park->listaChmur.clear();
  // One cloud unlike the two in the file: if the load read the park's keys, the number or the
  // values would change.
  park->listaChmur.push_back(cloud(0.25f, 7, 8, 9, 1, 2, 60, 0.5f, 30));
  // Copies the pointers, so the comparison below asks for the very same cloud objects; the check
  // of the fields then shows that their contents were left alone too.
  const auto parkBefore = park->listaChmur;
  // The second round loads the same text over the result of the first. If the reader appended
  // instead of replacing, the farm would then hold six clouds rather than three.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    load(text);
    std::vector<std::vector<float>> farmGot;
    for (const auto& c : farma->listaChmur) farmGot.push_back(fields(*c));
    EXPECT_EQ(farmGot, farmWant);
    EXPECT_EQ(park->listaChmur, parkBefore);
    EXPECT_EQ(fields(*park->listaChmur.front()),
              (std::vector<float>{0.25f, 7, 8, 9, 1, 2, 60, 0.5f, 30}));
    expectNoProblems();
  }
}

// The count decides how many clouds there are, not the keys found. With iloscFarma=3 and keys 1
// and 3, cloud 2 is filled with zeros so that cloud 3 keeps its place.
TEST_F(SaveWorldTest, AMissingCloudIsOneOfZerosAndTheCloudsAfterItAreRead) {
  const std::string one = "ChmuraFarma1=0.5,10,20,30,2,2,40,0.5,50\n";
  const std::string three = "ChmuraFarma3=0.75,11,21,31,3,1,41,0.25,51\n";
  // Pictures may be shorter than the list: the case above the cap yields 10000 clouds and looks at
  // the first four. The expected lines are likewise the first ones printed, not all of them.
  struct Case {
    const char* what;
    std::string keys;
    std::vector<int> pictures;  // of the clouds read in order; -1 for one of zeros
    std::size_t clouds;
    std::vector<std::string> lines;
  } cases[] = {
      {"gap in the middle", "iloscFarma=3\n" + one + three, {2, -1, 3}, 3,
       {"The key profile::chmury::ChmuraFarma2 does not exist in Ann.prof"}},
      {"gap at the end", "iloscFarma=3\n" + one + "ChmuraFarma2=1,1,1,1,4,1,1,1,1\n", {2, 4, -1}, 3,
       {"The key profile::chmury::ChmuraFarma3 does not exist in Ann.prof"}},
      {"count above the cap", "iloscFarma=1000000000.0\n" + one + three, {2, -1, 3, -1}, 10000,
       {"Ann.prof: profile::chmury::iloscFarma is above 10000; 10000",
        "The key profile::chmury::ChmuraFarma2 does not exist in Ann.prof"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = CreateTSCFile();
    f->loadFromText("Profile{\nchmury{\n" + c.keys + "}\n}\n");
    // The name given to the reader is the one that appears in its messages, which is why the
    // expected lines say Ann.prof without a directory.
    LoadState s(saveio::Reader(f, "Ann.prof"));
    // Lines of the case before would otherwise stand first and be compared with this case's
    // expected lines.
    printed.clear();
    wczytajChmury(s);
    ASSERT_EQ(farma->listaChmur.size(), c.clouds);
    auto it = farma->listaChmur.begin();
    for (int picture : c.pictures) {
      const TChmura& cloudRead = **it++;
      // A picture of 0 is valid, so a blank cloud can't be recognised by its picture alone; -1 in
      // the table asks for all nine values to be zero.
      if (picture < 0)
        EXPECT_EQ(fields(cloudRead), std::vector<float>(9, 0.0f));
      else
        EXPECT_EQ(cloudRead.nrImg, picture);
    }
    // The length is asserted before each access, so a missing line fails the test instead of
    // reading past the end. The case above the cap prints the most: one line for the count, twenty
    // for the first missing clouds and one for the rest, 22 in all.
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      ASSERT_LT(i, printed.size());
      EXPECT_EQ(printed[i], c.lines[i]);
    }
    // Thousands of clouds missing are told in a few lines.
    EXPECT_LE(printed.size(), 22u);
    // Read back, each comes back as what it was: a cloud of zeros is an ordinary cloud.
    only({&SaveSteps::zapiszChmury});
    // Looking for the key with the highest number shows that the blank clouds are written as well;
    // in the case above the cap that is ChmuraFarma10000.
    EXPECT_NE(save().find("ChmuraFarma" + std::to_string(c.clouds) + "="), std::string::npos);
  }
}

// In a cloud's key the fifth value is the picture and the sixth the state. Pictures 0 to 4 are
// kept, 5 and -1 are not, and neither is a cloud in state 4.
TEST_F(SaveWorldTest, CloudsOfNoPictureOrStateAreLeftOutAndTheParksAreNotRead) {
  park->listaChmur.push_back(cloud(1, 1, 1, 1, 0, 0, 1, 0, 1));
  const auto parkBefore = park->listaChmur;
  // The lines count everything the reader reports, the losses only what it takes as part of the
  // game gone. A cloud dropped for its picture is a line without a loss, while a cloud beyond the
  // count is both.
  struct Case {
    const char* what;
    std::string keys;
    int farm;
    int lines;
    int losses;
  } cases[] = {
      {"a picture past the last",
       "iloscFarma=2\nChmuraFarma1=1,1,1,1,5,1,1,1,1\n"
       "ChmuraFarma2=1,1,1,1,4,1,1,1,1\n",
       1, 1, 0},
      {"a picture below the first", "iloscFarma=1\nChmuraFarma1=1,1,1,1,-1,1,1,1,1\n", 0, 1, 0},
      {"a removed cloud", "iloscFarma=1\nChmuraFarma1=1,1,1,1,0,4,1,1,1\n", 0, 1, 0},
      {"park clouds of no state",
       "iloscFarma=0\nChmuraPark1=1,1,1,1,0,-2,1,1,1\n"
       "ChmuraPark2=1,1,1,1,7,3,1,1,1\n",
       0, 0, 0},
      // The count and the cloud past it are two losses.
      {"a negative count", "iloscFarma=-3\nChmuraFarma1=1,1,1,1,0,1,1,1,1\n", 0, 2, 2},
      {"a cloud past the count",
       "iloscFarma=1\nChmuraFarma1=1,1,1,1,0,1,1,1,1\nChmuraFarma2=1,1,1,1,0,1,1,1,1\n", 1, 1,
       1},
      {"park clouds past a gap",
       "iloscFarma=0\nChmuraPark1=1,1,1,1,0,1,1,1,1\n"
       "ChmuraPark3=1,1,1,1,0,1,1,1,1\n",
       0, 0, 0},
      {"an old save without park clouds", "iloscFarma=0\n", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = CreateTSCFile();
    f->loadFromText("Profile{\nchmury{\n" + c.keys + "}\n}\n");
    LoadState s(saveio::Reader(f, "Ann.prof"));
    wczytajChmury(s);
    // A dropped cloud leaves no blank in its place, unlike a missing key. In the first case two
    // are counted, the one with picture 5 goes and one remains.
    EXPECT_EQ(farma->listaChmur.size(), std::size_t(c.farm));
    EXPECT_EQ(park->listaChmur, parkBefore);
    EXPECT_EQ(s.in.problems(), c.lines);
    EXPECT_EQ(s.in.losses(), c.losses);
  }
}

// ---- newspaper ----

TEST_F(SaveWorldTest, ThePaperIsWrittenWithItsForecastFirst) {
  // Both flags are set here so that the forecast is written in full; with a flag at 0 its hour and
  // length keys would not appear.
  only({&SaveSteps::zapiszGazete});
  gazeta->listaInformacji = {news("Fair", 1, "Ala")};
  gazeta->listaOfertPracy = {offer(2, 3, 17)};
  gazeta->czyChmurka = 1;
  gazeta->godzinaChmur = 20;
  gazeta->czasChmur = 120;
  gazeta->gestoscChmur = 3;
  gazeta->czyDeszcz = 1;
  gazeta->godzinaDeszczu = 14;
  gazeta->czasTrwania = 90;
  // Besides the order, this fixes which field goes under which key, as the names differ: godzina
  // is godzinaDeszczu (14), deszcz is czyDeszcz and gestosc is gestoscChmur (3). The places of an
  // item are written from the fourth down to the first.
  EXPECT_NE(save().find("\tGazeta{\n"
                        "\t\tgodzina=14.0000000\n"
                        "\t\tgestosc=3.00000000\n"
                        "\t\tgodzinaChmur=20.0000000\n"
                        "\t\tchmurka=1.00000000\n"
                        "\t\tczasTrwania=90.0000000\n"
                        "\t\tczasChmur=120.000000\n"
                        "\t\tdeszcz=1.00000000\n"
                        "\t\tNews1{\n"
                        "\t\t\trodzaj=1.00000000\n"
                        "\t\t\tmiejsce4=\"\"\n"
                        "\t\t\tmiejsce3=\"\"\n"
                        "\t\t\tmiejsce2=\"\"\n"
                        "\t\t\tmiejsce1=\"Ala\"\n"
                        "\t\t\ttytul=\"Fair\"\n"
                        "\t\t\ttresc=\"Fair text\"\n"
                        "\t\t\tinfo=\"\"\n"
                        "\t\t}\n"
                        "\t\tOferta1{\n"
                        "\t\t\ttytul=\"Miller/Miller\"\n"
                        "\t\t\ttekst=\"Mill 17 hires\"\n"
                        "\t\t\tid=17.0000000\n"
                        "\t\t\tgalaz=2.00000000\n"
                        "\t\t\tstopien=3.00000000\n"
                        "\t\t\tzaklad=\"Mill 17\"\n"
                        "\t\t}\n"
                        "\t}\n"),
            std::string::npos);
}

TEST_F(SaveWorldTest, TheForecastWritesTheKeysOfWhatComes) {
  only({&SaveSteps::zapiszGazete});
  // The two flags are written in each case; the rain's hour and length need rain, the clouds'
  // hour, length and density need clouds. The values 2 and -1 check that anything but 0 counts as
  // yes.
  struct Case {
    int clouds, rain;
    std::set<std::string> keys;
  } cases[] = {
      {0, 0, {"chmurka", "deszcz"}},
      {0, 1, {"chmurka", "deszcz", "godzina", "czasTrwania"}},
      {2, 0, {"chmurka", "deszcz", "godzinaChmur", "czasChmur", "gestosc"}},
      {1,
       -1,
       {"chmurka", "deszcz", "godzina", "czasTrwania", "godzinaChmur", "czasChmur", "gestosc"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.clouds) + " " + std::to_string(c.rain));
    gazeta->czyChmurka = c.clouds;
    gazeta->czyDeszcz = c.rain;
    const std::string text = save();
    // The sets must be equal, so the hour of a forecast that isn't coming fails the test just as a
    // missing key does. Items and offers are groups, not keys, and don't count here.
    EXPECT_EQ(keyNames(text, "Profile::Gazeta"), c.keys);
    // A flag is written as 1 whatever it held.
    EXPECT_EQ(text.find("chmurka=1.00000000") != std::string::npos, c.clouds != 0);
    EXPECT_EQ(text.find("deszcz=1.00000000") != std::string::npos, c.rain != 0);
  }
}

// Three items go in and two come out, while all four offers return. The second and third offers
// are identical on purpose: duplicates must not be merged.
TEST_F(SaveWorldTest, ThePaperComesBackWithTwoItemsFourOffersAndItsForecast) {
  gazeta->listaInformacji = {news("Wedding"), news("Race day", 0), news("Results", 1, "Bo")};
  gazeta->listaOfertPracy = {offer(1, 1, 3), offer(2, 5, 9), offer(2, 5, 9), offer(4, 2, 30)};
  gazeta->czyDeszcz = 1;
  // Hour 24 is a valid value and has to come back as 24, not turned into 0.
  gazeta->godzinaDeszczu = 24;
  gazeta->czasTrwania = 45;
  gazeta->czyChmurka = 0;
  // Left from another day: not the forecast.
  gazeta->godzinaChmur = 7;
  gazeta->czasChmur = 60;
  gazeta->gestoscChmur = 5;
  const std::string text = save();
  // All three items are in the file, so it is the load that drops the third, not the save.
  for (int n = 1; n <= 3; ++n)
    EXPECT_NE(text.find("\t\tNews" + std::to_string(n) + "{\n"), std::string::npos);
  for (int n = 1; n <= 4; ++n)
    EXPECT_NE(text.find("\t\tOferta" + std::to_string(n) + "{\n"), std::string::npos);
  // Emptied so that what is compared below can come from nowhere but the load.
  gazeta->listaInformacji.clear();
  gazeta->listaOfertPracy.clear();
  gazeta->drzewo = {};
  gazeta->stopien = {};

  load(text);
  std::vector<std::string> titles;
  for (const auto& n : gazeta->listaInformacji) titles.push_back(n->tytul);
  EXPECT_EQ(titles, (std::vector<std::string>{"Wedding", "Race day"}));
  std::vector<int> ids;
  for (const auto& o : gazeta->listaOfertPracy) ids.push_back(o->id);
  EXPECT_EQ(ids, (std::vector<int>{3, 9, 9, 30}));
  EXPECT_NE(gazeta->listaOfertPracy.front(), nullptr);
  EXPECT_EQ(gazeta->listaOfertPracy.front()->zaklad, "Mill 3");
  EXPECT_EQ(gazeta->listaOfertPracy.front()->tekst, "Mill 3 hires");
  EXPECT_EQ(gazeta->listaOfertPracy.front()->tytul, "Miller/Miller");
  // The two arrays have no keys of their own in the paper's group. They are filled from the
  // offers, place by place, so the trees of offers 3, 9, 9 and 30 give 1, 2, 2, 4.
  EXPECT_EQ(gazeta->drzewo, (std::array<int, 4>{1, 2, 2, 4}));
  EXPECT_EQ(gazeta->stopien, (std::array<int, 4>{1, 5, 5, 2}));
  EXPECT_EQ(gazeta->czyDeszcz, 1);
  EXPECT_EQ(gazeta->godzinaDeszczu, 24);
  EXPECT_EQ(gazeta->czasTrwania, 45);
  EXPECT_EQ(gazeta->czyChmurka, 0);
  // With the cloud flag at 0 the file has no hour, length or density, and the load must set them
  // to 0 without a message. The 7, 60 and 5 still standing in the game from before the save must
  // not survive.
  EXPECT_EQ(gazeta->godzinaChmur, 0);
  EXPECT_EQ(gazeta->czasChmur, 0);
  EXPECT_EQ(gazeta->gestoscChmur, 0);
  expectNoProblems();
}

TEST_F(SaveWorldTest, AMissingItemOrOfferIsOneLine) {
  auto f = CreateTSCFile();
  // News2 and Oferta3 are left out. The fractions check the conversion to whole numbers, which
  // cuts towards zero: 2.9 reads as 2 and -1.5 as -1.
  f->loadFromText(
      "Profile{\nGazeta{\nchmurka=1\ndeszcz=0\ngodzinaChmur=9\nczasChmur=30\ngestosc=2\n"
      "News1{\ntytul=\"A\"\ntresc=\"\"\ninfo=\"\"\nrodzaj=2.9\nmiejsce1=\"\"\nmiejsce2=\"\"\n"
      "miejsce3=\"\"\nmiejsce4=\"\"\n}\n"
      "Oferta1{\ngalaz=-1.5\nstopien=1\nid=1\nzaklad=\"\"\ntekst=\"\"\ntytul=\"\"\n}\n"
      "Oferta2{\ngalaz=1\nstopien=1\nid=2\nzaklad=\"\"\ntekst=\"\"\ntytul=\"\"\n}\n"
      "Oferta4{\ngalaz=1\nstopien=1\nid=4\nzaklad=\"\"\ntekst=\"\"\ntytul=\"\"\n}\n}\n}\n");
  LoadState s(saveio::Reader(f, "Ann.prof"));
  // The paper is read in two steps that must run in this order on the same LoadState; gazeta is
  // looked at only after both.
  wczytajGazete(s);
  odtworzGazete(s);
  // News2 and Oferta3.
  EXPECT_EQ(s.in.problems(), 2);
  ASSERT_EQ(gazeta->listaInformacji.size(), 2u);
  EXPECT_EQ(gazeta->listaInformacji.front()->rodzaj, 2);
  EXPECT_EQ(gazeta->listaInformacji.back()->tytul, "");
  // The missing third offer is a blank one in its own place, so the fourth stays fourth and the
  // array reads -1, 1, 0, 1.
  EXPECT_EQ(gazeta->drzewo, (std::array<int, 4>{-1, 1, 0, 1}));
  EXPECT_EQ(gazeta->godzinaChmur, 9);
  EXPECT_EQ(gazeta->gestoscChmur, 2);
}

// A cloud density above what a paper can hold reads 6 with a line: each unit is four more
// clouds at once, so a saved billion would make four billion. One below 0 brings no cloud,
// as it stands.
TEST_F(SaveWorldTest, ACloudDensityBeyondTheForecastsIsCutWithALine) {
  // The limit applies upwards only: 6 passes, 7 becomes 6 with a line, and even the lowest int is
  // taken as it stands and in silence.
  const struct {
    const char* saved;
    int density;
    bool told;
  } cases[] = {{"0", 0, false},   {"6", 6, false},          {"7", 6, true},
               {"-1", -1, false}, {"1000000000", 6, true},  {"-2147483648", INT_MIN, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    auto f = CreateTSCFile();
    f->loadFromText(std::string("Profile{\nGazeta{\nchmurka=1\ndeszcz=0\ngodzinaChmur=9\n"
                                "czasChmur=30\ngestosc=") +
                    c.saved + "\n}\n}\n");
    LoadState s(saveio::Reader(f, "Ann.prof"));
    printed.clear();
    wczytajGazete(s);
    odtworzGazete(s);
    EXPECT_EQ(gazeta->gestoscChmur, c.density);
    // The message quotes the number as it was saved and ends with the value used instead, for
    // example "(7); 6".
    const std::string line = std::string("Ann.prof: Profile::Gazeta::gestosc is out of range (") +
                             c.saved + "); " + std::to_string(c.density);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), line), c.told ? 1 : 0);
    // Counts lines that mention the key in any wording. Together with the exact count above, this
    // rules out a second, different message about the same value; lines about the absent items and
    // offers don't disturb it.
    EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                            [](const std::string& l) { return l.find("gestosc") != l.npos; }),
              c.told ? 1 : 0);
  }
}

// A save without one of the world's groups costs one line for the group, whatever it holds.
TEST_F(SaveWorldTest, AMissingGroupIsOneLine) {
  // A table of the reading steps themselves, which share one signature and can therefore be run by
  // the same loop.
  struct Case {
    const char* what;
    void (*step)(LoadState&);
  } cases[] = {
      {"clouds", wczytajChmury},  {"paper", wczytajGazete}, {"calendar", wczytajKalendarz},
      {"weddings", wczytajSluby}, {"party", wczytajWesele},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = CreateTSCFile();
    f->loadFromText("Profile{\n\trodzaj=\"pelny\"\n}\n");
    LoadState s(saveio::Reader(f, "Ann.prof"));
    // The party step depends on where the game was saved, so the place is set to the party; the
    // other steps run with the same value.
    s.miejsce = "WESELE";
    c.step(s);
    // The paper needs its second step before gazeta can be checked after the loop.
    if (c.step == wczytajGazete) odtworzGazete(s);
    EXPECT_EQ(s.in.problems(), 1);
  }
  // Even without its group the paper has its full shape, two blank items and four blank offers, so
  // code that expects those places finds them.
  EXPECT_EQ(gazeta->listaInformacji.size(), 2u);
  EXPECT_EQ(gazeta->listaOfertPracy.size(), 4u);
  EXPECT_EQ(gazeta->czyDeszcz, 0);
  EXPECT_TRUE(party->maps.empty());
}

// ---- calendar ----

TEST_F(SaveWorldTest, TheCalendarWritesThirtyDays) {
  only({&SaveSteps::zapiszKalendarz});
  auto ala = castPony("Ala", 1);
  WorldTime->startowyDzienMiesiaca = 4;
  // Day groups are numbered from 0, unlike the items, offers and weddings, which start at 1. This
  // first cell is therefore the group dzien0.
  auto& d = *WorldTime->dzien[0];
  d.rodzajKonkursu = 3;
  d.nrDnia = 4;
  d.godzinaK = 16;
  d.spektakl = {1, 2, 3, 4};
  d.nagroda = {150, 75, 37};
  d.odbyloSie = 1;
  // Ponies are saved by a text id that begins with the name and the number, here "Ala#1#0#0#0#0".
  // An empty pointer is written as the word NULL, as kuc2 shows.
  d.kuc1 = ala;
  const std::string text = save();
  EXPECT_NE(text.find("\tKalendarz{\n"
                      "\t\tstartowyDzien=4.00000000\n"
                      "\t\tdzien0{\n"
                      "\t\t\trodzajKonkursu=3.00000000\n"
                      "\t\t\tspektakl4=4.00000000\n"
                      "\t\t\tspektakl3=3.00000000\n"
                      "\t\t\tspektakl2=2.00000000\n"
                      "\t\t\tspektakl1=1.00000000\n"
                      "\t\t\tnrDnia=4.00000000\n"
                      "\t\t\tnagroda3=37.0000000\n"
                      "\t\t\tnagroda2=75.0000000\n"
                      "\t\t\tnagroda1=150.000000\n"
                      "\t\t\tgodzinaKonkursu=16.0000000\n"
                      "\t\t\todbyloSie=1.00000000\n"
                      "\t\t\tkuc1=\"Ala#1#0#0#0#0\"\n"
                      "\t\t\tkuc2=\"NULL\"\n"
                      "\t\t}\n"),
            std::string::npos);
  // Thirteen keys for each day: one event, four shows, one weekday, three prizes, one hour, one
  // flag for having taken place and two ponies. Days without an event have them all too.
  for (int i = 0; i < 30; ++i)
    EXPECT_EQ(keyNames(text, "Profile::Kalendarz::dzien" + std::to_string(i)).size(), 13u) << i;
  EXPECT_EQ(text.find("dzien30"), std::string::npos);
}

TEST_F(SaveWorldTest, TheCalendarComesBackIntoItsCells) {
  auto ala = castPony("Ala", 1), bo = castPony("Bo", 2);
  WorldTime->startowyDzienMiesiaca = 3;
  for (int i = 0; i < 30; ++i) {
    auto& d = *WorldTime->dzien[std::size_t(i)];
    // Weekdays run from 0 to 6 starting at the 3 set above, so cell 3 holds 6 and cell 4 wraps to
    // 0.
    d.nrDnia = (3 + i) % 7;
    d.spektakl = {i % 4 + 1, 2, 3, i % 3 + 1};
  }
  auto& race = *WorldTime->dzien[7];
  race.rodzajKonkursu = 2;
  race.godzinaK = 15;
  race.nagroda = {150, 75, 37};
  auto& wedding = *WorldTime->dzien[12];
  wedding.rodzajKonkursu = 3;
  wedding.godzinaK = 16;
  wedding.kuc1 = ala;
  wedding.kuc2 = bo;
  // An earlier draw's hour and prizes stay on a day without an event.
  WorldTime->dzien[20]->godzinaK = 11;
  WorldTime->dzien[20]->nagroda = {600, 300, 150};
  WorldTime->dzien[29]->odbyloSie = 1;
  // Copies the days by value, because the cells themselves are wiped below and then filled again.
  std::vector<TDzien> want;
  for (const auto& d : WorldTime->dzien) want.push_back(*d);
  // Copies the pointers. Comparing them after the load shows that the existing cells were filled
  // in place, so a pointer to a day held elsewhere stays good.
  const auto cells = WorldTime->dzien;
  const std::string text = save();
  // Assigns through the pointer, which empties a cell without replacing it.
  for (auto& d : WorldTime->dzien) *d = TDzien();
  WorldTime->startowyDzienMiesiaca = 0;

  load(text);
  expectNoProblems();
  EXPECT_EQ(WorldTime->startowyDzienMiesiaca, 3);
  EXPECT_EQ(WorldTime->dzien, cells);
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    const TDzien& d = *WorldTime->dzien[std::size_t(i)];
    const TDzien& w = want[std::size_t(i)];
    EXPECT_EQ(d.rodzajKonkursu, w.rodzajKonkursu);
    EXPECT_EQ(d.nrDnia, w.nrDnia);
    EXPECT_EQ(d.godzinaK, w.godzinaK);
    EXPECT_EQ(d.odbyloSie, w.odbyloSie);
    EXPECT_EQ(d.spektakl, w.spektakl);
    EXPECT_EQ(d.nagroda, w.nagroda);
    // Compares pointers: the id in the file has to lead back to the same pony object, not to a new
    // one with the same name.
    EXPECT_EQ(d.kuc1, w.kuc1);
    EXPECT_EQ(d.kuc2, w.kuc2);
  }
  EXPECT_EQ(WorldTime->dzien[7]->rodzajKonkursu, 2);
  EXPECT_EQ(WorldTime->dzien[12]->kuc2, bo);
}

TEST_F(SaveWorldTest, ACalendarOutOfShapeIsReadWithDefaults) {
  // A calendar without its group costs one line, while a group without days costs one for each of
  // the thirty. In the last case 29 days are missing, the weekday 9 is cut to 6 and the second
  // pony is unknown, which makes 31.
  struct Case {
    const char* what;
    std::string group;
    int lines;
    int weekday7;
  } cases[] = {
      {"no calendar", "", 1, 0},
      {"days missing", "Kalendarz{\nstartowyDzien=2\n}\n", 30, 0},
      {"a weekday past Sunday",
       "Kalendarz{\nstartowyDzien=2\ndzien7{\nrodzajKonkursu=2\nnrDnia=9\nodbyloSie=0\n"
       "godzinaKonkursu=15\nspektakl1=1\nspektakl2=1\nspektakl3=1\nspektakl4=1\nnagroda1=1\n"
       "nagroda2=1\nnagroda3=1\nkuc1=\"NULL\"\nkuc2=\"Nobody#1#2#3#4#5\"\n}\n}\n",
       29 + 2, 6},
  };
  auto old = castPony("Old", 9);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from cells with an event and a pony in them, so a day the reader skipped
    // would keep them and fail the checks below.
    for (auto& d : WorldTime->dzien) {
      d->rodzajKonkursu = 1;
      d->kuc1 = old;
    }
    auto f = CreateTSCFile();
    f->loadFromText("Profile{\n" + c.group + "}\n");
    LoadState s(saveio::Reader(f, "Ann.prof"));
    wczytajKalendarz(s);
    EXPECT_EQ(s.in.problems(), c.lines);
    EXPECT_EQ(WorldTime->dzien[7]->nrDnia, c.weekday7);
    for (const auto& d : WorldTime->dzien) {
      EXPECT_EQ(d->kuc1, nullptr);
      EXPECT_EQ(d->kuc2, nullptr);
    }
    // No case has a group for day 3, so its event must have been reset to 0 by the defaults.
    EXPECT_EQ(WorldTime->dzien[3]->rodzajKonkursu, 0);
  }
}

// ---- weddings ----

TEST_F(SaveWorldTest, AWeddingIsWrittenWithTheGuestsThatArePonies) {
  only({&SaveSteps::zapiszSluby});
  // The guest list has an empty place in the middle. The count covers all three places, but the
  // keys are numbered over the ponies alone, so Di, who is third, becomes g2.
  listaSlubow = {
      plannedWedding(castPony("Ala", 1), nullptr, {castPony("Cy", 3), nullptr, castPony("Di", 4)})};
  EXPECT_NE(save().find("\tsluby{\n"
                        "\t\tilosc=1.00000000\n"
                        "\t\ts1{\n"
                        "\t\t\tmuza=1.00000000\n"
                        "\t\t\tmiejsce=3.00000000\n"
                        "\t\t\tkuc1=\"Ala#1#0#0#0#0\"\n"
                        "\t\t\tkuc2=\"NULL\"\n"
                        "\t\t\tgoscie=3.00000000\n"
                        "\t\t\tg2=\"Di#4#0#0#0#0\"\n"
                        "\t\t\tg1=\"Cy#3#0#0#0#0\"\n"
                        "\t\t\tjedzenie=2.00000000\n"
                        "\t\t\tzaliczony=0.00000000\n"
                        "\t\t\tdata=19.0000000,4.00000000,2.00000000\n"
                        "\t\t}\n"
                        "\t}\n"),
            std::string::npos);
}

// The first wedding has every field set, the second has the default choices and no guests, so the
// values of one can't pass for those of the other.
TEST_F(SaveWorldTest, WeddingsComeBackInTheirOrder) {
  auto ala = castPony("Ala", 1), bo = castPony("Bo", 2);
  std::vector<std::shared_ptr<TKucyk>> guests;
  for (int i = 0; i < 4; ++i) guests.push_back(castPony("G" + std::to_string(i), 10 + i));
  auto first = std::make_shared<TSlub>();
  first->kuc1 = ala;
  first->kuc2 = bo;
  first->listaZaproszonych.assign(guests.begin(), guests.end());
  first->jedzenie = 1;
  first->miejsce = 2;
  first->muza = 3;
  first->zaliczony = 1;
  first->dataSlubu = TData{};
  first->dataSlubu.day = 19;
  first->dataSlubu.month = 4;
  first->dataSlubu.year = 2;
  // The file keeps the day, month and year of a wedding but no time, so this hour is expected back
  // as 0.
  first->dataSlubu.g = 16;
  auto waiting = std::make_shared<TSlub>();
  waiting->kuc1 = bo;
  waiting->kuc2 = ala;
  waiting->dataSlubu = TData{};
  // A date of -1 in all three parts must come back unchanged and without a message, not be treated
  // as out of range.
  waiting->dataSlubu.day = waiting->dataSlubu.month = waiting->dataSlubu.year = -1;
  listaSlubow = {first, waiting};
  const std::string text = save();
  EXPECT_NE(text.find("\t\ts1{\n"), std::string::npos);
  EXPECT_EQ(text.find("\t\ts0{\n"), std::string::npos);
  // A wedding that isn't in the file; the size check after the load shows that the list was
  // replaced and not added to.
  listaSlubow = {std::make_shared<TSlub>()};

  load(text);
  expectNoProblems();
  ASSERT_EQ(listaSlubow.size(), 2u);
  const auto& a = *listaSlubow.front();
  EXPECT_EQ(a.kuc1, ala);
  EXPECT_EQ(a.kuc2, bo);
  // The guests are compared as pointers and in order, copied into a vector because the two
  // containers differ in type.
  EXPECT_EQ(
      std::vector<std::shared_ptr<TKucyk>>(a.listaZaproszonych.begin(), a.listaZaproszonych.end()),
      guests);
  EXPECT_EQ((std::vector<int>{a.jedzenie, a.miejsce, a.muza, a.zaliczony}),
            (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ((std::vector<int>{a.dataSlubu.day, a.dataSlubu.month, a.dataSlubu.year, a.dataSlubu.g,
                              a.dataSlubu.m}),
            (std::vector<int>{19, 4, 2, 0, 0}));
  const auto& b = *listaSlubow.back();
  EXPECT_TRUE(b.listaZaproszonych.empty());
  EXPECT_EQ((std::vector<int>{b.dataSlubu.day, b.dataSlubu.month, b.dataSlubu.year}),
            (std::vector<int>{-1, -1, -1}));
}

TEST_F(SaveWorldTest, WeddingsOutOfShapeAreReadWithDefaults) {
  castPony("Ala", 1);
  // A complete wedding apart from its guests, so the lines counted below come from the guest keys
  // alone.
  const std::string wedding =
      "kuc1=\"Ala#1#0#0#0#0\"\nkuc2=\"NULL\"\nmiejsce=1\njedzenie=1\nmuza=1\nzaliczony=0\n"
      "data=1,2,3\n";
  struct Case {
    const char* what;
    std::string group;
    int weddings;
    int guests;
    int lines;
  } cases[] = {
      {"no weddings", "", 0, 0, 1},
      // The count and the guest past it are two lines.
      {"a negative guest count",
       "ilosc=1\ns1{\n" + wedding + "goscie=-5\ng1=\"Ala#1#0#0#0#0\"\n}\n", 1, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts with one wedding in the game, so the case without any shows that the reader clears
    // the list.
    listaSlubow = {std::make_shared<TSlub>()};
    auto f = CreateTSCFile();
    f->loadFromText("Profile{\nsluby{\n" + c.group + "}\n}\n");
    LoadState s(saveio::Reader(f, "Ann.prof"));
    wczytajSluby(s);
    EXPECT_EQ(listaSlubow.size(), std::size_t(c.weddings));
    if (!listaSlubow.empty()) {
      EXPECT_EQ(listaSlubow.front()->listaZaproszonych.size(), std::size_t(c.guests));
      for (const auto& g : listaSlubow.front()->listaZaproszonych) EXPECT_NE(g, nullptr);
    }
    EXPECT_EQ(s.in.problems(), c.lines);
  }
}

// Two kinds of gaps are kept apart here: a wedding without its group becomes a blank wedding, a
// guest without a key or without a pony becomes an empty pointer. In both cases those that follow
// keep their positions.
TEST_F(SaveWorldTest, AMissingWeddingKeepsItsPlaceAndAGuestWhoIsNoPonyKeepsAnEmptyOne) {
  auto ala = castPony("Ala", 1);
  auto bo = castPony("Bo", 2);
  // Gives the braces and contents that follow a group name such as s1, complete except for the
  // guest lines, which each case supplies.
  const auto wedding = [](const std::string& guests) {
    return "{\nkuc1=\"Ala#1#0#0#0#0\"\nkuc2=\"Bo#2#0#0#0#0\"\nmiejsce=2\njedzenie=1\nmuza=3\n"
           "zaliczony=0\ndata=1,2,3\n" + guests + "}\n";
  };
  const std::string ala1 = "g1=\"Ala#1#0#0#0#0\"\n";
  const std::string bo3 = "g3=\"Bo#2#0#0#0#0\"\n";
  struct Case {
    const char* what;
    std::string group;
    std::size_t weddings;
    bool secondEmpty;  // wedding 2 is missing and stands empty
    std::vector<std::shared_ptr<TKucyk>> guests;  // the first places of wedding 1
    std::size_t places;                           // all its places
    std::string line;                             // the first line printed; "" for none
    bool lost;                                    // the load lost part of the game
  } cases[] = {
      {"a wedding missing in the middle",
       "ilosc=3\ns1" + wedding("goscie=0\n") + "s3" + wedding("goscie=0\n"),
       3,
       true,
       {},
       0,
       "The key Profile::sluby::s2::kuc1 does not exist in Ann.prof",
       true},
      {"a wedding missing at the end",
       "ilosc=2\ns1" + wedding("goscie=0\n"),
       2,
       true,
       {},
       0,
       "The key Profile::sluby::s2::kuc1 does not exist in Ann.prof",
       true},
      {"a count of weddings above the cap",
       "ilosc=1000000000.0\ns1" + wedding("goscie=0\n") + "s3" + wedding("goscie=0\n"),
       10000,
       true,
       {},
       0,
       "Ann.prof: Profile::sluby::ilosc is above 10000; 10000",
       true},
      // The writer numbers its guests without a gap: one was lost.
      {"a guest missing in the middle",
       "ilosc=1\ns1" + wedding("goscie=3\n" + ala1 + bo3),
       1,
       false,
       {ala, nullptr, bo},
       3,
       "The key Profile::sluby::s1::g2 does not exist in Ann.prof",
       true},
      // What the writer makes of an empty place: nothing lost, the missing-key line.
      {"more places than guest keys",
       "ilosc=1\ns1" + wedding("goscie=3\n" + ala1),
       1,
       false,
       {ala, nullptr, nullptr},
       3,
       "The key Profile::sluby::s1::g2 does not exist in Ann.prof",
       false},
      {"a guest naming no pony",
       "ilosc=1\ns1" + wedding("goscie=2\ng1=\"Zed#0#0#0#0#0\"\ng2=\"Ala#1#0#0#0#0\"\n"),
       1,
       false,
       {nullptr, ala},
       2,
       "Ann.prof: Profile::sluby::s1::g1 names no pony (\"Zed#0#0#0#0#0\"); none",
       false},
      {"a count of guests above the cap",
       "ilosc=1\ns1" + wedding("goscie=1000000000.0\n" + ala1 + bo3),
       1,
       false,
       {ala, nullptr, bo, nullptr},
       10000,
       "Ann.prof: Profile::sluby::s1::goscie is above 10000; 10000",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    listaSlubow.clear();
    auto f = CreateTSCFile();
    f->loadFromText("Profile{\nsluby{\n" + c.group + "}\n}\n");
    LoadState s(saveio::Reader(f, "Ann.prof"));
    printed.clear();
    wczytajSluby(s);
    ASSERT_EQ(listaSlubow.size(), c.weddings);
    const TSlub& first = *listaSlubow.front();
    EXPECT_EQ(first.kuc1, ala);
    EXPECT_EQ(first.kuc2, bo);
    EXPECT_EQ(first.muza, 3);
    if (c.secondEmpty) {
      // A blank wedding has a date of zeros, which differs from the -1 of a wedding that has no
      // date yet.
      const TSlub& second = **std::next(listaSlubow.begin());
      EXPECT_EQ(second.kuc1, nullptr);
      EXPECT_TRUE(second.listaZaproszonych.empty());
      EXPECT_EQ(second.miejsce, 0);
      EXPECT_EQ(second.dataSlubu.day, 0);
      EXPECT_EQ(second.dataSlubu.year, 0);
    }
    ASSERT_EQ(first.listaZaproszonych.size(), c.places);
    // Compares just the places the case lists. With the count cut to 10000, that is the first
    // four: Ala, a gap, Bo and another gap.
    EXPECT_EQ(std::vector<std::shared_ptr<TKucyk>>(
                  first.listaZaproszonych.begin(),
                  std::next(first.listaZaproszonych.begin(), long(c.guests.size()))),
              c.guests);
    if (c.line.empty())
      EXPECT_EQ(printed, std::vector<std::string>{});
    else
      EXPECT_EQ(printed.front(), c.line);
    EXPECT_LE(printed.size(), 23u);
    // Missing weddings, counts that were cut and a gap between guest keys are losses. A guest who
    // names no pony and places behind the last guest key are not, since the writer itself can
    // produce both.
    EXPECT_EQ(s.in.losses() > 0, c.lost);
    // Saved again, every place counts and only the ponies are numbered; the next load
    // finds the same places, the ponies first.
    only({&SaveSteps::zapiszSluby});
    const std::string text = save();
    EXPECT_NE(text.find("goscie=" + std::to_string(c.places) + "."), std::string::npos);
    EXPECT_NE(text.find("ilosc=" + std::to_string(c.weddings) + "."), std::string::npos);
    // For example, the guests {none, Ala} hold one pony, so the new file has a g1 and must not
    // have a g2, though it still says goscie=2.
    const auto ponies =
        std::count_if(c.guests.begin(), c.guests.end(), [](const auto& g) { return g != nullptr; });
    EXPECT_EQ(text.find("g" + std::to_string(ponies + 1) + "="), std::string::npos);
    // Puts all writers back, because a file with nothing but the weddings would not load as a
    // whole game.
    saveSteps() = base;
    load(save());
    // The empty places, now behind the ponies, come back with their missing-key lines.
    EXPECT_EQ(profile.bladOdczytu, TProfile::kReadWhole);
    // Allows two kinds of lines and no other: one that starts with a guest key of the first
    // wedding, and the one that sums up further lines about the same group.
    for (const auto& l : problems())
      EXPECT_TRUE(l.rfind("The key Profile::sluby::s1::g", 0) == 0 ||
                  l.find("more lines about its entries") != std::string::npos)
          << l;
    EXPECT_EQ(listaSlubow.front()->listaZaproszonych.size(), c.places);
  }
}

// A guest whose id names no pony keeps an empty place: the count survives a save and a
// second load, the empty place moving behind the ponies.
TEST_F(SaveWorldTest, AGuestWhoIsNoPonyKeepsItsPlaceThroughASaveAndASecondLoad) {
  auto ala = castPony("Ala", 1), bo = castPony("Bo", 2), cy = castPony("Cy", 3);
  // Made without castPony, so the game does not know this pony. The pointer is not empty, though,
  // so the writer numbers it like any guest and the gap appears on loading.
  auto ghost = std::make_shared<TKucyk>();
  ghost->imie = "Ghost";
  listaSlubow = {plannedWedding(ala, bo, {cy, ghost, ala})};
  const std::string first = save();
  EXPECT_NE(first.find("\t\t\tg2=\"Ghost#0#0#0#0#0\"\n"), std::string::npos);

  load(first);
  EXPECT_EQ(problems(), std::vector<std::string>{saveFile("Ann.prof") +
                                                 ": Profile::sluby::s1::g2 names no pony "
                                                 "(\"Ghost#0#0#0#0#0\"); none"});
  EXPECT_EQ(profile.bladOdczytu, TProfile::kReadWhole);
  // The ghost is in the middle of the list, so this shows that its place stays between the other
  // two after the first load.
  EXPECT_EQ(listaSlubow.front()->listaZaproszonych,
            (std::list<std::shared_ptr<TKucyk>>{cy, nullptr, ala}));
  const std::string second = save();
  // The count is still 3, but Ala has moved up from g3 to g2. The keys of the group stand in
  // another order than in AWeddingIsWrittenWithTheGuestsThatArePonies, so the two expected texts
  // can't be shared.
  EXPECT_NE(second.find("\tsluby{\n"
                        "\t\tilosc=1.00000000\n"
                        "\t\ts1{\n"
                        "\t\t\tkuc2=\"Bo#2#0#0#0#0\"\n"
                        "\t\t\tkuc1=\"Ala#1#0#0#0#0\"\n"
                        "\t\t\tdata=19.0000000,4.00000000,2.00000000\n"
                        "\t\t\tmuza=1.00000000\n"
                        "\t\t\tmiejsce=3.00000000\n"
                        "\t\t\tg2=\"Ala#1#0#0#0#0\"\n"
                        "\t\t\tg1=\"Cy#3#0#0#0#0\"\n"
                        "\t\t\tgoscie=3.00000000\n"
                        "\t\t\tzaliczony=0.00000000\n"
                        "\t\t\tjedzenie=2.00000000\n"
                        "\t\t}\n"
                        "\t}\n"),
            std::string::npos)
      << second;

  // No g3: the place the writer counted without a key comes back empty, with the
  // missing-key line and no loss.
  load(second);
  EXPECT_EQ(problems(), std::vector<std::string>{"The key Profile::sluby::s1::g3 does not exist in " +
                                                 saveFile("Ann.prof")});
  EXPECT_EQ(profile.bladOdczytu, TProfile::kReadWhole);
  EXPECT_EQ(listaSlubow.front()->listaZaproszonych,
            (std::list<std::shared_ptr<TKucyk>>{cy, ala, nullptr}));
  // From here on the text is stable: the empty place is already last, and a further save changes
  // nothing.
  EXPECT_EQ(save(), second);
}

// ---- rain ----

TEST_F(SaveWorldTest, ARainSpellInProgressFallsOnAfterALoad) {
  auto own = castPony("Ala", 1);
  auto stranger = castPony("Bo", 2, 1);
  // A spell from 14:00 lasting 90 minutes ends at 15:30, or minute 930. At 15:29, minute 929, one
  // minute is left; at 15:30 it is over, and at 13:59 it has not begun. A spell at hour 24 has not
  // begun at 23:59 either, while one at hour 0 is running at 0:10 with 20 of its 30 minutes left.
  struct Case {
    int hour, minute;
    int rain, rainHour, length;
    int left;  // minutes of rain after the load; 0 none
  } cases[] = {
      {14, 0, 1, 14, 90, 90}, {15, 29, 1, 14, 90, 1},  {13, 59, 1, 14, 90, 0},
      {15, 30, 1, 14, 90, 0}, {23, 59, 1, 24, 240, 0}, {14, 30, 0, 14, 90, 0},
      {0, 10, 1, 0, 30, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    WorldTime->ustawDate(5, 3, 1, c.hour, c.minute);
    gazeta->czyDeszcz = c.rain;
    gazeta->godzinaDeszczu = c.rainHour;
    gazeta->czasTrwania = c.length;
    // The rain of the game before stops with the load.
    Deszcz->Create(500, 200);
    // Resuming the rain must leave this value alone for both ponies, since the save already holds
    // it as it stood during the spell.
    own->Cechy[4] = 60;
    stranger->Cechy[4] = 50;
    const std::string text = save();
    load(text);
    if (c.left > 0) {
      // The shower is set to begin at the current minute and to end after the minutes still due,
      // so the difference of the two times is the rest of the spell.
      EXPECT_EQ(Deszcz->maxLifeTime - Deszcz->lifeTime, c.left);
      EXPECT_EQ(Deszcz->lifeTime, WorldTime->liczbaMinut());
      // The strength of the rain is not among the forecast's keys, so only its range can be
      // checked after a load.
      EXPECT_GE(Deszcz->gestosc, 150);
      EXPECT_LE(Deszcz->gestosc, 300);
    } else {
      EXPECT_EQ(Deszcz->gestosc, 0);
    }
    EXPECT_EQ(own->Cechy[4], 60);
    EXPECT_EQ(stranger->Cechy[4], 50);
  }
}

// ---- the world as a whole ----

class WorldRoundTripTest : public SaveWorldTest {
 protected:
  // Builds a game that is already in the form a load leaves it in: two items, four offers, guests
  // who are all known ponies, and quests of known types. Tests that need something else change it
  // afterwards.
  void SetUp() override {
    SaveWorldTest::SetUp();
    ala = castPony("Ala", 1);
    bo = castPony("Bo", 2);
    // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
    // of "ania" is one. Joined, the second escape would read as \x81a.
    cy = castPony(
        "\xc5\x81"
        "ania",
        3);
    // The quote and the backslash in this name are characters the file has to escape, so the round
    // trip tests the quoting as well.
    di = castPony("Ala\"B\\", 4, 1);
    KasaGracza->cash = 1234;
    WorldTime->ustawDate(12, 5, 2, 10, 30);
    WorldTime->licznikTygodnia = 3;
    WorldTime->warunek = 2;
    WorldTime->wartosc = 500;
    WorldTime->startowyDzienMiesiaca = 1;
    // Cell 11 is the 12th of the month, the current day. Its couple is the same as the party's
    // below, which keeps the party unchanged by a load.
    WorldTime->dzien[11]->rodzajKonkursu = 3;
    WorldTime->dzien[11]->kuc1 = ala;
    WorldTime->dzien[11]->kuc2 = bo;
    WorldTime->dzien[15]->rodzajKonkursu = 1;
    WorldTime->dzien[15]->nagroda = {300, 150, 75};
    for (int typ : {1, 2}) {
      auto q = std::make_shared<TQuestDecyzyjny>();
      q->typ = typ;
      listaQuestowD.push_back(q);
    }
    questyD->nastepny = 9000;
    // The pending quests point at the objects of the list above in reverse order, so a load that
    // restored them in list order would change the second save.
    questyD->listaZdazen = {listaQuestowD.back(), listaQuestowD.front()};
    farma->listaChmur.push_back(cloud(0.75f, 45, 300.5f, 100, 2, 2, 750, 0.5f, 690));
    park->listaChmur.push_back(cloud(0.5f, 90, 20, 40, 1, 1, 900, 0.25f, 700));
    gazeta->listaInformacji = {news("Wedding"), news("Results", 1, "Cy")};
    gazeta->listaOfertPracy = {offer(1, 1, 1), offer(1, 2, 2), offer(3, 1, 7), offer(2, 4, 9)};
    // The rain lasts from 10:00 to 11:00 and the clock stands at 10:30, so the load also goes
    // through resuming a shower.
    gazeta->czyDeszcz = 1;
    gazeta->godzinaDeszczu = 10;
    gazeta->czasTrwania = 60;
    gazeta->czyChmurka = 1;
    gazeta->godzinaChmur = 20;
    gazeta->czasChmur = 30;
    gazeta->gestoscChmur = 4;
    party->wybraneJedzenie = 1;
    party->wybranaMuzyka = 2;
    party->wybraneMiejsce = 3;
    party->akcja = "GRAMY";
    party->mlodyKucyk1 = ala;
    party->mlodyKucyk2 = bo;
    auto w = std::make_shared<TSlub>();
    w->kuc1 = cy;
    w->kuc2 = di;
    w->listaZaproszonych = {ala, di, bo};
    w->miejsce = 2;
    w->dataSlubu = TData{};
    w->dataSlubu.day = 13;
    w->dataSlubu.month = 5;
    w->dataSlubu.year = 2;
    listaSlubow = {w};
  }

  std::shared_ptr<TKucyk> ala, bo, cy, di;
};

TEST_F(WorldRoundTripTest, AGameInItsNormalFormSavesLoadsAndSavesTheSameFile) {
  // The place is part of the save and affects how the party is handled, so the round trip runs
  // once away from the party and once at it.
  for (const char* place : {"FARMA", "WESELE"}) {
    SCOPED_TRACE(place);
    // The party's couple is today's, as a resumed party has it.
    party->mlodyKucyk1 = ala;
    party->mlodyKucyk2 = bo;
    const std::string first = save(place);
    load(first);
    expectNoProblems();
    // Compares the whole text, so any change of value, order or number format between the two
    // saves is noticed.
    EXPECT_EQ(save(place), first);
  }
  // Names the file must quote come back whole.
  EXPECT_EQ(listaSlubow.front()->kuc1, cy);
  EXPECT_EQ(listaSlubow.front()->kuc2, di);
}

TEST_F(WorldRoundTripTest, AnyGameSettlesInItsNormalFormAfterOneLoad) {
  // What follows adds to the normal game things a load does not keep as they are: an unknown
  // guest, a quest of an unknown type, a third item, a moved view and another couple at the party.
  auto ghost = std::make_shared<TKucyk>();
  ghost->imie = "Ghost";
  auto unknown = std::make_shared<TQuestDecyzyjny>();
  unknown->typ = 77;
  questyD->listaZdazen.push_back(unknown);
  gazeta->listaInformacji.push_back(news("Third"));
  party->ox = 3;
  party->osx = -20;
  party->mlodyKucyk1 = cy;
  listaSlubow.front()->listaZaproszonych.push_front(ghost);
  const std::string save1 = save("WESELE");

  // What one load makes of it: the third item gone, the party's view at its origin with
  // today's couple, the quest no one knows gone, the guest no one knows an empty place.
  questyD->listaZdazen.pop_back();
  gazeta->listaInformacji.pop_back();
  party->ox = party->osx = 0;
  party->mlodyKucyk1 = ala;
  listaSlubow.front()->listaZaproszonych.front() = nullptr;
  const std::string normal = save("WESELE");
  EXPECT_NE(normal, save1);

  load(save1);
  // The lines are for the guest and the quest no one knows; the third item and the party's view
  // are dropped in silence.
  EXPECT_EQ(problemLines(), 2);
  const std::string save2 = save("WESELE");
  EXPECT_EQ(save2, normal);
  load(save2);
  // The empty place, behind the ponies now, is the one key the writer leaves out.
  EXPECT_EQ(problems(), std::vector<std::string>{"The key Profile::sluby::s1::g4 does not exist in " +
                                                 saveFile("Ann.prof")});
  EXPECT_EQ(listaSlubow.front()->listaZaproszonych,
            (std::list<std::shared_ptr<TKucyk>>{ala, di, bo, nullptr}));
  EXPECT_EQ(save("WESELE"), save2);
}

// Damaged saves load what they can, with one line for each value not taken.
TEST_F(WorldRoundTripTest, ADamagedSaveLoadsWithDefaults) {
  // A file of one byte per character, to be edited as text.
  cy->imie = "Cy";
  const std::string good = save();
  // Each case replaces one piece of a good save, so the number of lines is the cost of that damage
  // alone. A date with several bad parts still costs one line, and so do the three guests left
  // beyond a negative count, next to the line for the count.
  struct Case {
    const char* what;
    std::string from, to;
    int lines;
  } cases[] = {
      {"a goal of one piece", "Warunek=\"2 500 0\"", "Warunek=\"3\"", 1},
      {"a date out of range", "Data=12.0000000,5.00000000,2.00000000,10.0000000,30.0000000",
       "Data=99,13,0,25,61", 1},
      {"a pony count beyond reason", "LiczbaKucykow=4.00000000", "LiczbaKucykow=1000000000.0", 1},
      // Cut, and the clouds past the one saved read as clouds of zeros: twenty lines for
      // the first of them and one counting the rest.
      {"a cloud count beyond reason", "iloscFarma=1.00000000", "iloscFarma=1000000000.0", 22},
      {"a negative guest count", "goscie=3.00000000", "goscie=-5", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = good;
    const auto at = text.find(c.from);
    // If the writer's format changes and the piece is no longer found, the case stops here instead
    // of loading an undamaged save.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    load(text);
    EXPECT_EQ(problemLines(), c.lines);
  }
}

TEST_F(WorldRoundTripTest, ASaveCutAnywhereLoadsWithoutHarm) {
  cy->imie = "Cy";
  const std::string good = save("WESELE");
  for (int tenth = 1; tenth < 10; ++tenth) {
    SCOPED_TRACE(tenth);
    // Multiplies before dividing, so the cuts fall evenly over the whole length. Nothing is
    // expected of the cut file itself beyond surviving the load.
    load(good.substr(0, good.size() * std::size_t(tenth) / 10));
    // What was read saves as a whole file.
    save("WESELE");
    // Reads the file the save has just put on disk, so this is a full pass through writer and
    // reader: however little was loaded, the new file must be complete.
    load(testutil::readFile(saveFile("Ann.prof")));
    EXPECT_EQ(profile.bladOdczytu, TProfile::kReadWhole);
  }
  std::string utf16;
  // A zero byte after each character gives the text as little-endian UTF-16 without a byte order
  // mark, which works because the save has one byte per character.
  for (char ch : good) {
    utf16 += ch;
    utf16 += '\0';
  }
  EXPECT_EQ(load(utf16), "");
  // The ponies of the last round were still in the game before this load, so an empty list shows
  // that nothing of the old game stays behind.
  EXPECT_TRUE(listaKucykow.empty());
}

}  // namespace
