// Saved games and profiles without a window: a temporary per-user folder, fresh globals, a
// profile manager whose windows are answered by the test, the printed lines caught, and a
// block table that records the steps the frame runs.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "profiles/profile_manager.h"
#include "profiles/save_blocks.h"
#include "shell/load_screen.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"
#include "world/world_time.h"

namespace profiletest {

// A message to the player up to the name of the copy kept ("... kept as Ann.prof.bad"); the
// rest tells where the copy is.
inline std::string upToCopy(const std::string& message) {
  const std::size_t at = message.find(".bad");
  return at == std::string::npos ? message : message.substr(0, at + 4);
}

// A start of the game as far as the profiles go: the index read into a fresh list, then
// the start-up check, whose chooser Escape closes at once. What the check returned.
inline int startUpProfiles(TProfileManager& manager) {
  TProfileManager::listaProfili.clear();
  manager.wczytajProfile();
  modal::frameHook = [] {
    plat::test::keyEvent(27, true);
    plat::test::keyEvent(27, false);
  };
  const int result = manager.check();
  modal::frameHook = nullptr;
  return result;
}

// The manager's windows answered by the test; notice frames counted.
class TestManager : public TProfileManager {
 public:
  void komunikat(const std::string& text) override { messages.push_back(text); }
  int pytanieUsun() override {
    ++questions;
    return answer;
  }
  std::string podajNazwe(const std::string& current, int mustEnter) override {
    asked.push_back(current + (mustEnter ? "!" : ""));
    if (names.empty()) return "";
    std::string n = names.front();
    names.pop_front();
    return n;
  }
  void logo() override { ++logos; }
  // A notice whose fade never reaches its goal would draw for ever: past the bound the test
  // fails and the fade is put at its goal, which ends the notice's loop.
  static constexpr int kMostNoticeFrames = 1000;
  int przedLadowanie(int saving) override {
    framesOfThisNotice = 0;
    return TProfileManager::przedLadowanie(saving);
  }
  int pokazLadowanie(int saving) override {
    if (++framesOfThisNotice > kMostNoticeFrames) {
      ADD_FAILURE() << "the loading notice drew " << kMostNoticeFrames
                    << " frames without reaching its fade's goal (" << fade2 << " toward " << dFade2
                    << ")";
      fade2 = dFade2;
      return 0;
    }
    noticeFrames.push_back(fade2);
    savingFlags.push_back(saving);
    return 0;
  }

  std::vector<std::string> messages;
  int questions = 0;
  int answer = 1;
  std::deque<std::string> names;
  std::vector<std::string> asked;
  int logos = 0;
  std::vector<float> noticeFrames;
  std::vector<int> savingFlags;
  int framesOfThisNotice = 0;
};

// The language's texts in Teksty while it lives; the ones before are put back.
class GameTexts {
 public:
  GameTexts() : old_(Teksty) {
    Teksty = CreateTSCFile();
    Teksty->loadFromText(
        testutil::readFile(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc"));
  }
  ~GameTexts() { Teksty = old_; }
  GameTexts(const GameTexts&) = delete;
  GameTexts& operator=(const GameTexts&) = delete;

 private:
  TSCFilePtr old_;
};

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDocs = myDocsFolder;
    myDocsFolder = home.file("Saddlebrook-Lustrine");
    ASSERT_TRUE(plat::createDirs(myDocsFolder + "/profiles"));
    delta = 1;
    WorldTime = std::make_shared<TWorldTime>();
    KasaGracza = std::make_shared<TKasa>();
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(7);
    farma = std::make_shared<TFarma>();
    manager = std::make_shared<TestManager>();
    profileManager = manager;
    TProfileManager::listaProfili.clear();
    wyczyscKucyki();
    saveSteps() = recordingSteps();
    plat::setPrintSink([this](const std::string& line) { printed.push_back(line); });
  }

  void TearDown() override {
    plat::setPrintSink({});
    saveSteps() = defaultSaveSteps();
    TProfileManager::listaProfili.clear();
    wyczyscKucyki();
    profileManager.reset();
    farma.reset();
    zBuffer.reset();
    KasaGracza.reset();
    WorldTime.reset();
    loadScreen.reset();
    park.reset();
    myDocsFolder = oldDocs;
    TTSCFile::_Testing = 1;
  }

  // What stands in the folder `dir`, sorted.
  static std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<std::string> folder() const { return entries(myDocsFolder + "/profiles"); }
  // An empty profiles folder, an empty list and no lines printed.
  void startAfresh() {
    std::filesystem::remove_all(myDocsFolder + "/profiles");
    ASSERT_TRUE(plat::createDirs(myDocsFolder + "/profiles"));
    TProfileManager::listaProfili.clear();
    printed.clear();
  }

  // Every step writes or reads nothing and leaves its name in `steps`.
  SaveSteps recordingSteps() {
    SaveSteps s;
    auto w = [this](const char* name) {
      return [this, name](SaveState&) { steps.push_back(name); };
    };
    auto r = [this](const char* name) {
      return [this, name](LoadState&) { steps.push_back(name); };
    };
    s.zapiszNaglowek = w("zapiszNaglowek");
    s.zapiszQuestyD = w("zapiszQuestyD");
    s.zapiszWesele = w("zapiszWesele");
    s.zapiszKucyki = w("zapiszKucyki");
    s.zapiszFarme = w("zapiszFarme");
    s.zapiszChmury = w("zapiszChmury");
    s.zapiszGazete = w("zapiszGazete");
    s.zapiszKalendarz = w("zapiszKalendarz");
    s.zapiszSluby = w("zapiszSluby");
    s.wczytajPodstawy = r("wczytajPodstawy");
    s.wczytajWymiaryFarmy = r("wczytajWymiaryFarmy");
    s.wczytajQuestyD = r("wczytajQuestyD");
    s.wczytajFarme = r("wczytajFarme");
    s.wczytajKucyki = r("wczytajKucyki");
    s.wczytajKucScenario = r("wczytajKucScenario");
    s.wczytajRelacje = r("wczytajRelacje");
    s.wczytajChmury = r("wczytajChmury");
    s.wczytajGazete = r("wczytajGazete");
    s.wczytajKalendarz = r("wczytajKalendarz");
    s.odtworzGazete = r("odtworzGazete");
    s.wczytajWesele = r("wczytajWesele");
    s.wczytajSluby = r("wczytajSluby");
    s.setup3d = [this] { steps.push_back("setup3d"); };
    s.tickLoadScreen = [this] {
      steps.push_back("tick");
      ++ticks;
    };
    return s;
  }

  std::shared_ptr<TProfile> profile(const std::string& name, const std::string& file) {
    auto p = std::make_shared<TProfile>();
    p->name = name;
    p->fileName = file;
    return p;
  }
  std::string saveFile(const std::string& file) const {
    return myDocsFolder + "/profiles/" + file;
  }
  // The end of a loss message: the copy's folder as the player reads it.
  static std::string keptIn() { return " in " + messagePath(profilesFolder()) + "."; }
  bool printedLine(const std::string& line) const {
    for (const auto& l : printed)
      if (l == line) return true;
    return false;
  }
  bool printedStart(const std::string& start) const {
    for (const auto& l : printed)
      if (l.rfind(start, 0) == 0) return true;
    return false;
  }
  std::shared_ptr<TKucyk> pony(const std::string& name, int obcy) {
    auto k = std::make_shared<TKucyk>();
    k->imie = name;
    k->obcy = obcy;
    listaKucykow.push_back(k);
    return k;
  }

  testutil::TempDir home;
  std::string oldDocs;
  std::shared_ptr<TestManager> manager;
  std::vector<std::string> steps;
  std::vector<std::string> printed;
  int ticks = 0;
};

}  // namespace profiletest
