// Opening the game's 800 x 600 graphics mode, full screen or in a window.
#pragma once

// The picture's size and the depth asked for in full screen; nothing changes them.
extern int Width;
extern int height;
extern int depth;

// A rectangle record (left, top, right, bottom); nothing of the game reads one.
struct lpRECT {
  int l = 0;
  int t = 0;
  int r = 0;
  int b = 0;
};

// Opens the mode through the engine at 60 Hz: `mode` 1 full screen, anything else a
// window. With `first` non-zero (the start-up) full screen is reached through a window
// opened just before. Always leaves 2D drawing on. Returns 0.
int grafika(int mode, int first);
// The window layer already centres new windows. Returns 0.
int centerWindow();
