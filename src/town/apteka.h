// The pharmacy venue and its medicines. So far: the medicine list and an empty set-up.
#pragma once
#include <list>
#include <memory>

class TLekarstwo {
 public:
  virtual ~TLekarstwo() = default;
  int nr = 0;
};

class TApteka {
 public:
  virtual ~TApteka() = default;
  virtual int setup();
  // The venue's window for the farm's selected pony, over the town map.
  virtual int start();
};

extern std::list<std::shared_ptr<TLekarstwo>> listaLekarstw;
extern std::shared_ptr<TApteka> apteka;
