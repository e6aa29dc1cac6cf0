#include "world/notice.h"

#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "platform/draw2d.h"
#include "platform/font.h"

namespace notice {

void drawWindow(TPanel* panel, plat::Image* listwa, const std::string& title,
                const std::string& body, float alpha) {
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setAlpha(alpha);
  if (panel) panel->draw();
  if (listwa) plat::drawImage(listwa, 400, 183);
  plat::setImageFont(fontTytul);
  plat::drawText(title, static_cast<float>(400 - plat::textWidth(title) / 2), 175);
  plat::setImageFont(font);
  wyswietlTekst(body, 240, 220, 340, 0);
}

}  // namespace notice
