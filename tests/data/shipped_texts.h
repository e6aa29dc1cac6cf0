// The shipped English texts and the starter font for the checks that texts fit their places.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "foundation/tsc/tsc_file.h"

namespace shipped {

const std::string kDane = std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/";
const std::string kFont = std::string(GAME_BUILD_DIR) + "/gfx/fonts/aklatan.ttf";

// The key's first value; a missing key fails the test.
inline std::string text(const TTSCFile& f, const std::string& group, const std::string& key) {
  EXPECT_TRUE(f.ResolveKey(group, key)) << group << "::" << key;
  return f.GetStringKey(group, key, 0);
}

}  // namespace shipped
