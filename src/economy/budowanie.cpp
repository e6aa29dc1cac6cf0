#include "economy/budowanie.h"

#include "farm/farma.h"
#include "foundation/windows/text_entry.h"
#include "platform/input.h"

std::shared_ptr<TBudowanie> budowanie;

int TBudowanie::setup() {
  // stand-in: the building window's pictures, the title strip among them, are not loaded yet
  titleStrip = listwa;
  return 0;
}

int TBudowanie::start() {
  // stand-in: the window's loop; so far one pass of its Space key
  if (plat::keyHit(32) && farma) farma->reloadElements();
  return 0;
}
