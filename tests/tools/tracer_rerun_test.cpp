// The sanitizer run's second try: a shard is run once more only when every test in it passed
// and the one thing that went wrong was a crash of the leak checker's tracer at its own final
// check; a crash in a death-test child, a second crash, any other failure or any sanitizer
// report stays red.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tracer_rerun_test {

namespace {

const std::string kScript = std::string(TEST_SOURCE_DIR) + "/../tools/tracer-rerun.sh";

// Kept apart from kFatal so that cases can repeat, swap or drop either half of a crash. It has to
// stay one line with a newline at its end: the run test cuts off the last character and looks for
// the rest inside a printed message.
const std::string kTracer =
    "Tracer caught signal 11: addr=0x21b8 pc=0x7f2a41c3e5a1 sp=0x7f2a3d1fed00\n";
const std::string kFatal =
    "==4242==LeakSanitizer has encountered a fatal error.\n"
    "==4242==HINT: For debugging, try setting environment variable "
    "LSAN_OPTIONS=verbosity=1:log_threads=1\n"
    "==4242==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)\n";
// The order matters: the tracer line comes first, and the table expects red when the two halves
// are swapped.
const std::string kCrash = kTracer + kFatal;

// A shard whose tests all passed.
const std::string kPassedShard =
    "[==========] Running 2 tests from 2 test suites.\n"
    "[ RUN      ] MapTest.DrawsTheGround\n"
    "[       OK ] MapTest.DrawsTheGround (120 ms)\n"
    "[ RUN      ] MenuTest.OpensTheGame\n"
    "[       OK ] MenuTest.OpensTheGame (80 ms)\n"
    "[==========] 2 tests from 2 test suites ran. (200 ms total)\n"
    "[  PASSED  ] 2 tests.\n";

// A shard with one plain failing test.
const std::string kFailedShard =
    "[==========] Running 2 tests from 2 test suites.\n"
    "[ RUN      ] MapTest.DrawsTheGround\n"
    "/src/tests/map_gltest.cpp:40: Failure\n"
    "Expected equality of these values:\n"
    "  pixel(10, 10)\n"
    "    Which is: 0\n"
    "  0x336633\n"
    "[  FAILED  ] MapTest.DrawsTheGround (120 ms)\n"
    "[ RUN      ] MenuTest.OpensTheGame\n"
    "[       OK ] MenuTest.OpensTheGame (80 ms)\n"
    "[==========] 2 tests from 2 test suites ran. (200 ms total)\n"
    "[  PASSED  ] 1 test.\n"
    "[  FAILED  ] 1 test, listed below:\n"
    "[  FAILED  ] MapTest.DrawsTheGround\n"
    "\n"
    " 1 FAILED TEST\n";

// The lines of a child's output as a death test's failure shows them.
std::string death(const std::string& lines) {
  // Each line needs its closing newline, because the loop moves on by stepping past it. For
  // "a\nb\n" the first turn takes 0 to 1 and the second 2 to 3, giving two prefixed lines; an
  // empty text gives an empty result.
  std::string out;
  std::size_t at = 0;
  while (at < lines.size()) {
    const std::size_t end = lines.find('\n', at);
    // The + 1 keeps the newline in the piece, so the prefixed lines stay apart.
    out += "[  DEATH   ] " + lines.substr(at, end - at + 1);
    at = end + 1;
  }
  return out;
}

// A shard in which a flow's death-test child ended with `status` and printed `child`.
std::string deathShard(const std::string& child, int status = 1,
                       const std::string& alsoFailed = "") {
  // The child's text goes through death, so a crash in it carries the "[  DEATH   ]" prefix, while
  // a crash appended to the returned text stands bare, as the shard's own. That is the difference
  // between the two kinds of crash in the cases below. A non-empty alsoFailed turns MenuTest from
  // passed to failed and must end in a newline, since its FAILED line follows at once.
  std::string out =
      "[==========] Running 2 tests from 2 test suites.\n"
      "[ RUN      ] MenuTest.OpensTheGame\n" +
      (alsoFailed.empty() ? "[       OK ] MenuTest.OpensTheGame (80 ms)\n"
                          : alsoFailed + "[  FAILED  ] MenuTest.OpensTheGame (80 ms)\n") +
      "[ RUN      ] LoadFlow.TheFarmCarriesOn\n"
      "/src/tests/load_flow_gltest.cpp:348: Failure\n"
      "Death test: std::exit(runLoadFlow())\n"
      "    Result: died but not with expected exit code:\n"
      "            Exited with exit status " +
      std::to_string(status) +
      "\n"
      "Actual msg:\n" +
      death(child) +
      "[  FAILED  ] LoadFlow.TheFarmCarriesOn (11000 ms)\n"
      "[==========] 2 tests from 2 test suites ran. (11080 ms total)\n";
  // The summary has to agree with the tests above it: one passed and one failed here, two failed
  // below.
  if (alsoFailed.empty())
    return out +
           "[  PASSED  ] 1 test.\n"
           "[  FAILED  ] 1 test, listed below:\n"
           "[  FAILED  ] LoadFlow.TheFarmCarriesOn\n\n 1 FAILED TEST\n";
  return out +
         "[  FAILED  ] 2 tests, listed below:\n"
         "[  FAILED  ] MenuTest.OpensTheGame\n"
         "[  FAILED  ] LoadFlow.TheFarmCarriesOn\n\n 2 FAILED TESTS\n";
}

// The line a flow prints in its child. It stands before the crash in many cases, so that the crash
// is not the child's whole output.
const std::string kFlowLine = "flow: loaded=1 ceremony=16:01 boxes=0 leaks=0\n";

const std::string kLeakReport =
    "==4242==ERROR: LeakSanitizer: detected memory leaks\n"
    "\n"
    "Direct leak of 96 byte(s) in 1 object(s) allocated from:\n"
    "    #0 0x7f2a41cb8 in operator new(unsigned long)\n"
    "\n"
    "SUMMARY: AddressSanitizer: 96 byte(s) leaked in 1 allocation(s).\n";

// Turns the wait status into the exit code, so that it can be compared with a Verdict or with
// ctest's 8. A shell ended by a signal gives -1, which matches neither.
int run(const std::string& command) {
  const int rc = std::system(command.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// What --lone-crash answers: a second try, a crash inside a death-test child (red, with the
// test named), or red.
enum Verdict { kRerun = 0, kRed = 1, kChildCrash = 2 };

// A death test's failure with the crash's lines in the parent's message, before the child's
// output begins.
std::string crashBeforeActualMsg() {
  // Unlike in deathShard, the crash's lines have no "[  DEATH   ]" prefix here, though they lie
  // inside a failed death test. The table expects plain kRed for this, with no test named.
  return "[==========] Running 1 test from 1 test suite.\n"
         "[ RUN      ] LoadFlow.TheFarmCarriesOn\n"
         "/src/tests/load_flow_gltest.cpp:348: Failure\n"
         "Death test: std::exit(runLoadFlow())\n" +
         kCrash +
         "    Result: died but not with expected exit code:\n"
         "            Exited with exit status 1\n"
         "Actual msg:\n" +
         death(kFlowLine) +
         "[  FAILED  ] LoadFlow.TheFarmCarriesOn (11000 ms)\n"
         "[==========] 1 test from 1 test suite ran. (11000 ms total)\n"
         "[  PASSED  ] 0 tests.\n"
         "[  FAILED  ] 1 test, listed below:\n"
         "[  FAILED  ] LoadFlow.TheFarmCarriesOn\n\n 1 FAILED TEST\n";
}

// Only the first row may give kRerun; the others change one or more things about it. Each row with
// a prefixed tracer line expects kChildCrash, whatever else went wrong beside it, and the rest
// expect kRed. The cut for testsRan lands on the closing summary, because the shard's opening line
// reads "Running 2 tests" and does not match the search.
TEST(TracerRerun, OnlyALoneCrashAtTheShardsOwnCheckCountsForASecondTry) {
  // The passed shard's tests, with no summary yet.
  const std::string testsRan = kPassedShard.substr(0, kPassedShard.find("[==========] 2 tests"));
  // The verdict doubles as the expected exit status: 0 allows a second try, so a passing shard
  // must give 1 here, as there is nothing in it to run again.
  struct Case {
    const char* name;
    std::string output;
    Verdict verdict;
  } cases[] = {
      {"the two lines at a shard's own check after every test passed", kPassedShard + kCrash,
       kRerun},
      {"the two lines alone, no test summary", kCrash, kRed},
      {"the two lines before the shard's summary",
       testsRan + kCrash + kPassedShard.substr(testsRan.size()), kRed},
      {"the two lines after a failed test", kFailedShard + kCrash, kRed},
      // Once a child's exit status is wrong, its output is never checked: the crash can hide
      // a failure of the child's own.
      {"a death-test child's lone crash", deathShard(kFlowLine + kCrash), kChildCrash},
      {"a death-test child with a wrong flow line and an error box, then the crash",
       deathShard("Message box: Could not load the farm\n"
                  "flow: loaded=0 ceremony=none boxes=1 leaks=0\n" +
                  kCrash),
       kChildCrash},
      {"the crash's lines before the child's \"Actual msg:\"", crashBeforeActualMsg(), kRed},
      {"a death-test crash beside a failed test",
       deathShard(kFlowLine + kCrash, 1, "/src/tests/menu_gltest.cpp:12: Failure\nboom\n"),
       kChildCrash},
      {"a death-test child with a failure of its own",
       deathShard("/src/tests/load_flow_gltest.cpp:200: Failure\nValue of: loaded\n" + kCrash),
       kChildCrash},
      {"a death-test child ended with another status", deathShard(kFlowLine + kCrash, 2),
       kChildCrash},
      {"a shard's own crash beside a death-test child that failed by itself",
       deathShard(kFlowLine) + kCrash, kRed},
      {"the tracer line in the child, the fatal error at the shard's check",
       deathShard(kFlowLine + kTracer) + kFatal, kChildCrash},
      {"a second crash", kPassedShard + kCrash + kCrash, kRed},
      {"two tracer lines with one fatal error", kPassedShard + kTracer + kTracer + kFatal, kRed},
      {"one tracer line with two fatal errors", kPassedShard + kCrash + kFatal, kRed},
      {"the fatal error before the tracer line", kPassedShard + kFatal + kTracer, kRed},
      {"the fatal error before the tracer line in the child",
       deathShard(kFlowLine + kFatal + kTracer), kChildCrash},
      {"a second crash in the child", deathShard(kCrash + kCrash), kChildCrash},
      {"the tracer line without the fatal error", kPassedShard + kTracer, kRed},
      {"the fatal error without the tracer line", kPassedShard + kFatal, kRed},
      {"a leak report before the crash", kPassedShard + kLeakReport + kCrash, kRed},
      {"a leak report in the child", deathShard(kLeakReport + kCrash), kChildCrash},
      {"an undefined-behaviour report",
       kPassedShard + "/src/farm/farma.cpp:10:5: runtime error: signed integer overflow\n" + kCrash,
       kRed},
      {"a failure outside any test",
       "/src/tests/support/test_main.cpp:61: Failure\nA message box opened: Oops\n" + kPassedShard +
           kCrash,
       kRed},
      {"a real failure alone", kFailedShard, kRed},
      {"a passing shard", kPassedShard, kRed},
  };
  testutil::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = dir.file("output.txt");
    testutil::writeFile(file, c.output);
    const std::string said = dir.file("said.txt");
    // Only standard output goes to the file, and the next check compares all of it: a child crash
    // prints the test's name and a newline, the other verdicts print nothing.
    EXPECT_EQ(run("bash '" + kScript + "' --lone-crash '" + file + "' > '" + said + "'"),
              c.verdict);
    // A crash in a child names the death test it ran.
    EXPECT_EQ(testutil::readFile(said),
              c.verdict == kChildCrash ? "LoadFlow.TheFarmCarriesOn\n" : "");
  }
}

// One test's entry in ctest's full log.
std::string logEntry(int n, int of, const std::string& name, const std::string& output,
                     bool failed) {
  // The output is set between the dashes and "<end of output>" as it stands, so it must end in a
  // newline for the end mark to begin a line. The entry knows only passed or failed: a shard that
  // timed out reads "Test Failed." here too.
  return std::to_string(n) + "/" + std::to_string(of) + " Testing: " + name + "\n" +
         std::to_string(n) + "/" + std::to_string(of) + " Test: " + name + "\n" +
         "Command: \"/build/tests/gl_tests\"\n"
         "Directory: /build/tests\n"
         "\"" +
         name +
         "\" start time: Dec 28 02:29 UTC\n"
         "Output:\n"
         "----------------------------------------------------------\n" +
         output +
         "<end of output>\n"
         "Test time = 130.00 sec\n"
         "----------------------------------------------------------\n" +
         (failed ? "Test Failed.\n" : "Test Passed.\n") + "\"" + name +
         "\" end time: Dec 28 02:31 UTC\n"
         "\"" +
         name +
         "\" time elapsed: 00:02:10\n"
         "----------------------------------------------------------\n\n";
}

struct Shard {
  std::string name;
  std::string output;
  // "Passed", "Failed", "Timeout" or "Exception: SegFault", as ctest's line shows it.
  std::string result;
};

// A ctest stand-in: its first run leaves the shards' logs as ctest does and fails when one
// of them did; a run with --rerun-failed is counted, leaves its arguments in $ARGS and ends
// with $RERUN_RC.
void writeFakeCtest(const std::string& bin, const std::string& build,
                    const std::vector<Shard>& shards) {
  std::string log =
      "Start testing: Dec 28 02:29 "
      "UTC\n----------------------------------------------------------\n";
  std::string failedList, console;
  bool anyFailed = false;
  const int of = static_cast<int>(shards.size());
  for (int i = 0; i < of; ++i) {
    const Shard& s = shards[static_cast<std::size_t>(i)];
    // Timeout and Failed both become a failure in the log and in the failed list. What tells them
    // apart is the console line alone, and the timed-out row depends on that: its output is the
    // same as that of a shard that is run again.
    const bool failed = s.result != "Passed";
    anyFailed = anyFailed || failed;
    log += logEntry(i + 1, of, s.name, s.output, failed);
    // ctest counts its tests from 1, so a failed gl_tests_shard_0 in second place is listed as
    // "2:gl_tests_shard_0".
    if (failed) failedList += std::to_string(i + 1) + ":" + s.name + "\n";
    // The same shard's console line reads "2/2 Test #2: gl_tests_shard_0 ..........***Failed
    // 130.00 sec"; the three stars stand before a failed result only.
    console += std::to_string(i + 1) + "/" + std::to_string(of) + " Test #" +
               std::to_string(i + 1) + ": " + s.name + " .........." +
               (failed ? "***" + s.result : "   " + s.result) + "  130.00 sec\n";
  }
  testutil::writeFile(build + "/fixture/LastTest.log", log + "End testing: Dec 28 02:31 UTC\n");
  // When all shards passed this file is still written, but empty.
  testutil::writeFile(build + "/fixture/LastTestsFailed.log", failedList);
  testutil::writeFile(build + "/fixture/console", console);
  // The spaces around $* let the pattern match --rerun-failed as a whole word, even as the last
  // argument. That branch exits before the copying, so the first run's logs stay as they were. The
  // build path is written into the script, while CALLS, ARGS and RERUN_RC come from the
  // environment of the command under test. The first run ends with 8, ctest's status for failed
  // tests, or with 0.
  testutil::writeFile(bin + "/ctest",
                      "#!/bin/sh\n"
                      "case \" $* \" in *\" --rerun-failed \"*)\n"
                      "  echo rerun >> \"$CALLS\"; echo \"$*\" > \"$ARGS\"; echo 'second run'\n"
                      "  exit \"$RERUN_RC\";; esac\n"
                      "echo run >> \"$CALLS\"\n"
                      "mkdir -p '" +
                          build +
                          "/Testing/Temporary'\n"
                          "cp '" +
                          build + "/fixture/LastTest.log' '" + build +
                          "/fixture/LastTestsFailed.log' '" + build +
                          "/Testing/Temporary/'\n"
                          "cat '" +
                          build +
                          "/fixture/console'\n"
                          "exit " +
                          (anyFailed ? "8" : "0") + "\n");
  ASSERT_EQ(chmod((bin + "/ctest").c_str(), 0755), 0);
}

// A second try is allowed only if each failed shard ended in a lone crash at its own check; one
// shard that failed otherwise keeps the whole run at a single call. The rows that must stay red
// without a second try have a rerunRc of 0, so a wrong second try would turn them green and show
// up in both the status and the calls.
TEST(TracerRerun, RunsOnceMoreExactlyWhatEndedInALoneCrash) {
  const Shard crashAtEnd{"gl_tests_shard_0", kPassedShard + kCrash, "Failed"};
  const Shard crashInChild{"gl_tests_shard_3", deathShard(kFlowLine + kCrash), "Failed"};
  const Shard passed{"gl_tests_shard_1", kPassedShard, "Passed"};
  const Shard realFailure{"gl_tests_shard_2", kFailedShard, "Failed"};
  // Would pass a second time, but its child failed by itself.
  const Shard crashBesideAFailedChild{"gl_tests_shard_5", deathShard(kFlowLine) + kCrash, "Failed"};
  // The message quotes the tracer line without its newline, because the text goes on after it on
  // the same line.
  const std::string childCrashSaid =
      "tracer-rerun: gl_tests_shard_3: the leak checker's tracer crashed inside the death-test "
      "child of LoadFlow.TheFarmCarriesOn (" +
      kTracer.substr(0, kTracer.size() - 1) +
      "): the child's own checks went unread, so the run fails";
  struct Case {
    const char* name;
    std::vector<Shard> shards;
    int rerunRc;
    int status;  // 0 green
    std::string calls;
    std::string says = "";  // a line the run must print
  } cases[] = {
      {"all passed", {passed, passed}, 0, 0, "run\n"},
      {"a crash at a shard's check, then a pass", {passed, crashAtEnd}, 0, 0, "run\nrerun\n"},
      {"two crashes at two shards' checks, then a pass",
       {crashAtEnd, Shard{"gl_tests_shard_4", kPassedShard + kCrash, "Failed"}},
       0,
       0,
       "run\nrerun\n"},
      {"a crash in a death-test child", {crashInChild, passed}, 0, 8, "run\n", childCrashSaid},
      {"a crash at a shard's check beside a crash in a death-test child",
       {crashAtEnd, crashInChild},
       0,
       8,
       "run\n",
       childCrashSaid},
      {"a real failure beside a crash in a death-test child",
       {realFailure, crashInChild},
       0,
       8,
       "run\n",
       childCrashSaid},
      {"a crash, then a second one", {crashAtEnd}, 8, 8, "run\nrerun\n"},
      {"a crash beside a real failure", {crashAtEnd, realFailure}, 0, 8, "run\n"},
      {"a shard's crash beside a death-test child that failed by itself",
       {passed, crashBesideAFailedChild},
       0,
       8,
       "run\n"},
      {"a real failure alone", {passed, realFailure}, 0, 8, "run\n"},
      {"the crash's lines in a shard that timed out",
       {Shard{"gl_tests_shard_0", kPassedShard + kCrash, "Timeout"}},
       0,
       8,
       "run\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testutil::TempDir dir;
    const std::string bin = dir.file("bin"), build = dir.file("build");
    writeFakeCtest(bin, build, c.shards);
    const std::string out = dir.file("out.txt");
    // Left unquoted in the command, so the shell splits it into separate arguments, as a caller
    // would pass them.
    const std::string caller = "--timeout 1500 -j2 --output-on-failure -L gl";
    const int status =
        run("PATH='" + bin + "':\"$PATH\" CALLS='" + dir.file("calls") + "' ARGS='" +
            dir.file("args") + "' RERUN_RC=" + std::to_string(c.rerunRc) + " bash '" + kScript +
            "' '" + build + "' " + caller + " > '" + out + "' 2>&1");
    EXPECT_EQ(status, c.status);
    // The whole record is compared, so a third call or a second try out of turn fails as surely as
    // a missing one.
    EXPECT_EQ(testutil::readFile(dir.file("calls")), c.calls);
    const std::string said = testutil::readFile(out);
    // Derived from the expected calls, not from what happened, so the message must appear exactly
    // in the rows that expect a second try.
    const bool reran = c.calls.find("rerun") != std::string::npos;
    // The run says that it ran again, what and why, and how the second try ended.
    EXPECT_EQ(said.find("once more") != std::string::npos, reran) << said;
    if (!c.says.empty()) {
      EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
    if (!reran) continue;
    // The second try runs as the first did: the same timeout, jobs and output.
    EXPECT_EQ(testutil::readFile(dir.file("args")),
              "--test-dir " + build + " " + caller + " --rerun-failed\n");
    // In the rows that get this far, each shard that did not pass crashed at its own final check,
    // so each must be named with that reason and its tracer line. In the row with two crashes this
    // asks for two messages.
    for (const Shard& s : c.shards) {
      if (s.result == "Passed") continue;
      EXPECT_NE(said.find(s.name +
                          " failed only by the leak checker's tracer crash at its final check, "
                          "after every test passed: " +
                          kTracer.substr(0, kTracer.size() - 1)),
                std::string::npos)
          << said;
    }
    // A green status here can only come from the second try, since the first run of these rows
    // ended with 8.
    EXPECT_NE(said.find(c.status == 0 ? "the second run passed" : "the second run failed too"),
              std::string::npos)
        << said;
  }
}

}  // namespace

}  // namespace tracer_rerun_test
