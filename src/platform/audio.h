// Sounds decoded whole from Ogg Vorbis files, played on channels. With no audio device
// every call still works and nothing is heard.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Sound;
class Channel;

// flags 1: loop until stopped. Null when the file cannot be read or decoded.
std::shared_ptr<Sound> loadSound(const std::string& path, int flags = 0);
// Plays on a newly allocated channel; null only when `s` is null.
std::shared_ptr<Channel> playSound(const std::shared_ptr<Sound>& s);

class Channel {
 public:
  virtual ~Channel() = default;
  // True while playing or paused; false once finished or stopped.
  virtual bool playing() const = 0;
  virtual void stop() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  // Clamped to 0..1.
  virtual void setVolume(float v) = 0;
  virtual float volume() const = 0;
  virtual bool paused() const = 0;
};

// Encodes interleaved 16-bit samples as an Ogg Vorbis file (the data generator and
// tests make their sounds with it). false on failure.
bool saveOggVorbis(const std::string& path, const std::vector<short>& samples, int rate,
                   int channels, float quality = 0.4f);
// Decodes an Ogg Vorbis file whole to interleaved 16-bit samples; false when it cannot.
bool decodeOggVorbis(const std::string& path, std::vector<short>& samples, int& rate,
                     int& channels);

// True when a real (or null-driver) device opened.
bool audioAvailable();
// Closes the device; called at the end of the program.
void shutdownAudio();

}  // namespace plat
