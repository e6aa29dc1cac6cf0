// The whole game in a child process of its own: forked before any window opens, with a
// fresh home (a fresh machine's game), driven through the frame hook; the child writes one
// result back through a pipe and ends without returning. The start routine runs once per
// process, so every measured run needs a child.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/nazwa_profilu.h"
#include "shell/start.h"

namespace bench {

inline void tap(int key) {
  plat::test::keyEvent(key, true);
  plat::test::keyEvent(key, false);
}

inline void click(int x, int y, bool down) {
  plat::test::mouseMove(x, y);
  plat::test::mouseButton(1, down);
}

// A fresh home asks for the first profile's name: "Player". True while the window is open.
inline bool nameWindowFrame() {
  TNazwaProfilu* w = TNazwaProfilu::otwarte;
  if (!w) return false;
  if (w->alpha >= 1 && w->wpis.empty())
    for (char c : std::string("Player\r")) plat::test::charEvent(c);
  return true;
}

// In the child, after the frame hook is set: the game from its start, its frames paced or
// not.
[[noreturn]] inline void runGame(bool paced = false) {
  static bool pacedFrames;
  pacedFrames = paced;
  plat::run([] {
    plat::changeDir(GAME_BUILD_DIR);
    plat::setFramePacing(pacedFrames);
    return start();
  });
  std::_Exit(2);
}

// In the child: the result goes back and the child ends.
template <class R>
[[noreturn]] void sendResult(int out, const R& r) {
  if (write(out, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) std::_Exit(3);
  std::_Exit(0);
}

// Forks; in the child, HOME is a fresh folder named from `prefix` and `child(out, home)`
// runs (it must end the process, through sendResult at last). True when the child sent a
// whole result into `r`. The folder is removed afterwards.
template <class R, class Child>
bool inChild(const std::string& prefix, R& r, Child child) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::string home = "/tmp/" + prefix + "-XXXXXX";
  if (!mkdtemp(home.data())) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/share").c_str(), 1);
    child(fds[1], home);
    std::_Exit(2);
  }
  close(fds[1]);
  const bool ok = pid > 0 && read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
  close(fds[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return ok;
}

}  // namespace bench
