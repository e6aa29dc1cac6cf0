// Polled keyboard and mouse. One state machine holds keys, typed characters and the
// mouse; the window's events and the test hooks both drive it, so tests see exactly what
// a player's input would do.
#include "platform/input.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/internal.h"
#include "platform/letterbox.h"

namespace plat {
namespace {

constexpr int kKeys = 256;
constexpr int kButtons = 4;        // 1 left, 2 right, 3 middle
constexpr size_t kMaxChars = 256;  // typed-ahead characters kept
constexpr int kEscape = 27;

struct Input {
  std::array<bool, kKeys> keyDown{};
  std::array<int, kKeys> keyHits{};
  std::deque<int> chars;
  // Key presses in arrival order; an entry counts while its key's hits are unread.
  struct Press {
    int code;
    unsigned generation;
  };
  std::deque<Press> presses;
  std::array<unsigned, kKeys> generation{};
  // Held keys by position, also those the game has no code for; a key let go while held
  // (flushKeys) reads as up here too until it is pressed again.
  std::array<bool, SDL_NUM_SCANCODES> scanDown{};
  // The window system sends a key's text as the very next event after the key: set by a
  // let-go key's repeat that may bring text, for that one event.
  bool nextIsLetGoText = false;
  int mouseX = 0, mouseY = 0, mouseZ = 0;
  std::array<bool, kButtons> buttonDown{};
  std::array<int, kButtons> buttonHits{};
  bool pointerVisible = true;
  bool pointerInside = true;
};
Input in;

// 0 is getChar's "nothing typed", so it never enters the queue.
void pushChar(int c) {
  if (c > 0 && in.chars.size() < kMaxChars) in.chars.push_back(c);
}

void onKey(int code, bool down, bool repeat) {
  if (code <= 0 || code >= kKeys) return;
  // A key let go while still held (flushKeys, as a window opens or closes) reads as up until
  // it is pressed again: its auto-repeats do nothing, and the text each brings is dropped
  // (onText). Focus is not such a case: the window system forgets held keys when the window
  // loses focus, so a key still held when focus comes back arrives as a fresh press.
  if (down && repeat && !in.keyDown[code]) return;
  if (down) {
    // Keys with no character of their own still reach text editing.
    if (code == 8 || code == 9 || code == 13 || code == kEscape) pushChar(code);
    if (repeat) return;
    ++in.keyHits[code];
    if (in.presses.size() >= kMaxChars) in.presses.pop_front();
    in.presses.push_back({code, in.generation[code]});
    in.keyDown[code] = true;
  } else {
    in.keyDown[code] = false;
  }
}

void onButton(int button, bool down) {
  if (button < 1 || button >= kButtons) return;
  if (down) {
    ++in.buttonHits[button];
    in.buttonDown[button] = true;
  } else {
    in.buttonDown[button] = false;
  }
}

void onFocus(bool gained) {
  internal::setAppSuspended(!gained);
  flushKeys();
  flushMouse();
}

// Closing the window is the Escape key of whatever loop runs.
void onQuit() {
  internal::setQuitRequested();
  onKey(kEscape, true, false);
  onKey(kEscape, false, false);
}

// Keys other than letters and digits go by position.
int keyFromScancode(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 65 + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return 49 + (sc - SDL_SCANCODE_1);
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + (sc - SDL_SCANCODE_KP_1);
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 112 + (sc - SDL_SCANCODE_F1);
  switch (sc) {
    case SDL_SCANCODE_0:
      return 48;
    case SDL_SCANCODE_BACKSPACE:
      return 8;
    case SDL_SCANCODE_TAB:
      return 9;
    case SDL_SCANCODE_RETURN:
      return 13;
    case SDL_SCANCODE_KP_ENTER:
      return 13;
    case SDL_SCANCODE_PAUSE:
      return 19;
    case SDL_SCANCODE_CAPSLOCK:
      return 20;
    case SDL_SCANCODE_ESCAPE:
      return 27;
    case SDL_SCANCODE_SPACE:
      return 32;
    case SDL_SCANCODE_PAGEUP:
      return 33;
    case SDL_SCANCODE_PAGEDOWN:
      return 34;
    case SDL_SCANCODE_END:
      return 35;
    case SDL_SCANCODE_HOME:
      return 36;
    case SDL_SCANCODE_LEFT:
      return 37;
    case SDL_SCANCODE_UP:
      return 38;
    case SDL_SCANCODE_RIGHT:
      return 39;
    case SDL_SCANCODE_DOWN:
      return 40;
    case SDL_SCANCODE_PRINTSCREEN:
      return 44;
    case SDL_SCANCODE_INSERT:
      return 45;
    case SDL_SCANCODE_DELETE:
      return 46;
    case SDL_SCANCODE_LGUI:
      return 91;
    case SDL_SCANCODE_RGUI:
      return 92;
    case SDL_SCANCODE_APPLICATION:
      return 93;
    case SDL_SCANCODE_KP_0:
      return 96;
    case SDL_SCANCODE_KP_MULTIPLY:
      return 106;
    case SDL_SCANCODE_KP_PLUS:
      return 107;
    case SDL_SCANCODE_KP_MINUS:
      return 109;
    case SDL_SCANCODE_KP_PERIOD:
      return 110;
    case SDL_SCANCODE_KP_DIVIDE:
      return 111;
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return 144;
    case SDL_SCANCODE_SCROLLLOCK:
      return 145;
    case SDL_SCANCODE_LSHIFT:
      return 160;
    case SDL_SCANCODE_RSHIFT:
      return 161;
    case SDL_SCANCODE_LCTRL:
      return 162;
    case SDL_SCANCODE_RCTRL:
      return 163;
    case SDL_SCANCODE_LALT:
      return 164;
    case SDL_SCANCODE_RALT:
      return 165;
    case SDL_SCANCODE_SEMICOLON:
      return 186;
    case SDL_SCANCODE_EQUALS:
      return 187;
    case SDL_SCANCODE_COMMA:
      return 188;
    case SDL_SCANCODE_MINUS:
      return 189;
    case SDL_SCANCODE_PERIOD:
      return 190;
    case SDL_SCANCODE_SLASH:
      return 191;
    case SDL_SCANCODE_GRAVE:
      return 192;
    case SDL_SCANCODE_LEFTBRACKET:
      return 219;
    case SDL_SCANCODE_BACKSLASH:
      return 220;
    case SDL_SCANCODE_RIGHTBRACKET:
      return 221;
    case SDL_SCANCODE_APOSTROPHE:
      return 222;
    case SDL_SCANCODE_NONUSBACKSLASH:
      return 226;
    default:
      return 0;
  }
}

int keyFromPunctuation(SDL_Keycode sym) {
  switch (sym) {
    case ';':
      return 186;
    case '=':
      return 187;
    case ',':
      return 188;
    case '-':
      return 189;
    case '.':
      return 190;
    case '/':
      return 191;
    case '`':
      return 192;
    case '[':
      return 219;
    case '\\':
      return 220;
    case ']':
      return 221;
    case '\'':
      return 222;
    default:
      return 0;
  }
}

// Letters and digits follow the keyboard layout; a layout without Latin letters falls
// back to the key's position.
int keyFromSym(const SDL_Keysym& ks) {
  if (ks.sym >= SDLK_a && ks.sym <= SDLK_z) return 65 + (ks.sym - SDLK_a);
  if (ks.sym >= SDLK_0 && ks.sym <= SDLK_9) return 48 + (ks.sym - SDLK_0);
  // A letter position that types punctuation (',' on the M key of AZERTY) is that
  // punctuation key, so the letter it moved away from does not come twice.
  bool letterPosition = ks.scancode >= SDL_SCANCODE_A && ks.scancode <= SDL_SCANCODE_Z;
  if (letterPosition && ks.sym > 0 && ks.sym < 128) return keyFromPunctuation(ks.sym);
  return keyFromScancode(ks.scancode);
}

// The code points of UTF-8 text.
std::vector<int> codePoints(const char* s) {
  std::vector<int> out;
  const auto* p = reinterpret_cast<const unsigned char*>(s);
  while (*p) {
    int c = *p, extra = 0;
    if (c >= 0xF0)
      c &= 0x07, extra = 3;
    else if (c >= 0xE0)
      c &= 0x0F, extra = 2;
    else if (c >= 0xC0)
      c &= 0x1F, extra = 1;
    ++p;
    for (; extra > 0 && (*p & 0xC0) == 0x80; --extra, ++p) c = (c << 6) | (*p & 0x3F);
    out.push_back(c);
  }
  return out;
}

// The keypad's keys but its Enter: their digits type with Num Lock on, which SDL's own state
// can take for off.
bool isKeypad(int sc) {
  return (sc >= SDL_SCANCODE_KP_DIVIDE && sc <= SDL_SCANCODE_KP_PERIOD &&
          sc != SDL_SCANCODE_KP_ENTER) ||
         sc == SDL_SCANCODE_KP_EQUALS || sc == SDL_SCANCODE_KP_COMMA ||
         sc == SDL_SCANCODE_KP_EQUALSAS400 ||
         (sc >= SDL_SCANCODE_KP_00 && sc <= SDL_SCANCODE_KP_HEXADECIMAL);
}

// The places where keys type: the main block's letters, digits, space and punctuation, the
// extra key beside the left Shift, the international keys and the keypad.
bool isTypingPlace(SDL_Scancode sc) {
  return (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_0) ||
         (sc >= SDL_SCANCODE_SPACE && sc <= SDL_SCANCODE_SLASH) ||
         sc == SDL_SCANCODE_NONUSBACKSLASH ||
         (sc >= SDL_SCANCODE_INTERNATIONAL1 && sc <= SDL_SCANCODE_INTERNATIONAL9) || isKeypad(sc);
}

// Whether a key brings no text, whatever is held with it: SDL gives it no character of its
// own (its keycode is marked as a scancode's: arrows, function keys, modifiers, media keys)
// or a control character (Backspace, Tab, Enter, Escape, Delete). SDL also marks the
// keypad's keys, which can type. A keysym SDL does not know (its keycode is the mark alone,
// or none) is told by its place: a dead key sits where keys type, the microphone's mute key
// on a function key's place.
bool bringsNoText(const SDL_Keysym& key) {
  const SDL_Keycode sym = key.sym;
  if (sym == SDLK_UNKNOWN || sym == SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_UNKNOWN))
    return !isTypingPlace(key.scancode);
  if ((sym & SDLK_SCANCODE_MASK) == 0) return (sym > 0 && sym < ' ') || sym == SDLK_DELETE;
  return !isKeypad(sym & ~SDLK_SCANCODE_MASK);
}

// Keeps the held keys by position, from the key events.
void keepHeldKeys(const SDL_KeyboardEvent& k) {
  const SDL_Scancode sc = k.keysym.scancode;
  if (sc <= SDL_SCANCODE_UNKNOWN || sc >= SDL_NUM_SCANCODES) return;
  if (k.type == SDL_KEYUP)
    in.scanDown[sc] = false;
  else if (k.repeat == 0)
    in.scanDown[sc] = true;
}

// Whether a key event is the repeat of a key let go while held (key ups never are).
bool isLetGoRepeat(const SDL_KeyboardEvent& k) {
  const SDL_Scancode sc = k.keysym.scancode;
  if (sc <= SDL_SCANCODE_UNKNOWN || sc >= SDL_NUM_SCANCODES) return false;
  return k.type == SDL_KEYDOWN && k.repeat != 0 && !in.scanDown[sc];
}

// A text, right after a key event or on its own (an input method's, a key the window system
// gives no position). A key's own text comes as the very next event after it, so one
// character right after a let-go key's repeat is that key's, whatever it reads (Shift,
// AltGr or Caps Lock pressed since, the keypad, a dead key), and is dropped. Anything else is
// typed: a text after another event, of two or more characters, or after a key that never
// brings text.
void onText(const char* s, bool afterLetGoRepeat) {
  const std::vector<int> cs = codePoints(s);
  if (afterLetGoRepeat && cs.size() == 1) return;
  for (int c : cs) pushChar(c);
}

// Motion outside the window comes while a held button keeps the pointer captured.
bool insideWindow(int x, int y) {
  const unsigned id = internal::windowId();
  SDL_Window* w = id != 0 ? SDL_GetWindowFromID(id) : nullptr;
  if (!w) return true;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  return x >= 0 && y >= 0 && x < ww && y < wh;
}

void mouseAt(int x, int y) {
  internal::windowToPicture(x, y);
  in.mouseX = x;
  in.mouseY = y;
}

// The event type of the input the test hooks queue; it passes the injected-only filter.
Uint32 queuedInputType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}
enum QueuedInput { kQueuedKey, kQueuedButton };

bool queueInput(QueuedInput kind, int code, bool down) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || queuedInputType() == static_cast<Uint32>(-1)) return false;
  SDL_Event e{};
  e.type = queuedInputType();
  e.user.code = kind;
  e.user.data1 = reinterpret_cast<void*>(static_cast<std::intptr_t>(code));
  e.user.data2 = reinterpret_cast<void*>(static_cast<std::intptr_t>(down ? 1 : 0));
  return SDL_PushEvent(&e) == 1;
}

int mapButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

bool keyDown(int code) { return code > 0 && code < kKeys && in.keyDown[code]; }

int keyHit(int code) {
  if (code <= 0 || code >= kKeys) return 0;
  int n = in.keyHits[code];
  in.keyHits[code] = 0;
  ++in.generation[code];
  return n;
}

std::vector<int> takeKeyPresses(const std::function<bool(int)>& wanted) {
  std::vector<int> out;
  std::deque<Input::Press> kept;
  for (const auto& p : in.presses) {
    if (p.generation != in.generation[p.code]) continue;  // read through keyHit already
    if (wanted(p.code))
      out.push_back(p.code);
    else
      kept.push_back(p);
  }
  in.presses.swap(kept);
  for (int code : out) in.keyHits[code] = 0;
  return out;
}

int getChar() {
  if (in.chars.empty()) return 0;
  int c = in.chars.front();
  in.chars.pop_front();
  return c;
}

void flushKeys() {
  in.keyDown.fill(false);
  in.scanDown.fill(false);
  dropKeyPresses();
}

void dropKeyPresses() {
  in.keyHits.fill(0);
  in.chars.clear();
  in.presses.clear();
}

void dropButtonHits() { in.buttonHits.fill(0); }

int mouseX() { return in.mouseX; }
int mouseY() { return in.mouseY; }
int mouseZ() { return in.mouseZ; }
bool mouseDown(int button) { return button > 0 && button < kButtons && in.buttonDown[button]; }

int mouseHit(int button) {
  if (button <= 0 || button >= kButtons) return 0;
  int n = in.buttonHits[button];
  in.buttonHits[button] = 0;
  return n;
}

void flushMouse() {
  in.buttonDown.fill(false);
  in.buttonHits.fill(0);
  in.mouseZ = 0;
}

void dropWheel() { in.mouseZ = 0; }

void moveMouse(int x, int y) {
  in.mouseX = x;
  in.mouseY = y;
  if (unsigned id = internal::windowId()) {
    if (SDL_Window* w = SDL_GetWindowFromID(id)) {
      internal::pictureToWindow(x, y);
      SDL_WarpMouseInWindow(w, x, y);
    }
  }
}

void showPointer() {
  in.pointerVisible = true;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

void hidePointer() {
  in.pointerVisible = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

bool pointerVisible() { return in.pointerVisible; }

bool pointerInWindow() { return in.pointerInside; }

namespace {

// Set by tests that drive the game with injected input: the window system's own pointer,
// keys and focus changes (which a loaded test server delivers late) are dropped.
bool onlyInjected = false;

bool fromDevices(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return true;
    case SDL_WINDOWEVENT:
      return e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
             e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
             e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
             e.window.event == SDL_WINDOWEVENT_RESTORED ||
             e.window.event == SDL_WINDOWEVENT_ENTER || e.window.event == SDL_WINDOWEVENT_LEAVE;
    default:
      return false;
  }
}

}  // namespace

void pumpEvents() {
  // Every loop of the game passes here once a frame.
  internal::endIfStopRequested();
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (!(onlyInjected && fromDevices(e))) internal::handleEvent(&e);
}

namespace internal {

void handleEvent(const void* sdlEvent) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  // Only the very next event can be the text of the last key.
  const bool afterLetGoRepeat = std::exchange(in.nextIsLetGoText, false);
  // Events of some other window are not ours; id 0 (pushed, or no window yet) is.
  auto foreign = [](Uint32 id) {
    unsigned mine = windowId();
    return mine != 0 && id != 0 && id != mine;
  };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (foreign(e.key.windowID)) return;
      onKey(keyFromSym(e.key.keysym), e.type == SDL_KEYDOWN, e.key.repeat != 0);
      in.nextIsLetGoText = isLetGoRepeat(e.key) && !bringsNoText(e.key.keysym);
      keepHeldKeys(e.key);
      break;
    case SDL_TEXTINPUT:
      if (foreign(e.text.windowID)) return;
      onText(e.text.text, afterLetGoRepeat);
      break;
    case SDL_MOUSEMOTION:
      if (foreign(e.motion.windowID)) return;
      in.pointerInside = insideWindow(e.motion.x, e.motion.y);
      mouseAt(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (foreign(e.button.windowID)) return;
      mouseAt(e.button.x, e.button.y);
      onButton(mapButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      if (foreign(e.wheel.windowID)) return;
      in.mouseZ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      break;
    case SDL_WINDOWEVENT:
      if (foreign(e.window.windowID)) return;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          onFocus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          onFocus(true);
          break;
        case SDL_WINDOWEVENT_ENTER:
          in.pointerInside = true;
          break;
        case SDL_WINDOWEVENT_LEAVE:
          in.pointerInside = false;
          break;
        default:
          break;
      }
      break;
    case SDL_QUIT:
      onQuit();
      break;
    default:
      if (e.type == queuedInputType()) {
        const int code = static_cast<int>(reinterpret_cast<std::intptr_t>(e.user.data1));
        const bool down = e.user.data2 != nullptr;
        if (e.user.code == kQueuedKey)
          onKey(code, down, false);
        else
          onButton(code, down);
      }
      break;
  }
}

}  // namespace internal

namespace test {

void keyEvent(int code, bool down, bool repeat) { onKey(code, down, repeat); }
void charEvent(int codepoint) { pushChar(codepoint); }
void mouseMove(int x, int y) {
  in.mouseX = x;
  in.mouseY = y;
  in.pointerInside = true;
}
void mouseButton(int button, bool down) { onButton(button, down); }
void mouseWheel(int dz) { in.mouseZ += dz; }
void focusEvent(bool gained) { onFocus(gained); }
void pointerEvent(bool entered) { in.pointerInside = entered; }
void quitEvent() { onQuit(); }
void onlyInjectedInput(bool on) { onlyInjected = on; }
bool queueKeyEvent(int code, bool down) { return queueInput(kQueuedKey, code, down); }
bool queueMouseButton(int button, bool down) { return queueInput(kQueuedButton, button, down); }

}  // namespace test

}  // namespace plat
