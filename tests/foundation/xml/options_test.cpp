/*
 * Checks how the settings record travels between its fields, its XML node and the file
 * dane/options.dat. The path is relative, so both fixtures change into a temporary folder before a
 * record is made and go back afterwards. Saving copies the fields into the node and writes it;
 * loading reads the file into the node and then the fields from the node. The second group covers
 * files that are missing, unwritable, blank or malformed.
 */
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
  // Runs before the members are destroyed, so the process has left the folder while `dir` still
  // exists. The global record is dropped so that no later test meets it.
  void TearDown() override {
    plat::changeDir(oldDir);
    options.reset();
  }
  testutil::TempDir dir;
  std::string oldDir;
};

// Volumes are written with nine decimals, which exposes float rounding: 0.8f comes out as
// 0.800000012 and 0.3f as 0.300000012.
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
  // Set to a value the file does not hold: the startingLevel attribute is absent, so loading must
  // overwrite 9 with 0.
  o.startingSeq = 9;
  o.Load();
  EXPECT_EQ(o.screenMode, 0);
  EXPECT_FLOAT_EQ(o.musicVol, 0.7f);
  EXPECT_FLOAT_EQ(o.soundVol, 0.25f);
  EXPECT_EQ(o.startingSeq, 0);
}

}  // namespace

namespace {

class OptionsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
  }
  void TearDown() override { plat::changeDir(oldDir); }
  std::string file() const { return testutil::readFile(dir.file("dane/options.dat")); }
  testutil::TempDir dir;
  std::string oldDir;
};

// save() neither throws nor creates the missing folder; it prints the error and leaves the fields
// alone.
TEST_F(OptionsFileTest, UnwritableFileIsReportedAndTheRecordKept) {
  TOptions o;  // no "dane" folder
  o.soundVol = 0.3f;
  testing::internal::CaptureStdout();
  o.save();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "failed to open file: dane/options.dat\n");
  EXPECT_FLOAT_EQ(o.soundVol, 0.3f);
  EXPECT_EQ(plat::fileType(dir.file("dane/options.dat")), plat::kNoFile);
}

// A failed load stops before the fields are read from the node, so they do not fall back to 0 or
// to the defaults.
TEST_F(OptionsFileTest, MissingFileIsReportedAndTheValuesStay) {
  TOptions o;
  o.screenMode = 0;
  o.musicVol = 0.1f;
  o.startingSeq = 4;
  testing::internal::CaptureStdout();
  o.Load();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "could not open file: dane/options.dat\n");
  EXPECT_EQ(o.screenMode, 0);
  EXPECT_FLOAT_EQ(o.musicVol, 0.1f);
  EXPECT_EQ(o.startingSeq, 4);
}

TEST_F(OptionsFileTest, SaveAfterLoadingFewerOrReorderedAttributesWritesByName) {
  testutil::writeFile(dir.file("dane/options.dat"),
                      "<config soundVol='0.25' screenMode='0'></config>\r\n");
  TOptions o;
  o.Load();
  EXPECT_EQ(o.screenMode, 0);
  EXPECT_FLOAT_EQ(o.soundVol, 0.25f);
  EXPECT_FLOAT_EQ(o.musicVol, 0);  // missing attributes read as 0
  o.musicVol = 0.5f;
  // This field is stored under the attribute name startingLevel.
  o.startingSeq = 2;
  o.save();
  // The file's own name and order, the missing attributes added at the end.
  EXPECT_EQ(file(),
            "<config soundVol='0.250000000' screenMode='0' musicVol='0.500000000' "
            "startingLevel='2'></config>\r\n");
  TOptions back;
  back.Load();
  EXPECT_EQ(back.screenMode, 0);
  EXPECT_FLOAT_EQ(back.musicVol, 0.5f);
  EXPECT_FLOAT_EQ(back.soundVol, 0.25f);
  EXPECT_EQ(back.startingSeq, 2);
}

TEST_F(OptionsFileTest, EmptyFileLeavesTheNodeAsItWas) {
  testutil::writeFile(dir.file("dane/options.dat"), "  \r\n\r\n");
  TOptions o;
  // Loading a blank file still refreshes the fields from the node, which holds the constructor's
  // defaults, so this 0.1 is replaced by 0.8.
  o.soundVol = 0.1f;  // not yet written into the node
  o.Load();
  EXPECT_EQ(o.screenMode, 1);
  EXPECT_FLOAT_EQ(o.musicVol, 0.5f);
  EXPECT_FLOAT_EQ(o.soundVol, 0.8f);
  EXPECT_EQ(o.startingSeq, 0);
}

// The leading number counts and the rest is ignored: '.5abc' gives 0.5 and '7.9' gives 7 for an
// integer field, while 'x1' and an empty value give 0.
TEST_F(OptionsFileTest, NumbersThatDoNotParseReadAsZero) {
  testutil::writeFile(dir.file("dane/options.dat"),
                      "<settings screenMode='x1' musicVol='' soundVol='.5abc' "
                      "startingLevel='7.9'></settings>");
  TOptions o;
  o.Load();
  EXPECT_EQ(o.screenMode, 0);
  EXPECT_FLOAT_EQ(o.musicVol, 0);
  EXPECT_FLOAT_EQ(o.soundVol, 0.5f);
  EXPECT_EQ(o.startingSeq, 7);
}

}  // namespace
