// The wedding notice and the organiser's loop: texts, fades, OK answered once, Escape,
// the scene behind each and the ponies queued for it.
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/window_fixture.h"
#include "park/info_slubu.h"
#include "park/organizuj_slub.h"
#include "platform/graphics.h"
#include "town/znajomosc.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace slub_okna_gltest {

namespace {

class RecordingNotice : public TInfoSlubu {
 public:
  int draw() override {
    levels.push_back(b);
    return TInfoSlubu::draw();
  }
  std::vector<float> levels;
};

class CountingOrganiser : public TOrganizujSlub {
 public:
  int draw() override {
    ++draws;
    return TOrganizujSlub::draw();
  }
  int draws = 0;
};

class WeddingWindowsTest : public windowtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Teksty = CreateTSCFile();
    SetTSCStringKey(Teksty, "teksty::slub", "no", " needs rings.", 0, 0);
    SetTSCStringKey(Teksty, "teksty::slub", "yes", "Arranged.", 0, 0);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        SetTSCNumberKey(Teksty, "teksty::slub::a" + std::to_string(r) + std::to_string(c), "cena",
                        100.0f * static_cast<float>(c + 1), 0, 0);
    KasaGracza = std::make_shared<TKasa>();
    KasaGracza->cash = 5000;
    WorldTime = std::make_shared<TWorldTime>();
    organiser = std::make_shared<CountingOrganiser>();
    organizowanieSlubu = organiser;
    saved = TOrganizujSlub::ogloszenie;
  }
  void TearDown() override {
    TOrganizujSlub::ogloszenie = saved;
    for (const auto& k : listaKucykow) k->listaZnajomych.clear();
    listaSlubow.clear();
    organizowanieSlubu.reset();
    Teksty.reset();
    KasaGracza.reset();
    WorldTime.reset();
    WindowTest::TearDown();
  }
  std::shared_ptr<CountingOrganiser> organiser;
  decltype(TOrganizujSlub::ogloszenie) saved;
};

TEST_F(WeddingWindowsTest, NotPossibleYetStartsWithTheNameAndAnEarlyOkReversesTheFade) {
  auto mia = pony("FARMA", 300, 300);
  mia->imie = "Mia";
  auto other = pony("FARMA", 340, 300);
  clickAt(3, 200, 380);
  RecordingNotice n;
  n.start(mia, other, 0);
  EXPECT_EQ(n.tekst, "Mia needs rings.");
  ASSERT_GE(n.levels.size(), 4u);
  float top = 0;
  for (float l : n.levels) top = std::max(top, l);
  EXPECT_LT(top, 0.5f) << "never reached full opacity";
  EXPECT_EQ(n.b, 0.0f);
  EXPECT_EQ(organiser->draws, 0) << "kind 0 draws no organiser";
  EXPECT_GT(farm->draws, 0);
  // The farm's ponies were queued for the farm drawn behind.
  EXPECT_NE(std::find(farm->queued.begin(), farm->queued.end(), mia), farm->queued.end());
}

TEST_F(WeddingWindowsTest, ANoticeWithNoSceneQueuesNoPonies) {
  auto away = pony("NIGDZIE", 300, 300);
  clickAt(30, 200, 380);
  TInfoSlubu n;
  n.start(away, away, 0);
  EXPECT_EQ(farm->draws, 0);
  EXPECT_TRUE(zBuffer->layers[2]->empty());
}

TEST_F(WeddingWindowsTest, ArrangedNoticeStandsOverTheOrganiserAndClosesIt) {
  auto a = pony("FARMA", 300, 300);
  organiser->otworz(a, pony("FARMA", 340, 300));
  organiser->fade = 1;
  clickAt(30, 200, 380);
  RecordingNotice n;
  n.start(a, organiser->kuc2, 1);
  EXPECT_EQ(n.tekst, "Arranged.");
  EXPECT_EQ(organiser->draws, static_cast<int>(n.levels.size()));
  EXPECT_EQ(organiser->zabronKlikania, 1);
  EXPECT_EQ(organiser->dFade, 0.0f);
}

TEST_F(WeddingWindowsTest, EscapeClosesTheOrganiserAtOnceBookingNothing) {
  auto a = pony("FARMA", 300, 300);
  script[3] = [] { plat::test::keyEvent(27, true); };
  script[4] = [] { plat::test::keyEvent(27, false); };
  organiser->start(a, pony("FARMA", 340, 300));
  EXPECT_LE(frames, 5);
  EXPECT_GT(organiser->fade, 0.0f) << "no fade-out";
  EXPECT_TRUE(listaSlubow.empty());
  EXPECT_EQ(KasaGracza->cash, 5000);
}

TEST_F(WeddingWindowsTest, OkBooksOnceThoughClickedAgainWhileTheWindowFades) {
  auto a = pony("FARMA", 300, 300);
  int shown = 0;
  TOrganizujSlub::ogloszenie = [&](const std::shared_ptr<TKucyk>&, const std::shared_ptr<TKucyk>&) {
    ++shown;
    organiser->zabronKlikania = 1;
    organiser->dFade = 0;
  };
  clickAt(25, 740, 535);
  clickAt(28, 740, 535);
  clickAt(31, 740, 535);
  organiser->start(a, pony("FARMA", 340, 300));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(listaSlubow.size(), 1u);
  EXPECT_EQ(KasaGracza->cash, 5000 - 300);
  EXPECT_EQ(organiser->fade, 0.0f);
}

// The title is centred on x 400 just under the top of the window, so its strip stands
// centred there too (the strip is 360 pixels wide, as the title strip of every window).
TEST_F(WeddingWindowsTest, TheTitleStripStandsCentredUnderTheTitle) {
  ASSERT_TRUE(plat::createDirs(dir.file("gfx/gui")));
  auto strip = plat::createPixmap(360, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 360; ++x) strip->writePixel(x, y, 0xFFFFFF00u);
  ASSERT_TRUE(plat::savePixmapPNG(*strip, dir.file("gfx/gui/panel01.png")));
  organiser = std::make_shared<CountingOrganiser>();
  organizowanieSlubu = organiser;
  std::shared_ptr<plat::Pixmap> shot;
  script[3] = [&] {
    const float open = organiser->fade;
    organiser->fade = 1;
    plat::cls();
    organiser->draw();
    organiser->fade = open;
    shot = plat::grabPixmap(0, 0, 800, 600);
    plat::test::keyEvent(27, true);
  };
  script[4] = [] { plat::test::keyEvent(27, false); };
  organiser->start(pony("FARMA", 300, 300), pony("FARMA", 340, 300));
  ASSERT_TRUE(shot);
  const auto yellow = [&](int x, int y) {
    return (shot->readPixel(x, y) & 0xFFFFFFu) == 0xFFFF00u;
  };
  // Left and right of the title's middle, and past the strip's ends.
  EXPECT_TRUE(yellow(250, 30));
  EXPECT_TRUE(yellow(550, 30));
  EXPECT_FALSE(yellow(200, 30));
  EXPECT_FALSE(yellow(700, 60));
}

}  // namespace

}  // namespace slub_okna_gltest
