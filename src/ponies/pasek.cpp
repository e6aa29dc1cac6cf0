/*
 * Draws a pony's six traits as labelled bars in two columns. Labels go first, then each bar's
 * frame, with its fill stretched over it by the drawing scale. That scale is shared drawing state,
 * so it is set back before each frame and after the last bar. The pictures must be loaded before
 * drawing.
 */
#include "ponies/pasek.h"

#include "platform/draw2d.h"
#include "platform/image.h"
#include "ponies/kucyk.h"
#include "shell/main_gui.h"

std::shared_ptr<TPasek> pasek;

int TPasek::loadGfx() {
  static const char* const files[4] = {"gfx/maingui/bar-p_01.png", "gfx/maingui/bar-p_02.png",
                                       "gfx/maingui/bar-p_03.png", "gfx/maingui/bar-p_02b.png"};
  for (std::size_t i = 0; i < img.size(); ++i) img[i] = plat::loadImage(files[i]);
  return 0;
}

namespace {

// A fill factor out of range comes from a trait out of range: cut at both ends.
float clampFill(float w) {
  // Written as a negation so that a NaN also becomes 0.
  if (!(w > 0)) return 0;
  return w > float(TPasek::kFillWidth) ? float(TPasek::kFillWidth) : w;
}

}  // namespace

// A trait of 50 fills half of kFillWidth; 130 is cut to the full width.
float barFill(float trait) { return clampFill(trait / 100.0f * float(TPasek::kFillWidth)); }

std::array<BarPlace, 6> barPlaces(int x1, int x2, int y) {
  // The first number of each place is the index into Cechy, so the order here ties each trait to
  // the label drawn at its spot.
  return {{{0, x1, y - 76},
           {1, x2, y - 76},
           {2, x1, y - 50},
           {3, x2, y - 50},
           {4, x1, y - 23},
           {5, x2, y - 23}}};
}

int TPasek::draw(int x, int y, float w) {
  plat::setScale(1, 1);
  plat::drawImage(img[0], float(x), float(y));
  plat::drawImage(img[1], float(x + 5), float(y));
  plat::drawImage(img[2], float(x + 101), float(y));
  // Callers may pass a width of their own, so it is cut here too.
  w = clampFill(w);
  // The fill picture is stretched sideways by w; at 0 it is not drawn at all.
  plat::setScale(w, 1);
  if (w > 0) plat::drawImage(img[3], float(x + 5), float(y));
  return 0;
}

int TPasek::drawAll(const TKucyk& kucyk, int x1, int x2, int y) {
  plat::setScale(1, 1);
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  drawLabels(x1, x2, y);
  for (const BarPlace& b : barPlaces(x1, x2, y))
    draw(b.x, b.y, barFill(kucyk.Cechy[std::size_t(b.trait)]));
  plat::setScale(1, 1);
  plat::setAlpha(1);
  return 0;
}

int TPasek::drawLabels(int x1, int x2, int y) {
  // Without the main interface the bars still appear, just unlabelled.
  if (!maingui) return 0;
  const TMainGui& g = *maingui;
  plat::drawImage(g.txtGlod, float(x1 + 4), float(y - 88));
  plat::drawImage(g.txtTowazystwo, float(x2 + 20), float(y - 87));
  plat::drawImage(g.txtEnergia, float(x1 + 35), float(y - 60));
  plat::drawImage(g.txtUroda, float(x2 + 35), float(y - 60));
  plat::drawImage(g.txtSzczescie, float(x1 + 30), float(y - 35));
  plat::drawImage(g.txtKomfort, float(x2 + 30), float(y - 33));
  return 0;
}
