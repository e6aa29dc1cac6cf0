// Ponies drawn for wishes, events and quests; the tutorial's pony; due quests and events.
#include <gtest/gtest.h>

#include <map>

#include "economy/kupowanie.h"
#include "economy/zakupy.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

// Takes the place of questyD. Its start logs the place and moves nastepny ahead, so a quest that
// has started is no longer due at the next sprawdzQuesty.
class RecordingQuests : public TWyswietlaczQuestowD {
 public:
  // No window: the quest is only scheduled, as its preparation does.
  int start(const std::string& place) override {
    places.push_back(place);
    // Counted from the clock's present minute, not from the old due minute. The range checked
    // below works because the test leaves the clock standing at due.
    nastepny = WorldTime->liczbaMinut() + plat::randInt(2500, 3000);
    return 0;
  }
  std::vector<std::string> places;
};

// Logs each start and then passes it to the real one, unlike RecordingQuests, so the scheduling of
// TZdazenie::czas under test is the game's own.
class RecordingEvents : public TZdazeniaLosowe {
 public:
  int start(int number, const std::string& place, const std::shared_ptr<TKucyk>& pony) override {
    calls.push_back({number, place, pony});
    return TZdazeniaLosowe::start(number, place, pony);
  }
  struct Call {
    int number;
    std::string place;
    std::shared_ptr<TKucyk> pony;
  };
  std::vector<Call> calls;
};

using PickerTest = WorldTest;

// The ponies stand in different places on purpose: the pools are split by the second argument of
// pony(), and location must not keep a pony out of the draw.
TEST_F(PickerTest, PickersDrawEvenlyFromTheirOwnPool) {
  auto s1 = pony("S1", 1, "PARK");
  auto own1 = pony("Own1", 0, "FARMA");
  auto s2 = pony("S2", 1, "FARMA");
  auto s3 = pony("S3", 1, "PRACA");
  auto own2 = pony("Own2", 0, "SZPITAL");
  using Pick = std::shared_ptr<TKucyk> (TWorldTime::*)();
  struct Case {
    const char* name;
    Pick pick;
    std::vector<std::shared_ptr<TKucyk>> pool;
  } cases[] = {
      {"wylosujKucyka", &TWorldTime::wylosujKucyka, {own1, own2}},
      {"wylosujKucaGracza", &TWorldTime::wylosujKucaGracza, {own1, own2}},
      {"wylosujInnegoKucyka", &TWorldTime::wylosujInnegoKucyka, {s1, s2, s3}},
  };
  const int draws = 6000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<TKucyk*, int> seen;
    // A null draw would get its own key in the map, so the size check catches it as well as a pony
    // from the wrong pool.
    for (int i = 0; i < draws; ++i) ++seen[((*clock).*c.pick)().get()];
    ASSERT_EQ(seen.size(), c.pool.size());
    const double expected = static_cast<double>(draws) / static_cast<double>(c.pool.size());
    for (const auto& k : c.pool) {
      // Two ponies should get 3000 draws each, give or take 240; three should get 2000, give or
      // take 160. That is over four standard deviations, so an even draw rarely fails.
      EXPECT_NEAR(seen[k.get()], expected, expected * 0.08) << k->imie;
    }
  }
}

TEST_F(PickerTest, EmptyPoolsGiveNoPony) {
  pony("Stranger", 1, "FARMA");
  EXPECT_EQ(clock->wylosujKucyka(), nullptr);
  EXPECT_EQ(clock->wylosujKucaGracza(), nullptr);
  EXPECT_EQ(clock->kucykTutoriala(), nullptr);
  EXPECT_EQ(clock->jestKucykWParku(), 0);
  wyczyscKucyki();
  auto own = pony("Own", 0, "FARMA");
  EXPECT_EQ(clock->wylosujInnegoKucyka(), nullptr);
  pony("Own2", 0, "FARMA");
  // With two ponies of the player present, the one added first is returned.
  EXPECT_EQ(clock->kucykTutoriala(), own);
}

TEST_F(PickerTest, TheFirstPonyIsInTheParkOnlyWithCompanyOnItsMap) {
  auto first = pony("First", 0, "PARK");
  first->numerMiejsca = 2;
  auto other = pony("Other", 1, "PARK");
  other->numerMiejsca = 1;
  EXPECT_EQ(clock->jestKucykWParku(), 0);
  other->numerMiejsca = 2;
  EXPECT_EQ(clock->jestKucykWParku(), 1);
  // numerMiejsca still matches the other pony's here, so this shows that the location is checked
  // as well as the map.
  first->lokalizacja = "FARMA";
  EXPECT_EQ(clock->jestKucykWParku(), 0);
}

TEST_F(PickerTest, FoodCountsAsBoughtOnceNothingIsStillFlying) {
  EXPECT_EQ(clock->kupionoZywnosc(), 0);
  farma->listaKupionejZywnosci.push_back(std::make_shared<TArt>());
  // The purchase is already on the farm's list, yet the answer stays 0 until this shared list is
  // empty.
  listaLecacychZakupow.push_back(std::make_shared<Tkupowanie>());
  EXPECT_EQ(clock->kupionoZywnosc(), 0);
  listaLecacychZakupow.clear();
  EXPECT_EQ(clock->kupionoZywnosc(), 1);
}

// The guest shares the farm throughout, which shows that a pony not owned by the player does not
// let the quest start.
TEST_F(PickerTest, ADueQuestWaitsWhileNoPonyOfThePlayerIsAwakeNearby) {
  auto quests = std::make_shared<RecordingQuests>();
  questyD = quests;
  auto own = pony("Own", 0, "FARMA");
  pony("Guest", 1, "FARMA");
  own->akcja2 = "spi";
  clock->ustawDate(4, 2, 1, 10, 0);
  const int due = clock->liczbaMinut();
  // Asleep on the farm, then at work: the quest moves on by 60 to 120 from its due minute.
  for (const char* place : {"FARMA", "PRACA"}) {
    SCOPED_TRACE(place);
    own->lokalizacja = place;
    // Each pass must set the due minute again, because the check before it pushed nastepny on.
    quests->nastepny = due;
    clock->sprawdzQuesty("FARMA");
    EXPECT_GE(quests->nastepny, due + 60);
    EXPECT_LE(quests->nastepny, due + 120);
  }
  quests->nastepny = due;
  EXPECT_TRUE(quests->places.empty());
  // Awake in the park: the quest starts, and the next one is 2500 to 3000 ahead.
  own->lokalizacja = "PARK";
  clock->sprawdzQuesty("PARK");
  EXPECT_EQ(quests->places, std::vector<std::string>{"PARK"});
  EXPECT_GE(quests->nastepny, due + 2500);
  EXPECT_LE(quests->nastepny, due + 3000);
  // Not due: nothing.
  clock->sprawdzQuesty("PARK");
  EXPECT_EQ(quests->places.size(), 1u);
}

TEST_F(PickerTest, DueEventsStartWithAPonyOfThePlayerExceptInTheTutorial) {
  auto events = std::make_shared<RecordingEvents>();
  zdazenia = events;
  auto quests = std::make_shared<RecordingQuests>();
  questyD = quests;
  auto own = pony("Own", 0, "FARMA");
  pony("Guest", 1, "FARMA");
  clock->ustawDate(4, 2, 1, 10, 0);
  // Here nastepny is the number of the event to start, while in the quests it is a due minute. The
  // event's due minute is the static TZdazenie::czas.
  events->nastepny = 3;
  TZdazenie::czas = clock->liczbaMinut();
  quests->nastepny = clock->liczbaMinut();

  // Both are due at this very minute, so only warunek holds them back. The blocked check leaves
  // the event due, and it starts below without being set again.
  clock->warunek = 4;
  clock->sprawdzZdazenia("FARMA");
  clock->sprawdzQuesty("FARMA");
  EXPECT_TRUE(events->calls.empty());
  EXPECT_TRUE(quests->places.empty());

  clock->warunek = 0;
  // The place is handed on as given: the pony passed along stands on FARMA, not in SEN.
  clock->sprawdzZdazenia("SEN");
  ASSERT_EQ(events->calls.size(), 1u);
  EXPECT_EQ(events->calls[0].number, 3);
  EXPECT_EQ(events->calls[0].place, "SEN");
  EXPECT_EQ(events->calls[0].pony, own);
  // The start schedules the next event, so the next minute starts none.
  EXPECT_GE(TZdazenie::czas, clock->liczbaMinut() + 2800);
  EXPECT_LE(TZdazenie::czas, clock->liczbaMinut() + 5760);
  clock->sprawdzZdazenia("SEN");
  EXPECT_EQ(events->calls.size(), 1u);
}

}  // namespace
