// The work notice: sounds and texts of each kind, its buttons and the answer it returns,
// the scene behind it, and the end of a job when a dismissal is closed.
#include "notice_fixture.h"
#include "shell/ekran_snu.h"
#include "world/info_pracy.h"
#include "world/kariera.h"

namespace info_pracy_gltest {

namespace {

// Fixture for the work notice. The clicks are scripted by frame number before the notice starts,
// because start runs until the notice is closed and only then returns its answer. The clock's date
// is fixed so that a dismissal has a known day to record.
class WorkNoticeTest : public noticetest::NoticeTest {
 protected:
  void SetUp() override {
    NoticeTest::SetUp();
    WorldTime->ustawDate(12, 4, 2, 16, 0);
    ekranSnu = std::make_shared<TEkranSnu>();
    job = std::make_shared<TZawod>();
    job->tytulK = "Head Groom";
    job->tytulM = "Head Groomsman";
    job->pensja = 140;
    job->czasPracy = 450;
  }
  void TearDown() override {
    ekranSnu.reset();
    NoticeTest::TearDown();
  }

  // A pony already in work. The sex "K" matters, since it selects the job title tytulK.
  std::shared_ptr<TKucyk> mare(const std::string& place) {
    auto k = pony(place, 100, 100);
    k->imie = "Bella";
    k->plec = "K";
    k->pracuje = 1;
    k->zawod = job;
    return k;
  }

  std::shared_ptr<TZawod> job;
};

// Buttons 40 x 20: OK at (530, 360), cancel at (470, 360).
constexpr int kOkX = 545, kCancelX = 485, kY = 370;

TEST_F(WorkNoticeTest, EachKindHasItsTextsSoundsAndButtons) {
  struct Case {
    int kind;
    std::vector<int> sounds;
    bool named;
    bool cancel;
  } cases[] = {
      {TInfoPracy::kOstrzezenie, {5}, false, false},
      {TInfoPracy::kWylany, {5, 27, 29}, true, false},
      {TInfoPracy::kPowrot, {5}, true, false},
      {TInfoPracy::kAwans, {5, 30}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The frame counter, sounds and script carry over between cases; unless they are reset, the
    // clicks would not fall on the frames they were planned for.
    frames = 0;
    sounds.clear();
    script.clear();
    // Where cancel stands: only a promotion offer answers it.
    clickAt(25, kCancelX, kY);
    // On the kinds without a cancel button the first click does nothing, so a second one on OK is
    // needed to close the notice and return 1.
    if (!c.cancel) clickAt(30, kOkX, kY);
    auto k = mare("FARMA");
    TInfoPracy notice;
    int result = -1;
    ASSERT_NO_THROW(result = notice.start(k, c.kind, job, "FARMA"));
    EXPECT_EQ(result, c.cancel ? 0 : 1);
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_FALSE(notice.tytul.empty());
    // True only when the text begins with the pony's name, not merely contains it.
    EXPECT_EQ(notice.tekst.rfind("Bella", 0) == 0, c.named) << notice.tekst;
    EXPECT_EQ(notice.tek1.empty(), c.kind != TInfoPracy::kAwans);
    wyczyscKucyki();
  }
}

// A click still counts while the notice is fading out, so accepting at frame 25 and refusing at
// frame 30 returns 0. The notice must be gone within 25 frames of the last click.
TEST_F(WorkNoticeTest, APromotionShowsTheJobAndTheLastButtonDecides) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> clicks;  // frame, x
    int result;
  } cases[] = {
      {"accept", {{25, kOkX}}, 1},
      {"refuse", {{25, kCancelX}}, 0},
      {"accept, then refuse while fading out", {{25, kOkX}, {30, kCancelX}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frames = 0;
    script.clear();
    for (const auto& [frame, x] : c.clicks) clickAt(frame, x, kY);
    auto k = mare("FARMA");
    TInfoPracy notice;
    EXPECT_EQ(notice.start(k, TInfoPracy::kAwans, job, "FARMA"), c.result);
    EXPECT_FLOAT_EQ(notice.fade, 0);
    EXPECT_LE(frames, c.clicks.back().first + 25);
    EXPECT_NE(notice.tek1.find("Head Groom"), std::string::npos);
    // The check above would pass for the male title too, as "Head Groom" is the start of "Head
    // Groomsman". This one makes sure the mare's title was used.
    EXPECT_EQ(notice.tek1.find("Groomsman"), std::string::npos);
    // The salary in digits alone, right after the text.
    EXPECT_TRUE(notice.tek2.ends_with("140")) << notice.tek2;
    // 450 minutes are 7 whole hours.
    EXPECT_EQ(notice.tek3.back(), '7');
    EXPECT_EQ(k->pracuje, 1);
    wyczyscKucyki();
  }
}

// Closing the notice clears pracuje and copies the clock's date, the 12th of month 4 in year 2,
// into the pony. The job itself stays on the pony.
TEST_F(WorkNoticeTest, ClosingADismissalEndsTheJobOnTodaysDate) {
  clickAt(5, kOkX, kY);
  auto k = mare("FARMA");
  TInfoPracy notice;
  notice.start(k, TInfoPracy::kWylany, nullptr, "");
  EXPECT_EQ(k->pracuje, 0);
  EXPECT_EQ(k->zawod, job);
  EXPECT_EQ(k->dataZwolnienia.day, 12);
  EXPECT_EQ(k->dataZwolnienia.month, 4);
  EXPECT_EQ(k->dataZwolnienia.year, 2);
}

// With a place given, the notice stands before the sleep picture and neither scene is drawn. With
// an empty place, the pony's own location chooses between farm and park.
TEST_F(WorkNoticeTest, TheSceneBehindFollowsThePlaceAndThePony) {
  struct Case {
    const char* name;
    const char* ponyPlace;
    const char* place;
    int farmDraws, parkDraws;
    bool queued;
  } cases[] = {
      {"the clock's place: the sleep picture", "FARMA", "FARMA", 0, 0, false},
      {"no place, a pony on the farm", "FARMA", "", 1, 0, true},
      {"no place, a pony in the park", "PARK", "", 0, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frames = 0;
    script.clear();
    farm->draws = 0;
    countingPark->draws = 0;
    clickAt(5, kOkX, kY);
    auto k = mare(c.ponyPlace);
    TInfoPracy notice;
    notice.start(k, TInfoPracy::kPowrot, nullptr, c.place);
    // Only whether a scene was drawn is compared, because the number of draws depends on how many
    // frames the notice stays up.
    EXPECT_EQ(farm->draws > 0, c.farmDraws > 0);
    EXPECT_EQ(countingPark->draws > 0, c.parkDraws > 0);
    // Nothing drawn empties the pony layer behind the sleep picture: nothing is queued.
    if (!c.queued) {
      EXPECT_TRUE(zBuffer->layers[2]->empty());
    }
    // The layer is shared by all cases, so what a farm or park scene queued must not remain for
    // the next one.
    zBuffer->layers[2]->clear();
    wyczyscKucyki();
  }
}

}  // namespace

}  // namespace info_pracy_gltest
