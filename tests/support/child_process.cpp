/*
 * Forks, runs the body in the child with its output sent into two pipes, and gathers both texts in
 * the parent. The parent first reads until both pipes close, then waits for the exit, and one
 * deadline covers the two stages. If a pipe or the fork fails, the result keeps its defaults:
 * status -1 and not hung.
 */
#include "support/child_process.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>

namespace testutil {

ChildResult runInChild(const std::function<int()>& body, int limitSeconds) {
  ChildResult r;
  // Text still buffered here would be copied by fork and printed a second time by the child.
  std::fflush(nullptr);
  int out[2], err[2];
  if (pipe(out) != 0) return r;
  if (pipe(err) != 0) {
    close(out[0]);
    close(out[1]);
    return r;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]);
    close(out[1]);
    close(err[0]);
    close(err[1]);
    const int rc = body();
    // _exit skips the exit handlers and static destructors copied from the test program, but also
    // the flushing of stdio, so that is done first.
    std::fflush(nullptr);
    _exit(rc);
  }
  // While the parent kept a write end open, read would never report the end of the output.
  close(out[1]);
  close(err[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
  auto msLeft = [&] {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
  };
  // Both pipes at once: a child filling one while the other is read must not block.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&r.out, &r.err};
  int open = 2;
  while (open > 0 && pid > 0) {
    const int left = msLeft();
    const int ready = left == 0 ? 0 : poll(fds, 2, left);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) break;
    if (ready == 0) {
      r.hung = true;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buf[4096];
      const ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        sinks[i]->append(buf, static_cast<std::size_t>(n));
      } else {
        // poll ignores a negative descriptor, so the closed pipe stops waking the loop.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  close(out[0]);
  close(err[0]);
  if (pid < 0) return r;
  int ws = 0;
  // The pipes can close before the child ends (or a grandchild can hold them open).
  while (!r.hung && waitpid(pid, &ws, WNOHANG) == 0) {
    if (msLeft() == 0)
      r.hung = true;
    else
      usleep(1000);
  }
  if (r.hung) {
    kill(pid, SIGKILL);
    waitpid(pid, &ws, 0);
    r.status = -1;
    return r;
  }
  r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  return r;
}

}  // namespace testutil
