// Random events and decision quests without a window: the clock's fixture in a temporary
// application folder that holds the windows' buttons and the event or quest file a test
// writes, a wallet, a mouse, the draw queue, and a record of what a command can change.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "engine3d/entity.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"
#include "world_fixture.h"

namespace eventtest {

class EventTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    oldDir = plat::currentDir();
    oldLang = lang;
    lang = "eng";
    picture("gfx/gui/radio.png", 48, 24);
    picture("gfx/budowanie/but-ok-s.png", 128, 32);
    ASSERT_TRUE(plat::changeDir(dir.path()));
    // Fades step by 0.05 a frame, whatever frame timer an earlier test left.
    deltatime.reset();
    delta = 1;
    KasaGracza = std::make_shared<TKasa>();
    mouse = std::make_shared<TKucykiMouse>();
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(7);
    listaQuestowD.clear();
    listaZdazen.clear();
    TKasa::soundWatcher = [this](int slot) { sounds.push_back(slot); };
    plat::flushMouse();
    plat::flushKeys();
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    TKasa::soundWatcher = nullptr;
    listaQuestowD.clear();
    listaZdazen.clear();
    TQuestDecyzyjny::tytul.clear();
    TZdazenie::tytul.clear();
    zBuffer.reset();
    mouse.reset();
    KasaGracza.reset();
    plat::changeDir(oldDir);
    lang = oldLang;
    WorldTest::TearDown();
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
  }

  void picture(const std::string& rel, int w, int h) {
    auto pm = plat::createPixmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pm->writePixel(x, y, 0xFF808080u);
    ASSERT_TRUE(plat::createDirs(plat::parentDir(dir.file(rel))));
    ASSERT_TRUE(plat::savePixmapPNG(*pm, dir.file(rel)));
  }
  void write(const std::string& rel, const std::string& text) {
    testutil::writeFile(dir.file(rel), text);
  }

  // Runs the frames of a window: `script` gets the frame number from 1; a window that
  // outlives `bound` frames fails the test.
  void frames(std::function<void(int)> script, int bound = 200) {
    frameCount = 0;
    modal::frameHook = [this, script, bound] {
      if (++frameCount > bound) throw std::runtime_error("the window did not close");
      script(frameCount);
    };
  }
  // A left click at (x, y) over frames n (down) and n + 1 (up).
  static void click(int frame, int n, int x, int y) {
    if (frame == n) {
      plat::test::mouseMove(x, y);
      plat::test::mouseButton(1, true);
    } else if (frame == n + 1) {
      plat::test::mouseButton(1, false);
    }
  }

  // What a command line can change, as text, to compare before and after.
  std::string state() const {
    std::string s = "cash " + std::to_string(KasaGracza->cash) + "; store";
    for (const auto& a : farma->listaKupionejZywnosci)
      s += " " + std::to_string(a->id) + "x" + std::to_string(a->liczba);
    s += "; crops " + std::to_string(farma->listaChodowlanych.size()) + "; plants " +
         std::to_string(farma->rosliny.size());
    for (const auto& k : listaKucykow) {
      s += "; " + k->imie + " " + std::to_string(k->zdrowie) + " " + std::to_string(k->czasPowrotu) +
           " " + k->akcja + " " + std::to_string(k->atrakcyjnosc);
      for (float c : k->Cechy) s += " " + std::to_string(static_cast<int>(c));
    }
    return s;
  }

  testutil::TempDir dir;
  std::string oldDir, oldLang;
  std::vector<int> sounds;
  int frameCount = 0;
};

}  // namespace eventtest
