// The sanitizer build checks every file: the game's libraries, and the tests' own code with
// the copies of the game's inline functions that it compiles. A file built without the
// undefined-behaviour checks turns the report it should give into a silent pass, so these
// tests fail instead. They run only in that build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine3d/brush.h"
#include "engine3d/surface.h"
#include "platform/font.h"

namespace sanitizer_build_test {

namespace {

#ifdef SANITIZED_BUILD
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// One byte past a well-aligned address: misaligned for anything wider than a byte. Only the
// pointer is made here; the code under check is the first to read through it.
template <typename T>
const T* misaligned() {
  alignas(64) static unsigned char bytes[4096] = {};
  return reinterpret_cast<const T*>(bytes + 1);
}

// A pointer, not a reference or a member call, crosses into the library, so the caller's own
// checks have nothing to report and the report can come only from the library's code.
void compareInTheGameLibrary() {
  const TBrush* b = misaligned<TBrush>();
  std::exit(TBrush::CompareBrushes(b, b));
}

void measureInThePlatformLibrary() {
  std::exit(plat::textHeight(misaligned<plat::ImageFont>()));
}

// A game header's inline function, compiled in this file: the copy the program keeps.
void countInThisFile() {
  std::exit(misaligned<TSurface>()->CountVertices());
}

void nullInThisFile() {
  const TSurface* none = nullptr;
  std::exit(none->CountVertices());
}

// A float beyond the int range made a whole number by a plain cast. The value comes through a
// volatile, so the compiler cannot fold the cast away.
void castInThisFile() {
  volatile float far = 1e32f;
  std::exit(static_cast<int>(far));
}

TEST(SanitizerBuildDeathTest, EachKindOfFileReportsUndefinedBehaviour) {
  if (!kSanitized) GTEST_SKIP() << "only the sanitizer build has the checks";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The checker names the file whose code it caught.
  EXPECT_DEATH(compareInTheGameLibrary(),
               R"(brush\.cpp:[0-9]+:[0-9]+: runtime error: member access within misaligned)");
  EXPECT_DEATH(measureInThePlatformLibrary(),
               R"(font\.cpp:[0-9]+:[0-9]+: runtime error: reference binding to misaligned)");
  EXPECT_DEATH(countInThisFile(),
               R"(sanitizer_build_test\.cpp:[0-9]+:[0-9]+: runtime error: member call on misaligned)");
  EXPECT_DEATH(nullInThisFile(),
               R"(sanitizer_build_test\.cpp:[0-9]+:[0-9]+: runtime error: member call on null pointer)");
  EXPECT_DEATH(
      castInThisFile(),
      R"(sanitizer_build_test\.cpp:[0-9]+:[0-9]+: runtime error: 1e\+32 is outside the range )"
      R"(of representable values of type 'int')");
}

// What the build compiled each file with, file by file, from its compile commands.
std::vector<std::pair<std::string, std::string>> compileCommands() {
  const auto path = std::filesystem::path(GAME_BUILD_DIR).parent_path() / "compile_commands.json";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  static const std::regex entry(R"re("command": "((?:[^"\\]|\\.)*)",\s*"file": "((?:[^"\\]|\\.)*)")re");
  std::vector<std::pair<std::string, std::string>> out;
  for (auto it = std::sregex_iterator(all.begin(), all.end(), entry); it != std::sregex_iterator();
       ++it)
    out.emplace_back((*it)[2].str(), (*it)[1].str());
  return out;
}

// Whether a flag of a compile command leaves every check of the sanitizer build in place: an
// allow-list of the flags that build sets, so any other flag that touches code generation or
// the checks (-fwrapv, -fno-sanitize-..., -fsanitize-...-trap..., -U, --param, -Wp,...) fails.
bool keepsEveryCheck(const std::string& flag) {
  static const std::regex allowed(
      "-fsanitize=address,undefined,float-cast-overflow|"
      "-fno-sanitize-recover=undefined,float-cast-overflow|-fno-omit-frame-pointer|"
      "-fPIC|-c|-o|-x|-include|-isystem|-std=c\\+\\+20|-O[0-3]|-g[0-3]?|"
      "-D.+|-I.+|-W(all|extra|invalid-pch)|-Wno-[a-z-]+");
  return std::regex_match(flag, allowed);
}

// The two flags that make the checks and halt on them. g++'s "undefined" leaves out a float
// converted to a whole number beyond its range, so that check is named as well.
constexpr const char* kChecks = "-fsanitize=address,undefined,float-cast-overflow";
constexpr const char* kNoRecover = "-fno-sanitize-recover=undefined,float-cast-overflow";

// The flags of one compile command (a JSON string from the compile commands) that are not
// the sanitizer build's own, and the checks it lacks.
std::vector<std::string> faultsOf(const std::string& jsonCommand) {
  std::string command;
  for (std::size_t i = 0; i < jsonCommand.size(); ++i) {
    if (jsonCommand[i] == '\\' && i + 1 < jsonCommand.size()) ++i;
    command += jsonCommand[i];
  }
  std::vector<std::string> faults;
  bool checks = false, noRecover = false;
  std::istringstream words(command);
  for (std::string word; words >> word;) {
    if (word.empty() || word[0] != '-') continue;
    checks = checks || word == kChecks;
    noRecover = noRecover || word == kNoRecover;
    if (!keepsEveryCheck(word)) faults.push_back(word);
  }
  if (!checks) faults.push_back(std::string("no ") + kChecks);
  if (!noRecover) faults.push_back(std::string("no ") + kNoRecover);
  return faults;
}

// A compile command of the sanitizer build as the compile commands hold it.
const std::string kCommand =
    R"(/usr/bin/c++ -DTEST_SOURCE_DIR=\\\"/src/tests\\\" -I/src/src -isystem /usr/include/SDL2 )"
    "-g1 -O1 -std=c++20 -Wall -Wextra -fsanitize=address,undefined,float-cast-overflow "
    "-fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow "
    "-Wno-maybe-uninitialized -Wno-array-bounds -O0 "
    "-Winvalid-pch -include /b/cmake_pch.hxx -o x.o -c /b/Unity/unity_0_cxx.cxx";

TEST(SanitizerBuildTest, AnyFlagBesideTheBuildsOwnIsCaught) {
  EXPECT_EQ(faultsOf(kCommand), std::vector<std::string>{});
  struct Row {
    const char* flag;
    bool keeps;
  } rows[] = {
      {"-fPIC", true},
      {"-O2", true},
      {"-DNDEBUG", true},
      {"-Wno-restrict", true},
      {"-fno-sanitize=null,alignment", false},
      {"-fno-sanitize=all", false},
      {"-fwrapv", false},
      {"-fwrapv-pointer", false},
      {"-fno-strict-overflow", false},
      {"-ftrapv", false},
      {"-fno-sanitize-address-use-after-scope", false},
      {"-fsanitize-undefined-trap-on-error", false},
      {"-fsanitize-trap=all", false},
      {"-fsanitize-recover=all", false},
      {"-fsanitize-recover=undefined", false},
      {"-fsanitize=address", false},
      {"-fsanitize=address,undefined,vptr", false},
      {"-fsanitize=float-cast-overflow", false},
      {"-fno-sanitize=float-cast-overflow", false},
      {"-fsanitize-recover=float-cast-overflow", false},
      {"-fsanitize-address-use-after-scope", false},
      {"-fno-sanitize-recover=address", false},
      {"-fsanitize-ignorelist=x.txt", false},
      {"--param=asan-stack=0", false},
      {"--param", false},
      {"-USANITIZED_BUILD", false},
      {"-Wp,-USANITIZED_BUILD", false},
      {"-Wa,--noexecstack", false},
      {"-Wl,-z,now", false},
      {"-Ofast", false},
      {"-march=native", false},
      {"-Xclang", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.flag);
    EXPECT_EQ(keepsEveryCheck(row.flag), row.keeps);
    const auto faults = faultsOf(kCommand + " " + row.flag);
    EXPECT_EQ(faults.empty(), row.keeps) << ::testing::PrintToString(faults);
  }
  // A command that lost either of the two flags that make the checks and halt on them.
  for (const std::string& flag : {std::string(" ") + kChecks, std::string(" ") + kNoRecover}) {
    std::string command = kCommand;
    command.erase(command.find(flag), flag.size());
    SCOPED_TRACE(command);
    EXPECT_EQ(faultsOf(command).size(), 1u);
  }
  // One that checks everything but a float converted out of range, or goes on after it: g++'s
  // "undefined" alone leaves that check out.
  struct Lost {
    const char* from;
    const char* to;
  } lost[] = {
      {"-fsanitize=address,undefined,float-cast-overflow", "-fsanitize=address,undefined"},
      {"-fno-sanitize-recover=undefined,float-cast-overflow", "-fno-sanitize-recover=undefined"},
  };
  for (const Lost& row : lost) {
    std::string command = kCommand;
    const std::string from = row.from;
    command.replace(command.find(from), from.size(), row.to);
    SCOPED_TRACE(command);
    const auto faults = faultsOf(command);
    EXPECT_EQ(faults, (std::vector<std::string>{row.to, std::string("no ") + row.from}));
  }
}

// The death test above reaches three files; every other file of the build, each game source,
// test and tool, is compiled with the same checks, none cut and none made to go on.
TEST(SanitizerBuildTest, EveryFileIsCompiledWithEveryCheck) {
  if (!kSanitized) GTEST_SKIP() << "only the sanitizer build has the checks";
  const auto commands = compileCommands();
  ASSERT_GT(commands.size(), 20u) << "the build's compile commands";
  bool thisFile = false, aGameFile = false;
  for (const auto& [file, command] : commands) {
    SCOPED_TRACE(file);
    thisFile = thisFile || file.find("tests/sanitizer_build_test.cpp") != std::string::npos ||
               file.find("Unity/") != std::string::npos;
    aGameFile = aGameFile || file.find("/src/") != std::string::npos ||
                file.find("CMakeFiles/game.dir") != std::string::npos;
    EXPECT_EQ(faultsOf(command), std::vector<std::string>{}) << command;
  }
  EXPECT_TRUE(thisFile);
  EXPECT_TRUE(aGameFile);
}

}  // namespace
}  // namespace sanitizer_build_test
