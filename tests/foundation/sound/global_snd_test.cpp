/*
 * Covers the effect side of the sound code: a table of sounds filled by Load(), channels kept by
 * slot in chn, two looping effects with channel fields of their own, and a queue of delayed
 * sounds. play() returns the started channel, or null when the volume is 0, the slot is empty or
 * the index lies outside the table. Volumes come from the global options at the moment a sound
 * starts, so the tests set soundVol first.
 */
#include "foundation/sound/global_snd.h"

#include "platform/clock.h"
#include "sound_fixture.h"

namespace {

class GlobalSndTest : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    // These files must exist before Load(), which leaves a slot null when its file is not found.
    // Six files fill the seven slots tested below, because slots 12 and 29 name the same one.
    for (const char* f : {"sfx/fx/ponys-klik-over1.ogg", "sfx/fx/ponys-oknoinfo-open.ogg",
                          "sfx/fx/ponys-shower2.ogg", "sfx/szczota.ogg",
                          "sfx/fx/ponys-race-galop1.ogg", "sfx/fx/ponys-info-bad.ogg"})
      makeOgg(f);
    globalSnd->Load();
  }
};

TEST_F(GlobalSndTest, LoadFillsFoundSlotsAndLeavesTheRestEmpty) {
  for (int slot : {0, 5, 12, 13, 25, 29, 31}) EXPECT_NE(globalSnd->sfx[slot], nullptr) << slot;
  for (int slot : {1, 2, 11, 30, 33, 34}) EXPECT_EQ(globalSnd->sfx[slot], nullptr) << slot;
  // Slots that name the same file still hold sounds of their own.
  EXPECT_NE(globalSnd->sfx[12], globalSnd->sfx[29]);

  // Holding the old sound keeps its address in use, so a different pointer after the second Load()
  // proves that a new sound was made.
  auto first = globalSnd->sfx[5];
  globalSnd->Load();
  EXPECT_NE(globalSnd->sfx[5], nullptr);
  EXPECT_NE(globalSnd->sfx[5], first);
  EXPECT_EQ(globalSnd->sfx[1], nullptr);
  EXPECT_EQ(globalSnd->sfx[34], nullptr);
}

TEST_F(GlobalSndTest, EffectVolumeRules) {
  options->soundVol = 0.0f;
  // Slot 5 is filled, so the null here comes from the zero volume alone.
  EXPECT_EQ(globalSnd->play(5), nullptr);
  options->soundVol = 0.8f;
  auto c = globalSnd->play(5);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->playing());
  EXPECT_FLOAT_EQ(c->volume(), 0.8f);
  // An empty slot plays nothing.
  EXPECT_EQ(globalSnd->play(2), nullptr);
  EXPECT_EQ(globalSnd->play(1), nullptr);
}

TEST_F(GlobalSndTest, PlaySound2KeepsOrReplacesAPlayingChannel) {
  options->soundVol = 0.6f;
  auto snd = globalSnd->sfx[13];
  auto c = playSound2(snd);
  ASSERT_NE(c, nullptr);
  // With a last argument of 0 a channel that is still playing is handed back untouched; with 1 it
  // is stopped and a new one is started.
  EXPECT_EQ(playSound2(snd, c, 0), c);
  EXPECT_TRUE(c->playing());
  auto d = playSound2(snd, c, 1);
  ASSERT_NE(d, nullptr);
  EXPECT_NE(d, c);
  EXPECT_FALSE(c->playing());
  EXPECT_TRUE(d->playing());
  // Nothing to play still stops the old channel.
  EXPECT_EQ(playSound2(nullptr, d, 1), nullptr);
  EXPECT_FALSE(d->playing());
  // A null channel must be accepted; the check is simply that the call returns.
  stopSound(nullptr);
}

TEST_F(GlobalSndTest, SlotZeroIsSilentWhileTheRaceHoldsItsChannel) {
  options->soundVol = 0.8f;
  auto gallop = globalSnd->play(13);
  ASSERT_NE(gallop, nullptr);
  // The gallop was started from slot 13 and is placed in entry 0 by hand. While it is there
  // play(0) returns null; stop(0) both ends the channel and empties the entry, which lets slot 0
  // sound again.
  globalSnd->chn[0] = gallop;
  EXPECT_EQ(globalSnd->play(0), nullptr);
  globalSnd->stop(0);
  EXPECT_EQ(globalSnd->chn[0], nullptr);
  EXPECT_FALSE(gallop->playing());
  EXPECT_NE(globalSnd->play(0), nullptr);
}

TEST_F(GlobalSndTest, LoopsStartOnceAtHalfVolume) {
  options->soundVol = 0.8f;
  struct Loop {
    // Pointers to members let the shower and brush loops go through the same checks.
    int (TGlobalSnd::*start)();
    int (TGlobalSnd::*stop)();
    ChannelPtr TGlobalSnd::*field;
  } loops[] = {{&TGlobalSnd::shower, &TGlobalSnd::stopShower, &TGlobalSnd::showerChannel},
               {&TGlobalSnd::szczotka, &TGlobalSnd::stopSzczotka, &TGlobalSnd::szczotkaChannel}};
  for (const Loop& l : loops) {
    TGlobalSnd& g = *globalSnd;
    (g.*l.start)();
    ChannelPtr first = g.*l.field;
    ASSERT_NE(first, nullptr);
    // Half of the 0.8 setting.
    EXPECT_FLOAT_EQ(first->volume(), 0.4f);
    // Repeated starts must keep the first channel; otherwise copies of the loop would pile up.
    for (int i = 0; i < 30; ++i) (g.*l.start)();
    EXPECT_EQ(g.*l.field, first);

    (g.*l.stop)();
    EXPECT_EQ(g.*l.field, nullptr);
    EXPECT_FALSE(first->playing());
    (g.*l.start)();
    ChannelPtr second = g.*l.field;
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);

    // A loop that ended by itself stays until the next start replaces it.
    second->stop();
    (g.*l.stop)();
    // Stopping clears the field only if the channel is still playing, so a finished channel
    // remains there. The next start sees that it has ended and replaces it.
    EXPECT_EQ(g.*l.field, second);
    (g.*l.start)();
    EXPECT_NE(g.*l.field, second);
    EXPECT_TRUE((g.*l.field)->playing());
    (g.*l.stop)();
  }
  // Silent settings start nothing, so the next call tries again.
  options->soundVol = 0;
  globalSnd->shower();
  EXPECT_EQ(globalSnd->showerChannel, nullptr);
}

TEST_F(GlobalSndTest, CountersStopPauseAndResume) {
  options->soundVol = 0.8f;
  auto c = globalSnd->play(13);
  globalSnd->chn[0] = c;
  globalSnd->pause(0);
  EXPECT_TRUE(c->paused());
  globalSnd->resume(0);  // no counter is ever raised, so this never resumes
  EXPECT_TRUE(c->paused());

  // The counter is already 0, so this stops the channel, paused or not, and empties the entry
  // without taking the counter to -1.
  globalSnd->decrease(0);
  EXPECT_EQ(globalSnd->chn[0], nullptr);
  EXPECT_EQ(globalSnd->counter[0], 0);
  EXPECT_FALSE(c->playing());
}

TEST_F(GlobalSndTest, SlotsOutsideTheTableAreIgnored) {
  options->soundVol = 0.8f;
  EXPECT_EQ(globalSnd->play(-1), nullptr);
  EXPECT_EQ(globalSnd->play(35), nullptr);
  EXPECT_EQ(globalSnd->play(1000), nullptr);
  auto c = globalSnd->play(13);
  // The channel sits in entries 19 and 30, which no call in the loop names. A call that strayed
  // into them could stop it or clear the entry.
  globalSnd->chn[19] = c;
  globalSnd->chn[30] = c;
  for (int i : {-1, 20, 34, 35, 99}) {
    globalSnd->stop(i);
    globalSnd->decrease(i);
    globalSnd->resume(i);
  }
  globalSnd->pause(-3);
  globalSnd->pause(35);
  EXPECT_TRUE(c->playing());
  EXPECT_FALSE(c->paused());
  EXPECT_EQ(globalSnd->chn[30], c);
  for (int v : globalSnd->counter) EXPECT_EQ(v, 0);
  // Index 19 is valid, so here the same call does take effect.
  globalSnd->stop(19);
  EXPECT_FALSE(c->playing());
}

TEST_F(GlobalSndTest, DelayedSoundsPlayOnceDue) {
  int now = 3000;
  // The lambda reads `now` by reference, so assigning to it moves the clock. The source must be
  // replaced before `now` goes out of scope.
  plat::setClockSource([&] { return now; });
  auto snd = globalSnd->sfx[5];
  TSoundQ::addSound(snd, 1000);
  TSoundQ::addSound(snd, 5000);
  TSoundQ::addSound(snd, 3000);
  TSoundQ::updateAll();
  // At 3000 only the sound due at 1000 has left: a sound is due once the clock is past its time,
  // not equal to it. The others keep the order in which they were added, not the order of their
  // times.
  ASSERT_EQ(soundQueue.size(), 2u);
  EXPECT_EQ(soundQueue.front()->timeStart, 5000);
  EXPECT_EQ(soundQueue.back()->timeStart, 3000);
  now = 3001;
  TSoundQ::updateAll();
  ASSERT_EQ(soundQueue.size(), 1u);
  EXPECT_EQ(soundQueue.front()->timeStart, 5000);
  plat::setClockSource({});
}

}  // namespace
