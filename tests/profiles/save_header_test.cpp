/*
 * Checks how a profile's header, quest queue and wedding-party group are written to text and read
 * back. SetUp fills the world with fixed values, and the tests compare the exact text from save()
 * or pass a text to load() and look at the globals afterwards. Malformed input goes straight to
 * one reading step through a LoadState built on a short text, where the number of reported
 * problems is checked too. Several tests change the live values between saving and loading, so
 * that a match must come from the text.
 */
#include <climits>
#include <string>
#include <vector>

#include "foundation/tsc/tsc_api.h"
#include "support/planned_wedding.h"
#include "world_save_fixture.h"

namespace {

using profiletest::MapWesele;
using profiletest::WorldSaveTest;

// The toy placer holds toys bought for 40.
class PendingToys : public TStawiacz {
 public:
  // The header adds this to the cash in hand: the 210 set in SetUp is written as Konto=250.000000.
  // A load gets just the sum and returns it as cash.
  long long pendingValue() const override { return 40; }
};

// A reading step run on a text of its own.
struct Reading {
  explicit Reading(const std::string& text) : state(saveio::Reader(file(text), "Ann.prof")) {}
  static TSCFilePtr file(const std::string& text) {
    auto f = CreateTSCFile();
    f->loadFromText(text);
    return f;
  }
  LoadState state;
};

class SaveHeaderTest : public WorldSaveTest {
 protected:
  void SetUp() override {
    WorldSaveTest::SetUp();
    // The exact comparisons rely on a short file: with these steps a save ends in an empty Kucyki
    // group, right after the header and the quest queue.
    only({&SaveSteps::zapiszNaglowek, &SaveSteps::zapiszQuestyD, &SaveSteps::zapiszWesele});
    stawiacz = std::make_shared<PendingToys>();
    KasaGracza->cash = 210;
    WorldTime->ustawDate(5, 3, 1, 14, 7);
    WorldTime->licznikTygodnia = 4;
    questyD->nastepny = 600000;
    // Two quests share type 3. The queue is saved as types, so a load can't tell them apart, and
    // the tests expect the earlier one back.
    for (int typ : {1, 3, 3}) {
      auto q = std::make_shared<TQuestDecyzyjny>();
      q->typ = typ;
      listaQuestowD.push_back(q);
    }
    q1 = listaQuestowD.front();
    q3 = *std::next(listaQuestowD.begin());
  }

  std::shared_ptr<TQuestDecyzyjny> q1, q3;
};

TEST_F(SaveHeaderTest, TheHeaderKeysStandInTheFileInTheirOrder) {
  questyD->listaZdazen = {q3, q1, nullptr, q3};
  const std::string tail =
      "\tmiejsce=\"FARMA\"\n"
      "\tquestyD=\"600000 3 1 3 \"\n"
      "\tKucyki{\n\t}\n}\n";
  const std::string date = "\tData=5.00000000,3.00000000,1.00000000,14.0000000,7.00000000\n";
  // The key stands twice in the file, and since the whole text is compared, both lines count.
  const std::string week = "\tlicznikTygodnia=4.00000000\n\tlicznikTygodnia=4.00000000\n";
  // A goal of kind 3 changes more than its own keys: kucScenario comes before Konto, dodWarunek
  // after it, and the date moves up ahead of the pony count. In the other cases the date follows
  // the week.
  struct Case {
    const char* what;
    int warunek;
    bool foal;
    std::string text;
  } cases[] = {
      {"no goal", 0, false,
       "Profile{\n\trodzaj=\"pelny\"\n\tWarunek=\"0 5 1\"\n\tKonto=250.000000\n"
       "\tLiczbaKucykow=0.00000000\n" +
           week + date + tail},
      {"a goal of kind 2", 2, false,
       "Profile{\n\trodzaj=\"pelny\"\n\tWarunek=\"2 5 1\"\n\tKonto=250.000000\n"
       "\tLiczbaKucykow=0.00000000\n" +
           week + date + tail},
      {"a foal goal before the foal", 3, false,
       "Profile{\n\trodzaj=\"pelny\"\n\tWarunek=\"3 5 1\"\n\tkucScenario=\"NULL\"\n"
       "\tKonto=250.000000\n\tdodWarunek=1.00000000\n" +
           date + "\tLiczbaKucykow=0.00000000\n" + week + tail},
      {"a foal goal with its foal", 3, true,
       "Profile{\n\trodzaj=\"pelny\"\n\tWarunek=\"3 5 1\"\n\tkucScenario=\"Mira#12#0#0#0#0\"\n"
       "\tKonto=250.000000\n\tdodWarunek=1.00000000\n" +
           date + "\tLiczbaKucykow=1.00000000\n" + week + tail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wyczyscKucyki();
    WorldTime->warunek = c.warunek;
    WorldTime->wartosc = 5;
    WorldTime->takNie = 1;
    WorldTime->dodWarunek = 1;
    // The reference cuts the position to a whole number, so 12.7 becomes Mira#12. The cast pony
    // also raises LiczbaKucykow to 1, which is why the ponies are cleared at the start of each
    // pass.
    WorldTime->kucScenario = c.foal ? castPony("Mira", 12.7f) : nullptr;
    EXPECT_EQ(save(), c.text);
  }
}

TEST_F(SaveHeaderTest, TheHeaderComesBack) {
  // The sum passes through a float, which can't hold every whole number above 16777216. 16777177 +
  // 40 is 16777217 and falls to 16777216, the same as the case one lower. INT_MIN + 40 is 40 away
  // from INT_MIN, where floats are 128 apart, so it rounds back to INT_MIN.
  struct Case {
    int cash;
    int loaded;
    // The toy placer's 40 comes back as money; a debt loads as it stands, and so does any sum
    // an int holds, as near as the saved number comes.
  } cases[] = {{210, 250},
               {-20, 20},
               {-5000, -4960},
               {16777177, 16777216},
               {16777176, 16777216},
               {1500000000 - 40, 1500000000},
               {-1500000040, -1500000000},
               {INT_MIN, INT_MIN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cash);
    KasaGracza->cash = c.cash;
    WorldTime->warunek = 2;
    WorldTime->wartosc = 0;
    WorldTime->takNie = 0;
    const std::string text = save();
    // Every value checked below is first set to something else, so one that the load failed to
    // restore would show.
    KasaGracza->cash = 1;
    WorldTime->warunek = WorldTime->wartosc = WorldTime->takNie = 9;
    WorldTime->ustawDate(20, 8, 3, 2, 50);
    WorldTime->licznikTygodnia = 0;
    EXPECT_EQ(load(text), "FARMA");
    EXPECT_EQ(KasaGracza->cash, c.loaded);
    EXPECT_EQ(WorldTime->warunek, 2);
    EXPECT_EQ(WorldTime->wartosc, 0);
    EXPECT_EQ(WorldTime->takNie, 0);
    EXPECT_EQ(WorldTime->day, 5);
    EXPECT_EQ(WorldTime->month, 3);
    EXPECT_EQ(WorldTime->year, 1);
    EXPECT_EQ(WorldTime->g, 14);
    EXPECT_EQ(WorldTime->m, 7);
    EXPECT_EQ(WorldTime->licznikTygodnia, 4);
  }
}

TEST_F(SaveHeaderTest, APonyCountGoesToThePonyBlock) {
  castPony("Mira", 1);
  castPony("Bo", 2, 1);
  const std::string text = save();
  int handed = -1;
  // Replaces the pony stage to catch what it is given. The header step leaves the count in
  // LoadState for it; a -1 at the end would mean that the stage never ran.
  saveSteps().wczytajKucyki = [&](LoadState& s) { handed = s.liczbaKucykow; };
  load(text);
  EXPECT_EQ(handed, 2);
}

// Each value the header cannot take as it stands costs one line and takes its default.
TEST_F(SaveHeaderTest, AHeaderOutOfShapeIsReadWithDefaults) {
  const std::string konto = "\tKonto=5.0\n\tLiczbaKucykow=2.0\n";
  // Problems are counted per key, not per value: 99,13,0,25,61 has five values out of range, costs
  // one line and is clamped to 30,12,1,23,59. Missing goal pieces read 0. Pieces past the third
  // are dropped without a report, so a goal of 1, two blanks, 2 and 3 reads as 1, 0, 2.
  struct Case {
    const char* what;
    std::string keys;
    std::vector<int> goal;  // warunek, wartosc, takNie
    std::vector<int> date;  // day, month, year, hour, minute
    int week;
    int ponies;
    int lines;
  } cases[] = {
      {"a whole header",
       "\twarunek=\"2 7 1\"\n\tdata=5,3,1,14,7\n\tlicznikTygodnia=4\n",
       {2, 7, 1},
       {5, 3, 1, 14, 7},
       4,
       2,
       0},
      {"two blanks make an empty piece",
       "\twarunek=\"1  2 3\"\n\tdata=5,3,1,14,7\n"
       "\tlicznikTygodnia=4\n",
       {1, 0, 2},
       {5, 3, 1, 14, 7},
       4,
       2,
       0},
      {"pieces past the third",
       "\twarunek=\"-2 5 1 9\"\n\tdata=5,3,1,14,7\n"
       "\tlicznikTygodnia=4\n",
       {-2, 5, 1},
       {5, 3, 1, 14, 7},
       4,
       2,
       0},
      {"a goal of one piece",
       "\twarunek=\"3\"\n\tdata=5,3,1,14,7\n\tlicznikTygodnia=4\n",
       {3, 0, 0},
       {5, 3, 1, 14, 7},
       4,
       2,
       1},
      {"no goal", "\tdata=5,3,1,14,7\n\tlicznikTygodnia=4\n", {0, 0, 0}, {5, 3, 1, 14, 7}, 4, 2, 1},
      {"a date out of range",
       "\twarunek=\"2 7 1\"\n\tdata=99,13,0,25,61\n"
       "\tlicznikTygodnia=4\n",
       {2, 7, 1},
       {30, 12, 1, 23, 59},
       4,
       2,
       1},
      {"a date below range",
       "\twarunek=\"2 7 1\"\n\tdata=0,-1,-5,-1,-1\n"
       "\tlicznikTygodnia=4\n",
       {2, 7, 1},
       {1, 1, 1, 0, 0},
       4,
       2,
       1},
      {"no date",
       "\twarunek=\"2 7 1\"\n\tlicznikTygodnia=4\n",
       {2, 7, 1},
       {1, 1, 1, 0, 0},
       4,
       2,
       1},
      {"a date of two values",
       "\twarunek=\"2 7 1\"\n\tdata=5,3\n\tlicznikTygodnia=4\n",
       {2, 7, 1},
       {5, 3, 1, 0, 0},
       4,
       2,
       1},
      {"a weekday past Sunday",
       "\twarunek=\"2 7 1\"\n\tdata=5,3,1,14,7\n"
       "\tlicznikTygodnia=9\n",
       {2, 7, 1},
       {5, 3, 1, 14, 7},
       6,
       2,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Leftovers of an earlier foal goal. The step has to clear both fields itself, since these
    // texts have no kucScenario or dodWarunek key to overwrite them.
    WorldTime->kucScenario = castPony("Old", 3);
    WorldTime->dodWarunek = 1;
    // The cases spell warunek and data in lower case while the writer puts Warunek and Data, so
    // this also needs a key lookup that ignores case.
    Reading r("Profile{\n" + konto + c.keys + "}\n");
    wczytajPodstawy(r.state);
    EXPECT_EQ(KasaGracza->cash, 5);
    EXPECT_EQ(r.state.liczbaKucykow, c.ponies);
    EXPECT_EQ((std::vector<int>{WorldTime->warunek, WorldTime->wartosc, WorldTime->takNie}),
              c.goal);
    EXPECT_EQ((std::vector<int>{WorldTime->day, WorldTime->month, WorldTime->year, WorldTime->g,
                                WorldTime->m}),
              c.date);
    EXPECT_EQ(WorldTime->licznikTygodnia, c.week);
    EXPECT_EQ(r.state.in.problems(), c.lines);
    // The goal that came before is gone with its pony.
    EXPECT_EQ(WorldTime->kucScenario, nullptr);
    EXPECT_EQ(WorldTime->dodWarunek, 0);
  }
}

TEST_F(SaveHeaderTest, APonyCountBeyondReasonIsCut) {
  // A billion fits in an int, so the cut comes from the reader's own limit on counts and not from
  // overflow.
  Reading r("Profile{\n\tLiczbaKucykow=1000000000.0\n}\n");
  wczytajPodstawy(r.state);
  EXPECT_EQ(r.state.liczbaKucykow, saveio::kMaxCount);
}

TEST_F(SaveHeaderTest, TheQuestQueueIsWrittenByType) {
  // A blank follows each number, the last one included, so an empty queue is still saved with a
  // blank at its end.
  struct Case {
    std::vector<std::shared_ptr<TQuestDecyzyjny>> queue;
    const char* text;
  } cases[] = {
      {{q3, q1, q3}, "600000 3 1 3 "},
      {{}, "600000 "},
      // An empty entry writes nothing.
      {{nullptr, q1}, "600000 1 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    questyD->listaZdazen.assign(c.queue.begin(), c.queue.end());
    const std::string text = save();
    EXPECT_NE(text.find("\tquestyD=\"" + std::string(c.text) + "\"\n"), std::string::npos);
  }
}

TEST_F(SaveHeaderTest, TheQuestQueueComesBackFromKnownTypes) {
  auto q3b = listaQuestowD.back();
  // A type without a quest, such as 9, is skipped with one line, and the types around it are kept.
  // Blanks at either end, like the one the writer leaves, give no entry and no report. An empty
  // text reads as 0 with an empty queue and costs nothing, but a missing key costs a line.
  struct Case {
    const char* what;
    const char* key;  // the whole key line, or nothing
    int nastepny;
    std::vector<std::shared_ptr<TQuestDecyzyjny>> queue;
    int lines;
  } cases[] = {
      {"types in order", "questyD=\"600000 3 1 3 \"", 600000, {q3, q1, q3}, 0},
      {"blanks around", "questyD=\" \\t600000 1 \\n\"", 600000, {q1}, 0},
      {"no quest waiting", "questyD=\"600000 \"", 600000, {}, 0},
      {"a type no quest has", "questyD=\"77 1 9 3 \"", 77, {q1, q3}, 1},
      {"an empty text", "questyD=\"\"", 0, {}, 0},
      {"no key", "", 0, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    questyD->nastepny = 5;
    // The old queue holds the second quest of type 3. Finding q3 afterwards shows that the load
    // replaces the queue instead of adding to it, and that a type leads to the first quest that
    // has it.
    questyD->listaZdazen = {q3b, q3b};
    Reading r("Profile{\n\t" + std::string(c.key) + "\n}\n");
    wczytajQuestyD(r.state);
    EXPECT_EQ(questyD->nastepny, c.nastepny);
    EXPECT_EQ(std::vector<std::shared_ptr<TQuestDecyzyjny>>(questyD->listaZdazen.begin(),
                                                            questyD->listaZdazen.end()),
              c.queue);
    EXPECT_EQ(r.state.in.problems(), c.lines);
  }
}

TEST_F(SaveHeaderTest, APartyInProgressIsWrittenInItsOwnGroup) {
  party->wybraneJedzenie = 1;
  party->wybranaMuzyka = 3;
  party->wybraneMiejsce = 2;
  party->akcja = "GRAMY";
  party->ox = 1;
  party->oy = 2;
  party->osx = -40;
  party->osy = 200;
  struct Case {
    const char* what;
    bool couple;
    const char* k1;
    const char* k2;
  } cases[] = {{"without a couple", false, "NULL", "NULL"},
               {"with its couple", true, "Ala#1#0#0#0#0", "Bo#2#0#0#0#0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    party->mlodyKucyk1 = c.couple ? castPony("Ala", 1) : nullptr;
    party->mlodyKucyk2 = c.couple ? castPony("Bo", 2) : nullptr;
    const std::string text = save("WESELE");
    // The order of the keys is fixed and not the obvious one: the second pony comes before the
    // first, and osy and osx stand between ox and oy. Joining the neighbouring lines to the block
    // makes the search check its place too, between questyD and Kucyki.
    const std::string block = std::string("\twesele{\n") + "\t\tmlodyKucyk2=\"" + c.k2 +
                              "\"\n\t\tmlodyKucyk1=\"" + c.k1 +
                              "\"\n"
                              "\t\tMiejsce=2.00000000\n"
                              "\t\tMuzyka=3.00000000\n"
                              "\t\tZywnosc=1.00000000\n"
                              "\t\takcja=\"GRAMY\"\n"
                              "\t\tox=1.00000000\n"
                              "\t\tosy=200.000000\n"
                              "\t\tosx=-40.0000000\n"
                              "\t\toy=2.00000000\n"
                              "\t}\n"
                              "\tKucyki{\n";
    EXPECT_NE(text.find("\tquestyD=\"600000 \"\n" + block), std::string::npos) << text;
  }
  // Saved anywhere else, the party has no group.
  for (const char* place : {"FARMA", "PARK", "wesele"})
    EXPECT_EQ(save(place).find("wesele{"), std::string::npos) << place;
}

TEST_F(SaveHeaderTest, ASavedPartyResumesWithTodaysCouple) {
  only({&SaveSteps::zapiszNaglowek, &SaveSteps::zapiszWesele, &SaveSteps::zapiszKalendarz});
  auto ala = castPony("Ala", 1), bo = castPony("Bo", 2), cy = castPony("Cy", 3);
  WorldTime->ustawDate(6, 3, 1, 18, 0);
  // The cells count from 0, so day 6 is cell 5.
  WorldTime->dzien[5]->kuc1 = ala;
  WorldTime->dzien[5]->kuc2 = bo;
  party->wybraneJedzenie = 2;
  party->wybranaMuzyka = 1;
  party->wybraneMiejsce = 3;
  party->akcja = "PREZENTY";
  party->ox = 4;
  party->osy = 77;
  // The group's own ids name no wedding's couple: not what the party takes.
  party->mlodyKucyk1 = cy;
  party->mlodyKucyk2 = cy;
  const std::string text = save("WESELE");
  // A fresh party has none of the saved choices. It must also go into the global wesele, which is
  // the one the load fills; party keeps access to its list of loaded maps.
  party = std::make_shared<MapWesele>();
  wesele = party;

  EXPECT_EQ(load(text), "WESELE");
  EXPECT_EQ(profile.miejsceStartu, "WESELE");
  EXPECT_EQ(party->maps, std::vector<std::string>{"dane/wesele3.tsc"});
  EXPECT_EQ(party->wybraneJedzenie, 2);
  EXPECT_EQ(party->wybranaMuzyka, 1);
  EXPECT_EQ(party->wybraneMiejsce, 3);
  EXPECT_EQ(party->akcja, "PREZENTY");
  EXPECT_EQ(party->mlodyKucyk1, ala);
  EXPECT_EQ(party->mlodyKucyk2, bo);
  // ox and osy were 4 and 77 when the party was saved, but a resumed party has them at 0.
  EXPECT_EQ(party->ox, 0);
  EXPECT_EQ(party->osy, 0);

  // After midnight today's cell holds no couple.
  WorldTime->dzien[5]->kuc1.reset();
  WorldTime->dzien[5]->kuc2.reset();
  // The party still has Ala and Bo when this text is made. No wedding is planned in this test to
  // confirm them as a couple, so with today's cell empty the resumed party has none.
  const std::string later = save("WESELE");
  load(later);
  EXPECT_EQ(party->mlodyKucyk1, nullptr);
  EXPECT_EQ(party->mlodyKucyk2, nullptr);
  EXPECT_NE(save("WESELE").find("\t\tmlodyKucyk2=\"NULL\"\n\t\tmlodyKucyk1=\"NULL\"\n"),
            std::string::npos);
}

// Saved during Ala and Bo's party on the day of Cy and Di's wedding, booked a week later and
// never begun: the party goes on with its own couple, whether the save holds its wedding held
// (from its start) or not (as older saves did), and the later wedding stays not held.
TEST_F(SaveHeaderTest, ASavedPartyKeepsItsCoupleOnTheDayOfALaterWedding) {
  only({&SaveSteps::zapiszNaglowek, &SaveSteps::zapiszWesele, &SaveSteps::zapiszKalendarz,
        &SaveSteps::zapiszSluby});
  auto ala = castPony("Ala", 1), bo = castPony("Bo", 2), cy = castPony("Cy", 3),
       di = castPony("Di", 4);
  WorldTime->ustawDate(13, 3, 1, 14, 0);
  WorldTime->startowyDzienMiesiaca = 0;
  testutil::planWedding(ala, bo, 6);
  testutil::planWedding(cy, di, 13);
  WorldTime->sprawdzDni();
  // Today's cell holds Cy, so a party that took its couple from the calendar alone would resume
  // with the wrong ponies.
  ASSERT_EQ(WorldTime->dzien[12]->kuc1.get(), cy.get());
  party->wybraneMiejsce = 1;
  party->akcja = "GRAMY";
  // The second pass works on the wedding list left by the first load, so Ala and Bo's wedding has
  // to come back at the front.
  for (int held : {1, 0}) {
    SCOPED_TRACE(held);
    listaSlubow.front()->zaliczony = held;
    party->mlodyKucyk1 = ala;
    party->mlodyKucyk2 = bo;
    const std::string text = save("WESELE");
    // Without this, the couple from before the save could pass for a loaded one.
    party->mlodyKucyk1 = party->mlodyKucyk2 = nullptr;
    EXPECT_EQ(load(text), "WESELE");
    EXPECT_EQ(party->mlodyKucyk1 ? party->mlodyKucyk1->imie : "none", "Ala");
    EXPECT_EQ(party->mlodyKucyk2 ? party->mlodyKucyk2->imie : "none", "Bo");
    ASSERT_EQ(listaSlubow.size(), 2u);
    EXPECT_EQ(listaSlubow.back()->kuc1.get(), cy.get());
    EXPECT_EQ(listaSlubow.back()->zaliczony, 0);
  }
}

TEST_F(SaveHeaderTest, APartyWithoutAVenueResumesOnTheFarm) {
  // The other party tests use venues 1 to 3; these lie on both sides of that range. The party is
  // not resumed, so akcja stays empty and no map is loaded, and the place becomes FARMA at the
  // cost of one line.
  for (int venue : {0, 4, -1}) {
    SCOPED_TRACE(venue);
    party->wybraneMiejsce = venue;
    party->akcja = "START";
    const std::string text = save("WESELE");
    party->akcja.clear();
    EXPECT_EQ(load(text), "FARMA");
    EXPECT_EQ(profile.miejsceStartu, "FARMA");
    EXPECT_TRUE(party->maps.empty());
    EXPECT_EQ(party->akcja, "");
    EXPECT_EQ(problemLines("Wesele::"), 1);
  }
}

TEST_F(SaveHeaderTest, OnlyThePlaceWeseleSpelledSoResumesAParty) {
  party->wybraneMiejsce = 1;
  std::string text = save("WESELE");
  const std::string place = "miejsce=\"WESELE\"";
  // The group written for WESELE stays in the text, so the spelling of the place alone decides
  // that no map is loaded. The group's own Miejsce key isn't hit, as the search respects case.
  text.replace(text.find(place), place.size(), "miejsce=\"wesele\"");
  EXPECT_EQ(load(text), "wesele");
  EXPECT_TRUE(party->maps.empty());
}

}  // namespace
