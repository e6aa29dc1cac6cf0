// Pony steps that open a message window: the return home from an outing and a brushing
// station visit without a brush. The window is answered with a click on OK.
#include "economy/obiekt.h"
#include "foundation/windows/window_fixture.h"
#include "world/world_time.h"

namespace kucyk_akcje_gltest {

namespace {

using windowtest::WindowTest;

class PonyWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WorldTime = std::make_shared<TWorldTime>();
    WorldTime->licznikCzasu = 1;
    WorldTime->day = 2;
    WorldTime->g = 12;
    clickAt(3, 210, 365);  // OK
  }
  void TearDown() override {
    WorldTime.reset();
    WindowTest::TearDown();
  }
};

TEST_F(PonyWindowTest, APlayersPonyComesHomeFromTheCafe) {
  // The free-cell search covers the farm's own cells only.
  farma->szerokosc = farma->wysokosc = 10;
  auto other = pony("FARMA", 400, 300);
  other->x = 0;
  other->z = 0;
  other->makeScreenCoords();  // as every farm frame keeps its map point
  other->akcja = other->akcja2 = "noaction";
  other->czasKucyka = other->czasPowrotu = 1 << 30;
  auto k = pony("KAWIARNIA", 400, 300);
  k->imie = "Daisy";
  k->akcja = "noaction";
  k->akcja2 = "noaction";
  k->czasKucyka = 1 << 30;
  k->czasPowrotu = WorldTime->liczbaMinut();
  k->Update("");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(k->lokalizacja, "FARMA");
  EXPECT_EQ(k->akcja, "noaction");
  // It came home onto the other pony's cell and was moved to a free one.
  EXPECT_GT(std::abs(k->mapx / 15 - 400 / 15) + std::abs(k->mapy / 15 - 300 / 15), 1);
}

TEST_F(PonyWindowTest, NoBrushTellsThePlayerAndTheStationStaysTaken) {
  auto k = pony("FARMA", 400, 300);
  auto station = std::make_shared<TObiekt>(1, 400, 300);
  station->uzywany = 1;
  k->dPrzedmiot = station;
  k->akcja2 = "prawieSzczotka";
  k->AKCJA_2_prawieSzczotka();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(k->akcja2, "noaction");
  EXPECT_EQ(station->uzywany, 1);
}

}  // namespace

}  // namespace kucyk_akcje_gltest
