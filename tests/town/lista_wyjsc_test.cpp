// The town map: its farm labels and place panels, the loop's park veil, tutorial filters,
// paid game and venues, work outings and visits to friends on a neighbour farm.
#include "town/lista_wyjsc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "contests/memory_game.h"
#include "farm/farma.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/draw2d.h"
#include "support/list_lines.h"
#include "town/info_wyjscia.h"
#include "town/kawiarnia.h"
#include "town/odwiedziny.h"
#include "town/town_fixture.h"
#include "town/znajomosc.h"
#include "world/kariera.h"

namespace {

// Builds a small town of four places and one farm from generated files, then drives the map either
// through its whole loop with injected clicks or by calling a single step such as doPracy() or
// odwiedz(). The visitor standing in farma->kucyk is the pony that gets sent out: a successful
// outing changes its place or action, sets its return time, empties farma->kucyk and sets wyjdz to
// close the map. Drawn text is gathered in one string, which saw() searches for messages. The map,
// farm and wallet are globals, so the set-up order matters and the tear-down has to empty the
// lists.
class TownMap : public towntest::TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // The places' pictures are 96 by 64, so the tests click a place at its x + 48, y + 32; the
    // lake at (20, 360) is hit at (68, 392).
    for (int id : {1, 5, 11, 13}) picture("gfx/odwiedziny/p" + std::to_string(id) + ".png", 96, 64);
    picture("gfx/odwiedziny/farmy/f1.png", 96, 48);
    picture("gfx/maingui/return.png", 48, 48);
    picture("gfx/odwiedziny/ramki/praca.png", 128, 40);
    testutil::writeFile(
        dir.file("dane/lang/eng/odwiedziny.tsc"),
        "Odwiedziny{\n ilosc=4\n"
        " O1{\n  tytul=\"Park\"\n  koszt=\"0\"\n  min=8\n  max=20\n  id=1\n  x=20\n  y=140\n"
        "  przycisk=\"gfx/odwiedziny/p1.png\"\n }\n"
        " O2{\n  tytul=\"Lake\"\n  koszt=\"0\"\n  min=8\n  max=20\n  id=13\n  x=20\n  y=360\n"
        "  przycisk=\"gfx/odwiedziny/p13.png\"\n }\n"
        " O3{\n  tytul=\"Cards\"\n  typ=\"GAME\"\n  koszt=\"25\"\n  minKoszt=25\n  id=11\n"
        "  x=460\n  y=250\n  przycisk=\"gfx/odwiedziny/p11.png\"\n }\n"
        " O4{\n  tytul=\"Cafe\"\n  koszt=\"???\"\n  id=5\n  x=460\n  y=140\n"
        "  przycisk=\"gfx/odwiedziny/p5.png\"\n }\n}\n");
    testutil::writeFile(dir.file("dane/farmy.tsc"),
                        "farmy{\n ilosc=1\n f1{\n  id=1\n  pos=\"20 470\"\n"
                        "  gfx=\"gfx/odwiedziny/farmy/f1.png\"\n }\n}\n");
    // Each fragment's text is its own key in angle brackets, so an expected string shows which
    // fragments were joined and in what order.
    for (const char* k : {"t1", "t2", "t3", "t4", "t5"}) text("teksty::mapaMiasta", k, std::string("<") + k + ">");
    text("teksty::mapaMiasta", "niePracuje", " has no job");
    text("teksty::mapaMiasta", "juzByl", "worked today");
    text("teksty::mapaMiasta", "brakZnajomych", " knows nobody here");
    text("teksty::mapaMiasta", "niemanikogo", "nobody home");
    text("teksty::mapaMiasta", "odwiedziny", " sets off");
    text("teksty::mapaMiasta", "farmaNieznana", "unknown farm");
    // Noon lies within the parks' hours of 8 to 20, and the hour cases of the paid game are chosen
    // around it.
    WorldTime->g = 12;
    for (auto& d : WorldTime->dzien) d = std::make_shared<TDzien>();
    WorldTime->day = 1;
    KasaGracza->cash = 100;
    // Has to follow the files and pictures above, since setup() reads them to make its buttons.
    Wyjscie = std::make_shared<TListaWyjsc>();
    Wyjscie->setup();
    visitor = pony("FARMA");
    visitor->imie = "Ann";
    farma->kucyk = visitor;
    // A space follows each drawn piece, so a message that was wrapped or drawn word by word can
    // still be found as one phrase.
    plat::setDrawRecorder([this](const plat::DrawRecord& r) {
      if (r.kind == plat::DrawRecord::kText) shown += r.text + " ";
    });
  }
  void TearDown() override {
    // The recorder holds a pointer to this fixture, so it goes before anything is torn down.
    plat::setDrawRecorder(nullptr);
    kawiarnia.reset();
    Wyjscie.reset();
    listaFarm.clear();
    listaOdwiedzin.clear();
    TownTest::TearDown();
  }
  // A stranger of farm n at that place whom the visitor knows both ways.
  std::shared_ptr<TKucyk> friendOn(int n, const char* place, const char* name) {
    auto k = pony(place, 1);
    k->imie = name;
    k->numerFarmy = n;
    // Acquaintance is stored as one record on each side; a visit raises both, so a friend with
    // only one of them would not do for those tests.
    for (auto [a, b] : {std::pair{visitor, k}, std::pair{k, visitor}}) {
      auto zn = std::make_shared<TZnajomosc>();
      zn->kucyk = b;
      a->listaZnajomych.push_back(zn);
    }
    return k;
  }
  // The windows' texts, drawn word by word or line by line, joined by spaces.
  bool saw(const std::string& t) const { return shown.find(t) != std::string::npos; }

  std::shared_ptr<TKucyk> visitor;
  std::string shown;
};

TEST_F(TownMap, HugePlaceAndFarmCountsGiveButtonsUpToTheCapWithAFewBoxesAndAShortOutput) {
  const std::string places = "dane/lang/eng/odwiedziny.tsc", farms = "dane/farmy.tsc";
  const std::string placesText = testutil::readFile(dir.file(places));
  std::string farmsText = std::string("farmy{ ilosc=") + testutil::kHugeCount + "\n";
  // Entry 3 is left out. The fourth farm in the list must still have id 4, which shows that a
  // missing entry keeps its slot instead of shifting the later ones; slots without an entry have
  // id 0.
  for (int i : {1, 2, 4})
    farmsText += " f" + std::to_string(i) + "{ id=" + std::to_string(i) +
                 " pos=\"20 470\" gfx=\"gfx/odwiedziny/farmy/f1.png\" }\n";
  struct Case {
    std::string places, farms;  // the two files
    std::size_t placeButtons, farmButtons;
    // The expected remainders leave 20 lines shown: 9999 places without a picture less 20 is 9979,
    // and 10000 farms less 20 is 9980.
    std::string cut, more;  // the counted file and its entry lines not shown
  } cases[] = {
      {std::string("Odwiedziny{ ilosc=") + testutil::kHugeCount +
           " O1{ id=1 x=20 y=140 przycisk=\"gfx/odwiedziny/p1.png\" } }\n",
       testutil::readFile(dir.file(farms)), 10000, 1, places,
       // 9999 places without a picture
       places + ": 9979 more lines like these not shown"},
      {placesText, farmsText + "}\n", 4, 10000, farms,
       // a line for each of the 10000 farms
       farms + ": 9980 more lines like these not shown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cut);
    testutil::writeFile(dir.file(places), c.places);
    testutil::writeFile(dir.file(farms), c.farms);
    // The fixture's own map has already put a farm in this global list, which would upset the
    // count and the positions checked below.
    listaFarm.clear();
    int boxes = 0;
    plat::setMessageBoxHandler([&boxes](const std::string&, bool) { ++boxes; });
    testing::internal::CaptureStdout();
    auto map = std::make_shared<TListaWyjsc>();
    map->setup();
    const auto lines = testutil::splitLines(testing::internal::GetCapturedStdout());
    // The counting handler refers to the local boxes, so it is replaced before that variable goes
    // out of scope.
    plat::setMessageBoxHandler([](const std::string&, bool) {});
    // The places' buttons between the return and the work button.
    EXPECT_EQ(map->but->items.size(), c.placeButtons + 2);
    ASSERT_EQ(listaFarm.size(), c.farmButtons);
    if (c.farmButtons > 3) {
      EXPECT_EQ((*std::next(listaFarm.begin(), 3))->id, 4);
      EXPECT_EQ(listaFarm.back()->id, 0);
    }
    // Thousands of buttons without a picture: a box for the first three only.
    EXPECT_EQ(boxes, 3);
    testutil::expectCutAndReadOn(lines, c.cut, c.cut == places ? "Odwiedziny" : "farmy", "ilosc");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), c.more), 1) << c.more;
  }
}

TEST_F(TownMap, FarmLabelNamesTheFriendsLivingThere) {
  EXPECT_EQ(Wyjscie->opisFarmy(1), "unknown farm");
  auto stranger = pony("NIGDZIE", 1);
  stranger->numerFarmy = 1;
  EXPECT_EQ(Wyjscie->opisFarmy(1), "unknown farm");
  // Bo is out in the park and is named all the same, as the label goes by the farm a friend
  // belongs to and not by where the friend is now.
  friendOn(1, "PARK", "Bo");
  EXPECT_EQ(Wyjscie->opisFarmy(1), "Bo<t1>.");
  friendOn(1, "NIGDZIE", "Cy");
  friendOn(2, "NIGDZIE", "Di");
  friendOn(1, "NIGDZIE", "Ed");
  // With several friends t2 follows each name but the last, which gets t5, while a single friend
  // gets t1. Di belongs to farm 2 and is left out.
  EXPECT_EQ(Wyjscie->opisFarmy(1), "Bo<t2>Cy<t2>Ed<t5>.");
}

TEST_F(TownMap, PlacePanelsStayOnTheScreen) {
  // The panel is centred on the picture and its height above it: 300 + 40 - 190 = 150 across and
  // 300 - 100 = 200 down. At x 600 that gives 450, which would end at 830, so it is pulled back to
  // 410, ten pixels from the right edge of an 800-pixel screen. At (0, 50) both results are
  // negative and become 10.
  struct Case {
    int x, y, px, py;
  } cases[] = {{300, 300, 300 + 40 - 190, 200}, {600, 140, 410, 40}, {0, 50, 10, 10}};
  for (const auto& c : cases) {
    TOdwiedziny p;
    p.x = c.x;
    p.y = c.y;
    p.img = image(80, 80);
    int px = 0, py = 0;
    TListaWyjsc::miejscePanelu(p, 380, 100, px, py);
    EXPECT_EQ(px, c.px) << c.x;
    EXPECT_EQ(py, c.py) << c.y;
  }
}

TEST_F(TownMap, FullVeilCoversTheWholeMapInBlack) {
  Wyjscie->fade = 1;
  std::vector<plat::DrawRecord> rects;
  plat::setDrawRecorder([&](const plat::DrawRecord& r) {
    if (r.kind == plat::DrawRecord::kRect) rects.push_back(r);
  });
  Wyjscie->draw(7);
  ASSERT_FALSE(rects.empty());
  // The last rectangle drawn is the one on top, so the veil has to be drawn after the rest of the
  // map.
  const auto& veil = rects.back();
  EXPECT_EQ(veil.x2, 800);
  EXPECT_EQ(veil.y2, 600);
  EXPECT_EQ(veil.r + veil.g + veil.b, 0);
  EXPECT_FLOAT_EQ(veil.alpha, 1);
}

TEST_F(TownMap, LakeParkVeilHandsTheFarmToTheParkAfterTwentyFrames) {
  int clickedAt = 0;
  onFrame = [&] {
    if (frames == 3) {
      click(20 + 48, 360 + 32);
      clickedAt = frames;
    }
  };
  Wyjscie->start();
  EXPECT_EQ(frames - clickedAt, 20);
  EXPECT_EQ(farma->celPoFade, 2);
  // The farm takes over with its own veil already full, so the picture stays black across the
  // change from one loop to the other.
  EXPECT_FLOAT_EQ(farma->fade, 1);
  // The parks are numbered from 0, so the lake is 1 and the first park 0.
  EXPECT_EQ(visitor->numerMiejsca, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TownMap, TutorialLessonTwoTakesOnlyTheFirstPark) {
  WorldTime->warunek = 4;
  WorldTime->lekcja = 2;
  WorldTime->krokTutoriala = 1;
  // The refused clicks come first. Had the lake been accepted, numerMiejsca would be 1; had return
  // worked, the loop would have ended with no park chosen.
  onFrame = [&] {
    if (frames == 2) click(20 + 48, 360 + 32);   // the lake: ignored
    if (frames == 4) click(726 + 24, 540 + 24);  // return: ignored in the tutorial
    if (frames == 6) click(20 + 48, 140 + 32);   // the first park
  };
  Wyjscie->start();
  EXPECT_EQ(visitor->numerMiejsca, 0);
  EXPECT_EQ(farma->celPoFade, 2);
  // The veil takes 20 frames, so a start at the lake's click in frame 2 would end by frame 22.
  // Lasting beyond 25 shows that it began with the click in frame 6.
  EXPECT_GT(frames, 6 + 19);
}

TEST_F(TownMap, WorkNeedsAJobAndOneShiftADay) {
  visitor->imie = "Ann";
  // One OK for each of the two refusals, frame 30 for the first message and 90 for the second, as
  // frames runs on between the windows. The accepted shift opens no window and needs no click.
  clickOn({30, 90}, 250 + 16, 310 + 16);
  Wyjscie->doPracy();
  EXPECT_TRUE(saw("Ann has no job"));
  EXPECT_EQ(visitor->lokalizacja, "FARMA");
  visitor->pracuje = 1;
  visitor->zawod = std::make_shared<TZawod>();
  visitor->zawod->czasPracy = 480;
  visitor->bylDzisiajWPracy = 1;
  Wyjscie->doPracy();
  EXPECT_TRUE(saw("worked today"));
  // A refusal leaves the map open; only the accepted shift below sets this to 1.
  EXPECT_EQ(Wyjscie->wyjdz, 0);
  visitor->bylDzisiajWPracy = 0;
  const int before = frames;
  Wyjscie->doPracy();
  EXPECT_EQ(frames, before);  // no window
  EXPECT_EQ(visitor->lokalizacja, "PRACA");
  EXPECT_EQ(visitor->czasPowrotu, WorldTime->liczbaMinut() + 480);
  EXPECT_FALSE(farma->kucyk);
  EXPECT_EQ(Wyjscie->wyjdz, 1);
}

// A shift's length comes from the career file and may reach the int's end: the return is
// summed as the clock's stamps are, wrapping at 32 bits.
TEST_F(TownMap, AShiftAsLongAsTheCareerFileSaysIsSummedAsTheStampsAre) {
  for (const int minutes : {2147400000, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(minutes);
    visitor->lokalizacja = "FARMA";
    visitor->pracuje = 1;
    visitor->zawod = std::make_shared<TZawod>();
    visitor->zawod->czasPracy = minutes;
    visitor->bylDzisiajWPracy = 0;
    // Each accepted shift takes the pony off the farm and changes its place, so both are put back
    // before the next length is tried.
    farma->kucyk = visitor;
    Wyjscie->doPracy();
    ASSERT_EQ(visitor->lokalizacja, "PRACA");
    // Summed in 64 bits because the int sum would overflow in the test itself; the cut to 32 bits
    // then gives the wrapped stamp. With INT_MAX minutes and a clock at 1 the result would be
    // INT_MIN.
    const long long wide = static_cast<long long>(WorldTime->liczbaMinut()) + minutes;
    EXPECT_EQ(visitor->czasPowrotu, static_cast<int>(static_cast<std::uint32_t>(wide)));
  }
}

TEST_F(TownMap, FarmButtonsTellWhoIsAtHome) {
  clickOn({30, 90}, 250 + 16, 310 + 16);
  Wyjscie->wybr = 1;
  Wyjscie->sprawdzFarmy();
  EXPECT_TRUE(saw("Ann knows nobody here"));
  // Bo belongs to farm 1 but is at the cafe, so the visitor now knows somebody there and the
  // message changes from knowing nobody to finding nobody home.
  friendOn(1, "KAWIARNIA", "Bo");
  Wyjscie->wybr = 1;
  Wyjscie->sprawdzFarmy();
  EXPECT_TRUE(saw("nobody home"));
  EXPECT_EQ(visitor->lokalizacja, "FARMA");
}

TEST_F(TownMap, QuestionNamesTheFriendsAtHome) {
  TInfoWyjscia one;
  friendOn(1, "NIGDZIE", "Bo");
  one.sprawdz(1);
  EXPECT_EQ(one.tekst, "Bo<t5><t4>Bo?");
  friendOn(1, "NIGDZIE", "Cy");
  // Unlike the farm label, the question counts only friends who are at home, so the one in the
  // park is missing from the text below.
  friendOn(1, "PARK", "Out");
  friendOn(1, "NIGDZIE", "Di");
  TInfoWyjscia three;
  three.sprawdz(1);
  // Three names are joined by t2 with t1 after the last, and the closing question is the general
  // t3. For one friend it is t4 with the name repeated.
  EXPECT_EQ(three.tekst, "Bo<t2>Cy<t2>Di<t1><t3>");
}

TEST_F(TownMap, VisitRaisesFourRecordsOnceEvenWithASecondOk) {
  auto bo = friendOn(1, "NIGDZIE", "Bo");
  auto cy = friendOn(1, "NIGDZIE", "Cy");
  // OK twice while the question fades, then OK on the message.
  clickOn({5, 8, 60}, 250 + 16, 310 + 16);
  Wyjscie->wybr = 1;
  Wyjscie->odwiedz();
  // All four records are checked, the visitor's and the host's side for each of the two friends.
  // One raise lies between 25 and 45, so a second one from the extra OK would bring at least 50
  // and break the upper bound.
  for (const auto& [a, b] : {std::pair{visitor, bo}, std::pair{bo, visitor},
                             std::pair{visitor, cy}, std::pair{cy, visitor}}) {
    const float w = TZnajomosc::getByKucyk(*a, b.get())->wskaznikStanu;
    EXPECT_GE(w, 25) << a->imie << " " << b->imie;
    EXPECT_LE(w, 45) << a->imie << " " << b->imie;
  }
  EXPECT_TRUE(saw("Ann sets off"));
  EXPECT_EQ(visitor->lokalizacja, "GOSCIE");
  EXPECT_EQ(visitor->czasPowrotu, WorldTime->liczbaMinut() + 120);
  EXPECT_EQ(Wyjscie->wyjdz, 1);
}

TEST_F(TownMap, CancelledVisitChangesNothing) {
  auto bo = friendOn(1, "NIGDZIE", "Bo");
  clickOn({5}, 500 + 16, 310 + 16);
  Wyjscie->wybr = 1;
  Wyjscie->odwiedz();
  EXPECT_FLOAT_EQ(TZnajomosc::getByKucyk(*visitor, bo.get())->wskaznikStanu, 0);
  EXPECT_EQ(visitor->lokalizacja, "FARMA");
  EXPECT_EQ(Wyjscie->wyjdz, 0);
  // The chosen farm is dropped on Cancel as well, so the choice does not linger on a map that
  // stays open.
  EXPECT_EQ(Wyjscie->wybr, 0);
}

// The card game is played elsewhere; here only who was sent to it counts.
class CardsPlayed : public TMemoryGame {
 public:
  int start(const std::shared_ptr<TKucyk>& pony, int kind) override {
    players.push_back(pony);
    kinds.push_back(kind);
    return 0;
  }
  std::vector<std::shared_ptr<TKucyk>> players;
  std::vector<int> kinds;
};

TEST_F(TownMap, PaidGameRefusesAShortWalletOnlyWithinItsHours) {
  auto cards = TOdwiedziny::getObjectByID(11);
  // With this at 0 the 25 taken in the cases below comes from the entry's minKoszt.
  cards->koszt = 0;
  struct Case {
    int minH, maxH, cash;
    bool played;
    int left;
  } cases[] = {
      // Open at all hours: entered whatever the cash, and the 25 is taken all the same.
      {0, 0, 24, true, -1},
      {12, 12, 0, true, -25},
      {0, 0, 25, true, 0},
      // Hours that differ keep the game's own refusal below 25.
      {10, 18, 24, false, 24},
      {10, 18, 25, true, 0},
      // Closed at this hour whatever the cash.
      {13, 18, 100, false, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.minH) + "-" + std::to_string(c.maxH) + ", cash " +
                 std::to_string(c.cash));
    cards->minH = c.minH;
    cards->maxH = c.maxH;
    KasaGracza->cash = c.cash;
    // A played case removes the pony from the farm and closes the map, so each case starts by
    // undoing both.
    farma->kucyk = visitor;
    visitor->akcja.clear();
    Wyjscie->wyjdz = 0;
    // A new recorder for each case, so the lists below hold the players of that case alone.
    auto played = std::make_shared<CardsPlayed>();
    memoryGame = played;
    Wyjscie->wybor = 11;
    Wyjscie->sprawdzWybor();
    EXPECT_EQ(KasaGracza->cash, c.left);
    if (c.played) {
      EXPECT_EQ(played->players, std::vector<std::shared_ptr<TKucyk>>{visitor});
      EXPECT_EQ(played->kinds, std::vector<int>{1});
      EXPECT_FALSE(farma->kucyk);
      EXPECT_EQ(visitor->akcja, "powrotNaFarme");
      EXPECT_EQ(visitor->czasPowrotu, WorldTime->liczbaMinut() + 120);
      EXPECT_EQ(Wyjscie->wyjdz, 1);
    } else {
      EXPECT_TRUE(played->players.empty());
      EXPECT_EQ(farma->kucyk, visitor);
      EXPECT_EQ(Wyjscie->wyjdz, 0);
    }
  }
  memoryGame.reset();
}

// A venue whose visit takes the pony and then leaves the map open.
class OutingCafe : public TKawiarnia {
 public:
  int start() override {
    ++visits;
    // The pony is gone while wyjdz is put back to 0, so the flag alone would keep the map running;
    // the map has to notice the empty farma->kucyk.
    farma->kucyk = nullptr;
    Wyjscie->wyjdz = 0;
    return 0;
  }
  int visits = 0;
};

TEST_F(TownMap, MapClosesOnceAVenueTookThePony) {
  auto cafe = std::make_shared<OutingCafe>();
  kawiarnia = cafe;
  // The farm button in the same frame would need the pony the cafe took.
  onFrame = [&] {
    if (frames == 3) {
      // Pressed and released within one frame at the middle of the cafe's picture, which lies at
      // (460, 140).
      plat::test::mouseMove(460 + 48, 140 + 32);
      plat::test::mouseButton(1, true);
      plat::test::mouseButton(1, false);
    }
  };
  Wyjscie->start();
  EXPECT_EQ(cafe->visits, 1);
  // The loop ends in the very frame of the click, before a further pass could use the missing
  // pony.
  EXPECT_EQ(frames, 3);
}

}  // namespace
