// Decodes arbitrary bytes as a sound file (Ogg Vorbis or WAV).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<short> samples;
  int rate = 0, channels = 0;
  if (plat::decodeSound(data, size, samples, rate, channels)) {
    // A decoded sound is whole frames of a sane format.
    if (channels < 1 || channels > 2 || rate < 1 || samples.empty() ||
        samples.size() % static_cast<std::size_t>(channels) != 0)
      __builtin_trap();
  }
  return 0;
}
