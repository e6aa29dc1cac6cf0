// Sounds decoded whole from Ogg Vorbis files, played on channels. With no audio device
// every call still works and nothing is heard.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Sound;
class Channel;

// flags 1: loop until stopped. Null when the file cannot be read or decoded.
std::shared_ptr<Sound> loadSound(const std::string& path, int flags = 0);
// Plays on a newly allocated channel; null only when `s` is null. At most 64 sounds are
// heard at once: past that the oldest one-shot still sounding is cut short (its channel
// then reports not playing), and when every voice is a loop or paused the new channel is
// a silent one. A silent channel plays for the sound's length by the clock (a loop: until
// stopped); so do all channels when there is no device.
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

// Decodes a whole sound held in memory, recognised by content (Ogg Vorbis, or RIFF/WAVE
// PCM of 8 or 16 bits), to interleaved 16-bit samples; mono or stereo only. false when it
// cannot.
bool decodeSound(const void* data, std::size_t size, std::vector<short>& samples, int& rate,
                 int& channels);

// True when a real (or null-driver) device opened. Opens it when not yet tried.
bool audioAvailable();
// Closes the device; called at the end of the program. Safe to call again; sounds and
// channels still held afterwards stay usable (silent), and a later sound call reopens.
void shutdownAudio();

namespace test {
// On: closes the device if open and keeps it closed, so every channel is a silent one.
// Off: the next sound call opens the device again.
void forceSilentAudio(bool on);
// The gain set on the channel's source; -1 when the channel holds no source.
float sourceGain(const Channel& c);
}  // namespace test

}  // namespace plat
