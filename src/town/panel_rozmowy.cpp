#include "town/panel_rozmowy.h"

#include "platform/image.h"

std::shared_ptr<TPanelRozmowy> panelRozmowy;

TPanelRozmowy::TPanelRozmowy()
    : obr(plat::loadImage("gfx/maingui/epod.png", plat::kDefaultFlags)),
      talking(plat::loadImage("gfx/emotiony/friends.png", plat::kDefaultFlags)) {
  if (obr) obr->midHandle();
  if (talking) talking->midHandle();
}
