// Pony behaviour tests: the pony test world with a clock the test moves, at 12:00 of a
// fixed day, and ponies made ready to act.
#pragma once
#include "foundation/sound/global_snd.h"
#include "platform/clock.h"
#include "pony_fixture.h"
#include "town/info_choroby.h"
#include "town/przedmioty.h"

// The illness notice without its window: it only makes the pony ill.
class QuietNotice : public TInfoChoroby {
 public:
  int start(int kind, const std::shared_ptr<TKucyk>& pony) override {
    if (pony) pony->zdrowie = kind;
    ++shown;
    return 0;
  }
  int shown = 0;
};

// The item chooser without its window: the player takes the first item of the kind.
class FirstItemChooser : public TOfiarowanie {
 public:
  std::shared_ptr<TPrzedmiotKuca> start(const std::shared_ptr<TKucyk>& pony,
                                        const std::string& kind) override {
    kucyk = pony;
    stworzListePrzedmiotow(kind);
    return listaPrzedmiotow.empty() ? nullptr : listaPrzedmiotow.front();
  }
};

class FrameTest : public PonyTest {
 protected:
  void SetUp() override {
    PonyTest::SetUp();
    plat::setClockSource([this] { return now; });
    WorldTime->day = 3;
    WorldTime->month = 2;
    WorldTime->year = 1;
    WorldTime->g = 12;
    infoChoroby = std::make_shared<QuietNotice>();
  }
  void TearDown() override {
    plat::setClockSource({});
    globalSnd.reset();
    infoChoroby.reset();
    PonyTest::TearDown();
  }
  std::shared_ptr<TKucyk> pony(const char* place = "FARMA") {
    auto k = std::make_shared<TKucyk>();
    k->lokalizacja = place;
    k->akcja = "noaction";
    k->akcja2 = "noaction";
    k->Cechy.fill(60);
    k->czasKucyka = 1 << 30;   // no minute check unless a test asks
    k->czasPowrotu = 1 << 30;  // nor a return home
    k->szybkoscChodzenia = 8;
    listaKucykow.push_back(k);
    return k;
  }
  int now = 5000;
};
