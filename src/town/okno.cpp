/*
 * Shared helpers for the town's windows: the scene behind them, a clamped fade step, text placed
 * by its measured width, and a text lookup that gives an empty string while Teksty is null.
 */
#include "town/okno.h"

#include "foundation/places/places.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/font.h"
#include "ponies/pony_places.h"

namespace town {

bool sceneBehind(const std::string& place, bool topBar) {
  if (place != "FARMA" && place != "PARK") return false;
  queuePoniesAt(place);
  places::draw(place, topBar ? places::Window::Tip : places::Window::Notice);
  return true;
}

// The first test leaves v at or below target, so the second cannot undo it. From 0.9 toward 1 by
// 0.25, v lands on exactly 1.
void approach(float& v, float target, float step) {
  if (v < target) v = v + step > target ? target : v + step;
  if (v > target) v = v - step < target ? target : v - step;
}

void centredText(const std::string& text, int cx, int y) {
  plat::drawText(text, static_cast<float>(cx - plat::textWidth(text) / 2), static_cast<float>(y));
}

void rightText(const std::string& text, int x, int y) {
  plat::drawText(text, static_cast<float>(x - plat::textWidth(text)), static_cast<float>(y));
}

std::string tekst(const std::string& group, const std::string& key) {
  return Teksty ? GetTSCStringKey(Teksty, group, key, 0) : std::string();
}

}  // namespace town
