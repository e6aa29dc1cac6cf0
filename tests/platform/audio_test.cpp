/*
 * Runs the audio layer of plat against OpenAL's null output, so real sources mix in real time
 * without being heard. The fixture gives its tests a freshly opened device, and the sounds are
 * mostly sine tones encoded to Ogg files on the spot and loaded back. Tests then drive a channel
 * through play, pause, volume and stop, and read its gain to tell whether it holds a real source
 * (0 or more) or runs silently (-1). Others feed damaged or hand-built bytes to the decoders, fork
 * children while the mixer runs, or replace the clock so that silent channels can be timed
 * exactly. The last tests check the Ogg encoder without the fixture.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "support/temp_dir.h"

namespace {

// OpenAL reads its driver list once, at its first call: set the silent null output before
// anything in this process touches audio.
const bool kNullDriver = [] {
  // This runs while the program's globals are initialised, before main. The last argument, 1,
  // replaces a value already in the environment, so a developer's own setting cannot send the
  // tones to real speakers.
  setenv("ALSOFT_DRIVERS", "null", 1);
  return true;
}();

// Samples are interleaved by channel, and channel c sounds at hz * (c + 1), so in stereo the right
// side is an octave above the left and a swapped or merged channel changes the wave. The peak of
// 12000 stays well inside the range of a short. The frame count rounds down: 11025 Hz for 50 ms
// gives 551 frames, not 551.25.
std::vector<short> tone(int rate, int channels, int ms, double hz = 440.0) {
  std::size_t frames = static_cast<std::size_t>(rate) * static_cast<std::size_t>(ms) / 1000;
  std::vector<short> s(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      s[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
          static_cast<short>(12000 * std::sin(2 * M_PI * hz * (c + 1) * double(i) / rate));
  return s;
}

using Clock = std::chrono::steady_clock;

// Waits (bounded) until the channel stops playing; returns how long that took.
std::chrono::milliseconds waitUntilDone(const plat::Channel& c, int limitMs = 30000) {
  auto start = Clock::now();
  // Reaching the limit ends the wait without any failure, so a caller has to check playing() again
  // afterwards to tell a finished sound from a stuck one.
  while (c.playing() && Clock::now() - start < std::chrono::milliseconds(limitMs))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kNullDriver);
    // Forced silence has to be lifted before audioAvailable() below, or the check for an open
    // device would fail.
    plat::test::forceSilentAudio(false);
    plat::shutdownAudio();  // each test starts on a fresh device with an empty source pool
    ASSERT_TRUE(plat::audioAvailable()) << "OpenAL's null output should open";
  }
  // Undoes the global switches even when a test stops early at a failed ASSERT. The clock source
  // matters most: a test installs a lambda that refers to its own local variable, which is gone
  // once the test body returns.
  void TearDown() override {
    plat::test::forceSilentAudio(false);
    plat::setClockSource({});
  }

  // An Ogg file holding a tone of `ms` milliseconds.
  std::string oggTone(const std::string& name, int ms, int channels = 1, int rate = 44100) {
    // A failed save is recorded by EXPECT, but the path is returned all the same, so the test
    // carries on and its load then fails too.
    std::string path = dir.file(name);
    EXPECT_TRUE(plat::saveOggVorbis(path, tone(rate, channels, ms), rate, channels));
    return path;
  }

  testutil::TempDir dir;
};

TEST_F(AudioTest, OneShotPlaysThenEndsByItself) {
  // The second argument selects looping: 0 plays once, 1 repeats until stopped. Calls that leave
  // it out get a one-shot.
  auto snd = plat::loadSound(oggTone("beep.ogg", 100), 0);
  ASSERT_TRUE(snd);
  // Timed from before the start: the device mixes in real time, so however loaded the
  // machine, a whole 100 ms sound cannot have ended sooner than that after it.
  const auto started = Clock::now();
  auto ch = plat::playSound(snd);
  ASSERT_TRUE(ch);
  EXPECT_TRUE(ch->playing());
  EXPECT_FALSE(ch->paused());
  EXPECT_GE(plat::test::sourceGain(*ch), 0.f) << "should play on a real source";
  waitUntilDone(*ch);
  EXPECT_FALSE(ch->playing()) << "a one-shot sound never ended";
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
  // The bound sits 40 ms under the nominal length, as slack for timing.
  EXPECT_GE(took.count(), 60) << "a 100 ms sound ended too early";
}

TEST_F(AudioTest, LoopPlaysPastItsLengthUntilStopped) {
  auto snd = plat::loadSound(oggTone("loop.ogg", 100), 1);
  ASSERT_TRUE(snd);
  auto ch = plat::playSound(snd);
  // Three and a half lengths of the 100 ms sound, so only a channel that really loops is still
  // playing.
  sleepMs(350);
  EXPECT_TRUE(ch->playing());
  ch->stop();
  EXPECT_FALSE(ch->playing());
  ch->resume();  // a stopped channel stays stopped
  EXPECT_FALSE(ch->playing());
}

TEST_F(AudioTest, StopEndsAOneShotAtOnce) {
  // The sound lasts a full second, so playing() turning false right after stop() comes from the
  // stop and not from the sound running out.
  auto ch = plat::playSound(plat::loadSound(oggTone("long.ogg", 1000)));
  ASSERT_TRUE(ch->playing());
  ch->stop();
  EXPECT_FALSE(ch->playing());
  EXPECT_FALSE(ch->paused());
}

TEST_F(AudioTest, PauseFreezesAndResumeContinues) {
  auto ch = plat::playSound(plat::loadSound(oggTone("short.ogg", 150)));
  ch->pause();
  EXPECT_TRUE(ch->paused());
  EXPECT_TRUE(ch->playing()) << "a paused channel still counts as playing";
  sleepMs(300);  // twice the sound's length
  EXPECT_TRUE(ch->playing());
  EXPECT_TRUE(ch->paused());
  ch->resume();
  EXPECT_FALSE(ch->paused());
  EXPECT_TRUE(ch->playing());
  waitUntilDone(*ch);
  EXPECT_FALSE(ch->playing());
  ch->pause();  // pausing a finished channel does nothing
  EXPECT_FALSE(ch->paused());
}

TEST_F(AudioTest, VolumeIsClampedAndAppliedToTheSource) {
  // Looping keeps the channel on its source for the whole table of volumes, so sourceGain has a
  // live source to read each time.
  auto snd = plat::loadSound(oggTone("vol.ogg", 500), 1);
  auto ch = plat::playSound(snd);
  EXPECT_FLOAT_EQ(ch->volume(), 1.f);
  // Volumes are held to the range 0 to 1. NaN needs its own handling, since it compares false with
  // both bounds and would pass through an ordinary clamp; here it must come out as 0.
  struct Case {
    float in, out;
  } cases[] = {{0.5f, 0.5f},
               {1.5f, 1.f},
               {-0.2f, 0.f},
               {0.25f, 0.25f},
               {std::numeric_limits<float>::quiet_NaN(), 0.f},
               {std::numeric_limits<float>::infinity(), 1.f}};
  for (const Case& c : cases) {
    // Both the remembered volume and the gain on the OpenAL source are checked, because either
    // could be clamped without the other.
    ch->setVolume(c.in);
    EXPECT_FLOAT_EQ(ch->volume(), c.out) << c.in;
    EXPECT_FLOAT_EQ(plat::test::sourceGain(*ch), c.out) << c.in;
  }
  ch->stop();
}

TEST_F(AudioTest, UnreadableFilesGiveNoSound) {
  std::vector<short> pcm;
  int rate = 0, channels = 0;
  std::string ogg = testutil::readFile(oggTone("good.ogg", 200));
  // Audio pages begin at the third page: the first holds the identification header, the
  // second the comment and setup headers.
  std::size_t second = ogg.find("OggS", 4);
  // Searching from 4 bytes past a marker skips that marker itself. The offset found is where the
  // headers end: cutting there leaves complete headers and no audio, and cutting one byte earlier
  // damages the setup header.
  std::size_t audio = ogg.find("OggS", second + 4);
  ASSERT_NE(audio, std::string::npos);

  // The bytes are held in a std::string because WAV headers contain zeros. The last two cases pass
  // explicit lengths, 36 and 50, since a string built from a bare literal stops at its first zero
  // byte.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "this is not a sound file at all\n"},
      {"magic only", "OggS"},
      {"ogg magic then garbage", "OggS" + std::string(500, '\x5a')},
      {"cut in first page", ogg.substr(0, 40)},
      {"cut in setup header", ogg.substr(0, audio - 1)},
      {"headers without audio", ogg.substr(0, audio)},
      {"riff garbage", "RIFF\x10\0\0\0WAVEfmt \xff\xff\xff\xff"},
      {"wav without data chunk",
       std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0"
                   "\x10\0",
                   36)},
      {"wav 24-bit",
       std::string("RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x03\0"
                   "\x18\0data\x06\0\0\0\1\2\3\4\5\6",
                   50)},
  };
  for (const Case& c : cases) {
    std::string path = dir.file("bad.bin");
    testutil::writeFile(path, c.bytes);
    EXPECT_FALSE(plat::loadSound(path)) << c.name;
    EXPECT_FALSE(plat::decodeSound(c.bytes.data(), c.bytes.size(), pcm, rate, channels)) << c.name;
  }
  EXPECT_FALSE(plat::loadSound(dir.file("missing.ogg")));
  EXPECT_FALSE(plat::loadSound(dir.path())) << "a folder";
  // A null sound gives a null channel, so the result of a failed load can be passed straight to
  // playSound.
  EXPECT_FALSE(plat::playSound(nullptr));
}

TEST_F(AudioTest, OggCutInTheAudioKeepsWhatIsThere) {
  std::string ogg = testutil::readFile(oggTone("whole.ogg", 5000));
  std::vector<short> whole, part;
  int rate = 0, channels = 0;
  ASSERT_TRUE(plat::decodeSound(ogg.data(), ogg.size(), whole, rate, channels));
  // Cut inside the last page; the pages before it hold audio.
  std::size_t audio = ogg.find("OggS", ogg.find("OggS", 4) + 4);
  std::size_t last = ogg.rfind("OggS");
  // Makes sure at least one whole audio page lies before the cut. With a single audio page,
  // nothing might be left to decode and the checks below would prove nothing. The five-second tone
  // is there to fill several pages.
  ASSERT_GT(last, audio);
  std::string cut = ogg.substr(0, last + 40);
  ASSERT_TRUE(plat::decodeSound(cut.data(), cut.size(), part, rate, channels));
  EXPECT_GT(part.size(), 0u);
  EXPECT_LT(part.size(), whole.size());
  testutil::writeFile(dir.file("cut.ogg"), cut);
  EXPECT_TRUE(plat::loadSound(dir.file("cut.ogg")));
}

// Masking turns a negative sample into its two's complement bytes: -1000 is 0xFC18 and gives 0x18,
// 0xFC. The braces build the string from a list of chars, so zero bytes are kept.
std::string le16(int v) { return {char(v & 0xff), char((v >> 8) & 0xff)}; }
std::string le32(unsigned v) {
  return {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
}
// dataLen is written into the data chunk's header as given, separately from the real size of data,
// so a test can announce more bytes than it supplies. The format chunk comes to 16 bytes; for
// 16-bit stereo at 22050 Hz it holds a byte rate of 88200 and a frame size of 4.
std::string wav(int channels, int bits, int rate, const std::string& data, unsigned dataLen) {
  std::string fmt = le16(1) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8) +
                    le16(channels * bits / 8) + le16(bits);
  // An odd-sized chunk before the format checks the padding rule.
  std::string body = "WAVE" + std::string("LIST") + le32(3) + "abc" + '\0' + "fmt " +
                     le32(fmt.size()) + fmt + "data" + le32(dataLen) + data;
  return "RIFF" + le32(body.size()) + body;
}

TEST_F(AudioTest, WavPcmIsDecodedByContent) {
  std::vector<short> pcm;
  int rate = 0, channels = 0;
  // 16-bit stereo: two frames.
  std::string w16 = wav(2, 16, 22050, le16(1000) + le16(-1000) + le16(32767) + le16(-32768), 8);
  ASSERT_TRUE(plat::decodeSound(w16.data(), w16.size(), pcm, rate, channels));
  EXPECT_EQ(rate, 22050);
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(pcm, (std::vector<short>{1000, -1000, 32767, -32768}));
  // 8-bit is unsigned around 128.
  std::string w8 = wav(1, 8, 8000, std::string("\x80\xff\x00", 3), 3);
  // The same pcm vector is passed again, so the comparison below also shows that decoding replaces
  // the old contents instead of appending to them.
  ASSERT_TRUE(plat::decodeSound(w8.data(), w8.size(), pcm, rate, channels));
  EXPECT_EQ(channels, 1);
  // Each byte becomes (value - 128) * 256: 0x80 gives 0, 0xff gives 32512 and 0x00 gives -32768.
  EXPECT_EQ(pcm, (std::vector<short>{0, 127 * 256, -128 * 256}));
  // A data chunk longer than the file keeps the whole frames present.
  std::string cut = wav(2, 16, 22050, le16(5) + le16(6) + le16(7), 4000);
  ASSERT_TRUE(plat::decodeSound(cut.data(), cut.size(), pcm, rate, channels));
  // A stereo 16-bit frame takes 4 bytes. Of the 6 bytes present only the first 4 make a whole
  // frame, so the lone sample 7 is dropped.
  EXPECT_EQ(pcm, (std::vector<short>{5, 6}));
  // The loader recognises the content whatever the file is called.
  testutil::writeFile(dir.file("click.ogg"), w16);
  auto snd = plat::loadSound(dir.file("click.ogg"));
  ASSERT_TRUE(snd);
  EXPECT_TRUE(plat::playSound(snd));
}

TEST_F(AudioTest, ManyPlaysReuseSourcesAndCutTheOldestOneShots) {
  // Started before the one-shots, the loop is the oldest channel of all, so a pool that simply
  // took the oldest source would cut it first.
  auto loop = plat::playSound(plat::loadSound(oggTone("bed.ogg", 100), 1));
  auto snd = plat::loadSound(oggTone("click.ogg", 3000));
  std::vector<std::shared_ptr<plat::Channel>> chans;
  for (int i = 0; i < 300; ++i) {
    chans.push_back(plat::playSound(snd));
    ASSERT_TRUE(chans.back());
  }
  EXPECT_TRUE(loop->playing()) << "loops are never taken over";
  EXPECT_GE(plat::test::sourceGain(*loop), 0.f);
  int playing = 0, firstPlaying = -1;
  for (int i = 0; i < 300; ++i) {
    if (chans[i]->playing()) {
      ++playing;
      if (firstPlaying < 0) firstPlaying = i;
    }
  }
  // The pool holds 64 sources: the loop and the 63 newest one-shots.
  EXPECT_EQ(playing, 63);
  // Indices 237 to 299 are exactly 63 channels. With 63 playing and none below 237, the survivors
  // must be the newest ones without a gap.
  EXPECT_EQ(firstPlaying, 300 - 63);
  EXPECT_GE(plat::test::sourceGain(*chans.back()), 0.f);
  loop->stop();
  for (auto& c : chans) c->stop();
  EXPECT_GE(plat::test::sourceGain(*plat::playSound(snd)), 0.f) << "sources come back";
}

TEST_F(AudioTest, AChannelWhoseSourceWasReusedIgnoresCalls) {
  auto beep = plat::loadSound(oggTone("beep.ogg", 60));
  auto old = plat::playSound(beep);
  waitUntilDone(*old);
  ASSERT_FALSE(old->playing());
  // Every idle source goes to new plays, so this one takes the old channel's source.
  auto loop = plat::playSound(plat::loadSound(oggTone("loop.ogg", 100), 1));
  // Each call through the stale handle would show on the loop if it reached the shared source: a
  // gain of 0.1, a pause, or an end to playback. The checks on the loop below look for all three.
  old->setVolume(0.1f);
  old->pause();
  old->resume();
  EXPECT_FALSE(old->playing());
  EXPECT_FALSE(old->paused());
  old->stop();
  EXPECT_TRUE(loop->playing());
  EXPECT_FALSE(loop->paused());
  EXPECT_FLOAT_EQ(plat::test::sourceGain(*loop), 1.f);
  loop->stop();
}

TEST_F(AudioTest, ASoundDroppedWhilePlayingPlaysOn) {
  auto snd = plat::loadSound(oggTone("drop.ogg", 100));
  auto ch = plat::playSound(snd);
  // Drops the test's only reference to the sound, so whatever playback still needs has to be kept
  // alive without it.
  snd.reset();
  EXPECT_TRUE(ch->playing());
  waitUntilDone(*ch);
  EXPECT_FALSE(ch->playing());
  // Its source is free again.
  auto next = plat::playSound(plat::loadSound(oggTone("next.ogg", 100)));
  EXPECT_GE(plat::test::sourceGain(*next), 0.f);
}

TEST_F(AudioTest, ShutdownLeavesSoundsAndChannelsUsable) {
  auto snd = plat::loadSound(oggTone("s.ogg", 100), 1);
  auto ch = plat::playSound(snd);
  plat::shutdownAudio();
  // A second shutdown with no device open must do nothing.
  plat::shutdownAudio();
  EXPECT_FALSE(ch->playing());
  ch->setVolume(0.3f);
  // The channel remembers its volume itself, so the setting still works after its source is gone.
  EXPECT_FLOAT_EQ(ch->volume(), 0.3f);
  ch->pause();
  ch->resume();
  ch->stop();
  EXPECT_EQ(plat::test::sourceGain(*ch), -1.f);
  // The next call opens the device again; the old sound plays on a silent channel.
  auto again = plat::playSound(snd);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->playing());
  // A sound loaded before the shutdown gets no source on the new device, though its channel still
  // reports playing. Only a sound loaded afterwards, such as the one below, is heard through a
  // real source.
  EXPECT_EQ(plat::test::sourceGain(*again), -1.f);
  auto fresh = plat::playSound(plat::loadSound(oggTone("t.ogg", 100)));
  EXPECT_GE(plat::test::sourceGain(*fresh), 0.f);
  plat::shutdownAudio();
  // Sounds and channels may outlive the device, so releasing them after the shutdown must not
  // touch what was already closed.
  snd.reset();
  ch.reset();
  again.reset();
}

// A process forked while sounds play (the test programs fork to run the platform once per
// child) has no mixing thread: shutting audio down there must not wait for it, nor touch
// the parent's device. Each child gets two seconds before it counts as hung.
TEST_F(AudioTest, AForkedProcessEndsWithoutWaitingForTheParentsMixer) {
  std::vector<std::shared_ptr<plat::Channel>> playing;
  for (int i = 0; i < 8; ++i) {
    auto snd = plat::loadSound(oggTone("m" + std::to_string(i) + ".ogg", 200), 1);
    playing.push_back(plat::playSound(snd));
  }
  int hung = 0, failed = 0;
  // Many forks raise the chance of catching the mixer at an awkward moment, such as holding a
  // lock. The child would inherit that lock held, with no thread to release it.
  for (int i = 0; i < 200; ++i) {
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      // No handler is installed, so SIGALRM kills a stuck child, and the parent can count that
      // apart from a child that ended with a wrong status.
      alarm(2);
      plat::shutdownAudio();
      // _exit skips the exit handlers and static destructors copied from the parent. Status 0
      // means that audio stays unavailable in the child, even after its own shutdown.
      _exit(plat::audioAvailable() ? 1 : 0);
    }
    int ws = 0;
    waitpid(pid, &ws, 0);
    if (WIFSIGNALED(ws) && WTERMSIG(ws) == SIGALRM)
      ++hung;
    else if (!WIFEXITED(ws) || WEXITSTATUS(ws) != 0)
      ++failed;
  }
  EXPECT_EQ(hung, 0);
  EXPECT_EQ(failed, 0) << "a forked process should stay silent";
  // The parent's device plays on.
  for (auto& ch : playing) EXPECT_TRUE(ch->playing());
  EXPECT_GE(plat::test::sourceGain(*playing[0]), 0.f);
}

TEST_F(AudioTest, WithoutADeviceChannelsRunByTheClock) {
  int now = 1000;
  plat::setClockSource([&now] { return now; });
  plat::test::forceSilentAudio(true);
  EXPECT_FALSE(plat::audioAvailable());
  auto once = plat::loadSound(oggTone("once.ogg", 100));
  auto loop = plat::loadSound(oggTone("loop.ogg", 100), 1);
  ASSERT_TRUE(once);
  ASSERT_TRUE(loop);

  auto a = plat::playSound(once);
  auto b = plat::playSound(loop);
  EXPECT_EQ(plat::test::sourceGain(*a), -1.f);
  a->setVolume(2.f);
  EXPECT_FLOAT_EQ(a->volume(), 1.f);
  now = 1099;
  EXPECT_TRUE(a->playing());
  // Asking at 1099 must not change the channel, as the clock now steps back to 1050 and the pause
  // has to count just 50 ms as played.
  now = 1050;
  a->pause();
  EXPECT_TRUE(a->paused());
  now = 9000;
  EXPECT_TRUE(a->playing()) << "time stands still while paused";
  // Resumed at 9000 with 50 ms left, the sound ends at 9050, which the checks at 9049 and 9051
  // enclose.
  a->resume();
  now = 9049;
  EXPECT_TRUE(a->playing());
  now = 9051;
  EXPECT_FALSE(a->playing());

  now = 1000000;
  EXPECT_TRUE(b->playing());
  b->stop();
  EXPECT_FALSE(b->playing());

  auto c = plat::playSound(once);
  // The clock has not moved since this play began, so only stop() can end it.
  c->stop();
  EXPECT_FALSE(c->playing());
}

TEST(OggVorbisTest, RoundTripKeepsFormatLengthAndSignal) {
  testutil::TempDir dir;
  struct Case {
    int rate, channels, ms;
  } cases[] = {{44100, 1, 250}, {22050, 2, 300}, {11025, 1, 50}};
  for (const Case& c : cases) {
    std::vector<short> in = tone(c.rate, c.channels, c.ms);
    std::string path = dir.file("rt.ogg");
    ASSERT_TRUE(plat::saveOggVorbis(path, in, c.rate, c.channels, 0.5f)) << c.rate;
    std::vector<short> out;
    int rate = 0, channels = 0;
    ASSERT_TRUE(plat::decodeOggVorbis(path, out, rate, channels)) << c.rate;
    EXPECT_EQ(rate, c.rate);
    EXPECT_EQ(channels, c.channels);
    // The length may differ by one percent: the first case has 11025 samples, so about 110 either
    // way.
    ASSERT_NEAR(double(out.size()), double(in.size()), in.size() * 0.01) << c.rate;
    // The decoded wave follows the original closely.
    double dot = 0, a = 0, b = 0;
    for (std::size_t i = 0; i < std::min(in.size(), out.size()); ++i) {
      // The products are summed as doubles, since squares of up to 144 million would overflow an
      // int after about 15 samples.
      dot += double(in[i]) * out[i];
      a += double(in[i]) * in[i];
      b += double(out[i]) * out[i];
    }
    // This normalised correlation is 1 for waves of the same shape whatever their loudness, so the
    // next check compares the levels separately. It also catches a shift in time: at 44100 Hz a
    // 440 Hz period is about 100 samples, and a delay of 25 would bring the result close to 0.
    EXPECT_GT(dot / std::sqrt(a * b), 0.95) << c.rate;
    EXPECT_NEAR(std::sqrt(b / a), 1.0, 0.1) << c.rate;
  }
}

TEST(OggVorbisTest, EncoderRejectsBadInput) {
  testutil::TempDir dir;
  std::vector<short> mono = tone(44100, 1, 10);
  // 101 samples in two channels would be 50 and a half frames.
  std::vector<short> odd(101, 0);
  EXPECT_FALSE(plat::saveOggVorbis(dir.file("a.ogg"), mono, 44100, 0));
  EXPECT_FALSE(plat::saveOggVorbis(dir.file("a.ogg"), mono, 44100, 3));
  EXPECT_FALSE(plat::saveOggVorbis(dir.file("a.ogg"), mono, 0, 1));
  EXPECT_FALSE(plat::saveOggVorbis(dir.file("a.ogg"), odd, 44100, 2)) << "half a frame";
  // The encoder does not create missing folders; it reports failure.
  EXPECT_FALSE(plat::saveOggVorbis(dir.file("no/such/dir/a.ogg"), mono, 44100, 1));
  std::vector<short> out;
  int rate = 0, channels = 0;
  EXPECT_FALSE(plat::decodeOggVorbis(dir.file("missing.ogg"), out, rate, channels));
}

}  // namespace
