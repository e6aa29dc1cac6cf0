/*
 * Follows background music from a screen's playMusic() through the stream it keeps to the song
 * cached in songManager, which holds the actual channel. Screens that ask for the same path share
 * one song and therefore one channel. The global muzykaLokalizacja names the screen whose music is
 * current; globalMusicUpdate2() and globalMusicStop() use it to choose what to act on. A screen's
 * muzykaGra flag marks its music as started and blocks a second start until the stop clears it.
 */
#include "foundation/sound/music.h"

#include <functional>

#include "contests/beauty_contest.h"
#include "contests/wyscigi.h"
#include "farm/farma.h"
#include "park/park.h"
#include "park/wesele.h"
#include "ponies/garderoba.h"
#include "ponies/tworzenie_kuca.h"
#include "shell/main_menu.h"
#include "sound_fixture.h"

namespace {

class MusicTest : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    // Song 2 is left out on purpose of the list, and the race screen's song has no file in these
    // tests, which MissingSongPrintsNullMuzaOnEveryUpdate relies on.
    for (int n : {1, 3, 4, 5, 6}) makeOgg("sfx/ponys-song" + std::to_string(n) + ".ogg", 30 + n);
    farma = std::make_shared<TFarma>();
    park = std::make_shared<TPark>();
    wesele = std::make_shared<TWesele>();
    garderoba = std::make_shared<TGarderoba>();
    tworzenie = std::make_shared<TTworzenieKuca>();
    konkursPieknosci = std::make_shared<TBeautyContest>();
    wyscigi = std::make_shared<TWyscigi>();
    mainMenu = std::make_shared<TMainMenu>();
  }
  void TearDown() override {
    // Going through the cache reaches every song's current channel, whichever screen started it,
    // and has to happen while songManager still exists.
    for (const auto& song : songManager->songsList)
      if (song->c) song->c->stop();
    farma.reset();
    park.reset();
    wesele.reset();
    garderoba.reset();
    tworzenie.reset();
    konkursPieknosci.reset();
    wyscigi.reset();
    mainMenu.reset();
    SoundFixture::TearDown();
  }

  // Gives an empty name for a missing stream or song, so a comparison fails instead of
  // dereferencing null.
  static std::string song(const std::shared_ptr<TAudioStream>& s) {
    return s && s->mf ? s->mf->name : "";
  }
  static bool sounding(const std::shared_ptr<TAudioStream>& s) {
    return s && s->mf && s->mf->c && s->mf->c->playing();
  }
};

TEST_F(MusicTest, FarmParkAndWeddingRotateThroughThreeSongs) {
  EXPECT_EQ(songManager->musicnum, 1);
  std::vector<std::string> played;
  for (int round = 0; round < 2; ++round) {
    farma->playMusic();
    played.push_back(song(farma->muzyka));
    EXPECT_EQ(muzykaLokalizacja, "FARMA");
    // Without this stop the farm's flag would still be set in the second round and its playMusic()
    // would do nothing.
    globalMusicStop();
    park->playMusic();
    played.push_back(song(park->muzyka));
    EXPECT_EQ(muzykaLokalizacja, "PARK");
    globalMusicStop();
    wesele->playMusic();
    played.push_back(song(wesele->muzyka));
    EXPECT_EQ(muzykaLokalizacja, "WESELE");
    globalMusicStop();
  }
  const std::vector<std::string> want = {"sfx/ponys-song6.ogg", "sfx/ponys-song4.ogg",
                                         "sfx/ponys-song5.ogg", "sfx/ponys-song6.ogg",
                                         "sfx/ponys-song4.ogg", "sfx/ponys-song5.ogg"};
  EXPECT_EQ(played, want);
  // A start while the music is marked as playing changes nothing.
  farma->playMusic();
  auto stream = farma->muzyka;
  farma->playMusic();
  EXPECT_EQ(farma->muzyka, stream);
  // Six starts are two full turns of three and bring musicnum back to 1. The farm's next start
  // makes it 2, and the ignored one must not advance it.
  EXPECT_EQ(songManager->musicnum, 2);
}

TEST_F(MusicTest, SongStartsAtMusicVolumeTimesAskedVolume) {
  options->musicVol = 0.8f;
  auto s = playMusicStream("sfx/ponys-song1.ogg", 1, 0.5f);
  ASSERT_TRUE(sounding(s));
  // 0.8 from the settings times the 0.5 asked for.
  EXPECT_FLOAT_EQ(s->mf->c->volume(), 0.4f);
  EXPECT_EQ(s->mf->isLoaded, 1);
  // The cache is keyed by the exact path.
  EXPECT_EQ(songManager->findSong("sfx/ponys-song1.ogg"), s->mf);
  EXPECT_EQ(songManager->findSong("SFX/PONYS-SONG1.OGG"), nullptr);
}

TEST_F(MusicTest, SilentStartComesInWithTheSettings) {
  options->musicVol = 0.0f;
  farma->playMusic();
  ASSERT_NE(farma->muzyka, nullptr);
  ASSERT_NE(farma->muzyka->mf, nullptr);
  // At volume 0 the stream and its song are set up but no channel is started.
  EXPECT_EQ(farma->muzyka->mf->c, nullptr);

  options->musicVol = 0.5f;
  testing::internal::CaptureStdout();
  // Finding no channel and a volume above 0, the update starts the song and reports it once; the
  // next update finds it playing and prints nothing.
  globalMusicUpdate2();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "OK MUZA\n");
  ASSERT_TRUE(sounding(farma->muzyka));
  EXPECT_FLOAT_EQ(farma->muzyka->mf->c->volume(), 0.5f);

  testing::internal::CaptureStdout();
  globalMusicUpdate2();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  // Volume 0 keeps the song playing, silently.
  setStreamVolume(farma->muzyka, 0.0f);
  EXPECT_TRUE(sounding(farma->muzyka));
  EXPECT_FLOAT_EQ(farma->muzyka->mf->c->volume(), 0.0f);
}

TEST_F(MusicTest, MissingSongPrintsNullMuzaOnEveryUpdate) {
  wyscigi->playMusic();
  ASSERT_NE(wyscigi->muzyka->mf, nullptr);
  EXPECT_EQ(wyscigi->muzyka->mf->s, nullptr);
  // isLoaded records that loading was tried, not that it worked: the sound itself is null.
  EXPECT_EQ(wyscigi->muzyka->mf->isLoaded, 1);
  testing::internal::CaptureStdout();
  globalMusicUpdate2();
  globalMusicUpdate2();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "NULL MUZA\nNULL MUZA\n");
  // At volume 0 the update does not try to start the song, so the message stops too.
  options->musicVol = 0;
  testing::internal::CaptureStdout();
  globalMusicUpdate2();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(MusicTest, RestartingASongStopsItsPreviousChannel) {
  garderoba->playMusic();
  auto first = garderoba->music->mf->c;
  ASSERT_NE(first, nullptr);
  tworzenie->playMusic();
  // Both screens use the same path, so the cache gives them one song. Starting it again stops the
  // channel that the first screen had started.
  EXPECT_EQ(tworzenie->music->mf, garderoba->music->mf);
  auto second = tworzenie->music->mf->c;
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->playing());
  EXPECT_TRUE(second->playing());
  // Either stream reaches the song's latest channel.
  garderoba->music->stop();
  EXPECT_FALSE(second->playing());
  EXPECT_EQ(songManager->songsList.size(), 1u);
}

TEST_F(MusicTest, StopFollowsTheLocationExactly) {
  farma->playMusic();
  ASSERT_TRUE(sounding(farma->muzyka));
  // The comparison is case-sensitive, so this matches no screen: the farm plays on, yet the
  // location is still cleared.
  muzykaLokalizacja = "farma";
  globalMusicStop();
  EXPECT_TRUE(sounding(farma->muzyka));
  EXPECT_EQ(farma->muzykaGra, 1);
  EXPECT_EQ(muzykaLokalizacja, "");

  // With the location now empty there is nothing to match, so this stop leaves the farm playing as
  // well.
  globalMusicStop();
  EXPECT_TRUE(sounding(farma->muzyka));

  muzykaLokalizacja = "FARMA";
  globalMusicStop();
  EXPECT_FALSE(sounding(farma->muzyka));
  EXPECT_EQ(farma->muzykaGra, 0);
  EXPECT_EQ(muzykaLokalizacja, "");
  // The stopped stream stays; play() does not start the song again.
  ASSERT_NE(farma->muzyka, nullptr);
  farma->muzyka->play();
  EXPECT_FALSE(sounding(farma->muzyka));
}

TEST_F(MusicTest, EveryLocationStopsItsOwnScreen) {
  struct Screen {
    const char* where;
    // The screens have unrelated types, so small functions wrap the start and the flag; they read
    // the globals when called.
    std::function<void()> start;
    std::function<int()> playing;
  } screens[] = {
      {"TITLE", [] { mainMenu->playMusic(); }, [] { return mainMenu->muzykaGra; }},
      {"KONKURS", [] { konkursPieknosci->playMusic(); },
       [] { return konkursPieknosci->muzykaGra; }},
      {"WYSCIGI", [] { wyscigi->playMusic(); }, [] { return wyscigi->muzykaGra; }},
      {"GARDEROBA", [] { garderoba->playMusic(); }, [] { return garderoba->muzykaGra; }},
      {"PARK", [] { park->updateMusic(); }, [] { return park->muzykaGra; }},
  };
  for (const Screen& s : screens) {
    s.start();
    EXPECT_EQ(muzykaLokalizacja, s.where);
    // The flag means that music was requested, not that it is heard: the race sets it although its
    // song has no file.
    EXPECT_EQ(s.playing(), 1) << s.where;
    globalMusicStop();
    EXPECT_EQ(s.playing(), 0) << s.where;
    EXPECT_EQ(muzykaLokalizacja, "");
  }
  EXPECT_FALSE(sounding(mainMenu->muzyka));
  EXPECT_FALSE(sounding(konkursPieknosci->muzyka));
  EXPECT_FALSE(sounding(garderoba->music));
}

TEST_F(MusicTest, ParkUpdateFollowsTheSettingsOncePlaying) {
  park->updateMusic();
  ASSERT_TRUE(sounding(park->muzyka));
  options->musicVol = 0.2f;
  // The first call started the music; once it plays, the same call copies the current setting to
  // the channel.
  park->updateMusic();
  EXPECT_FLOAT_EQ(park->muzyka->mf->c->volume(), 0.2f);
}

TEST_F(MusicTest, ScreensWithoutAStreamAreSkipped) {
  muzykaLokalizacja = "TITLE";
  // The location still names the title screen, so both calls below meet a null menu. They must
  // skip it, and the stop must still clear the location.
  mainMenu.reset();
  testing::internal::CaptureStdout();
  globalMusicUpdate2();
  globalMusicStop();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(muzykaLokalizacja, "");
}

TEST_F(MusicTest, NoMusicSwitchGivesSilentStreams) {
  noMusic = 1;
  auto s = playMusicStream("sfx/ponys-song1.ogg", 1, 1.0f);
  ASSERT_NE(s, nullptr);
  // With no song behind it, the stream's setVolume() and stop() have nothing to act on and return
  // 0.
  EXPECT_EQ(s->mf, nullptr);
  EXPECT_EQ(s->setVolume(1), 0);
  EXPECT_EQ(s->stop(), 0);
  EXPECT_TRUE(songManager->songsList.empty());
  // The switch is global and would outlive this test.
  noMusic = 0;
}

}  // namespace
