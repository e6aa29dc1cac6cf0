// Random events: their scheduler and window. So far: the event list and an empty set-up.
#pragma once
#include <list>
#include <memory>
#include <string>

class TKucyk;

class TZdazenie {
 public:
  virtual ~TZdazenie() = default;
  int id = 0;
  // Game minute at which the next random event falls due.
  static int czas;
};

class TZdazeniaLosowe {
 public:
  virtual ~TZdazeniaLosowe() = default;
  // Number of the next random event.
  int nastepny = 0;
  virtual int setup();
  // Schedules the next random event: due 2800 to 5760 game minutes from now.
  virtual int wylosuj();
  // Event `number` for the pony at the place, when its condition holds; schedules the
  // next event either way.
  virtual int start(int number, const std::string& place, const std::shared_ptr<TKucyk>& pony);
};

extern std::list<std::shared_ptr<TZdazenie>> listaZdazen;
extern std::shared_ptr<TZdazeniaLosowe> zdazenia;
