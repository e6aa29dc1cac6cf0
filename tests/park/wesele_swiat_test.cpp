// The party's world headless: which ponies are queued, the ring's pulse, the programme's
// stages, guests arriving and seated, attractions passing guests on, rockets and confetti,
// the player's clicks and the scrolling view.
#include "economy/zakupy.h"
#include "engine3d/pivot.h"
#include "farm/maski.h"
#include "foundation/gfx/sparks.h"
#include "foundation/route/cel_trasy.h"
#include "foundation/sound/global_snd.h"
#include "platform/random.h"
#include "ponies/trasa.h"
#include "support/talk_spy.h"
#include "wesele_fixture.h"

namespace weseletest {
namespace {

using Lista = std::list<std::shared_ptr<TKucyk>>;

// Each test gets a new walk marker and the generator seeded with 7 after the base set-up, so
// random draws in the code under test repeat from run to run.
class WeseleSwiatTest : public WeseleTest {
 protected:
  void SetUp() override {
    WeseleTest::SetUp();
    cel = std::make_shared<TCelTrasy>();
    plat::seedRandom(7);
  }
  void TearDown() override {
    // The pivots are freed explicitly and before the base class tears the world down. The vector
    // keeps their handles because a test may already have emptied the pony list that held the
    // owners.
    for (auto& e : ciala) e->FreeEntity();
    cel.reset();
    WeseleTest::TearDown();
  }
  // Gives a guest a bare pivot as its model, which is enough for the check that a pony has one. A
  // guest straight from gosc serves as the case without a model.
  std::shared_ptr<TKucyk> zCialem(int sx, int sy) {
    auto k = gosc(sx, sy);
    k->mesh = TPivot::CreatePivot();
    ciala.push_back(k->mesh);
    return k;
  }
  // Looks the pony up by identity in layer 2 of the draw buffer, so a second pony at the same
  // place would not count as this one.
  bool wKolejce(const std::shared_ptr<TKucyk>& k) const {
    for (const auto& it : *zBuffer->layers[2])
      if (it.obj == k) return true;
    return false;
  }
  std::vector<std::shared_ptr<TEntity>> ciala;
};

TEST_F(WeseleSwiatTest, OnlyPartyPoniesWithAModelInsideTheBandAreQueued) {
  // The rows stand in pairs on the two sides of a bound: screen x -30 is out and -29 in, 830 out
  // and 829 in, y -30 out and 629 in. The last two rows are in the middle of the screen, so they
  // can fail to be queued only for the missing model or for the place FARMA.
  const struct {
    int sx, sy;
    bool model;
    const char* place;
    bool queued;
  } cases[] = {{-30, 300, true, "WESELE", false}, {-29, 300, true, "WESELE", true},
               {830, 300, true, "WESELE", false}, {829, 300, true, "WESELE", true},
               {400, -30, true, "WESELE", false}, {400, 629, true, "WESELE", true},
               {400, 300, false, "WESELE", false}, {400, 300, true, "FARMA", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sx) + "," + std::to_string(c.sy) + " " + c.place);
    // Buffer and pony list are emptied for each row, as an entry left from the row before would
    // make a pony look queued.
    zBuffer->clearAllLayers();
    w->Kucyki.clear();
    auto k = c.model ? zCialem(c.sx, c.sy) : gosc(c.sx, c.sy);
    k->lokalizacja = c.place;
    w->Kucyki.push_back(k);
    w->UpdateWorld();
    k->makeScreenCoords();
    // The bounds are one pixel apart, so the row means something only if the pony's projection
    // gives back exactly the x it was placed at. This stops the test if rounding moves it.
    ASSERT_EQ(k->screenx, c.sx);
    EXPECT_EQ(wKolejce(k), c.queued);
  }
}

TEST_F(WeseleSwiatTest, TheRingPulsesBetweenItsBoundsSixtyFiveFramesEachWay) {
  // Starting under the lower bound with the direction downwards makes the first update do both
  // things at once: it lifts the value to 0.1 and turns the direction to 1.
  w->alfaRamki = 0;
  w->kierunek = -1;
  w->UpdateWorld();
  EXPECT_FLOAT_EQ(w->alfaRamki, 0.1f);
  EXPECT_EQ(w->kierunek, 1);
  int frames = 0;
  // The way from 0.1 to 0.23 in 65 frames is about 0.002 a frame. The count may be off by one
  // because the steps add up in floats, and the limit of 200 ends the loop if the direction never
  // turns.
  while (w->kierunek == 1 && frames < 200) {
    w->UpdateWorld();
    ++frames;
  }
  EXPECT_NEAR(frames, 65, 1);
  EXPECT_FLOAT_EQ(w->alfaRamki, 0.23f);
}

TEST_F(WeseleSwiatTest, TheCoupleAtItsStartPointsGetsHeartsAndOneHundredSparksEach) {
  auto a = gosc(300, 300), b = gosc(340, 300);
  w->mlodyKucyk1 = a;
  w->mlodyKucyk2 = b;
  w->Kucyki = {a, b};
  w->akcja = "START";
  a->akcja = "goto";
  w->update();
  EXPECT_EQ(w->akcja, "START") << "one of them still walks";
  a->akcja = "noaction";
  // The list is shared by the whole program, so it is emptied here to make the 200 counted below
  // come from this one update.
  SparkList.clear();
  w->update();
  EXPECT_EQ(w->akcja, "PREZENTY");
  EXPECT_EQ(listaSerduszek.size(), 42u);
  ASSERT_EQ(SparkList.size(), 200u);
  int nearA = 0;
  for (const auto& s : SparkList) {
    EXPECT_NEAR(s->vx, 0.25f, 0.05f + 1e-4f);
    EXPECT_GE(s->vy, 0.5f);
    EXPECT_LT(s->vy, 3.0f);
    // Counts sparks that can belong to the first pony alone. Its shower reaches 50 pixels either
    // way from x 300, that is from 250 to 350, while the second one's begins at 340 - 50 = 290, so
    // what lies left of 290 came from the first.
    nearA += std::abs(static_cast<int>(s->x) - a->screenx) <= 50 && s->x < b->screenx - 50 + 1e-3;
  }
  EXPECT_GE(nearA, 1);
}

TEST_F(WeseleSwiatTest, AnAttractionPassesAGuestOnOnlyOnceItsMinuteHasPassed) {
  zegar->m = 30;
  const int now = zegar->liczbaMinut();
  // czas is given relative to now. An attraction whose time equals the present minute is not yet
  // due, one a minute behind is, and one without guests keeps its old time however late it is. A
  // lo of 0 marks the rows where nothing may change.
  const struct {
    const char* typ;
    int czas;
    bool guest;
    int lo, hi;  // new czas - now; 0, 0: unchanged
  } cases[] = {{"MUZYKA", 0, true, 0, 0},
               {"MUZYKA", -1, true, 7, 12},
               {"LUZIK", -1, true, 2, 3},
               {"ZARCIE", -5, false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typ) + " " + std::to_string(c.czas));
    for (const auto& a : *w->atrakcje) {
      a->lista->clear();
      // The other attractions are emptied and put 100 minutes ahead, so that updateAtrakcje finds
      // none of them due and cannot send a guest into the one being checked.
      a->czas = now + 100;
    }
    auto a = atrakcja(c.typ);
    a->czas = now + c.czas;
    if (c.guest) a->lista->push_back(gosc(300, 300));
    w->updateAtrakcje();
    if (c.lo == 0) {
      EXPECT_EQ(a->czas, now + c.czas);
    } else {
      EXPECT_GE(a->czas - now, c.lo);
      EXPECT_LE(a->czas - now, c.hi);
    }
  }
}

TEST_F(WeseleSwiatTest, AGuestSentToItsOwnAttractionOnlyMovesToTheListEnd) {
  auto only = atrakcja("ZARCIE");
  // With a single attraction in the list there is nowhere else to send a guest, so a change of
  // attraction has to lead back to the same one.
  w->atrakcje->assign({only});
  auto g1 = gosc(300, 300), g2 = gosc(340, 300);
  g1->akcja2 = g2->akcja2 = "ZARCIE";
  only->lista->assign({g1, g2});
  bool firstMoved = false, secondMoved = false;
  // Which guest moves is left to chance. Moving the first of two to the end swaps them, moving the
  // second leaves the order as it was, and the twenty calls have to show both outcomes. The copy
  // is taken before the call because the list is rearranged in place.
  for (int i = 0; i < 20; ++i) {
    const auto before = *only->lista;
    w->zmianaAtrakcji(only);
    ASSERT_EQ(only->lista->size(), 2u);
    if (only->lista->back() == before.front() && only->lista->front() == before.back())
      firstMoved = true;
    if (*only->lista == before) secondMoved = true;
  }
  EXPECT_TRUE(firstMoved && secondMoved);
  EXPECT_EQ(g1->akcja2, "ZARCIE");
  EXPECT_EQ(g2->akcja, "noaction") << "no walk was ordered";
}

TEST_F(WeseleSwiatTest, AGuestJoiningACircleWalksToItsSpotOnTheScreen) {
  auto a = atrakcja("MUZYKA");  // centre (0, 0), half-axes 100 x 50, spot 0 at 0 degrees
  auto g = gosc(600, 500);
  w->dodajDoAtrakcji("MUZYKA", g);
  EXPECT_EQ(g->pozycjaNaOkregu, 0);
  // World (100, 0) is the screen point (440, 300): the walk aims at its cell's centre.
  EXPECT_FLOAT_EQ(g->cdx, 442);
  // Cells are 15 wide and their centre is taken 7 in from the edge: 440 / 15 = 29 gives 29 * 15 +
  // 7 = 442, and 300 / 15 = 20 gives 20 * 15 + 7 = 307.
  EXPECT_FLOAT_EQ(g->cdy, 307);
  EXPECT_EQ(g->akcja2, "idzieMUZYKA");
  EXPECT_EQ(a->lista->back(), g);
  // Spot 0 is now held by the first guest, so the second has to get one of the spots 1 to 10.
  auto h = gosc(620, 500);
  w->dodajDoAtrakcji("MUZYKA", h);
  EXPECT_GE(h->pozycjaNaOkregu, 1);
  EXPECT_LE(h->pozycjaNaOkregu, 10);
}

TEST_F(WeseleSwiatTest, AnEmptyPlaceInTheGuestListTakesOneOfTheThreePlacesAndIsPassedOver) {
  auto a = gosc(100, 100, 0, "FARMA"), b = gosc(140, 100, 1, "FARMA");
  Lista three;
  for (int i = 0; i < 3; ++i) three.push_back(gosc(200 + 30 * i, 400, 0, "PRACA"));
  Lista guests = three;
  guests.push_front(nullptr);
  // The list is now empty, first, empty, second, third: five places. The cut after three keeps one
  // real pony, and the two places cut off are the 2 counted as not arrived.
  guests.insert(std::next(guests.begin(), 2), nullptr);
  const auto first = *three.begin();
  w->wrzucKucyki(a, b, &guests);
  // The list keeps its first three places, empty ones among them: only the first pony
  // comes, the other two stay away.
  EXPECT_EQ(guests, (Lista{nullptr, first, nullptr}));
  EXPECT_EQ(w->Kucyki, (Lista{first, a, b}));
  EXPECT_EQ(first->lokalizacja, "WESELE");
  for (auto it = std::next(three.begin()); it != three.end(); ++it)
    EXPECT_EQ((*it)->lokalizacja, "PRACA");
  EXPECT_EQ(w->liczbaNieprzybylych, 2);
}

TEST_F(WeseleSwiatTest, AtMostThreeGuestsComeAndSitFromTheStartAngle) {
  auto a = gosc(100, 100, 0, "FARMA"), b = gosc(140, 100, 1, "FARMA");
  // Entering the party overwrites the pony's place with (-650, 800), so the farm x has to be read
  // now to be compared with xPom afterwards.
  const float farmX = a->x;
  Lista guests;
  for (int i = 0; i < 5; ++i) guests.push_back(gosc(200 + 30 * i, 400, i % 2, "PRACA"));
  // wrzucKucyki shortens the caller's own list, so the expected three are copied out before the
  // call.
  const auto first3 = Lista(guests.begin(), std::next(guests.begin(), 3));
  w->wrzucKucyki(a, b, &guests);
  EXPECT_EQ(guests, first3);
  EXPECT_EQ(w->liczbaNieprzybylych, 2);
  Lista expected = first3;
  expected.push_back(a);
  expected.push_back(b);
  EXPECT_EQ(w->Kucyki, expected);
  // Guest i sits at 200 + 24 * i degrees and faces 180 further, to 380, 404 and 428. The heading
  // is not brought back under 360. The seats lie on an ellipse with half-axes 300 and 200, so the
  // first guest is near (-281.9, -68.4).
  const float yr[] = {380, 404, 428};
  int i = 0;
  for (const auto& g : first3) {
    SCOPED_TRACE(i);
    const double rad = (200 + 24 * i) * 3.14159265358979323846 / 180;
    EXPECT_EQ(g->lokalizacja, "WESELE");
    EXPECT_NEAR(g->x, 300 * std::cos(rad), 1e-2);
    EXPECT_NEAR(g->z, 200 * std::sin(rad), 1e-2);
    EXPECT_FLOAT_EQ(g->yr, yr[i]);
    EXPECT_EQ(g->pozycjaNaOkregu, -1);
    EXPECT_EQ(g->akcja, "noaction");
    ++i;
  }
  EXPECT_EQ(b->obcy, 0);
  EXPECT_EQ(w->kucyk, a);
  EXPECT_FLOAT_EQ(a->xPom, farmX) << "the farm place is kept before the couple enters";
  EXPECT_FLOAT_EQ(a->x, -650);
  EXPECT_FLOAT_EQ(a->z, 800);
}

// A first angle at the int's end: the guests' angles and headings wrap at 32 bits, 24
// degrees apart for five at the party. 2147483647 is 127 degrees round the circle, the next
// two -2147483625 and -2147483601 are 255 and 279; their headings 180 further are whole
// numbers a float holds to 128.
TEST_F(WeseleSwiatTest, AFirstAngleAtTheIntsEndSeatsTheGuestsRoundTheWrappedAngles) {
  w->katStartowy = 2147483647;
  auto a = gosc(100, 100), b = gosc(140, 100);
  Lista guests{gosc(200, 400), gosc(230, 400), gosc(260, 400)};
  const Lista seated = guests;
  w->wrzucKucyki(a, b, &guests);
  // Traced for the first guest: 2147483647 + 180 wraps to -2147483469, and the nearest multiple of
  // 128 is -2147483520. The other two give -2147483445 and -2147483421, which both round to
  // -2147483392. These values are exact in a float, so the headings are compared without a
  // tolerance.
  const struct {
    double degrees;
    float yr;
  } expected[] = {{127, -2147483520.0f}, {255, -2147483392.0f}, {279, -2147483392.0f}};
  int i = 0;
  for (const auto& g : seated) {
    SCOPED_TRACE(i);
    const double rad = expected[i].degrees * 3.14159265358979323846 / 180;
    EXPECT_NEAR(g->x, 300 * std::cos(rad), 1e-2);
    EXPECT_NEAR(g->z, 200 * std::sin(rad), 1e-2);
    EXPECT_EQ(g->yr, expected[i].yr);
    ++i;
  }
}

TEST_F(WeseleSwiatTest, TheCoupleGetsFullTraitsAndTheGuestsFestiveOnes) {
  auto a = gosc(100, 100), b = gosc(140, 100), g = gosc(200, 100);
  for (const auto& k : {a, b, g}) {
    // All traits start at 10, so the entries that still read 10 afterwards, 0 and 2, show that the
    // wedding leaves them alone for couple and guests alike.
    for (auto& c : k->Cechy) c = 10;
    w->Kucyki.push_back(k);
  }
  w->ustawCechyMlodych(a, b);
  const float couple[] = {10, 100, 10, 100, 100, 100};
  const float guest[] = {10, 100, 10, 85, 85, 85};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(a->Cechy[i], couple[i]) << i;
    EXPECT_FLOAT_EQ(b->Cechy[i], couple[i]) << i;
    EXPECT_FLOAT_EQ(g->Cechy[i], guest[i]) << i;
  }
  EXPECT_EQ(a->dataStrzyzenia.day, 6);
  EXPECT_EQ(a->dataStrzyzenia.month, 3);
}

TEST_F(WeseleSwiatTest, RocketsLeaveEachLauncherHalfASecondApartAndConfettiFliesFromThePony) {
  // The clock stands still at 10000 because the delays are moments on that clock, not lengths of
  // time: the three rockets get 10000, 10500 and 11000, and the last piece of confetti 12000.
  plat::setClockSource([] { return 10000; });
  listaRakiet.clear();
  w->rakieta();
  EXPECT_TRUE(listaRakiet.empty());
  EXPECT_EQ(w->FAJNOSC, 3) << "a salvo without launchers still counts";
  // A rocket starts 10 to the right of and 10 below its launcher's point, so (100, 200) gives
  // (110, 210).
  for (auto [x, y] : {std::pair{100, 200}, {300, 200}, {500, 220}}) w->dodajWyrzutnie(x, y);
  w->rakieta();
  ASSERT_EQ(listaRakiet.size(), 3u);
  const float want[][3] = {{110, 210, 10000}, {310, 210, 10500}, {510, 230, 11000}};
  int i = 0;
  for (const auto& r : listaRakiet) {
    EXPECT_FLOAT_EQ(r->x, want[i][0]);
    EXPECT_FLOAT_EQ(r->y, want[i][1]);
    EXPECT_FLOAT_EQ(r->opoznienie, want[i][2]);
    ++i;
  }
  EXPECT_EQ(w->FAJNOSC, 6);
  w->kucyk = gosc(300, 250);
  // Scrolls the view by one tile of 128 and 5 pixels more, 133 in all. Confetti is placed on the
  // map and not on the screen, so a pony at screen x 300 throws it from 433.
  w->ox = 1;
  w->osx = 5;
  listaKonfetti.clear();
  w->konfetti();
  ASSERT_EQ(listaKonfetti.size(), 2000u);
  EXPECT_FLOAT_EQ(listaKonfetti.front()->x, 300 + 133);
  EXPECT_FLOAT_EQ(listaKonfetti.front()->y, 250);
  EXPECT_FLOAT_EQ(listaKonfetti.back()->opoznienie, 12000);
  EXPECT_EQ(w->FAJNOSC, 7);
  // Place, food and music 1, 2 and 3, ten salvos and five throws.
  w->FAJNOSC = 6;
  // A salvo adds 3 and a throw adds 1, so 6 + 10 * 3 + 5 * 1 = 41.
  for (int s = 0; s < 10; ++s) w->rakieta();
  for (int t = 0; t < 5; ++t) w->konfetti();
  EXPECT_EQ(w->FAJNOSC, 41);
  EXPECT_STREQ(werdyktWesela(w->FAJNOSC), "udane.");
  // Both lists outlive the test, and what is left in them would be counted by a later one.
  listaRakiet.clear();
  listaKonfetti.clear();
}

// ---------------------------------------------------------------- clicks

TEST_F(WeseleSwiatTest, APonyIsPickedInsideItsBoxOnly) {
  auto k = gosc(400, 300);
  // The limits are strict: 29 pixels from the pony's screen point is a hit and 30 is a miss, to
  // the left and right as well as above and below.
  const struct {
    int dx, dy;
    bool hit;
  } cases[] = {{29, 0, true}, {30, 0, false}, {-29, 0, true}, {-30, 0, false},
               {0, 29, true}, {0, 30, false}, {0, -30, false}};
  for (const auto& c : cases) {
    pointer(400 + c.dx, 300 + c.dy);
    EXPECT_EQ(w->_kliknietyKucyk1() == k, c.hit) << c.dx << "," << c.dy;
  }
}

TEST_F(WeseleSwiatTest, AWalkClickSendsThePonyToItsCellsCentreBetweenTheBars) {
  w->akcja = "GRAMY";
  auto k = gosc(600, 400);
  w->kucyk = k;
  const struct {
    int x, y;
    bool walks;
  } cases[] = {{100, 32, false}, {100, 500, false}, {100, 33, true}, {100, 499, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    // No cell on the grid has its centre at -1, so a value other than -1 after the click shows
    // that a walk target was set.
    k->cdx = k->cdy = -1;
    pointer(c.x, c.y, 1);
    w->pointAndClick();
    EXPECT_EQ(k->cdx != -1, c.walks);
  }
  cel->frame = -1;
  k->cdx = -1;
  pointer(100, 29, 1);
  w->chodzenieKucykiem();
  EXPECT_FLOAT_EQ(k->cdx, -1) << "y 29 is above the bar";
  // The bar is judged by the pointer's place on the screen, 40, but the target by its place on the
  // map, 40 - 11 = 29. That falls in cell (6, 1), whose centre is (97, 22), while the marker goes
  // to the clicked point (100, 29) itself.
  mouse->y = 40;
  w->oy = 0;
  w->osy = -11;
  w->chodzenieKucykiem();
  EXPECT_FLOAT_EQ(k->cdx, 97);
  EXPECT_FLOAT_EQ(k->cdy, 22);
  EXPECT_EQ(k->akcja, "goto");
  EXPECT_EQ(cel->x, 100);
  EXPECT_EQ(cel->y, 29);
}

TEST_F(WeseleSwiatTest, AWalkOrderTakesOnlyFreeCellsInsideTheGrid) {
  auto k = gosc(400, 300);
  // The rows are a free cell, the same cell marked -8, and a place beyond either side of the grid.
  // In C++ -8 / 15 is 0, so a slightly negative x lands in border column 0 and has to be refused
  // there; 301 * 15 lies in column 301, past the last one a walk may aim at.
  const struct {
    int x, y, value;
    const char* akcja;
  } cases[] = {{100, 100, 0, "goto"}, {100, 100, -8, "noaction"}, {-8, 100, 0, "noaction"},
               {301 * 15, 100, 0, "noaction"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.value));
    k->akcja = "noaction";
    k->path.clear();
    // A refused walk still ends what the pony was doing: akcja2 goes back to noaction in every
    // row, also where no path is found.
    k->akcja2 = "rozmawia";
    ustaw(c.x / 15 < 0 ? 0 : std::min(c.x / 15, 305), c.y / 15, c.value);
    w->kucykIdz(k, c.x, c.y);
    EXPECT_EQ(k->akcja, c.akcja);
    EXPECT_EQ(k->akcja2, "noaction");
    // Frees the cell again so that the mark of one row does not decide the next.
    ustaw(c.x / 15 < 0 ? 0 : std::min(c.x / 15, 305), c.y / 15, 0);
  }
}

TEST_F(WeseleSwiatTest, ATalkWithinTwoHundredStartsAtOnceFurtherTheSelectedPonyWalksUp) {
  auto s = gosc(400, 300);
  w->kucyk = s;
  for (int d : {200, 201}) {
    SCOPED_TRACE(d);
    auto q = gosc(400, 300);
    // The limit is tested in world units, so x is set directly and not through a screen place: 200
    // units are only 80 pixels. A distance of exactly 200 still counts as near.
    q->x = s->x + d;
    q->z = s->z;
    q->makeScreenCoords();
    s->akcja2 = q->akcja2 = "noaction";
    w->kucykRozmawiaj(q);
    EXPECT_EQ(s->akcja2, d == 200 ? "noaction" : "idzieRozmawiac");
    EXPECT_EQ(q->akcja2, d == 200 ? "noaction" : "czekaNaRozmowe");
    EXPECT_EQ(q->dPrzedmiot.as<TKucyk>(), s);
  }
  // To itself: nothing.
  s->akcja2 = "noaction";
  w->kucykRozmawiaj(s);
  // The pony may still hold the partner from the loop above, so the check is that it did not
  // become its own partner and not that it has none.
  EXPECT_FALSE(s->dPrzedmiot.as<TKucyk>() == s);
}

// Ponies beyond the two ends of the int range stand far apart: no talk starts at once, and
// with no cell of the ground beside the partner none starts.
TEST_F(WeseleSwiatTest, PoniesAtTheTwoEndsOfTheIntRangeDoNotTalkAtOnce) {
  auto s = gosc(200, 300), q = gosc(600, 300);
  w->kucyk = s;
  s->x = 1e32f;
  q->x = -1e32f;
  s->makeScreenCoords();
  q->makeScreenCoords();
  w->kucykRozmawiaj(q);
  EXPECT_EQ(s->akcja2, "noaction");
  EXPECT_FALSE(s->dPrzedmiot);
  EXPECT_FALSE(q->dPrzedmiot);
}

// A circle placed beyond the int range in its map file puts its spot where a pony's own
// projection of that point lies, the int's end cut as a whole number: far off the ground, so
// no walk starts.
TEST_F(WeseleSwiatTest, ACircleBeyondTheIntRangeSendsNoGuestOffTheGround) {
  atrakcja("MUZYKA")->x = 1e32f;
  auto g = gosc(600, 500);
  w->dodajDoAtrakcji("MUZYKA", g);
  // 2147483647 x 800 / 2000 = 858993458, in the cell whose centre is 858993457.
  EXPECT_FLOAT_EQ(g->cdx, 858993457.0f);

  // The target is stored even though the walk is refused, so the action has to be checked
  // separately.
  EXPECT_EQ(g->akcja, "noaction");
}

TEST_F(WeseleSwiatTest, ATalkWithNowhereToStandBesideThePartnerDoesNotStart) {
  // With each cell blocked no place beside the partner is left. The two stand 400 pixels apart,
  // which is 1000 world units, so the talk cannot start at once and needs a walk.
  for (auto& col : w->VA) std::fill(col.begin(), col.end(), -1);
  auto s = gosc(200, 300), q = gosc(600, 300);
  w->kucyk = s;
  EXPECT_FALSE(w->najblizszyMozliwy(q->screenx / 15, q->screeny / 15));
  EXPECT_FALSE(w->najblizszyMozliwy(1, 1)) << "cells off the grid are never read";
  w->kucykRozmawiaj(q);
  EXPECT_EQ(s->akcja2, "noaction");
  EXPECT_EQ(q->akcja2, "noaction");
  EXPECT_FALSE(s->dPrzedmiot);
  EXPECT_FALSE(q->dPrzedmiot);
}

// Wherever around the partner the walk's cell is drawn, it is never one the partner itself
// stands on, so the walk is never refused.
TEST_F(WeseleSwiatTest, ATalkFromAfarAlwaysSetsTheWalkerOnItsWay) {
  // The random state, the sound object and the watcher are shared by the program. They are kept
  // here and put back at the end, so the hundred seeds used below do not change what later tests
  // draw.
  const auto kept = plat::randState();
  const auto keptSnd = globalSnd;
  const auto keptWatcher = TGlobalSnd::playWatcher;
  globalSnd = std::make_shared<TGlobalSnd>();
  int nopes = 0;
  // Slots 18 to 21 are the ones heard when an order is refused, so this counts refusals without
  // playing anything.
  TGlobalSnd::playWatcher = [&nopes](int slot) { nopes += slot >= 18 && slot <= 21; };
  auto s = gosc(150, 450), q = gosc(650, 150);
  w->kucyk = s;
  // The cell beside the partner is drawn at random, so many seeds are tried to reach the different
  // cells. Both ponies are set back to standing for each seed, otherwise a walk from the seed
  // before could pass for a new one.
  for (int seed = 0; seed < 100; ++seed) {
    plat::seedRandom(seed);
    for (auto* k : {s.get(), q.get()}) {
      k->akcja = k->akcja2 = "noaction";
      k->path.clear();
    }
    trasyNowaKlatka();
    w->kucykRozmawiaj(q);
    // A plan may need more cells than one frame allows and then waits. Up to ten new frames are
    // given for it to be answered before the walker is judged.
    for (int frame = 0; frame < 10 && trasyOczekujace() > 0; ++frame) trasyNowaKlatka();
    EXPECT_EQ(s->akcja, "goto") << "seed " << seed << " cell " << int(s->cdx) / 15 << ","
                                << int(s->cdy) / 15;
    EXPECT_EQ(q->akcja2, "czekaNaRozmowe") << "seed " << seed;
  }
  EXPECT_EQ(nopes, 0);
  trasyPorzuc();
  TGlobalSnd::playWatcher = keptWatcher;
  globalSnd = keptSnd;
  plat::setRandState(kept);
}

// The partner stands in a fenced pen whose one gate a bystander steps into once the walker
// has set off. The walker's plan around the other ponies comes up just as two other plans
// have used up the frame's cells, so it is answered in the next frame: it is refused as it
// would be at once, the walker goes on over the pen's grid alone, past the bystander, and
// talks; with the gate walled up too, that plan is refused as well and the talk lapses, also
// when the wall comes while the plan waits and it is planned afresh.
TEST_F(WeseleSwiatTest, ATalkWhosePlanIsAnsweredInALaterFrameWalksRoundOrLapses) {
  const auto keptSnd = globalSnd;
  const auto keptWatcher = TGlobalSnd::playWatcher;
  const auto keptTalk = panelRozmowy;
  globalSnd = std::make_shared<TGlobalSnd>();
  int nopes = 0;
  TGlobalSnd::playWatcher = [&nopes](int slot) { nopes += slot >= 18 && slot <= 21; };
  auto talk = std::make_shared<testsupport::TalkSpy>();
  panelRozmowy = talk;
  zegar->licznikCzasu = 1;
  const auto centre = [](int c) { return c * 15 + 7; };
  // The pen: cells 40 to 56 across and 30 to 46 down, its gate at (40, 38). A closed box at
  // (200, 200) that the other plans cannot reach, so each floods the ground.
  const int gateX = 40, gateY = 38;
  // Says when the gate is walled up: not at all, before the walker asks for its plan around the
  // others, or after it has asked and while the answer is still due.
  enum Wall { kNone, kBeforeTheAsk, kWhileItWaits };
  const struct {
    const char* name;
    Wall wall;
  } cases[] = {{"a pony in the gate", kNone},
               {"a pony in the gate, then a wall", kBeforeTheAsk},
               {"a pony in the gate, then a wall while the plan waits", kWhileItWaits}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wyczyscKucyki();
    trasyPorzuc();
    for (auto& col : w->VA) std::fill(col.begin(), col.end(), 0);
    // One pass of 17 steps draws the four sides together: rows 30 and 46 and columns 40 and 56.
    // The gate is opened afterwards because the pass also blocks its cell.
    for (int i = 0; i <= 16; ++i)
      for (const auto& [x, y] : {std::pair{40 + i, 30}, {40 + i, 46}, {40, 30 + i}, {56, 30 + i}})
        ustaw(x, y, -1);
    ustaw(gateX, gateY, 0);
    for (int x = 200; x <= 204; ++x)
      for (int y = 200; y <= 204; ++y) ustaw(x, y, x == 200 || y == 200 || x == 204 || y == 204 ? -1 : 0);
    // The cells above were written straight into the grid, so the path code has to be told before
    // the first plan is asked for. wallUp does the same after its own change.
    maski::walkGridChanged();
    auto s = gosc(centre(30), centre(38)), q = gosc(centre(48), centre(38));
    auto bystander = gosc(centre(100), centre(100), 1);
    auto eater1 = gosc(centre(150), centre(120), 1), eater2 = gosc(centre(160), centre(120), 1);
    for (const auto& k : {s, q, bystander, eater1, eater2}) k->czasKucyka = k->czasPobytu = 1 << 30;
    w->kucyk = s;
    nopes = 0;
    talk->opened = 0;
    trasyNowaKlatka();
    w->kucykRozmawiaj(q);
    ASSERT_EQ(s->akcja, "goto");
    ASSERT_EQ(q->akcja2, "czekaNaRozmowe");
    // The bystander moves in only after the walk was ordered, so the first plan leads through a
    // free gate. Its target is set to the same point, so it has nowhere to go from there.
    bystander->x = static_cast<float>(bystander->screenX2WorldX(centre(gateX)));
    bystander->z = static_cast<float>(bystander->screenY2WorldZ(centre(gateY)));
    bystander->dX = static_cast<int>(bystander->x);
    bystander->dZ = static_cast<int>(bystander->z);
    bystander->makeScreenCoords();
    const auto wallUp = [&] {
      ustaw(gateX, gateY, -1);
      maski::walkGridChanged();
    };
    if (c.wall == kBeforeTheAsk) wallUp();
    bool deferred = false;
    int frame = 0;
    // The loop ends when the talk opens, when the walker gives up its order, or after 2000 frames
    // if neither happens.
    for (; frame < 2000 && talk->opened == 0 && s->akcja2 == "idzieRozmawiac"; ++frame) {
      trasyNowaKlatka();
      const float d = std::hypot(s->x - bystander->x, s->z - bystander->z);
      if (!deferred && s->akcja == "goto" && d < 130) {
        // The walker asks this frame, after two plans that flood the ground.
        const int box = centre(202);
        // The order matters: the frame has just begun with a full share of cells, and the two
        // plans must use it up before the walker's update asks for its own. The first spends the
        // share, the second waits, and the walker's makes two waiting.
        trasa(eater1, box, box);
        trasa(eater2, box, box);
        ASSERT_EQ(trasyOczekujace(), 1) << "the second plan waits for cells";
        s->Update("");
        ASSERT_EQ(trasyOczekujace(), 2) << "so does the walker's";
        ASSERT_EQ(s->akcja, "goto") << "on its old way meanwhile";
        deferred = true;
        // Planned afresh in the next frame, as what it was.
        if (c.wall == kWhileItWaits) wallUp();
      } else {
        s->Update("");
      }
      q->Update("");
    }
    ASSERT_TRUE(deferred) << "the walker never came near the bystander";
    // A few more frames let both ponies act on how the walk ended, so the checks do not catch one
    // of them halfway through a change.
    for (int more = 0; more < 5; ++more) {
      trasyNowaKlatka();
      s->Update("");
      q->Update("");
    }
    EXPECT_FALSE(s->akcja2 == "idzieRozmawiac" && s->akcja == "noaction")
        << "the walker stands still with its order after " << frame << " frames";
    EXPECT_NE(q->akcja2, "czekaNaRozmowe") << "the partner does not wait for ever";
    if (c.wall != kNone) {
      EXPECT_EQ(talk->opened, 0);
      EXPECT_EQ(s->akcja2, "noaction");
      EXPECT_FALSE(s->dPrzedmiot);
      // The plan around the other ponies is refused silently, since the walker then tries the bare
      // grid. Only the refusal of that second plan makes a sound, which is why the case with an
      // open gate counts none.
      EXPECT_EQ(nopes, 1) << "the last refusal is heard once";
    } else {
      EXPECT_EQ(talk->opened, 1) << "the walker, at map (" << s->mapx << ", " << s->mapy
                                 << "), never reached its partner";
      EXPECT_EQ(nopes, 0);
    }
  }
  trasyPorzuc();
  maski::walkGridChanged();
  panelRozmowy = keptTalk;
  TGlobalSnd::playWatcher = keptWatcher;
  globalSnd = keptSnd;
}

TEST_F(WeseleSwiatTest, ARightClickDropsTheSelectionOnlyWhileThePartyPlays) {
  auto k = gosc(400, 300);
  for (const char* stage : {"START", "PREZENTY", "GRAMY"}) {
    w->akcja = stage;
    w->kucyk = k;
    pointer(100, 100, 0, 1);
    w->pointAndClick();
    EXPECT_EQ(w->kucyk == nullptr, std::string(stage) == "GRAMY") << stage;
  }
}

// ---------------------------------------------------------------- the view

TEST_F(WeseleSwiatTest, ScrollingStopsAtTheEdgesAndMovesThePoniesButNotTheFreeArea) {
  auto k = gosc(400, 300);
  w->Kucyki = {k};
  w->osx = 50;
  const float x0 = k->x;
  const float luzikX = atrakcja("LUZIK")->x, muzaX = atrakcja("MUZYKA")->x;
  // Only 50 pixels are left to the edge, so the view moves by 50 and not by 300. At 0.4 pixels to
  // a world unit that is 50 / 0.4 = 125 units.
  w->moveFarm(-300, 0);
  EXPECT_EQ(128 * w->ox + w->osx, 0);
  EXPECT_FLOAT_EQ(k->x, x0 + 125);
  EXPECT_FLOAT_EQ(atrakcja("MUZYKA")->x, muzaX + 125);
  EXPECT_FLOAT_EQ(atrakcja("LUZIK")->x, luzikX);
  k->dX = 100;
  // One pixel is 2.5 world units: 100 - 2.5 = 97.5, which the whole-number target dX holds as 97.
  w->moveFarm(1, 0);
  EXPECT_EQ(k->dX, 97);
  // The right edge of a 10-tile map: 1280 - 800.
  w->moveFarm(5000, 0);
  EXPECT_EQ(128 * w->ox + w->osx, 480);
}

TEST_F(WeseleSwiatTest, CentringOnTheArrivingCoupleStopsAtTheTopLeftCorner) {
  auto a = gosc(0, 0);
  a->x = -650;
  a->z = 800;
  a->makeScreenCoords();
  EXPECT_EQ(a->screenx, 140);
  EXPECT_EQ(a->screeny, 135);
  // Centring on (140, 135) would need the view at 140 - 400 = -260 and 135 - 300 = -165, so both
  // are held at 0. The returned point is still the pony's own. The later call for (600, 500) has
  // room and gives 200 and 200.
  const TWspolrzedne p = weseleCentrujNaKucyka(a);
  EXPECT_EQ(p.x, 140);
  EXPECT_EQ(128 * w->ox + w->osx, 0);
  EXPECT_EQ(128 * w->oy + w->osy, 0);
  weseleCentruj(600, 500);
  EXPECT_EQ(128 * w->ox + w->osx, 200);
  EXPECT_EQ(128 * w->oy + w->osy, 200);
}

}  // namespace
}  // namespace weseletest
