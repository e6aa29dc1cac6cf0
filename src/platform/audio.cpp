// Sound output over OpenAL Soft, decoding of Ogg Vorbis and WAV files, Ogg Vorbis encoding.
#include "platform/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <pthread.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unordered_set>

#include "platform/clock.h"
#include "platform/stream.h"

namespace plat {

namespace {

// Longest decoded sound, in 16-bit samples over all channels (about 12 minutes of 44.1 kHz
// stereo): a few bytes of Vorbis can expand to far more than that.
constexpr std::size_t kMaxSamples = std::size_t(1) << 26;
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(256) << 20;
constexpr long kMaxRate = 384000;
constexpr std::size_t kMaxSources = 64;

// ---- Ogg Vorbis decoding from memory ----

struct MemSource {
  const unsigned char* data;
  std::size_t size;
  std::size_t pos;
};

size_t memRead(void* ptr, size_t size, size_t count, void* src) {
  auto* m = static_cast<MemSource*>(src);
  if (size == 0) return 0;
  std::size_t n = std::min(count, (m->size - m->pos) / size);
  std::memcpy(ptr, m->data + m->pos, n * size);
  m->pos += n * size;
  return n;
}

int memSeek(void* src, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemSource*>(src);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR)
    base = static_cast<ogg_int64_t>(m->pos);
  else if (whence == SEEK_END)
    base = static_cast<ogg_int64_t>(m->size);
  else if (whence != SEEK_SET)
    return -1;
  ogg_int64_t to = base + offset;
  if (to < 0 || to > static_cast<ogg_int64_t>(m->size)) return -1;
  m->pos = static_cast<std::size_t>(to);
  return 0;
}

long memTell(void* src) { return static_cast<long>(static_cast<MemSource*>(src)->pos); }

bool decodeOggBytes(const unsigned char* data, std::size_t size, std::vector<short>& samples,
                    int& rate, int& channels) {
  MemSource src{data, size, 0};
  OggVorbis_File vf;
  ov_callbacks cb{memRead, memSeek, nullptr, memTell};
  // On failure vorbisfile clears the structure itself.
  if (ov_open_callbacks(&src, &vf, nullptr, 0, cb) != 0) return false;
  vorbis_info* vi = ov_info(&vf, -1);
  if (!vi || vi->channels < 1 || vi->channels > 2 || vi->rate < 1 || vi->rate > kMaxRate) {
    ov_clear(&vf);
    return false;
  }
  const int ch = vi->channels;
  const long rt = vi->rate;
  const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
  std::vector<short> out;
  char buf[8192];
  int section = -1;
  bool ok = true;
  for (;;) {
    int sec = 0;
    long n = ov_read(&vf, buf, sizeof buf, bigEndian, 2, 1, &sec);
    if (n == 0) break;
    if (n == OV_HOLE) continue;  // a gap in the data: go on with what follows
    if (n < 0) {
      ok = false;
      break;
    }
    if (sec != section) {
      // A chained stream whose next link changes the format ends the sound there.
      vorbis_info* li = ov_info(&vf, sec);
      if (!li || li->channels != ch || li->rate != rt) break;
      section = sec;
    }
    std::size_t count = static_cast<std::size_t>(n) / 2;
    if (out.size() + count > kMaxSamples) {
      ok = false;
      break;
    }
    std::size_t at = out.size();
    out.resize(at + count);
    std::memcpy(out.data() + at, buf, count * 2);
  }
  ov_clear(&vf);
  out.resize(out.size() - out.size() % static_cast<std::size_t>(ch));
  if (!ok || out.empty()) return false;
  samples = std::move(out);
  rate = static_cast<int>(rt);
  channels = ch;
  return true;
}

// ---- RIFF/WAVE PCM ----

std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

bool decodeWavBytes(const unsigned char* data, std::size_t size, std::vector<short>& samples,
                    int& rate, int& channels) {
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    return false;
  int ch = 0, bits = 0;
  std::uint32_t rt = 0;
  bool haveFmt = false;
  std::size_t pos = 12;
  while (size - pos >= 8) {
    const unsigned char* hdr = data + pos;
    std::size_t len = le32(hdr + 4);
    pos += 8;
    std::size_t avail = size - pos;
    if (std::memcmp(hdr, "fmt ", 4) == 0) {
      if (len < 16 || avail < 16) return false;
      const unsigned char* f = data + pos;
      std::uint16_t tag = le16(f);
      if (tag == 0xFFFE) {
        // Extensible: the sub-format's first two bytes hold the real tag.
        if (len < 40 || avail < 40) return false;
        tag = le16(f + 24);
      }
      if (tag != 1) return false;
      ch = le16(f + 2);
      rt = le32(f + 4);
      bits = le16(f + 14);
      if (ch < 1 || ch > 2 || rt < 1 || rt > kMaxRate || (bits != 8 && bits != 16)) return false;
      haveFmt = true;
    } else if (std::memcmp(hdr, "data", 4) == 0) {
      if (!haveFmt) return false;
      // A data chunk cut short by the end of the file keeps what is there.
      std::size_t bytes = std::min(len, avail);
      std::size_t frameBytes = static_cast<std::size_t>(ch) * static_cast<std::size_t>(bits / 8);
      std::size_t count = bytes / frameBytes * static_cast<std::size_t>(ch);
      if (count == 0 || count > kMaxSamples) return false;
      const unsigned char* d = data + pos;
      std::vector<short> out(count);
      for (std::size_t i = 0; i < count; ++i)
        out[i] = bits == 16 ? static_cast<short>(le16(d + 2 * i))
                            : static_cast<short>((int(d[i]) - 128) * 256);
      samples = std::move(out);
      rate = static_cast<int>(rt);
      channels = ch;
      return true;
    }
    if (len > avail) return false;
    pos += len + (len & 1);  // chunks are padded to an even size
    if (pos > size) return false;
  }
  return false;
}

bool decodeBytes(const unsigned char* data, std::size_t size, std::vector<short>& samples,
                 int& rate, int& channels) {
  if (size >= 4 && std::memcmp(data, "OggS", 4) == 0)
    return decodeOggBytes(data, size, samples, rate, channels);
  if (size >= 4 && std::memcmp(data, "RIFF", 4) == 0)
    return decodeWavBytes(data, size, samples, rate, channels);
  return false;
}

// ---- Device, sources and buffers ----

struct Slot {
  ALuint source = 0;
  unsigned gen = 0;  // bumped whenever the source is taken from its channel
  bool loop = false;
  std::uint64_t started = 0;
  std::shared_ptr<Sound> sound;  // keeps the buffer alive while the source may use it
};

struct State {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool tried = false;  // opening was tried since the last shutdown
  bool forcedSilent = false;
  bool exitHook = false;
  unsigned epoch = 1;  // bumped when the device closes; channels of an old one are dead
  std::vector<Slot> slots;
  std::uint64_t plays = 0;
  std::unordered_set<Sound*> buffered;  // sounds holding a buffer of the open device
};

// Never destroyed: sounds and channels may outlive static destruction order.
State& st() {
  static State* s = new State;
  return *s;
}

// In a process forked from one with an open device: the device and its mixing thread
// belong to the parent (and the mixer may have been halfway through a mix when the
// process was copied), so the copy forgets them without a call into OpenAL and stays
// silent.
void forgetDeviceAfterFork() {
  State& s = st();
  if (!s.device) return;
  s.device = nullptr;
  s.context = nullptr;
  ++s.epoch;
  s.slots.clear();
  s.buffered.clear();
  s.forcedSilent = true;
}

bool ensureDevice() {
  State& s = st();
  if (s.device) return true;
  if (s.tried || s.forcedSilent) return false;
  s.tried = true;
  ALCdevice* dev = alcOpenDevice(nullptr);
  if (!dev) return false;
  ALCcontext* ctx = alcCreateContext(dev, nullptr);
  if (!ctx || !alcMakeContextCurrent(ctx)) {
    if (ctx) alcDestroyContext(ctx);
    alcCloseDevice(dev);
    return false;
  }
  s.device = dev;
  s.context = ctx;
  if (!s.exitHook) {
    s.exitHook = true;
    std::atexit(shutdownAudio);
    pthread_atfork(nullptr, nullptr, forgetDeviceAfterFork);
  }
  return true;
}

bool sourceBusy(ALuint src) {
  ALint state = AL_STOPPED;
  alGetSourcei(src, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

// Takes the source from whichever channel had it and lets go of its sound.
void releaseSlot(Slot& slot) {
  alSourceStop(slot.source);
  alSourcei(slot.source, AL_BUFFER, 0);
  ++slot.gen;
  slot.loop = false;
  std::shared_ptr<Sound> old = std::move(slot.sound);
  slot.sound.reset();
  // `old` may delete its buffer here; the source no longer refers to it.
}

}  // namespace

class Sound {
 public:
  Sound(int rate, int channels, std::size_t frames, bool loop)
      : rate_(rate), channels_(channels), frames_(frames), loop_(loop) {}
  ~Sound() { dropBuffer(); }
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  bool loop() const { return loop_; }
  std::int64_t lengthMs() const {
    return static_cast<std::int64_t>(frames_) * 1000 / std::max(rate_, 1);
  }
  // A buffer of the device now open, or 0.
  ALuint buffer() const { return epoch_ == st().epoch ? buffer_ : 0; }

  void upload(const std::vector<short>& samples) {
    if (samples.empty()) return;
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR) return;
    alBufferData(b, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), rate_);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &b);
      return;
    }
    buffer_ = b;
    epoch_ = st().epoch;
    st().buffered.insert(this);
  }

  void dropBuffer() {
    State& s = st();
    if (buffer_ && epoch_ == s.epoch && s.device) {
      alDeleteBuffers(1, &buffer_);
      s.buffered.erase(this);
    }
    buffer_ = 0;
  }

 private:
  int rate_;
  int channels_;
  std::size_t frames_;
  bool loop_;
  ALuint buffer_ = 0;
  unsigned epoch_ = 0;
};

namespace {

class ChannelImpl final : public Channel {
 public:
  // A channel on pool slot `slot` (with its generation), or a silent one when slot < 0.
  ChannelImpl(const Sound& snd, int slot, unsigned gen)
      : slot_(slot),
        gen_(gen),
        epoch_(st().epoch),
        loop_(snd.loop()),
        lengthMs_(snd.lengthMs()),
        startMs_(plat::millis()) {}

  bool playing() const override {
    if (stopped_) return false;
    if (slot_ >= 0) return owns() && sourceBusy(source());
    if (loop_) return true;
    return elapsedMs() < lengthMs_;
  }

  void stop() override {
    if (stopped_) return;
    if (owns()) releaseSlot(st().slots[static_cast<std::size_t>(slot_)]);
    stopped_ = true;
    paused_ = false;
  }

  void pause() override {
    if (paused_ || !playing()) return;
    if (slot_ >= 0)
      alSourcePause(source());
    else
      pausedAtMs_ = elapsedMs();
    paused_ = true;
  }

  void resume() override {
    if (!paused_) return;
    paused_ = false;
    if (stopped_) return;
    if (slot_ >= 0) {
      if (owns()) {
        ALint state = AL_STOPPED;
        alGetSourcei(source(), AL_SOURCE_STATE, &state);
        if (state == AL_PAUSED) alSourcePlay(source());
      }
    } else {
      startMs_ = plat::millis() - pausedAtMs_;
    }
  }

  void setVolume(float v) override {
    volume_ = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
    if (owns()) alSourcef(source(), AL_GAIN, volume_);
  }

  float volume() const override { return volume_; }

  bool paused() const override { return paused_ && playing(); }

  // The source while this channel still holds it, else 0.
  ALuint heldSource() const { return owns() ? source() : 0; }

 private:
  bool owns() const {
    const State& s = st();
    return slot_ >= 0 && !stopped_ && epoch_ == s.epoch && s.device &&
           static_cast<std::size_t>(slot_) < s.slots.size() &&
           s.slots[static_cast<std::size_t>(slot_)].gen == gen_;
  }
  ALuint source() const { return st().slots[static_cast<std::size_t>(slot_)].source; }
  std::int64_t elapsedMs() const {
    return paused_ ? pausedAtMs_ : std::int64_t(plat::millis()) - startMs_;
  }

  int slot_;
  unsigned gen_;
  unsigned epoch_;
  bool loop_;
  std::int64_t lengthMs_;
  std::int64_t startMs_;
  std::int64_t pausedAtMs_ = 0;
  bool stopped_ = false;
  bool paused_ = false;
  float volume_ = 1.f;
};

// A source for a new play: an idle one, a new one while under the cap, else the oldest
// one-shot still sounding. -1 when every source is a loop or paused.
int takeSlot() {
  State& s = st();
  for (std::size_t i = 0; i < s.slots.size(); ++i)
    if (!sourceBusy(s.slots[i].source)) return static_cast<int>(i);
  if (s.slots.size() < kMaxSources) {
    alGetError();
    ALuint src = 0;
    alGenSources(1, &src);
    if (alGetError() == AL_NO_ERROR) {
      s.slots.push_back(Slot{src, 0, false, 0, nullptr});
      return static_cast<int>(s.slots.size() - 1);
    }
  }
  int best = -1;
  for (std::size_t i = 0; i < s.slots.size(); ++i) {
    const Slot& sl = s.slots[i];
    if (sl.loop) continue;
    ALint state = AL_STOPPED;
    alGetSourcei(sl.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) continue;
    if (best < 0 || sl.started < s.slots[static_cast<std::size_t>(best)].started)
      best = static_cast<int>(i);
  }
  return best;
}

}  // namespace

std::shared_ptr<Sound> loadSound(const std::string& path, int flags) {
  std::string bytes;
  if (!readFileBytes(path, bytes, kMaxFileBytes)) return nullptr;
  std::vector<short> samples;
  int rate = 0, channels = 0;
  if (!decodeBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), samples,
                   rate, channels))
    return nullptr;
  bytes.clear();
  auto snd = std::make_shared<Sound>(rate, channels, samples.size() / channels, (flags & 1) != 0);
  if (ensureDevice()) snd->upload(samples);
  return snd;
}

std::shared_ptr<Channel> playSound(const std::shared_ptr<Sound>& s) {
  if (!s) return nullptr;
  if (ensureDevice() && s->buffer()) {
    int idx = takeSlot();
    if (idx >= 0) {
      Slot& slot = st().slots[static_cast<std::size_t>(idx)];
      releaseSlot(slot);
      alGetError();
      ALuint src = slot.source;
      alSourcei(src, AL_BUFFER, static_cast<ALint>(s->buffer()));
      alSourcei(src, AL_LOOPING, s->loop() ? AL_TRUE : AL_FALSE);
      alSourcei(src, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(src, AL_POSITION, 0.f, 0.f, 0.f);
      alSourcef(src, AL_GAIN, 1.f);
      alSourcePlay(src);
      if (alGetError() == AL_NO_ERROR) {
        slot.sound = s;
        slot.loop = s->loop();
        slot.started = ++st().plays;
        return std::make_shared<ChannelImpl>(*s, idx, slot.gen);
      }
      releaseSlot(slot);
    }
  }
  return std::make_shared<ChannelImpl>(*s, -1, 0);
}

bool audioAvailable() { return ensureDevice(); }

void shutdownAudio() {
  State& s = st();
  s.tried = false;
  if (!s.device) return;
  std::vector<std::shared_ptr<Sound>> held;
  for (Slot& slot : s.slots) {
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    alDeleteSources(1, &slot.source);
    held.push_back(std::move(slot.sound));
  }
  s.slots.clear();
  held.clear();
  // Sounds the game still holds lose their buffers and play silently from now on.
  std::vector<Sound*> live(s.buffered.begin(), s.buffered.end());
  for (Sound* snd : live) snd->dropBuffer();
  s.buffered.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(s.context);
  alcCloseDevice(s.device);
  s.context = nullptr;
  s.device = nullptr;
  ++s.epoch;
}

bool decodeSound(const void* data, std::size_t size, std::vector<short>& samples, int& rate,
                 int& channels) {
  if (!data) return false;
  return decodeBytes(static_cast<const unsigned char*>(data), size, samples, rate, channels);
}

bool decodeOggVorbis(const std::string& path, std::vector<short>& samples, int& rate,
                     int& channels) {
  std::string bytes;
  if (!readFileBytes(path, bytes, kMaxFileBytes)) return false;
  return decodeOggBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), samples,
                        rate, channels);
}

// ---- Ogg Vorbis encoding ----

namespace {

void appendPage(std::string& out, const ogg_page& pg) {
  out.append(reinterpret_cast<const char*>(pg.header), static_cast<std::size_t>(pg.header_len));
  out.append(reinterpret_cast<const char*>(pg.body), static_cast<std::size_t>(pg.body_len));
}

bool encodeOgg(const std::vector<short>& samples, int rate, int channels, float quality,
               std::string& out) {
  if (channels < 1 || channels > 2 || rate < 1 || samples.size() % channels != 0) return false;
  if (std::isnan(quality)) quality = 0.4f;
  quality = std::clamp(quality, -0.1f, 1.f);

  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x534c5431);  // fixed serial: the same input gives the same file

  ogg_packet h0, h1, h2;
  vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
  ogg_stream_packetin(&os, &h0);
  ogg_stream_packetin(&os, &h1);
  ogg_stream_packetin(&os, &h2);
  ogg_page pg;
  // Audio starts on a fresh page after the headers.
  while (ogg_stream_flush(&os, &pg) != 0) appendPage(out, pg);

  auto drain = [&] {
    ogg_packet op;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &pg) != 0) appendPage(out, pg);
      }
    }
  };

  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  constexpr std::size_t kChunk = 1024;
  for (std::size_t at = 0; at < frames; at += kChunk) {
    std::size_t n = std::min(kChunk, frames - at);
    float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c)
        buf[c][i] =
            samples[(at + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] /
            32768.f;
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    drain();
  }
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &pg) != 0) appendPage(out, pg);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return true;
}

}  // namespace

bool saveOggVorbis(const std::string& path, const std::vector<short>& samples, int rate,
                   int channels, float quality) {
  std::string bytes;
  if (!encodeOgg(samples, rate, channels, quality, bytes)) return false;
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  f.close();
  return !f.fail();
}

namespace test {

void forceSilentAudio(bool on) {
  st().forcedSilent = on;
  if (on) shutdownAudio();
}

float sourceGain(const Channel& c) {
  auto* ch = dynamic_cast<const ChannelImpl*>(&c);
  ALuint src = ch ? ch->heldSource() : 0;
  if (!src) return -1.f;
  ALfloat gain = -1.f;
  alGetSourcef(src, AL_GAIN, &gain);
  return gain;
}

}  // namespace test

}  // namespace plat
