#include "foundation/sound/music.h"

#include "contests/beauty_contest.h"
#include "contests/wyscigi.h"
#include "farm/farma.h"
#include "foundation/xml/options.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "ponies/garderoba.h"
#include "shell/main_menu.h"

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
    mf->c->setVolume(volume);
    return 0;
  }
  if (volume <= 0) return 0;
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

// The stream of the screen named by the music location; null when that screen or its
// stream does not exist.
std::shared_ptr<TAudioStream> locationStream(const std::string& where) {
  if (where == "FARMA") return farma ? farma->muzyka : nullptr;
  if (where == "PARK") return park ? park->muzyka : nullptr;
  if (where == "WESELE") return wesele ? wesele->muzyka : nullptr;
  if (where == "GARDEROBA") return garderoba ? garderoba->music : nullptr;
  if (where == "KONKURS") return konkursPieknosci ? konkursPieknosci->muzyka : nullptr;
  if (where == "WYSCIGI") return wyscigi ? wyscigi->muzyka : nullptr;
  if (where == "TITLE") return mainMenu ? mainMenu->muzyka : nullptr;
  return nullptr;
}

void stopLocation(const std::string& where) {
  if (where == "FARMA") {
    if (farma) farma->stopMusic();
  } else if (where == "PARK") {
    if (park) park->stopMusic();
  } else if (where == "WESELE") {
    if (wesele) wesele->stopMusic();
  } else if (where == "GARDEROBA") {
    if (garderoba) garderoba->stopMusic();
  } else if (where == "KONKURS") {
    if (konkursPieknosci) konkursPieknosci->stopMusic();
  } else if (where == "WYSCIGI") {
    if (wyscigi) wyscigi->stopMusic();
  } else if (where == "TITLE") {
    if (mainMenu) mainMenu->stopMusic();
  }
}

}  // namespace

int globalMusicUpdate2() {
  if (noMusic != 0) return 0;
  if (auto stream = locationStream(muzykaLokalizacja)) {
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
  if (songManager->musicnum > 3) songManager->musicnum = 1;
  return rotationSong(songManager->musicnum);
}
