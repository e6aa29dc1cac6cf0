// Screens set up on the starter data, without a window: the built game's folder is the
// current one, the language texts are loaded, and a message box fails the test.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/app.h"
#include "platform/fs.h"

class StarterScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    plat::setMessageBoxHandler([](const std::string& text, bool) { ADD_FAILURE() << text; });
    Teksty = CreateTSCFile();
    Teksty->Load(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc");
  }
  void TearDown() override {
    Teksty.reset();
    plat::setMessageBoxHandler(nullptr);
    plat::changeDir(before_);
  }

 private:
  std::string before_;
};
