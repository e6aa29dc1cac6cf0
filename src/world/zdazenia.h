// Random events: their scheduler and window. So far: the event list and an empty set-up.
#pragma once
#include <list>
#include <memory>

class TZdazenie {
 public:
  virtual ~TZdazenie() = default;
  int id = 0;
};

class TZdazeniaLosowe {
 public:
  virtual ~TZdazeniaLosowe() = default;
  virtual int setup();
  // Schedules the next random event; none exist yet.
  virtual int wylosuj();
};

extern std::list<std::shared_ptr<TZdazenie>> listaZdazen;
extern std::shared_ptr<TZdazeniaLosowe> zdazenia;
