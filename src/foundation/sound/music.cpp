/*
 * Plays background music from a cache of songs and keeps its volume in step with the settings. A
 * screen gets a TAudioStream from playMusicStream; the stream points at the cached TMusicFile, so
 * streams of the same path share one channel, and stopping one stops the other. Screens register
 * callbacks under a location name, and muzykaLokalizacja selects which of them globalMusicUpdate2
 * and globalMusicStop use. A non-zero noMusic keeps new streams without a song.
 */
#include "foundation/sound/music.h"

#include <map>

#include "foundation/xml/options.h"
#include "platform/app.h"
#include "platform/audio.h"

std::shared_ptr<TSongManager> songManager;
std::string muzykaLokalizacja;
int noMusic = 0;

namespace {

float musicVolume() { return options ? options->musicVol : 0.0f; }

}  // namespace

int InitMaxModStream() { return 0; }

std::shared_ptr<plat::Channel> playMusic(const std::shared_ptr<plat::Sound>& sound,
                                         const std::shared_ptr<plat::Channel>& channel,
                                         float volume) {
  if (channel && channel->playing()) channel->stop();
  // The two volumes multiply: a setting of 0.5 and a volume of 0.5 play at 0.25. At 0 the result
  // is null, and TAudioStream::setVolume takes that null channel as the sign to start the song
  // later.
  const float v = musicVolume() * volume;
  if (!sound || v <= 0) return nullptr;
  auto c = plat::playSound(sound);
  if (c) c->setVolume(v);
  return c;
}

std::shared_ptr<TMusicFile> TSongManager::findSong(const std::string& name) {
  for (const auto& song : songsList)
    if (song->name == name) return song;
  return nullptr;
}

std::shared_ptr<TMusicFile> TSongManager::loadSong(const std::string& name, int flags) {
  auto song = findSong(name);
  if (!song) {
    song = std::make_shared<TMusicFile>();
    song->name = name;
    // Set whatever the loader returns, so a file that failed to load is not tried again on each
    // start.
    song->isLoaded = 1;
    song->s = plat::loadSound(name, flags);
    songsList.push_back(song);
  } else if (song->isLoaded == 0) {
    song->s = plat::loadSound(name, flags);
    song->isLoaded = 1;
  }
  return song;
}

std::shared_ptr<TMusicFile> TSongManager::playSong(const std::string& name, int flags,
                                                   float volume) {
  auto song = findSong(name);
  // The flags matter only when the file is loaded here; a cached song keeps those of its first
  // load.
  if (!song || song->isLoaded == 0) song = loadSong(name, flags);
  // A song's channels loop; the previous start must stop or it could never be stopped again.
  song->c = playMusic(song->s, song->c, volume);
  return song;
}

int TAudioStream::pause() {
  if (mf && mf->c) mf->c->pause();
  return 0;
}

int TAudioStream::stop() {
  if (mf && mf->c) mf->c->stop();
  return 0;
}

int TAudioStream::free() { return 0; }

int TAudioStream::play() {
  if (mf && mf->c) mf->c->resume();
  return 0;
}

int TAudioStream::update() { return 0; }

int TAudioStream::setVolume(float volume) {
  if (!mf) return 0;
  if (mf->c) {
    // This sets the channel's volume outright, without multiplying by the music setting;
    // globalMusicUpdate2 passes that setting in itself.
    mf->c->setVolume(volume);
    return 0;
  }
  if (volume <= 0) return 0;
  // The start volume of 1.0 is provisional: the requested one replaces it as soon as there is a
  // channel.
  if (songManager) mf = songManager->playSong(mf->name, 1, 1.0f);
  if (mf->c) {
    mf->c->setVolume(volume);
    plat::print("OK MUZA");
  } else {
    plat::print("NULL MUZA");
  }
  return 0;
}

std::shared_ptr<TAudioStream> playMusicStream(const std::string& path, int flags, float volume) {
  auto stream = std::make_shared<TAudioStream>();
  if (noMusic == 0 && songManager) stream->mf = songManager->playSong(path, flags, volume);
  return stream;
}

int setStreamVolume(const std::shared_ptr<TAudioStream>& stream, float volume) {
  if (stream) stream->setVolume(volume);
  return 0;
}

int globalMusicUpdate() { return 0; }

namespace {

std::map<std::string, TMusicLocation>& locations() {
  // Built at the first call, so a registration made during static initialisation already finds the
  // table.
  static std::map<std::string, TMusicLocation> table;
  return table;
}

void stopLocation(const std::string& where) {
  auto it = locations().find(where);
  // Calling an empty std::function throws, hence the test for a location registered without a
  // stop.
  if (it != locations().end() && it->second.stop) it->second.stop();
}

}  // namespace

void registerMusicLocation(const std::string& where, TMusicLocation location) {
  locations()[where] = std::move(location);
}

std::shared_ptr<TAudioStream> musicLocationStream(const std::string& where) {
  auto it = locations().find(where);
  if (it == locations().end() || !it->second.stream) return nullptr;
  return it->second.stream();
}

int globalMusicUpdate2() {
  if (noMusic != 0) return 0;
  if (auto stream = musicLocationStream(muzykaLokalizacja)) {
    setStreamVolume(stream, musicVolume());
    stream->update();
  }
  return 0;
}

int globalMusicStop() {
  if (noMusic == 0) stopLocation(muzykaLokalizacja);
  muzykaLokalizacja.clear();
  return 0;
}

std::string rotationSong(int musicnum) {
  switch (musicnum) {
    case 1:
      return "sfx/ponys-song5.ogg";
    case 2:
      return "sfx/ponys-song6.ogg";
    default:
      return "sfx/ponys-song4.ogg";
  }
}

std::string nextRotationSong() {
  if (!songManager) return rotationSong(1);
  songManager->musicnum += 1;
  // From 3 the number goes to 4 and wraps to 1, which gives song5. As musicnum starts at 1, the
  // first call returns the song of 2.
  if (songManager->musicnum > 3) songManager->musicnum = 1;
  return rotationSong(songManager->musicnum);
}
