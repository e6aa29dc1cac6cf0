// The sanitizer run's last check: the tests of the build's own checks must have run and
// passed; skipped, failed, absent or only started, the run is red.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

namespace sanitizer_tests_ran_test {

namespace {

// Feeds made-up Google Test output to a shell script and checks the script's exit status and the
// words it prints. Small helpers build the lines of one passed, skipped or failed test, and run
// wraps them in a header and a summary. The first test hands the script a saved output with
// --judge. The second gives it a build directory in which the test program is itself a small shell
// script that prints the same kind of output.
const std::string kScript = std::string(TEST_SOURCE_DIR) + "/../tools/sanitizer-tests-ran.sh";

const std::string kDeath = "SanitizerBuildDeathTest.EachKindOfFileReportsUndefinedBehaviour";
const std::string kFlags = "SanitizerBuildTest.EveryFileIsCompiledWithEveryCheck";

std::string ok(const std::string& name) {
  return "[ RUN      ] " + name + "\n[       OK ] " + name + " (12 ms)\n";
}
std::string skipped(const std::string& name) {
  return "[ RUN      ] " + name + "\ntests/sanitizer_build_test.cpp:58: Skipped\n" +
         "only the sanitizer build has the checks\n[  SKIPPED ] " + name + " (0 ms)\n";
}
std::string failed(const std::string& name) {
  return "[ RUN      ] " + name + "\ntests/sanitizer_build_test.cpp:99: Failure\n" +
         "[  FAILED  ] " + name + " (3 ms)\n";
}
// The filter note names both tests whatever ran, so a plain search for a name succeeds even in the
// "none ran" row, where the script must still say "did not run".
std::string run(const std::string& tests, const std::string& summary) {
  return "Note: Google Test filter = " + kDeath + ":" + kFlags + "\n" + tests +
         "[==========] tests ran. (15 ms total)\n" + summary;
}

// std::system returns a wait status, not an exit code: on Linux an exit with 1 comes back as 256.
// A shell ended by a signal gives -1, which no check here expects.
int runScript(const std::string& command) {
  const int rc = std::system(command.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Each red row also fixes the reason, so a run that is red for the wrong cause fails here. The two
// near-miss names hold the script to whole names: one extends the wanted name by "Too", the other
// is only its beginning.
TEST(SanitizerTestsRan, OnlyBothTestsPassedMakeTheRunGreen) {
  struct Case {
    const char* name;
    std::string output;
    int status;
    const char* says;
  } cases[] = {
      {"both passed", run(ok(kDeath) + ok(kFlags), "[  PASSED  ] 2 tests.\n"), 0, ""},
      {"both skipped (the build's define lost)",
       run(skipped(kDeath) + skipped(kFlags),
           "[  PASSED  ] 0 tests.\n[  SKIPPED ] 2 tests, listed below:\n[  SKIPPED ] " + kDeath +
               "\n[  SKIPPED ] " + kFlags + "\n"),
       1, "was skipped"},
      {"one skipped", run(ok(kDeath) + skipped(kFlags), "[  PASSED  ] 1 test.\n"), 1,
       "EveryFileIsCompiledWithEveryCheck was skipped"},
      {"one failed", run(failed(kDeath) + ok(kFlags), "[  PASSED  ] 1 test.\n"), 1,
       "EachKindOfFileReportsUndefinedBehaviour did not pass"},
      {"one absent", run(ok(kFlags), "[  PASSED  ] 1 test.\n"), 1,
       "EachKindOfFileReportsUndefinedBehaviour did not run"},
      {"none ran (the tests gone)", run("", "[  PASSED  ] 0 tests.\n"), 1, "did not run"},
      {"started and never ended (the program crashed)",
       "[ RUN      ] " + kDeath + "\nSegmentation fault\n", 1, "did not pass"},
      {"a longer name's OK line",
       run(ok(kDeath) + ok(kFlags + "Too"), "[  PASSED  ] 2 tests.\n"), 1,
       "EveryFileIsCompiledWithEveryCheck did not run"},
      {"a shorter name's OK line",
       run(ok(kDeath) + ok("SanitizerBuildTest.EveryFileIsCompiled"), "[  PASSED  ] 2 tests.\n"),
       1, "EveryFileIsCompiledWithEveryCheck did not run"},
      {"an empty output", "", 1, "did not run"},
  };
  // One directory serves all rows, since each row overwrites both files before they are read.
  testutil::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = dir.file("output.txt");
    testutil::writeFile(file, c.output);
    const std::string said = dir.file("said.txt");
    EXPECT_EQ(runScript("bash '" + kScript + "' --judge '" + file + "' > '" + said + "'"),
              c.status);
    // The green row has an empty text, which find meets at position 0, so that row checks the
    // status alone.
    EXPECT_NE(testutil::readFile(said).find(c.says), std::string::npos)
        << testutil::readFile(said);
  }
}

// Run against a build: the test program's own verdict counts too, and its output is shown.
TEST(SanitizerTestsRan, AProgramThatSkipsThemFailsTheRun) {
  testutil::TempDir dir;
  const std::string program = dir.file("tests/unit_tests");
  // A test program that prints a run of the two tests, both skipped.
  testutil::writeFile(program, "#!/bin/sh\ncat <<'EOF'\n" +
                                   run(skipped(kDeath) + skipped(kFlags),
                                       "[  PASSED  ] 0 tests.\n") +
                                   "EOF\n");
  ASSERT_EQ(runScript("chmod +x '" + program + "'"), 0);
  const std::string said = dir.file("said.txt");
  // The script gets the directory, not the program. This program ends with cat's status, 0, so the
  // expected 1 has to come from the skipped lines.
  EXPECT_EQ(runScript("bash '" + kScript + "' '" + dir.path() + "' > '" + said + "'"), 1);
  EXPECT_NE(testutil::readFile(said).find(kFlags + " was skipped"), std::string::npos);
  // Both passed, but the program ended badly.
  testutil::writeFile(program, "#!/bin/sh\ncat <<'EOF'\n" +
                                   run(ok(kDeath) + ok(kFlags), "[  PASSED  ] 2 tests.\n") +
                                   "EOF\nexit 3\n");
  // The printed lines are those of a green run, so only the program's exit 3 can make this one
  // red. The script answers with its own 1 and mentions the 3 in its text.
  EXPECT_EQ(runScript("bash '" + kScript + "' '" + dir.path() + "' > '" + said + "'"), 1);
  EXPECT_NE(testutil::readFile(said).find("status 3"), std::string::npos);
  testutil::writeFile(program, "#!/bin/sh\ncat <<'EOF'\n" +
                                   run(ok(kDeath) + ok(kFlags), "[  PASSED  ] 2 tests.\n") +
                                   "EOF\n");
  // The same output without the exit 3 is green, which shows that the status alone made the
  // difference above.
  EXPECT_EQ(runScript("bash '" + kScript + "' '" + dir.path() + "' > '" + said + "'"), 0);
}

}  // namespace
}  // namespace sanitizer_tests_ran_test
