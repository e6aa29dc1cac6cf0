// The beauty contest: its queue and grid, the mirror, scoring and ranking, the podium's
// strangers, and whole contests played, left and ended by Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>

#include "contest_fixture.h"

namespace contests {
namespace beauty_contest_test {
namespace {

// The podium's loop is not run here; its callers' arguments are kept.
class FakePodium : public TRezultatKonkursu {
 public:
  int start(const std::shared_ptr<TKucyk>& first, const std::shared_ptr<TKucyk>& second,
            const std::shared_ptr<TKucyk>& third, const std::string& n1, const std::string& n2,
            const std::string& n3) override {
    ponies = {first, second, third};
    names = {n1, n2, n3};
    ++runs;
    return 0;
  }
  std::array<std::shared_ptr<TKucyk>, 3> ponies;
  std::array<std::string, 3> names;
  int runs = 0;
};

class NamedPaper : public TGazeta {
 public:
  std::string wylosujImie() override { return "Name" + std::to_string(++drawn); }
  int oczyscImiona() override {
    ++refills;
    return 0;
  }
  int drawn = 0;
  int refills = 0;
};

class BeautyContestTest : public ContestTest {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    contest = std::make_shared<TBeautyContest>();
    konkursPieknosci = contest;
    contest->setup();
    podium = std::make_shared<FakePodium>();
    wynikiKonkursu = podium;
    award = std::make_shared<RecordedAward>();
    dajTrofeum = award;
    paper = std::make_shared<NamedPaper>();
    gazeta = paper;
    panelKucykow = std::make_shared<TListaKucykow>();
    mouse->x = mouse->y = 0;
  }
  // Puts the pointer over the cell with this index.
  void pointAtCell(int cell) {
    mouse->x = 189 + 94 * (cell % 3);
    mouse->y = 84 + 75 * (cell / 3);
  }
  int cellOf(int item) const {
    for (int i = 0; i < TBeautyContest::kItems; ++i)
      if (contest->shuffled[i] == item) return i;
    return -1;
  }
  // Play frames: the contest's own loop runs once the rules are done with.
  std::function<bool()> playing() {
    return [this] { return frames > 60 && contest->finished == 0 && windows == 0; };
  }
  // Clicks the cell of the item in the mirror every time one enters.
  void playPerfectly() {
    everyFrame = [this] {
      if (releaseNext || restFrame || frames < 45 || contest->queue.empty()) return;
      if (contest->clearItem || contest->itemY > 250 || contest->finished) return;
      const int cell = cellOf(contest->itemInMirror());
      plat::test::mouseMove(189 + 94 * (cell % 3), 84 + 75 * (cell / 3));
      plat::test::mouseButton(1, true);
      releaseNext = true;
    };
  }

  std::shared_ptr<TBeautyContest> contest;
  std::shared_ptr<FakePodium> podium;
  std::shared_ptr<RecordedAward> award;
  std::shared_ptr<NamedPaper> paper;
};

TEST_F(BeautyContestTest, AQueueNeverStartsWithItemZeroNorRepeatsAnItemAtOnce) {
  for (int seed = 1; seed <= 40; ++seed) {
    plat::seedRandom(seed);
    contest->setQueue(20);
    ASSERT_EQ(contest->queue.size(), 20u);
    EXPECT_NE(contest->queue[0], "0") << seed;
    for (std::size_t i = 1; i < contest->queue.size(); ++i)
      EXPECT_NE(contest->queue[i], contest->queue[i - 1]) << seed;
    EXPECT_EQ(contest->itemY, 263);
  }
}

TEST_F(BeautyContestTest, TheGridHoldsEveryItemOnce) {
  contest->shuffleItems();
  std::set<int> items(contest->shuffled.begin(), contest->shuffled.end());
  EXPECT_EQ(items.size(), 15u);
  EXPECT_EQ(*items.begin(), 0);
  EXPECT_EQ(*items.rbegin(), 14);
}

TEST_F(BeautyContestTest, LooksPenaltyByBeauty) {
  struct Case {
    float beauty;
    int penalty;
  };
  for (const Case c : {Case{0, 4}, Case{10, 4}, Case{25, 3}, Case{50, 2}, Case{80, 1},
                       Case{100, 0}, Case{101, 0}, Case{-1, 0}}) {
    TKucyk k;
    k.Cechy[3] = c.beauty;
    EXPECT_EQ(TBeautyContest::modKuca(k), c.penalty) << c.beauty;
  }
}

TEST_F(BeautyContestTest, PlayerScoreTakesItemsClicksLooksAttractivenessAndBeauty) {
  // (items - bad clicks - looks penalty) + attractiveness / 5 + beauty / 10, cut toward zero.
  struct Case {
    int items, bad;
    float attractiveness, beauty;
    int score;
  };
  const Case cases[] = {
      {15, 0, 0, 100, 25},     // 15 + 0 + 10, no penalty
      {20, 3, 47, 55, 30},     // (20 - 3 - 1) + 9.4 + 5.5 = 30.9
      {15, 0, 0, 10, 12},      // penalty 4: 11 + 1
      {16, 2, 12, 25, 15},     // penalty 3: 11 + 2.4 + 2.5 = 15.9
      {18, 0, 100, 80, 45},    // penalty 1: 17 + 20 + 8
      {18, 0, 100, 80.5f, 46}, // penalty 0: 18 + 20 + 8.05
      {15, 0, 0, 120, 27},     // beauty above 100: no penalty, its tenth still counts
      {15, 0, 0, -10, 14},     // below 0: no penalty, a tenth taken off
      {15, 20, 3, 5, -7},      // (15 - 24) + 0.6 + 0.5 = -7.9, cut toward zero
      {15, 25, 0, 0, -14},
  };
  for (const Case& c : cases) {
    TKucyk k;
    k.atrakcyjnosc = c.attractiveness;
    k.Cechy[3] = c.beauty;
    EXPECT_EQ(TBeautyContest::playerScore(c.items, c.bad, k), c.score)
        << c.items << " items, " << c.bad << " bad, " << c.attractiveness << ", " << c.beauty;
  }
}

// A fifth of an attractiveness past the int's range (a damaged save) is the int's end, and
// the sum wraps as whole numbers do: beside the first 3,000 seeds, three whose first draw
// lands within 40 of the int's end (found by trying every seed up to 700 million), two of
// them past it once the other draws are added, one just short of it.
TEST_F(BeautyContestTest, ARivalScoresFourDrawsAgainstAFifthOfTheAttractiveness) {
  const struct {
    float attractiveness;
    int fifth;
  } cases[] = {{0.0f, 0}, {4.9f, 0}, {5.0f, 1}, {24.0f, 4}, {100.0f, 20}, {1e11f, INT_MAX}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attractiveness);
    TKucyk k;
    k.atrakcyjnosc = c.attractiveness;
    const int A = c.fifth;
    long long low = 1000, high = -1000;
    std::set<int> firstTerms;
    std::vector<int> seeds;
    for (int seed = 1; seed <= 3000; ++seed) seeds.push_back(seed);
    if (A == INT_MAX) seeds.insert(seeds.end(), {6789416, 176936605, 479631254});
    int wrapped = 0;
    for (const int seed : seeds) {
      plat::seedRandom(seed);
      const int a = plat::randInt(1, A);
      const long long sum = static_cast<long long>(a) + plat::randInt(15, 20) +
                            plat::randInt(0, 10) - plat::randInt(0, 10);
      const int expected = static_cast<int>(static_cast<std::uint32_t>(sum));
      plat::seedRandom(seed);
      const int score = TBeautyContest::rivalScore(k);
      ASSERT_EQ(score, expected) << seed;
      firstTerms.insert(a);
      low = std::min(low, sum);
      high = std::max(high, sum);
      wrapped += sum > INT_MAX;
    }
    EXPECT_EQ(wrapped, A == INT_MAX ? 2 : 0);
    EXPECT_GE(low, 5);
    EXPECT_LE(high, 30LL + std::max(A, 1));
    // Below 5 the first draw is Rand(1, 0): 0 or 1.
    if (A == 0) {
      EXPECT_EQ(firstTerms, (std::set<int>{0, 1}));
    }
  }
}

TEST_F(BeautyContestTest, RankingPutsThePlayerAboveRivalsWithTheSameScore) {
  struct Case {
    std::array<int, 6> scores;
    int place;
  };
  const Case cases[] = {
      {{20, 20, 20, 5, 5, 5}, 1}, {{20, 21, 5, 5, 5, 5}, 2}, {{5, 6, 7, 8, 9, 10}, 6},
      {{0, 6, 7, 8, 9, 10}, 5},   {{-3, 6, 7, 8, 9, 10}, 5}, {{9, 10, 10, 5, 5, 5}, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(TBeautyContest::placeOf(c.scores), c.place);
  EXPECT_TRUE(printed("GRACZ POWYZEJ 3"));
}

TEST_F(BeautyContestTest, AnUnclickedItemLeavesTheMirrorAfter239FramesAtNoCost) {
  contest->setQueue(15);
  for (int i = 0; i < 238; ++i) contest->update();
  EXPECT_EQ(contest->currentItem, 0);
  contest->update();
  EXPECT_EQ(contest->currentItem, 1);
  EXPECT_EQ(contest->itemY, 263);
  EXPECT_EQ(contest->badClicks, 0);
  EXPECT_EQ(contest->pointsAlpha, 0);
}

TEST_F(BeautyContestTest, ARightClickPraisesAndClearsTheItemInTenFrames) {
  contest->setQueue(15);
  contest->shuffleItems();
  pointAtCell(cellOf(contest->itemInMirror()));
  mouse->leftPressed = 1;
  contest->update();
  mouse->leftPressed = 0;
  EXPECT_EQ(effects, std::vector<int>{11});
  EXPECT_EQ(contest->clearItem, 1);
  EXPECT_EQ(contest->badClicks, 0);
  // The click's own frame is the first of the ten.
  for (int i = 0; i < 8; ++i) contest->update();
  EXPECT_EQ(contest->currentItem, 0);
  contest->update();
  EXPECT_EQ(contest->currentItem, 1);
  EXPECT_EQ(contest->clearItem, 0);
}

TEST_F(BeautyContestTest, WrongClicksAndClicksWhileAnItemClearsCount) {
  contest->setQueue(15);
  contest->shuffleItems();
  const int wrong = (cellOf(contest->itemInMirror()) + 1) % 15;
  pointAtCell(wrong);
  mouse->leftPressed = 1;
  contest->_updateElements();
  EXPECT_EQ(effects, std::vector<int>{12});
  EXPECT_TRUE(printed("BAD"));

  effects.clear();
  contest->clearItem = 1;
  pointAtCell(cellOf(contest->itemInMirror()));
  contest->_updateElements();
  EXPECT_EQ(contest->badClicks, 2);
  EXPECT_TRUE(effects.empty());
  EXPECT_TRUE(printed("BAD 2"));

  // On the third column's picture (x 357..421) but right of its hover box (337..417).
  mouse->x = 419;
  mouse->y = 86;
  contest->_updateElements();
  EXPECT_EQ(contest->badClicks, 2);
}

TEST_F(BeautyContestTest, ThePodiumTakesStrangersNotYetOnItAndLeavesAStepEmptyWhenNoneIsLeft) {
  auto ann = own("Ann");
  struct Case {
    int strangers;
    int filledBesideAnn;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
    for (auto it = listaKucykow.begin(); it != listaKucykow.end();)
      it = (*it)->obcy ? listaKucykow.erase(it) : std::next(it);
    for (int i = 0; i < c.strangers; ++i) stranger("S" + std::to_string(i));
    TBeautyContest::Podium steps{ann, nullptr, nullptr};
    TBeautyContest::fillPodium(steps, ann);
    EXPECT_EQ(steps[0], ann);
    std::set<std::shared_ptr<TKucyk>> others;
    for (int i = 1; i < 3; ++i) {
      if (steps[i]) {
        EXPECT_EQ(steps[i]->obcy, 1);
        others.insert(steps[i]);
      }
    }
    EXPECT_EQ(static_cast<int>(others.size()), c.filledBesideAnn) << c.strangers;
    if (c.strangers == 1) {
      EXPECT_TRUE(steps[1] && !steps[2]);
    }
  }
}

TEST_F(BeautyContestTest, LeavingThroughTheReturnButtonPaysAndRecordsNothing) {
  auto ann = own("Ann");
  contest->byltutorial = 1;
  noMusic = 0;
  clickWhen(playing(), 60, 70);
  clickWhen(windowsOpened(1), 560, 365);
  contest->execute(ann);
  EXPECT_TRUE(scriptDone());
  EXPECT_GE(contest->queue.size(), 15u);
  EXPECT_LE(contest->queue.size(), 20u);
  EXPECT_EQ(KasaGracza->cash, 1000);
  EXPECT_EQ(ann->udzialKonkursy, 0);
  EXPECT_EQ(ann->zarobionePieniadze, 0);
  EXPECT_EQ(gazeta->wyniki, nullptr);
  EXPECT_EQ(podium->runs, 0);
  EXPECT_FALSE(printed("ILOSC:") );
  EXPECT_EQ(muzykaLokalizacja, "FARMA");
}

// The last snapshot of the screen that started the contest saw a click on a cell, where any
// click picks an item, right or wrong: the contest was not open yet, so it picks none.
TEST_F(BeautyContestTest, AClickOfTheScreenBeforePicksNoItem) {
  auto ann = own("Ann");
  contest->byltutorial = 1;
  pointAtCell(7);
  plat::test::mouseMove(mouse->x, mouse->y);
  mouse->leftPressed = 1;
  keyWhen(playing(), 27);
  clickWhen(windowsOpened(1), 560, 365);  // yes: left
  contest->execute(ann);
  ASSERT_TRUE(scriptDone());
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 11), 0) << "a right pick's sound";
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 12), 0) << "a wrong pick's sound";
  EXPECT_FALSE(printed("BAD"));
}

TEST_F(BeautyContestTest, EscapeAsksToLeaveInsteadOfScoringItemsNeverShown) {
  auto ann = own("Ann");
  ann->Cechy[3] = 100;
  ann->atrakcyjnosc = 100;
  contest->byltutorial = 1;
  int itemBefore = -1, itemAfter = -1;
  keyWhen(playing(), 27);
  then(windowsOpened(1), [&] { itemBefore = contest->currentItem; });
  clickWhen(atFrame(0), 500, 365);  // no: the contest goes on
  then([this] { return windows == 1 && frames > 80; }, [&] { itemAfter = contest->currentItem; });
  keyWhen(atFrame(0), 27);
  clickWhen(windowsOpened(2), 560, 365);  // yes: left
  contest->execute(ann);
  EXPECT_TRUE(scriptDone());
  EXPECT_EQ(itemBefore, 0);
  EXPECT_EQ(itemAfter, 0);
  EXPECT_EQ(KasaGracza->cash, 1000);
  EXPECT_TRUE(award->ids.empty());
  EXPECT_EQ(ann->udzialKonkursy, 0);
}

TEST_F(BeautyContestTest, AWonContestPaysRecordsReportsAndShowsThePodium) {
  auto ann = own("Ann");
  ann->Cechy[3] = 100;
  ann->atrakcyjnosc = 50;
  auto s1 = stranger("Pebble");
  auto s2 = stranger("Willow");
  contest->byltutorial = 1;
  noMusic = 0;
  playPerfectly();
  clickWhen([this] { return contest->finished == 1; }, 210, 390);  // the result window's OK
  contest->execute(ann);
  EXPECT_EQ(KasaGracza->cash, 1600);
  EXPECT_EQ(cashSounds, std::vector<int>{TKasa::kIncomeSound});
  EXPECT_EQ(ann->zarobionePieniadze, 600);
  EXPECT_EQ(ann->wygraneKonkursy, 1);
  EXPECT_EQ(ann->udzialKonkursy, 1);
  EXPECT_EQ(award->ids, std::vector<int>{2});
  EXPECT_EQ(award->places, std::vector<std::string>{"KONKURS"});
  ASSERT_TRUE(gazeta->wyniki);
  EXPECT_EQ(gazeta->wyniki->rodzaj, 0);
  EXPECT_EQ(gazeta->wyniki->miejsce[0], "Ann");
  EXPECT_EQ(gazeta->wyniki->miejsce[1], "Name2");
  EXPECT_EQ(paper->refills, 1);
  ASSERT_EQ(podium->runs, 1);
  EXPECT_EQ(podium->ponies[0], ann);
  EXPECT_TRUE((podium->ponies[1] == s1 && podium->ponies[2] == s2) ||
              (podium->ponies[1] == s2 && podium->ponies[2] == s1));
  EXPECT_EQ(podium->names, (std::array<std::string, 3>{"Ann", "Name2", "Name3"}));
  EXPECT_TRUE(printed("ILOSC:" + std::to_string(contest->queue.size()) + " badClicks:0 modKuca:0"));
  EXPECT_EQ(muzykaLokalizacja, "FARMA");
}

TEST_F(BeautyContestTest, APlayedContestScoresTheClicksAndTheLooksAgainstFiveRivals) {
  auto ann = own("Ann");
  ann->Cechy[3] = 55;  // looks penalty 1
  ann->atrakcyjnosc = 47;
  contest->byltutorial = 1;
  // The first two items are clicked wrongly once before their right cell.
  int wrong = 0, wrongAt = -1;
  everyFrame = [&] {
    if (releaseNext || restFrame || frames < 45 || contest->queue.empty()) return;
    if (contest->clearItem || contest->itemY > 250 || contest->finished) return;
    int cell = cellOf(contest->itemInMirror());
    if (wrong < 2 && wrongAt != contest->currentItem) {
      cell = (cell + 1) % 15;
      wrongAt = contest->currentItem;
      ++wrong;
    }
    plat::test::mouseMove(189 + 94 * (cell % 3), 84 + 75 * (cell / 3));
    plat::test::mouseButton(1, true);
    releaseNext = true;
  };
  clickWhen([this] { return contest->finished == 1; }, 210, 390);  // the result window's OK
  contest->execute(ann);
  ASSERT_TRUE(scriptDone());
  const int n = static_cast<int>(contest->queue.size());
  // (n - 2 - 1) + 47 / 5 + 55 / 10 = n + 11.9
  const int score = n + 11;
  EXPECT_TRUE(printed("ILOSC:" + std::to_string(n) + " badClicks:3 modKuca:1"));
  // The ranking's first pass reads the six records in order: the player's, then the rivals',
  // each 5 to 30 + 47 / 5.
  std::vector<std::string> firstPass;
  for (const auto& l : lines)
    if (l.rfind("badany ", 0) == 0 && firstPass.size() < 6) firstPass.push_back(l);
  ASSERT_EQ(firstPass.size(), 6u);
  EXPECT_EQ(firstPass[0], "badany 0 :" + std::to_string(score) + " - 0");
  for (int j = 1; j <= 5; ++j) {
    int record = 0, rival = 0;
    ASSERT_EQ(std::sscanf(firstPass[j].c_str(), "badany %d :%d", &record, &rival), 2);
    EXPECT_EQ(record, j);
    EXPECT_GE(rival, 5) << firstPass[j];
    EXPECT_LE(rival, 39) << firstPass[j];
  }
  // The result window shows the items less the game's own bad clicks, not the penalty.
  EXPECT_FALSE(texts(tekst("Teksty::Konkursy::Pieknosci", "punkty2") + std::to_string(n - 2)).empty());
}

// The cells keep their scales from contest to contest, 0 before the first: the first grid
// step brings every cell off the pointer to 1 and grows the one under it by 0.02.
TEST_F(BeautyContestTest, CellScalesCarryOverFromTheContestBefore) {
  auto ann = own("Ann");
  contest->byltutorial = 1;
  struct Case {
    int cell;      // under the pointer
    float before;  // every cell's scale as the contest starts; -1: a new contest object
    float hovered, others;
  } cases[] = {
      {7, -1, 0.02f, 1.0f},
      {4, 1.1f, 1.12f, 1.08f},
      {4, 1.15f, 1.15f, 1.13f},
      {12, 0.5f, 0.52f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    if (c.before >= 0) contest->eScales.fill(c.before);
    pointAtCell(c.cell);
    plat::test::mouseMove(mouse->x, mouse->y);
    std::array<float, TBeautyContest::kItems> first{};
    script.clear();
    next = 0;
    windows = 0;
    const int start = frames;
    then(atFrame(start + 1), [&] { first = contest->eScales; });
    keyWhen([&] { return frames > start + 60 && windows == 0; }, 27);
    clickWhen(windowsOpened(1), 560, 365);  // yes: left
    contest->execute(ann);
    ASSERT_TRUE(scriptDone());
    for (int i = 0; i < TBeautyContest::kItems; ++i)
      EXPECT_FLOAT_EQ(first[i], i == c.cell ? c.hovered : c.others) << "cell " << i;
  }
}

TEST_F(BeautyContestTest, TheRulesShowAtTheFirstContestOfARunOnly) {
  auto ann = own("Ann");
  const std::string heading = tekst("Teksty::Konkursy::Pieknosci", "tytulTutoriala");
  clickWhen([&] { return !texts(heading).empty(); }, 210, 390);
  clickWhen(playing(), 60, 70);
  clickWhen(windowsOpened(1), 560, 365);
  contest->execute(ann);
  EXPECT_EQ(contest->byltutorial, 1);

  draws.clear();
  script.clear();
  next = 0;
  windows = 0;
  const int start = frames;
  clickWhen([&] { return frames > start + 45 && windows == 0; }, 60, 70);
  clickWhen(windowsOpened(1), 560, 365);
  contest->execute(ann);
  EXPECT_TRUE(texts(heading).empty());
}

}  // namespace
}  // namespace beauty_contest_test
}  // namespace contests
