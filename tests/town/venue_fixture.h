// Venue windows without a window: the town map with its 380 x 100 row picture behind them,
// the building window's title strip, a selected pony "Ann" on the farm with 100 in cash,
// a calendar at day 1, 12:00, and a record of the texts drawn and of the rows' tints.
#pragma once
#include <string>
#include <vector>

#include "economy/budowanie.h"
#include "foundation/sound/global_snd.h"
#include "foundation/wallet/kasa.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "ponies/kucyk.h"
#include "shell/zachcianka.h"
#include "support/temp_dir.h"
#include "town/lista_wyjsc.h"
#include "town/odwiedziny.h"
#include "town/town_fixture.h"
#include "town/znajomosc.h"
#include "world/world_time.h"

namespace towntest {

class VenueTest : public TownTest {
 protected:
  struct Tint {
    int top;
    int r, g, b;
  };
  void SetUp() override {
    TownTest::SetUp();
    budowanie = std::make_shared<TBudowanie>();
    budowanie->listwa = image(200, 40);
    Wyjscie = std::make_shared<TListaWyjsc>();
    Wyjscie->panelik = image(380, 100);
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(5);
    for (auto& d : WorldTime->dzien) d = std::make_shared<TDzien>();
    WorldTime->day = 1;
    WorldTime->g = 12;
    KasaGracza->cash = 100;
    ann = pony("FARMA");
    ann->imie = "Ann";
    ann->plec = "K";
    farma->kucyk = ann;
    TGlobalSnd::playWatcher = [this](int slot) { sounds.push_back(slot); };
    plat::setDrawRecorder([this](const plat::DrawRecord& r) {
      if (r.kind == plat::DrawRecord::kText) shown += r.text + "|";
      if (r.kind == plat::DrawRecord::kImage && Wyjscie && r.img == Wyjscie->panelik.get())
        tints.push_back({static_cast<int>(r.y), r.r, r.g, r.b});
    });
  }
  void TearDown() override {
    plat::setDrawRecorder(nullptr);
    TGlobalSnd::playWatcher = nullptr;
    for (const auto& k : listaKucykow)
      if (k) k->listaZnajomych.clear();
    listaOdwiedzin.clear();
    zBuffer.reset();
    Wyjscie.reset();
    budowanie.reset();
    TownTest::TearDown();
  }
  // The file of the language folder.
  void languageFile(const std::string& name, const std::string& body) {
    testutil::writeFile(dir.file("dane/lang/eng/" + name), body);
  }
  // A town place with that id and title.
  void place(int id, const std::string& title) {
    auto p = std::make_shared<TOdwiedziny>();
    p->id = id;
    p->tytul = title;
    listaOdwiedzin.push_back(p);
  }
  // Tint of the row drawn last at that top.
  Tint tintAt(int top) const {
    for (auto it = tints.rbegin(); it != tints.rend(); ++it)
      if (it->top == top) return *it;
    return {top, -1, -1, -1};
  }
  // Whether the pony holds a wish of that kind that is not fading away.
  static bool wishes(const TKucyk& k, int kind) {
    for (const auto& w : k.listaZachcianek)
      if (w && w->typ == kind && w->zanika == 0) return true;
    return false;
  }
  // The centre of visible row k (0 to 2) of a priced list.
  static int rowY(int k) { return 150 + 100 * k; }

  std::shared_ptr<TKucyk> ann;
  std::string shown;
  std::vector<Tint> tints;
  std::vector<int> sounds;
};

}  // namespace towntest
