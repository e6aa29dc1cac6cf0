/*
 * Makes sounds from recipe names by adding waves and filtered noise into one buffer of doubles.
 * synthesise splits the recipe text into a name and a number, has recipe fill the buffer through
 * tone, noise, arpeggio and song, folds a loop's overhang back, then scales the sum and rounds it
 * to short samples. Times are in seconds, and what falls outside the buffer is dropped. The noise
 * seeds are fixed or come from the recipe's number and loop counters, so equal arguments give
 * equal samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace datagen {

namespace {

constexpr double kTau = 6.283185307179586;

enum class Wave { Sine, Square, Saw, Triangle };

// Small fixed-seed generator, so every run makes the same noise.
class Noise {
 public:
  // The shifts and xors in next() would give zero forever from a zero seed, so zero becomes 1.
  explicit Noise(std::uint32_t seed) : s_(seed ? seed : 1u) {}
  double next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<double>(s_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t s_;
};

struct Buffer {
  std::vector<double> s;
  explicit Buffer(int millis) : s(static_cast<std::size_t>(millis) * kSampleRate / 1000, 0.0) {}
};

double osc(Wave w, double phase) {
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(kTau * p);
    case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
    case Wave::Saw: return (2 * p - 1) * 0.6;
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
  }
  return 0;
}

// One note: frequency glides from f0 to f1, attack then exponential decay.
void tone(Buffer& b, double start, double dur, double f0, double f1, double amp, Wave w,
          double attack = 0.005, double decay = 0.0) {
  int i0 = static_cast<int>(start * kSampleRate);
  int n = static_cast<int>(dur * kSampleRate);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    int k = i0 + i;
    if (k < 0 || k >= static_cast<int>(b.s.size())) continue;
    double t = static_cast<double>(i) / kSampleRate, u = t / dur;
    double f = f0 + (f1 - f0) * u;
    // The phase is summed sample by sample because the frequency changes; taking f * t instead
    // would give a wrong pitch during a glide.
    phase += f / kSampleRate;
    double env = std::min(1.0, t / attack);
    env *= decay > 0 ? std::exp(-t / decay) : 1.0;
    env *= std::min(1.0, (dur - t) / 0.01);  // short release
    b.s[k] += amp * env * osc(w, phase);
  }
}

// Noise through a one-pole low-pass; `cut` 0..1 (1 = no filtering).
void noise(Buffer& b, double start, double dur, double amp, double cut, std::uint32_t seed,
           double attack = 0.002, double decay = 0.0) {
  Noise rng(seed);
  int i0 = static_cast<int>(start * kSampleRate);
  int n = static_cast<int>(dur * kSampleRate);
  double y = 0;
  for (int i = 0; i < n; ++i) {
    int k = i0 + i;
    double t = static_cast<double>(i) / kSampleRate;
    // The filter moves by the share `cut` towards each new random value. It runs before the bounds
    // test, so a start outside the buffer does not change the noise that follows.
    y += cut * (rng.next() - y);
    if (k < 0 || k >= static_cast<int>(b.s.size())) continue;
    double env = std::min(1.0, t / attack);
    env *= decay > 0 ? std::exp(-t / decay) : 1.0;
    env *= std::min(1.0, (dur - t) / 0.01);
    b.s[k] += amp * env * y;
  }
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void arpeggio(Buffer& b, double start, const std::vector<int>& notes, double step, double amp, Wave w) {
  for (std::size_t i = 0; i < notes.size(); ++i)
    tone(b, start + step * i, step * 1.8, midi(notes[i]), midi(notes[i]), amp, w, 0.004, step * 0.8);
}

// Background tunes: a chord progression with bass, pads and a plucked melody. The
// length is a whole number of bars, so the end meets the start.
void song(Buffer& b, int number, double len) {
  static const int kRoots[6][4] = {{60, 65, 67, 60}, {62, 67, 69, 62}, {57, 62, 64, 57},
                                   {60, 57, 65, 67}, {65, 62, 60, 67}, {55, 60, 62, 55}};
  static const double kTempo[6] = {0.30, 0.22, 0.36, 0.28, 0.32, 0.26};
  // Songs 1 to 6 pick the table rows in order and 7 starts over; 0 and negative numbers use the
  // first row.
  int idx = (number - 1) % 6;
  if (idx < 0) idx = 0;
  double beat = kTempo[idx];
  double bar = beat * 4;
  // Song 1 has a beat of 0.30 and so a bar of 1.2 seconds: 9.6 seconds give 8 bars. Other lengths
  // are rounded to the nearest bar, so the tune then ends early or is cut.
  int bars = std::max(1, static_cast<int>(std::lround(len / bar)));
  Noise pick(0x50000u + static_cast<std::uint32_t>(number));
  for (int k = 0; k < bars; ++k) {
    int root = kRoots[idx][k % 4];
    // Rows 2 and 5 begin each group of four bars in minor: root 57 gives 57, 60 and 64, where
    // major would give 57, 61 and 64.
    bool minor = (idx == 2 || idx == 5) && (k % 4 == 0);
    int third = root + (minor ? 3 : 4), fifth = root + 7;
    double t = k * bar;
    tone(b, t, bar * 0.98, midi(root - 12), midi(root - 12), 0.16, Wave::Triangle, 0.01, bar * 0.6);
    for (int n : {root, third, fifth}) tone(b, t, bar * 0.98, midi(n), midi(n), 0.045, Wave::Sine, 0.05);
    for (int q = 0; q < 4; ++q) {
      // The random value is brought between 0 and 3 and cut to 0, 1 or 2: 0.2 becomes 1.8 and
      // picks the third. An extra draw here would change the rest of the melody.
      int choice = static_cast<int>((pick.next() + 1) * 1.5) % 3;
      int note = (choice == 0 ? root : choice == 1 ? third : fifth) + 12;
      tone(b, t + q * beat, beat * 0.9, midi(note), midi(note), 0.12, idx % 2 ? Wave::Square : Wave::Triangle,
           0.004, beat * 0.35);
    }
    // Soft hi-hat on the off-beats.
    for (int q = 0; q < 4; ++q) noise(b, t + q * beat + beat / 2, 0.04, 0.05, 0.9, 77u + k * 4 + q, 0.001, 0.01);
  }
}

// `len` is the sound's length in seconds; a loop's buffer runs a little past it.
void recipe(Buffer& b, const std::string& name, int arg, double len) {
  // Layers add up without regard to the total level, since synthesise scales the result. Recipes
  // with fixed times, such as click, do not stretch with `len`.
  if (name == "click") {
    tone(b, 0, 0.04, 1800, 1500, 0.6, Wave::Square, 0.001, 0.012);
  } else if (name == "buy") {
    tone(b, 0, 0.12, midi(84), midi(84), 0.4, Wave::Sine, 0.002, 0.06);
    tone(b, 0.09, 0.2, midi(79), midi(79), 0.4, Wave::Sine, 0.002, 0.08);
    noise(b, 0, 0.05, 0.15, 0.8, 11, 0.001, 0.02);
  } else if (name == "cash") {
    tone(b, 0, 0.12, midi(79), midi(79), 0.4, Wave::Sine, 0.002, 0.06);
    tone(b, 0.1, 0.3, midi(86), midi(86), 0.45, Wave::Sine, 0.002, 0.12);
  } else if (name == "steps" || name == "gallop") {
    double step = name == "gallop" ? len / 6 : len / 4;
    // Rounding is needed because the division may come out just under 6 or 4, and a plain cast
    // would then lose the last step.
    int n = static_cast<int>(std::lround(len / step));
    for (int i = 0; i < n; ++i) {
      double at = i * step + (name == "gallop" && i % 3 == 2 ? -step * 0.2 : 0);
      at = std::max(0.0, at);
      tone(b, at, 0.08, 120, 70, 0.5, Wave::Sine, 0.002, 0.03);
      noise(b, at, 0.05, 0.25, 0.2, 30 + i, 0.001, 0.02);
    }
  } else if (name == "open") {
    tone(b, 0, 0.25, 400, 900, 0.25, Wave::Triangle, 0.02, 0.15);
    tone(b, 0.12, 0.35, midi(88), midi(88), 0.35, Wave::Sine, 0.002, 0.15);
  } else if (name == "fence") {
    for (int i = 0; i < 2; ++i) {
      tone(b, i * 0.14, 0.1, 300, 180, 0.5, Wave::Triangle, 0.001, 0.03);
      noise(b, i * 0.14, 0.06, 0.3, 0.5, 40 + i, 0.001, 0.02);
    }
  } else if (name == "umbrella") {
    tone(b, 0, 0.18, 200, 700, 0.3, Wave::Sine, 0.01, 0.08);
    noise(b, 0, 0.2, 0.2, 0.3, 50, 0.02, 0.08);
  } else if (name == "plant") {
    noise(b, 0, 0.3, 0.25, 0.15, 60, 0.03, 0.1);
    tone(b, 0.15, 0.3, midi(81), midi(81), 0.3, Wave::Sine, 0.002, 0.12);
  } else if (name == "horse") {
    // A whinny: a wobbling pitch that falls.
    int n = static_cast<int>(0.6 * kSampleRate);
    double phase = 0;
    for (int i = 0; i < n && i < static_cast<int>(b.s.size()); ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      double f = 900 - 500 * t / 0.6 + 60 * std::sin(kTau * 14 * t);
      phase += f / kSampleRate;
      double env = std::min(1.0, t / 0.03) * std::min(1.0, (0.6 - t) / 0.15);
      b.s[i] += 0.35 * env * osc(Wave::Saw, phase);
    }
  } else if (name == "love") {
    arpeggio(b, 0, {72, 76, 79, 84}, 0.09, 0.3, Wave::Sine);
  } else if (name == "good") {
    tone(b, 0, 0.15, midi(76), midi(76), 0.35, Wave::Sine, 0.002, 0.08);
    tone(b, 0.1, 0.3, midi(80), midi(80), 0.35, Wave::Sine, 0.002, 0.12);
  } else if (name == "bad") {
    tone(b, 0, 0.35, 330, 220, 0.35, Wave::Square, 0.003, 0.15);
  } else if (name == "jump") {
    tone(b, 0, 0.25, 250, 800, 0.35, Wave::Triangle, 0.005, 0.12);
  } else if (name == "knock") {
    tone(b, 0, 0.12, 500, 350, 0.5, Wave::Square, 0.001, 0.03);
    noise(b, 0, 0.08, 0.3, 0.7, 70, 0.001, 0.02);
  } else if (name == "crowd") {
    // A cheer: filtered noise that swells and fades.
    Buffer tmp(static_cast<int>(len * 1000));
    // The noise goes into its own buffer first, so the swell can shape it sample by sample: silent
    // at the start, full at half of `len`, silent again at the end.
    noise(tmp, 0, len, 0.5, 0.12, 80, len * 0.3);
    for (std::size_t i = 0; i < b.s.size() && i < tmp.s.size(); ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      b.s[i] += tmp.s[i] * std::sin(kTau / 2 * t / len);
    }
  } else if (name == "win" || name == "fanfare") {
    std::vector<int> notes = name == "win" ? std::vector<int>{67, 72, 76, 79, 84} : std::vector<int>{60, 64, 67, 72};
    arpeggio(b, 0, notes, 0.12, 0.25, Wave::Square);
    // The closing chord starts where the next note would: at 0.6 seconds after the five notes of
    // win, at 0.48 after the four of fanfare. Its length has a floor of 0.1, as a short `len`
    // would make it zero or negative.
    double end = 0.12 * notes.size();
    for (int n : {72, 76, 79}) tone(b, end, std::max(0.1, len - end), midi(n), midi(n), 0.12, Wave::Triangle, 0.01, 0.4);
  } else if (name == "nope") {
    // A higher `arg` lowers the pitch: "nope:2" starts at 340 Hz and falls to 204.
    double f = 420 - arg * 40;
    tone(b, 0, 0.22, f, f * 0.6, 0.35, Wave::Square, 0.003, 0.1);
  } else if (name == "confetti") {
    for (int i = 0; i < 12; ++i) noise(b, i * len / 14, 0.02, 0.3, 0.9, 90 + i, 0.001, 0.006);
  } else if (name == "boom") {
    noise(b, 0, len, 0.8, 0.25, 100, 0.002, len * 0.25);
    tone(b, 0, len * 0.6, 90, 40, 0.5, Wave::Sine, 0.002, len * 0.2);
  } else if (name == "launch") {
    tone(b, 0, len * 0.8, 600, 2200, 0.2, Wave::Sine, 0.02);
    noise(b, 0, len, 0.25, 0.4, 110, 0.01, len * 0.5);
  } else if (name == "shower" || name == "brush") {
    // Steady hiss for the loops; the brush scrubs back and forth.
    Noise rng(name == "shower" ? 120u : 130u);
    double y = 0, cut = name == "shower" ? 0.5 : 0.25;
    for (std::size_t i = 0; i < b.s.size(); ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      y += cut * (rng.next() - y);
      // The rounding puts a whole number of sine cycles into `len`, so the level at the loop's end
      // matches its start. For 1 second that is 6 cycles, heard as 12 strokes.
      double mod = name == "brush" ? 0.5 + 0.5 * std::fabs(std::sin(kTau * 2 * t / len * std::round(len * 3)))
                                   : 1.0;
      b.s[i] += 0.3 * y * mod;
    }
  } else if (name == "select") {
    tone(b, 0, 0.06, midi(84), midi(84), 0.3, Wave::Sine, 0.002, 0.03);
    tone(b, 0.05, 0.1, midi(91), midi(91), 0.3, Wave::Sine, 0.002, 0.04);
  } else if (name == "joblost") {
    arpeggio(b, 0, {67, 63, 60}, 0.16, 0.3, Wave::Triangle);
  } else if (name == "jobget") {
    arpeggio(b, 0, {60, 64, 67, 72}, 0.12, 0.3, Wave::Triangle);
  } else if (name == "ball") {
    tone(b, 0, 0.15, 220, 110, 0.5, Wave::Sine, 0.001, 0.05);
  } else if (name == "paper") {
    for (int i = 0; i < 5; ++i) noise(b, i * 0.06, 0.08, 0.3, 0.6, 140 + i, 0.005, 0.03);
  } else if (name == "special") {
    arpeggio(b, 0, {79, 84, 88, 91}, 0.1, 0.3, Wave::Sine);
    noise(b, 0, 0.3, 0.15, 0.6, 150, 0.005, 0.1);
  } else if (name == "jingle") {
    // Title tune: a rising motif over two chords, then a held chord.
    const int motif[] = {60, 64, 67, 72, 71, 67, 69, 72, 74, 72, 67, 64};
    double step = 0.22;
    for (int i = 0; i < 12; ++i)
      tone(b, i * step, step * 1.6, midi(motif[i]), midi(motif[i]), 0.22, Wave::Triangle, 0.004, step);
    tone(b, 0, step * 6, midi(48), midi(48), 0.18, Wave::Triangle, 0.01, 1.0);
    tone(b, step * 6, step * 6, midi(53), midi(53), 0.18, Wave::Triangle, 0.01, 1.0);
    double end = step * 12;
    for (int n : {60, 64, 67, 72})
      tone(b, end, std::max(0.2, len - end), midi(n), midi(n), 0.1, Wave::Sine, 0.02, 0.8);
  } else if (name == "song") {
    song(b, arg, len);
  } else {
    // An empty buffer is the sign for an unknown name, which synthesise passes on as an empty
    // result.
    b.s.clear();
  }
}

}  // namespace

std::vector<short> synthesise(const std::string& recipeText, int millis, bool loop) {
  std::string name = recipeText;
  int arg = 0;
  auto colon = recipeText.find(':');
  if (colon != std::string::npos) {
    name = recipeText.substr(0, colon);
    arg = std::atoi(recipeText.c_str() + colon + 1);
  }
  // A loop is made a little longer and its overhang folded back over its start, so the
  // last sample leads into the first without a jump.
  const int overlapMs = loop ? std::min(60, millis / 4) : 0;
  // The recipe is given the length without the overhang, so bars and strokes are fitted to the
  // loop itself. The overhang is 60 ms, or a quarter of the length below 240 ms.
  Buffer b(millis + overlapMs);
  recipe(b, name, arg, millis / 1000.0);
  if (b.s.empty()) return {};
  if (loop) {
    std::size_t n = static_cast<std::size_t>(millis) * kSampleRate / 1000;
    std::size_t f = b.s.size() - n;
    for (std::size_t i = 0; i < f; ++i) {
      // At i = 0 the result is wholly b.s[n], the sample that followed the last one kept; the
      // weight then moves over to the sound's own start.
      double w = static_cast<double>(i) / f;
      b.s[i] = b.s[i] * w + b.s[n + i] * (1 - w);
    }
    b.s.resize(n);
  }
  // Normalise to a modest peak.
  double peak = 0;
  for (double v : b.s) peak = std::max(peak, std::fabs(v));
  // A silent buffer gets a gain of 0, which avoids dividing by zero.
  double gain = peak > 0 ? 0.7 / peak : 0;
  std::vector<short> out(b.s.size());
  // A one-shot sound fades out over its last 20 ms, or its last quarter if that is shorter, so a
  // note cut by the end does not click. A loop gets no fade, since that would leave a dip at each
  // turn.
  std::size_t fade = loop ? 0 : std::min<std::size_t>(b.s.size() / 4, kSampleRate / 50);
  for (std::size_t i = 0; i < b.s.size(); ++i) {
    double v = b.s[i] * gain;
    if (fade && i + fade >= b.s.size()) v *= static_cast<double>(b.s.size() - i) / fade;
    out[i] = static_cast<short>(std::lround(std::clamp(v, -1.0, 1.0) * 32000));
  }
  return out;
}

}  // namespace datagen
