// Sound tests run in a temporary application folder holding short Ogg files made on the
// spot; the globals the sound code reads are made fresh for each test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/xml/options.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "support/temp_dir.h"

class SoundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = plat::currentDir();
    ASSERT_TRUE(plat::createDirs(dir_.file("sfx/fx")));
    ASSERT_TRUE(plat::changeDir(dir_.path()));
    options = std::make_shared<TOptions>();
    songManager = std::make_shared<TSongManager>();
    globalSnd = std::make_shared<TGlobalSnd>();
    muzykaLokalizacja.clear();
    noMusic = 0;
  }

  void TearDown() override {
    plat::changeDir(oldDir_);
    globalSnd.reset();
    songManager.reset();
    options.reset();
    soundQueue.clear();
    muzykaLokalizacja.clear();
  }

  // A half-second tone (relative to the temporary application folder).
  void makeOgg(const std::string& rel, int pitch = 40) {
    std::vector<short> samples(11025);
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = static_cast<short>(((i / pitch) % 2) ? 8000 : -8000);
    ASSERT_TRUE(plat::saveOggVorbis(dir_.file(rel), samples, 22050, 1)) << rel;
  }

  testutil::TempDir dir_;
  std::string oldDir_;
};
