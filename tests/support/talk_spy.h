// A talk panel that counts its openings instead of running its window.
#pragma once
#include <memory>

#include "ponies/kucyk.h"
#include "town/panel_rozmowy.h"

namespace testsupport {

class TalkSpy : public TPanelRozmowy {
 public:
  int start(const std::shared_ptr<TKucyk>&, const std::shared_ptr<TKucyk>&) override {
    ++opened;
    return 0;
  }
  int opened = 0;
};

}  // namespace testsupport
