// The picture venues: the library, the skate park, the playground and the disco, their
// texts by age, the visits' traits, money and stays, and their ways out.
#include "town/wyjscia.h"

#include <gtest/gtest.h>

#include "farm/farma.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/input.h"
#include "town/plac_zabaw.h"
#include "town/venue_fixture.h"

namespace wyjscia_test {

namespace {

using towntest::VenueTest;

// Plays whole visits through the venues' modal windows. start() blocks until its window closes, so
// a test puts its input and mid-visit checks in onFrame, keyed to the frame number, and looks at
// the pony, the cash and the selection afterwards. Presses go to OK or Cancel in the venue and
// then to OK in the result window. Samples taken between those presses show whether an effect
// comes as the result window opens or only once it is confirmed.
constexpr int kOk[] = {580 + 16, 390 + 16};
constexpr int kCancel[] = {520 + 16, 390 + 16};
constexpr int kResultOk[] = {250 + 16, 310 + 16};

class PictureVenues : public VenueTest {
 protected:
  void SetUp() override {
    VenueTest::SetUp();
    for (const char* g : {"biblioteka", "skatePark", "placZabaw", "dyskoteka"}) {
      const std::string group = std::string("teksty::miejsca::") + g;
      // Each value spells out its own group and key, so the drawn text tells which key the venue
      // picked. The leading space separates it from the pony's name, as in "Ann
      // <biblioteka.tekst1>".
      for (const char* k : {"tekst", "tekst1", "tekst2", "tekst3", "powrot", "powrot1"})
        text(group, k, std::string(" <") + g + "." + k + ">");
    }
    place(8, "Library");
    place(12, "Skate park");
    place(2, "Playground");
    place(7, "Disco");
    biblioteka = std::make_shared<TBiblioteka>();
    biblioteka->setup();
    skatepark = std::make_shared<TSkatePark>();
    skatepark->setup();
    dyskoteka = std::make_shared<TDyskoteka>();
    dyskoteka->setup();
    placZabaw = std::make_shared<TPlacZabaw>();
    // Starts at 1 so that a change shows: cancelling the disco sets it to 0, while Escape and a
    // finished visit leave it at 1.
    Wyjscie->wyjdz = 1;
  }
  // The venues go first, while the town map and the other globals set up by the base fixture still
  // exist.
  void TearDown() override {
    biblioteka.reset();
    skatepark.reset();
    dyskoteka.reset();
    placZabaw.reset();
    VenueTest::TearDown();
  }
  // OK in the venue on frame 3 and in a result window, if one opens, on frame 8.
  void visit(const std::function<void()>& open, int age) {
    ann->wiek = age;
    // An earlier visit may have moved the pony and cleared the selection, so both are put back
    // before the next one.
    ann->lokalizacja = "FARMA";
    farma->kucyk = ann;
    frames = 0;
    shown.clear();
    onFrame = [&] {
      if (frames == 3) click(kOk[0], kOk[1]);
      if (frames == 8) click(kResultOk[0], kResultOk[1]);
    };
    open();
  }
};

TEST_F(PictureVenues, LibraryTextByAgeAndOnlyAdultsRead) {
  struct Case {
    int age;
    const char* key;
    bool reads;
  } cases[] = {{9, "tekst1", false}, {10, "tekst2", false}, {25, "tekst2", false},
               {26, "tekst3", true}};
  // The ages sit on both sides of each limit: 9 is the last for tekst1, 10 and 25 bound tekst2,
  // and 26 is the first that reads. Only the reader's trait rises, from 80 to 100, and only the
  // reader's wish is fulfilled.
  for (const auto& c : cases) {
    ann->Cechy[4] = 80;
    ann->zachcianka(25);
    visit([] { biblioteka->start(); }, c.age);
    EXPECT_NE(shown.find(std::string("Ann <biblioteka.") + c.key + ">"), std::string::npos) << c.age;
    EXPECT_NE(shown.find("Library"), std::string::npos);
    EXPECT_EQ(ann->lokalizacja, c.reads ? "BIBLIOTEKA" : "FARMA") << c.age;
    EXPECT_EQ(ann->Cechy[4], c.reads ? 100 : 80) << c.age;
    EXPECT_EQ(wishes(*ann, 25), !c.reads) << c.age;
    EXPECT_EQ(farma->kucyk == nullptr, c.reads) << c.age;
    // A pony that did not read still holds the wish, which must not carry over into the next case.
    ann->listaZachcianek.clear();
  }
}

TEST_F(PictureVenues, SkateParkGainByAgeAndItsPlaceAsTheResultOpens) {
  struct Case {
    int age;
    float gain;
  } cases[] = {{9, 40}, {10, 25}, {25, 25}, {26, 15}};
  // Starting from 50, even the largest gain ends at 90, so the upper limit of 100 cannot hide a
  // wrong amount.
  for (const auto& c : cases) {
    ann->Cechy[4] = 50;
    std::string placeAtOpen;
    const int at = WorldTime->liczbaMinut();
    ann->wiek = c.age;
    farma->kucyk = ann;
    frames = 0;
    onFrame = [&] {
      if (frames == 3) click(kOk[0], kOk[1]);
      // Frame 6 lies between the two presses: the pony is already placed in the skate park before
      // the result is confirmed.
      if (frames == 6) placeAtOpen = ann->lokalizacja;
      if (frames == 8) click(kResultOk[0], kResultOk[1]);
    };
    skatepark->start();
    EXPECT_EQ(placeAtOpen, "SKATEPARK");
    EXPECT_EQ(ann->Cechy[4], 50 + c.gain) << c.age;
    EXPECT_EQ(ann->czasPowrotu, at + 60);
    EXPECT_FALSE(farma->kucyk);
    ann->lokalizacja = "FARMA";
  }
}

TEST_F(PictureVenues, PlaygroundIsForVeryYoungPoniesOnly) {
  ann->Cechy[4] = 50;
  std::string placeBeforeOk;
  ann->wiek = 9;
  frames = 0;
  onFrame = [&] {
    if (frames == 3) click(kOk[0], kOk[1]);
    // Unlike the skate park, the playground moves the pony only after the result's OK, so one
    // frame before that press she is still on the farm.
    if (frames == 7) placeBeforeOk = ann->lokalizacja;
    if (frames == 8) click(kResultOk[0], kResultOk[1]);
  };
  placZabaw->start();
  EXPECT_NE(shown.find("Ann <placZabaw.tekst>"), std::string::npos);
  EXPECT_EQ(placeBeforeOk, "FARMA");
  EXPECT_EQ(ann->lokalizacja, "PLAC");
  EXPECT_EQ(ann->Cechy[4], 75);
  EXPECT_FALSE(farma->kucyk);
  // Older: OK only closes the window.
  visit([] { placZabaw->start(); }, 10);
  EXPECT_NE(shown.find("Ann <placZabaw.tekst2>"), std::string::npos);
  EXPECT_EQ(ann->lokalizacja, "FARMA");
  EXPECT_EQ(ann->Cechy[4], 75);
  EXPECT_EQ(farma->kucyk, ann);
  // The counter is not reset between the two visits, so zero covers both the young pony's and the
  // older one's.
  EXPECT_EQ(clicks, 0);
}

TEST_F(PictureVenues, DiscoNeedsTheFeeAsItOpens) {
  // Exactly the fee and one below it: 100 is enough and leaves 0, while 99 hides OK and changes
  // nothing.
  for (int cash : {100, 99}) {
    KasaGracza->cash = cash;
    ann->Cechy[4] = 50;
    ann->Cechy[1] = 10;
    ann->lokalizacja = "FARMA";
    farma->kucyk = ann;
    frames = 0;
    bool okShown = false;
    onFrame = [&] {
      if (frames == 2) okShown = dyskoteka->butt->GetItem(2)->visible != 0;
      if (frames == 3) click(kOk[0], kOk[1]);
      if (frames == 8) click(kResultOk[0], kResultOk[1]);
      // Escape is down in frame 10 only. With 99 in cash the OK presses do nothing, so without
      // this key the loop would run on to frameLimit and throw.
      plat::test::keyEvent(27, frames == 10);
    };
    dyskoteka->start();
    EXPECT_EQ(okShown, cash == 100);
    EXPECT_EQ(KasaGracza->cash, cash == 100 ? 0 : 99);
    EXPECT_EQ(ann->lokalizacja, cash == 100 ? "DYSKOTEKA" : "FARMA");
    EXPECT_EQ(ann->Cechy[4], cash == 100 ? 75 : 50);
    EXPECT_EQ(ann->Cechy[1], cash == 100 ? 40 : 10);
  }
}

TEST_F(PictureVenues, DiscoVisitClampsChargesAsItOpensAndStaysThreeHours) {
  WorldTime->day = 5;
  WorldTime->g = 21;
  WorldTime->m = 10;
  KasaGracza->cash = 250;
  // Both traits start close to the top: the gains of 25 and 30 seen in the fee test would give 115
  // and 105, and each must stop at 100.
  ann->Cechy[4] = 90;
  ann->Cechy[1] = 75;
  ann->zachcianka(26);
  int cashAtOpen = 0;
  farma->kucyk = ann;
  onFrame = [&] {
    if (frames == 3) click(kOk[0], kOk[1]);
    // Read before the result's OK on frame 8, so the 100 is taken when the result window opens,
    // not when it closes.
    if (frames == 6) cashAtOpen = KasaGracza->cash;
    if (frames == 8) click(kResultOk[0], kResultOk[1]);
  };
  dyskoteka->start();
  EXPECT_EQ(cashAtOpen, 150);
  EXPECT_EQ(ann->Cechy[4], 100);
  EXPECT_EQ(ann->Cechy[1], 100);
  EXPECT_FALSE(wishes(*ann, 26));
  // Three hours from 21:10 on day 5 pass midnight, so the return is at 0:10 on day 6 and the day
  // must carry over.
  EXPECT_EQ(ann->czasPowrotu,
            WorldTime->przeliczNaMinuty(6, WorldTime->month, WorldTime->year, 0, 10));
  EXPECT_EQ(Wyjscie->wyjdz, 1);
}

TEST_F(PictureVenues, DiscoCancelKeepsTheMapEscapeClosesIt) {
  onFrame = [&] {
    if (frames == 3) click(kCancel[0], kCancel[1]);
    // OK while fading out after cancel does not start a visit.
    if (frames == 6) click(kOk[0], kOk[1]);
  };
  dyskoteka->start();
  EXPECT_EQ(Wyjscie->wyjdz, 0);
  EXPECT_EQ(KasaGracza->cash, 100);
  EXPECT_EQ(farma->kucyk, ann);
  // Cancel has just set this to 0; it goes back to 1 so that the second half can show Escape
  // leaving it alone.
  Wyjscie->wyjdz = 1;
  frames = 0;
  onFrame = [&] {
    if (frames == 3) plat::test::keyEvent(27, true);
    if (frames == 4) plat::test::keyEvent(27, false);
  };
  dyskoteka->start();
  EXPECT_EQ(Wyjscie->wyjdz, 1);
  EXPECT_EQ(farma->kucyk, ann);
}

TEST_F(PictureVenues, MissingPlaceGivesAnEmptyTitle) {
  // setup() has already run with the library in the list, so an empty title also shows that
  // start() looks the place up itself.
  listaOdwiedzin.clear();
  onFrame = [&] {
    if (frames == 3) plat::test::keyEvent(27, true);
    if (frames == 4) plat::test::keyEvent(27, false);
  };
  biblioteka->start();
  EXPECT_TRUE(biblioteka->title.empty());
  EXPECT_EQ(ann->lokalizacja, "FARMA");
}

}  // namespace

}  // namespace wyjscia_test
