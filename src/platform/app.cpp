// Program lifecycle: the one run of the start routine, end callbacks, standard output,
// message boxes and the application flags.
#include "platform/app.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/internal.h"

namespace plat {

namespace {

std::vector<std::function<void()>> endCallbacks;
bool ran = false;
bool suspended = false;
bool quit = false;
std::string title;
std::function<void(const std::string&)> debugSink;
std::function<void(const std::string&, bool)> boxHandler;

void writeErr(const char* text) {
  std::fflush(stdout);
  std::fputs(text, stderr);
  std::fflush(stderr);
}

// The game's callbacks, last registered first, then the platform's own shut-down.
void finish() {
  while (!endCallbacks.empty()) {
    std::function<void()> fn = std::move(endCallbacks.back());
    endCallbacks.pop_back();
    try {
      fn();
    } catch (const std::exception& e) {
      writeErr(e.what());
    }
  }
  closeGraphics();
  shutdownAudio();
  std::fflush(stdout);
}

SDL_Window* gameWindow() {
  unsigned id = internal::windowId();
  return id ? SDL_GetWindowFromID(id) : nullptr;
}

}  // namespace

int run(const std::function<int()>& start) {
  if (ran) return 0;
  ran = true;
  std::string dir = executableDir();
  if (!dir.empty()) changeDir(dir);
  int status = 0;
  try {
    status = start();
  } catch (const std::exception& e) {
    writeErr(e.what());
    status = 255;
  } catch (...) {
    writeErr("Unhandled exception");
    status = 255;
  }
  finish();
  return status;
}

void onEnd(std::function<void()> fn) {
  if (fn) endCallbacks.push_back(std::move(fn));
}

void endProgram(int status) {
  finish();
  std::exit(status);
}

void print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void printErr(const std::string& text) {
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void debugLog(const std::string& line) {
  if (debugSink) debugSink(line);
}

void setDebugLogSink(std::function<void(const std::string&)> sink) { debugSink = std::move(sink); }

void messageBox(const std::string& text, bool serious) {
  if (boxHandler) {
    boxHandler(text, serious);
    return;
  }
  print(text);
  Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
  const char* caption = title.empty() ? "Saddlebrook Lustrine" : title.c_str();
  SDL_ShowSimpleMessageBox(flags, caption, text.c_str(), gameWindow());
}

void setMessageBoxHandler(std::function<void(const std::string& text, bool serious)> handler) {
  boxHandler = std::move(handler);
}

void setAppTitle(const std::string& t) {
  title = t;
  if (SDL_Window* w = gameWindow()) SDL_SetWindowTitle(w, title.c_str());
}

const std::string& appTitle() { return title; }

bool appSuspended() { return suspended; }
bool quitRequested() { return quit; }
void clearQuitRequest() { quit = false; }

namespace internal {

void setAppSuspended(bool on) { suspended = on; }
void setQuitRequested() { quit = true; }

}  // namespace internal

}  // namespace plat
