// Background music: songs cached whole by file name, one stream per screen, and the
// music location that names the screen whose music is current.
#pragma once
#include <functional>
#include <list>
#include <memory>
#include <string>

namespace plat {
class Sound;
class Channel;
}  // namespace plat

class TMusic {};

class TMusicFile {
 public:
  // The path exactly as asked for: the cache key.
  std::string name;
  // 1 once the file has been handed to the loader, readable or not.
  int isLoaded = 0;
  std::shared_ptr<plat::Sound> s;
  // Channel of the most recent start; null when that start played nothing.
  std::shared_ptr<plat::Channel> c;
};

class TSongManager {
 public:
  std::list<std::shared_ptr<TMusicFile>> songsList;
  // Song rotation of the farm, park and wedding screens: 1, 2, 3.
  int musicnum = 1;

  std::shared_ptr<TMusicFile> playSong(const std::string& name, int flags, float volume);
  std::shared_ptr<TMusicFile> findSong(const std::string& name);
  std::shared_ptr<TMusicFile> loadSong(const std::string& name, int flags);
};

// A screen's handle on a cached song; with no song every operation does nothing.
class TAudioStream {
 public:
  std::shared_ptr<TMusicFile> mf;

  int pause();
  int stop();
  int free();
  // Resumes a paused song; it does not start it anew.
  int play();
  int update();
  // Also starts a song that was silent (volume 0) when its stream was made.
  int setVolume(float volume);
};

// A music location: the stream of the screen that plays there (null while that screen or
// its stream does not exist) and the screen's own way of stopping it. The subsystems
// register their screens' locations ("FARMA", "PARK", "TITLE", ...) when they are set up.
struct TMusicLocation {
  std::function<std::shared_ptr<TAudioStream>()> stream;
  std::function<void()> stop;
};
// Replaces an earlier registration of the same location.
void registerMusicLocation(const std::string& where, TMusicLocation location);
// Null for a location nobody registered.
std::shared_ptr<TAudioStream> musicLocationStream(const std::string& where);

extern std::shared_ptr<TSongManager> songManager;
extern std::string muzykaLokalizacja;
extern int noMusic;

int InitMaxModStream();
// Stops `channel` when it plays, then plays `sound` at the music volume times `volume`;
// null when nothing starts.
std::shared_ptr<plat::Channel> playMusic(const std::shared_ptr<plat::Sound>& sound,
                                         const std::shared_ptr<plat::Channel>& channel,
                                         float volume);
// Never null.
std::shared_ptr<TAudioStream> playMusicStream(const std::string& path, int flags, float volume);
int setStreamVolume(const std::shared_ptr<TAudioStream>& stream, float volume);
int globalMusicUpdate();
// Brings the current screen's music up to the music volume of the settings.
int globalMusicUpdate2();
// Stops the current screen's music and empties the location.
int globalMusicStop();

// Song of the farm, park and wedding rotation for a `musicnum` of 1, 2 or 3.
std::string rotationSong(int musicnum);
// Advances `songManager.musicnum` (1 -> 2 -> 3 -> 1) and returns its song.
std::string nextRotationSong();
