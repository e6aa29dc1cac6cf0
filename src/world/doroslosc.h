// The notice that a pony of the player has grown up. So far: a notice that shows nothing.
#pragma once
#include <memory>

class TKucyk;

class TInfoDoroslosci {
 public:
  virtual ~TInfoDoroslosci() = default;
  virtual int start(const std::shared_ptr<TKucyk>& pony);
};
