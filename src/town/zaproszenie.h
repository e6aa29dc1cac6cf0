// The invite-a-friend window of the venues. So far: empty set-ups.
#pragma once
#include <memory>

class TZaproszenie {
 public:
  virtual ~TZaproszenie() = default;
  virtual int setup();
  virtual int setupObj();
};

extern std::shared_ptr<TZaproszenie> zaproszenie;
