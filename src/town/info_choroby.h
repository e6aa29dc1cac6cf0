// The notice that a pony has fallen ill. So far: the illness and a one-button message.
#pragma once
#include <memory>

class TKucyk;

class TInfoChoroby {
 public:
  virtual ~TInfoChoroby() = default;
  // Makes the pony ill with the kind and shows the notice over the pony's place.
  virtual int start(int kind, const std::shared_ptr<TKucyk>& pony);
};

// The notice the ponies raise; a plain one when none was made.
extern std::shared_ptr<TInfoChoroby> infoChoroby;
