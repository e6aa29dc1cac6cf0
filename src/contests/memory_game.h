// The memory-card game. So far: its drawing hook, which draws nothing yet.
#pragma once
#include <memory>

class TMemoryGame {
 public:
  virtual ~TMemoryGame() = default;
  virtual int draw();
};

extern std::shared_ptr<TMemoryGame> memoryGame;
