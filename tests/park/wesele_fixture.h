// A wedding party made in code for headless tests: a ground of a chosen size with its four
// attractions, ponies placed at screen points, a clock that only counts, a recorder of
// every 2D draw and a script of frames for the party's loop and its windows.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/windows/modal_loop.h"
#include "park/atrakcja.h"
#include "park/wesele.h"
#include "park/wesele_gui.h"
#include "park_fixture.h"
#include "platform/input.h"
#include "world/gazeta.h"
#include "world/slub.h"

namespace weseletest {

// A clock that never ticks on its own; tests move the stamp.
class StojacyZegar : public TWorldTime {
 public:
  int update(const std::string& place) override {
    places.push_back(place);
    return 0;
  }
  std::vector<std::string> places;
};

// A party whose map read only notes the file and lays down a plain ground.
class Wesele : public TWesele {
 public:
  int loadmap(const std::string& path) override {
    mapy.push_back(path);
    oczyscTeren();
    szerokosc = 10;
    wysokosc = 8;
    punktStartowyX1 = 300;
    punktStartowyY1 = 300;
    punktStartowyX2 = 340;
    punktStartowyY2 = 300;
    xStart = 0;
    yStart = 0;
    wStart = 300;
    hStart = 200;
    katStartowy = 200;
    dodajAtrakcje(*this);
    return 0;
  }
  static void dodajAtrakcje(TWesele& w) {
    w.atrakcje = std::make_shared<TWesele::AtrakcjeList>();
    const struct {
      const char* typ;
      float x, y;
      int w, h, r;
    } rows[] = {{"MUZYKA", 0, 0, 100, 50, 0},
                {"FIREWORKS", 200, 100, 100, 50, 90},
                {"ZARCIE", -200, 100, 100, 50, 180},
                {"LUZIK", 400, 200, 200, 100, 0}};
    for (const auto& r : rows) {
      auto a = std::make_shared<TAtrakcja>();
      a->typ = r.typ;
      a->x = r.x;
      a->y = r.y;
      a->w = r.w;
      a->h = r.h;
      a->rStart = r.r;
      a->lista = std::make_shared<std::list<std::shared_ptr<TKucyk>>>();
      w.atrakcje->push_back(a);
    }
  }
  std::vector<std::string> mapy;
};

class WeseleTest : public parktest::ParkTest {
 protected:
  void SetUp() override {
    ParkTest::SetUp();
    zegar = std::make_shared<StojacyZegar>();
    zegar->day = 6;
    zegar->month = 3;
    zegar->year = 1;
    zegar->g = 16;
    WorldTime = zegar;
    gazeta = std::make_shared<TGazeta>();
    w = std::make_shared<Wesele>();
    wesele = w;
    w->loadmap("dane/wesele1.tsc");
    w->mapy.clear();
    weseleGui = std::make_shared<TWeseleGui>();
    profileManager->actProfile = std::make_shared<TProfile>();
    plat::test::mouseMove(400, 300);
    modal::frameHook = [this] {
      ++klatki;
      if (auto it = scenariusz.find(klatki); it != scenariusz.end()) it->second();
      if (klatki > 400) wyjdz(514);
    };
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    for (int k : {32, 37, 38, 39, 40}) plat::test::keyEvent(k, false);
    plat::test::mouseButton(1, false);
    plat::test::mouseButton(2, false);
    if (w) {
      w->Kucyki.clear();
      w->kucyk.reset();
      w->mlodyKucyk1.reset();
      w->mlodyKucyk2.reset();
      w->atrakcje.reset();
    }
    for (const auto& k : listaKucykow)
      if (k) {
        k->listaZnajomych.clear();
        k->oswiadczyny.reset();
        k->dPrzedmiot.reset();
      }
    listaSlubow.clear();
    TRakieta::listaWyrzutni.clear();
    wesele.reset();
    weseleGui.reset();
    gazeta.reset();
    ParkTest::TearDown();
  }
  // The loop ends at this frame's end.
  void wyjdz(int cel) {
    w->fade = 1;
    w->dFade = 1;
    w->celPoFade = cel;
  }
  // A pony at the party whose screen point is (sx, sy).
  std::shared_ptr<TKucyk> gosc(int sx, int sy, int obcy = 0, const std::string& place = "WESELE") {
    return pony(sx, sy, 0, obcy, place);
  }
  int va(int x, int y) const { return w->VA[std::size_t(x)][std::size_t(y)]; }
  void ustaw(int x, int y, int v) { w->VA[std::size_t(x)][std::size_t(y)] = v; }
  std::shared_ptr<TAtrakcja> atrakcja(const std::string& typ) const {
    return TAtrakcja::getByType(w->atrakcje.get(), typ);
  }

  std::shared_ptr<StojacyZegar> zegar;
  std::shared_ptr<Wesele> w;
  std::map<int, std::function<void()>> scenariusz;
  int klatki = 0;
};

}  // namespace weseletest
