// For the benchmarks that draw with the game's own pictures: a window, and the game folder
// (GAME_BUILD_DIR) as the current folder so that the pictures load by their game paths.
#pragma once
#include <benchmark/benchmark.h>

#include <string>

#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"

namespace bench {

// Opens the window with `open` and enters the game folder, keeping the folder it left in
// `before`. False, the benchmark skipped with the reason, when either fails.
inline bool drawInGameFolder(benchmark::State& state, bool (*open)(), std::string& before) {
  if (!open()) {
    state.SkipWithError("no display");
    return false;
  }
  before = plat::currentDir();
  if (!plat::changeDir(GAME_BUILD_DIR)) {
    state.SkipWithError("no game folder");
    return false;
  }
  return true;
}

// The whole 800 x 600 picture as FOLDER/NAME-FRAME.png (the folder made by the caller).
inline void saveShot(const std::string& folder, const std::string& name, int frame) {
  auto pm = plat::grabPixmap(0, 0, 800, 600);
  if (pm) plat::savePixmapPNG(*pm, folder + "/" + name + "-" + std::to_string(frame) + ".png");
}

}  // namespace bench
