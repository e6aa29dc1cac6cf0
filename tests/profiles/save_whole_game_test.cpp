// A whole game through every block of a save: a rich one loads with nothing lost, kept or
// told, and files whose counts disagree with what they hold load what they hold, keep a
// copy and tell the player, at a cost that follows the file rather than its counts.
#include <malloc.h>

#include <sstream>

#include "support/alloc_count.h"
#include "whole_game_fixture.h"

namespace save_whole_game_test {

namespace {

using profiletest::WholeGameTest;
using V = std::vector<std::string>;

// The text with every `from` replaced by `to`; the test fails when `from` is absent.
std::string edit(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  for (; at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string namesOf(const std::list<std::shared_ptr<TKucyk>>& ponies) {
  std::string out;
  for (const auto& k : ponies) out += (out.empty() ? "" : ",") + (k ? k->imie : "-");
  return out;
}

// What a load made of the parts the damaged files below touch.
std::string summary() {
  std::ostringstream o;
  o << "ponies " << namesOf(listaKucykow) << "; plants " << farma->rosliny.size() << "; fences "
    << farma->plotki.size() << "; friends";
  for (const auto& k : listaKucykow) o << " " << k->listaZnajomych.size();
  o << "; rows " << farma->wysokosc << "; today " << WorldTime->dzien[5]->rodzajKonkursu;
  return o.str();
}

TEST_F(WholeGameTest, ARichGameLoadsWithNothingLostKeptOrTold) {
  richGame();
  const std::string first = saveGame();
  loadGame(first);
  EXPECT_EQ(record.bladOdczytu, TProfile::kReadWhole);
  EXPECT_EQ(record.loadMessage, "");
  EXPECT_TRUE(copies().empty());
  // Only the lines for the empty places of Ola's shows and meal, which the writer counts
  // and gives no key.
  const std::string file = saveFile("Ann.prof");
  EXPECT_EQ(fileLines(),
            (V{"The key Profile::Kucyki::Kucyk_0::Spektakle::S2 does not exist in " + file,
               "The key Profile::Kucyki::Kucyk_0::Jedzenie::J3 does not exist in " + file}));
  EXPECT_EQ(summary(), "ponies Ola,Ula,Ela,Bo,Iskra; plants 6; fences 5; friends 4 4 4 4 4; "
                       "rows 35; today 3");
  EXPECT_EQ(record.miejsceStartu, "WESELE");
  EXPECT_EQ(KasaGracza->cash, -250);
  const TKucyk& o = *listaKucykow.front();
  EXPECT_EQ(o.zawod, job);
  EXPECT_EQ(o.pracuje, 1);
  EXPECT_EQ(o.lokalizacja, "PRACA");
  ASSERT_EQ(o.listaRzeczy.size(), 2u);
  EXPECT_EQ(o.listaRzeczy.front()->wskaznik, brush);
  EXPECT_EQ(o.listaRzeczy.back()->wskaznik, gift);
  EXPECT_EQ(o.trofeaKucyka.size(), 2u);
  EXPECT_EQ(o.listaSpektakli, (std::list<std::shared_ptr<TSpektakl>>{play, nullptr}));
  // The queue's empty place was counted but had no key: the foods come back in order.
  EXPECT_EQ(o.listaJedzenia,
            (std::list<std::shared_ptr<TObjectSprzedazy>>{foodOf(12), foodOf(14)}));
  EXPECT_EQ(o.dJedzenie, foodOf(12));
  ASSERT_TRUE(WorldTime->kucScenario);
  EXPECT_EQ(WorldTime->kucScenario->imie, "Iskra");
  EXPECT_EQ(WorldTime->warunek, 3);
  EXPECT_EQ(WorldTime->dodWarunek, 1);
  ASSERT_EQ(listaSlubow.size(), 1u);
  EXPECT_EQ(namesOf(listaSlubow.front()->listaZaproszonych), "Iskra,Ula");
  ASSERT_TRUE(party->mlodyKucyk1 && party->mlodyKucyk2);
  EXPECT_EQ(party->mlodyKucyk1->imie, "Ula");
  EXPECT_EQ(party->mlodyKucyk2->imie, "Ela");
  EXPECT_EQ(party->akcja, "GRAMY");

  // Saved again the game keeps its form: the next load is as whole and saves the same bytes.
  const std::string second = saveGame();
  loadGame(second);
  EXPECT_EQ(record.bladOdczytu, TProfile::kReadWhole);
  EXPECT_TRUE(copies().empty());
  EXPECT_EQ(fileLines(),
            V{"The key Profile::Kucyki::Kucyk_0::Spektakle::S2 does not exist in " + file});
  EXPECT_EQ(saveGame(), second);
}

// Every link in a save names a pony by an id made from its place: ponies saved far out,
// past the farm's million pixels and past the int's range, come back where their ids say,
// and every acquaintance, calendar day, wedding, proposal, target and party couple that
// names them finds them again.
struct FarCase {
  float x, z;
  // Ela's id as the file holds it, and where she stands after the load.
  const char* id;
  float loadedX, loadedZ;
};

void PrintTo(const FarCase& c, std::ostream* os) { *os << c.id; }

class FarPonies : public WholeGameTest, public testing::WithParamInterface<FarCase> {};

TEST_P(FarPonies, KeepEveryLinkToThem) {
  const FarCase& c = GetParam();
  richGame();
  ela->x = bo->x = c.x;
  ela->z = bo->z = c.z;
  ula->dPrzedmiot = ela;
  const std::string first = saveGame();
  EXPECT_NE(first.find(std::string("kuc2=\"") + c.id + "\""), std::string::npos);
  loadGame(first);
  EXPECT_EQ(record.bladOdczytu, TProfile::kReadWhole);
  EXPECT_TRUE(copies().empty());
  const std::string file = saveFile("Ann.prof");
  EXPECT_EQ(fileLines(),
            (V{"The key Profile::Kucyki::Kucyk_0::Spektakle::S2 does not exist in " + file,
               "The key Profile::Kucyki::Kucyk_0::Jedzenie::J3 does not exist in " + file}));
  ASSERT_EQ(names(), (V{"Ola", "Ula", "Ela", "Bo", "Iskra"}));
  const auto at = [](int i) { return *std::next(listaKucykow.begin(), i); };
  const auto o = at(0), u = at(1), e = at(2), b = at(3);
  EXPECT_EQ(e->x, c.loadedX);
  EXPECT_EQ(e->z, c.loadedZ);
  EXPECT_EQ(e->stworzId(), c.id);
  EXPECT_EQ(b->x, c.loadedX);
  // Each pony knows the four others, the far two among them.
  for (const auto& k : listaKucykow) {
    std::string known;
    for (const auto& z : k->listaZnajomych) known += (z->kucyk ? z->kucyk->imie : "-") + " ";
    std::string others = "Ola Ula Ela Bo Iskra ";
    others.erase(others.find(k->imie + " "), k->imie.size() + 1);
    EXPECT_EQ(known, others) << k->imie;
  }
  EXPECT_EQ(WorldTime->dzien[5]->kuc1, u);
  EXPECT_EQ(WorldTime->dzien[5]->kuc2, e);
  ASSERT_EQ(listaSlubow.size(), 1u);
  EXPECT_EQ(listaSlubow.front()->kuc1, o);
  EXPECT_EQ(listaSlubow.front()->kuc2, b);
  EXPECT_EQ(u->oswiadczyny, e);
  EXPECT_EQ(e->oswiadczyny, u);
  EXPECT_EQ(u->dPrzedmiot.as<TKucyk>(), e);
  EXPECT_EQ(party->mlodyKucyk2, e);

  // Saved again, the game keeps its form.
  const std::string second = saveGame();
  loadGame(second);
  EXPECT_EQ(record.bladOdczytu, TProfile::kReadWhole);
  EXPECT_EQ(saveGame(), second);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FarPonies,
    testing::Values(FarCase{1000000, -1000000, "Ela#1000000#-1000000#0#0#0", 1000000, -1000000},
                    FarCase{1000001, -1000001, "Ela#1000001#-1000001#0#0#0", 1000001, -1000001},
                    FarCase{2000000.75f, 2000000, "Ela#2000000#2000000#0#0#0", 2000000, 2000000},
                    FarCase{1e34f, -1e32f, "Ela#2147483647#-2147483648#0#0#0", 2147483648.0f,
                            -2147483648.0f}));

TEST_F(WholeGameTest, CountsThatDisagreeWithTheFileAreLossesKeptAndTold) {
  richGame();
  const std::string whole = saveGame();
  const std::string all = "ponies Ola,Ula,Ela,Bo,Iskra; plants 6; fences 5; friends 4 4 4 4 4; "
                          "rows 35; today 3";
  // The whole file's load is the yardstick of work and memory.
  const long before = testutil::allocations();
  loadGame(whole);
  const long wholeWork = testutil::allocations() - before;
  ASSERT_EQ(summary(), all);

  const std::string part = "Ann: part of the saved game could not be read";
  struct Case {
    const char* what;
    std::string bytes;
    std::string loaded;
    std::string message;
    std::string line;  // one line the load prints, after the file's path
  } cases[] = {
      {"a pony count far above the groups",
       edit(whole, "LiczbaKucykow=5.00000000", "LiczbaKucykow=10000"), all, part,
       "Profile::LiczbaKucykow is 10000, but the last pony group within it is Kucyk_4; no pony "
       "made for the numbers after it"},
      {"a 60-byte file with a pony count of 10000",
       "Profile{\n\trodzaj=\"pelny\"\n\tLiczbaKucykow=10000.0000\n}\n",
       "ponies ; plants 0; fences 0; friends; rows 0; today 0", part,
       "Profile::LiczbaKucykow is 10000, but no pony group is within it; no pony made for the "
       "numbers after it"},
      // The ponies who knew Ela lose her; nobody is made in her place.
      {"a pony group missing in the middle", edit(whole, "\t\tKucyk_2{", "\t\tKonik_2{"),
       "ponies Ola,Ula,Bo,Iskra; plants 6; fences 5; friends 3 3 3 3; rows 35; today 3",
       "Ann: 4 of 5 ponies could be read", "Profile::Kucyki::Kucyk_2 is missing; no pony made"},
      {"plants counted 2 of 6", edit(whole, "\t\t\tIlosc=6.00000000", "\t\t\tIlosc=2"),
       "ponies Ola,Ula,Ela,Bo,Iskra; plants 2; fences 5; friends 4 4 4 4 4; rows 35; today 3",
       part, "Profile::Farma::Rosliny::R3 lies past the count 2 with 3 more after it; not read"},
      {"plants counted -1", edit(whole, "\t\t\tIlosc=6.00000000", "\t\t\tIlosc=-1"),
       "ponies Ola,Ula,Ela,Bo,Iskra; plants 0; fences 5; friends 4 4 4 4 4; rows 35; today 3",
       part, "Profile::Farma::Rosliny::ilosc is -1; no records"},
      {"fences counted 2 of 5", edit(whole, "\t\t\tIlosc=5.00000000", "\t\t\tIlosc=2"),
       "ponies Ola,Ula,Ela,Bo,Iskra; plants 6; fences 2; friends 4 4 4 4 4; rows 35; today 3",
       part, "Profile::Farma::Plotki::P3 lies past the count 2 with 2 more after it; not read"},
      {"acquaintances counted \"1\"", edit(whole, "ilosc=\"4\"", "ilosc=\"1\""),
       "ponies Ola,Ula,Ela,Bo,Iskra; plants 6; fences 5; friends 1 1 1 1 1; rows 35; today 3",
       part,
       "Profile::Kucyki::Kucyk_0::Znajomosci::ZN2 lies past the count 1 with 2 more after it; "
       "not read"},
      {"acquaintances counted \"-5\"", edit(whole, "ilosc=\"4\"", "ilosc=\"-5\""),
       "ponies Ola,Ula,Ela,Bo,Iskra; plants 6; fences 5; friends 0 0 0 0 0; rows 35; today 3",
       part, "Profile::Kucyki::Kucyk_0::Znajomosci::ilosc is below 0; 0"},
      {"a farm height of -3", edit(whole, "Wysokosc=35.0000000", "Wysokosc=-3"),
       "ponies Ola,Ula,Ela,Bo,Iskra; plants 6; fences 5; friends 4 4 4 4 4; rows 0; today 3",
       part, "Profile::Farma::wysokosc is -3, outside 0 to 35; 0"},
      {"no calendar", edit(whole, "\tKalendarz{", "\tKalendarium{"),
       "ponies Ola,Ula,Ela,Bo,Iskra; plants 6; fences 5; friends 4 4 4 4 4; rows 35; today 0",
       part, "Profile::Kalendarz::* is missing; an empty month"},
      {"a day of the calendar missing", edit(whole, "\t\tdzien5{", "\t\tdzien5x{"),
       "ponies Ola,Ula,Ela,Bo,Iskra; plants 6; fences 5; friends 4 4 4 4 4; rows 35; today 0",
       part, "Profile::Kalendarz::dzien5::* is missing; a day without events"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dropCopies();
    const long start = testutil::allocations();
    const auto heap = mallinfo2().uordblks;
    loadGame(c.bytes);
    const long work = testutil::allocations() - start;
    const auto after = mallinfo2().uordblks;
    const std::size_t grown = after > heap ? after - heap : 0;
    EXPECT_EQ(summary(), c.loaded);
    EXPECT_EQ(record.bladOdczytu, TProfile::kLossy);
    EXPECT_EQ(record.loadMessage, c.message + "; the file is kept as Ann.prof.bad" + keptIn());
    ASSERT_EQ(copies(), V{"Ann.prof.bad"});
    EXPECT_TRUE(testutil::readFile(saveFile("Ann.prof.bad")) == c.bytes);
    const V lines = fileLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), saveFile("Ann.prof") + ": " + c.line),
              lines.end())
        << c.line;
    // No count makes a load cost more than the whole file's.
    if (testutil::counting()) {
      EXPECT_LE(work, 2 * wholeWork);
      EXPECT_LT(grown, 8u << 20);
    }
  }
}

}  // namespace

}  // namespace save_whole_game_test
