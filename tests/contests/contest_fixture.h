// The contest screens headless over a small farm made in code: the built game's folder is
// the current one (its pictures and its language texts), the clock moves 20 ms a frame
// (frameMs) with the frame factor held at 1 unless a test makes the game's timer, and a
// script of steps drives the nested window loops through the frame hook: each step waits
// for its condition, then acts (a click is the button down on that frame and up on the
// next).
#pragma once
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "contests/beauty_contest.h"
#include "contests/konkurs_start.h"
#include "contests/lista_kucykow.h"
#include "contests/rezultat_konkursu.h"
#include "contests/trofea.h"
#include "engine3d/entity.h"
#include "farm/farm_fixture.h"
#include "foundation/gfx/sparks.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "platform/random.h"
#include "shell/user_folders.h"
#include "world/gazeta.h"

namespace contests {

// The award window's loop is not run; each award's arguments are kept.
class RecordedAward : public TDajTrofeum {
 public:
  int start(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony) override {
    ids.push_back(id);
    places.push_back(place);
    ponies.push_back(pony);
    if (during) during();
    return 0;
  }
  // Runs as an award is given.
  std::function<void()> during;
  std::vector<int> ids;
  std::vector<std::string> places;
  std::vector<std::shared_ptr<TKucyk>> ponies;
};

// A beauty contest that only records the ponies entered in it.
class RecordedContest : public TBeautyContest {
 public:
  int execute(const std::shared_ptr<TKucyk>& pony) override {
    entrants.push_back(pony);
    return 0;
  }
  std::vector<std::shared_ptr<TKucyk>> entrants;
};

class ContestTest : public farmdraw::FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    for (const auto& e : TEntity::entity_list) entitiesBefore.insert(e.get());
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    plat::setMessageBoxHandler([this](const std::string& text, bool) { boxes.push_back(text); });
    plat::setClockSource([this] { return now; });
    plat::setPrintSink([this](const std::string& l) { lines.push_back(l); });
    plat::seedRandom(11);
    lang = "eng";
    Teksty = CreateTSCFile();
    Teksty->Load(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc");
    oldPanel = TPanel::pGFX;
    TPanel::setup();
    globalSnd = std::make_shared<TGlobalSnd>();
    TGlobalSnd::playWatcher = [this](int slot) { effects.push_back(slot); };
    modal::clickWatcher = [this] { ++clicks; };
    oldOpen = modal::openHook;
    modal::openHook = [this] { ++windows; };
    KasaGracza = std::make_shared<TKasa>();
    KasaGracza->cash = 1000;
    TKasa::soundWatcher = [this](int slot) { cashSounds.push_back(slot); };
    gazeta = std::make_shared<TGazeta>();
    kucykManager = std::make_shared<TKucykManager>();
    noMusic = 1;
    for (int d = 0; d < TWorldTime::kDays; ++d) WorldTime->dzien[d] = std::make_shared<TDzien>();
    WorldTime->day = 1;
    WorldTime->dzisiaj().rodzajKonkursu = 1;
    WorldTime->dzisiaj().nagroda = {600, 300, 150};
    modal::frameHook = [this] { frame(); };
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    modal::clickWatcher = nullptr;
    modal::openHook = oldOpen;
    TGlobalSnd::playWatcher = nullptr;
    TKasa::soundWatcher = nullptr;
    plat::test::mouseButton(1, false);
    plat::flushMouse();
    plat::flushKeys();
    TSpark::destroyAll();
    PanelKonkursu.reset();
    panelKucykow.reset();
    konkursPieknosci.reset();
    wynikiKonkursu.reset();
    dajTrofeum.reset();
    trofea.reset();
    listaTrofeow = {};
    globalSnd.reset();
    KasaGracza.reset();
    gazeta.reset();
    kucykManager.reset();
    Teksty.reset();
    noMusic = 0;
    muzykaLokalizacja.clear();
    plat::setPrintSink(nullptr);
    plat::setClockSource(nullptr);
    plat::setMessageBoxHandler(nullptr);
    TPanel::pGFX = oldPanel;
    plat::changeDir(oldDir);
    freeNewEntities();
    FarmTest::TearDown();
  }

  // The portraits', podiums' and models' entities of a test go with it: later scene tests
  // start from the list as it was.
  void freeNewEntities() {
    for (bool found = true; found;) {
      found = false;
      for (const auto& e : TEntity::entity_list) {
        if (entitiesBefore.count(e.get())) continue;
        const auto doomed = e;
        doomed->FreeEntity();
        found = true;
        break;
      }
    }
  }

  // ---- the script ----
  struct Step {
    std::function<bool()> when;
    std::function<void()> act;
  };
  void then(std::function<bool()> when, std::function<void()> act) {
    script.push_back({std::move(when), std::move(act)});
  }
  void clickWhen(std::function<bool()> when, int x, int y) {
    then(std::move(when), [this, x, y] {
      plat::test::mouseMove(x, y);
      plat::test::mouseButton(1, true);
      releaseNext = true;
    });
  }
  void keyWhen(std::function<bool()> when, int code) {
    then(std::move(when), [code] {
      plat::test::keyEvent(code, true);
      plat::test::keyEvent(code, false);
    });
  }
  std::function<bool()> atFrame(int f) {
    return [this, f] { return frames >= f; };
  }
  std::function<bool()> windowsOpened(int n) {
    return [this, n] { return windows >= n; };
  }
  void frame() {
    now += frameMs;
    if (++frames > frameLimit) throw std::runtime_error("a contest window stayed open");
    if (releaseNext) {
      plat::test::mouseButton(1, false);
      releaseNext = false;
      restFrame = true;
    } else if (restFrame) {
      // The mouse takes no click in the frame after one: the button stays up for it.
      restFrame = false;
    } else if (next < script.size() && script[next].when()) {
      script[next++].act();
    }
    if (everyFrame) everyFrame();
  }
  bool scriptDone() const { return next == script.size(); }

  // ---- what was shown ----
  std::vector<plat::DrawRecord> texts(const std::string& text) const {
    std::vector<plat::DrawRecord> out;
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kText && d.text == text) out.push_back(d);
    return out;
  }
  // A word-wrapped line: drawn with the space that ended its last word.
  bool drawnLine(const std::string& line) const {
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kText && (d.text == line || d.text == line + " ")) return true;
    return false;
  }
  bool printed(const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  static std::string tekst(const std::string& group, const std::string& key) {
    return GetTSCStringKey(Teksty, group, key, 0);
  }

  // A pony of the player's or a stranger at the screen point, in good shape.
  std::shared_ptr<TKucyk> own(const std::string& name, const std::string& place = "FARMA") {
    auto k = pony(100 + 40 * static_cast<int>(listaKucykow.size()), 300, place);
    k->imie = name;
    k->plec = "K";
    k->wiek = 30;
    return k;
  }
  std::shared_ptr<TKucyk> stranger(const std::string& name) {
    auto k = own(name, "NIGDZIE");
    k->obcy = 1;
    return k;
  }

  std::string oldDir;
  std::array<std::shared_ptr<plat::Image>, 9> oldPanel;
  std::set<const TEntity*> entitiesBefore;
  std::function<void()> oldOpen;
  int now = 100000;
  // The clock's step a frame: with the game's timer, 20 is frame factor 1 and 40 factor 2.
  int frameMs = 20;
  int frames = 0;
  int frameLimit = 3000;
  std::vector<Step> script;
  std::size_t next = 0;
  bool releaseNext = false;
  bool restFrame = false;
  std::function<void()> everyFrame;
  int clicks = 0;
  int windows = 0;
  std::vector<int> effects;
  std::vector<int> cashSounds;
  std::vector<std::string> lines;
  std::vector<std::string> boxes;
};

}  // namespace contests
