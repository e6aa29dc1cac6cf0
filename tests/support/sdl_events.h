// The window system's key and text events as SDL delivers them, for tests that feed the
// platform's event handling.
#pragma once
#include <SDL2/SDL.h>

inline SDL_Event sdlKeyEvent(bool down, SDL_Scancode sc, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = sym;
  return e;
}

inline SDL_Event sdlTextEvent(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
  return e;
}
