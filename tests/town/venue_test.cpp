// The priced venues behind their result windows: the cafe's and the restaurant's rows still
// answer the pointer there, the pharmacy's do not, and none of them starts a second visit.
#include "town/venue.h"

#include <gtest/gtest.h>

#include <functional>

#include "farm/farma.h"
#include "town/apteka.h"
#include "town/kawiarnia.h"
#include "town/restauracja.h"
#include "town/venue_fixture.h"

namespace venue_test {

namespace {

using towntest::VenueTest;

constexpr int kOkX = 580 + 16, kOkY = 430 + 16;

class VenueBehindTest : public VenueTest {
 protected:
  void SetUp() override {
    VenueTest::SetUp();
    // Three items of 10 each, the medicines curing illness 1.
    const auto items = [](const std::string& head, const std::string& extra) {
      std::string body = head + "{\n nazwa=\"Venue\"\n iloscUslug=3\n";
      for (int k = 1; k <= 3; ++k)
        body += " U" + std::to_string(k) + "{\n  tytul=\"Item" + std::to_string(k) +
                "\"\n  cena=10\n  tekst1=\" done.\"\n" + extra + " }\n";
      return body + "}\n";
    };
    languageFile("kawiarnia.tsc", items("kawiarnia", ""));
    languageFile("restauracja.tsc", items("restauracja", "  sytosc=10\n"));
    languageFile("apteka.tsc", items("apteka", "  typ=\"ZATRUCIE\"\n"));
    listaKaw.clear();
    listaDan.clear();
    listaLekarstw.clear();
    kawiarnia = std::make_shared<TKawiarnia>();
    kawiarnia->setup();
    restauracja = std::make_shared<TRestauracja>();
    restauracja->setup();
    apteka = std::make_shared<TApteka>();
    apteka->setup();
  }
  void TearDown() override {
    kawiarnia.reset();
    restauracja.reset();
    apteka.reset();
    listaKaw.clear();
    listaDan.clear();
    listaLekarstw.clear();
    VenueTest::TearDown();
  }
};

TEST_F(VenueBehindTest, RowsBehindTheResultWindowAnswerOnlyWhereTheVenueSaysSo) {
  struct Case {
    const char* name;
    std::function<void()> start;
    std::function<venue::ListWindow&()> window;
    int resultOkY;
    bool rowsAnswer;
    int rowSounds;
  } cases[] = {
      {"cafe", [] { kawiarnia->start(); }, []() -> venue::ListWindow& { return *kawiarnia; },
       315, true, 1},
      {"restaurant", [] { restauracja->start(); },
       []() -> venue::ListWindow& { return *restauracja; }, 315, true, 1},
      {"pharmacy", [] { apteka->start(); }, []() -> venue::ListWindow& { return *apteka; }, 320,
       false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ann->Cechy[0] = 20;  // hungry enough to eat
    ann->zdrowie = 1;    // the illness the medicines cure
    ann->lokalizacja = "FARMA";
    farma->kucyk = ann;
    KasaGracza->cash = 100;
    Wyjscie->wyjdz = 1;
    frames = 0;
    clicks = 0;
    int clicksOpen = -1, clicksBehind = -1, chosenBehind = -1, overBehind = -1;
    onFrame = [&] {
      venue::ListWindow& w = c.window();
      if (frames == 3) click(300, rowY(0));  // choose the first item
      if (frames == 6) click(kOkX, kOkY);    // the result window opens
      if (frames == 8) clicksOpen = clicks;
      if (frames == 10) click(300, rowY(1));
      if (frames == 12) {
        clicksBehind = clicks;
        chosenBehind = w.wybranaUsluga;
      }
      if (frames == 14) click(300, rowY(1));  // the chosen row again: it would buy
      if (frames == 18) plat::test::mouseMove(300, rowY(0));
      if (frames == 19) overBehind = w.onOver;
      if (frames == 22) click(266, c.resultOkY + 16);
    };
    ASSERT_NO_THROW(c.start());
    EXPECT_EQ(chosenBehind, c.rowsAnswer ? 2 : 1);
    EXPECT_EQ(overBehind, c.rowsAnswer ? 1 : 0);
    EXPECT_EQ(clicksBehind - clicksOpen, c.rowSounds);
    // One visit in all, paid once.
    EXPECT_EQ(KasaGracza->cash, 90);
    EXPECT_FALSE(farma->kucyk);
    EXPECT_LT(frames, 200);
  }
}

}  // namespace

}  // namespace venue_test
