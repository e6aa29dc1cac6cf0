// The memory-card game: 30 cards, 15 pairs, turned two at a time; the time taken to clear
// the table gives the place and the prize. Kind 0 is the calendar's contest, 1 the town's
// paid game.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "contests/contest_window.h"

namespace plat {
class Image;
}
class TKucyk;
class TMenu;

class TKarta {
 public:
  // Status: 0 face down, 1 and 2 turning up, 3 open and holding, 7 open, 10 matched,
  // 5 a wrong pair waiting for the table to settle, 6 turning back.
  static constexpr float kFlipStep = 0.07f;
  static constexpr int kHoldMs = 250;

  virtual ~TKarta() = default;
  // Picture number 0 to 14; two cards share each.
  int id = 0;
  // Centre on the screen.
  float x = 0, y = 0;
  float sx = 1, sy = 1;
  // 0 the back, 1 the face.
  int nrGfx = 0;
  int status = 0;
  int over = 0;
  // Clock time at which an opened card stops holding.
  float czas = 0;

  virtual int draw();
  virtual int update();

  static std::array<std::shared_ptr<plat::Image>, 15> img;
  static std::array<std::shared_ptr<plat::Image>, 2> kartaGfx;
  static std::shared_ptr<plat::Image> cien;

  // Loads the card pictures, backs and shadow, every handle centred.
  static int setup();
  static const std::array<const char*, 15>& pictureFiles();
};

std::shared_ptr<TKarta> stworzKarte(int id, int x, int y);

class TMemoryGame {
 public:
  static constexpr int kCards = 30;

  virtual ~TMemoryGame() = default;
  std::shared_ptr<plat::Image> img;
  std::array<std::shared_ptr<TKarta>, kCards> karty;
  float fade = 0, dFade = 0;
  // The first card of the pair being turned, -1 when none waits.
  int aktywna = -1;
  int s = 0, m = 0;
  int wyjdz = 0;
  // Clock time of the next second.
  int czas = 0;
  int typGry = 0;
  std::shared_ptr<TKucyk> kucyk;
  std::shared_ptr<TMenu> butt;

  virtual int setup();
  virtual int draw();
  virtual int update();
  virtual int stworzGre();
  virtual int wygenerujSparki(int x, int y);
  virtual int sprawdzOdkrycie(int i);
  // 1 while fewer than two cards are in play.
  virtual int sprawdzIleOdkrytych();
  virtual int updateKarty();
  virtual int rysujKarty();
  virtual int rozpocznijGre();
  // The game for the pony: kind 0 the calendar's contest, 1 the paid town game.
  virtual int start(const std::shared_ptr<TKucyk>& pony, int kind);

  // Place 1 to 4 for a game cleared in `seconds`.
  static int placeFor(int seconds);
  // The prize of a place: today's calendar prizes for kind 0, fixed ones for kind 1.
  int prizeFor(int place) const;
};

// Closes a finished memory game: place, prize, the pony's record and, for the calendar's
// contest, its effects and the memory trophy for a paid first place.
class TWynikiKart : public ContestWindow {
 public:
  std::shared_ptr<TKucyk> kucyk;
  int miejsce = 0;
  int nagroda = 0;
  std::array<std::string, 3> tresc;
  int typGry = 0;

  virtual int setup();
  virtual int start(int place, int prize, const std::shared_ptr<TKucyk>& pony, int kind);
  int draw() override;
};

extern std::shared_ptr<TMemoryGame> memoryGame;
