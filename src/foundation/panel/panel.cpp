/*
 * Builds and draws the nine-piece window frame. setup loads the pieces into the static pGFX that
 * all panels share, so it has to run before a frame can show. stworzPanel turns a content position
 * and size into a panel's outer corner, draw lays the pieces out from there, and the two
 * rysujPanel functions do both at once with a temporary panel.
 */
#include "foundation/panel/panel.h"

#include "platform/draw2d.h"
#include "platform/image.h"

std::array<std::shared_ptr<plat::Image>, 9> TPanel::pGFX;

int TPanel::setup() {
  static const char* const kFiles[9] = {
      "gfx/gui/okno_lg.png", "gfx/gui/okno_g.png", "gfx/gui/okno_pg.png",
      "gfx/gui/okno_l.png",  "gfx/gui/okno_s.png", "gfx/gui/okno_p.png",
      "gfx/gui/okno_ld.png", "gfx/gui/okno_d.png", "gfx/gui/okno_pd.png",
  };
  for (int i = 0; i < 9; ++i) pGFX[i] = plat::loadImage(kFiles[i]);
  return 0;
}

namespace {

void piece(int i, float sx, float sy, float x, float y) {
  plat::setScale(sx, sy);
  // A missing piece leaves a gap; the rest of the frame still draws.
  if (TPanel::pGFX[i]) plat::drawImage(TPanel::pGFX[i], x, y, 0);
}

}  // namespace

int TPanel::draw() {
  if (visible == 0) return 0;
  // The alpha is still 1 when draw returns, so the caller has to set its own again for anything it
  // wants faded.
  if (ownAlpha != 0) plat::setAlpha(1);
  const auto& corner = pGFX[0];
  const float cw = corner ? static_cast<float>(corner->width()) : 0;
  const float ch = corner ? static_cast<float>(corner->height()) : 0;
  const float centreH = pGFX[4] ? static_cast<float>(pGFX[4]->height()) : kPieceHeight;
  const float x = static_cast<float>(xp);
  const float y = static_cast<float>(yp);
  const float right = x + w + cw;
  // The bottom row follows the centre's drawn height: with h 163 and a centre image 300 tall the
  // scale is 0.5, so the row starts 150 below y + ch, not 163.
  const float bottom = (y + ch) + (h / kPieceHeight) * centreH;
  const float sx = w / kPieceWidth;
  const float sy = h / kPieceHeight;

  piece(0, 1, 1, x, y);
  piece(1, sx, 1, x + cw, y);
  piece(2, 1, 1, right, y);
  piece(3, 1, sy, x, y + ch);
  piece(4, sx, sy, x + cw, y + ch);
  piece(5, 1, sy, right, y + ch);
  piece(6, 1, 1, x, bottom);
  piece(7, sx, 1, x + cw, bottom);
  piece(8, 1, 1, right, bottom);
  plat::setScale(1, 1);
  return 0;
}

std::shared_ptr<TPanel> stworzPanel(int x, int y, int width, int height, int centreX, int centreY,
                                    int visible, int ownAlpha) {
  auto p = std::make_shared<TPanel>();
  // draw starts the centre at xp + cw, so the content lands on x when the corner image is 20
  // pixels wide.
  p->xp = x - 20;
  p->yp = y - 20;
  p->w = static_cast<float>(width);
  p->h = static_cast<float>(height);
  p->visible = visible;
  p->ownAlpha = ownAlpha;
  // Centring replaces the given x: width 300 gives 400 - 150 - 20 = 230, so the content runs from
  // 250 to 550.
  if (centreX != 0) p->xp = 400 - width / 2 - 20;
  if (centreY != 0) p->yp = 300 - height / 2 - 20;
  return p;
}

int rysujPanel(int x, int y, float width, float height, int centreX, int centreY, int ownAlpha) {
  stworzPanel(x, y, static_cast<int>(width), static_cast<int>(height), centreX, centreY, 1,
              ownAlpha)
      ->draw();
  return 0;
}

int rysujPanelCentred(float width, float height, int visible) {
  stworzPanel(0, 0, static_cast<int>(width), static_cast<int>(height), 1, 1, visible, 1)->draw();
  return 0;
}
