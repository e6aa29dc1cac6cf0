// Program lifecycle: the one run of the start routine, end callbacks, standard output,
// message boxes and the application flags.
#include "platform/app.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/internal.h"
#include "platform/text.h"

namespace plat {

namespace {

std::vector<std::function<void()>> endCallbacks;
bool ran = false;
bool suspended = false;
bool quit = false;
std::string title;
std::function<void(const std::string&)> debugSink;
std::function<void(const std::string&)> printSink;
std::function<void(const std::string&, bool)> boxHandler;
std::function<void(const std::string&, bool)> boxFallback;

// SIGTERM or SIGINT received, 0 for none.
volatile std::sig_atomic_t stopSignal = 0;
// Set while a message box blocks the frames.
volatile std::sig_atomic_t boxOpen = 0;
pid_t boxParent = 0;

// A quit signal ends the game at its next frame (pumpEvents), in order. One that comes
// again, or while a message box blocks the frames, ends it at once; so does the timer
// that backs up the first one when no frame comes (a long load).
void onStopSignal(int sig) {
  if (stopSignal != 0 || boxOpen) _exit(128 + sig);
  stopSignal = sig;
  itimerval backstop{};
  backstop.it_value.tv_usec = 500 * 1000;
  setitimer(ITIMER_REAL, &backstop, nullptr);
}

void onStopBackstop(int) { _exit(128 + stopSignal); }

void installStopHandlers() {
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sa.sa_handler = onStopSignal;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
  sa.sa_handler = onStopBackstop;
  sigaction(SIGALRM, &sa, nullptr);
  // A write past the file-size limit fails like one to a full disk (the save reports it and
  // keeps the old file) instead of ending the game.
  sa.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &sa, nullptr);
}

// In a process forked while a message box opens (the box's own, on some desktops): it
// must not outlive the game, however the game ends.
void boxChildAfterFork() {
  if (!boxOpen) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != boxParent) _exit(0);
}

void writeErr(const char* text) {
  std::fflush(stdout);
  std::fputs(text, stderr);
  std::fflush(stderr);
}

// A fatal error's line, on standard error and where a player started from a desktop
// sees it.
void fatal(const std::string& text) {
  writeErr((text + "\n").c_str());
  messageBox(text, true);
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
  installStopHandlers();
  std::string dir = executableDir();
  if (!dir.empty()) changeDir(dir);
  int status = 0;
  try {
    status = start();
  } catch (const std::exception& e) {
    fatal(e.what());
    status = 255;
  } catch (...) {
    fatal("Unhandled exception");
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
  if (printSink) {
    printSink(line);
    return;
  }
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

void setPrintSink(std::function<void(const std::string&)> sink) { printSink = std::move(sink); }

void messageBox(const std::string& text, bool serious) {
  internal::endIfStopRequested();
  static const bool watched = pthread_atfork(nullptr, nullptr, boxChildAfterFork) == 0;
  (void)watched;
  boxParent = getpid();
  boxOpen = 1;
  if (boxHandler) {
    boxHandler(text, serious);
  } else if (boxFallback) {
    boxFallback(text, serious);
  } else {
    print(text);
    Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    const char* caption = title.empty() ? "Saddlebrook Lustrine" : title.c_str();
    SDL_ShowSimpleMessageBox(flags, caption, wrapLines(text, kBoxLineChars).c_str(), gameWindow());
  }
  boxOpen = 0;
}

void setMessageBoxHandler(std::function<void(const std::string& text, bool serious)> handler) {
  boxHandler = std::move(handler);
}

void test::setMessageBoxFallback(std::function<void(const std::string& text, bool serious)> fallback) {
  boxFallback = std::move(fallback);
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

void endIfStopRequested() {
  static bool ending = false;
  if (stopSignal == 0 || ending) return;
  ending = true;
  // The game's own end, then straight out: nothing is kept at exit, and the time left
  // is short.
  finish();
  std::_Exit(128 + stopSignal);
}

}  // namespace internal

}  // namespace plat
