// The party's loop headless: a new party's entry, leaving through the fade or the main
// menu, the hand-over to the farm, and a saved party resumed (its couple past midnight or
// on a later wedding's day, ponies standing in objects, guests on their way to an
// attraction), and an arrow held down as the party opens.
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/keys.h"
#include "support/planned_wedding.h"
#include "wesele_fixture.h"

namespace weseletest {
namespace {

class WeselePetlaTest : public WeseleTest {
 protected:
  // A pony of the player at the party, with a farm place kept from before.
  std::shared_ptr<TKucyk> zFarmy(int sx, int sy, float fx, float fz) {
    auto k = gosc(sx, sy);
    k->xPom = fx;
    k->zPom = fz;
    k->yrPom = 33;
    return k;
  }
};

TEST_F(WeselePetlaTest, ANewPartyReadsItsMapScoresMarriesAndRecordsTheCouple) {
  auto a = gosc(100, 100, 0, "FARMA");
  auto b = gosc(140, 100, 1, "FARMA");
  std::list<std::shared_ptr<TKucyk>> guests;
  std::string akcja;
  bool nikt = false;
  scenariusz[1] = [&] {
    akcja = w->akcja;
    nikt = !w->kucyk;
    wyjdz(514);
  };
  testing::internal::CaptureStdout();
  w->start(a, b, &guests, 2, 1, 3, 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(w->mapy, std::vector<std::string>{"dane/wesele2.tsc"});
  EXPECT_EQ(w->FAJNOSC, 6);
  EXPECT_EQ(akcja, "START");
  EXPECT_TRUE(nikt) << "no pony is selected when the party begins";
  EXPECT_EQ(a->stanCywilny, 1);
  EXPECT_EQ(b->stanCywilny, 1);
  EXPECT_EQ(b->obcy, 0) << "the stranger who married in is the player's now";
  EXPECT_EQ(zegar->dzien[5]->kuc1, a);
  EXPECT_EQ(zegar->dzien[5]->kuc2, b);
  EXPECT_EQ(gazeta->kuc1, a);
  EXPECT_EQ(gazeta->kuc2, b);
  EXPECT_EQ(profileManager->actProfile->miejsceStartu, "WESELE");
  EXPECT_NE(out.find("Start wesela\nznajomi: 0\n"), std::string::npos) << out;
  EXPECT_NE(out.find("koniec wesela"), std::string::npos);
  // The main-menu way out leaves everyone at the party and the farm's veil alone.
  EXPECT_EQ(a->lokalizacja, "WESELE");
  EXPECT_EQ(farma->celPoFade, 0);
  ASSERT_FALSE(zegar->places.empty());
  EXPECT_EQ(zegar->places.front(), "WESELE");
}

TEST_F(WeselePetlaTest, LeavingFadesOutInFiftyFramesAndSendsEveryoneHome) {
  auto a = zFarmy(200, 200, 120, 340);
  auto c = zFarmy(260, 200, 180, 340);
  auto obcy = gosc(300, 300, 1);
  a->oswiadczyny = c;
  c->oswiadczyny = a;
  a->stanCywilny = c->stanCywilny = 1;
  w->akcja = "GRAMY";
  w->fade = 0;
  farma->fade = 1;
  farma->dFade = 1;
  farma->celPoFade = 500;
  scenariusz[1] = [&] { w->koniecWesela(); };
  w->start(a, c, nullptr, 0, 0, 0, 1);
  EXPECT_EQ(klatki, 50);
  EXPECT_FLOAT_EQ(farma->fade, 0.95f);
  EXPECT_EQ(farma->dFade, 0);
  EXPECT_EQ(farma->celPoFade, 0);
  EXPECT_EQ(a->lokalizacja, "FARMA");
  EXPECT_FLOAT_EQ(a->x, 120);
  EXPECT_FLOAT_EQ(a->z, 340);
  EXPECT_FLOAT_EQ(a->yr, 33);
  EXPECT_EQ(a->dX, 120);
  EXPECT_EQ(c->lokalizacja, "FARMA");
  EXPECT_EQ(obcy->lokalizacja, "NIGDZIE");
  EXPECT_FALSE(a->oswiadczyny);
  EXPECT_FALSE(c->oswiadczyny);
  EXPECT_EQ(a->stanCywilny, 1);
}

TEST_F(WeselePetlaTest, TheScenarioGoalIsReachedOnlyByANormalEndOfGoalOne) {
  const struct {
    int warunek, cel, takNie;
  } cases[] = {{1, 500, 1}, {2, 500, 0}, {1, 514, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.warunek) + " " + std::to_string(c.cel));
    auto a = gosc(200, 200), b = gosc(260, 200);
    zegar->warunek = c.warunek;
    zegar->takNie = 0;
    w->akcja = "GRAMY";
    klatki = 0;
    scenariusz[1] = [&] { wyjdz(c.cel); };
    w->start(a, b, nullptr, 0, 0, 0, 1);
    EXPECT_EQ(zegar->takNie, c.takNie);
  }
}

// The view scrolls 10 a frame while an arrow is down; one held down since before the party
// opened reads as up until it is pressed again.
TEST_F(WeselePetlaTest, AnArrowHeldAsThePartyOpensScrollsOnlyOncePressedAgain) {
  struct Case {
    const char* what;
    int key;
    int dx, dy;  // the view's step a frame once pressed again
  } cases[] = {
      {"Right held from before", plat::keys::kRight, 10, 0},
      {"Down held from before", plat::keys::kDown, 0, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = gosc(200, 200), b = gosc(260, 200);
    w->akcja = "GRAMY";
    // Room to scroll every way: the 10 x 8 map's view reaches 480 across and 424 down.
    w->ox = w->oy = 1;
    w->osx = w->osy = 72;
    const auto view = [this] { return std::pair{128 * w->ox + w->osx, 128 * w->oy + w->osy}; };
    klatki = 0;
    scenariusz.clear();
    plat::test::keyEvent(c.key, true);
    // The view at the top of each frame: the first shows where the party opened.
    std::vector<std::pair<int, int>> views;
    for (int f = 1; f <= 26; ++f) scenariusz[f] = [&] { views.push_back(view()); };
    scenariusz[21] = [&] {
      views.push_back(view());
      plat::test::keyEvent(c.key, false);
      plat::test::keyEvent(c.key, true);
    };
    scenariusz[26] = [&] {
      views.push_back(view());
      plat::test::keyEvent(c.key, false);
      wyjdz(514);
    };
    w->start(a, b, nullptr, 0, 0, 0, 1);
    std::vector<std::pair<int, int>> want(21, {200, 200});
    for (int f = 1; f <= 5; ++f) want.emplace_back(200 + f * c.dx, 200 + f * c.dy);
    EXPECT_EQ(views, want) << "still for 20 frames held, then pressed again at frame 21";
  }
}

TEST_F(WeselePetlaTest, AResumedPartyTakesItsPoniesInListOrderWithoutReadingTheMap) {
  auto p1 = gosc(200, 200);
  auto home = gosc(220, 200, 0, "FARMA");
  auto p3 = gosc(240, 200, 1);
  auto p4 = gosc(260, 200);
  w->akcja = "GRAMY";
  std::list<std::shared_ptr<TKucyk>> seen;
  scenariusz[1] = [&] {
    seen = w->Kucyki;
    wyjdz(514);
  };
  w->start(p4, p1, nullptr, 0, 0, 0, 1);
  EXPECT_EQ(seen, (std::list<std::shared_ptr<TKucyk>>{p1, p3, p4}));
  EXPECT_TRUE(w->mapy.empty());
  EXPECT_EQ(w->mlodyKucyk1, p4);
  EXPECT_EQ(w->mlodyKucyk2, p1);
}

TEST_F(WeselePetlaTest, AResumedPonyStandingInAnObjectMovesToTheNearestFreeCell) {
  auto free = gosc(200, 200);
  auto stuck = gosc(400, 300);
  const int fc = free->screenx / 15, fr = free->screeny / 15;
  const int sc = stuck->screenx / 15, sr = stuck->screeny / 15;
  for (int x = sc - 2; x <= sc + 2; ++x)
    for (int y = sr - 2; y <= sr + 2; ++y) ustaw(x, y, -1);
  w->akcja = "GRAMY";
  scenariusz[1] = [&] { wyjdz(514); };
  w->start(free, stuck, nullptr, 0, 0, 0, 1);
  EXPECT_EQ(free->screenx / 15, fc);
  EXPECT_EQ(free->screeny / 15, fr);
  const int c = stuck->screenx / 15, r = stuck->screeny / 15;
  EXPECT_EQ(va(c, r), 0);
  EXPECT_EQ(std::max(std::abs(c - sc), std::abs(r - sr)), 3) << "the first ring outside the block";
}

TEST_F(WeselePetlaTest, AResumedGuestRejoinsTheAttractionItBelongedTo) {
  const struct {
    const char* akcja2;
    const char* typ;  // "" for none
  } cases[] = {{"loozik", "LUZIK"},         {"muzyka", "MUZYKA"},        {"MUZYKA", "MUZYKA"},
               {"idzieMUZYKA", "MUZYKA"},   {"FIREWORKS", "FIREWORKS"}, {"idzieZARCIE", "ZARCIE"},
               {"zarcie", "ZARCIE"},        {"noaction", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.akcja2);
    w->Kucyki.clear();
    auto g = gosc(300, 300);
    g->akcja2 = c.akcja2;
    w->Kucyki.push_back(g);
    atrakcja("LUZIK")->lista->push_back(gosc(10, 10));
    w->przydzielKuce();
    for (const auto& a : *w->atrakcje) {
      const bool member = std::find(a->lista->begin(), a->lista->end(), g) != a->lista->end();
      EXPECT_EQ(member, a->typ == c.typ) << a->typ;
      EXPECT_EQ(a->lista->size(), a->typ == c.typ ? 1u : 0u) << "lists start empty";
    }
    EXPECT_EQ(g->akcja2, c.akcja2);
  }
}

TEST_F(WeselePetlaTest, AResumeAfterMidnightTakesTheLatestWeddingWhoseDayHasPassedHeldOrNot) {
  auto a = gosc(100, 100), b = gosc(140, 100), c = gosc(180, 100), d = gosc(220, 100);
  auto x = gosc(260, 100), y = gosc(300, 100);
  zegar->startowyDzienMiesiaca = 0;
  const auto plan = [](const std::shared_ptr<TKucyk>& k1, const std::shared_ptr<TKucyk>& k2,
                       int day, int month, int held) {
    auto s = std::make_shared<TSlub>();
    s->kuc1 = k1;
    s->kuc2 = k2;
    s->dataSlubu.day = day < 0 ? -1 : day - 1;
    s->dataSlubu.month = month;
    s->dataSlubu.year = month < 0 ? -1 : 1;
    s->zaliczony = held;
    listaSlubow.push_back(s);
    return s;
  };
  // Today is the 6th of month 3. Tomorrow's wedding and one still waiting for a date have
  // not passed.
  plan(x, y, 7, 3, 0);
  plan(x, y, -1, -1, 0);
  EXPECT_FALSE(weseleDoWznowienia().kuc1);
  // Held weddings count, and the latest day wins whatever the booking order.
  plan(c, d, 3, 3, 1);
  const auto yesterday = plan(a, b, 5, 3, 1);
  plan(c, d, 4, 3, 0);
  plan(x, y, 28, 2, 0);
  auto r = weseleDoWznowienia();
  EXPECT_EQ(r.kuc1, a);
  EXPECT_EQ(r.kuc2, b);
  EXPECT_EQ(r.slub.get(), yesterday.get());
  // An old save made during that party stored 0 for it: its saved couple names it.
  yesterday->zaliczony = 0;
  EXPECT_EQ(weseleDoWznowienia(a, b).slub.get(), yesterday.get());
  // Today's calendar couple comes first, with today's planned wedding.
  const auto today = plan(y, x, 6, 3, 1);
  zegar->dzien[5]->kuc1 = y;
  zegar->dzien[5]->kuc2 = x;
  r = weseleDoWznowienia();
  EXPECT_EQ(r.kuc1, y);
  EXPECT_EQ(r.kuc2, x);
  EXPECT_EQ(r.slub.get(), today.get());
  zegar->dzien[5]->kuc1.reset();
  zegar->dzien[5]->kuc2.reset();
}

// A party whose clock has passed the day of a later wedding goes on with its own: W was held
// before, A is the party's (held from its start, or 0 as older saves stored it), B is booked a
// week after A with another couple and was never begun. The calendar holds each couple on its
// day. A party on a month's last day (or the year's) saved past midnight resumes on the 1st
// of the next month (or year); its own wedding lies behind it.
TEST_F(WeselePetlaTest, AResumedPartyKeepsItsOwnWeddingWhenALaterOnesDayHasCome) {
  auto a = gosc(100, 100), b = gosc(140, 100), c = gosc(180, 100), d = gosc(220, 100);
  auto x = gosc(260, 100), y = gosc(300, 100);
  zegar->startowyDzienMiesiaca = 0;
  constexpr int kNone = -1;
  struct Row {
    const char* what;
    int today;
    int heldW, heldA, heldB;
    // The couple saved with the party: 'A', 'B' or none.
    char saved;
    char expected;
    int dayOfA = 6;
    // The weddings' month; today lies `monthsOn` months after it.
    int month = 3;
    int monthsOn = 0;
  } rows[] = {
      {"on the later wedding's day", 13, kNone, 1, 0, 'A', 'A'},
      {"on the later wedding's day, no couple saved", 13, kNone, 1, 0, '-', 'A'},
      {"the day after the later wedding's", 14, kNone, 1, 0, 'A', 'A'},
      {"the day after, no couple saved", 14, kNone, 1, 0, '-', 'A'},
      {"an older save on the later wedding's day", 13, kNone, 0, 0, 'A', 'A'},
      {"an older save of a second wedding's party, on its day", 6, 1, 0, kNone, 'A', 'A'},
      {"the same past midnight", 7, 1, 0, kNone, 'A', 'A'},
      {"a couple whose wedding lies ahead names none", 6, kNone, 1, 0, 'B', 'A'},
      {"an older save without its couple, on its day", 6, kNone, 0, 0, '-', 'A'},
      {"the same past midnight", 7, kNone, 0, 0, '-', 'A'},
      {"an older save without its couple, on its day, after a wedding never held", 6, 0, 0,
       kNone, '-', 'A'},
      {"a month's last day, past midnight", 1, 1, 1, kNone, 'A', 'A', 30, 3, 1},
      {"the same, no couple saved", 1, 1, 1, kNone, '-', 'A', 30, 3, 1},
      {"the same, an older save without its couple", 1, 0, 0, kNone, '-', 'A', 30, 3, 1},
      {"the year's last day, past midnight", 1, 1, 1, kNone, 'A', 'A', 30, 12, 1},
      {"the same, no couple saved", 1, 1, 1, kNone, '-', 'A', 30, 12, 1},
      {"the same, an older save without its couple", 1, 0, 0, kNone, '-', 'A', 30, 12, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    listaSlubow.clear();
    for (auto& day : zegar->dzien) day->kuc1 = day->kuc2 = nullptr;
    std::map<char, std::shared_ptr<TSlub>> weddings;
    const auto plan = [&](char name, const std::shared_ptr<TKucyk>& k1,
                          const std::shared_ptr<TKucyk>& k2, int day, int held) {
      if (held != kNone) weddings[name] = testutil::planWedding(k1, k2, day, held);
    };
    zegar->month = r.month;
    zegar->year = 1;
    plan('W', c, d, 2, r.heldW);
    plan('A', a, b, r.dayOfA, r.heldA);
    plan('B', x, y, 13, r.heldB);
    zegar->day = r.today;
    zegar->month = (r.month - 1 + r.monthsOn) % 12 + 1;
    zegar->year = 1 + (r.month - 1 + r.monthsOn) / 12;
    zegar->sprawdzDni();
    const auto saved = r.saved == '-' ? nullptr : weddings[r.saved];
    const auto got =
        weseleDoWznowienia(saved ? saved->kuc1 : nullptr, saved ? saved->kuc2 : nullptr);
    char found = '-';
    for (const auto& [name, w] : weddings)
      if (w == got.slub) found = name;
    EXPECT_EQ(found, r.expected);
    const auto& want = weddings[r.expected];
    ASSERT_TRUE(want);
    EXPECT_EQ(got.kuc1.get(), want->kuc1.get());
    EXPECT_EQ(got.kuc2.get(), want->kuc2.get());
  }
  for (auto& day : zegar->dzien) day->kuc1 = day->kuc2 = nullptr;
  zegar->day = 6;
  zegar->month = 3;
  zegar->year = 1;
}

}  // namespace
}  // namespace weseletest
