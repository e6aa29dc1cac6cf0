// Notices over the farm and the park: the window fixture with the shipped texts, a clock,
// a park that counts its frames and the ponies queued for each, and the effect slots the
// windows ask for.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/window_fixture.h"
#include "park/park.h"
#include "world/world_time.h"

namespace noticetest {

class CountingPark : public TPark {
 public:
  int rysuj(int flag) override {
    ++draws;
    queued.clear();
    for (const auto& it : *zBuffer->layers[2]) queued.push_back(it.obj);
    return TPark::rysuj(flag);
  }
  int draws = 0;
  std::vector<std::shared_ptr<TKucyk>> queued;
};

class NoticeTest : public windowtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Teksty = CreateTSCFile();
    Teksty->Load(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc");
    WorldTime = std::make_shared<TWorldTime>();
    countingPark = std::make_shared<CountingPark>();
    park = countingPark;
    TGlobalSnd::playWatcher = [this](int slot) { sounds.push_back(slot); };
  }
  void TearDown() override {
    TGlobalSnd::playWatcher = nullptr;
    park.reset();
    WorldTime.reset();
    Teksty.reset();
    WindowTest::TearDown();
  }

  std::shared_ptr<CountingPark> countingPark;
  std::vector<int> sounds;
};

}  // namespace noticetest
