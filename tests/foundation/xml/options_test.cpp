#include "foundation/xml/options.h"

#include <gtest/gtest.h>

#include "platform/fs.h"
#include "support/temp_dir.h"

namespace {

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
  }
  void TearDown() override {
    plat::changeDir(oldDir);
    options.reset();
  }
  testutil::TempDir dir;
  std::string oldDir;
};

TEST_F(OptionsTest, NewRecordSavesItsDefaults) {
  ASSERT_TRUE(plat::createDir(dir.file("dane")));
  options = std::make_shared<TOptions>();
  EXPECT_FLOAT_EQ(options->musicVol, 0.5f);
  EXPECT_FLOAT_EQ(options->soundVol, 0.8f);
  saveOptions();
  EXPECT_EQ(testutil::readFile(dir.file("dane/options.dat")),
            "<settings screenMode='1' musicVol='0.500000000' soundVol='0.800000012' "
            "startingLevel='0'></settings>\r\n");
  options->musicVol = 0.3f;
  options->save();
  EXPECT_NE(testutil::readFile(dir.file("dane/options.dat")).find("musicVol='0.300000012'"),
            std::string::npos);
}

TEST_F(OptionsTest, LoadReadsAttributesByName) {
  testutil::writeFile(
      dir.file("dane/options.dat"),
      "<settings soundVol='0.25' screenMode='0'\r\n musicVol='0.7'></settings>\r\n");
  TOptions o;
  o.startingSeq = 9;
  o.Load();
  EXPECT_EQ(o.screenMode, 0);
  EXPECT_FLOAT_EQ(o.musicVol, 0.7f);
  EXPECT_FLOAT_EQ(o.soundVol, 0.25f);
  EXPECT_EQ(o.startingSeq, 0);
}

}  // namespace
