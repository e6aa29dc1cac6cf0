#include "contests/memory_game.h"

std::array<std::shared_ptr<plat::Image>, 15> TKarta::img;
std::array<std::shared_ptr<plat::Image>, 2> TKarta::kartaGfx;
std::shared_ptr<plat::Image> TKarta::cien;

std::shared_ptr<TMemoryGame> memoryGame;

int TMemoryGame::setup() { return 0; }

int TMemoryGame::draw() { return 0; }
