// Planned weddings: the couple, the guests, the organiser's choices, the date and whether
// it was held. Every wedding of the game stays in `listaSlubow`.
#pragma once
#include <list>
#include <memory>

#include "world/world_time.h"

class TKucyk;

class TSlub {
 public:
  // A new wedding is dated today; its creator gives it its own date.
  TSlub();
  virtual ~TSlub() = default;

  // The stored day is the calendar index plus the month's first weekday; -1 for no date.
  TData dataSlubu;
  std::shared_ptr<TKucyk> kuc1;
  std::shared_ptr<TKucyk> kuc2;
  std::list<std::shared_ptr<TKucyk>> listaZaproszonych;
  int jedzenie = 0;
  int miejsce = 0;
  int muza = 0;
  // 1 once the wedding was held.
  int zaliczony = 0;

  // The first wedding on day `day` of the month of that month and year, or null. Prints
  // the lookup.
  static std::shared_ptr<TSlub> getByData(int day, int month, int year);
};

extern std::list<std::shared_ptr<TSlub>> listaSlubow;
