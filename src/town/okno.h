// What the town's windows share: the scene of a pony's place behind them, the fade step
// and text placed about a centre line.
#pragma once
#include <string>

namespace town {

// Queues the ponies standing at the place and draws the farm or the park behind a window,
// as they stand, when the place is one of them (the park with its top bar when asked).
// False, with nothing queued or drawn, at any other place: no scene would take the queued
// ponies.
bool sceneBehind(const std::string& place, bool topBar = false);
// Moves v toward target by step, never past it.
void approach(float& v, float target, float step);
// Text in the current font with its left edge at cx minus half its width.
void centredText(const std::string& text, int cx, int y);
// Text in the current font with its right edge at x.
void rightText(const std::string& text, int x, int y);
// A text of Teksty at value index 0.
std::string tekst(const std::string& group, const std::string& key);

}  // namespace town
