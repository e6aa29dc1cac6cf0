#include "town/plac_zabaw.h"

#include "economy/budowanie.h"
#include "foundation/gfx/dim.h"
#include "foundation/panel/panel.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/image.h"

std::shared_ptr<TPlacZabaw> placZabaw;

TPlacZabaw::TPlacZabaw()
    : listwa(budowanie ? budowanie->listwa : nullptr),
      obr(plat::loadImage("gfx/gui/wyjscia/plac.png", plat::kDefaultFlags)),
      Panelix(stworzPanel(0, 122, 450, 315, 1, 0, 1, 0)),
      butt(std::make_shared<TMenu>()) {
  if (obr) obr->midHandle();
  butt->AddItem(CreateAnimButton(2, "gfx/budowanie/but-ok-s.png", {0, 1},
                                 CreateDim(580, 390, 0, 0, 0, 1, 1, 0), 1));
}
