// The theatre venue and its shows by category. So far: the show lists and empty set-ups.
#pragma once
#include <list>
#include <memory>
#include <string>

class TKucyk;

class TSpektakl {
 public:
  virtual ~TSpektakl() = default;
  int id = 0;
  std::string UID;
};

class TTeatr {
 public:
  virtual ~TTeatr() = default;
  virtual int setup();
  // The theatre for the farm's selected pony, with a partner or alone.
  virtual int start(const std::shared_ptr<TKucyk>& partner);
  virtual int setupObj();
};

extern std::list<std::shared_ptr<TSpektakl>> spektakleRodzinne;
extern std::list<std::shared_ptr<TSpektakl>> sztukiTeatralne;
extern std::list<std::shared_ptr<TSpektakl>> komedie;
extern std::list<std::shared_ptr<TSpektakl>> dramaty;
extern std::shared_ptr<TTeatr> teatr;
