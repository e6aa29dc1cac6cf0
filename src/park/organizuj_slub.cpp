#include "park/organizuj_slub.h"

#include <string>

#include "foundation/gfx/dim.h"
#include "foundation/panel/panel.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/image.h"

std::shared_ptr<TOrganizujSlub> organizowanieSlubu;

namespace {

std::shared_ptr<plat::Image> load(const std::string& path) {
  return plat::loadImage(path, plat::kDefaultFlags);
}

}  // namespace

TOrganizujSlub::TOrganizujSlub()
    : panelix(stworzPanel(30, 50, 740, 520, 0, 0, 1, 0)),
      panel1(stworzPanel(60, 80, 300, 422, 0, 0, 1, 0)),
      panel2(stworzPanel(420, 80, 320, 130, 0, 0, 1, 0)),
      panel3(stworzPanel(420, 250, 320, 105, 0, 0, 1, 0)),
      panel4(stworzPanel(420, 395, 320, 105, 0, 0, 1, 0)),
      butt(std::make_shared<TMenu>()) {
  butt->AddItem(CreateAnimButton(1, "gfx/budowanie/cancel-s.png", {0, 1},
                                 CreateDim(20, 527, 0, 0, 0, 1, 1, 0), 1));
  butt->AddItem(CreateAnimButton(2, "gfx/budowanie/but-ok-s.png", {0, 1},
                                 CreateDim(730, 527, 0, 0, 0, 1, 1, 0), 1));
  listwa = load("gfx/gui/panel01.png");
  panelik2 = load("gfx/gui/panel2.png");
  for (int i = 0; i < 3; ++i)
    tort[i] = load("gfx/gui/wesele/tort" + std::to_string(i + 1) + ".png");
  for (int i = 0; i < 3; ++i)
    miejsceSlubu[i] = load("gfx/gui/wesele/slub-gw" + std::to_string(i + 1) + ".png");
  static const char* const music[3] = {"gfx/gui/wesele/glos1i.png", "gfx/gui/wesele/glos2i.png",
                                       "gfx/gui/wesele/glos4i.png"};
  for (int i = 0; i < 3; ++i) muza[i] = load(music[i]);
}

int TOrganizujSlub::start(const std::shared_ptr<TKucyk>&, const std::shared_ptr<TKucyk>&) {
  // stand-in: the wedding organiser's loop is not built yet
  return 0;
}
