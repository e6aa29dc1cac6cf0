// Polled keyboard and mouse, fed once per frame from the window's events.
// Key codes use the virtual-key numbering: 8 Backspace, 13 Enter, 27 Escape, 32 Space,
// 37-40 arrows, 46 Delete, 48-57 digits, 65-90 letters (by layout), 96-111 keypad,
// 112-123 F1-F12, 160-165 left/right Shift, Ctrl, Alt, 91/92 Super, 186-192 and 219-222
// punctuation by position. Mouse buttons: 1 left, 2 right, 3 middle.
#pragma once

#include <functional>
#include <vector>

namespace plat {

bool keyDown(int code);
// Presses since the previous query of this key; the query resets the count.
int keyHit(int code);
// The unread presses of the keys `wanted` accepts, in the order they arrived (a key pressed
// twice appears twice); they count as read, as keyHit would.
std::vector<int> takeKeyPresses(const std::function<bool(int)>& wanted);
// Next typed character (a code point); 0 when none. Backspace 8, Tab 9, Enter 13, Escape 27.
int getChar();
void flushKeys();
// Forgets the key presses and typed characters not read yet; keys held down stay down.
void dropKeyPresses();
// Forgets the mouse-button clicks not read yet; buttons held down stay down.
void dropButtonHits();

int mouseX();
int mouseY();
// Accumulated wheel position, > 0 up.
int mouseZ();
bool mouseDown(int button);
int mouseHit(int button);
void flushMouse();
// Forgets the wheel turned so far; buttons and clicks stay.
void dropWheel();
void moveMouse(int x, int y);
void showPointer();
void hidePointer();
bool pointerVisible();
// False while the pointer is outside the window (a windowed game); mouseX and mouseY then
// still hold where it left.
bool pointerInWindow();

// Test hooks: feed the same state the window events feed.
namespace test {
void keyEvent(int code, bool down, bool repeat = false);
void charEvent(int codepoint);
void mouseMove(int x, int y);
void mouseButton(int button, bool down);
void mouseWheel(int dz);
void focusEvent(bool gained);
void pointerEvent(bool entered);
void quitEvent();
// Puts a key or mouse-button change at the back of the window system's event queue, where
// the player's input waits until the next pump (the flip's). False without a queue (no
// video) or when it is full.
bool queueKeyEvent(int code, bool down);
bool queueMouseButton(int button, bool down);
// While on, the event pump drops the window system's keys, pointer and focus changes.
void onlyInjectedInput(bool on);
}  // namespace test

}  // namespace plat
