/*
 * Starts and stops sound effects through the platform's audio layer, at the effect volume of the
 * settings. Load fills sfx from the file table; play looks a slot up there and hands the sound to
 * playSound2, whose returned channel is what a caller needs to stop the sound later. The shower
 * and brush loops keep channels of their own, while chn and counter are shared by slot number.
 * Delayed sounds wait in soundQueue until a call of updateAll finds them due.
 */
#include "foundation/sound/global_snd.h"

#include "foundation/xml/options.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/random.h"

std::shared_ptr<TGlobalSnd> globalSnd;
std::list<std::shared_ptr<TSoundQ>> soundQueue;

namespace {

// Without settings the volume is 0, so playSound2 starts nothing until options exists.
float effectVolume() { return options ? options->soundVol : 0.0f; }

}  // namespace

ChannelPtr playSound2(const SoundPtr& sound, const ChannelPtr& channel, int force) {
  if (channel) {
    if (channel->playing() && force == 0) return channel;
    // Stopping comes before the volume check, so a call made with the effects muted still ends the
    // old sound.
    channel->stop();
  }
  if (!sound || effectVolume() <= 0) return nullptr;
  ChannelPtr c = plat::playSound(sound);
  if (c) c->setVolume(effectVolume());
  return c;
}

int stopSound(const ChannelPtr& channel) {
  if (channel) channel->stop();
  return 0;
}

const char* const TGlobalSnd::kFiles[kSlots] = {
    "sfx/fx/ponys-klik-over1.ogg",
    "",
    "sfx/fx/ponys-buy.ogg",
    "sfx/fx/ponys-cashincoming.ogg",
    "sfx/fx/ponys-steps1.ogg",
    "sfx/fx/ponys-oknoinfo-open.ogg",
    "sfx/fx/ponys-budowanie-ploty1.ogg",
    "sfx/fx/ponys-budowanie-parasolki1.ogg",
    "sfx/fx/ponys-budowanie-drzewa-kwiatki1.ogg",
    "sfx/fx/ponys-horseklik1.ogg",
    "sfx/fx/ponys-love.ogg",
    "sfx/fx/ponys-info-good.ogg",
    "sfx/fx/ponys-info-bad.ogg",
    "sfx/fx/ponys-race-galop1.ogg",
    "sfx/fx/ponys-race-jump1.ogg",
    "sfx/fx/ponys-race-potracenie.ogg",
    "sfx/fx/ponys-race-tlum.ogg",
    "sfx/fx/ponys-race-win.ogg",
    "sfx/fx/ponys-nope1.ogg",
    "sfx/fx/ponys-nope2.ogg",
    "sfx/fx/ponys-nope3.ogg",
    "sfx/fx/ponys-nope4.ogg",
    "sfx/fx/ponys-konfetti.ogg",
    "sfx/fx/ponys-fireworks-explosion-single2.ogg",
    "sfx/fx/ponys-fireworks-explosion-multi1.ogg",
    "sfx/fx/ponys-shower2.ogg",
    "sfx/fx/ponys-strojenie-wybor1.ogg",
    "sfx/fx/ponys-joblost.ogg",
    "sfx/fx/ponys-jobget.ogg",
    "sfx/fx/ponys-info-bad.ogg",
    "sfx/fx/ponys-info-good.ogg",
    "sfx/szczota.ogg",
    "sfx/fx/ponys-playball.ogg",
    "sfx/fx/ponys-slub-intro.ogg",
    "",
};

// Gallop, steps, shower and brush repeat until stopped.
const bool TGlobalSnd::kLoops[kSlots] = {
    false, false, false, false, true,  false, false, false, false, false, false, false,
    false, true,  false, false, false, false, false, false, false, false, false, false,
    false, true,  false, false, false, false, false, true,  false, false, false,
};

int TGlobalSnd::Load() {
  for (int i = 0; i < kSlots; ++i) {
    if (kFiles[i][0] == '\0') continue;
    sfx[i] = plat::loadSound(kFiles[i], kLoops[i] ? 1 : 0);
  }
  return 0;
}

std::function<void(int)> TGlobalSnd::playWatcher;

ChannelPtr TGlobalSnd::play(int slot, const ChannelPtr& channel, int force) {
  // The range check comes first, so the watcher and the sfx lookup get valid slots only.
  if (slot < 0 || slot >= kSlots) return nullptr;
  if (playWatcher) playWatcher(slot);
  const ChannelPtr& c = slot == 0 ? chn[0] : channel;
  if (c) return nullptr;
  if (!sfx[slot]) return nullptr;
  return playSound2(sfx[slot], nullptr, force);
}

int TGlobalSnd::click() {
  if (!chnClik) play(0, chnClik, 0);
  return 0;
}

int TGlobalSnd::over() {
  play(1);
  return 0;
}

int TGlobalSnd::playBad() {
  play(29);
  return 0;
}

int TGlobalSnd::playGood() {
  play(30);
  return 0;
}

int TGlobalSnd::nope() {
  // Slots 18 to 21 hold the four nope recordings, so repeated calls vary.
  play(plat::randInt(18, 21));
  return 0;
}

int TGlobalSnd::stop(int i) {
  // The bound is kCounters, not kSlots, because counter has 20 entries while chn has 35.
  if (i < 0 || i >= kCounters) return 0;
  stopSound(chn[i]);
  chn[i].reset();
  counter[i] = 0;
  return 0;
}

// Gives up one use of a counted sound: from a counter of 2 the first call leaves 1 and the sound
// plays on, the second reaches 0 and stops it. From 0 it falls to -1, and stop sets it back to 0.
int TGlobalSnd::decrease(int i) {
  if (i < 0 || i >= kCounters) return 0;
  counter[i] -= 1;
  if (counter[i] <= 0) stop(i);
  return 0;
}

int TGlobalSnd::pause(int i) {
  if (i < 0 || i >= kSlots) return 0;
  if (chn[i] && chn[i]->playing()) chn[i]->pause();
  return 0;
}

int TGlobalSnd::resume(int i) {
  if (i < 0 || i >= kCounters) return 0;
  if (chn[i] && counter[i] > 0) chn[i]->resume();
  return 0;
}

int TGlobalSnd::shower() {
  // A second loop started over a playing one would replace the only handle that can stop the
  // first.
  if (showerChannel && showerChannel->playing()) return 0;
  showerChannel = play(25);
  // Loops play at half the effect volume.
  if (showerChannel) showerChannel->setVolume(0.5f * effectVolume());
  return 0;
}

int TGlobalSnd::szczotka() {
  if (szczotkaChannel && szczotkaChannel->playing()) return 0;
  szczotkaChannel = play(31);
  if (szczotkaChannel) szczotkaChannel->setVolume(0.5f * effectVolume());
  return 0;
}

int TGlobalSnd::stopShower() {
  if (showerChannel && showerChannel->playing()) {
    stopSound(showerChannel);
    showerChannel.reset();
  }
  return 0;
}

int TGlobalSnd::stopSzczotka() {
  if (szczotkaChannel && szczotkaChannel->playing()) {
    stopSound(szczotkaChannel);
    szczotkaChannel.reset();
  }
  return 0;
}

int TSoundQ::Destroy() {
  soundQueue.remove_if([this](const std::shared_ptr<TSoundQ>& q) { return q.get() == this; });
  return 0;
}

int TSoundQ::updateAll() {
  for (auto it = soundQueue.begin(); it != soundQueue.end();) {
    // The copy keeps the entry alive through Destroy, and the iterator moves on first because
    // Destroy erases the node it stood on.
    std::shared_ptr<TSoundQ> q = *it;
    ++it;
    // Due strictly after timeStart: a sound set for 500 plays when the clock reads 501, not 500.
    if (q->timeStart < plat::millis()) {
      playSound2(q->snd, nullptr, 0);
      q->Destroy();
    }
  }
  return 0;
}

// The time is a reading of the plat::millis clock, not a delay, so a caller adds its wait to the
// current reading.
int TSoundQ::addSound(const SoundPtr& sound, int time) {
  auto q = std::make_shared<TSoundQ>();
  q->timeStart = time;
  q->snd = sound;
  soundQueue.push_back(q);
  return 0;
}
