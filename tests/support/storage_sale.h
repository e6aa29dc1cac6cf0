// A sale from the farm's storage, one step a frame: a click on the storage's building opens
// its window, one unit of the first stored food goes on the sale list and is sold, and
// Escape closes the window.
#pragma once
#include <memory>
#include <string>

class TArt;

namespace gameprocess {

class StorageSale {
 public:
  // One frame of the sale; true once it is over and the farm runs again.
  bool step();
  // " sold=1" when the food's price came in and its stock fell by one, " sold=0" when not;
  // " storage=none" without a storage building, " storage=closed" when its window did not
  // open.
  const std::string& result() const { return result_; }
  // The stored food sold and its count before the sale.
  int soldId() const { return soldId_; }
  int stockBefore() const { return stock_; }

 private:
  int stage_ = 0;
  int frames_ = 0;
  int cash_ = 0;
  int stock_ = 0;
  int price_ = 0;
  int soldId_ = 0;
  std::shared_ptr<TArt> art_;
  std::string result_;
};

}  // namespace gameprocess
