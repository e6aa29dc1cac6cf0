#include "platform/app.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>

#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/textfile.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace app_test {

namespace {

std::string drain(int fd) {
  std::string s;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) s.append(buf, static_cast<std::size_t>(n));
  close(fd);
  return s;
}

using testutil::ChildResult;

ChildResult inChild(const std::function<int()>& body) { return testutil::runInChild(body); }

void registerTwoCallbacks() {
  plat::onEnd([] { plat::print("first registered"); });
  plat::onEnd([] { plat::print("second registered"); });
}

// The helper the fork tests share: a child writing much to both streams is read whole,
// and one that never ends is killed at the limit instead of stalling the run.
TEST(ChildProcessTest, ReadsBothStreamsWholeAndKillsAStuckChild) {
  const std::string big(200000, 'x');
  ChildResult r = inChild([&] {
    std::fputs(big.c_str(), stderr);
    std::fputs(big.c_str(), stdout);
    return 4;
  });
  EXPECT_EQ(r.status, 4);
  EXPECT_FALSE(r.hung);
  EXPECT_EQ(r.out.size(), big.size());
  EXPECT_EQ(r.err.size(), big.size());

  const auto began = std::chrono::steady_clock::now();
  r = testutil::runInChild(
      [] {
        std::puts("waiting");
        std::fflush(stdout);
        for (;;) pause();
        return 0;
      },
      1);
  EXPECT_TRUE(r.hung);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.out, "waiting\n");
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
}

TEST(AppTest, NormalReturnRunsCallbacksLastFirst) {
  ChildResult r = inChild([] {
    registerTwoCallbacks();
    return plat::run([] {
      plat::print("started");
      return 0;
    });
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "started\nsecond registered\nfirst registered\n");
  EXPECT_EQ(r.err, "");
}

TEST(AppTest, UncaughtErrorPrintsItsTextAndGives255) {
  struct Case {
    const char* text;
    std::function<void()> raise;
  } cases[] = {
      {"File not found", [] { plat::runtimeError("File not found"); }},
      {"Error reading from stream", [] { throw plat::StreamError(plat::kReadError); }},
      {"List index out of range", [] { throw std::out_of_range("List index out of range"); }},
  };
  for (const Case& c : cases) {
    ChildResult r = inChild([&] {
      registerTwoCallbacks();
      plat::setMessageBoxHandler([](const std::string& text, bool serious) {
        if (serious) plat::print("box: " + text);
      });
      return plat::run([&] {
        c.raise();
        plat::print("not reached");
        return 0;
      });
    });
    EXPECT_EQ(r.status, 255) << c.text;
    // A whole line, and the same text in a message box.
    EXPECT_EQ(r.err, std::string(c.text) + "\n");
    EXPECT_EQ(r.out, std::string("box: ") + c.text + "\nsecond registered\nfirst registered\n");
  }
}

TEST(AppTest, EndProgramRunsCallbacksAndExits) {
  for (int status : {0, 3}) {
    ChildResult r = inChild([&] {
      registerTwoCallbacks();
      plat::run([&]() -> int {
        plat::onEnd([] { plat::print("inner"); });
        plat::endProgram(status);
      });
      plat::print("run returned");
      return 99;
    });
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.out, "inner\nsecond registered\nfirst registered\n");
  }
}

// SIGTERM and SIGINT end a running game soon (within a second on an idle machine), whatever it is doing: at its
// next frame, in order (the end callbacks run); while a message box blocks the frames, at
// once; and when no frame comes (a long load), by a timer.
TEST(AppTest, QuitSignalsEndTheGameSoon) {
  auto frames = [](int ready) {
    for (int frame = 0;; ++frame) {
      plat::flip();
      if (frame == 2) close(ready);
      usleep(2000);
    }
  };
  struct Case {
    const char* name;
    int sig;
    void (*routine)(int ready);
    const char* out;
  } cases[] = {
      {"frames", SIGTERM, frames, "second registered\nfirst registered\n"},
      {"frames, SIGINT", SIGINT, frames, "second registered\nfirst registered\n"},
      {"message box", SIGTERM,
       [](int ready) {
         plat::setMessageBoxHandler([ready](const std::string&, bool) {
           close(ready);
           for (;;) pause();
         });
         plat::messageBox("Waiting for a click");
       },
       ""},
      {"no frames", SIGINT,
       [](int ready) {
         close(ready);
         for (;;) pause();
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::fflush(nullptr);
    int out[2], ready[2];
    ASSERT_EQ(pipe(out), 0);
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      close(ready[0]);
      registerTwoCallbacks();
      plat::run([&] {
        c.routine(ready[1]);
        return 0;
      });
      _exit(99);
    }
    close(out[1]);
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 0);  // the child is where the case wants it
    close(ready[0]);
    const auto sent = std::chrono::steady_clock::now();
    kill(pid, c.sig);
    const std::string printed = drain(out[0]);
    int ws = 0;
    ASSERT_EQ(waitpid(pid, &ws, 0), pid);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - sent)
                        .count();
    // The backstop fires after half a second; a busy machine may delay the rest.
    EXPECT_LT(ms, 5000);
    ASSERT_TRUE(WIFEXITED(ws)) << ws;
    EXPECT_EQ(WEXITSTATUS(ws), 128 + c.sig);
    EXPECT_EQ(printed, c.out);
  }
}

// Under a file-size limit a save bigger than the limit fails as on a full disk: it says
// so, the old file stays whole, no temporary is left, and the game goes on.
TEST(AppTest, SaveOverTheFileSizeLimitFailsAndTheGameLives) {
  testutil::TempDir dir;
  const std::string path = dir.file("Anna.prof");
  testutil::writeFile(path, "old save");
  ChildResult r = inChild([&] {
    return plat::run([&] {
      struct rlimit limit;
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 64 * 1024;
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
      for (std::size_t size : {std::size_t(100 * 1024), std::size_t(3 * 1024 * 1024)})
        if (plat::saveTextAtomic(path, std::string(size, 'x'))) return 11;
      plat::print("lives");
      return 0;
    });
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "lives\n");
  EXPECT_EQ(testutil::readFile(path), "old save");
  EXPECT_EQ(plat::listFiles(dir.path()), std::vector<std::string>{"Anna.prof"});
}

TEST(AppTest, SecondRunReturnsZeroWithoutStarting) {
  ChildResult r = inChild([] {
    int first = plat::run([] { return 7; });
    int second = plat::run([] {
      plat::print("started twice");
      return 5;
    });
    plat::print(std::to_string(first) + " " + std::to_string(second));
    return 0;
  });
  EXPECT_EQ(r.out, "7 0\n");
}

TEST(AppTest, RunStartsInTheExecutableFolder) {
  ChildResult r = inChild([] {
    if (!plat::changeDir("/")) return 1;
    return plat::run([] {
      plat::print(plat::currentDir());
      return 0;
    });
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, plat::executableDir() + "\n");
}

TEST(AppTest, MessageBoxHandlerCaptures) {
  std::vector<std::pair<std::string, bool>> boxes;
  plat::setMessageBoxHandler(
      [&](const std::string& text, bool serious) { boxes.emplace_back(text, serious); });
  plat::messageBox("Image does not exists: gfx/x.png");
  plat::messageBox("NIE MA SLUBU NA TEJ DACIE!", true);
  plat::setMessageBoxHandler({});
  EXPECT_EQ(boxes,
            (std::vector<std::pair<std::string, bool>>{{"Image does not exists: gfx/x.png", false},
                                                       {"NIE MA SLUBU NA TEJ DACIE!", true}}));
}

TEST(AppTest, DebugLogGoesToTheSinkOnly) {
  std::vector<std::string> lines;
  plat::debugLog("dropped");
  plat::setDebugLogSink([&](const std::string& l) { lines.push_back(l); });
  plat::debugLog("ERROR: Cannot find texture: x");
  plat::setDebugLogSink({});
  plat::debugLog("dropped too");
  EXPECT_EQ(lines, std::vector<std::string>{"ERROR: Cannot find texture: x"});
}

}  // namespace

}  // namespace app_test
