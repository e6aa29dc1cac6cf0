// The newspaper's reading screen and pages: the tutorial's gate, closing and its sound,
// the page turn by Space, the apply buttons by the pony's age and place, and what the
// pages draw where (titles, result lines, offers by career, repertoire, forecast).
#include <gtest/gtest.h>

#include "farm/farma.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "shell/strzalka.h"
#include "town/teatr.h"
#include "world/paper_fixture.h"
#include "world/zatrudnij.h"

namespace {

using papertest::Drawn;

using plat::keys::kEscape;
using plat::keys::kSpace;

// Drives the paper's reading loop from inside: a test fills `script` with actions keyed by frame
// number, calls `paper->start`, and judges the result by `frames`, `paper->sounds` and the paper's
// own state once the loop has ended. Tests of layout skip the loop; they set the paper's fields or
// call `openAt`, then run `update` or capture a drawing call with `record` and look up strings
// with `text`. World objects such as `farma`, `park`, `teatr` and `WorldTime` are globals shared
// with the code under test, so tests that replace one put the old one back.
class ReadingTest : public papertest::PaperTest {
 protected:
  // Schedules a press and its release one frame later. It assigns both slots, so anything already
  // scheduled at `frame` or `frame + 1` is replaced.
  void key(int frame, int code) {
    script[frame] = [code] { plat::test::keyEvent(code, true); };
    script[frame + 1] = [code] { plat::test::keyEvent(code, false); };
  }
  // The age is the caller's choice, so this also builds the 25-year-old who is still too young to
  // apply. The pony is always created at the farm, even when a test then hands it to the park.
  std::shared_ptr<TKucyk> adult(int age) {
    auto k = pony("FARMA", 300, 300);
    k->imie = "Bella";
    k->wiek = age;
    return k;
  }
};

// The step stays at 9 in both halves and just the lesson changes, so the refusal in the first half
// comes from the lesson number. A refused start runs no frame and plays no sound.
TEST_F(ReadingTest, TheTutorialOpensThePaperOnlyAtTheHiringStep) {
  WorldTime->warunek = 4;
  WorldTime->lekcja = 1;
  WorldTime->krokTutoriala = 9;
  paper->start("FARMA");
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(paper->sounds, 0);

  // At lesson 2, step 9 it opens for the first own pony; the close button does nothing,
  // Escape closes.
  WorldTime->lekcja = 2;
  auto own = adult(30);
  // The click comes 15 frames before Escape. Had it closed the paper, the loop would have ended
  // without the Escape, which is why the frame count is checked against 60.
  clickAt(45, 555, 550);
  key(60, kEscape);
  paper->start("FARMA");
  EXPECT_EQ(farma->kucyk, own);
  EXPECT_EQ(paper->sounds, 2);
  EXPECT_GT(frames, 60);
  EXPECT_FALSE(listaStrzalek.empty()) << "the lesson's arrows";
}

// The second Escape lands at frame 44, while the veil is still clearing. It must neither play
// another closing sound nor restart the closing: 40 frames to reach 0.4 and 40 more to clear give
// about 80.
TEST_F(ReadingTest, TwoEscapesCloseWithOneSound) {
  key(40, kEscape);
  key(44, kEscape);
  paper->start("FARMA");
  EXPECT_EQ(paper->sounds, 2) << "opening and one closing";
  EXPECT_FLOAT_EQ(paper->fade, 0);
  EXPECT_FLOAT_EQ(paper->y, 0);
  // The veil reached 0.4 by frame 40 and clears at 0.01 a frame.
  EXPECT_NEAR(frames, 80, 3);
}

// The first Space at frame 30 sets the target page to 1; the second, at frame 38, arrives mid-turn
// and sends the target back to 0.
TEST_F(ReadingTest, SpaceTurnsThePageAndReversesATurnWithoutClosing) {
  std::vector<float> pages;
  float targetAfterFirst = -1;
  script[30] = [this] { plat::test::keyEvent(kSpace, true); };
  script[31] = [] { plat::test::keyEvent(kSpace, false); };
  script[38] = [&] {
    targetAfterFirst = paper->stronadA;
    plat::test::keyEvent(kSpace, true);
  };
  script[39] = [] { plat::test::keyEvent(kSpace, false); };
  // Wraps the steps already set at frames 38 and 39 instead of overwriting them, so this loop has
  // to come after those assignments. `old` is captured by value because it dies with each pass,
  // while `pages` lives until the test ends.
  for (int f = 32; f < 60; ++f) {
    auto old = script[f];
    script[f] = [&, old] {
      if (old) old();
      pages.push_back(paper->stronaA);
    };
  }
  key(70, kEscape);
  paper->start("FARMA");
  EXPECT_FLOAT_EQ(targetAfterFirst, 1);
  EXPECT_FLOAT_EQ(paper->stronadA, 0);
  ASSERT_GT(pages.size(), 20u);
  // Sampling starts at frame 32, so index 6 is frame 38, the last sample before the second Space
  // can take effect.
  EXPECT_GT(pages[6], pages[0]) << "turning toward the second page";
  EXPECT_FLOAT_EQ(pages.back(), 0) << "turned back";
  // Open until Escape: Space's release is a secondary click the paper ignores.
  EXPECT_GT(frames, 70);
  // Opening and closing account for two sounds, the two page turns for the others.
  EXPECT_EQ(paper->sounds, 4);
}

// No Escape is scheduled here, so the click has to be what ends the loop.
TEST_F(ReadingTest, ASecondaryClickOfTheMouseCloses) {
  script[40] = [] { plat::test::mouseButton(2, true); };
  script[41] = [] { plat::test::mouseButton(2, false); };
  paper->start("FARMA");
  EXPECT_LT(frames, 100);
  EXPECT_EQ(paper->sounds, 2);
}

TEST_F(ReadingTest, ApplyButtonsNeedAGrownUpPonyOfTheFarmOrThePark) {
  struct Case {
    const char* place;
    int age;
    bool phones;
  };
  // 25 and 26 pin the age limit from both sides. The empty place stands for the farm, the wedding
  // row has a grown-up farm pony but the wrong place, and age -1 means no pony at all.
  const Case cases[] = {{"FARMA", 25, false}, {"FARMA", 26, true},  {"", 30, true},
                        {"WESELE", 30, false}, {"PARK", 30, true}, {"FARMA", -1, false}};
  auto prevPark = park;
  park = std::make_shared<TPark>();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.age));
    wyczyscKucyki();
    auto k = c.age < 0 ? nullptr : adult(c.age);
    // The pony is given to one place and the other is left null, so the park row passes only if
    // the paper looks at the park's pony.
    farma->kucyk = std::string(c.place) == "PARK" ? nullptr : k;
    park->kucyk = std::string(c.place) == "PARK" ? k : nullptr;
    paper->miejsce = *c.place ? c.place : "FARMA";
    openAt(1);
    paper->update();
    for (int id = 11; id <= 14; ++id) {
      auto b = paper->butt->GetItem(id);
      EXPECT_EQ(b->visible, c.phones) << id;
      EXPECT_EQ(b->enabled, c.phones) << id;
    }
    // With the second page fully open, button 16 shows whatever the pony, while button 1 is
    // hidden.
    EXPECT_EQ(paper->butt->GetItem(16)->visible, 1);
    EXPECT_EQ(paper->butt->GetItem(1)->visible, 0);
  }
  park = prevPark;
}

TEST_F(ReadingTest, ButtonsRideWithThePaperAndBothPagesShowDuringATurn) {
  // Current values and their targets are set equal, so `update` has nothing to move and the
  // positions below are exact.
  paper->s = paper->dScale = 0.5f;
  paper->y = paper->dy = 200;
  paper->stronaA = paper->stronadA = 0.5f;
  // A grown-up pony is needed for buttons 11 and 14 to be visible at all.
  farma->kucyk = adult(30);
  paper->update();
  struct Spot {
    int id;
    float x, y;
  };
  const Spot spots[] = {{1, 500, 315}, {2, 250, 315},   {3, 470, 315},  {4, 295, 315},
                        {11, 515, 130}, {14, 515, 267.5f}, {16, 500, 315}};
  for (const auto& s : spots) {
    auto b = paper->butt->GetItem(s.id);
    EXPECT_FLOAT_EQ(b->dim->x, s.x) << s.id;
    EXPECT_FLOAT_EQ(b->dim->y, s.y) << s.id;
    EXPECT_FLOAT_EQ(b->scale, 0.5f);
    EXPECT_FLOAT_EQ(b->alpha, 0.5f);
    EXPECT_EQ(b->visible, 1) << s.id;
  }
}

TEST_F(ReadingTest, AWideTitleTakesTheMiddleFontAndResultLinesKeepTheirNumbers) {
  // The longest run of letters within 350 pixels of the large title font, and one longer.
  plat::setImageFont(fontTytulDuzy);
  // Widths depend on the font set just before, so measuring must follow that call.
  std::string fits = "H";
  while (plat::textWidth(fits + "a") <= 350) fits += "a";
  const std::string wide = fits + "a";
  ASSERT_GT(plat::textWidth(wide), 350);
  auto a = std::make_shared<TNews>(), b = std::make_shared<TNews>();
  a->tytul = fits;
  b->tytul = wide;
  // Blank places are skipped but still use up their number and their row: Cy stays "3." and sits
  // 40 below Ann, two rows of 20.
  b->miejsce = {"Ann", "", "Cy", ""};
  paper->listaInformacji = {a, b};
  openAt(0);
  const auto draws = record([&] { paper->draw(0); });
  const Drawn* first = text(draws, fits);
  const Drawn* second = text(draws, wide);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->font, fontTytulDuzy);
  EXPECT_EQ(second->font, fontTytulSredni);
  // Page left edge 100: titles at x 160, items 190 apart from y 190.
  EXPECT_FLOAT_EQ(first->rec.x, 160);
  EXPECT_FLOAT_EQ(first->rec.y, 190);
  EXPECT_FLOAT_EQ(second->rec.y, 380);
  const Drawn* one = text(draws, "1.Ann");
  const Drawn* three = text(draws, "3.Cy");
  ASSERT_TRUE(one && three);
  EXPECT_FLOAT_EQ(one->rec.x, 340);
  EXPECT_FLOAT_EQ(one->rec.y, 470);
  EXPECT_FLOAT_EQ(three->rec.y, 510);
  EXPECT_EQ(one->rec.r * 65536 + one->rec.g * 256 + one->rec.b, 0xFF00FF);
  // `rfind` with position 0 is a starts-with test; it proves the blank second place left no bare
  // "2." behind.
  for (const auto& d : draws)
    EXPECT_FALSE(d.rec.kind == plat::DrawRecord::kText && d.rec.text.rfind("2.", 0) == 0);
  // The second page is not drawn at all while the first is fully shown.
  EXPECT_EQ(text(draws, "Actual Jobs List"), nullptr);
}

TEST_F(ReadingTest, TheForecastShowsCloudsOrSunAndRainBelow) {
  struct Case {
    int clouds, rain;
    std::vector<int> icons;  // imgPogody indices drawn
  };
  // Clouds choose between icon 0 and icon 2; rain adds icon 1 without replacing either. The order
  // in each list is the drawing order, since the vectors are compared whole.
  const Case cases[] = {{0, 0, {2}}, {1, 0, {0}}, {0, 1, {2, 1}}, {1, 1, {0, 1}}};
  openAt(0);
  for (const auto& c : cases) {
    paper->czyChmurka = c.clouds;
    paper->czyDeszcz = c.rain;
    const auto draws = record([&] { paper->rysujTresc1(); });
    std::vector<int> icons;
    for (const auto& d : draws)
      for (int i = 0; i < 3; ++i)
        if (d.rec.img == paper->imgPogody[i].get()) {
          icons.push_back(i);
          EXPECT_FLOAT_EQ(d.rec.x, 600);
          EXPECT_FLOAT_EQ(d.rec.y, i == 1 ? 390 : 290);
        }
    EXPECT_EQ(icons, c.icons) << c.clouds << c.rain;
  }
}

TEST_F(ReadingTest, OffersOfThePonysOwnTreeAreBlackAndTheHeadingStaysPut) {
  auto offers = std::vector<std::shared_ptr<TOferta>>(listaZakladow.begin(), listaZakladow.end());
  offers[0]->tytul = "Tree one";
  offers[7]->tytul = "Tree two";
  paper->listaOfertPracy = {offers[0], offers[7]};
  auto k = adult(30);
  // This job shares its tree with offer 7 and not with offer 0, so just "Tree two" turns black.
  k->zawod = TZawod::getByStopien(2, 1);
  struct Case {
    std::shared_ptr<TKucyk> pony;
    std::uint32_t one, two;
  };
  auto noJob = adult(30);
  const Case cases[] = {{k, 0x8C8C8C, 0x000000}, {noJob, 0x8C8C8C, 0x8C8C8C},
                        {nullptr, 0x8C8C8C, 0x8C8C8C}};
  openAt(1);
  for (const auto& c : cases) {
    paper->kucyk = c.pony;
    const auto draws = record([&] { paper->rysujTresc2(); });
    auto colour = [&](const std::string& t) {
      const Drawn* d = text(draws, t);
      // The fallback has bits above the 24 used for colour, so a title that was not drawn can't
      // match an expected colour.
      return d ? std::uint32_t(d->rec.r * 65536 + d->rec.g * 256 + d->rec.b) : 0xFFFFFFFFu;
    };
    EXPECT_EQ(colour("Tree one"), c.one);
    EXPECT_EQ(colour("Tree two"), c.two);
  }
  // At half scale the offers move in; the heading does not.
  paper->s = 0.5f;
  const auto draws = record([&] { paper->draw(0); });
  const Drawn* heading = text(draws, "Actual Jobs List");
  ASSERT_TRUE(heading);
  EXPECT_FLOAT_EQ(heading->rec.x, 400);
  EXPECT_FLOAT_EQ(heading->rec.y, 150);
  EXPECT_FLOAT_EQ(heading->rec.sx, 0.5f);
  const Drawn* second = text(draws, "Tree two");
  ASSERT_TRUE(second);
  EXPECT_FLOAT_EQ(second->rec.x, 360);
  EXPECT_FLOAT_EQ(second->rec.y, 310 - 25);
}

TEST_F(ReadingTest, TheRepertoireListsTodaysShowOfEachCategory) {
  auto prevTeatr = teatr;
  teatr = std::make_shared<TTeatr>();
  teatr->tytul1 = "Family";
  teatr->tytul2 = "Plays";
  teatr->tytul3 = "Comedy";
  teatr->tytul4 = "Drama";
  std::list<std::shared_ptr<TSpektakl>>* lists[] = {&spektakleRodzinne, &sztukiTeatralne, &komedie,
                                                    &dramaty};
  for (int k = 0; k < 4; ++k) {
    for (int id = 1; id <= 2; ++id) {
      auto show = std::make_shared<TSpektakl>();
      show->id = id;
      show->tytul = "Show " + std::to_string(k) + "." + std::to_string(id);
      // The price encodes category and id, so a mix-up shows: category 0 with id 2 costs 12,
      // category 1 with id 1 costs 21.
      show->cena = 10 * (k + 1) + id;
      lists[k]->push_back(show);
    }
  }
  // `day` counts from 1 and the array from 0. The reference matters: the ids must be written into
  // the world's own day, where the paper reads them.
  auto& today = *WorldTime->dzien[WorldTime->day - 1];
  today.spektakl = {2, 1, 2, 7};  // drama 7 is not in its list
  openAt(1);
  const auto draws = record([&] { paper->rysujTresc3(); });
  const Drawn* heading = text(draws, "Theatre");
  ASSERT_TRUE(heading);
  EXPECT_FLOAT_EQ(heading->rec.x, 130);
  EXPECT_FLOAT_EQ(heading->rec.y, 140);
  EXPECT_EQ(heading->font, fontTytulSredni);
  const char* titles[] = {"Family", "Plays", "Comedy", "Drama"};
  const char* shows[] = {"Show 0.2", "Show 1.1", "Show 2.2", nullptr};
  const char* prices[] = {"Price: 12", "Price: 21", "Price: 32", nullptr};
  for (int k = 0; k < 4; ++k) {
    // Rows start at 180, 270, 360 and 450, with the show 25 and the price 40 below. The comedy's
    // price is therefore at 400, and a price under 450 could only belong to the drama.
    const float row = 180.f + 90 * k;
    const Drawn* title = text(draws, titles[k]);
    ASSERT_TRUE(title) << k;
    EXPECT_FLOAT_EQ(title->rec.y, row);
    EXPECT_FLOAT_EQ(title->rec.x, 130);
    if (!shows[k]) continue;
    // Accepts the show's title with or without a trailing space.
    const Drawn* show = text(draws, std::string(shows[k]) + " ");
    if (!show) show = text(draws, shows[k]);
    ASSERT_TRUE(show) << shows[k];
    EXPECT_FLOAT_EQ(show->rec.y, row + 25);
    const Drawn* price = text(draws, prices[k]);
    ASSERT_TRUE(price) << prices[k];
    EXPECT_FLOAT_EQ(price->rec.y, row + 40);
  }
  for (const auto& d : draws)
    EXPECT_FALSE(d.rec.kind == plat::DrawRecord::kText && d.rec.text.rfind("Price", 0) == 0 &&
                 d.rec.y > 450)
        << "no price for the missing drama";
  // The show lists are global, so they are emptied for the tests that follow.
  for (auto* l : lists) l->clear();
  teatr = prevTeatr;
}

TEST_F(ReadingTest, TheOpenPaperShowsItsPageOverTheVeiledFarm) {
  key(45, kEscape);
  // Starts false so that the test also fails if the scripted check never runs.
  bool checked = false;
  script[40] = [&] {
    // The frame drawn last: the page's paper colour at its centre.
    checked = GLTest::near(GLTest::pixel(400, 300), kPage & 0xFFFFFF, 8);
  };
  paper->start("FARMA");
  EXPECT_TRUE(checked);
}

}  // namespace
