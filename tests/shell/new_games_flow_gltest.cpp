// Five new games in one process: the scene's entities and the cached textures after the
// fifth are as many as after the first, and the heap in use has not grown by a game's
// worth, so nothing of an earlier game stays behind.
#include <gtest/gtest.h>
#include <malloc.h>

#include <string>

#include "engine3d/entity.h"
#include "engine3d/texture.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/main_menu.h"
#include "support/game_process.h"

namespace {

std::string playFiveGames() {
  std::size_t entities = 0, textures = 0, heap = 0;
  std::string out;
  for (int game = 1; game <= 5; ++game) {
    // The same draws each time, so each game has the same looks and so the same models.
    plat::seedRandom(7);
    mainMenu->startNewGame("singielka.tsc", nullptr);
    if (game == 1) {
      entities = TEntity::entity_list.size();
      textures = TTexture::tex_list.size();
      heap = mallinfo2().uordblks;
    }
  }
  out += "ponies=" + std::to_string(!listaKucykow.empty());
  out += " entities=" + std::to_string(TEntity::entity_list.size() == entities);
  out += " textures=" + std::to_string(TTexture::tex_list.size() == textures);
  // A game held 7 MB when its ponies leaked; allocator noise is far below 2 MB.
  const std::size_t now = mallinfo2().uordblks;
  out += " heap=" + std::to_string(now < heap + (std::size_t(2) << 20));
  if (now >= heap + (std::size_t(2) << 20))
    out += " (" + std::to_string(heap) + "->" + std::to_string(now) + ")";
  if (TEntity::entity_list.size() != entities || TTexture::tex_list.size() != textures)
    out += " (" + std::to_string(entities) + "->" + std::to_string(TEntity::entity_list.size()) +
           ", " + std::to_string(textures) + "->" + std::to_string(TTexture::tex_list.size()) + ")";
  return out;
}

TEST(NewGamesFlow, FiveNewGamesHoldNoMoreThanOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playFiveGames, nullptr)),
              ::testing::ExitedWithCode(0),
              "flow: ponies=1 entities=1 textures=1 heap=1 boxes=0 leaks=0\n");
}

}  // namespace
