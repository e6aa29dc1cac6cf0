// The grown-up notice: its text in order, the scene where the pony is behind it with the
// ponies of the pony's place, and OK closing it once faded out.
#include "notice_fixture.h"
#include "world/doroslosc.h"
#include "world/kariera.h"

namespace doroslosc_gltest {

namespace {

// Runs the grown-up notice through its own start call and checks what is left afterwards: the
// composed text, the sounds, the fade, and which place was drawn with which ponies. The click on
// OK is queued before start, because start returns only once the notice has closed.
class GrownUpNoticeTest : public noticetest::NoticeTest {
 protected:
  std::string text(const std::string& key) {
    return GetTSCStringKey(Teksty, "teksty::kucyk", key, 0);
  }
};

// OK, 40 x 20, at (530, 295).
constexpr int kOkX = 545, kOkY = 305;

TEST_F(GrownUpNoticeTest, TheBodyIsNameGrownUpTextJobTitleAndClosingText) {
  auto job = std::make_shared<TZawod>();
  job->tytulK = "Stable Girl";
  job->tytulM = "Stable Boy";
  struct Case {
    const char* sex;
    std::shared_ptr<TZawod> job;
    std::string title;
  } cases[] = {{"K", job, "Stable Girl"}, {"M", job, "Stable Boy"}, {"K", nullptr, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sex) + " " + c.title);
    frames = 0;
    sounds.clear();
    script.clear();
    // Queued after the script is cleared, so a click left from the previous case cannot close this
    // notice.
    clickAt(3, kOkX, kOkY);
    auto k = pony("FARMA", 10, 10);
    k->imie = "Bella";
    k->plec = c.sex;
    k->zawod = c.job;
    TInfoDoroslosci notice;
    ASSERT_NO_THROW(notice.start(k));
    EXPECT_EQ(notice.tekst, "Bella" + text(std::string("dorosly1") + c.sex) + c.title +
                                text("dorosly"));
    // An empty lookup would be empty on both sides of the body comparison and pass there
    // unnoticed.
    EXPECT_FALSE(text(std::string("dorosly1") + c.sex).empty());
    EXPECT_EQ(notice.tytul, text("tytulDorosly"));
    EXPECT_EQ(sounds, std::vector<int>{5});
    // OK answers during the fade-in; the window closes once faded out.
    EXPECT_FLOAT_EQ(notice.fade, 0);
    EXPECT_LE(frames, 10);
    wyczyscKucyki();
  }
}

TEST_F(GrownUpNoticeTest, ThePonysOwnPlaceStandsBehindWithItsPonies) {
  struct Case {
    const char* place;
    bool overPark;
  } cases[] = {{"PARK", true}, {"FARMA", false}, {"PRACA", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    frames = 0;
    script.clear();
    farm->draws = 0;
    countingPark->draws = 0;
    // Frame 25 keeps the notice open long enough for the more than 20 draws expected below.
    clickAt(25, kOkX, kOkY);
    auto k = pony(c.place, 10, 10);
    auto friendThere = pony(c.place, 50, 60);
    // A pony in the other place, which must stay out of the queue; for PRACA, shown over the farm,
    // it stands in the park.
    pony(std::string(c.place) == "PARK" ? "FARMA" : "PARK", 5, 5);
    TInfoDoroslosci notice;
    notice.start(k);
    const std::vector<std::shared_ptr<TKucyk>> expected{k, friendThere};
    if (c.overPark) {
      EXPECT_GT(countingPark->draws, 20);
      EXPECT_EQ(farm->draws, 0);
      EXPECT_EQ(countingPark->queued, expected);
    } else {
      EXPECT_GT(farm->draws, 20);
      EXPECT_EQ(countingPark->draws, 0);
      EXPECT_EQ(farm->queued, expected);
    }
    // Without this, the FARMA pony added in the PARK case would join the next case's queue.
    wyczyscKucyki();
  }
}

}  // namespace

}  // namespace doroslosc_gltest
