// Start-up loading of the game's five image fonts.
#pragma once
#include "foundation/text/fonts.h"

// Fills the five fonts in table order, each smoothed; a file that cannot be read leaves
// its font empty, silently. Returns 0.
int loadFonts();
