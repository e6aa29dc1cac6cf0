// Sound effects: the 35-slot effect table, the effect player that applies the effect
// volume of the settings, and a queue of delayed sounds.
#pragma once
#include <array>
#include <functional>
#include <list>
#include <memory>

namespace plat {
class Sound;
class Channel;
}  // namespace plat

using SoundPtr = std::shared_ptr<plat::Sound>;
using ChannelPtr = std::shared_ptr<plat::Channel>;

// Plays `sound` at the effect volume on a new channel. A still-playing `channel` is
// returned as it is unless `force` is set; otherwise it is stopped first. Null when
// nothing starts (no sound, or an effect volume of 0).
ChannelPtr playSound2(const SoundPtr& sound, const ChannelPtr& channel = nullptr, int force = 0);
int stopSound(const ChannelPtr& channel);

class TGlobalSnd {
 public:
  static constexpr int kSlots = 35;
  static constexpr int kCounters = 20;
  // Effect files by slot ("" for the two empty slots) and whether each loops.
  static const char* const kFiles[kSlots];
  static const bool kLoops[kSlots];

  std::array<SoundPtr, kSlots> sfx;
  // Channels kept by callers (the race keeps its gallop in 0 and its finish jingle in 2).
  std::array<ChannelPtr, kSlots> chn;
  std::array<int, kCounters> counter{};
  ChannelPtr showerChannel;
  ChannelPtr szczotkaChannel;
  ChannelPtr chnClik;

  // Told the slot of every effect asked for, whether or not a sound starts (tests watch it).
  static std::function<void(int slot)> playWatcher;

  virtual ~TGlobalSnd() = default;

  int Load();
  // Slots outside the table play nothing.
  ChannelPtr play(int slot, const ChannelPtr& channel = nullptr, int force = 0);
  int click();
  int over();
  int playBad();
  int playGood();
  int nope();
  int stop(int i);
  int shower();
  int szczotka();
  int stopSzczotka();
  int stopShower();
  int decrease(int i);
  int pause(int i);
  int resume(int i);
};

extern std::shared_ptr<TGlobalSnd> globalSnd;

// A sound due once the millisecond clock passes `timeStart`.
class TSoundQ {
 public:
  int timeStart = 0;
  SoundPtr snd;

  virtual ~TSoundQ() = default;
  int Destroy();
  static int updateAll();
  static int addSound(const SoundPtr& sound, int time);
};

extern std::list<std::shared_ptr<TSoundQ>> soundQueue;
