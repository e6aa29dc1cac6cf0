// The picture test program draws into a window on the display it is given (Xvfb).
extern const bool testsUseDisplay;
const bool testsUseDisplay = true;
