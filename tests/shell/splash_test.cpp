// The splash's stage machine on a fake clock, its loop's ways out, and the title music.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "foundation/gfx/deltatime.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/xml/options.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/input.h"
#include "shell/splash.h"
#include "support/temp_dir.h"

namespace {

struct LoopBound : std::runtime_error {
  LoopBound() : std::runtime_error("splash ran past its bound") {}
};

class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
    now = 5000;
    plat::setClockSource([this] { return now; });
    delta = 1;
    plat::flushKeys();
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    plat::setClockSource({});
    plat::flushKeys();
    titleMusic.reset();
    musicChn.reset();
    options.reset();
    deltatime.reset();
    plat::test::forceSilentAudio(false);
    plat::changeDir(oldDir);
  }

  // Steps the clock by `stepMs` before each frame until Draw reports the end. Returns,
  // for every stage, the stage timer's reading in its finishing frame, and counts the
  // frames each stage drew.
  void run(TLogo& logo, int stepMs, float frameDelta) {
    finishT.assign(12, -1);
    framesIn.assign(12, 0);
    for (int frame = 0; frame < 100000; ++frame) {
      now += stepMs;
      delta = frameDelta;
      int stage = logo.stage;
      int t = now - logo.timer->time;
      ++framesIn[stage];
      int r = logo.Draw();
      if (r != 0 || logo.stage != stage) finishT[stage] = t;
      if (r != 0) return;
    }
    FAIL() << "the splash never ended";
  }

  testutil::TempDir dir;
  std::string oldDir;
  int now = 0;
  std::vector<int> finishT;
  std::vector<int> framesIn;
};

TEST_F(SplashTest, ClockTimedStagesFinishOnTheirFirstFrameOverTheLimit) {
  TLogo logo;
  run(logo, 1, 1.0f);
  struct Case {
    int stage;
    int t;
  };
  // Bar: (t/100)^3 passes 529 at 809; arc: 200 ln(t/100) at 1409; letters rest 1083 ms
  // after the last one lands (letter 2 at 584, letter 3 at 561).
  const Case cases[] = {{0, 501}, {1, 501}, {2, 809}, {3, 1409}, {4, 1667},
                        {5, 1644}, {6, 501}, {7, 1001}};
  for (const Case& c : cases) EXPECT_EQ(finishT[c.stage], c.t) << "stage " << c.stage;
}

TEST_F(SplashTest, LettersLandWhenTheirTopPassesTheirRestingPlace) {
  TLogo logo;
  run(logo, 1, 1.0f);
  // Falling one pixel a millisecond from y -100 after each letter's delay; the landing
  // reading is that of the stage the letter drops in.
  const int landed[TLogo::kLetters] = {301, 401, 584, 561, 428, 336, 286};
  for (int i = 0; i < TLogo::kLetters; ++i) EXPECT_EQ(logo.lastTimer[i], landed[i]) << i;
  const int restX[TLogo::kLetters] = {140, 220, 300, 380, 500, 540, 620};
  const int restY[TLogo::kLetters] = {200, 200, 200, 200, 185, 185, 185};
  for (int i = 0; i < TLogo::kLetters; ++i) {
    EXPECT_EQ(logo.xpos[i], restX[i]);
    EXPECT_EQ(logo.ypos[i], restY[i]);
  }
}

TEST_F(SplashTest, WithoutTheMarkerThePartnerStagesPassInOneFrameEach) {
  TLogo logo;
  EXPECT_EQ(logo.showPartnerLogo, 0);
  EXPECT_EQ(logo.playLogo, nullptr);
  run(logo, 16, 1.0f);
  EXPECT_EQ(framesIn[9], 1);
  EXPECT_EQ(framesIn[10], 1);
  EXPECT_EQ(framesIn[11], 1);
  EXPECT_EQ(logo.stage, 11);
}

TEST_F(SplashTest, VeilsMoveWithDelta) {
  testutil::writeFile(dir.file("dane/showLogo.txt"), "");
  struct Case {
    float delta;
    int stage8, stage9, stage11;
  };
  // 0.05 x 2.5 is exact in binary; at 3.6 (frames of 60 ms) each veil takes 6 frames.
  const Case cases[] = {{2.5f, 8, 8, 9}, {3.6f, 6, 6, 7}};
  for (const Case& c : cases) {
    TLogo logo;
    EXPECT_EQ(logo.showPartnerLogo, 1);
    run(logo, 60, c.delta);
    EXPECT_EQ(framesIn[8], c.stage8) << c.delta;
    EXPECT_EQ(framesIn[9], c.stage9) << c.delta;
    EXPECT_EQ(framesIn[11], c.stage11) << c.delta;
    EXPECT_GE(logo.fade, 1.0f);
  }
}

TEST_F(SplashTest, PartnerLogoHoldsForOneAndAHalfSeconds) {
  plat::createDirs(dir.file("dane/showLogo.txt"));  // a folder counts as well
  TLogo logo;
  EXPECT_EQ(logo.showPartnerLogo, 1);
  run(logo, 10, 1.0f);
  EXPECT_EQ(finishT[10], 1510);
}

// The loop: Space or Enter leave it in the frame they are read, Space first.
class SplashLoopTest : public SplashTest {
 protected:
  void SetUp() override {
    SplashTest::SetUp();
    deltatime = TDeltaTime::Create(60);
    modal::frameHook = [this] {
      now += 16;
      if (++frames > 2000) throw LoopBound();
      if (frames == keyFrame) plat::test::keyEvent(keyCode, true);
    };
  }
  void TearDown() override {
    plat::test::keyEvent(32, false);
    plat::test::keyEvent(13, false);
    SplashTest::TearDown();
  }
  int frames = 0;
  int keyFrame = -1;
  int keyCode = 0;
};

TEST_F(SplashLoopTest, SpaceOrEnterEndTheSplashInTheFrameTheyAreHit) {
  for (int key : {32, 13}) {
    frames = 0;
    keyFrame = 40;
    keyCode = key;
    ASSERT_NO_THROW(Logo());
    EXPECT_EQ(frames, 40) << key;
    plat::test::keyEvent(key, false);
  }
}

TEST_F(SplashLoopTest, HitsMadeBeforeTheSplashEndItAtOnceAndEnterWaitsBehindSpace) {
  plat::test::keyEvent(32, true);
  plat::test::keyEvent(13, true);
  ASSERT_NO_THROW(Logo());
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(plat::keyHit(32), 0);
  EXPECT_EQ(plat::keyHit(13), 1);  // left for the next screen
}

TEST_F(SplashLoopTest, RunsToItsEndWithoutKeys) {
  ASSERT_NO_THROW(Logo());
  // About 8.5 s at 60 frames a second without the partner logo.
  EXPECT_GT(frames, 8000 / 16);
  EXPECT_LT(frames, 9000 / 16);
}

// Title music on a silent device: channels still keep their volume and play state.
class TitleMusicTest : public SplashTest {
 protected:
  void SetUp() override {
    SplashTest::SetUp();
    plat::test::forceSilentAudio(true);
    options = std::make_shared<TOptions>();
  }
  void writeTune() {
    std::vector<short> samples(22050);
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = static_cast<short>(8000 * std::sin(i * 0.05));
    ASSERT_TRUE(plat::createDirs(dir.file("sfx/inne")));
    ASSERT_TRUE(plat::saveOggVorbis(dir.file("sfx/inne/intr.ogg"), samples, 22050, 1));
  }
};

TEST_F(TitleMusicTest, PlaysAtAFifthOfTheMusicVolumeAndStopsWithTheSplash) {
  writeTune();
  wgrajTytulowaMuzyczke();
  ASSERT_NE(titleMusic, nullptr);
  for (float vol : {1.0f, 0.5f}) {
    options->musicVol = vol;
    zagrajTytulowaMuzyczke();
    ASSERT_NE(musicChn, nullptr);
    EXPECT_TRUE(musicChn->playing());
    EXPECT_NEAR(musicChn->volume(), 0.2f * vol, 1e-6);
    auto chn = musicChn;
    stopTytulowaMuzyczke();
    EXPECT_FALSE(chn->playing());
    EXPECT_EQ(musicChn, chn);  // the stopped channel is kept
  }
}

TEST_F(TitleMusicTest, MusicOffStartsNothingAndKeepsTheOldChannel) {
  writeTune();
  wgrajTytulowaMuzyczke();
  options->musicVol = 0.3f;
  zagrajTytulowaMuzyczke();
  auto first = musicChn;
  stopTytulowaMuzyczke();
  options->musicVol = 0;
  zagrajTytulowaMuzyczke();
  EXPECT_EQ(musicChn, first);
  EXPECT_FALSE(first->playing());
}

TEST_F(TitleMusicTest, AMissingTuneIsSilentlyLeftOut) {
  wgrajTytulowaMuzyczke();
  EXPECT_EQ(titleMusic, nullptr);
  options->musicVol = 1;
  EXPECT_EQ(zagrajTytulowaMuzyczke(), 0);
  EXPECT_EQ(musicChn, nullptr);
  EXPECT_EQ(stopTytulowaMuzyczke(), 0);
}

// The game folder the build leaves: every picture and the tune of the splash are there.
TEST_F(SplashTest, TheStarterDataHoldsEverySplashPictureAndTheTune) {
  ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
  TLogo logo;
  EXPECT_NE(logo.bmpBigRect, nullptr);
  EXPECT_NE(logo.bmpCircle, nullptr);
  ASSERT_NE(logo.bmpFrame, nullptr);
  EXPECT_NE(logo.bmpGames, nullptr);
  for (int i = 0; i < TLogo::kLetters; ++i) {
    ASSERT_NE(logo.korvane[i], nullptr) << i;
    // At rest, every letter stands inside the white frame.
    const int frameX = logo.x + 11, frameY = logo.y;
    EXPECT_GE(logo.xpos[i], frameX) << i;
    EXPECT_LE(logo.xpos[i] + logo.korvane[i]->width(), frameX + logo.bmpFrame->width()) << i;
    EXPECT_LE(logo.ypos[i] + logo.korvane[i]->height(), frameY + logo.bmpFrame->height()) << i;
  }
  // No partner marker ships, but its logo does, for a marker placed by hand.
  EXPECT_EQ(logo.showPartnerLogo, 0);
  EXPECT_EQ(plat::fileType("gfx/play2.jpg"), plat::kFile);
  wgrajTytulowaMuzyczke();
  EXPECT_NE(titleMusic, nullptr);
}

}  // namespace
