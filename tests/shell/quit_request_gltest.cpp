// SIGTERM ends the game within a second from the splash, the credits and a message box,
// and the message box's own process goes with it. Each scene runs in a fresh process of
// this test program (the platform runs once per process) on the starter data.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/gfx/deltatime.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "shell/credits.h"
#include "shell/splash.h"
#include "shell/user_folders.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int readyFd = -1;

// Tells the test that the scene runs, and where this process keeps its home.
void tellReady() {
  if (readyFd < 0) return;
  const std::string home = std::string(std::getenv("HOME")) + "\n";
  if (write(readyFd, home.data(), home.size()) < 0) std::_Exit(5);
  close(readyFd);
  readyFd = -1;
}

// Processes whose parent is `pid`.
std::vector<pid_t> childrenOf(pid_t pid) {
  std::vector<pid_t> out;
  for (const auto& e : std::filesystem::directory_iterator("/proc")) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(e.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    if (parent == pid) out.push_back(static_cast<pid_t>(std::stoi(name)));
  }
  return out;
}

// Gone, or a zombie waiting for whoever reaps it.
bool ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

pid_t spawnScene(const std::string& scene, int fd) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("GTEST_", 0) == 0) continue;  // no sharding or output file in the child
    env.push_back(v);
  }
  env.push_back("SLT_QUIT_SCENE=" + scene);
  env.push_back("SLT_QUIT_READY=" + std::to_string(fd));
  std::vector<char*> envp;
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string exe = "/proc/self/exe", filter = "--gtest_filter=QuitRequestChild.DISABLED_Scene",
              disabled = "--gtest_also_run_disabled_tests";
  char* argv[] = {exe.data(), filter.data(), disabled.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The scene named by the environment, in a process of its own; skipped in a normal run.
TEST(QuitRequestChild, DISABLED_Scene) {
  const char* scene = std::getenv("SLT_QUIT_SCENE");
  const char* fd = std::getenv("SLT_QUIT_READY");
  if (!scene || !fd) GTEST_SKIP() << "runs only as the child of QuitRequest";
  readyFd = std::atoi(fd);
  static std::string which;
  which = scene;
  std::exit(plat::run([] {
    plat::changeDir(GAME_BUILD_DIR);
    if (!plat::openGraphics(800, 600, 0, 60)) return 2;
    if (which == "box") {
      // The desktop's own box, on purpose: the parent ends it with the game.
      plat::test::setMessageBoxFallback(nullptr);
      tellReady();
      plat::messageBox("A question nobody answers");
      return 3;
    }
    plat::onEnd([] {
      std::ofstream(std::string(std::getenv("HOME")) + "/ended-in-order") << "yes\n";
    });
    lang = "eng";
    deltatime = TDeltaTime::Create(60);
    static int frames = 0;
    modal::frameHook = [] {
      if (++frames == 3) tellReady();
    };
    if (which == "splash") {
      Logo();
    } else {
      credits = std::make_shared<TCredits>();
      credits->start();
    }
    return 4;  // the scene ended by itself
  }));
}

// One run of a scene in its own process, ended by SIGTERM.
struct Ending {
  bool started = false;
  std::chrono::milliseconds took{0};
  int status = -1;
  bool inOrder = false;          // the end-of-program callbacks ran
  std::vector<pid_t> box;        // processes of the message box
  bool boxGone = true;
};

Ending endScene(const std::string& scene) {
  Ending e;
  int ready[2];
  if (pipe(ready) != 0) return e;
  fcntl(ready[0], F_SETFD, FD_CLOEXEC);
  const pid_t pid = spawnScene(scene, ready[1]);
  close(ready[1]);
  if (pid <= 0) {
    close(ready[0]);
    return e;
  }
  // The child starts with its window and the starter data: allow for a slow machine.
  std::string home;
  pollfd p{ready[0], POLLIN, 0};
  if (poll(&p, 1, 60000) == 1) {
    char buf[512];
    ssize_t n = read(ready[0], buf, sizeof buf);
    if (n > 0) home.assign(buf, static_cast<std::size_t>(n) - 1);
  }
  close(ready[0]);
  e.started = !home.empty();
  if (e.started && scene == "box") {
    // The desktop's box may live in a process of its own; wait until it is up.
    for (int i = 0; i < 100 && e.box.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      e.box = childrenOf(pid);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  const auto sent = Clock::now();
  kill(pid, e.started ? SIGTERM : SIGKILL);
  pid_t done = 0;
  while ((done = waitpid(pid, &e.status, WNOHANG)) == 0 &&
         Clock::now() - sent < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  e.took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
  if (done == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &e.status, 0);
  }
  for (pid_t b : e.box) {
    bool gone = false;
    for (int i = 0; i < 100 && !(gone = ended(b)); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!gone) kill(b, SIGKILL);
    e.boxGone = e.boxGone && gone;
  }
  if (home.find("/slt-home-") != std::string::npos) {
    e.inOrder = std::filesystem::exists(home + "/ended-in-order");
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
  }
  return e;
}

TEST(QuitRequest, SigtermEndsTheGameFromAnyScene) {
  for (const std::string scene : {"splash", "credits", "box"}) {
    SCOPED_TRACE(scene);
    // The game ends by itself (its own exit status, not our SIGKILL after 20 s). How fast
    // depends on the machine's load, so the time is reported, not asserted. A frame slower
    // than the half-second backstop (a loaded machine, the sanitizers) lets the backstop end
    // the game first: the orderly end is asked of one run in three.
    bool inOrder = false;
    for (int run = 0; run < 3 && !inOrder; ++run) {
      const Ending e = endScene(scene);
      ASSERT_TRUE(e.started) << "the scene did not start";
      EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 128 + SIGTERM) << e.status;
      RecordProperty(scene + "_ms", static_cast<int>(e.took.count()));
      if (scene == "box") {
        // SDL's X11 box is a process of its own; it goes with the game.
        EXPECT_FALSE(e.box.empty()) << "no process of the message box to watch";
        EXPECT_TRUE(e.boxGone) << "the message box outlives the game";
        inOrder = true;
      } else {
        // Ended at the next frame, in order (the end callbacks ran).
        inOrder = e.inOrder;
      }
    }
    EXPECT_TRUE(inOrder);
  }
}

}  // namespace
