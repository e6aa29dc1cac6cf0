// The memory-card game: the cards' hover box and flips, the deal, the turns, the clock and
// places, leaving, and the result window's prize, record, effects and trophy.
#include <gtest/gtest.h>

#include <map>

#include "contest_fixture.h"
#include "contests/memory_game.h"
#include "shell/zachcianka.h"

namespace contests {
namespace {

class MemoryTest : public ContestTest {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    game = std::make_shared<TMemoryGame>();
    memoryGame = game;
    game->setup();
    award = std::make_shared<RecordedAward>();
    dajTrofeum = award;
    panelKucykow = std::make_shared<TListaKucykow>();
    ann = own("Ann");
    // The corner lies outside the cards, as the first card's hover box begins only past (110, 80).
    mouse->x = mouse->y = 0;
  }
  void TearDown() override {
    memoryGame.reset();
    game.reset();
    ann.reset();
    ContestTest::TearDown();
  }
  // A dealt table with the pointer nowhere and the clock running.
  void deal(int kind = 1) {
    // The fields are set by hand instead of through start, so there are no rules to close and a
    // test drives update frame by frame. A second call deals a fresh table.
    game->kucyk = ann;
    game->typGry = kind;
    game->stworzGre();
    game->fade = game->dFade = 0;
    // The clock's next second is due a full 1000 ms from now, that is after 50 steps of 20 ms.
    game->czas = now + 1000;
  }
  int partnerOf(int i) const {
    // Finds the card's twin. A proper deal holds each picture twice, so -1 would mean a broken
    // deal.
    for (int j = 0; j < TMemoryGame::kCards; ++j)
      if (j != i && game->karty[j]->id == game->karty[i]->id) return j;
    return -1;
  }
  int strangerTo(int i) const {
    // The lowest card with another picture: for card 0 that is card 1, or card 2 when card 1 is
    // its twin.
    for (int j = 0; j < TMemoryGame::kCards; ++j)
      if (game->karty[j]->id != game->karty[i]->id) return j;
    return -1;
  }
  // One play frame with a click on card i (-1: no click).
  void step(int i = -1) {
    // Time moves only here, 20 ms a frame, which keeps flips, holds and the clock independent of
    // the machine's speed.
    now += 20;
    if (i >= 0) {
      mouse->x = static_cast<int>(game->karty[i]->x);
      mouse->y = static_cast<int>(game->karty[i]->y);
    } else {
      mouse->x = mouse->y = 0;
    }
    mouse->leftPressed = i >= 0 ? 1 : 0;
    game->update();
    // The press lasts a single update, otherwise the next frame would count as another click.
    mouse->leftPressed = 0;
  }
  void settle(int frames = 60) {
    // Sixty frames are 1.2 seconds, enough for a flip and the quarter second's hold after it.
    for (int f = 0; f < frames; ++f) step();
  }
  std::shared_ptr<TMemoryGame> game;
  std::shared_ptr<RecordedAward> award;
  std::shared_ptr<TKucyk> ann;
};

// ---- the cards ----

TEST_F(MemoryTest, ACardsHoverBoxIsItsSquareWithoutTheEdges) {
  auto k = stworzKarte(0, 150, 120);
  struct Case {
    int x, y, over;
  };
  // At full width the box reaches 40 pixels each way from (150, 120), so x runs from 111 to 189
  // and y from 81 to 159.
  for (const Case c : {Case{111, 81, 1}, Case{189, 159, 1}, Case{150, 120, 1}, Case{110, 120, 0},
                       Case{190, 120, 0}, Case{150, 80, 0}, Case{150, 160, 0}}) {
    mouse->x = c.x;
    mouse->y = c.y;
    k->update();
    EXPECT_EQ(k->over, c.over) << c.x << "," << c.y;
  }
  // Narrowed by a flip, the box narrows with it.
  k->sx = 0.5f;
  // Half the width leaves 20 pixels each side, so the box ends at 170 and 171 is outside, though
  // it would be inside at full width.
  mouse->x = 171;
  mouse->y = 120;
  k->update();
  EXPECT_EQ(k->over, 0);
}

TEST_F(MemoryTest, AnOpenedCardHoldsAQuarterSecondBeforeItCountsAsOpen) {
  auto k = stworzKarte(3, 150, 120);
  k->status = 1;
  int f = 0;
  // Status 1 starts the turn and 3 is the hold with the face up. The limit of 100 frames keeps a
  // card that gets stuck from hanging the test.
  while (k->status != 3 && f++ < 100) {
    now += 16;
    k->update();
  }
  ASSERT_EQ(k->status, 3);
  EXPECT_EQ(k->nrGfx, 1);
  EXPECT_EQ(k->sx, 1);
  // The hold must be exceeded: at exactly 250 ms the card stays at 3, and one more millisecond
  // makes it 7, open and ready to be compared.
  now += 250;
  k->update();
  EXPECT_EQ(k->status, 3);
  now += 1;
  k->update();
  EXPECT_EQ(k->status, 7);
}

TEST_F(MemoryTest, AWrongPairWaitsWhileAnyCardOnTheTableIsMidFlip) {
  deal();
  auto& growing = game->karty[0];
  auto& wrong = game->karty[1];
  // The status is still 0; a width below 1 alone marks this card as mid-flip.
  growing->sx = 0.5f;
  // Status 5 is a wrong pair waiting to turn back and 6 is the turning. The card may go from 5 to
  // 6 once no card is narrowed.
  wrong->status = 5;
  wrong->nrGfx = 1;
  wrong->update();
  EXPECT_EQ(wrong->status, 5);
  for (int f = 0; f < 20; ++f) growing->update();
  ASSERT_EQ(growing->sx, 1);
  wrong->update();
  EXPECT_EQ(wrong->status, 6);
  // It turns back showing its face, and its back from the narrowest point on.
  int f = 0;
  while (wrong->status == 6 && f++ < 100) {
    EXPECT_EQ(wrong->nrGfx, 1);
    wrong->update();
  }
  EXPECT_EQ(wrong->status, 0);
  EXPECT_EQ(wrong->nrGfx, 0);
}

TEST_F(MemoryTest, AHoveredFaceDownCardIsDrawnLargerEvenWhileGrowingBack) {
  auto k = stworzKarte(2, 150, 120);
  // Face down with a flip width of 0.4: the hover size of 1.05 must win over it in both
  // directions.
  k->sx = 0.4f;
  k->over = 1;
  draws.clear();
  k->draw();
  const auto back = imagesOf(TKarta::kartaGfx[0].get());
  ASSERT_EQ(back.size(), 1u);
  EXPECT_FLOAT_EQ(back[0].sx, 1.05f);
  EXPECT_FLOAT_EQ(back[0].sy, 1.05f);
  // The picture belongs to the face, so it must not show on a card lying face down.
  EXPECT_TRUE(imagesOf(TKarta::img[2].get()).empty());
  // Turning up, the same card keeps its flip width.
  k->status = 2;
  k->nrGfx = 1;
  draws.clear();
  k->draw();
  const auto face = imagesOf(TKarta::kartaGfx[1].get());
  ASSERT_EQ(face.size(), 1u);
  EXPECT_FLOAT_EQ(face[0].sx, 0.4f);
  EXPECT_EQ(imagesOf(TKarta::img[2].get()).size(), 1u);
}

// ---- the table ----

TEST_F(MemoryTest, TheDealHoldsTwoOfEachPictureOnTheGrid) {
  // Several seeds, so the pairs do not hold by the luck of one shuffle.
  for (int seed : {1, 2, 3}) {
    plat::seedRandom(seed);
    deal();
    std::map<int, int> count;
    for (int i = 0; i < TMemoryGame::kCards; ++i) {
      const auto& k = game->karty[i];
      ++count[k->id];
      // Six cards to a row, 100 pixels apart: card 7 stands at (250, 220) and the last, card 29,
      // at (650, 520).
      EXPECT_EQ(k->x, 150 + 100 * (i % 6)) << i;
      EXPECT_EQ(k->y, 120 + 100 * (i / 6)) << i;
      EXPECT_EQ(k->status, 0);
    }
    // Fifteen different ids within 0 to 14, twice each, account for the whole table of 30.
    EXPECT_EQ(count.size(), 15u);
    for (const auto& [id, n] : count) {
      EXPECT_GE(id, 0);
      EXPECT_LE(id, 14);
      EXPECT_EQ(n, 2) << id;
    }
    EXPECT_EQ(game->aktywna, -1);
  }
}

TEST_F(MemoryTest, TheTimeGivesThePlaceAndTheKindThePrize) {
  struct Case {
    int seconds, place, outing, contest;
  };
  // The limits of 120, 240 and 300 seconds still earn the better place. A contest pays six times
  // an outing, 600 against 100 for first place, and fourth place pays nothing in either.
  for (const Case c : {Case{0, 1, 100, 600}, Case{120, 1, 100, 600}, Case{121, 2, 50, 300},
                       Case{240, 2, 50, 300}, Case{300, 3, 25, 150}, Case{301, 4, 0, 0}}) {
    const int place = TMemoryGame::placeFor(c.seconds);
    EXPECT_EQ(place, c.place) << c.seconds;
    game->typGry = 1;
    EXPECT_EQ(game->prizeFor(place), c.outing) << c.seconds;
    game->typGry = 0;
    EXPECT_EQ(game->prizeFor(place), c.contest) << c.seconds;
  }
}

TEST_F(MemoryTest, AThirdOrAnOpenOrAMatchedCardDoesNotTurnNorClick) {
  deal();
  const int a = 0, b = strangerTo(0);
  step(a);
  step(b);
  ASSERT_EQ(game->karty[a]->status, 1);
  ASSERT_EQ(game->karty[b]->status, 1);
  // Effect 0 is the sound of a card being turned, so its count shows how many clicks were
  // accepted.
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 0), 2);
  // Cards 0 and b are already turning, so this picks the lowest other one: 2 if b is 1, otherwise
  // 1.
  int third = 1;
  while (third == b) ++third;
  step(third);
  EXPECT_EQ(game->karty[third]->status, 0);
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 0), 2);

  // A first card waiting open cannot be clicked again.
  deal();
  step(a);
  settle(60);
  // The open card's index is kept in aktywna until a second card is compared with it.
  ASSERT_EQ(game->aktywna, a);
  step(a);
  EXPECT_EQ(game->karty[a]->status, 7);
  // A matched card neither.
  const int p = partnerOf(a);
  step(p);
  settle(60);
  // Status 10 marks a matched card, which stays up for good.
  ASSERT_EQ(game->karty[a]->status, 10);
  effects.clear();
  step(a);
  EXPECT_EQ(game->karty[a]->status, 10);
  EXPECT_TRUE(effects.empty());
}

TEST_F(MemoryTest, AMatchKeepsBothUpWithSparksAndTheGoodSound) {
  deal();
  const int a = 7, p = partnerOf(7);
  step(a);
  step(p);
  settle(60);
  EXPECT_EQ(game->karty[a]->status, 10);
  EXPECT_EQ(game->karty[p]->status, 10);
  EXPECT_EQ(game->aktywna, -1);
  // Effect 30 is the sound of a match and 29 that of a wrong pair.
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 30), 1);
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 29), 0);
  // 151 sparks around each card.
  ASSERT_EQ(SparkList.size(), 302u);
  int nearA = 0;
  const auto& ka = game->karty[a];
  for (const auto& sp : SparkList) {
    // Sparks start within 70 pixels left of or above the card's centre, up to 50 to the right and
    // 30 below.
    if (sp->x >= ka->x - 70 && sp->x <= ka->x + 50 && sp->y >= ka->y - 70 && sp->y <= ka->y + 30)
      ++nearA;
    EXPECT_EQ(sp->r, 100);
    EXPECT_FLOAT_EQ(sp->scale, 0.75f);
  }
  // At least, not exactly: cards are 100 pixels apart, so a twin next to this card throws some of
  // its own sparks into the same area.
  EXPECT_GE(nearA, 151);
}

TEST_F(MemoryTest, AWrongPairTurnsBackAndFreesTheTable) {
  deal();
  const int a = 0, b = strangerTo(0);
  step(a);
  step(b);
  settle(60);
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 29), 1);
  // A second wait, since the pair turns back only after it has been judged.
  settle(60);
  EXPECT_EQ(game->karty[a]->status, 0);
  EXPECT_EQ(game->karty[b]->status, 0);
  EXPECT_EQ(game->karty[a]->nrGfx, 0);
  // With no card face up this gives 1, so read it as a yes to turning another card and not as a
  // count.
  EXPECT_EQ(game->sprawdzIleOdkrytych(), 1);
}

TEST_F(MemoryTest, TheClockAddsAtMostOneSecondAFrame) {
  deal();
  game->s = 59;
  // The tick is five seconds late, yet one step takes 00:59 only to 01:00, and the next adds
  // nothing. The next second is timed from now, so lost time is not made up.
  game->czas = now - 5000;
  step();
  EXPECT_EQ(game->s, 0);
  EXPECT_EQ(game->m, 1);
  step();
  EXPECT_EQ(game->s, 0);
  draws.clear();
  game->draw();
  EXPECT_FALSE(texts("01:00").empty());
}

// ---- whole games ----

TEST_F(MemoryTest, WithoutAPonyTheGameReturnsAtOnce) {
  game->start(nullptr, 1);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(WorldTime->dzisiaj().odbyloSie, 0);
}

// Guards against the click that closes the rules also reaching the table below it. Card 19 stands
// at (250, 420), so (230, 410) falls well inside its box.
TEST_F(MemoryTest, TheRulesClosingClickTurnsNoCardAndEscapeLeavesWithoutAResult) {
  // The rules' OK lies over the card at (250, 420).
  clickWhen([this] { return game->fade == 0 && frames > 30; }, 230, 410);
  int turned = 0;
  everyFrame = [&] {
    // The table may be empty before the deal, hence the check for a missing card.
    for (const auto& k : game->karty)
      if (k && k->status != 0) ++turned;
  };
  keyWhen(atFrame(120), 27);
  const int cash = KasaGracza->cash;
  game->start(ann, 1);
  EXPECT_TRUE(scriptDone());
  EXPECT_EQ(turned, 0);
  EXPECT_EQ(windows, 0);
  EXPECT_EQ(KasaGracza->cash, cash);
  EXPECT_EQ(WorldTime->dzisiaj().odbyloSie, 0);
  EXPECT_EQ(ann->udzialQuizy, 0);
}

TEST_F(MemoryTest, ANoToLeavingResumesWithTheClockOneSecondOn) {
  // Here x 210 is the left edge of card 19's box, which does not count as hovering, so this click
  // could not turn the card in any case.
  clickWhen([this] { return game->fade == 0 && frames > 30; }, 210, 410);
  clickWhen(atFrame(100), 50, 55);
  int secondsAtQuestion = -1;
  // Read as the question opens, so it holds the time at which play stopped.
  then(windowsOpened(1), [&] { secondsAtQuestion = 60 * game->m + game->s; });
  // The question stays open for some 300 frames, which must cost the player a single second.
  clickWhen(atFrame(400), 515, 370);
  int secondsAfter = -1;
  // A tick due in the future means that the overdue one has been taken, so the time is read after
  // it and not before.
  then([this] { return frames > 402 && game->czas > now; },
       [&] { secondsAfter = 60 * game->m + game->s; });
  keyWhen(atFrame(405), 27);
  game->start(ann, 1);
  ASSERT_TRUE(scriptDone());
  EXPECT_EQ(secondsAfter, secondsAtQuestion + 1);
}

TEST_F(MemoryTest, AClearedOutingTableShowsTheResultAndMarksTheDay) {
  clickWhen([this] { return game->fade == 0 && frames > 30; }, 210, 410);
  // Marking the cards as matched stands for playing the table through, and the game ends by itself
  // on finding them so.
  then(atFrame(80), [this] {
    for (const auto& k : game->karty) k->status = 10;
  });
  // The result's OK.
  clickWhen(atFrame(120), 210, 385);
  game->start(ann, 1);
  ASSERT_TRUE(scriptDone());
  EXPECT_EQ(WorldTime->dzisiaj().odbyloSie, 1);
  // The table is cleared within seconds, which is first place: an outing's 100 on top of the
  // starting 1000.
  EXPECT_EQ(KasaGracza->cash, 1100);
  EXPECT_EQ(ann->wygraneQuizy, 1);
}

// ---- the result window ----

TEST_F(MemoryTest, AFirstPlaceOutingPaysAndCountsWithoutEffectsOrTrophy) {
  ann->Cechy[4] = 50;
  ann->atrakcyjnosc = 10;
  WorldTime->ustawDate(1, 1, 1, 10, 0);
  // The window sends her away for two hours, counted from a fixed date.
  const int back = WorldTime->liczbaMinut() + 120;
  clickWhen(atFrame(25), 210, 385);
  TWynikiKart window;
  window.start(1, 100, ann, 1);
  EXPECT_EQ(KasaGracza->cash, 1100);
  EXPECT_EQ(ann->zarobionePieniadze, 100);
  EXPECT_EQ(ann->udzialQuizy, 1);
  EXPECT_EQ(ann->wygraneQuizy, 1);
  // The gain in status varies between 3 and 6, so the test checks a range.
  EXPECT_GE(ann->stopienStatusu, 3);
  EXPECT_LE(ann->stopienStatusu, 6);
  EXPECT_EQ(ann->czasPowrotu, back);
  EXPECT_EQ(ann->akcja, "powrotNaFarme");
  EXPECT_EQ(ann->Cechy[4], 50);
  EXPECT_EQ(ann->atrakcyjnosc, 10);
  EXPECT_TRUE(award->ids.empty());
  EXPECT_FALSE(texts(tekst("Teksty::Konkursy::pieknosci", "nagroda") + " 100 $").empty());
}

TEST_F(MemoryTest, AFirstPlaceContestAwardsTheMemoryTrophyAfterTheFade) {
  ann->Cechy[4] = 50;
  TWynikiKart window;
  float opacityAtAward = -1, happinessAtAward = -1;
  // Runs inside the award call, while the result window still exists, to catch the order: first
  // the effects and the fade to 0, then the trophy. Happiness has by then risen from 50 by at
  // least 30.
  award->during = [&] {
    opacityAtAward = window.b;
    happinessAtAward = ann->Cechy[4];
  };
  clickWhen(atFrame(25), 210, 385);
  window.start(1, 600, ann, 0);
  ASSERT_EQ(award->ids, std::vector<int>{3});
  EXPECT_EQ(award->places, std::vector<std::string>{"QUIZ"});
  EXPECT_EQ(award->ponies[0], ann);
  EXPECT_EQ(opacityAtAward, 0);
  EXPECT_GE(happinessAtAward, 80);
  EXPECT_EQ(KasaGracza->cash, 1600);
  EXPECT_EQ(ann->wygraneQuizy, 1);
}

TEST_F(MemoryTest, FourthPlaceGivesNothingButTheContestsEffectAndTakesTheWish) {
  // Being unplaced in a contest costs at least 10 happiness and 0.05 charm, while money, counters
  // and status stay as they were.
  ann->Cechy[4] = 50;
  ann->atrakcyjnosc = 10;
  // Two kinds of wish, of which 27 must start to vanish and 29 must stay.
  for (int kind : {27, 29}) {
    auto w = std::make_shared<TZachcianka>();
    w->typ = kind;
    ann->listaZachcianek.push_back(w);
  }
  clickWhen(atFrame(25), 210, 385);
  TWynikiKart window;
  window.start(4, 0, ann, 0);
  EXPECT_EQ(KasaGracza->cash, 1000);
  EXPECT_TRUE(cashSounds.empty());
  EXPECT_EQ(ann->udzialQuizy, 0);
  EXPECT_EQ(ann->zarobionePieniadze, 0);
  // Unlike first place, fourth sets no return time here.
  EXPECT_EQ(ann->czasPowrotu, 0);
  EXPECT_EQ(ann->stopienStatusu, 0);
  EXPECT_LE(ann->Cechy[4], 40);
  EXPECT_FLOAT_EQ(ann->atrakcyjnosc, 9.95f);
  EXPECT_TRUE(award->ids.empty());
  EXPECT_FALSE(texts(tekst("Teksty::Konkursy::pamiec", "brakNagrody")).empty());
  EXPECT_FALSE(texts(tekst("Teksty::zajeteMiejsca", "m4") +
                     tekst("Teksty::Konkursy::pieknosci", "miejsce"))
                   .empty());
  for (const auto& w : ann->listaZachcianek) EXPECT_EQ(w->zanika, w->typ == 27 ? 1 : 0) << w->typ;
  ann->listaZachcianek.clear();
}

}  // namespace
}  // namespace contests
