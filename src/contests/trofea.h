// Trophies, the trophy room and the award window. So far: the trophy list and empty
// set-ups.
#pragma once
#include <list>
#include <memory>
#include <string>

class TKucyk;

class TTrofeum {
 public:
  virtual ~TTrofeum() = default;
  int id = 0;
  static int setup();
};

class TTrofea {
 public:
  virtual ~TTrofea() = default;
  virtual int setup();
  // The trophy room showing `list`.
  virtual int start(const std::list<std::shared_ptr<TTrofeum>>& list);
};

class TKucyk;

class TDajTrofeum {
 public:
  virtual ~TDajTrofeum() = default;
  virtual int setup();
  // The award window for trophy `id` over the place's scene; the trophy goes to the pony,
  // or to the farm without one.
  virtual int start(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony);
};

extern std::list<std::shared_ptr<TTrofeum>> listaTrofeow;
extern std::shared_ptr<TTrofea> trofea;
extern std::shared_ptr<TDajTrofeum> dajTrofeum;
