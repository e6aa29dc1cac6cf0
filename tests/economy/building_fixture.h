// A farm of 20 x 15 tiles for the building tool and the building window: the farm's
// border marked, an empty tool, a wallet, the top bar, a sound table whose effects are
// recorded, and the catalogue records each test makes.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/budowanie.h"
#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/farm_fixture.h"
#include "farm/farm_records.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/floating_text.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/fs.h"
#include "ponies/pilka.h"
#include "shell/gorne_gui.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "world/world_time.h"

namespace building {

using farmtest::Cell;

class BuildingTest : public farmdraw::FarmTest {
 protected:
  static constexpr int kCash = 1000;

  void SetUp() override {
    // The starter data's pictures and texts.
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    oldLang = lang;
    lang = "eng";
    FarmTest::SetUp();
    farmtest::clearRecords();
    farm->szerokosc = 20;
    farm->wysokosc = 15;
    farm->sprawdzVA();
    konstrukt = std::make_shared<TKonstrukt>();
    gornegui = std::make_shared<TGorneGui>();
    KasaGracza = std::make_shared<TKasa>();
    KasaGracza->cash = kCash;
    globalSnd = std::make_shared<TGlobalSnd>();
    TGlobalSnd::playWatcher = [this](int slot) { sounds.push_back(slot); };
    budowanie = std::make_shared<TBudowanie>();
    listaLTekstow.clear();
    listaStrzalek.clear();
    now = 100000;
    plat::setClockSource([this] { return now; });
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    plat::test::mouseButton(1, false);
    plat::test::mouseButton(2, false);
    plat::flushKeys();
    plat::flushMouse();
    plat::setClockSource(nullptr);
    TGlobalSnd::playWatcher = nullptr;
    konstrukt.reset();
    gornegui.reset();
    KasaGracza.reset();
    globalSnd.reset();
    budowanie.reset();
    tutorial.reset();
    listaPorad.clear();
    listaLTekstow.clear();
    listaStrzalek.clear();
    farmtest::clearRecords();
    Teksty.reset();
    FarmTest::TearDown();
    lang = oldLang;
    plat::changeDir(oldDir);
  }

  void loadTexts() {
    testing::internal::CaptureStdout();
    Teksty = CreateTSCFile();
    LoadTSCFile(Teksty, "dane/lang/eng/teksty.tsc");
    testing::internal::GetCapturedStdout();
  }

  // A tutorial tip of the id that the tip window can show.
  void tipExists(int id) {
    if (!tutorial) tutorial = std::make_shared<TTutorial>();
    auto t = std::make_shared<TTutorialTip>();
    t->id = id;
    listaPorad.push_back(t);
  }
  bool tipShown(int id) const {
    const auto t = TTutorialTip::getByID(id);
    return t && t->byla;
  }

  // The next modal window to open: a tip closes on Enter, the refusal window on its OK
  // button; windowFrames counts its frames.
  void answerWindows() {
    windowFrames = 0;
    modal::frameHook = [this] {
      const int f = ++windowFrames;
      if (f == 3) {
        plat::test::keyEvent(13, true);
        plat::test::keyEvent(13, false);
        plat::test::mouseMove(530 + 16, 295 + 16);
        plat::test::mouseButton(1, true);
      }
      if (f == 4) plat::test::mouseButton(1, false);
      if (f > 200) FAIL() << "a window stayed open";
    };
  }

  void pointer(int x, int y) {
    mouse->x = x;
    mouse->y = y;
  }
  int& va(int x, int y) { return farm->VA[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }
  void view(int x, int y) {
    farm->ox = x / 128;
    farm->osx = x % 128;
    farm->oy = y / 128;
    farm->osy = y % 128;
  }
  void tutorialAt(int lesson, int step) {
    WorldTime->warunek = 4;
    WorldTime->lekcja = lesson;
    WorldTime->krokTutoriala = step;
  }

  // Articles in the tool, as the building window hands them over.
  std::shared_ptr<TDekor> holdDecor(int id, std::initializer_list<Cell> cells = {}, int cena = 0) {
    auto d = farmtest::decor(id, cells);
    d->cena = cena;
    d->img = farmtest::picture(20, 20);
    hold(0, d);
    return d;
  }
  std::shared_ptr<TChodnik> holdPath(int id, int cena = 0) {
    auto p = std::make_shared<TChodnik>();
    p->id = id;
    p->cena = cena;
    p->img = farmtest::picture(53, 30);
    listaChodnikow.push_back(p);
    hold(5, p);
    return p;
  }
  std::shared_ptr<TSpecjalny> holdEquipment(int id, const std::string& typ,
                                            std::initializer_list<Cell> cells = {}, int cena = 0) {
    auto s = farmtest::equipment(id, typ, cells);
    s->cena = cena;
    konstrukt->Kat = 3;
    konstrukt->specjal = s;
    return s;
  }
  std::shared_ptr<TStajnia> holdStable(int id, std::initializer_list<Cell> cells, int cena = 0) {
    auto s = farmtest::withMask(farmtest::stable(id, 0, 0, {}), cells);
    s->cena = cena;
    konstrukt->Kat = 4;
    konstrukt->stajnia = s;
    return s;
  }
  // A fence whose every direction has a w x h piece with one blocking cell at its corner.
  std::shared_ptr<TPlotek> holdFence(int id, int w, int h, int cena) {
    auto f = std::make_shared<TPlotek>();
    f->id = id;
    f->cena = cena;
    for (int d = 0; d < 8; ++d) {
      f->obr[static_cast<std::size_t>(d)] = farmtest::picture(w, h);
      f->tabs[static_cast<std::size_t>(d)][0][0] = 1;
    }
    f->img = f->obr[1];
    listaPlotkow.push_back(f);
    hold(2, f);
    konstrukt->plotek = 1;
    return f;
  }
  void hold(int tab, const std::shared_ptr<TObrazek>& rec) {
    konstrukt->Kat = tab;
    konstrukt->obiekt = rec;
  }
  void removalMode() {
    konstrukt->Kat = 8;
    konstrukt->usuwanie = 1;
  }
  int count(int slot) const {
    int n = 0;
    for (int s : sounds) n += s == slot;
    return n;
  }

  std::vector<int> sounds;
  int now = 0;
  int windowFrames = 0;
  std::string oldDir;
  std::string oldLang;
};

}  // namespace building
