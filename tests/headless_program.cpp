// The headless test program never opens a window or a box on a display.
extern const bool testsUseDisplay;
const bool testsUseDisplay = false;
