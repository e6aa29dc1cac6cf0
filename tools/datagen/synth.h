// Synthesised placeholder sounds: short effects and looping tunes.
#pragma once
#include <string>
#include <vector>

namespace datagen {

constexpr int kSampleRate = 22050;

// Mono 16-bit samples for a recipe name ("click", "nope:2", "song:4", ...), `millis` long.
// Looping sounds end where they begin so that the loop has no click. Empty for an
// unknown recipe.
std::vector<short> synthesise(const std::string& recipe, int millis, bool loop);

}  // namespace datagen
