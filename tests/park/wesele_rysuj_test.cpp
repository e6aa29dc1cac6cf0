// The party picture headless, through the draw recorder: what is queued where, the order
// of the layers, the ponies' pass among the standing things, the ponds and the DJ.
#include "economy/plotek.h"
#include "farm/farm_records.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "support/temp_dir.h"
#include "wesele_fixture.h"

namespace weseletest {
namespace {

// Checks the party picture at two points: what the drawing steps queue in zBuffer's layers, and
// what the recorder holds in draws once the layers are drawn. A test registers picture records by
// id, places objects with those ids on the map w, runs one step or the whole rysuj, then reads
// layerSize for the queue or first and imagesOf for the draws. Images are recognised by pointer,
// so things to be told apart need images of their own. The last tests cover the music notes, the
// clock that times them, and maps with missing or extreme data.
class WeseleRysujTest : public WeseleTest {
 protected:
  void TearDown() override {
    // The notes and their time mark are shared by all tests. A mark left at 5251, say, would hold
    // back the notes of a later test whose clock starts at 5000.
    listaNutek.clear();
    TNutka::czas = 0;
    WeseleTest::TearDown();
  }
  static std::shared_ptr<TObrazek> grassRecord(int id, int size) {
    auto r = std::make_shared<TObrazek>();
    r->id = id;
    r->img = parktest::image(size, size);
    listaTraw.push_back(r);
    return r;
  }
  int layerSize(int layer) const { return static_cast<int>(zBuffer->layers[layer]->size()); }
  // Index of the first recorded draw of the image, -1 when none.
  int first(const std::shared_ptr<plat::Image>& img) const {
    for (std::size_t i = 0; i < draws.size(); ++i)
      if (draws[i].kind == plat::DrawRecord::kImage && draws[i].img == img.get())
        return static_cast<int>(i);
    return -1;
  }
};

// Touching counts as visible: a 10-pixel image at -10 has its right edge on 0 and is queued, at
// -11 it ends at -1 and is dropped. On the far side 800 and 600 are the last values that pass.
TEST_F(WeseleRysujTest, AGroundImageIsQueuedWhileAnyEdgeTouchesTheScreen) {
  auto img = parktest::image(10, 10);
  const struct {
    int x, y;
    bool queued;
  } cases[] = {{-10, 0, true}, {-11, 0, false}, {0, -10, true},  {0, -11, false},
               {800, 0, true}, {801, 0, false}, {0, 600, true},  {0, 601, false}};
  // The 5 added to c.x below cancels this shift, so the table's numbers are screen positions.
  w->osx = 5;  // the view shifts every map point
  for (const auto& c : cases) {
    zBuffer->clearAllLayers();
    w->_dodajObrazek(2, img, c.x + 5, c.y, 0, 1, 1, 1, 1);
    EXPECT_EQ(layerSize(2), c.queued ? 1 : 0) << c.x << "," << c.y;
  }
  zBuffer->clearAllLayers();
  w->osx = 0;
  // The image is 40 wide, so at -30 its right edge reaches 10 and it is still queued.
  w->_dodajObrazek(2, parktest::image(40, 10), -30, 0, 0, 1, 1, 1, 1);
  ASSERT_EQ(layerSize(2), 1);
  // Here x + 800 * y would be -30, which is taken as row 30, so the key becomes -30 + 24000 =
  // 23970.
  EXPECT_EQ(zBuffer->layers[2]->front().z, -30 + 800 * 30) << "a negative key names a row";
}

TEST_F(WeseleRysujTest, FlowersLieFlatOtherPlantsStand) {
  // The type's spelling is compared with its case: only one of the two flower spellings lands in
  // the flat layer 1, the other stands in layer 2 with the tree.
  for (auto [id, typ] : {std::pair{1, "kwiat"}, {2, "Kwiat"}, {3, "drzewo"}}) {
    auto r = farmtest::plant(id, typ);
    r->img = parktest::image(20, 20);
    w->rosliny.push_back(std::make_shared<TObiekt>(id, 100 * id, 100));
  }
  w->rysujFarme();
  EXPECT_EQ(layerSize(1), 1);
  EXPECT_EQ(layerSize(2), 2);
  // rysujFarme only queues, so the layers are emptied by hand.
  zBuffer->clearAllLayers();
}

TEST_F(WeseleRysujTest, TheLayersAreDrawnGroundFlatWaterPavingStandingThenTheDj) {
  auto grass = grassRecord(1, 128);
  w->trawa[1][1] = 1;
  // Stain 13 is a pond: its own picture goes into the flat layer, and the shared water picture is
  // drawn over it.
  auto pond = farmtest::stain(13);
  pond->img = parktest::image(40, 40);
  w->plamy.push_back(std::make_shared<TObiekt>(13, 200, 200));
  TFarma::woda1 = parktest::image(128, 128);
  auto tile = farmtest::pathTile(4);
  tile->img = parktest::image(30, 30);
  w->chodniki.push_back(std::make_shared<TObiekt>(4, 300, 300));
  auto decor = farmtest::decor(5);
  decor->img = parktest::image(30, 30);
  w->dekory.push_back(std::make_shared<TObiekt>(5, 400, 300));
  w->sprzet = parktest::image(50, 50);
  w->rysuj(1);
  const int order[] = {first(grass->img), first(pond->img), first(TFarma::woda1),
                       first(tile->img), first(decor->img), first(w->sprzet)};
  for (int i = 0; i < 6; ++i) {
    // A missing image gives -1, which would pass as earlier than everything, so presence is
    // checked before order.
    ASSERT_GE(order[i], 0) << i;
    if (i > 0) {
      EXPECT_LT(order[i - 1], order[i]) << i;
    }
  }
  // Drawing uses the queue up; anything left over would show again in the next frame.
  for (int layer : {0, 1, 2, 3}) EXPECT_EQ(layerSize(layer), 0) << layer;
  // The water picture is a static of TFarma and would otherwise stay set for the tests that
  // follow.
  TFarma::woda1.reset();
}

TEST_F(WeseleRysujTest, OnlyTheFirstImageAfterARunOfPoniesIsPrecededByTheFlush) {
  // The picture of grass 1 doubles as the flush, so its draws mark where the flush happens.
  auto grass = grassRecord(1, 8);
  auto img = parktest::image(10, 10);
  auto p1 = gosc(200, 210), p2 = gosc(200, 220);
  zBuffer->addImage(2, img, 0, 200, 200, 1, 1, 255, 255, 255, 0, 1, 1, -1);
  zBuffer->addObject(2, p1, 200, 210, 0);
  zBuffer->addObject(2, p2, 200, 220, 0);
  zBuffer->addImage(2, img, 0, 200, 230, 1, 1, 255, 255, 255, 0, 1, 1, -1);
  zBuffer->addImage(2, img, 0, 200, 240, 1, 1, 255, 255, 255, 0, 1, 1, -1);
  w->rysujKuceIDrzewa();
  std::vector<int> seq;  // 1 the item's image, 0 the flush
  for (const auto& d : draws)
    if (d.kind == plat::DrawRecord::kImage && (d.img == img.get() || d.img == grass->img.get()))
      seq.push_back(d.img == img.get());
  // The image at 200 comes first; the ponies at 210 and 220 add nothing to seq; the image at 230
  // follows them and gets the flush before it; the one at 240 follows an image and needs none.
  EXPECT_EQ(seq, (std::vector<int>{1, 0, 1, 1}));
  EXPECT_EQ(layerSize(2), 0);
  // Without grass 1 there is no flush, and nothing fails.
  listaTraw.clear();
  draws.clear();
  zBuffer->addObject(2, p1, 200, 210, 0);
  zBuffer->addImage(2, img, 0, 200, 230, 1, 1, 255, 255, 255, 0, 1, 1, -1);
  w->rysujKuceIDrzewa();
  EXPECT_EQ(imagesOf(img).size(), 1u);
}

TEST_F(WeseleRysujTest, APondAtTheTopTurnsAndShowsAtSixTenths) {
  TFarma::woda1 = parktest::image(128, 128);
  auto pond = std::make_shared<TObiekt>(13, 200, 200);
  // One call adds a half: 59.5 becomes 60, the top, and frame turns from 1 to 0.
  pond->czas = 59.5f;
  pond->frame = 1;
  w->plamy = {pond, std::make_shared<TObiekt>(12, 0, 0)};
  w->cyklWody();
  EXPECT_FLOAT_EQ(pond->czas, 60);
  EXPECT_EQ(pond->frame, 0);
  const auto water = imagesOf(TFarma::woda1);
  ASSERT_EQ(water.size(), 1u) << "patch 12 is no water";
  EXPECT_FLOAT_EQ(water[0].alpha, 0.6f);
  // The water is 128 wide and centred on its point, so it starts at 200 - 64 = 136.
  EXPECT_FLOAT_EQ(water[0].x, 200 - 64);
  TFarma::woda1.reset();
}

TEST_F(WeseleRysujTest, TheDjLoopsAndTheChosenMusicReleasesItsNotes) {
  // The step is a half and the wrap comes only beyond 381: 380.8 gives 381.3 and returns to 7,
  // while 380.5 gives exactly 381 and stays.
  w->anim_time = 380.8f;
  w->wybranaMuzyka = 0;
  w->updateMuza();
  EXPECT_FLOAT_EQ(w->anim_time, 7);
  w->anim_time = 380.5f;
  w->updateMuza();
  EXPECT_FLOAT_EQ(w->anim_time, 381);
  int now = 5000;
  plat::setClockSource([&now] { return now; });
  for (auto [music, notes] : {std::pair{1, 1u}, {2, 2u}, {3, 4u}}) {
    SCOPED_TRACE(music);
    listaNutek.clear();
    w->wybranaMuzyka = music;
    // With the mark equal to the clock nothing is released. One millisecond later, at 5001, the
    // notes appear and the mark moves to 5251.
    TNutka::czas = static_cast<float>(now);
    w->updateMuza();
    EXPECT_TRUE(listaNutek.empty()) << "the clock must pass the mark";
    ++now;
    w->updateMuza();
    EXPECT_EQ(listaNutek.size(), notes);
    EXPECT_FLOAT_EQ(TNutka::czas, static_cast<float>(now + 250));
  }
}

}  // namespace
}  // namespace weseletest

namespace weseletest {
namespace {

TEST_F(WeseleRysujTest, AMapWithoutMusicEquipmentOrFreeAreaSkipsThem) {
  // With both attractions gone, sending a pony to either must leave its action and place as they
  // were.
  w->atrakcje->remove_if([](const auto& a) { return a->typ == "MUZYKA" || a->typ == "LUZIK"; });
  w->sprzet.reset();
  auto g = gosc(300, 300);
  const float x = g->x;
  w->loozik(g);
  w->dodajDoAtrakcji("MUZYKA", g);
  EXPECT_EQ(g->akcja, "noaction");
  EXPECT_FLOAT_EQ(g->x, x);
  // The clock is far past the mark of 0, so a missing attraction, not the timing, is what keeps
  // the list empty.
  plat::setClockSource([] { return 9000; });
  w->wybranaMuzyka = 2;
  TNutka::czas = 0;
  w->updateMuza();
  EXPECT_TRUE(listaNutek.empty()) << "music 2 sings from the music attraction's speakers";
  w->rysujMuze();
  w->Kucyki = {g};
  g->akcja2 = "MUZYKA";
  w->przydzielKuce();
  // The pony keeps its action name even though there is no attraction of that name to join.
  EXPECT_EQ(g->akcja2, "MUZYKA");
}

// A ground whose file puts its points at the int's ends reads them 0: its stand, speakers,
// equipment, notes, stains and objects are placed, drawn and sung from 0 under a moved view,
// with no sum past the int's range.
TEST_F(WeseleRysujTest, AGroundReadAtTheIntsEndsPlacesDrawsAndSingsFromZero) {
  // The width of 200 matters: drawn from -128 the decoration still reaches 72, so it isn't dropped
  // as off the screen.
  auto decor = farmtest::decor(3);
  decor->img = parktest::image(200, 10);
  TFarma::woda1 = parktest::image(128, 128);
  testutil::TempDir dir;
  const std::string path = dir.file("wesele.tsc");
  testutil::writeFile(path,
                      "Farma{ szerokosc=10 wysokosc=8\n"
                      " xsprzetu=-2147483648 ysprzetu=2147483647\n"
                      " atrakcje{ ilosc=1 a1{ typ=\"MUZYKA\" mapX=-2147483648 mapY=2147483647 } }\n"
                      " Plamy{ ilosc=1 p1=\"13 -2147483648 -2147483648\" }\n"
                      " Dekory{ ilosc=1 D1=\"3 -2147483648 300\" }\n"
                      " baterieRakiet{ ilosc=1 B1=\"-2147483648 2147483647\" }\n}\n");
  w->wybranaMuzyka = 3;
  testing::internal::CaptureStdout();
  // The qualified name calls TWesele's own loader, even where the class of w overrides loadmap.
  w->TWesele::loadmap(path);
  testing::internal::GetCapturedStdout();
  using Places = std::vector<std::pair<int, int>>;
  Places placed;
  for (const auto& o : w->sceneria) placed.emplace_back(o->x, o->y);
  // The first object is the stand at its point, read as (0, 0); the other four are the speakers at
  // fixed offsets from it.
  EXPECT_EQ(placed, (Places{{0, 0}, {-130, -15}, {45, 75}, {-70, -85}, {155, 5}}));
  ASSERT_EQ(TRakieta::listaWyrzutni.size(), 1u);
  EXPECT_EQ(TRakieta::listaWyrzutni.front()->x, 0);

  w->sprzet = parktest::image(20, 20);
  // One whole tile of 128 across and 2 pixels down move the view, so a point at 0 is drawn at
  // (-128, -2).
  w->ox = 1;
  w->osy = 2;
  zBuffer->clearAllLayers();
  w->rysujFarme();
  ASSERT_EQ(layerSize(2), 1) << "the decoration reaches onto the screen";
  // The decoration at (0, 300) lands at (-128, 298), and its key is x + 800 * y.
  EXPECT_EQ(zBuffer->layers[2]->front().z, -128 + 800 * 298);
  zBuffer->clearAllLayers();
  w->cyklWody();
  auto water = imagesOf(TFarma::woda1);
  ASSERT_EQ(water.size(), 1u);
  // The water spans -192 to -64, wholly left of the screen, and is still drawn: cyklWody doesn't
  // drop it.
  EXPECT_FLOAT_EQ(water[0].x, -128 - 64);
  EXPECT_FLOAT_EQ(water[0].y, -2 - 64);
  w->rysujMuze();
  auto equipment = imagesOf(w->sprzet);
  ASSERT_EQ(equipment.size(), 1u);
  EXPECT_FLOAT_EQ(equipment[0].x, -128);
  EXPECT_FLOAT_EQ(equipment[0].y, -2);

  // Music 3 sings from its four speakers, music 1 from the equipment: each note within ten
  // pixels of its point.
  int now = 5000;
  plat::setClockSource([&now] { return now; });
  for (auto [music, points] : {std::pair{3, Places{{-130, -15}, {45, 75}, {-70, -85}, {155, 5}}},
                               {1, Places{{0, 0}}}}) {
    SCOPED_TRACE(music);
    listaNutek.clear();
    w->wybranaMuzyka = music;
    // A mark of 0 lets the very next update release the notes in both rounds.
    TNutka::czas = 0;
    ++now;
    w->updateMuza();
    ASSERT_EQ(listaNutek.size(), points.size());
    std::size_t i = 0;
    // The notes are matched to the points by position, so they have to be listed in the order of
    // the speakers.
    for (const auto& n : listaNutek) {
      EXPECT_NEAR(n->x, points[i].first, 10) << i;
      EXPECT_NEAR(n->y, points[i].second, 10) << i;
      ++i;
    }
  }
  TFarma::woda1.reset();
}

}  // namespace
}  // namespace weseletest
