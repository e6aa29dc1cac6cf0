// The tutorial farm's two shop visits on the shipped data, through the shop's own loop and
// its drawing of the farm behind it (which counts the storage's room): a player who puts a
// little more into the basket than the lesson asks is not told that the storage is full.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/artykuly.h"
#include "economy/budowanie.h"
#include "economy/kupowanie.h"
#include "economy/obiekt.h"
#include "economy/sklep.h"
#include "economy/zakupy.h"
#include "farm/catalogues/catalogue_lists.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/places/places.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "shell/gorne_gui.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "world/world_time.h"

namespace tutorial_shop_data_test {

namespace {

// A tip that closes at once: the visits' clicks are what is checked.
class ClosedTip : public TTutorial {
 public:
  std::shared_ptr<TTutorialTip> start(int id, const std::string&, const std::shared_ptr<TKucyk>&,
                                      int) override {
    auto tip = std::make_shared<TTutorialTip>();
    tip->id = id;
    return tip;
  }
};

// The shop, with its storage-full message noted instead of shown.
class NotingShop : public TSklep {
 public:
  void pokazKomunikat(const std::string& text) override { messages.push_back(text); }
  std::vector<std::string> messages;
};

class TutorialShop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto* scene = places::find("SKLEP")) keptPlace = *scene;
    game = std::make_unique<InGameFolder>(GAME_BUILD_DIR);
    ASSERT_TRUE(game->entered);
    plat::setClockSource([this] { return now; });
    delta = 1;
    mouse = std::make_shared<TKucykiMouse>();
    KasaGracza = std::make_shared<TKasa>();
    WorldTime = std::make_shared<TWorldTime>();
    tutorial = std::make_shared<ClosedTip>();
    testing::internal::CaptureStdout();
    ASSERT_EQ(farma->reloadElements(), 0);
    std::string unit;
    readArticles("dane/lang/eng/artykuly.tsc", unit);
    farma->loadScenario("tutorialscenario.tsc", nullptr);
    budowanie = std::make_shared<TBudowanie>();
    budowanie->setup();
    shop = std::make_shared<NotingShop>();
    Sklep = shop;
    shop->setup();
    gornegui = std::make_shared<TGorneGui>();
    gornegui->setup();
    testing::internal::GetCapturedStdout();
    WorldTime->setupTutorial();
    WorldTime->lekcja = 0;
    modal::frameHook = [this] {
      now += 20;
      // A shop that stays open is left, so that the checks below tell what went wrong.
      if (++frames > 400) {
        plat::test::keyEvent(plat::keys::kEscape, true);
        plat::test::keyEvent(plat::keys::kEscape, false);
      }
      if (auto it = script.find(frames); it != script.end()) it->second();
    };
  }
  void TearDown() override {
    modal::frameHook = {};
    plat::test::mouseButton(1, false);
    plat::flushMouse();
    plat::flushKeys();
    listaStrzalek = {};
    listaLecacychZakupow.clear();
    Sklep.reset();
    shop.reset();
    budowanie.reset();
    gornegui.reset();
    tutorial.reset();
    wyczyscKucyki();
    listaZywnosci.clear();
    listaZabawek.clear();
    listaUpominkow.clear();
    listaRzeczyOsobistych.clear();
    WorldTime.reset();
    KasaGracza.reset();
    mouse.reset();
    plat::setClockSource({});
    game.reset();
    places::remove("SKLEP");
    if (keptPlace) places::add("SKLEP", *keptPlace);
  }
  // One visit as the lesson's step opens it: the fields clicked one after another, then OK.
  void visit(int scriptStep, int shopStep, const std::vector<int>& fields) {
    WorldTime->krokTutoriala = scriptStep;
    shop->krok = shopStep;
    shop->messages.clear();
    frames = 0;
    script.clear();
    int f = 40;  // past the tip that the shop's step opens half a second in
    for (int k : fields) {
      clickAt(f, 140 + (k % 7) * 70 + 35, 145 + (k / 7) * 70 + 30);
      f += 4;
    }
    clickAt(f + 10, 657, 451);
    shop->start(nullptr, "FARMA");
  }
  void clickAt(int f, int x, int y) {
    script[f] = [x, y] {
      plat::test::mouseMove(x, y);
      plat::test::mouseButton(1, true);
    };
    script[f + 1] = [] { plat::test::mouseButton(1, false); };
  }
  int stored(int id) const {
    for (const auto& a : farma->listaKupionejZywnosci)
      if (a && a->id == id) return a->liczba;
    return 0;
  }

  std::unique_ptr<InGameFolder> game;
  std::optional<places::Scene> keptPlace;
  std::shared_ptr<NotingShop> shop;
  int now = 100000;
  int frames = 0;
  std::map<int, std::function<void()>> script;
};

// Food ids of the shipped catalogue, in the grid's first row: apple, carrot, bananas; the
// pumpkin is id 13.
constexpr int kApple = 0, kCarrot = 1, kBananas = 2, kPumpkin = 12;

TEST_F(TutorialShop, AFewMoreFoodsThanTheLessonAsksForFitBothVisits) {
  const int apples = stored(1);
  // The first visit: the apple the lesson asks for, a second one and a carrot.
  visit(3, 0, {kApple, kApple, kCarrot});
  EXPECT_EQ(shop->messages, std::vector<std::string>{});
  EXPECT_EQ(wSklepie, 0) << "OK bought and closed the shop";
  EXPECT_EQ(stored(1), apples + 2);
  EXPECT_EQ(stored(2), 1);
  EXPECT_EQ(WorldTime->krokTutoriala, 5);
  // The second visit: two bananas and the pumpkin.
  visit(5, 2, {kBananas, kBananas, kPumpkin});
  EXPECT_EQ(shop->messages, std::vector<std::string>{});
  EXPECT_EQ(wSklepie, 0);
  EXPECT_EQ(stored(3), 2);
  EXPECT_EQ(stored(13), 1);
  EXPECT_EQ(WorldTime->krokTutoriala, 6);
  EXPECT_LE(farma->iloscZywnosci(), farma->pojemnosc);
}

}  // namespace

}  // namespace tutorial_shop_data_test
