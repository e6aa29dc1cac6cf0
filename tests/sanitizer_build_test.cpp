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
    EXPECT_NE(command.find(" -fsanitize=address,undefined "), std::string::npos) << command;
    EXPECT_NE(command.find(" -fno-sanitize-recover=undefined "), std::string::npos) << command;
    EXPECT_EQ(command.find("-fno-sanitize="), std::string::npos) << command;
    EXPECT_EQ(command.find("-fsanitize-recover"), std::string::npos) << command;
    EXPECT_EQ(command.find("-fsanitize-trap"), std::string::npos) << command;
  }
  EXPECT_TRUE(thisFile);
  EXPECT_TRUE(aGameFile);
}

}  // namespace
}  // namespace sanitizer_build_test
