#include "economy/budowanie.h"

#include "farm/farma.h"
#include "foundation/windows/text_entry.h"
#include "platform/image.h"
#include "platform/input.h"

std::shared_ptr<TBudowanie> budowanie;

int TBudowanie::setup() {
  // stand-in: only the images other windows borrow (title strip, list fields, frame)
  listwa = plat::loadImage("gfx/gui/panel01.png");
  if (listwa) listwa->midHandle();
  pole[0] = plat::loadImage("gfx/sklep/pole.png");
  pole[1] = plat::loadImage("gfx/sklep/pole2.png");
  ramka = plat::loadImage("gfx/gui/ramka-pan.png");
  titleStrip = listwa;
  return 0;
}

int TBudowanie::start() {
  // stand-in: the window's loop; so far one pass of its Space key
  if (plat::keyHit(32) && farma) farma->reloadElements();
  return 0;
}
