// Links between the platform's own modules; not for game code.
#pragma once

namespace plat::internal {

// app.cpp
void setAppSuspended(bool on);
void setQuitRequested();
// Ends the program (status 128 + signal) once SIGTERM or SIGINT has come.
void endIfStopRequested();

// graphics.cpp: maps a window pixel to the 800 x 600 picture (letterboxed full screen).
void windowToPicture(int& x, int& y);
// graphics.cpp: the frame being built (from its first draw) goes to the offscreen
// picture even where the window could take it, so flipAgain can present it again.
void drawFrameOffscreen();
// graphics.cpp: the SDL window id, 0 when none (input ignores other windows' events).
unsigned windowId();

// input.cpp: handles one SDL event (passed as const void* to keep SDL out of this header).
void handleEvent(const void* sdlEvent);

}  // namespace plat::internal
