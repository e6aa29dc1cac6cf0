// The podium: sizes by age, the looks' variants, an empty step, and the scene's run from
// its fade-in to the farm it leaves black.
#include <gtest/gtest.h>

#include "contest_fixture.h"
#include "engine3d/procedural.h"
#include "platform/font.h"
#include "ponies/manager_3d.h"

namespace contests {
namespace {

// Runs the podium scene on bare pivots in place of the pony meshes, so the tests can count
// entities and read hidden flags without model files. SetUp fills the shared c3d models and makes
// three ponies, which the tests pass in order of place, first to third. A test either calls
// pobierzObiekty3d itself and pairs it with zwolnij3d, or lets start run the whole scene.
class PodiumTest : public ContestTest {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    c3d = std::make_shared<T3DManager>();
    c3d->kucyk = CreatePivot();
    for (int j = 0; j < 5; ++j) {
      c3d->ogony[j] = CreatePivot();
      c3d->wlosy[j] = CreatePivot();
    }
    podium = std::make_shared<TRezultatKonkursu>();
    wynikiKonkursu = podium;
    podium->setup();
    ann = own("Ann");
    bea = stranger("Bea");
    cid = stranger("Cid");
  }
  void TearDown() override {
    c3d.reset();
    ContestTest::TearDown();
  }
  std::shared_ptr<TRezultatKonkursu> podium;
  std::shared_ptr<TKucyk> ann, bea, cid;
};

TEST_F(PodiumTest, APodiumPonysSizeFollowsItsAge) {
  struct Case {
    int wiek;
    float scale;
  };
  // Both sides of each step in size: 9 is the last age at 0.3, 10 to 25 give 0.5, and 26 is the
  // first at full size.
  for (const Case c : {Case{9, 0.3f}, Case{10, 0.5f}, Case{25, 0.5f}, Case{26, 1.0f}}) {
    TKucyk k;
    k.wiek = c.wiek;
    EXPECT_FLOAT_EQ(TRezultatKonkursu::skala(k), c.scale) << c.wiek;
  }
}

TEST_F(PodiumTest, AVariantPastTheEndsWrapsAndOnlyTheCurrentCopyShows) {
  podium->pobierzObiekty3d(ann, bea, cid);
  // Variants run from 0 to 4. Going through 3 first gives the wrap from 5 to 0 an older copy to
  // hide.
  podium->zmienWlosy1(3);
  podium->zmienWlosy1(5);
  const auto& p1 = podium->podest[0];
  EXPECT_EQ(p1.aktywneWlosy, 0);
  EXPECT_EQ(p1.wlosy[0]->EntityHidden(), 0);
  EXPECT_EQ(p1.wlosy[3]->EntityHidden(), 1);
  podium->zmienOgon3(-1);
  EXPECT_EQ(podium->podest[2].aktywnyOgon, 4);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(podium->podest[2].ogony[j]->EntityHidden(), 1) << j;
  podium->zwolnij3d();
}

TEST_F(PodiumTest, EachPodiumPonyTakesTheLooksOfItsPlace) {
  ann->aktywneWlosy = 2;
  ann->aktywnyOgon = 3;
  bea->aktywneWlosy = 4;
  cid->aktywnyOgon = 1;
  podium->pobierzObiekty3d(ann, bea, cid);
  podium->przygotowanie(ann, bea, cid);
  // The steps are indexed in reverse of the places: the first pony given, Ann, is on podest[2] and
  // the third, Cid, on podest[0]. The printed number is the index plus one.
  EXPECT_EQ(podium->podest[2].aktywneWlosy, 2);
  EXPECT_EQ(podium->podest[2].aktywnyOgon, 3);
  EXPECT_EQ(podium->podest[1].aktywneWlosy, 4);
  EXPECT_EQ(podium->podest[0].aktywnyOgon, 1);
  EXPECT_TRUE(printed("IMIE 1 : Cid"));
  EXPECT_TRUE(printed("IMIE 3 : Ann"));
  podium->zwolnij3d();
}

TEST_F(PodiumTest, AnEmptyStepHasNoCopiesAndNoName) {
  const auto before = TEntity::entity_list.size();
  podium->pobierzObiekty3d(ann, bea, nullptr);
  EXPECT_FALSE(podium->podest[0].kucyk);
  EXPECT_TRUE(podium->podest[1].kucyk);
  // Each pony present adds 11 entities: one body, five tails and five manes. The empty step adds
  // none.
  EXPECT_EQ(TEntity::entity_list.size(), before + 2 * 11);
  podium->zwolnij3d();

  draws.clear();
  // Counted from the current frame; the click is what ends the scene.
  clickWhen(atFrame(frames + 25), 400, 300);
  podium->start(ann, bea, nullptr, "Ann", "Name2", "Name3");
  EXPECT_FALSE(texts("Ann").empty());
  EXPECT_FALSE(texts("Name2").empty());
  EXPECT_TRUE(texts("Name3").empty());
}

TEST_F(PodiumTest, NamesSitUnderTheirPonies) {
  clickWhen(atFrame(25), 400, 300);
  podium->start(ann, bea, cid, "Ann", "Bea", "Cid");
  struct Case {
    const char* name;
    int centre, top;
  };
  for (const Case c : {Case{"Ann", 400, 445}, Case{"Bea", 650, 450}, Case{"Cid", 140, 450}}) {
    const auto shown = texts(c.name);
    ASSERT_FALSE(shown.empty()) << c.name;
    EXPECT_EQ(shown[0].y, c.top) << c.name;
    // The recorded x is the text's left edge, so half the width is added to get its centre.
    EXPECT_NEAR(shown[0].x + plat::textWidth(c.name) / 2.0, c.centre, 1) << c.name;
  }
}

TEST_F(PodiumTest, AClickInTheFadeInTurnsItBackAndTheFarmIsLeftBlackWithoutSparks) {
  const auto before = TEntity::entity_list.size();
  float lowest = 1;
  // Keeps the lowest fade seen: staying above 0.6 shows that the click turned the fade back before
  // the scene was fully lit.
  everyFrame = [&] { lowest = std::min(lowest, podium->fade); };
  // Set opposite to the values expected at the end, so the checks below can pass only if the scene
  // changes them.
  farma->fade = 0;
  farma->dFade = 1;
  // The scene's loop starts after 11 blank frames; the click comes up on its fifth frame.
  clickWhen(atFrame(15), 400, 300);
  podium->start(ann, bea, cid, "Ann", "Bea", "Cid");
  EXPECT_GT(lowest, 0.6f);
  EXPECT_LT(frames, 40);
  EXPECT_TRUE(SparkList.empty());
  EXPECT_EQ(farma->fade, 1);
  EXPECT_EQ(farma->dFade, 0);
  EXPECT_EQ(TEntity::entity_list.size(), before);
  EXPECT_FALSE(podium->camera);
}

}  // namespace
}  // namespace contests
