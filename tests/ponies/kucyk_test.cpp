/*
 * Checks the pony record mostly on its own: starting values, identity and look-up, looks, traits
 * and their levels, contest effects, possessions, status and the needs of one game minute. A
 * typical test builds a bare TKucyk, sets just the fields a rule reads, calls one method and
 * compares the fields it leaves. The farm, clock, herd, toy list and wedding list are shared
 * globals, so a test that depends on one sets it up before the call. Tables of cases carry the
 * boundary values. Where a rule draws random numbers, a test fixes the generator state, picks
 * bounds that allow one result, or checks a range.
 */
#include "ponies/kucyk.h"

#include <gtest/gtest.h>

#include <deque>
#include <iterator>
#include <vector>

#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "engine3d/procedural.h"
#include "ponies/klasy.h"
#include "ponies/pilka.h"
#include "pony_fixture.h"
#include "shell/zachcianka.h"
#include "town/teatr.h"
#include "town/znajomosc.h"

namespace {

using KucykTest = PonyTest;

// Sets just what the identity tests vary; y, xr and zr keep their defaults. The pony is not put
// into listaKucykow, so a test has to add it before getById can find it.
std::shared_ptr<TKucyk> pony(const std::string& name, float x, float z, float yr) {
  auto k = std::make_shared<TKucyk>();
  k->imie = name;
  k->x = x;
  k->z = z;
  k->yr = yr;
  return k;
}

// ---- the record ----

TEST_F(KucykTest, ANewRecordStartsAtItsInitialValues) {
  TKucyk k;
  EXPECT_EQ(k.praca, 3);
  EXPECT_FLOAT_EQ(k.szybkosc, 1.0f);
  EXPECT_FLOAT_EQ(k.przyspieszenie, 0.1f);
  EXPECT_EQ(k.anim_time, 0);
  EXPECT_EQ(k.aktywnyOgon, 0);
  EXPECT_TRUE(k.akcja.empty());
  EXPECT_TRUE(k.imie.empty());
  EXPECT_FALSE(k.mesh);
  EXPECT_FALSE(k.dPrzedmiot);
  EXPECT_TRUE(k.path.empty() && k.listaZachcianek.empty() && k.trofeaKucyka.empty());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(k.Cechy[i] + k.modyfikatorCechy[i], 0);
  EXPECT_EQ(k.dataStrzyzenia.day + k.dataStrzyzenia.month + k.dataStrzyzenia.year, 0);
}

// The parts are name, x, z, xr, yr and zr, joined by '#'. Cutting toward zero turns -0.7 into 0,
// not -1, and 359.99 into 359, so ponies less than a unit apart can share an identity.
TEST_F(KucykTest, IdentityJoinsTheNameAndWholePartsCutTowardZero) {
  struct Case {
    float x, z, xr, yr, zr;
    const char* id;
  } cases[] = {
      {12.9f, -0.7f, 0, 90.5f, 0, "Ala#12#0#0#90#0"},
      {-0.4f, 0.4f, -2.9f, 0, 359.99f, "Ala#0#0#-2#0#359"},
      {512.7f, 300.2f, 0, 90, 0, "Ala#512#300#0#90#0"},
      {-1000.5f, -1450.9f, 0, 0, -1, "Ala#-1000#-1450#0#0#-1"},
  };
  for (const Case& c : cases) {
    auto k = pony("Ala", c.x, c.z, c.yr);
    k->xr = c.xr;
    k->zr = c.zr;
    k->y = 77.7f;  // the height is not part of it
    EXPECT_EQ(k->stworzId(), c.id);
  }
}

TEST_F(KucykTest, LookupFindsTheFirstPonyWithThatIdentityExactly) {
  auto first = pony("Kropka", 512.7f, 300.2f, 90);
  auto second = pony("Kropka", 512.1f, 300.9f, 90.9f);
  auto other = pony("Ala", 0, 0, 0);
  // first and second stand at different places, but both cut to 512, 300 and 90, so list order
  // alone decides which of them is returned.
  listaKucykow = {other, first, second};
  EXPECT_EQ(TKucyk::getById("Kropka#512#300#0#90#0"), first);
  EXPECT_EQ(TKucyk::getById("Ala#0#0#0#0#0"), other);
  EXPECT_EQ(TKucyk::getById("kropka#512#300#0#90#0"), nullptr);  // case counts
  EXPECT_EQ(TKucyk::getById(""), nullptr);
  EXPECT_EQ(TKucyk::getById("NULL"), nullptr);
  first->x = 513.2f;  // moved: the stored identity no longer names it
  EXPECT_EQ(TKucyk::getById("Kropka#512#300#0#90#0"), second);
}

// A pony that counts how often its identity is made.
class CountedIdPony : public TKucyk {
 public:
  std::string stworzId() const override {
    ++made;
    return TKucyk::stworzId();
  }
  // One count for the whole herd, since getById is static and reaches the ponies through the list.
  // The reference walks make identities too, so the test sets it back to zero before building the
  // index.
  static inline int made = 0;
};

// With an index alive every look-up costs one map search, whatever the herd: the identities
// are made once, when it is built. It answers as the walk does, the first pony of a shared
// identity included.
TEST_F(KucykTest, AnIndexAnswersEveryLookupAsTheWalkDoesAtOneIdentityPerPony) {
  constexpr int kHerd = 2000;
  listaKucykow.clear();
  for (int i = 0; i < kHerd; ++i) {
    auto k = std::make_shared<CountedIdPony>();
    k->imie = "P" + std::to_string(i % 1000);  // the second thousand repeats the first
    k->x = static_cast<float>(i % 1000);
    listaKucykow.push_back(k);
  }
  std::vector<std::string> asked;
  // Asks for P0 at x 0 up to P1999 at x 1999, while the herd's names end at P999. The first
  // thousand questions each hit an identity held by two ponies, the second thousand each miss.
  for (int i = 0; i < kHerd; ++i)
    asked.push_back("P" + std::to_string(i) + "#" + std::to_string(i) + "#0#0#0#0");
  asked.push_back("nobody");
  // These answers are taken while no index is alive, so they come from the plain walk and serve as
  // the reference for the indexed look-ups.
  std::vector<std::shared_ptr<TKucyk>> walked;
  for (const auto& id : asked) walked.push_back(TKucyk::getById(id));
  // The walk finds the first of two ponies sharing an identity, and nobody past the names.
  EXPECT_EQ(walked[3], *std::next(listaKucykow.begin(), 3));
  EXPECT_EQ(walked[1003], nullptr);
  CountedIdPony::made = 0;
  {
    // The index works by being alive: getById is not handed it. The inner block ends its life
    // before the last look-up of the test.
    const TKucyk::IdIndex index;
    EXPECT_EQ(CountedIdPony::made, kHerd);
    for (std::size_t i = 0; i < asked.size(); ++i)
      EXPECT_EQ(TKucyk::getById(asked[i]), walked[i]) << asked[i];
    // Still 2000 after 2001 look-ups, so neither a hit nor a miss made an identity again.
    EXPECT_EQ(CountedIdPony::made, kHerd);
  }
  // Without it the list is walked again.
  TKucyk::getById("nobody");
  // An unknown name sends the walk past every pony: 2000 identities from building the index and
  // 2000 from this one miss.
  EXPECT_EQ(CountedIdPony::made, 2 * kHerd);
}

// The sure results are compared exactly; plec and aspiracje are checked just against their allowed
// values, over twenty seeds, so that one lucky draw cannot hide a value out of range.
TEST_F(KucykTest, NewbornIsAHealthyFarmPonyWithTraitsAt60) {
  WorldTime->day = 4;
  WorldTime->month = 2;
  WorldTime->year = 1;
  WorldTime->g = 13;
  WorldTime->m = 20;
  for (int seed = 1; seed <= 20; ++seed) {
    plat::seedRandom(seed);
    TKucyk k;
    // stworz has to overwrite a used record, so the fields start at values that differ from the
    // expected ones; a field it skipped would show up below.
    k.obcy = 1;
    k.zdrowie = 3;
    k.lokalizacja = "PARK";
    k.Cechy = {1, 2, 3, 4, 5, 6};
    k.stworz();
    EXPECT_EQ(k.zdrowie, 0);
    EXPECT_EQ(k.obcy, 0);
    EXPECT_EQ(k.lokalizacja, "FARMA");
    for (float c : k.Cechy) EXPECT_EQ(c, 60);
    EXPECT_TRUE(k.plec == "M" || k.plec == "K");
    EXPECT_GE(k.aspiracje, 1);
    EXPECT_LE(k.aspiracje, 4);
    // The haircut date is taken from the game clock set at the top of the test, hour and minute
    // included.
    EXPECT_EQ(k.dataStrzyzenia.day, 4);
    EXPECT_EQ(k.dataStrzyzenia.g, 13);
    EXPECT_EQ(k.dataStrzyzenia.m, 20);
    EXPECT_EQ(k.zawod, nullptr);  // no careers loaded
  }
}

TEST_F(KucykTest, WalkGridCellTestsUseTheFarmView) {
  // rz is the cell size. The view's origin moves the screen position before it is divided: here ox
  // and osx add 130 to screenx, and oy and osy add 5 to screeny.
  farma->rz = 15;
  farma->ox = 1;
  farma->osx = 2;
  farma->oy = 0;
  farma->osy = 5;
  TKucyk k;
  k.screenx = 100;  // (100 + 130) / 15 = 15
  k.screeny = 40;   // 45 / 15 = 3
  // Counting hits over a block of cells around the pony proves the size of each area, one cell and
  // three by three. The single checks after the loop then prove where the areas lie.
  int inner = 0, wide = 0;
  for (int cx = 10; cx <= 20; ++cx)
    for (int cy = 0; cy <= 8; ++cy) {
      inner += k.wObszarze(cx, cy);
      wide += k.wSzerszymObszarze(cx, cy);
    }
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(wide, 9);
  EXPECT_EQ(k.wObszarze(15, 3), 1);
  EXPECT_EQ(k.wSzerszymObszarze(16, 2), 1);
  EXPECT_EQ(k.wSzerszymObszarze(17, 3), 0);
  // Left of the origin by less than a cell: column 0, since the division cuts toward zero.
  k.screenx = -140;  // -140 + 130 = -10
  EXPECT_EQ(k.wObszarze(0, 3), 1);
  farma->rz = 0;  // a farm without a grid holds no pony
  // rz is the divisor in the cell sum, so zero needs an answer of its own.
  EXPECT_EQ(k.wObszarze(0, 3), 0);
}

// Name, sex and style numbers are copied, while mesh and ogon are shared: afterwards both ponies
// hold the same entities, and whatever is done to one pony's mesh shows on the other.
TEST_F(KucykTest, LooksCopyTakesTheOtherPonysVeryEntities) {
  TKucyk b;
  b.imie = "Bella";
  b.plec = "K";
  b.aktywnaTexturaBody = 5;
  b.aktywneOkulary = 2;
  b.tatuaz = 9;
  b.mesh = CreateMesh();
  b.ogon = CreateMesh(b.mesh);
  TKucyk a;
  a.pobierzWygladZ(b);
  EXPECT_EQ(a.imie, "Bella");
  EXPECT_EQ(a.plec, "K");
  EXPECT_EQ(a.aktywnaTexturaBody, 5);
  EXPECT_EQ(a.aktywneOkulary, 2);
  EXPECT_EQ(a.tatuaz, 9);
  EXPECT_EQ(a.mesh, b.mesh);
  EXPECT_EQ(a.ogon, b.ogon);
  // Turned through a and read back through b, which a separate copy of the mesh would not pass.
  RotateEntity(a.mesh, 0, 45, 0);
  EXPECT_FLOAT_EQ(EntityYaw(b.mesh), 45);
}

TEST_F(KucykTest, StoredWishIsAShownPanelIconAndRepeatsAreKept) {
  TKucyk k;
  // dodajGotowa stores a wish without the steps of zachcianka: it does not refuse a kind the pony
  // already has, and it puts no bubble into aktywnaZachcianka.
  k.dodajGotowa(3);
  k.dodajGotowa(3);
  ASSERT_EQ(k.listaZachcianek.size(), 2u);
  const auto& w = *k.listaZachcianek.front();
  EXPECT_EQ(w.typ, 3);
  EXPECT_EQ(w.b, 1);
  EXPECT_EQ(w.db, 1);
  EXPECT_EQ(w.scale, 0.5f);
  EXPECT_EQ(w.nad_glowa, 0);
  EXPECT_EQ(w.zanika, 0);
  // The kind is in the list twice and the answer is still 1: it says whether the wish is there,
  // not how many there are.
  EXPECT_EQ(k.jest_zachcianka(3), 1);
  EXPECT_EQ(k.jest_zachcianka(4), 0);
  EXPECT_EQ(k.aktywnaZachcianka, nullptr);
}

// ---- traits and levels ----

TEST_F(KucykTest, TraitSettersClampTo0To100) {
  TKucyk k;
  k.UstawCechyKucyka(150, 2);
  EXPECT_EQ(k.Cechy[2], 100);
  k.Cechy[0] = 20;
  k.addCecha(-30, 0);
  EXPECT_EQ(k.Cechy[0], 0);
  k.Cechy[4] = 97;
  k.addCecha(5, 4);
  EXPECT_EQ(k.Cechy[4], 100);
  // 97 + 5 was stored as 100, not 102, so taking 2.5 away gives 97.5 rather than 99.5. The limit
  // applies to the stored value at each change.
  k.addCecha(-2.5f, 4);
  EXPECT_EQ(k.Cechy[4], 97.5f);
  k.addCecha(50, 6);  // no such trait
  // Traits can also be written directly, past the setters; sprawdzCechy then brings all six back
  // into range in one pass, however small the excess.
  k.Cechy = {-5, 105, 50, -0.1f, 100.1f, 0};
  k.sprawdzCechy();
  EXPECT_EQ(k.Cechy, (std::array<float, 6>{0, 100, 50, 0, 100, 0}));
}

// Each upper bound belongs to the lower level: 10 is still critical, 25 low, 50 medium and 80
// normal. Values outside 0 to 100 are in no level, so a caller that tests all five must allow for
// five times 0.
TEST_F(KucykTest, EachValueFallsInAtMostOneLevel) {
  TKucyk k;
  struct Case {
    float v;
    int critical, low, medium, normal, high;
  } cases[] = {
      {0, 1, 0, 0, 0, 0},      {10, 1, 0, 0, 0, 0},  {10.01f, 0, 1, 0, 0, 0}, {25, 0, 1, 0, 0, 0},
      {25.01f, 0, 0, 1, 0, 0}, {50, 0, 0, 1, 0, 0},  {50.01f, 0, 0, 0, 1, 0}, {80, 0, 0, 0, 1, 0},
      {80.01f, 0, 0, 0, 0, 1}, {100, 0, 0, 0, 0, 1}, {-1, 0, 0, 0, 0, 0},     {101, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(k.poziomKrytyczny(c.v), c.critical) << c.v;
    EXPECT_EQ(k.poziomNiski(c.v), c.low) << c.v;
    EXPECT_EQ(k.poziomSredni(c.v), c.medium) << c.v;
    EXPECT_EQ(k.poziomNormalny(c.v), c.normal) << c.v;
    EXPECT_EQ(k.poziomWysoki(c.v), c.high) << c.v;
  }
}

// The bands meet without gap or overlap: up to 9, from 10 to 25, and from 26 on.
TEST_F(KucykTest, AgeBandsAndWalking) {
  TKucyk k;
  struct Case {
    int age, veryYoung, young, adult;
  } ages[] = {{0, 1, 0, 0}, {9, 1, 0, 0}, {10, 0, 1, 0}, {25, 0, 1, 0}, {26, 0, 0, 1}};
  for (const Case& c : ages) {
    k.wiek = c.age;
    EXPECT_EQ(k.bardzoMlody(), c.veryYoung) << c.age;
    EXPECT_EQ(k.mlody(), c.young) << c.age;
    EXPECT_EQ(k.dorosly(), c.adult) << c.age;
  }
  // Among the actions tried, goto alone counts as moving; even wyscig and powrotNaFarme do not.
  for (const char* a : {"noaction", "wstan", "wyscig", "powrotNaFarme", ""}) {
    k.akcja = a;
    EXPECT_EQ(k.wRuchu(), 0) << a;
  }
  k.akcja = "goto";
  EXPECT_EQ(k.wRuchu(), 1);
}

// The distance in days counts, whichever date is the later one: two days are not due, three are.
// Against 10.3, both 7.3 and 13.3 are therefore due.
TEST_F(KucykTest, HaircutIsDueMoreThanTwoDaysApartEitherWay) {
  WorldTime->day = 10;
  WorldTime->month = 3;
  WorldTime->year = 2;
  struct Case {
    int day, month, year, due;
  } cases[] = {
      {8, 3, 2, 0},     // 2 days before
      {7, 3, 2, 1},     // 3 days before
      {13, 3, 2, 1},    // 3 days after
      {10, -3, -2, 0},  // stored signs are dropped
      // A file's date may hold any whole numbers: far from today either way.
      {INT_MIN, 3, 2, 1},
      {10, INT_MAX, INT_MIN, 1},
  };
  TKucyk k;
  // INT_MIN has no positive counterpart in int, so dropping its sign or adding up days in plain
  // int would overflow. The extreme rows demand an answer that survives this.
  for (const Case& c : cases) {
    k.dataStrzyzenia = TData{};
    k.dataStrzyzenia.day = c.day;
    k.dataStrzyzenia.month = c.month;
    k.dataStrzyzenia.year = c.year;
    EXPECT_EQ(k.nieByloDawnoUFryzjera(), c.due) << c.day;
  }
  // Day 30 of a month and day 1 of the next are one day apart.
  WorldTime->day = 1;
  WorldTime->month = 4;
  k.dataStrzyzenia.day = 30;
  k.dataStrzyzenia.month = 3;
  k.dataStrzyzenia.year = 2;
  EXPECT_EQ(k.nieByloDawnoUFryzjera(), 0);
  // The opposite question over the same date: one day since the haircut is recent, so it answers 1
  // where the other answers 0.
  EXPECT_EQ(k.bylUFryzjeraNieDawno(), 1);
}

TEST_F(KucykTest, LovedPonyWeddingAndShowQuestions) {
  auto k = std::make_shared<TKucyk>();
  auto a = std::make_shared<TKucyk>(), b = std::make_shared<TKucyk>();
  EXPECT_EQ(k->kochanyKucyk(), nullptr);
  // Level 9 is not enough and level 10 is. The record of a at 9 is passed over, and of the two
  // records at 10 the earlier one wins, so the answer is a and not b.
  const std::pair<std::shared_ptr<TKucyk>, int> records[] = {{a, 9}, {a, 10}, {b, 10}};
  for (const auto& [other, level] : records) {
    auto zn = std::make_shared<TZnajomosc>();
    zn->kucyk = other;
    zn->stan = level;
    k->listaZnajomych.push_back(zn);
  }
  EXPECT_EQ(k->kochanyKucyk(), a);

  EXPECT_EQ(k->przedSlubem(), 0);
  // k is entered second, as kuc2, so the question has to look at both places of the wedding. b is
  // in neither and gets 0.
  auto slub = std::make_shared<TSlub>();
  slub->kuc1 = a;
  slub->kuc2 = k;
  listaSlubow.push_back(slub);
  EXPECT_EQ(k->przedSlubem(), 1);
  EXPECT_EQ(b->przedSlubem(), 0);

  auto show = std::make_shared<TSpektakl>(), twin = std::make_shared<TSpektakl>();
  k->listaSpektakli.push_back(show);
  EXPECT_EQ(k->czyWidzialSpektakl(show), 1);
  EXPECT_EQ(k->czyWidzialSpektakl(twin), 0);  // objects, not ids
  // An empty entry (a show a load could not name) is no show seen, not even none.
  k->listaSpektakli.push_back(nullptr);
  EXPECT_EQ(k->czyWidzialSpektakl(nullptr), 0);
}

// ---- contest effects ----

TEST_F(KucykTest, ContestPlacesMoveHappinessAndAttractiveness) {
  // op is a pointer to a member function, which lets one loop drive all five contest methods. The
  // starting happiness lies near a limit wherever a draw would leave the result open: a win from
  // 95 ends at 100, a fourth place from 5 ends at 0.
  struct Case {
    const char* name;
    int (TKucyk::*op)(int);
    int place, aspiration;
    float happiness, before, after, attraction;
  } cases[] = {
      {"race win at 95", &TKucyk::wplywWyscigu, 1, 2, 95, 0, 100, 0.5f},
      {"cards fourth at 5", &TKucyk::wplywKart, 4, 2, 5, 0, 0, -0.05f},
      {"race place 0", &TKucyk::wplywWyscigu, 0, 1, 50, 0, 50, 0},
      {"race place 5", &TKucyk::wplywWyscigu, 5, 1, 50, 0, 50, 0},
      {"beauty sixth", &TKucyk::wplywKonkursuPieknosci, 6, 2, 50, 0.5f, -1, -1},
      {"throwing", &TKucyk::wplywRzucania, 1, 1, 50, 0, 50, 0},
      {"dancing", &TKucyk::wplywTanca, 1, 1, 50, 0, 50, 0},
  };
  for (const Case& c : cases) {
    TKucyk k;
    k.aspiracje = c.aspiration;
    k.Cechy[4] = c.happiness;
    k.atrakcyjnosc = c.before;
    (k.*c.op)(c.place);
    // A negative after marks a happiness that depends on the draw and cannot be named in advance;
    // atrakcyjnosc is still compared exactly.
    if (c.after >= 0) {
      EXPECT_FLOAT_EQ(k.Cechy[4], c.after) << c.name;
    }
    EXPECT_FLOAT_EQ(k.atrakcyjnosc, c.before + c.attraction) << c.name;
  }
}

TEST_F(KucykTest, ContestAspirationMultipliesTheDrawByOneAndAHalf) {
  TKucyk k;
  k.aspiracje = 1;
  k.Cechy[4] = 20;
  // Puts the generator into a state whose next draw between 30 and 40 is 31. Aspiration 1 fits a
  // race, so happiness becomes 20 + 31 * 1.5 = 66.5, while the 0.5 for atrakcyjnosc is not
  // multiplied.
  plat::setRandState(stateGiving(30, 40, 31));
  k.wplywWyscigu(1);
  EXPECT_FLOAT_EQ(k.Cechy[4], 66.5f);
  EXPECT_FLOAT_EQ(k.atrakcyjnosc, 0.5f);
}

TEST_F(KucykTest, ContestResultClampsTraitsEvenWithoutARow) {
  TKucyk k;
  k.Cechy = {-3, 120, 50, 50, 50, 50};
  // Place 0 has no effects to apply, yet the traits must still be brought into range: -3 becomes 0
  // and 120 becomes 100.
  k.wplywKart(0);
  EXPECT_EQ(k.Cechy[0], 0);
  EXPECT_EQ(k.Cechy[1], 100);
  k.Cechy = {50, 50, 50, 50, 50, 50};
  k.wplywKonkursuPieknosci(1);  // comfort and beauty rise 10 to 20 each
  EXPECT_GE(k.Cechy[3], 60);
  EXPECT_LE(k.Cechy[3], 70);
  EXPECT_GE(k.Cechy[5], 60);
  // The same pony played cards before, so exactly 0.7 also shows that place 0 there added nothing.
  EXPECT_FLOAT_EQ(k.atrakcyjnosc, 0.7f);
  k.wplywKonkursuPieknosci(3);  // happiness only
  EXPECT_LE(k.Cechy[3], 70);
}

// ---- possessions and status ----

std::shared_ptr<TPrzedmiotKuca> item(const std::string& kind) {
  // A possession does not hold its kind itself: it points to a shop article through wskaznik, and
  // the article's typP is what the questions compare.
  auto a = std::make_shared<TObjectSprzedazy>();
  a->typP = kind;
  auto p = std::make_shared<TPrzedmiotKuca>();
  p->wskaznik = a;
  return p;
}

TEST_F(KucykTest, ItemQuestionsLookAtTheArticlesKinds) {
  TKucyk k;
  EXPECT_EQ(k.maObraczki() + k.maSzczotke() + k.maMydlo(), 0);
  // One ring is too few, since maObraczki wants two, and UPOMINEK_K does not stand in for the
  // second. The last possession is given no article, so the questions have to step over it.
  k.listaRzeczy = {item("OBRACZKA"), item("UPOMINEK_K"), std::make_shared<TPrzedmiotKuca>()};
  EXPECT_EQ(k.maObraczki(), 0);
  EXPECT_EQ(k.maSzczotke(), 0);
  k.listaRzeczy.push_back(item("OBRACZKA"));
  k.listaRzeczy.push_back(item("SZCZOTKA"));
  EXPECT_EQ(k.maObraczki(), 1);
  EXPECT_EQ(k.maSzczotke(), 1);
  EXPECT_EQ(k.maMydlo(), 0);
  k.listaRzeczy.push_back(item("mycie"));  // kinds compare exactly
  EXPECT_EQ(k.maMydlo(), 0);
  k.listaRzeczy.push_back(item("MYCIE"));
  EXPECT_EQ(k.maMydlo(), 1);
}

// A farm with a scripted price: each call of cenaFarmy uses up the next number. The queue must
// hold one value per call, since front on an empty deque is undefined, and the test checks that
// none is left over.
class FixedValueFarm : public TFarma {
 public:
  std::deque<int> values;
  int cenaFarmy() override {
    const int v = values.front();
    values.pop_front();
    return v;
  }
};

TEST_F(KucykTest, StatusFollowsTheAspiration) {
  auto farm = std::make_shared<FixedValueFarm>();
  farma = farm;
  // For aspiration 2 the degree picks the status: 16 to 25 gives 2, 26 to 37 gives 3, 38 to 45
  // gives 4, and outside these it is 1. For aspiration 3 the two farm values are judged apart:
  // with 90000 then 190000 the second alone earns 8, while 150000 then 180000 misses 8 and gets 7
  // through the first.
  struct Case {
    int aspiration, contests, races, degree;
    std::deque<int> farmValues;
    int status;
  } cases[] = {
      {1, 3, 2, 0, {}, 5},
      {1, 4, 3, 0, {}, 6},
      {1, 2, 2, 0, {}, 1},
      {2, 0, 0, 15, {}, 1},
      {2, 0, 0, 16, {}, 2},
      {2, 0, 0, 25, {}, 2},
      {2, 0, 0, 26, {}, 3},
      {2, 0, 0, 37, {}, 3},
      {2, 0, 0, 38, {}, 4},
      {2, 0, 0, 45, {}, 4},
      {2, 0, 0, 46, {}, 1},
      {3, 0, 0, 0, {150000, 190000}, 8},
      {3, 0, 0, 0, {90000, 190000}, 8},
      {3, 0, 0, 0, {150000, 180000}, 7},
      {3, 0, 0, 0, {100000, 100000}, 1},
      {4, 0, 0, 0, {150000, 100000}, 9},
      {4, 0, 0, 0, {50000, 250000}, 10},
      {0, 9, 9, 40, {}, 1},
  };
  for (const Case& c : cases) {
    TKucyk k;
    k.aspiracje = c.aspiration;
    k.wygraneKonkursy = c.contests;
    k.WygraneWyscigi = c.races;
    k.stopienStatusu = c.degree;
    // No case expects 99, so a status that sprawdzStatus failed to write cannot pass by chance.
    k.status = 99;
    farm->values = c.farmValues;
    k.sprawdzStatus();
    EXPECT_EQ(k.status, c.status) << c.aspiration << " " << c.degree;
    EXPECT_TRUE(farm->values.empty());  // the farm is asked twice, anew each time
  }
}

// ---- the minute step ----

struct MinuteCase {
  const char* name;
  // In the order of Cechy: food, company, energy, beauty, happiness, comfort.
  std::array<float, 6> traits;
  const char* akcja;
  const char* akcja2;
  int health;
  // Company stays as it is for a lone pony. With two on the farm it moves by 0.033 a minute toward
  // 30, from either side.
  int farmPonies;
  std::array<float, 6> expected;
};

TEST_F(KucykTest, OneGameMinuteOfNeeds) {
  // A healthy waking minute costs 0.06 food and energy, 0.04 beauty and happiness, and 0.015
  // comfort. Illness cuts most losses to 0.7, so 0.06 becomes 0.042, but happiness still loses
  // 0.038. Resting adds 0.1 energy against the usual loss, so 40 becomes 40.04. Talking adds 4 to
  // company.
  const MinuteCase cases[] = {
      {"awake, alone",
       {50, 50, 50, 50, 50, 50},
       "noaction",
       "noaction",
       0,
       1,
       {49.94f, 50, 49.94f, 49.96f, 49.96f, 49.985f}},
      {"awake, ill",
       {50, 50, 50, 50, 50, 50},
       "noaction",
       "noaction",
       1,
       1,
       {49.958f, 50, 49.958f, 49.972f, 49.962f, 49.9895f}},
      {"company drifts to 30",
       {50, 31, 50, 50, 50, 50},
       "noaction",
       "noaction",
       0,
       2,
       {49.94f, 30.967f, 49.94f, 49.96f, 49.96f, 49.985f}},
      {"company stays at 30",
       {50, 30, 50, 50, 50, 50},
       "noaction",
       "noaction",
       0,
       2,
       {49.94f, 30, 49.94f, 49.96f, 49.96f, 49.985f}},
      {"company rises to 30",
       {50, 29, 50, 50, 50, 50},
       "noaction",
       "noaction",
       0,
       2,
       {49.94f, 29.033f, 49.94f, 49.96f, 49.96f, 49.985f}},
      // +0.1 - 0.1 - 0.09 energy; company 5 would cost happiness, which sleep keeps.
      {"asleep and hungry",
       {15, 5, 60, 50, 60, 50},
       "noaction",
       "spi",
       0,
       1,
       {14.96f, 5, 59.91f, 49.992f, 60, 49.997f}},
      {"walking and starving",
       {5, 50, 50, 50, 50, 50},
       "goto",
       "noaction",
       0,
       1,
       {4.94f, 50, 49.94f, 49.96f, 49.96f, 49.985f}},
      {"resting tired",
       {50, 50, 40, 50, 50, 50},
       "noaction",
       "odpoczywa",
       0,
       1,
       {49.94f, 50, 40.04f, 49.96f, 49.96f, 49.985f}},
      {"talking while ill",
       {50, 50, 50, 50, 50, 50},
       "noaction",
       "rozmawia",
       2,
       1,
       {49.958f, 54, 49.958f, 49.972f, 49.962f, 49.9895f}},
      {"never outside 0..100",
       {0.01f, 100, 0, 0, 0, 0},
       "noaction",
       "noaction",
       0,
       1,
       {0, 100, 0, 0, 0, 0}},
  };
  for (const MinuteCase& c : cases) {
    TKucyk k;
    k.Cechy = c.traits;
    k.akcja = c.akcja;
    k.akcja2 = c.akcja2;
    k.zdrowie = c.health;
    // A talk needs a partner in dPrzedmiot; the other cases leave it empty.
    if (k.akcja2 == "rozmawia") k.dPrzedmiot = std::make_shared<TKucyk>();
    farma->liczbaKucykowGracza = c.farmPonies;
    k.wplywCech();
    // The smallest step in the table is 0.003, so the tolerance has to stay well below that while
    // still allowing for float rounding.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(k.Cechy[i], c.expected[i], 1e-4) << c.name << " " << i;
  }
}

TEST_F(KucykTest, AttractivenessMovesForEveryVeryLowOrHighTrait) {
  TKucyk k;
  k.Cechy = {10, 90, 50, 50, 50, 80};
  k.wplywCech();
  EXPECT_NEAR(k.atrakcyjnosc, 0.002f, 1e-6);
  TKucyk mid;
  // With all traits in the middle the value must not move at all, hence the exact comparison.
  mid.Cechy = {50, 50, 50, 50, 50, 50};
  mid.wplywCech();
  EXPECT_EQ(mid.atrakcyjnosc, 0);
}

TEST_F(KucykTest, FarmBonusesLiftLowHappinessAndComfort) {
  // A tenth of each bonus is added in a minute, on top of the ordinary loss.
  farma->dodajnikSzczescia = 15;
  farma->dodajnikKomfortu = 10;
  TKucyk k;
  k.Cechy = {50, 50, 50, 50, 34, 34};
  k.wplywCech();
  // 34 - 0.04 + 1.5; 34 - 0.015 + 1
  EXPECT_NEAR(k.Cechy[4], 35.46f, 1e-4);
  EXPECT_NEAR(k.Cechy[5], 34.985f, 1e-4);
}

TEST_F(KucykTest, ABallOnTheFarmAddsItsToysEffectsAndWearsOut) {
  auto toy = std::make_shared<TZabawka>();
  // The ball and its shop article are matched by equal id; the effects are read from the article,
  // not from the ball.
  toy->id = 5;
  // One pair per trait, from which the bounds of a random draw are made. These values make both
  // bounds equal, so the result is sure: food 50 - 0.06 + 10 = 59.94, happiness 50 - 0.04 + 1 =
  // 50.96.
  toy->adCecha = {{{1, 5}, {0, 0}, {0, 0}, {0, 0}, {5, 5}, {0, 0}}};
  listaZabawek.push_back(toy);
  auto ball = std::make_shared<TPilka>();
  ball->id = 5;
  farma->pilki.push_back(ball);

  TKucyk k;
  k.Cechy = {50, 50, 50, 50, 50, 50};
  k.akcja2 = "pilka";
  k.dPrzedmiot = ball;
  k.wplywCech();
  EXPECT_NEAR(k.Cechy[0], 59.94f, 1e-4);  // Rand(10, 10)
  EXPECT_NEAR(k.Cechy[4], 50.96f, 1e-4);  // Rand(1, 1) while healthy
  EXPECT_FLOAT_EQ(ball->stan, 99.9f);

  // Gone from the farm, or no article of its id: only the minute's own changes.
  const struct {
    const char* name;
    bool onFarm;
    int id;
  } without[] = {{"ball left the farm", false, 5}, {"no toy article", true, 6}};
  for (const auto& w : without) {
    farma->pilki.clear();
    if (w.onFarm) farma->pilki.push_back(ball);
    ball->id = w.id;
    ball->stan = 40;
    TKucyk p;
    p.Cechy = {50, 50, 50, 50, 50, 50};
    p.akcja2 = "pilka";
    p.dPrzedmiot = ball;
    p.wplywCech();
    EXPECT_NEAR(p.Cechy[0], 49.94f, 1e-4) << w.name;
    EXPECT_NEAR(p.Cechy[4], 49.96f, 1e-4) << w.name;
    // The two misses differ in wear: a ball on the farm loses 0.1 even without an article, from 40
    // to 39.9, while a ball that has left the farm is not touched.
    EXPECT_FLOAT_EQ(ball->stan, w.onFarm ? 39.9f : 40) << w.name;
  }
}

TEST_F(KucykTest, HopscotchAddsHappinessOnlyWhenHealthy) {
  auto toy = std::make_shared<TZabawka>();
  toy->id = 2;
  toy->adCecha[4] = {10, 10};  // Rand(2, 2)
  listaZabawek.push_back(toy);
  auto spot = std::make_shared<TKlasy>();
  spot->id = 2;
  for (int health : {0, 1}) {
    TKucyk k;
    k.Cechy = {50, 50, 50, 50, 50, 50};
    k.zdrowie = health;
    k.akcja2 = "klasy";
    k.dPrzedmiot = spot;
    k.wplywCech();
    // Healthy: 50 - 0.04 + 2 = 51.96. Ill: the toy adds nothing and the slower loss of 0.038
    // leaves 49.962.
    EXPECT_NEAR(k.Cechy[4], health == 0 ? 51.96f : 49.962f, 1e-4) << health;
  }
}

// Two ponies that hold each other by each way the game links them: emptying the list
// frees both.
TEST(PonyListTest, EmptyingTheListFreesPoniesHoldingEachOther) {
  struct Case {
    const char* link;
    // A plain function pointer is enough because the lambdas capture nothing; each one links one
    // way, and the loop calls it twice to close the ring.
    void (*join)(TKucyk& from, const std::shared_ptr<TKucyk>& to);
  } cases[] = {
      {"acquaintance",
       [](TKucyk& from, const std::shared_ptr<TKucyk>& to) {
         auto zn = std::make_shared<TZnajomosc>();
         zn->kucyk = to;
         from.listaZnajomych.push_back(zn);
       }},
      // A talk's partners hold each other as the object they were sent to.
      {"talk", [](TKucyk& from, const std::shared_ptr<TKucyk>& to) { from.dPrzedmiot = to; }},
      {"proposal", [](TKucyk& from, const std::shared_ptr<TKucyk>& to) { from.oswiadczyny = to; }},
  };
  for (const Case& c : cases) {
    auto a = std::make_shared<TKucyk>();
    auto b = std::make_shared<TKucyk>();
    c.join(*a, b);
    c.join(*b, a);
    listaKucykow = {a, b};
    std::weak_ptr<TKucyk> wa = a, wb = b;
    // The local pointers have to go before the list is emptied, or they would keep both ponies
    // alive. After that, just the list and the mutual links hold them. Dropping the list entries
    // alone would leave each pony owned by the other, so wyczyscKucyki has to cut the links as
    // well.
    a.reset();
    b.reset();
    wyczyscKucyki();
    EXPECT_TRUE(listaKucykow.empty()) << c.link;
    EXPECT_TRUE(wa.expired()) << c.link;
    EXPECT_TRUE(wb.expired()) << c.link;
  }
}

}  // namespace
