// The newspaper without a window: its template and name files, each day's edition (items,
// offers, forecast, the three word-search deals), a saved edition rebuilt, and the name
// pool the contests draw from.
#include "world/gazeta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "park/wesele.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "shell/user_folders.h"
#include "support/list_lines.h"
#include "support/temp_dir.h"
#include "world/krzyzowka.h"
#include "world/paper_lists.h"
#include "world/world_fixture.h"
#include "world/zestaw.h"

namespace {

// Tree 1 and 2, one workplace each; tree 2 has no advertisement texts.
const char* kCareers = R"(kariera{
	ilosc=2
	zawod1{
		id1id=1
		stopien1K="Baker"
		stopien1M="Baker"
		pensja1=1200
		czas1=8
		id2id=2
		stopien2K="Cook"
		stopien2M="Chef"
		pensja2=300
		czas2=1.5
		iloscZakladow=1
		zaklad1="Mill"
		teksty{
			ilosc=1
			t1=" #ST# #PE# #CZ#"
		}
	}
	zawod2{
		id1id=6
		id2id=7
		id3id=8
		iloscZakladow=2
		zaklad1="Barn"
		zaklad2="Shed"
	}
}
)";

// Fixture for the newspaper tests. Each test runs in its own temporary directory that holds only
// the small career file above. The paper's lists, the word list and the language are globals
// shared by the whole test run, so they are cleared or restored on both sides of every test.
class PaperTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Both values are saved before anything is changed, since TearDown puts them back for the
    // tests that follow.
    oldDir = plat::currentDir();
    oldLang = lang;
    lang = "eng";
    clearLists();
    testutil::writeFile(dir.file("dane/lang/eng/kariera.tsc"), kCareers);
    // The loaders below open paths relative to the current directory, so the change must come
    // before them and after the career file is written.
    ASSERT_TRUE(plat::changeDir(dir.path()));
    quiet([] {
      TOferta::loadAll();
      TZawod::load();
    });
    wesele = std::make_shared<TWesele>();
    // A quiet month: the calendar's lottery draws no contests.
    for (auto& d : clock->dzien) d->rodzajKonkursu = 0;
  }
  void TearDown() override {
    clearLists();
    wesele.reset();
    krzyzowka.reset();
    lang = oldLang;
    // The temporary directory is a member and is destroyed only after TearDown, so the process has
    // to leave it here first.
    plat::changeDir(oldDir);
    plat::setPrintSink({});
    WorldTest::TearDown();
  }
  static void clearLists() {
    papertest::clearPaperLists();
    listaSlow.clear();
  }
  // Runs `f` with the printed lines collected.
  std::vector<std::string> quiet(const std::function<void()>& f) {
    // Output arrives two ways, through the print sink and on stdout. The sink's lines come first
    // in the result and the stdout lines are appended after the run, so the order between the two
    // groups is not the order of printing. The sink holds a reference to this local vector and
    // must be taken off before returning.
    std::vector<std::string> lines;
    plat::setPrintSink([&](const std::string& l) { lines.push_back(l); });
    testing::internal::CaptureStdout();
    f();
    std::string out = testing::internal::GetCapturedStdout();
    plat::setPrintSink({});
    // Cuts the captured text at each newline and drops a last piece that has none: "a\nb\nc" adds
    // "a" and "b" but not "c".
    for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(out.substr(at, end - at));
    return lines;
  }
  static std::shared_ptr<TNews> news(const std::string& title) {
    auto n = std::make_shared<TNews>();
    n->tytul = title;
    n->tresc = title + " body";
    return n;
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    // A null item is shown as text, so a wrong edition fails a comparison instead of crashing the
    // test.
    for (const auto& n : paper->listaInformacji) out.push_back(n ? n->tytul : "<null>");
    return out;
  }
  // Days count from 1 and the array from 0, so day 1 is entry 0. The kinds used below are 1 for a
  // contest, 2 for a race, 3 for a wedding and 4 for cards.
  void today(int kind) { clock->dzien[clock->day - 1]->rodzajKonkursu = kind; }

  testutil::TempDir dir;
  std::string oldDir, oldLang;
};

// Every block here disagrees with its count in some way or shares a list with another block, so
// the test pins down that the count decides how many pairs are read and that blocks sharing a list
// are appended in file order.
TEST_F(PaperTest, TemplatesLoadByCountIntoTheirListsInFileOrder) {
  testutil::writeFile(dir.file("dane/lang/eng/gazeta.tsc"), R"(gazeta{
	newsy{
		ilosc=3
		t1="A"
		n1="a"
		t2="B"
		n2="b"
		t3="C"
		n3="c"
		t4="D"
		n4="d"
	}
	konkursy{
		dzisiaj{
			ilosc=2.9
			t1="K1"
			t2="K2"
			t3="K3"
			n1="k"
			n2="k"
			n3="k"
		}
		wyniki{
			ilosc=2
			t1="W1"
			n1="w"
			t2="W2"
			n2="w"
		}
	}
	karty{
		dzisiaj{
			ilosc=0
		}
		wyniki{
			ilosc=3
			t1="C1"
			n1="c"
			t2="C2"
			n2="c"
			t3="C3"
			n3="c"
		}
	}
	wyscigi{
		dzisiaj{
			ilosc=2
			t1="R1"
			n1="r"
			t2="R2"
		}
		wyniki{
			ilosc=1
			t1="X"
			n1="x"
		}
	}
	wesele{
		ilosc=1
		t1="Wed"
		n1="#1 and #2"
	}
	krzyzowka{
		rozwiazane="Solved"
	}
}
)");
  const auto printed = quiet([&] { paper->wczytajNewsy(); });
  auto names = [](const std::list<std::shared_ptr<TNews>>& l) {
    std::vector<std::string> out;
    for (const auto& n : l) out.push_back(n->tytul + ":" + n->tresc);
    return out;
  };
  using V = std::vector<std::string>;
  // The fourth pair is in the file, but ilosc=3 stops before it.
  EXPECT_EQ(names(listaNewsow), (V{"A:a", "B:b", "C:c"}));
  // A count of 2.9 is cut to 2, not rounded to 3, so K3 is left out.
  EXPECT_EQ(names(listaDzisiajKonkurs), (V{"K1:k", "K2:k"}));
  // Contest results and card results end up in one list, contests first: two from the first block,
  // then three from the second.
  EXPECT_EQ(names(listaWynikowKonkurs), (V{"W1:w", "W2:w", "C1:c", "C2:c", "C3:c"}));
  EXPECT_TRUE(listaDzisiajKarty.empty());
  // The second race has a headline but no body. It is kept with an empty body, and the missing key
  // is reported once in the lines checked next.
  EXPECT_EQ(names(listaDzisiajWyscigi), (V{"R1:r", "R2:"}));
  EXPECT_EQ(printed, (V{"dane/lang/eng/gazeta.tsc",
                        "The key gazeta::wyscigi::dzisiaj::n2 does not exist"}));
  // A freshly read template carries no result. The winners are written into it only when an
  // edition prints them.
  for (const auto& n : listaWynikowKonkurs) {
    EXPECT_EQ(n->rodzaj, 0);
    EXPECT_EQ(n->miejsce, (std::array<std::string, 4>{}));
    EXPECT_EQ(n->info, "");
  }
  ASSERT_TRUE(paper->file);
  EXPECT_EQ(GetTSCStringKey(paper->file, "gazeta::krzyzowka", "rozwiazane", 0), "Solved");
}

// A hole in the numbering must not shift or stop the reading. Item 3 keeps its place when item 2
// is missing, and the wedding block behind it still loads. A count far above the limit is cut to
// 10000 entries.
TEST_F(PaperTest, AMissingTemplateIsEmptyAndTheTemplatesAfterItAreRead) {
  struct Case {
    const char* name;
    std::string newsy;
    std::vector<std::string> items;  // headline:body, ":" for a missing pair
    std::size_t count;
  } cases[] = {
      {"gap in the middle", "ilosc=3 t1=\"A\" n1=\"a\" t3=\"C\" n3=\"c\"", {"A:a", ":", "C:c"}, 3},
      {"gap at the end", "ilosc=3 t1=\"A\" n1=\"a\" t2=\"B\" n2=\"b\"", {"A:a", "B:b", ":"}, 3},
      {"count above the cap",
       std::string("ilosc=") + testutil::kHugeCount + " t1=\"A\" n1=\"a\" n2=\"b\" t3=\"C\"",
       {"A:a", ":b", "C:", ":"},
       10000},
  };
  for (const Case& c : cases) {
    listaNewsow.clear();
    listaTekstowWeselnych.clear();
    testutil::writeFile(
        dir.file("dane/lang/eng/gazeta.tsc"),
        "gazeta{ newsy{ " + c.newsy + " }\n wesele{ ilosc=1 t1=\"Wed\" n1=\"w\" } }\n");
    const auto printed = quiet([&] { paper->wczytajNewsy(); });
    // This has to stop the test on failure, because the walk below steps through the list without
    // checking for its end.
    ASSERT_EQ(listaNewsow.size(), c.count) << c.name;
    auto it = listaNewsow.begin();
    for (const auto& item : c.items) {
      EXPECT_EQ((*it)->tytul + ":" + (*it)->tresc, item) << c.name;
      ++it;
    }
    // The list after it is read as it stands.
    EXPECT_EQ(listaTekstowWeselnych.size(), 1u) << c.name;
    // The huge count is reported as cut. The other two cases name the first missing headline: t2
    // when the second expected item is the empty pair, otherwise t3.
    if (c.count == 10000)
      testutil::expectCutAndReadOn(printed, "dane/lang/eng/gazeta.tsc", "gazeta::newsy", "ilosc");
    else
      EXPECT_NE(std::find(printed.begin(), printed.end(),
                          "The key gazeta::newsy::t" + std::to_string(c.items[1] == ":" ? 2 : 3) +
                              " does not exist"),
                printed.end())
          << c.name;
  }
}

// With two templates, two independent draws would match about half the time, so forty seeds would
// soon show a repeated filler. The seed is printed on failure so that the same edition can be
// drawn again.
TEST_F(PaperTest, AQuietDayPrintsTwoDifferentFillers) {
  listaNewsow = {news("A"), news("B")};
  for (int seed = 1; seed <= 40; ++seed) {
    plat::seedRandom(seed);
    const auto printed = quiet([&] { paper->wygeneruj(0); });
    const auto t = titles();
    ASSERT_EQ(t.size(), 2u) << seed;
    EXPECT_NE(t[0], t[1]) << seed;
    EXPECT_EQ(printed.front(), "GENEROWANIE !");
  }
}

// The day's kind picks the list for the first item, and one filler completes the two. Kind 3 adds
// nothing by itself, because a wedding item depends on the party's score and not on the calendar.
TEST_F(PaperTest, AContestDayPrintsItsItemThenOneFiller) {
  listaNewsow = {news("A"), news("B")};
  listaDzisiajKonkurs = {news("Beauty")};
  listaDzisiajWyscigi = {news("Race")};
  listaDzisiajKarty = {news("Cards")};
  const std::pair<int, const char*> days[] = {{1, "Beauty"}, {2, "Race"}, {4, "Cards"}};
  for (const auto& [kind, title] : days) {
    today(kind);
    quiet([&] { paper->wygeneruj(0); });
    const auto t = titles();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], title);
    EXPECT_TRUE(t[1] == "A" || t[1] == "B");
  }
  today(3);
  quiet([&] { paper->wygeneruj(0); });
  EXPECT_EQ(titles().size(), 2u) << "a wedding day is no item of its own";
  EXPECT_NE(titles()[0], "Beauty");
}

// Wedding, race day and results make three items, which leaves no room for a filler. The score and
// the results are then cleared, so the second edition falls back to the race and one filler.
TEST_F(PaperTest, WeddingRaceDayAndResultsFillOneEditionAndAreUsedUp) {
  listaNewsow = {news("A"), news("B")};
  listaDzisiajWyscigi = {news("Race")};
  auto tpl = news("Wed");
  tpl->tresc = "Hooray for #1 and #2 , the party was";
  listaTekstowWeselnych = {tpl};
  listaWynikowWyscigi = {news("Results")};
  listaWynikowKonkurs = {news("Beauty results")};
  today(2);
  paper->kuc1 = pony("Bella", 0, "FARMA");
  paper->kuc2 = pony("Max", 0, "FARMA");
  // A score other than zero is what brings the wedding item in, although the calendar says race
  // day. 55 lies in the 51 to 80 band, hence the verdict expected below.
  wesele->FAJNOSC = 55;
  paper->wyniki = std::make_shared<TWynik>();
  // Kind 1 takes its headline from the race results. The contest results list is filled as well,
  // to show that it is left alone.
  paper->wyniki->rodzaj = 1;
  paper->wyniki->miejsce = {"Ann", "Bo", "Cy", "Dee"};
  quiet([&] { paper->wygeneruj(0); });
  ASSERT_EQ(titles(), (std::vector<std::string>{"Wed", "Race", "Results"}));
  const auto wedding = paper->listaInformacji.front();
  // The names replace #1 and #2 in the text, so the work is done on a copy. Written into the
  // template, they would leave no placeholders for the next wedding.
  EXPECT_NE(wedding, tpl) << "the wedding item is a new item";
  EXPECT_EQ(wedding->tresc, "Hooray for Bella and Max , the party was bardzo udane.");
  EXPECT_EQ(tpl->tresc, "Hooray for #1 and #2 , the party was");
  const auto results = paper->listaInformacji.back();
  // Unlike the wedding, the results item is shared with the template list, so the winners' names
  // are written into the template object.
  EXPECT_EQ(results, listaWynikowWyscigi.front()) << "the template itself";
  EXPECT_EQ(results->miejsce, (std::array<std::string, 4>{"Ann", "Bo", "Cy", "Dee"}));
  EXPECT_EQ(results->rodzaj, 1);
  EXPECT_EQ(wesele->FAJNOSC, 0);
  EXPECT_EQ(paper->wyniki, nullptr);

  quiet([&] { paper->wygeneruj(0); });
  const auto t = titles();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], "Race");
  EXPECT_TRUE(t[1] == "A" || t[1] == "B");
}

// Each pair of scores sits on the two sides of a limit. The upper limits 30, 50, 80 and 110 belong
// to the lower verdict, so 50 is still "udane." and 51 is already "bardzo udane.".
TEST_F(PaperTest, TheWeddingVerdictFollowsTheFunScore) {
  const std::pair<int, const char*> cases[] = {
      {30, "zadowalajace."}, {31, "udane."},    {50, "udane."},       {51, "bardzo udane."},
      {80, "bardzo udane."}, {81, "swietne."},  {110, "swietne."},    {111, "rewelacyjne."}};
  auto tpl = news("Wed");
  tpl->tresc = "#1 #2";
  listaTekstowWeselnych = {tpl};
  paper->kuc1 = pony("A", 0, "FARMA");
  paper->kuc2 = pony("B", 0, "FARMA");
  for (const auto& [fun, verdict] : cases) {
    wesele->FAJNOSC = fun;
    paper->listaInformacji.clear();
    paper->dodajNewsWeselny();
    ASSERT_EQ(paper->listaInformacji.size(), 1u);
    EXPECT_EQ(paper->listaInformacji.front()->tresc, std::string("A B ") + verdict) << fun;
  }
}

// Without kuc1 and kuc2 the placeholders become empty text. The spaces around them stay, which is
// why the expected line has two in a row.
TEST_F(PaperTest, AResumedPartyWithoutACouplePrintsEmptyNames) {
  auto tpl = news("Wed");
  tpl->tresc = "Cheers #1 and #2 !";
  listaTekstowWeselnych = {tpl};
  wesele->FAJNOSC = 10;
  paper->dodajNewsWeselny();
  ASSERT_EQ(paper->listaInformacji.size(), 1u);
  EXPECT_EQ(paper->listaInformacji.front()->tresc, "Cheers  and  ! zadowalajace.");
}

// Kind 2 matches neither results list, so both places go to fillers. The result is dropped all the
// same and cannot turn up in a later edition.
TEST_F(PaperTest, AResultOfAnotherKindAddsNoItemAndIsCleared) {
  listaNewsow = {news("A"), news("B")};
  listaWynikowKonkurs = {news("Contest")};
  listaWynikowWyscigi = {news("Race")};
  paper->wyniki = std::make_shared<TWynik>();
  paper->wyniki->rodzaj = 2;
  quiet([&] { paper->wygeneruj(0); });
  const auto t = titles();
  ASSERT_EQ(t.size(), 2u);
  for (const auto& title : t) EXPECT_TRUE(title == "A" || title == "B") << title;
  EXPECT_EQ(paper->wyniki, nullptr);
}

TEST_F(PaperTest, DrawsThatCannotSucceedEndWithoutLooping) {
  // An empty list gives no item; a list holding only the first item gives it again.
  EXPECT_EQ(paper->wylosuj({}), nullptr);
  paper->dodajNews({}, "NIC");
  EXPECT_TRUE(paper->listaInformacji.empty());
  auto only = news("Only");
  // The second call finds its only candidate already first in the edition. It accepts the repeat,
  // since drawing until something else came up would never end.
  paper->dodajNews({only}, "NIC");
  paper->dodajNews({only}, "NIC");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Only", "Only"}));
  // Beside the first item, every other template is drawn with the same odds.
  auto a = news("A"), b = news("B"), c = news("C");
  paper->listaInformacji = {a};
  std::map<std::string, int> seen;
  for (int i = 0; i < 600; ++i) ++seen[paper->wylosuj({a, b, c})->tytul];
  // B and C should each come up about 300 times in 600 draws. The allowance of 60 is nearly five
  // standard deviations, about 12 each, so chance alone hardly ever breaks it.
  EXPECT_EQ(seen.count("A"), 0u);
  EXPECT_NEAR(seen["B"], 300, 60);
  EXPECT_NEAR(seen["C"], 300, 60);
  // An empty filler list leaves the edition short rather than hanging.
  quiet([&] { paper->wygeneruj(0); });
  // The item A put in by hand above is gone too, since an edition does not keep the items of the
  // one before.
  EXPECT_TRUE(paper->listaInformacji.empty());
}

TEST_F(PaperTest, ANewGamesFirstOfferFitsTheFirstOwnPony) {
  listaNewsow = {news("A"), news("B")};
  // Another player's pony is created first and has a job in tree 1. If ownership were ignored,
  // slot 1 would follow this pony instead of Bella.
  pony("Stranger", 1, "FARMA")->zawod = TZawod::getByStopien(1, 1);
  auto own = pony("Bella", 0, "FARMA");
  own->zawod = TZawod::getByStopien(2, 3);
  bool freeDraw = false;
  for (int seed = 1; seed <= 30; ++seed) {
    plat::seedRandom(seed);
    quiet([&] { paper->wygeneruj(1); });
    ASSERT_EQ(paper->listaOfertPracy.size(), 4u);
    EXPECT_EQ(paper->drzewo[0], 2) << seed;
    EXPECT_EQ(paper->stopien[0], 3) << seed;
    const auto first = paper->listaOfertPracy.front();
    EXPECT_EQ(first->galaz, 2);
    EXPECT_EQ(first->stopien, 3);
    int slot = 0;
    // The trees and levels are kept in two arrays beside the list of offers, and entry n must
    // describe offer n.
    for (const auto& o : paper->listaOfertPracy) {
      EXPECT_EQ(paper->drzewo[slot], o->galaz);
      EXPECT_EQ(paper->stopien[slot], o->stopien);
      ++slot;
    }
    // The same pony without the new-game flag: at least one of the thirty editions has to open
    // with something other than tree 2, level 3.
    quiet([&] { paper->wygeneruj(0); });
    freeDraw = freeDraw || paper->drzewo[0] != 2 || paper->stopien[0] != 3;
  }
  EXPECT_TRUE(freeDraw) << "without the new-game flag slot 1 is a free draw";
}

// The search for a fitting first offer has to give up when none exists. Tree 9 is not in the
// career file, and a pony without a job gives nothing to fit; both must still produce four offers.
TEST_F(PaperTest, WhenNoOfferFitsTheFirstPonySlotOneKeepsItsFirstDraw) {
  listaNewsow = {news("A"), news("B")};
  auto own = pony("Bella", 0, "FARMA");
  // A job of a tree no workplace offers, then no job at all.
  own->zawod = std::make_shared<TZawod>();
  own->zawod->nrDrzewa = 9;
  own->zawod->stopien = 1;
  quiet([&] { paper->wygeneruj(1); });
  EXPECT_EQ(paper->listaOfertPracy.size(), 4u);
  own->zawod = nullptr;
  quiet([&] { paper->wygeneruj(1); });
  EXPECT_EQ(paper->listaOfertPracy.size(), 4u);
}

// The advertisement is the workplace name followed directly by the text, with a space after each
// word. That is why the texts in the career file begin with a space of their own.
TEST_F(PaperTest, TheAdvertisementReplacesWholePlaceholderWordsOnly) {
  auto baker = listaZakladow.front();             // tree 1, level 1: 1200 a shift, 480 minutes
  auto cook = *std::next(listaZakladow.begin());  // tree 1, level 2: 90 minutes
  // Both titles, the mare's first, also where they are the same word.
  EXPECT_EQ(paper->przetworzTekst("#ST# #PE# #CZ#", baker), "MillBaker/Baker 1200$ 8 ");
  EXPECT_EQ(baker->tytul, "Baker/Baker");
  // The shift is printed in whole hours: 90 minutes give 1, where the baker's 480 give 8.
  EXPECT_EQ(paper->przetworzTekst("#ST# #CZ#", cook), "MillCook/Chef 1 ");
  EXPECT_EQ(cook->tytul, "Cook/Chef");
  // With the comma attached, the word is no longer exactly #PE#, so it is printed as it stands.
  EXPECT_EQ(paper->przetworzTekst("pay #PE#, daily", cook), "Millpay #PE#, daily ");
  EXPECT_EQ(paper->przetworzTekst("", cook), "Mill");
  // Drawn offers: the slot's tree and level; a tree without texts prints the workplace.
  bool withoutTexts = false;
  for (int i = 0; i < 30; ++i) {
    quiet([&] {
      auto o = paper->wylosujOferte(4);
      // Inside the lambda this leaves only the lambda, which is enough to keep the lines below
      // from using a null offer. Slot 4 is entry 3 of the arrays.
      ASSERT_TRUE(o);
      EXPECT_EQ(paper->drzewo[3], o->galaz);
      EXPECT_EQ(paper->stopien[3], o->stopien);
      if (o->galaz == 2) {
        EXPECT_EQ(o->tekst, o->zaklad);
        withoutTexts = true;
      } else {
        EXPECT_NE(o->tekst.find("$ "), std::string::npos);
      }
    });
  }
  EXPECT_TRUE(withoutTexts);
}

// The career file stays loaded for the whole run and is read at every offer drawn: years of
// editions from the starter data all print their advertisements.
TEST_F(PaperTest, TenThousandOffersFromTheStarterDataAllKeepTheirTexts) {
  ASSERT_TRUE(plat::changeDir(std::string(TEST_SOURCE_DIR) + "/../data"));
  const auto lines = quiet([&] {
    // Drops the small career file's entries, so the offers are drawn from the starter data alone.
    clearLists();
    TOferta::loadAll();
    TZawod::load();
    for (int i = 0; i < 10000; ++i) {
      const auto o = paper->wylosujOferte(i % 4 + 1);
      // A failure leaves the lambda and with it the loop, so one bad offer is reported once and
      // not thousands of times. The slots go round from 1 to 4.
      ASSERT_TRUE(o);
      // A text drawn adds the advertisement to the company's name.
      ASSERT_GT(o->tekst.size(), o->zaklad.size() + 10) << "offer " << i + 1;
      ASSERT_NE(o->tekst.find("$ "), std::string::npos) << "offer " << i + 1;
    }
  });
  for (const auto& l : lines) EXPECT_EQ(l.find("entries left"), std::string::npos) << l;
}

TEST_F(PaperTest, ASavedEditionComesBackWithItsTwoItemsOffersAndFlags) {
  auto n1 = news("One"), n2 = news("Two");
  auto offers = std::vector<std::shared_ptr<TOferta>>(listaZakladow.begin(), listaZakladow.end());
  paper->listaInformacji = {news("Old"), news("Old"), news("Old")};
  paper->godzinaDeszczu = 7;
  // The last two arguments are the rain and cloud flags. The hour of the rain is not among them,
  // so the 7 set before must survive, while the three old items are replaced.
  paper->odtworz(n1, n2, offers[11], offers[1], offers[0], offers[7], 1, 0);
  EXPECT_EQ(paper->listaInformacji, (std::list<std::shared_ptr<TNews>>{n1, n2}));
  EXPECT_EQ(paper->listaOfertPracy,
            (std::list<std::shared_ptr<TOferta>>{offers[11], offers[1], offers[0], offers[7]}));
  // Trees and levels are not passed in either. They are worked out again from the four offers, in
  // slot order.
  EXPECT_EQ(paper->drzewo, (std::array<int, 4>{2, 1, 1, 2}));
  EXPECT_EQ(paper->stopien, (std::array<int, 4>{2, 2, 1, 3}));
  EXPECT_EQ(paper->czyDeszcz, 1);
  EXPECT_EQ(paper->czyChmurka, 0);
  EXPECT_EQ(paper->godzinaDeszczu, 7);
}

// Rain is expected in half of the 400 editions, and the allowance of 50 is five standard
// deviations. About 200 rainy days are plenty for an even draw to reach both hour 1 and hour 24.
TEST_F(PaperTest, TheForecastDrawsHoursOneToTwentyFour) {
  listaNewsow = {news("A"), news("B")};
  std::set<int> rainHours, cloudHours;
  int rainy = 0;
  for (int i = 0; i < 400; ++i) {
    quiet([&] { paper->wygeneruj(0); });
    if (paper->czyDeszcz) {
      ++rainy;
      rainHours.insert(paper->godzinaDeszczu);
      EXPECT_GE(paper->czasTrwania, 30);
      EXPECT_LE(paper->czasTrwania, 240);
    }
    if (paper->czyChmurka) {
      cloudHours.insert(paper->godzinaChmur);
      EXPECT_GE(paper->gestoscChmur, 2);
      EXPECT_LE(paper->gestoscChmur, 6);
    }
  }
  EXPECT_NEAR(rainy, 200, 50);
  // The set is sorted, so its first and last entries are the earliest and latest hours drawn.
  EXPECT_EQ(*rainHours.begin(), 1);
  EXPECT_EQ(*rainHours.rbegin(), 24);
  EXPECT_EQ(*cloudHours.begin(), 1);
  EXPECT_EQ(*cloudHours.rbegin(), 24);
}

TEST_F(PaperTest, TheNamePoolDrawsDistinctNamesAndRefillsWhenEmpty) {
  EXPECT_EQ(paper->wylosujImie(), "");
  listaImion = {"A", "B", "C", "D", "E"};
  paper->oczyscImiona();
  std::set<std::string> drawn;
  for (int i = 0; i < 4; ++i) drawn.insert(paper->wylosujImie());
  EXPECT_EQ(drawn.size(), 4u);
  // Names are taken out of a working copy, so four draws from five leave one.
  EXPECT_EQ(paper->listaImionTemp.size(), 1u);
  listaImion = {"A", "B"};
  // Starts a new working copy; otherwise the name left over from the old list would be drawn
  // first.
  paper->oczyscImiona();
  std::vector<std::string> race;
  for (int i = 0; i < 4; ++i) race.push_back(paper->wylosujImie());
  // Two names last for two draws and then the pool refills. Names differ within each pair, but the
  // second and third draws may be the same.
  EXPECT_NE(race[0], race[1]);
  EXPECT_NE(race[2], race[3]);
}

// Comparing the whole set checks two things at once: the player's name never appears, and each of
// the other three does.
TEST_F(PaperTest, AContestRivalIsNeverNamedAfterThePlayersPony) {
  listaImion = {"Clover", "Ash", "Bree", "Cole"};
  paper->oczyscImiona();
  // Fifty rivals run through the pool many times over, refills included.
  std::set<std::string> drawn;
  for (int i = 0; i < 50; ++i) drawn.insert(paper->rivalName("Clover"));
  EXPECT_EQ(drawn, (std::set<std::string>{"Ash", "Bree", "Cole"}));
}

// The order of preference is a real name other than the player's, then the player's own, and an
// empty one only when the list has nothing else.
TEST_F(PaperTest, AContestRivalAlwaysHasANameWhileTheListHoldsOne) {
  struct Case {
    std::list<std::string> names;
    std::set<std::string> rivals;  // every name fifty rivals get
  } cases[] = {
      // A gap in the names file reads as an empty name, which no rival takes.
      {{"", "Ash", ""}, {"Ash"}},
      // Every name taken: the taken one is better than none.
      {{"Clover"}, {"Clover"}},
      {{"Clover", "", "Clover"}, {"Clover"}},
      {{""}, {""}},
      {{}, {""}},
  };
  for (const auto& c : cases) {
    listaImion = c.names;
    paper->oczyscImiona();
    std::set<std::string> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(paper->rivalName("Clover"));
    EXPECT_EQ(drawn, c.rivals) << c.names.size() << " names";
  }
}

TEST_F(PaperTest, EveryEditionDealsTheThreeBoards) {
  listaNewsow = {news("A"), news("B")};
  krzyzowka = std::make_shared<TKrzyzowka>();
  // Forty different words, WORDA to WORDZ and then WORDAX to WORDNX. The three boards use 8 + 13 +
  // 18 = 39 between them.
  for (int i = 0; i < 40; ++i) listaSlow.push_back(std::string("WORD") + char('A' + i % 26) +
                                                  (i >= 26 ? "X" : ""));
  quiet([&] { paper->wygeneruj(0); });
  const int words[] = {8, 13, 18}, side[] = {14, 17, 19};
  for (int i = 0; i < 3; ++i) {
    const auto& b = krzyzowka->zestawy[i];
    ASSERT_TRUE(b);
    EXPECT_EQ(b->listaWyrazow.size(), static_cast<std::size_t>(words[i]));
    // The boards are square, so the sides 14, 17 and 19 mean 196, 289 and 361 letters.
    EXPECT_EQ(b->listaLiter.size(), static_cast<std::size_t>(side[i] * side[i]));
    EXPECT_EQ(b->poziom, i + 1);
    for (const auto& w : b->listaWyrazow) EXPECT_FALSE(w->txt.empty());
  }
  const auto first = krzyzowka->zestawy[0];
  quiet([&] { paper->wygeneruj(0); });
  EXPECT_EQ(krzyzowka->zestawy[0], first) << "boards are dealt again, not replaced";
  // The count goes up with each deal on the same board object: once for each of the two editions.
  EXPECT_EQ(first->rozdanie, 2);
}

}  // namespace
