// The memory-card game and its cards. So far: the cards' shared pictures, a set-up that
// loads them, and the drawing hook, which draws nothing yet.
#pragma once
#include <array>
#include <memory>

namespace plat {
class Image;
}
class TKucyk;

class TKarta {
 public:
  virtual ~TKarta() = default;
  // Picture number 0 to 14; two cards share each.
  int id = 0;
  // 0 face down, 1 face up.
  int nrGfx = 0;

  static std::array<std::shared_ptr<plat::Image>, 15> img;
  static std::array<std::shared_ptr<plat::Image>, 2> kartaGfx;
  static std::shared_ptr<plat::Image> cien;

  // Loads the card pictures, backs and shadow, every handle centred.
  static int setup();
  static const std::array<const char*, 15>& pictureFiles();
};

class TMemoryGame {
 public:
  virtual ~TMemoryGame() = default;
  virtual int setup();
  virtual int draw();
  // The game for the pony: kind 0 the calendar's contest, 1 the paid town game.
  virtual int start(const std::shared_ptr<TKucyk>& pony, int kind);
};

extern std::shared_ptr<TMemoryGame> memoryGame;
