#include "contests/memory_game.h"

std::shared_ptr<TMemoryGame> memoryGame;

int TMemoryGame::draw() { return 0; }
