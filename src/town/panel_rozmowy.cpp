#include "town/panel_rozmowy.h"

#include "platform/image.h"

std::shared_ptr<TPanelRozmowy> panelRozmowy;

TPanelRozmowy::TPanelRozmowy()
    : obr(plat::loadImage("gfx/maingui/epod.png", plat::kDefaultFlags)),
      talking(plat::loadImage("gfx/emotiony/friends.png", plat::kDefaultFlags)) {
  if (obr) obr->midHandle();
  if (talking) talking->midHandle();
}

int TPanelRozmowy::start(const std::shared_ptr<TKucyk>& first,
                         const std::shared_ptr<TKucyk>& second) {
  // stand-in: the panel's options and loop are not built; it closes without a choice
  kuc1 = first;
  kuc2 = second;
  return 0;
}
