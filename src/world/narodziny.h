// The birth scene. So far: its drawing hook, which draws nothing yet.
#pragma once
#include <memory>

class TNarodziny {
 public:
  virtual ~TNarodziny() = default;
  virtual int rysuj();
};

extern std::shared_ptr<TNarodziny> narodzinyKucyka;
