#include "contests/lista_kucykow.h"

#include "foundation/gfx/dim.h"
#include "foundation/panel/panel.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/image.h"

std::shared_ptr<TListaKucykow> panelKucykow;

namespace {

std::shared_ptr<TDim> at(float x, float y) { return CreateDim(x, y, 0, 0, 0, 1, 1, 0); }

}  // namespace

TListaKucykow::TListaKucykow() : but(std::make_shared<TMenu>()) {
  but->AddItem(CreateAnimButton(1, "gfx/budowanie/cancel-s.png", {0, 1}, at(115, 435), 1));
  but->AddItem(CreateSimpleButton(2, "gfx/gui/lokalizuj.png", at(240, 435), 1, 1, 0));
  but->AddItem(CreateAnimButton(3, "gfx/budowanie/but-ok-s.png", {0, 1}, at(240, 435), 1));
  if (auto locate = but->GetItem(2)) locate->SetState(0, 0);
  panelix = stworzPanel(0, 90, 620, 400, 1, 0, 1, 1);
  listwa = plat::loadImage("gfx/gui/panel01.png", plat::kDefaultFlags);
  if (listwa) listwa->midHandle();
}

int TListaKucykow::setup() { return 0; }

std::shared_ptr<TKucyk> TListaKucykow::start(const std::string&) {
  // stand-in: the pony chooser's loop is not built yet
  return nullptr;
}
