// The ball-throwing game. So far: an empty set-up and its drawing hook, which draws nothing yet.
#pragma once
#include <memory>

class TKucyk;

class TRzucanie {
 public:
  virtual ~TRzucanie() = default;
  virtual int setup();
  virtual int draw();
  // The game for the pony; afterwards the pony is away for 120 game minutes.
  virtual int start(const std::shared_ptr<TKucyk>& pony);
  // One step of the screen's fade from black, and its veil.
  virtual int fadeUpdate();
  virtual int fadeDraw();
};

extern std::shared_ptr<TRzucanie> rzucanie;
