// The rules panels of the race, the memory game and the throwing and dancing games: a
// heading, the rules and a title over the game's screen, closed with OK or Escape.
#pragma once
#include <string>

#include "contests/contest_window.h"

// Before every race, over the track whose runners keep moving.
class TWyscigiTutorial : public ContestWindow {
 public:
  virtual int setup();
  // Afterwards the closing click is dropped, so the race does not take it as a jump.
  virtual int start();
  int draw() override;
};

// Before every memory game, in a frame 40 pixels taller.
class TKartyTutorial : public ContestWindow {
 public:
  virtual int setup();
  virtual int start();
  int draw() override;
};

// Kind 0 the throwing game (its fade from black moves on behind the panel), 1 the dancing
// game; each game shows it the first time it is played in a run.
class TRzucanieTutorial : public ContestWindow {
 public:
  std::string tytulTutoriala;
  std::string tekstTutoriala;
  std::string tytul;
  int mmm = 0;

  virtual int setup();
  // Takes the kind's texts; another kind keeps the texts there were.
  virtual int przygotuj(int kind);
  virtual int start(int kind);
  int draw() override;
  int update() override;
};
