// The conversation panel of two ponies. So far: its fields and the two pictures its
// constructor loads.
#pragma once
#include <list>
#include <memory>

namespace plat {
class Image;
}
class TKucyk;

class TPanelRozmowy {
 public:
  TPanelRozmowy();
  virtual ~TPanelRozmowy() = default;

  float b = 0;
  float db = 0;
  std::shared_ptr<TKucyk> kuc1;
  std::shared_ptr<TKucyk> kuc2;
  // Icon of an option without a picture of its own; picture at the ring's centre.
  std::shared_ptr<plat::Image> obr;
  std::shared_ptr<plat::Image> talking;
  // Option chosen this frame; -1 none.
  int wybor = -1;
  // The panel's loop for the two ponies; returns once it closes.
  virtual int start(const std::shared_ptr<TKucyk>& first, const std::shared_ptr<TKucyk>& second);
};

extern std::shared_ptr<TPanelRozmowy> panelRozmowy;
