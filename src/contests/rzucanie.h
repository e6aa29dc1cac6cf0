// The ball-throwing game. So far: an empty set-up and its drawing hook, which draws nothing yet.
#pragma once
#include <memory>

class TRzucanie {
 public:
  virtual ~TRzucanie() = default;
  virtual int setup();
  virtual int draw();
};

extern std::shared_ptr<TRzucanie> rzucanie;
