#include "economy/budowanie.h"

#include "foundation/windows/text_entry.h"
std::shared_ptr<TBudowanie> budowanie;

int TBudowanie::setup() {
  // stand-in: the building window's pictures, the title strip among them, are not loaded yet
  titleStrip = listwa;
  return 0;
}
