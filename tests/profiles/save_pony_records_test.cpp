// A pony's identity, history, relations, belongings and food in a saved game, written and
// read by the pony block's hooks on a file made here.
#include "profiles/save_pony_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contests/trofea.h"
#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "engine3d/entity.h"
#include "engine3d/procedural.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_file.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "ponies/kucyk.h"
#include "profiles/save_blocks.h"
#include "support/temp_dir.h"
#include "town/teatr.h"
#include "town/znajomosc.h"
#include "world/kariera.h"
#include "world/world_time.h"

namespace save_pony_records_test {

namespace {

using V = std::vector<std::string>;

// The path of pony n's group, counted from 0. It must spell the names that frame() creates, so
// block(1) is "Profile::Kucyki::Kucyk_1".
std::string block(int n) { return "Profile::Kucyki::Kucyk_" + std::to_string(n); }

// Adds an article of class T to one of the game's catalogue lists and also returns it, so that a
// test can later compare by pointer that a loaded record refers to this very article. The id and
// kind are the pair that a saved entry such as "SZCZOTKA 3" names.
template <class T, class List>
std::shared_ptr<T> article(List& list, int id, const std::string& kind) {
  auto a = std::make_shared<T>();
  a->id = id;
  a->typP = kind;
  list.push_back(a);
  return a;
}

// Adds a show whose UID joins category and id with a dash: show(list, 2, 5) gives "2-5", the text
// a Spektakle entry is saved as.
std::shared_ptr<TSpektakl> show(std::list<std::shared_ptr<TSpektakl>>& list, int category, int id) {
  auto s = std::make_shared<TSpektakl>();
  s->id = id;
  s->UID = std::to_string(category) + "-" + std::to_string(id);
  list.push_back(s);
  return s;
}

// The ponies, catalogues and clock that the records refer to are globals, so this fixture fills
// them before each test and empties them after it. The usual path is pony() to build, save() to
// get the text, then load() or loadBlock() to read it into new ponies. The lines printed on the
// way are caught in `printed` and filtered by reportedIn().
class PonyRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture object, so TearDown has to replace it before the object is
    // gone.
    plat::setPrintSink([this](const std::string& line) { printed.push_back(line); });
    // A static shared by the whole program; TearDown sets it back to 1 for the tests that follow.
    TTSCFile::_Testing = 0;
    WorldTime = std::make_shared<TWorldTime>();
    job = std::make_shared<TZawod>();
    // The one job in the list. A saved zawod of 7 finds it; 13, used further down, finds nothing.
    job->id = 7;
    listaZawodow.push_back(job);
    // Front and back of the list are trophies 1 and 5, and tests pick them by those positions. Ids
    // 0 and 7 stay free for entries that name no trophy.
    for (int id : {1, 2, 5}) {
      auto t = std::make_shared<TTrofeum>();
      t->id = id;
      listaTrofeow.push_back(t);
    }
    brush = article<TOsobisty>(listaRzeczyOsobistych, 3, "SZCZOTKA");
    // Gift and band lie in the same list under different kinds. So a saved "UPOMINEK_K 4" reaches
    // the band, though its own kind is OBRACZKA.
    gift = article<TUpominek>(listaUpominkow, 12, "UPOMINEK_K");
    band = article<TUpominek>(listaUpominkow, 4, "OBRACZKA");
    food2 = article<TZywnosc>(listaZywnosci, 2, "ZYWNOSC");
    food5 = article<TZywnosc>(listaZywnosci, 5, "ZYWNOSC");
    food12 = article<TZywnosc>(listaZywnosci, 12, "ZYWNOSC-TRUJACA");
    // Each show goes into a different list, with UIDs "2-5", "4-1" and "1-12". The list komedie
    // stays empty, and no show here has the UID "3-4".
    play5 = show(sztukiTeatralne, 2, 5);
    drama1 = show(dramaty, 4, 1);
    family12 = show(spektakleRodzinne, 1, 12);
  }

  // Undoes SetUp and whatever the test put into the globals, since a leftover pony or article
  // could be found by the next test. The last loop takes the front anew on each pass and ends only
  // because FreeEntity removes the entity from entity_list.
  void TearDown() override {
    plat::setPrintSink({});
    TTSCFile::_Testing = 1;
    wyczyscKucyki();
    listaZawodow.clear();
    listaTrofeow.clear();
    listaRzeczyOsobistych.clear();
    listaUpominkow.clear();
    listaZywnosci.clear();
    spektakleRodzinne.clear();
    sztukiTeatralne.clear();
    komedie.clear();
    dramaty.clear();
    WorldTime.reset();
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
  }

  // A pony of the game's list, where acquaintances can find it.
  std::shared_ptr<TKucyk> pony(const std::string& name, float x = 0, float z = 0) {
    // Name and position matter together, because an acquaintance is saved as text built from them:
    // Bo at 200, 40 becomes "Bo#200#40#0#0#0". Two ponies of one name are told apart by where they
    // stand.
    auto k = std::make_shared<TKucyk>();
    k->imie = name;
    k->x = x;
    k->z = z;
    listaKucykow.push_back(k);
    return k;
  }

  // A save with the groups of the pony block for `ponies` ponies.
  static TSCFilePtr frame(int ponies) {
    // Builds the groups from the outside in and names the ponies Kucyk_0 to Kucyk_(ponies - 1),
    // matching block().
    auto f = CreateTSCFile();
    CreateTSCGroup(f, "", "Profile");
    CreateTSCGroup(f, "Profile", "Kucyki");
    for (int n = 0; n < ponies; ++n)
      CreateTSCGroup(f, "Profile::Kucyki", "Kucyk_" + std::to_string(n));
    return f;
  }

  // The text of a save holding the listed ponies' second halves.
  static std::string save(const std::vector<std::shared_ptr<TKucyk>>& ponies) {
    // A pony's place in the argument decides its group number. A pony left out gets no group, even
    // when another pony's acquaintance record names it.
    auto f = frame(static_cast<int>(ponies.size()));
    saveio::Writer out(f);
    for (std::size_t n = 0; n < ponies.size(); ++n)
      zapiszKucykaHistorie(out, block(static_cast<int>(n)), *ponies[n]);
    return f->saveToText();
  }

  // The result of loadFromText is not looked at, so a text that breaks off halfway still yields a
  // file with whatever was read. The test with cut saves depends on this.
  static TSCFilePtr parse(const std::string& text) {
    auto f = CreateTSCFile();
    f->loadFromText(text);
    return f;
  }

  // New ponies read from the text by both passes, as the pony block runs them; `setUp`
  // gives each its first-half values (action, place) before pass 1.
  std::vector<std::shared_ptr<TKucyk>> load(const std::string& text, int ponies,
                                            const std::function<void(TKucyk&)>& setUp = {}) {
    // Every missing key's line, not only a load's first.
    saveio::Reader in(parse(text), "t.prof", INT_MAX);
    // Empties the game's list first, so that an acquaintance resolves to a pony made below and not
    // to the one that was saved, which may have the same name and place.
    wyczyscKucyki();
    std::vector<std::shared_ptr<TKucyk>> out;
    // The first pass. setUp has to run before the reads, because they look at the pony's action
    // and model. Each pony also joins the game's list here, which the second pass searches.
    for (int n = 0; n < ponies; ++n) {
      auto k = std::make_shared<TKucyk>();
      if (setUp) setUp(*k);
      listaKucykow.push_back(k);
      wczytajKucykaCzasy(in, block(n), *k);
      wczytajKucykaHistorie(in, block(n), *k);
      out.push_back(k);
    }
    // The second pass waits until every pony is in the list. Ala, read first, may know Bo, who is
    // read after her, and in a single pass he could not be found yet.
    for (int n = 0; n < ponies; ++n) wczytajKucykaZnajomych(in, block(n), *out[n]);
    // Holds the count of this load only; a later load overwrites it.
    problems = in.problems();
    return out;
  }

  // One pony read from a pony block written by hand (the groups under Kucyk_0).
  std::shared_ptr<TKucyk> loadBlock(const std::string& body,
                                    const std::function<void(TKucyk&)>& setUp = {}) {
    // Clears the lines of earlier loads, so that a following reportedIn() speaks of this block
    // alone. load() itself does not clear them, which matters for tests that call it directly.
    printed.clear();
    // The body is pasted inside Kucyk_0, so it must bring its own groups, closed and with line
    // ends.
    return load("Profile{\nKucyki{\nKucyk_0{\n" + body + "}\n}\n}\n", 1, setUp).front();
  }

  // Printed lines that report a problem of the file read.
  V reported() const { return reportedIn(""); }
  // Those of them that name `part`; a missing key's line as "t.prof: <group>::<key> does
  // not exist".
  V reportedIn(const std::string& part) const {
    // A missing key is printed in a different form from the other problems. "The key A::b does not
    // exist in t.prof" is turned into "t.prof: A::b does not exist", so tests can compare all
    // lines in one shape.
    const std::string missing = " does not exist in t.prof";
    V out;
    // Takes each line by value because the loop may rewrite it, and `printed` must stay as it was.
    for (auto l : printed) {
      // rfind with position 0 asks whether the line starts with the text. The size check keeps the
      // unsigned subtraction in the next condition from wrapping round for a short line.
      if (l.rfind("The key ", 0) == 0 && l.size() > missing.size() &&
          l.compare(l.size() - missing.size(), missing.size(), missing) == 0)
        l = "t.prof: " + l.substr(8, l.size() - 8 - missing.size()) + " does not exist";
      // Lines without the file's prefix, such as the trophy writer's own output, are dropped here.
      // An empty `part` is found in every line, which is how reported() gets them all.
      if (l.rfind("t.prof: ", 0) == 0 && l.find(part) != std::string::npos) out.push_back(l);
    }
    return out;
  }

  // Everything printed since the last clear, in order, including lines that are not about the
  // file.
  V printed;
  int problems = 0;
  std::shared_ptr<TZawod> job;
  // Held through the base class of all articles, so they compare directly with the pointers that
  // items and foods hold.
  std::shared_ptr<TObjectSprzedazy> brush, gift, band, food2, food5, food12;
  std::shared_ptr<TSpektakl> play5, drama1, family12;
};

// A pony with a value in every saved field.
std::shared_ptr<TKucyk> fullPony(TKucyk& k, const std::shared_ptr<TZawod>& job) {
  // Neighbouring fields get different numbers, such as 5 races won and 6 entered, so two keys
  // swapped in the writer or reader would show in the compared text.
  k.plec = "K";
  k.aspiracje = 2;
  k.status = 3;
  k.obcy = 1;
  k.wiek = 30;
  // One eighth is exact in binary, as are the 0.5 and -1.25 below, so the saved digits carry no
  // rounding tail.
  k.atrakcyjnosc = 0.125f;
  k.wygraneKonkursy = 1;
  k.udzialKonkursy = 2;
  k.wygraneQuizy = 3;
  k.udzialQuizy = 4;
  k.WygraneWyscigi = 5;
  k.udzialWyscigi = 6;
  k.zarobionePieniadze = 700;
  k.liczbaAwansow = 8;
  k.stanCywilny = 1;
  k.d = -2;
  k.anim_time = 17.25f;
  k.ciaza = 4;
  k.godzinaCiazy = 13;
  k.zdrowie = 2;
  k.szybkoscChodzenia = 2;
  k.zawod = job;
  k.dniOdAwansu = 9;
  // The members stand as second, minute, hour, day, month, year and one more, while the saved text
  // runs day, month, year, hour, minute. So this value is written as "14 3 2 7 5", without the
  // first and last member.
  k.dataZwolnienia = TData{0, 5, 7, 14, 3, 2, 0};
  k.dniOdWolnego = 11;
  // Not saved as 5: the expected group has pracuje=1, because the file holds a plain yes or no
  // here.
  k.pracuje = 5;
  k.czasPracy = 360;
  k.praca = -1;
  k.dataStrzyzenia = TData{0, 30, 16, 12, 3, 1, 0};
  k.dataUkladania = TData{0, 0, 0, 1, 1, 1, 0};
  k.dataSzczotkowania = TData{0, 0, 0, 2, 2, 2, 0};
  k.czasKucyka = 1001;
  k.czasJedzenia = 1002;
  k.czasRozmowy = 1003;
  k.czasEmotaRozmowy = 1004;
  k.skokRozmowy = 0.5f;
  k.adSkokRozmowy = -1.25f;
  k.czasPobytu = 1005;
  k.czasPowrotu = 1006;
  k.czasSpania = 1007;
  // Works only for a pony that a shared_ptr already owns, as those from pony() are.
  return k.shared_from_this();
}

// Ala's group as the store lays it out: keys whose first letter the file already holds
// stand right after the first such key.
const char* const kAlaGroup = R"(		Kucyk_0{
			trofea="1 5"
			Osobowosc{
				Imie="Ala"
				Plec="K"
				aspiracje=2.00000000
				atrakcyjnosc=0.125000000
				status=3.00000000
				obcy=1.00000000
				wiek=30.0000000
			}
			Osiagniecia{
				stanCywilny=1.00000000
				wygraneWyscigi=5.00000000
				wygraneQuizy=3.00000000
				wygraneKonkursy=1.00000000
				udzialKonkursy=2.00000000
				udzialWyscigi=6.00000000
				udzialQuizy=4.00000000
				zarobionePieniadze=700.000000
				liczbaAwansow=8.00000000
			}
			Inne{
				AnimTime=17.2500000
				szybkoscChodzenia=2.00000000
				zdrowie=2.00000000
				d=-2.00000000
				ciaza=4.00000000
				godzinaCiazy=13.0000000
			}
			Kariera{
				praca=-1.00000000
				pracuje=1.00000000
				zawod=7.00000000
				dniOdWolnego=11.0000000
				dataZwolnienia="14 3 2 7 5"
				dniOdAwansu=9.00000000
				czasPracy=360.000000
			}
			Uslugi{
				dataCzyszczenia="0 0 0 0 0"
				dataSzczotkowania="2 2 2 0 0"
				dataUkladania="1 1 1 0 0"
				dataFarbowania="0 0 0 0 0"
				dataModelowania="0 0 0 0 0"
				dataStrzyzenia="12 3 1 16 30"
			}
			Czasy{
				adSkokRozmowy=-1.25000000
				skokRozmowy=0.500000000
				czasSpania=1007.00000
				czasPowrotu=1006.00000
				czasPobytu=1005.00000
				czasEmotaRozmowy=1004.00000
				czasRozmowy=1003.00000
				czasJedzenia=1002.00000
				czasKucyka=1001.00000
			}
			Znajomosci{
				ilosc="1"
				ZN1{
					stan=7.00000000
					ostatniaRozmowa=0.00000000
					obrazony=1.00000000
					ostatnieLove=0.00000000
					ostatniePocieszenie=0.00000000
					ostatnieOswiadczyny=0.00000000
					ostatniePrzeprosiny=0.00000000
					ostatniaObraza=0.00000000
					ostatniPodarunek=0.00000000
					ostatniKomplement=0.00000000
					ostatniDowcip=400.000000
					ostatniaPogawedka=0.00000000
					wskaznikstanu=12.7500000
					zakochany=0.00000000
					czasZlamanegoSerca=0.00000000
					kucId="Bo#200#40#0#0#0"
				}
			}
			RzeczyOsobiste{
				ilosc=2.00000000
				P2="UPOMINEK_K 12 100.000000"
				P1="SZCZOTKA 3 57.2500000"
			}
			Spektakle{
				ilosc=2.00000000
				S2="4-1"
				S1="2-5"
			}
			Jedzenie{
				ilosc=3.00000000
				aktualny=12.0000000
				J1=5.00000000
				J2=2.00000000
			}
		}
	}
}
)";

// Compares the whole group as text, so a renamed key, a changed order or another number format
// fails here even when the reader would still accept it. Older saves depend on these spellings.
TEST_F(PonyRecordsTest, TheSecondHalfOfAPonyGroupHasItsLayout) {
  auto ala = pony("Ala", 10.5f, -3.5f);
  // Bo's position shows up in Ala's record as kucId "Bo#200#40#0#0#0". Ala's own position is no
  // part of this half of the group.
  auto bo = pony("Bo", 200, 40);
  fullPony(*ala, job);
  auto rec = std::make_shared<TZnajomosc>();
  rec->kucyk = bo;
  rec->stan = 7;
  rec->wskaznikStanu = 12.75f;
  rec->ostatniDowcip = 400;
  rec->obrazony = 1;
  ala->listaZnajomych.push_back(rec);
  auto used = std::make_shared<TPrzedmiotKuca>();
  used->wskaznik = brush;
  // The writer keeps the fraction, 57.2500000. It is the reader that cuts it, as the wear test and
  // the round trip show.
  used->stan = 57.25f;
  auto fresh = std::make_shared<TPrzedmiotKuca>();
  fresh->wskaznik = gift;
  fresh->stan = 100;
  ala->listaRzeczy = {used, fresh};
  ala->trofeaKucyka = {listaTrofeow.front(), listaTrofeow.back()};
  ala->listaSpektakli = {play5, drama1};
  // An empty place in the food queue is counted but gets no key.
  ala->listaJedzenia = {food5, nullptr, food2};
  ala->dJedzenie = food12;

  const std::string text = save({ala});
  // With its tabs and brace this matches the group's opening line only. The text from there on
  // runs to the end of the file, which is why kAlaGroup also ends with the closing braces of the
  // two outer groups.
  const std::string start = "\t\tKucyk_0{\n";
  const auto at = text.find(start);
  // Must stop the test when nothing was found, since substr with npos would throw.
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_EQ(text.substr(at), kAlaGroup);
}

// The start of every line the reader reports about the first pony; "t.prof" is the name load()
// hands to the reader.
const std::string kPath = "t.prof: Profile::Kucyki::Kucyk_0";

// Numbers pass through a float before the fraction is dropped, so 2.99999999, whose nearest float
// is 3, gives 3 and not 2. Then age and pregnancy are limited: 12.9 is cut to 12 and the stage
// held at 9, while -2.5 is cut to -2 and both end at 0.
TEST_F(PonyRecordsTest, WholeNumbersAreCutTowardZero) {
  struct Case {
    const char* text;
    int whole;
    int age, pregnancy;  // kept within what the game gives: no age below 0, stages 0 to 9
  } cases[] = {{"12.9", 12, 12, 9}, {"-2.5", -2, 0, 0}, {"2.99999999", 3, 3, 3}, {"-0.5", 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string v = c.text;
    // One value goes into keys of five groups. The group is written czasy here and Czasy in a real
    // save; both spellings are read.
    auto k = loadBlock("Osobowosc{\nwiek=" + v + "\n}\nInne{\nciaza=" + v + "\nd=" + v +
                       "\n}\nKariera{\npraca=" + v + "\n}\nOsiagniecia{\nwygraneWyscigi=" + v +
                       "\n}\nczasy{\nczasSpania=" + v + "\n}\n");
    EXPECT_EQ(k->wiek, c.age);
    EXPECT_EQ(k->ciaza, c.pregnancy);
    EXPECT_EQ(k->d, c.whole);
    EXPECT_EQ(k->praca, c.whole);
    EXPECT_EQ(k->WygraneWyscigi, c.whole);
    EXPECT_EQ(k->czasSpania, c.whole);
  }
}

TEST_F(PonyRecordsTest, IdentityAndConditionComeBackAsStored) {
  // The action is set but no model is given, so the AnimTime in this block must be passed over.
  // The walking speed of 8 and wygraneTance=9 are there to show that the reader ignores them.
  auto k = loadBlock(
      "Osobowosc{\nImie=\"Ala Ma\"\nPlec=\"K\"\naspiracje=2\nstatus=9\nobcy=0\nwiek=30\n"
      "atrakcyjnosc=0.125\n}\n"
      "Inne{\nd=7\nAnimTime=165.5\nciaza=4\ngodzinaCiazy=13\nzdrowie=2\nszybkoscChodzenia=8\n}\n"
      "Osiagniecia{\nwygraneKonkursy=1\nudzialKonkursy=2\nwygraneQuizy=3\nudzialQuizy=4\n"
      "WygraneWyscigi=5\nudzialWyscigi=6\nzarobionePieniadze=700\nliczbaAwansow=8\n"
      "stanCywilny=1\nwygraneTance=9\n}\n",
      [](TKucyk& p) { p.akcja = "goto"; });
  EXPECT_EQ(k->imie, "Ala Ma");
  EXPECT_EQ(k->plec, "K");
  EXPECT_EQ(k->aspiracje, 2);
  EXPECT_EQ(k->status, 9);
  EXPECT_EQ(k->obcy, 0);
  EXPECT_EQ(k->wiek, 30);
  EXPECT_EQ(k->atrakcyjnosc, 0.125f);
  EXPECT_EQ(k->d, 7);
  EXPECT_EQ(k->ciaza, 4);
  EXPECT_EQ(k->godzinaCiazy, 13);
  EXPECT_EQ(k->zdrowie, 2);
  // Compares the counters as one list, so a failure prints all of them side by side and a swapped
  // pair is easy to spot.
  EXPECT_EQ(std::vector<int>({k->wygraneKonkursy, k->udzialKonkursy, k->wygraneQuizy,
                              k->udzialQuizy, k->WygraneWyscigi, k->udzialWyscigi,
                              k->zarobionePieniadze, k->liczbaAwansow, k->stanCywilny}),
            std::vector<int>({1, 2, 3, 4, 5, 6, 700, 8, 1}));
  // Not in the save: dances, the walking speed, and the frame of a pony without a model.
  EXPECT_EQ(k->wygraneTance, 0);
  EXPECT_EQ(k->szybkoscChodzenia, 0);
  EXPECT_EQ(k->anim_time, 0);
  // The speed follows the illness at the first update.
  k->firstUpdate();
  EXPECT_EQ(k->szybkoscChodzenia, 2);
}

// Three ponies read a frame: one with a model takes 165.5, one without keeps 0, and one whose key
// is missing falls back to 0.
TEST_F(PonyRecordsTest, OnlyAPonyWithItsModelTakesTheSavedFrame) {
  const std::string other = "Inne{\nAnimTime=165.5\n}\n";
  // The model must exist before the group is read, because the reader decides by it whether to
  // take the frame.
  auto withModel = loadBlock(other, [](TKucyk& p) {
    p.akcja = "noaction";
    p.mesh = CreateMesh();
  });
  EXPECT_EQ(withModel->anim_time, 165.5f);
  withModel->mesh.reset();
  auto without = loadBlock(other, [](TKucyk& p) { p.akcja = "goto"; });
  EXPECT_EQ(without->anim_time, 0);
  EXPECT_TRUE(reportedIn("animTime").empty());
  // The 9 set beforehand must be replaced by 0: with a model the key is looked up, and a missing
  // one counts as 0 and is reported.
  auto missing = loadBlock("Inne{\n}\n", [](TKucyk& p) {
    p.akcja = "goto";
    p.anim_time = 9;
    p.mesh = CreateMesh();
  });
  EXPECT_EQ(missing->anim_time, 0);
  // The line gives the reader's spelling, animTime, although the store writes AnimTime. The search
  // in reportedIn() minds the case, so the exact spelling is needed.
  EXPECT_EQ(reportedIn("animTime"), V{kPath + "::Inne::animTime does not exist"});
  missing->mesh.reset();
}

TEST_F(PonyRecordsTest, AMissingNameIsEmptyAndAnOddStrangerFlagIsAStranger) {
  // Most groups are absent from this block, so many other missing keys are reported too. That is
  // why the checks below look for single lines and do not compare the whole list.
  auto k = loadBlock("Osobowosc{\nPlec=\"M\"\nobcy=2\n}\n");
  EXPECT_EQ(k->imie, "");
  EXPECT_EQ(k->obcy, 1);
  const V lines = reported();
  EXPECT_NE(std::find(lines.begin(), lines.end(), kPath + "::Osobowosc::imie does not exist"),
            lines.end());
  // A corrected value is reported as what the file held, then what is used: 2 was read, 1 is kept.
  EXPECT_NE(std::find(lines.begin(), lines.end(), kPath + "::Osobowosc::obcy is 2; 1"),
            lines.end());
}

// A job id of 0 means no job and passes silently, while 13 names a job that does not exist and is
// reported. Every row without a job ends unemployed, whatever pracuje says. 7.9 is cut to 7, and
// 0.99999999 is already 1 as a float.
TEST_F(PonyRecordsTest, CareerKeysAndTheEmployedFlag) {
  struct Case {
    const char* zawod;
    const char* pracuje;
    std::shared_ptr<TZawod> job;
    int employed;
    const char* line;  // "" when the career reports nothing
  } cases[] = {
      {"7", "1", job, 1, ""},
      {"7.9", "0.99999999", job, 1, ""},
      {"0", "2", nullptr, 0, ""},
      {"0", "1.5", nullptr, 0, ""},
      {"13", "-1", nullptr, 0, "::Kariera::zawod names no job (13); none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.zawod) + " " + c.pracuje);
    auto k = loadBlock(std::string("Kariera{\nzawod=") + c.zawod + "\ndniOdAwansu=4\n" +
                       "dataZwolnienia=\"14 3 2 7 30\"\ndniOdWolnego=6\npracuje=" + c.pracuje +
                       "\nczasPracy=7.9\npraca=-1\n}\n");
    EXPECT_EQ(k->zawod, c.job);
    EXPECT_EQ(k->pracuje, c.employed);
    EXPECT_EQ(k->dniOdAwansu, 4);
    EXPECT_EQ(k->dniOdWolnego, 6);
    EXPECT_EQ(k->czasPracy, 7);
    EXPECT_EQ(k->praca, -1);
    const V lines = reported();
    // Looks only for lines about the job, because the groups missing from this block report lines
    // of their own.
    const bool jobLine = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("::Kariera::zawod") != std::string::npos;
    });
    if (*c.line)
      EXPECT_NE(std::find(lines.begin(), lines.end(), kPath + c.line), lines.end());
    else
      EXPECT_FALSE(jobLine);
  }
  // Missing, the standing reads 0, not a new pony's 3.
  EXPECT_EQ(loadBlock("Kariera{\n}\n")->praca, 0);
}

// Reading the career draws an idle variant only when the action is exactly "noaction"; "NoAction"
// with capitals does not count. The action therefore has to be in place before the group is read.
TEST_F(PonyRecordsTest, AnIdlePonyDrawsItsIdleAnimationOnce) {
  struct Case {
    const char* akcja;
    bool draws;
  } cases[] = {{"noaction", true}, {"goto", false}, {"NoAction", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.akcja);
    auto k = loadBlock("Kariera{\npracuje=1\n}\n", [&](TKucyk& p) { p.akcja = c.akcja; });
    // A second draw would have ended the variant again.
    if (c.draws) {
      // The variant is random, so only its range of 1 to 4 can be checked. A value of 0 means
      // nothing was drawn.
      EXPECT_GE(k->pomocniczyPrzelacznik, 1);
      EXPECT_LE(k->pomocniczyPrzelacznik, 4);
    } else {
      EXPECT_EQ(k->pomocniczyPrzelacznik, 0);
    }
  }
}

// Each single blank ends a piece, so two in a row leave an empty piece that reads 0. "1  2 3 4 5"
// splits into 1, nothing, 2, 3, 4 and 5; the first five give 1 0 2 3 4 and the sixth is ignored.
// Within a piece "$1F" is hexadecimal 31, and "4x" and "5.9" stop at the first character that does
// not fit. Nothing checks the range, so a year of -3 stays.
TEST_F(PonyRecordsTest, DateTextsAreSplitAtEveryBlank) {
  struct Case {
    const char* key;          // the whole key line, or "" for none
    std::vector<int> fields;  // day, month, year, hour, minute
    const char* line;         // the one line reported, or ""
  } cases[] = {
      {"dataZwolnienia=\"12 3 1 16 30\"", {12, 3, 1, 16, 30}, ""},
      {"dataZwolnienia=\"1  2 3 4 5\"", {1, 0, 2, 3, 4}, ""},
      {"dataZwolnienia=\" 1 2 3 4 5\"", {0, 1, 2, 3, 4}, ""},
      {"dataZwolnienia=\"$1F +7 -3 4x 5.9 6\"", {31, 7, -3, 4, 5}, ""},
      {"dataZwolnienia=\"12 3\"",
       {12, 3, 0, 0, 0},
       "::Kariera::dataZwolnienia has 2 of 5 pieces; the rest 0"},
      {"dataZwolnienia=\"\"",
       {0, 0, 0, 0, 0},
       "::Kariera::dataZwolnienia has 0 of 5 pieces; the rest 0"},
      {"", {0, 0, 0, 0, 0}, "::Kariera::dataZwolnienia does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Every member starts with a value no row expects, so a field left unread would show up as 9.
    auto k = loadBlock(std::string("Kariera{\n") + c.key + "\n}\n",
                       [](TKucyk& p) { p.dataZwolnienia = TData{8, 9, 9, 9, 9, 9, 8}; });
    const TData& d = k->dataZwolnienia;
    EXPECT_EQ(std::vector<int>({d.day, d.month, d.year, d.g, d.m}), c.fields);
    // Seconds and the last member are not part of the text, so the reader must leave them at 8.
    EXPECT_EQ(d.s, 8);
    EXPECT_EQ(d.pomoc, 8);
    // Compares the full list, so a second line about the same date would fail as well.
    EXPECT_EQ(reportedIn("dataZwolnienia"), *c.line ? V{kPath + c.line} : V{});
  }
}

// 16777217 is 2 to the power 24 plus 1, the first whole number a float cannot hold, so it comes
// back as 16777216. The even 16777218 fits and returns unchanged. Timers that large lose single
// units in a save.
TEST_F(PonyRecordsTest, TimersComeBackThroughTheLowerCaseSpellings) {
  auto k = loadBlock(
      "Czasy{\nczasKucyka=1001\nczasJedzenia=1002\nczasRozmowy=1003\nczasEmotaRozmowy=1004\n"
      "skokRozmowy=0.7\nadSkokRozmowy=-1.25\nczasPobytu=1005\nczasPowrotu=16777217\n"
      "czasSpania=16777218\n}\n");
  EXPECT_EQ(std::vector<int>({k->czasKucyka, k->czasJedzenia, k->czasRozmowy, k->czasEmotaRozmowy,
                              k->czasPobytu, k->czasPowrotu, k->czasSpania}),
            std::vector<int>({1001, 1002, 1003, 1004, 1005, 16777216, 16777218}));
  EXPECT_EQ(k->skokRozmowy, 0.7f);
  EXPECT_EQ(k->adSkokRozmowy, -1.25f);
  // Without its first letter the search matches both Czasy and czasy, so no timer may be reported
  // missing under either spelling.
  for (const auto& l : reported()) EXPECT_EQ(l.find("zasy::"), std::string::npos) << l;
}

// Ala refers to Bo, who is read after her, and Bo refers back, so neither order of reading a pony
// with its friends would do in one pass. Cy is known to Ala but not saved and must be dropped with
// a line.
TEST_F(PonyRecordsTest, AcquaintancesResolveOnceEveryPonyExists) {
  auto ala = pony("Ala", 10, 20);
  auto bo = pony("Bo", -5.5f, 3);
  auto cy = pony("Cy", 7, 7);
  auto link = [](TKucyk& owner, const std::shared_ptr<TKucyk>& other, int stan) {
    // Builds a one-sided record: the other pony gets none unless link is called the other way
    // round too. The 16777217 shows again what a float cannot hold.
    auto rec = std::make_shared<TZnajomosc>();
    rec->kucyk = other;
    rec->stan = stan;
    rec->wskaznikStanu = 12.75f;
    rec->ostatniaPogawedka = 16777217;
    rec->czasZlamanegoSerca = 9;
    owner.listaZnajomych.push_back(rec);
  };
  // Ala knows a pony after her and one that is not saved; Bo knows Ala.
  link(*ala, bo, 7);
  link(*ala, cy, 3);
  link(*bo, ala, 10);
  const std::string text = save({ala, bo});
  EXPECT_NE(text.find("ZN1{"), std::string::npos);
  // Records are numbered from 1, unlike the pony groups, which start at 0.
  EXPECT_EQ(text.find("ZN0{"), std::string::npos);
  // The acquaintance count is stored as quoted text, whereas the other lists store theirs as a
  // number.
  EXPECT_NE(text.find("ilosc=\"2\""), std::string::npos);

  // Cy is not in the loaded game; the loaded ponies stand where they stood.
  const float places[2][2] = {{10, 20}, {-5.5f, 3}};
  int n = 0;
  // load() calls this once per pony in order, so n picks the right place. Without the saved
  // positions "Bo#-5.5#3..." would match nobody, as loading this half alone does not restore them.
  auto loaded = load(text, 2, [&](TKucyk& p) {
    p.x = places[n][0];
    p.z = places[n][1];
    ++n;
  });
  // Has to stop the test on an empty list, since front() below would be undefined.
  ASSERT_EQ(loaded[0]->listaZnajomych.size(), 1u);
  ASSERT_EQ(loaded[1]->listaZnajomych.size(), 1u);
  const auto& toBo = *loaded[0]->listaZnajomych.front();
  // Pointer equality proves that the record leads to the newly loaded Bo and not to the one that
  // was saved, who is still held by this test.
  EXPECT_EQ(toBo.kucyk, loaded[1]);
  EXPECT_EQ(loaded[1]->listaZnajomych.front()->kucyk, loaded[0]);
  EXPECT_EQ(toBo.stan, 7);
  EXPECT_EQ(toBo.wskaznikStanu, 12.75f);
  EXPECT_EQ(toBo.ostatniaPogawedka, 16777216);
  EXPECT_EQ(toBo.czasZlamanegoSerca, 9);
  EXPECT_EQ(loaded[1]->listaZnajomych.front()->stan, 10);
  EXPECT_EQ(reportedIn("Znajomosci"),
            V{kPath + "::Znajomosci::ZN2::kucId names no pony (\"Cy#7#7#0#0#0\"); dropped"});
}

TEST_F(PonyRecordsTest, AcquaintanceCountsAreTextAndARecordWithoutItsPonyIsDropped) {
  // Stands at 0, 0, so the hand-written "Bo#0#0#0#0#0" finds him. These cases call the second pass
  // directly, because load() would clear him from the game's list.
  auto bo = pony("Bo");
  // Every key of a record, in the order the reader takes them.
  const std::vector<std::string> keys = {"kucId",
                                         "stan",
                                         "wskaznikstanu",
                                         "ostatniaPogawedka",
                                         "ostatniDowcip",
                                         "ostatniKomplement",
                                         "ostatniPodarunek",
                                         "ostatniaObraza",
                                         "ostatniePrzeprosiny",
                                         "ostatnieOswiadczyny",
                                         "ostatniePocieszenie",
                                         "ostatnieLove",
                                         "obrazony",
                                         "zakochany",
                                         "ostatniaRozmowa",
                                         "czasZlamanegoSerca"};
  // The first three keys are written out here, so the loop below starts at index 3 and adds the
  // remaining thirteen.
  std::string rec = "{\nkucId=\"Bo#0#0#0#0#0\"\nstan=4\nwskaznikstanu=-1.5\n";
  for (std::size_t i = 3; i < keys.size(); ++i) rec += keys[i] + "=0\n";
  rec += "}\n";
  // The lines of record n's missing keys, those of `held` aside.
  const auto told = [&](int n, const std::vector<std::string>& held = {}) {
    V out;
    for (const auto& key : keys)
      if (std::find(held.begin(), held.end(), key) == held.end())
        out.push_back(kPath + "::Znajomosci::ZN" + std::to_string(n) + "::" + key +
                      " does not exist");
    return out;
  };
  // The count is read as decimal text: " 2.7" gives 2, "2$1" stops at the mark and gives 2, while
  // "$2" and "%11" give 0. In `present`, a negative number stands for a group that exists but
  // holds only stan, so it names no pony and its record is dropped.
  struct Case {
    const char* name;
    const char* ilosc;
    std::vector<int> present;  // the record groups the file holds
    std::size_t records;
    V lines;
  } cases[] = {
      {"count with blanks and a fraction", "\" 2.7\"", {1, 2, 3}, 2, {}},
      {"negative count", "\"-3\"", {1, 2}, 0, {}},
      // Decimal digits only: no other base.
      {"a hexadecimal mark", "\"$2\"", {1, 2}, 0, {}},
      {"a binary mark", "\"%11\"", {1, 2, 3}, 0, {}},
      {"digits after a mark", "\"2$1\"", {1, 2, 3}, 2, {}},
      // A record missing from the file is read whole all the same: each key is told.
      {"gap in the middle", "\"3\"", {1, 3}, 2, told(2)},
      {"gap at the end", "\"3\"", {1, 2}, 2, told(3)},
      {"an empty group", "\"3\"", {1, 3, -2}, 2, told(2, {"stan"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto k = std::make_shared<TKucyk>();
    printed.clear();
    std::string groups;
    for (int n : c.present)
      groups += "ZN" + std::to_string(n < 0 ? -n : n) + (n < 0 ? std::string("{\nstan=2\n}\n") : rec);
    // This reader keeps its default limit on printed lines, unlike the one in load(). The cases
    // stay small enough for each missing key to be shown.
    saveio::Reader in(parse("Profile{\nKucyki{\nKucyk_0{\nZnajomosci{\nilosc=" +
                            std::string(c.ilosc) + "\n" + groups + "}\n}\n}\n}\n"),
                      "t.prof");
    wczytajKucykaZnajomych(in, block(0), *k);
    EXPECT_EQ(k->listaZnajomych.size(), c.records);
    // The record after the gap is read whole.
    for (const auto& r : k->listaZnajomych) {
      EXPECT_EQ(r->kucyk, bo);
      EXPECT_EQ(r->stan, 4);
    }
    // Also shows that a record beyond the count is never asked for: with " 2.7" the third is not
    // touched and nothing is reported as missing.
    EXPECT_EQ(reportedIn(" does not exist"), c.lines);
    k->listaZnajomych.clear();
  }

  // A count far above the cap: cut with its line, the two records kept, and the thousands
  // of missing records, sixteen keys each, told in a few lines.
  auto k = std::make_shared<TKucyk>();
  // Records 1 and 3 exist and the count is cut to 10000, so 9998 records are missing. The reader
  // still goes through all of them but must not print a line for each key.
  printed.clear();
  saveio::Reader in(parse("Profile{\nKucyki{\nKucyk_0{\nZnajomosci{\nilosc=\"1000000000\"\nZN1" +
                          rec + "ZN3" + rec + "}\n}\n}\n}\n"),
                    "t.prof");
  wczytajKucykaZnajomych(in, block(0), *k);
  EXPECT_EQ(k->listaZnajomych.size(), 2u);
  EXPECT_EQ(reportedIn("::ilosc"), V{kPath + "::Znajomosci::ilosc is above 10000; 10000"});
  // The twenty lines shown are the sixteen of record 2 and the first four of record 4, as record 3
  // exists. The other 159968 - 20 = 159948 are only counted.
  V shown = told(2);
  for (std::size_t i = 0; i < 4; ++i) shown.push_back(told(4)[i]);
  EXPECT_EQ(reportedIn(" does not exist"), shown);
  // 9998 records of 16 keys, 20 of their lines shown.
  EXPECT_EQ(reportedIn("::*"),
            V{kPath + "::Znajomosci::* 159948 more lines about its entries; not shown"});
  k->listaZnajomych.clear();
}

// Runs three lists against five counts. A show that is missing leaves an empty entry, so that list
// is always as long as the count, even at 10000; the other two hold just what was found.
TEST_F(PonyRecordsTest, ItemShowAndFoodListsReadEveryEntryUpToTheirCount) {
  // Each list with entries 1 and 3: an item or food missing is left out, a show missing
  // keeps its place as an empty entry (the writer leaves the empty ones unwritten).
  struct List {
    const char* group;
    const char* entries;
    bool keepsPlace;
    std::function<std::size_t(const TKucyk&)> size;
  } lists[] = {
      {"RzeczyOsobiste", "P1=\"SZCZOTKA 3 87.5\"\nP3=\"UPOMINEK_K 12\"\n", false,
       [](const TKucyk& k) { return k.listaRzeczy.size(); }},
      {"Spektakle", "S1=\"2-5\"\nS3=\"4-1\"\n", true,
       [](const TKucyk& k) { return k.listaSpektakli.size(); }},
      {"Jedzenie", "J1=5\nJ3=2\naktualny=0\n", false,
       [](const TKucyk& k) { return k.listaJedzenia.size(); }},
  };
  struct Count {
    const char* name;
    const char* ilosc;
    int read;         // entries read, 1 to it
    const char* line;  // about the count
  } counts[] = {
      {"gap in the middle", "3", 3, ""},
      {"gap at the end", "4", 4, ""},
      {"count above the cap", "1000000000", 10000, "is above 10000; 10000"},
      {"no count", "0", 0, ""},
      {"negative count", "-3", 0, "is below 0; 0"},
  };
  for (const auto& l : lists)
    for (const auto& c : counts) {
      SCOPED_TRACE(std::string(l.group) + ", " + c.name);
      auto k = loadBlock(std::string(l.group) + "{\nilosc=" + c.ilosc + "\n" + l.entries + "}\n");
      // The counts in the table are either 0 or at least 3, so entries 1 and 3 are both read or
      // neither is.
      const std::size_t present = c.read >= 3 ? 2 : 0;
      EXPECT_EQ(l.size(*k), l.keepsPlace ? static_cast<std::size_t>(c.read) : present);
      if (std::string(l.group) == "Spektakle" && c.read >= 3) {
        // The show after the gap keeps its place in the list.
        ASSERT_GE(k->listaSpektakli.size(), 3u);
        const std::vector<std::shared_ptr<TSpektakl>> shows(k->listaSpektakli.begin(),
                                                            std::next(k->listaSpektakli.begin(), 3));
        EXPECT_EQ(shows[0], play5);
        EXPECT_EQ(shows[1], nullptr);
        EXPECT_EQ(shows[2], drama1);
      }
      if (std::string(l.group) == "RzeczyOsobiste" && c.read >= 3) {
        // The last item comes from entry 3, which proves that the gap at 2 did not end the
        // reading.
        EXPECT_EQ(k->listaRzeczy.back()->wskaznik, gift);
      }
      if (std::string(l.group) == "Jedzenie" && c.read >= 3) {
        EXPECT_EQ(k->listaJedzenia.back(), food2);
      }
      V want;
      const std::string at = kPath + "::" + l.group + "::";
      // The entry keys begin with P, S or J, taken here from the first character of the list's own
      // text.
      const char letter = l.entries[0];
      // With a count of 0 only the first unread entry is named: entry 3 is in the file as well but
      // gets no line.
      if (*c.line) want.push_back(at + "ilosc " + c.line);
      // An entry past the count is not read, but told as a loss.
      if (c.read < 1) want.push_back(at + letter + "1 lies past the count 0; not read");
      // Every missing entry up to the count is told, the first twenty of them, then counted.
      int told = 0;
      // Starts at 2 and skips 3, as entries 1 and 3 exist. A count of 3 gives one line, 4 gives
      // two, and 10000 gives twenty lines and a closing one for the other 9978. The limit of
      // twenty belongs to the list and holds although load() sets no limit on the reader.
      for (int n = 2; n <= c.read; ++n) {
        if (n == 3) continue;
        if (++told <= 20)
          want.push_back(at + letter + std::to_string(n) + " does not exist");
      }
      if (told > 20)
        want.push_back(at + "* " + std::to_string(told - 20) + " more lines about its entries; not shown");
      EXPECT_EQ(reportedIn(std::string("::") + l.group + "::"), want);
      wyczyscKucyki();
    }
}

TEST_F(PonyRecordsTest, ItemsTakeTheirArticleFromTheKindsList) {
  // An entry is a kind, an id and a wear, split at single blanks. Without a wear the item counts
  // as new, 100 (P3, P8); a blank with nothing after it is an empty wear and reads 0 (P9). The
  // kind must match exactly, so small letters fail (P5), and a tab does not split, so P6 has the
  // kind "SZCZOTKA\t3".
  auto k = loadBlock(
      "RzeczyOsobiste{\nilosc=9\n"
      "P1=\"SZCZOTKA 3 87.5000000\"\n"
      "P2=\"SZCZOTKA 3 4.99999987e-05\"\n"
      "P3=\"UPOMINEK_K 12\"\n"
      "P4=\"UPOMINEK_K 4 100.000000\"\n"
      "P5=\"szczotka 3 100.000000\"\n"
      "P6=\"SZCZOTKA\t3 100.000000\"\n"
      "P7=\"SZCZOTKA 99 100.000000\"\n"
      "P8=\"ZYWNOSC 5\"\n"
      "P9=\"SZCZOTKA 3 \"\n}\n");
  std::vector<std::pair<std::shared_ptr<TObjectSprzedazy>, float>> got;
  for (const auto& item : k->listaRzeczy) {
    got.emplace_back(item->wskaznik, item->stan);
    // The picture is not saved; the reader has to take it from the article again.
    EXPECT_EQ(item->img, item->wskaznik->img);
  }
  // Six of the nine entries remain, in file order. The band came from P4, which asked for a gift
  // with id 4.
  const decltype(got) want = {{brush, 87}, {brush, 0},   {gift, 100},
                              {band, 100}, {food5, 100}, {brush, 0}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(reportedIn("RzeczyOsobiste"),
            (V{kPath + "::RzeczyOsobiste::P5 has an unknown kind (\"szczotka\"); dropped",
               kPath + "::RzeczyOsobiste::P6 has an unknown kind (\"SZCZOTKA\t3\"); dropped",
               kPath + "::RzeczyOsobiste::P7 names no SZCZOTKA article (99); dropped"}));

  // The band read through a gift's kind is saved as what it is.
  const std::string text = save({k});
  EXPECT_NE(text.find("\"OBRACZKA 4 100.000000\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"SZCZOTKA 3 87.0000000\""), std::string::npos) << text;
}

// Plain text is read as a whole number up to the first character that does not fit: "12abc" gives
// 12, "0x1A" gives 0, and 4294967301, which is 2 to the power 32 plus 5, wraps to 5. The literals
// starting with a control code are written in two parts because the hexadecimal escape would
// otherwise swallow the digits after it.
TEST_F(PonyRecordsTest, WearReadsAsAWholeNumberButInExponentForm) {
  struct Case {
    const char* text;
    float wear;
  } cases[] = {
      {"73.5000000", 73},
      {"-7.50000000", -7},
      {"$1F", 31},
      {"%101", 5},
      {"0x1A", 0},
      {"12abc", 12},
      {"4294967301", 5},
      {"nan", 0},
      // The writer's exponent form reads as the number it stands for, cut toward zero.
      {"4.99999987e-05", 0},
      {"1.25000000e+09", 1250000000},
      // Before the number only the blank and the codes 9 to 13 are skipped, in either form.
      {"\x01" "73.5000000", 0},
      {"\t73.5000000", 73},
      {"\x0e" "1.25000000e+09", 0},
      {"\v1.25000000e+09", 1250000000},
  };
  // The count equals the number of rows, so no entry lies past it.
  std::string body = "RzeczyOsobiste{\nilosc=" + std::to_string(std::size(cases)) + "\n";
  int n = 0;
  for (const auto& c : cases)
    body += "P" + std::to_string(++n) + "=\"SZCZOTKA 3 " + c.text + "\"\n";
  auto k = loadBlock(body + "}\n");
  // The loop below walks items and rows side by side, which only works when no entry was dropped.
  ASSERT_EQ(k->listaRzeczy.size(), std::size(cases));
  auto item = k->listaRzeczy.begin();
  // Exact comparison is fine here, because the wear has been cut to a whole number that a float
  // can hold.
  for (const auto& c : cases) EXPECT_EQ((*item++)->stan, c.wear) << c.text;
  EXPECT_EQ(reportedIn("RzeczyOsobiste"), V{});
}

// The text holds ids only, in the pony's order and with repeats kept: trophies 1, 2, 1 are saved
// as "1 2 1". An empty entry is counted in the printed totals but leaves no trace in the text, so
// {5, nothing} prints a count of 2 and saves "5".
TEST_F(PonyRecordsTest, TrophiesAreIdsJoinedBySingleBlanks) {
  auto& t1 = listaTrofeow.front();
  auto t2 = *std::next(listaTrofeow.begin());
  auto& t5 = listaTrofeow.back();
  struct Case {
    std::list<std::shared_ptr<TTrofeum>> list;
    const char* text;
    const char* count;
  } cases[] = {
      {{t1, t2, t1}, "1 2 1", "3"},
      {{t5, nullptr}, "5", "2"},
      {{}, "", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto k = pony("Ala");
    k->trofeaKucyka = c.list;
    printed.clear();
    const std::string text = save({k});
    EXPECT_NE(text.find(std::string("trofea=\"") + c.text + "\""), std::string::npos) << text;
    // The writer prints the joined text and two totals while saving; they are looked for among all
    // printed lines.
    EXPECT_NE(std::find(printed.begin(), printed.end(), std::string("WPIS : ") + c.text),
              printed.end());
    EXPECT_NE(std::find(printed.begin(), printed.end(), std::string("TROFEA : ") + c.count),
              printed.end());
    EXPECT_NE(std::find(printed.begin(), printed.end(), std::string("COUNT : ") + c.count),
              printed.end());
    // What should come back is the list without its empty entries, since those were never written.
    std::list<std::shared_ptr<TTrofeum>> back;
    for (auto& t : c.list)
      if (t) back.push_back(t);
    EXPECT_EQ(load(text, 1).front()->trofeaKucyka, back);
    wyczyscKucyki();
  }
  // An id no trophy has keeps its place, a doubled blank reads id 0.
  auto k = loadBlock("trofea=\"1 7  2\"\n");
  // "1 7  2" splits into 1, 7, an empty piece and 2. The second and third name no trophy but keep
  // their places, so four entries result.
  EXPECT_EQ(k->trofeaKucyka, (std::list<std::shared_ptr<TTrofeum>>{t1, nullptr, nullptr, t2}));
  EXPECT_EQ(reportedIn("trofea"), (V{kPath + "::trofea names no trophy 7; an empty entry",
                                     kPath + "::trofea names no trophy 0; an empty entry"}));
}

// The count takes the length of the list, while the keys are numbered by what is written. Three
// shows with an empty one in the middle give ilosc=3 with S1 and S2 only, and the reader then
// finds S3 missing.
TEST_F(PonyRecordsTest, ShowsAndFoodsCountTheEntriesWritten) {
  auto k = pony("Ala");
  k->listaSpektakli = {play5, nullptr, drama1};
  k->listaJedzenia = {food5, nullptr, food5, food2};
  k->dJedzenie = food12;
  const std::string text = save({k});
  // The shows' count takes in the empty entry, which gets no key.
  const std::string shows =
      "Spektakle{\n\t\t\t\tilosc=3.00000000\n\t\t\t\tS2=\"4-1\"\n\t\t\t\tS1=\"2-5\"\n\t\t\t}";
  EXPECT_NE(text.find(shows), std::string::npos) << text;
  // So does the food's, every element of the queue.
  const std::string food = "Jedzenie{\n\t\t\t\tilosc=4.00000000\n";
  EXPECT_NE(text.find(food), std::string::npos) << text;
  EXPECT_NE(text.find("J3=2.00000000"), std::string::npos) << text;
  // Four places in the queue, three foods written, so the numbering has to stop at J3.
  EXPECT_EQ(text.find("J4="), std::string::npos) << text;

  // The shows come first and the empty entry last: the list keeps its length, and so
  // does the next save.
  auto back = load(text, 1).front();
  EXPECT_EQ(back->listaSpektakli,
            (std::list<std::shared_ptr<TSpektakl>>{play5, drama1, nullptr}));
  // One article for every portion of the same food.
  EXPECT_EQ(back->listaJedzenia,
            (std::list<std::shared_ptr<TObjectSprzedazy>>{food5, food5, food2}));
  // The food being eaten has a key of its own and is not part of the queue.
  EXPECT_EQ(back->dJedzenie, food12);
  EXPECT_EQ(reportedIn(""), (V{kPath + "::Spektakle::S3 does not exist",
                               kPath + "::Jedzenie::J4 does not exist"}));
  // Only the shows are compared again. The food queue came back one shorter, so its next count
  // would be 3 instead of 4.
  EXPECT_NE(save({back}).find(shows), std::string::npos);
}

// The current food is saved apart from the queue, so a pony on its last food keeps it with an
// empty queue. With no current food the key is still written, as 0, and reads back as none.
TEST_F(PonyRecordsTest, AnUnfedPonyAndOneOnItsLastFood) {
  struct Case {
    std::shared_ptr<TObjectSprzedazy> now;
    const char* aktualny;
  } cases[] = {{nullptr, "aktualny=0.00000000"}, {food12, "aktualny=12.0000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aktualny);
    auto k = pony("Ala");
    k->dJedzenie = c.now;
    const std::string text = save({k});
    EXPECT_NE(text.find("Jedzenie{\n\t\t\t\tilosc=0.00000000\n\t\t\t\t" + std::string(c.aktualny) +
                        "\n\t\t\t}"),
              std::string::npos)
        << text;
    auto back = load(text, 1).front();
    EXPECT_TRUE(back->listaJedzenia.empty());
    EXPECT_EQ(back->dJedzenie, c.now);
    wyczyscKucyki();
  }
}

TEST_F(PonyRecordsTest, ListEntriesNamingNothingAreToldWithALine) {
  // "4x1" still finds show 4-1, so an x between the two numbers does as well as a dash. "3-4"
  // names no show, and S4 is missing though the count asks for it. The current food 12.9 is cut to
  // 12.
  auto k = loadBlock(
      "Spektakle{\nilosc=4\nS1=\"2-5\"\nS2=\"3-4\"\nS3=\"4x1\"\n}\n"
      "Jedzenie{\nilosc=2.7\nJ1=5\nJ2=99\nJ3=2\naktualny=12.9\n}\n");
  // A show no list has keeps its place as an empty entry; a food is dropped.
  EXPECT_EQ(k->listaSpektakli,
            (std::list<std::shared_ptr<TSpektakl>>{play5, nullptr, drama1, nullptr}));
  EXPECT_EQ(k->listaJedzenia, (std::list<std::shared_ptr<TObjectSprzedazy>>{food5}));
  EXPECT_EQ(k->dJedzenie, food12);
  // Shows and foods are gathered one after the other. Among the foods the line about J3 comes
  // before the one about J2, because entries past the count are told before the list is read.
  V lines = reportedIn("::Spektakle::S");
  for (const auto& l : reportedIn("::Jedzenie::J")) lines.push_back(l);
  // The count is cut to 2: the third food lies past it and is not read.
  EXPECT_EQ(lines, (V{kPath + "::Spektakle::S2 names no show (\"3-4\"); an empty entry",
                      kPath + "::Spektakle::S4 does not exist",
                      kPath + "::Jedzenie::J3 lies past the count 2; not read",
                      kPath + "::Jedzenie::J2 names no food (99); dropped"}));
  // A current food that is gone, and none at all.
  EXPECT_EQ(loadBlock("Jedzenie{\nilosc=0\naktualny=-0.5\n}\n")->dJedzenie, nullptr);
  // -0.5 is cut to 0, which means no food, so nothing is reported. An id of 31 names a food that
  // does not exist and gets a line.
  EXPECT_TRUE(reportedIn("Jedzenie").empty());
  EXPECT_EQ(loadBlock("Jedzenie{\nilosc=0\naktualny=31\n}\n")->dJedzenie, nullptr);
  EXPECT_EQ(reportedIn("Jedzenie"), V{kPath + "::Jedzenie::aktualny names no food (31); dropped"});
}

// Only goal 3 reads the two keys. With goal 2 the values set beforehand, 5 and the earlier pony,
// must stay although the file holds others. "NULL" and "null" both mean no pony and are not
// reported; a missing dodWarunek and an unknown Zed give one line each, two in all.
TEST_F(PonyRecordsTest, TheScenarioPonyOfARaceGoal) {
  auto ala = pony("Ala", 3, 4);
  auto earlier = pony("Earlier");
  struct Case {
    int goal;
    const char* keys;
    int dodWarunek;
    std::shared_ptr<TKucyk> kucScenario;
    int lines;
  } cases[] = {
      {3, "dodWarunek=1\nkucScenario=\"Ala#3#4#0#0#0\"\n", 1, ala, 0},
      {3, "dodWarunek=1\nkucScenario=\"NULL\"\n", 1, nullptr, 0},
      {3, "dodWarunek=0\nkucScenario=\"null\"\n", 0, nullptr, 0},
      {3, "kucScenario=\"Zed#1#1#0#0#0\"\n", 0, nullptr, 2},
      {2, "dodWarunek=1\nkucScenario=\"Ala#3#4#0#0#0\"\n", 5, earlier, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // Every row starts from the same odd values, so the test can tell a field that was cleared
    // from one never touched.
    WorldTime->warunek = c.goal;
    WorldTime->dodWarunek = 5;
    WorldTime->kucScenario = earlier;
    LoadState s(saveio::Reader(parse(std::string("Profile{\n") + c.keys + "}\n"), "t.prof"));
    wczytajKucScenario(s);
    EXPECT_EQ(WorldTime->dodWarunek, c.dodWarunek);
    EXPECT_EQ(WorldTime->kucScenario, c.kucScenario);
    // LoadState takes the reader over, so its problem count is asked for through the state.
    EXPECT_EQ(s.in.problems(), c.lines);
  }
}

// Saves and reloads a pair of ponies who know each other, so every pass through the file has to
// restore links in both directions.
class PonyRecordsRoundTrip : public PonyRecordsTest {
 protected:
  // Ala and Bo know each other; Ala has something in every list.
  std::vector<std::shared_ptr<TKucyk>> couple() {
    auto ala = pony("Ala", 10.5f, -3.5f);
    auto bo = pony("Bo", 200, 40);
    fullPony(*ala, job);
    // Runs once for Ala knowing Bo and once for Bo knowing Ala, with separate records.
    for (auto [owner, other] : {std::pair{ala, bo}, std::pair{bo, ala}}) {
      auto rec = std::make_shared<TZnajomosc>();
      rec->kucyk = other;
      rec->stan = 8;
      rec->wskaznikStanu = -12.75f;
      rec->ostatniKomplement = 3000;
      owner->listaZnajomych.push_back(rec);
    }
    auto used = std::make_shared<TPrzedmiotKuca>();
    used->wskaznik = brush;
    used->stan = 57.25f;
    ala->listaRzeczy = {used};
    ala->trofeaKucyka = {listaTrofeow.back(), listaTrofeow.front()};
    ala->listaSpektakli = {family12};
    ala->listaJedzenia = {food5};
    ala->dJedzenie = food2;
    return {ala, bo};
  }

  // The ponies of a text, standing where Ala and Bo stand.
  std::vector<std::shared_ptr<TKucyk>> reload(const std::string& text) {
    // Counts the calls, as load() makes the ponies in saved order. The positions must equal those
    // in couple(), or the acquaintances would not be found and the second save would lack them.
    int n = 0;
    return load(text, 2, [&](TKucyk& p) {
      p.x = n == 0 ? 10.5f : 200;
      p.z = n == 0 ? -3.5f : 40;
      p.akcja = "noaction";
      ++n;
    });
  }
};

// The first save may hold details that loading drops, but what was loaded must be stable: from the
// second save on, saving and loading again changes nothing.
TEST_F(PonyRecordsRoundTrip, ASecondSaveEqualsTheThird) {
  const std::string save1 = save(couple());
  const std::string save2 = save(reload(save1));
  // Speaks of the first reload, as the second has not run yet.
  EXPECT_EQ(problems, 0);
  const std::string save3 = save(reload(save2));
  EXPECT_EQ(save2, save3);

  // What the first load loses: the fractions of the wear, the frame of a pony without a
  // model and the walking speed, which the first update sets again.
  std::string expected = save1;
  // Each replacement changes the first place the text is found. These values belong to Ala alone,
  // so Bo's group is left as it is.
  for (auto [from, to] :
       {std::pair{"SZCZOTKA 3 57.2500000", "SZCZOTKA 3 57.0000000"},
        std::pair{"AnimTime=17.2500000", "AnimTime=0.00000000"},
        std::pair{"szybkoscChodzenia=2.00000000", "szybkoscChodzenia=0.00000000"}}) {
    const auto at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, std::string(from).size(), to);
  }
  // Everything apart from the three replaced values must be the same, character for character.
  EXPECT_EQ(save2, expected);
}

TEST_F(PonyRecordsRoundTrip, NamesWithQuotesBackslashesAndWideLettersSurviveTheFile) {
  auto ponies = couple();
  ponies[0]->imie = "\u0141ania";
  ponies[1]->imie = "Ala\"B\\";
  // Writes through its own file object instead of save(), because the test needs the object itself
  // to store it on disk.
  auto f = frame(2);
  {
    saveio::Writer out(f);
    zapiszKucykaHistorie(out, block(0), *ponies[0]);
    zapiszKucykaHistorie(out, block(1), *ponies[1]);
  }
  testutil::TempDir dir;
  const std::string path = dir.file("names.prof");
  ASSERT_EQ(f->Save(path), 0);
  // FF FE is the byte order mark of little-endian UTF-16, which can hold the letter outside the
  // Latin-1 range.
  EXPECT_EQ(testutil::readFile(path).substr(0, 2), "\xFF\xFE");
  auto back = CreateTSCFile();
  ASSERT_EQ(back->Load(path), 0);
  // Turns the file read from disk back into text, so the usual reload() can take it through both
  // passes.
  const std::string text = back->saveToText();
  auto loaded = reload(text);
  EXPECT_EQ(loaded[0]->imie, "\u0141ania");
  EXPECT_EQ(loaded[1]->imie, "Ala\"B\\");
  ASSERT_EQ(loaded[0]->listaZnajomych.size(), 1u);
  ASSERT_EQ(loaded[1]->listaZnajomych.size(), 1u);
  // The names also stand inside kucId, so the link is found only if quote and backslash survive
  // there as well as in the name itself.
  EXPECT_EQ(loaded[0]->listaZnajomych.front()->kucyk, loaded[1]);
  EXPECT_EQ(loaded[1]->listaZnajomych.front()->kucyk, loaded[0]);
  EXPECT_EQ(problems, 0);
}

// Breaks the save off at every 64th character, beginning with an empty text. load() makes two
// ponies each time, and whatever part of the file is left must not produce a record with an empty
// pointer that later game code would follow.
TEST_F(PonyRecordsRoundTrip, ACutSaveLoadsNoEmptyItemFriendOrFoodAndNoLongerLists) {
  const std::string text = save(couple());
  for (std::size_t cut = 0; cut < text.size(); cut += 64) {
    SCOPED_TRACE(cut);
    for (const auto& k : reload(text.substr(0, cut))) {
      for (const auto& item : k->listaRzeczy) EXPECT_TRUE(item && item->wskaznik);
      for (const auto& rec : k->listaZnajomych) EXPECT_TRUE(rec && rec->kucyk);
      for (const auto& f : k->listaJedzenia) EXPECT_TRUE(f);
      // Trophies and shows keep a place for what they cannot name, never more places.
      EXPECT_LE(k->trofeaKucyka.size(), 2u);
      EXPECT_LE(k->listaSpektakli.size(), 1u);
    }
  }
}

// A saved 0 is no job and no food, so the starter catalogues give neither that id.
TEST(PonyRecordsData, NoJobAndNoFoodOfTheStarterDataHasTheIdZero) {
  // Silences the printing during the load. This test stands outside the fixture, so it sets the
  // sink and takes it away itself.
  plat::setPrintSink([](const std::string&) {});
  const std::string lang = std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/";
  auto jobs = CreateTSCFile();
  ASSERT_EQ(jobs->Load(lang + "kariera.tsc"), 0);
  int seen = 0;
  // The number of career groups; they are named zawod1, zawod2 and so on, hence the loop from 1.
  const int trees = static_cast<int>(GetTSCNumberKey(jobs, "kariera", "ilosc", 0));
  for (int t = 1; t <= trees; ++t)
    for (const auto& key : GetTSCKeyList(jobs, "kariera::zawod" + std::to_string(t)))
      if (key->Name.rfind("id", 0) == 0 && key->Name.size() > 4 &&
          key->Name.substr(key->Name.size() - 2) == "id") {
        // Reached only by keys that begin and end with "id" and are longer than four characters,
        // so a plain "id" key is left out.
        ++seen;
        EXPECT_NE(plat::textToInt(key->value(0)), 0) << t << " " << key->Name;
      }
  // Without this the test would also pass when the name filter matched no key at all.
  EXPECT_GT(seen, 0);
  auto articles = CreateTSCFile();
  ASSERT_EQ(articles->Load(lang + "artykuly.tsc"), 0);
  const int foods = static_cast<int>(GetTSCNumberKey(articles, "artykuly::zywnosc", "ilosc", 0));
  EXPECT_GT(foods, 0);
  // The default for a missing key is 0, so a food without an id fails here just like one whose id
  // is 0.
  for (int n = 1; n <= foods; ++n)
    EXPECT_NE(GetTSCNumberKey(articles, "artykuly::zywnosc::Z" + std::to_string(n), "id", 0), 0)
        << n;
  plat::setPrintSink({});
}

}  // namespace

}  // namespace save_pony_records_test
