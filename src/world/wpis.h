// A text with a number: a price-list entry of the wardrobe ("100 $", 100), a line of
// the clock's lists.
#pragma once
#include <string>

class TWpis {
 public:
  virtual ~TWpis() = default;
  std::string txt;
  int byl = 0;
};
