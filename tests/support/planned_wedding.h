// A wedding booked for a day of the clock's month, as the clock dates one.
#pragma once
#include <memory>

#include "world/slub.h"
#include "world/world_time.h"

namespace testutil {

// Added to listaSlubow: the wedding of k1 and k2 on day `day` of the month (from 1), held
// or not.
inline std::shared_ptr<TSlub> planWedding(const std::shared_ptr<TKucyk>& k1,
                                          const std::shared_ptr<TKucyk>& k2, int day,
                                          int held = 0) {
  auto w = std::make_shared<TSlub>();
  w->kuc1 = k1;
  w->kuc2 = k2;
  w->dataSlubu.day = day - 1 + WorldTime->startowyDzienMiesiaca;
  w->dataSlubu.month = WorldTime->month;
  w->dataSlubu.year = WorldTime->year;
  w->zaliczony = held;
  listaSlubow.push_back(w);
  return w;
}

}  // namespace testutil
