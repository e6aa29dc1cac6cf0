// The package installer asks apt only for the packages that are missing and never
// upgrades what is installed; told to (a clean CI machine), it installs the whole list.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

namespace {

const std::string kScript = std::string(TEST_SOURCE_DIR) + "/../tools/install-deps.sh";

TEST(InstallDeps, InstallsOnlyMissingPackagesWithoutUpgrades) {
  testutil::TempDir dir;
  // Stand-ins that log what they are asked: dpkg-query knows every package but those in
  // $MISSING; apt-get and sudo do nothing else.
  const std::string bin = dir.file("bin");
  testutil::writeFile(bin + "/dpkg-query",
                      "#!/bin/sh\necho \"$3\" >> \"$LOG/queried\"\n"
                      "case \" $MISSING \" in *\" $3 \"*) exit 1;; esac\n"
                      "printf 'install ok installed'\n");
  testutil::writeFile(bin + "/apt-get", "#!/bin/sh\necho \"apt-get $*\" >> \"$LOG/apt\"\n");
  testutil::writeFile(bin + "/sudo", "#!/bin/sh\nexec \"$@\"\n");
  for (const char* tool : {"dpkg-query", "apt-get", "sudo"})
    ASSERT_EQ(chmod((bin + "/" + tool).c_str(), 0755), 0);

  struct Case {
    const char* name;
    const char* missing;
    const char* force;
    bool all;  // the whole list, as queried
    std::string installs;
  } cases[] = {
      {"two missing", "xvfb libgtest-dev", "0", false, "libgtest-dev xvfb"},
      {"none missing", "", "0", false, ""},
      {"none missing, CI", "", "1", true, ""},
      {"one missing, CI", "cmake", "1", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string log = dir.file(std::string("log-") + c.force + "-" + c.missing);
    testutil::writeFile(log + "/queried", "");
    const std::string cmd = "PATH='" + bin + "':\"$PATH\" LOG='" + log + "' MISSING='" +
                            c.missing + "' FORCE_APT=" + c.force + " bash '" + kScript +
                            "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string packages = c.installs;
    if (c.all) {
      packages = testutil::readFile(log + "/queried");
      for (char& ch : packages)
        if (ch == '\n') ch = ' ';
      packages.pop_back();
    }
    const std::string expected =
        packages.empty() ? ""
                         : "apt-get update\napt-get install -y --no-upgrade " + packages + "\n";
    EXPECT_EQ(testutil::readFile(log + "/apt"), expected);
  }
}

}  // namespace
