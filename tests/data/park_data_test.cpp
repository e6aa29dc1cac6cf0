// The shipped park maps on the shipped catalogues: they load with nothing missing or cut,
// every object finds its record, each map has grass, plants, decorations, fences, a pond
// and its kiosk, the entrance row is open, and the scenery ids the wedding names exist.
// The kiosk answers a click wherever its picture is drawn, stands on its own footprint and
// leaves the counter in front of it open.
#include <gtest/gtest.h>

#include <sstream>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "farm/catalogues/catalogue_lists.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/tsc/tsc_api.h"
#include "park/park.h"
#include "platform/convert.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace {

class ShippedParks : public ::testing::Test {
 protected:
  std::unique_ptr<InGameFolder> game;

  void SetUp() override {
    game = std::make_unique<InGameFolder>(GAME_BUILD_DIR);
    ASSERT_TRUE(game->entered);
    testing::internal::CaptureStdout();
    farma->reloadElements();
    testing::internal::GetCapturedStdout();
  }
  void TearDown() override {
    mouse.reset();
    park.reset();
    game.reset();
  }
};

TEST_F(ShippedParks, LoadCompleteWithTheirKioskPondAndAnOpenEntrance) {
  testing::internal::CaptureStdout();
  park = std::make_shared<TPark>(TPark::plikiMap());
  std::istringstream printed(testing::internal::GetCapturedStdout());
  std::vector<std::string> lines;
  for (std::string l; std::getline(printed, l);) lines.push_back(l);
  EXPECT_EQ(lines, TPark::plikiMap()) << "the paths and nothing else";

  const int sizes[3][2] = {{12, 10}, {14, 10}, {12, 12}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TMapaParku& m = *park->mapa[static_cast<std::size_t>(i)];
    EXPECT_EQ(m.szerokosc, sizes[i][0]);
    EXPECT_EQ(m.wysokosc, sizes[i][1]);
    // Every object of the file found its record.
    auto file = CreateTSCFile();
    testing::internal::CaptureStdout();
    LoadTSCFile(file, TPark::plikiMap()[static_cast<std::size_t>(i)]);
    testing::internal::GetCapturedStdout();
    const auto count = [&](const char* group) {
      return static_cast<std::size_t>(plat::trunc32(GetTSCNumberKey(file, group, "ilosc", 0)));
    };
    EXPECT_EQ(m.plamy.size(), count("Farma::Plamy"));
    EXPECT_EQ(m.rosliny.size(), count("Farma::Rosliny"));
    EXPECT_EQ(m.dekory.size(), count("Farma::Dekory"));
    EXPECT_EQ(m.plotki.size(), count("Farma::Plotki"));
    ASSERT_EQ(m.specjalne.size(), 1u);
    EXPECT_EQ(m.specjalne.front()->id, 13) << "the treats kiosk";
    EXPECT_FALSE(m.dekory.empty() || m.plotki.empty());
    for (int c = 1; c <= m.szerokosc; ++c)
      for (int r = 1; r <= m.wysokosc; ++r)
        EXPECT_TRUE(TObrazek::getImgByID(listaTraw, m.trawa[c][r])) << c << "," << r;
    bool pond = false, tree = false;
    for (const auto& o : m.plamy) pond |= o->id == 13 || o->id == 18 || o->id == 19;
    for (const auto& o : m.rosliny) tree |= TRoslina::getByID(o->id)->typ != "kwiat";
    EXPECT_TRUE(pond);
    EXPECT_TRUE(tree);
    // The kiosk's approach point is free.
    const auto& kiosk = *m.specjalne.front();
    EXPECT_EQ(m.VA[(kiosk.x + 60) / 15][(kiosk.y + 60) / 15], 0);
    // Four arrivals stand right of map point (660, 73), each with its 3 x 4 cells free.
    for (int n = 0; n < 4; ++n) {
      const int cx = (660 + 42 * n) / 15, cy = 73 / 15;
      for (int x = cx - 1; x <= cx + 1; ++x)
        for (int y = cy - 1; y <= cy + 2; ++y) EXPECT_EQ(m.VA[x][y], 0) << n << ": " << x << "," << y;
    }
  }
  // The forest grows its mushrooms under plants.
  EXPECT_GE(park->mapa[1]->rosliny.size(), 10u);
}

// The park finds the kiosk only within 30 pixels of its point: each park's kiosk picture,
// drawn by its handle, lies in that box, so a click anywhere on it (its words included)
// sends the pony there. Its footprint lies under the picture, and the counter the pony
// walks to, 60 pixels right of and below the point, is open with room around it.
TEST_F(ShippedParks, TheKioskAnswersAClickAnywhereOnItsPictureAndLeavesItsCounterOpen) {
  testing::internal::CaptureStdout();
  park = std::make_shared<TPark>(TPark::plikiMap());
  testing::internal::GetCapturedStdout();
  mouse = std::make_shared<TKucykiMouse>();
  for (int i = 0; i < TPark::kLiczbaMap; ++i) {
    SCOPED_TRACE(i);
    park->numer = i;
    const TMapaParku& m = *park->mapa[static_cast<std::size_t>(i)];
    ASSERT_EQ(m.specjalne.size(), 1u);
    const auto kiosk = m.specjalne.front();
    const auto img = TObrazek::getImgByID(listaScenerii, kiosk->id);
    ASSERT_TRUE(img);
    const int left = kiosk->x - static_cast<int>(img->handleX());
    const int top = kiosk->y - static_cast<int>(img->handleY());
    const plat::Pixmap& pm = img->frame(0);
    int shown = 0, missed = 0;
    for (int y = 0; y < img->height(); ++y)
      for (int x = 0; x < img->width(); ++x) {
        if ((pm.readPixel(x, y) >> 24) <= 128) continue;
        ++shown;
        mouse->x = left + x - m.widokX();
        mouse->y = top + y - m.widokY();
        if (park->wskazanyKiosk() != kiosk) ++missed;
      }
    EXPECT_GT(shown, img->width() * img->height() / 2);
    EXPECT_EQ(missed, 0) << missed << " of the picture's " << shown
                         << " points do not find the kiosk";
    // The footprint: blocked cells, each under the picture.
    const auto rec = TDekor::getByID(kiosk->id, &listaScenerii);
    ASSERT_TRUE(rec);
    int cells = 0;
    for (int c = 0; c < rec->rx; ++c)
      for (int r = 0; r < rec->ry; ++r) {
        if (rec->tab[c][r] == 0) continue;
        const int cx = kiosk->x / 15 + rec->ox + c, cy = kiosk->y / 15 + rec->oy + r;
        ++cells;
        EXPECT_NE(m.VA[cx][cy], 0) << cx << "," << cy;
        EXPECT_TRUE(cx * 15 + 7 >= left && cx * 15 + 7 < left + img->width() &&
                    cy * 15 + 7 >= top && cy * 15 + 7 < top + img->height())
            << "cell " << cx << "," << cy << " lies outside the picture";
      }
    EXPECT_GE(cells, 4);
    // The counter's cell and the cells around it are open ground.
    const int qx = (kiosk->x + 60) / 15, qy = (kiosk->y + 60) / 15;
    for (int cx = qx - 1; cx <= qx + 1; ++cx)
      for (int cy = qy - 1; cy <= qy + 1; ++cy) EXPECT_EQ(m.VA[cx][cy], 0) << cx << "," << cy;
  }
}

TEST_F(ShippedParks, SceneryHoldsTheWeddingsPiecesAndTheKiosk) {
  for (int id : {4, 5, 10, 11, 12, 13}) EXPECT_TRUE(TObrazek::getImgByID(listaScenerii, id)) << id;
  EXPECT_EQ(TDekor::getByID(13, &listaScenerii)->tytul, "Treats kiosk");
  EXPECT_EQ(TDekor::getByID(4, &listaScenerii)->tytul, "Speaker");
  EXPECT_EQ(TDekor::getByID(5, &listaScenerii)->tytul, "DJ stand");
}

}  // namespace
