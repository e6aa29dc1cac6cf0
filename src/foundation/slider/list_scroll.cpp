#include "foundation/slider/list_scroll.h"

#include <algorithm>

#include "foundation/slider/suwak.h"
#include "platform/input.h"

void ListScroll::reset(long long entries, int rows) {
  last_ = std::max(0LL, entries - std::max(rows, 1));
  first_ = 0;
  thumb_ = -1;
  plat::dropWheel();
}

// Not a plain truncation of the slider's `wybor`: that never reaches the end of the list
// (its divisor is the track plus a thumb, not the thumb's travel), so the ends are mapped
// onto the ends of the travel instead.
long long ListScroll::firstAt(long long offset, long long travel, long long last) {
  if (travel <= 0 || offset <= 0) return 0;
  if (offset >= travel) return last;
  return (2 * offset * last + travel) / (2 * travel);
}

int ListScroll::thumbAt(long long first, long long travel, long long last) {
  if (last <= 0 || travel <= 0 || first <= 0) return 0;
  if (first >= last) return static_cast<int>(travel);
  if (travel < 2) return 0;
  const long long at = (2 * first * travel + last) / (2 * last);
  return static_cast<int>(std::clamp<long long>(at, 1, travel - 1));
}

void ListScroll::update(TSuwak& bar) {
  const long long travel = bar.maxOffset();
  if (thumb_ < 0) bar.aktY = thumbAt(first_, travel, last_);
  const int wheel = bar.aktywny != 0 ? plat::mouseZ() : 0;
  const bool wasDragged = bar.suwakKlikniety != 0;
  bar.update();
  if (wasDragged || bar.suwakKlikniety != 0 || (wheel == 0 && bar.aktY != thumb_)) {
    // The thumb moved by itself (dragged, or the arrows and the track while the bar drew
    // last frame): the list follows it, at the slider's own pace.
    first_ = firstAt(bar.aktY, travel, last_);
  } else if (wheel != 0) {
    // A notch an entry, so every entry of a long list comes to the top row in turn; the
    // thumb then shows where the list stands. Not every entry has a pixel of its own, so
    // the list keeps its entry until the thumb moves again.
    first_ = std::clamp<long long>(first_ - wheel, 0, last_);
    bar.aktY = thumbAt(first_, travel, last_);
  }
  thumb_ = bar.aktY;
}
