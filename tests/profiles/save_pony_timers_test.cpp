// What a pony was doing when the game was saved ends, after the game is resumed, at the
// game minute at which it would have ended without the save.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "ponies/frame_fixture.h"
#include "profiles/save_io.h"
#include "profiles/save_pony_records.h"

namespace {

const char* const kGroup = "Profile::Kucyki::Kucyk_0";

class ResumedTimersTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    plat::setPrintSink([](const std::string&) {});
    TTSCFile::_Testing = 0;
    base = WorldTime->liczbaMinut();
  }
  void TearDown() override {
    listaZywnosci.clear();
    plat::setPrintSink({});
    TTSCFile::_Testing = 1;
    FrameTest::TearDown();
  }

  // The clock t minutes after the test's start (12:00).
  void at(int t) {
    WorldTime->g = 12 + t / 60;
    WorldTime->m = t % 60;
  }

  // A new pony read back from the pony's saved group. The pony block restores its place,
  // actions and target itself; they are copied here.
  std::shared_ptr<TKucyk> resumed(TKucyk& k) {
    auto f = CreateTSCFile();
    CreateTSCGroup(f, "", "Profile");
    CreateTSCGroup(f, "Profile", "Kucyki");
    CreateTSCGroup(f, "Profile::Kucyki", "Kucyk_0");
    saveio::Writer out(f);
    zapiszKucykaHistorie(out, kGroup, k);
    auto back = pony(k.lokalizacja.c_str());
    back->akcja = k.akcja;
    back->akcja2 = k.akcja2;
    saveio::Reader in(parse(f->saveToText()), "t.prof");
    wczytajKucykaCzasy(in, kGroup, *back);
    wczytajKucykaHistorie(in, kGroup, *back);
    EXPECT_EQ(in.problems(), 0);
    return back;
  }

  static TSCFilePtr parse(const std::string& text) {
    auto f = CreateTSCFile();
    f->loadFromText(text);
    return f;
  }

  int base = 0;
};

TEST_F(ResumedTimersTest, StaysOutingsMealsAndTalksEndAtTheSameMinute) {
  auto food = std::make_shared<TZywnosc>();
  food->id = 4;
  food->typP = "ZYWNOSC";
  listaZywnosci.push_back(food);

  struct Case {
    const char* name;
    std::function<void(TKucyk&)> start;
    std::function<void(TKucyk&)> step;
    std::function<bool(const TKucyk&)> running;
    int ends;  // the minute after the start
  } cases[] = {
      {"hospital",
       [&](TKucyk& k) {
         k.lokalizacja = "SZPITAL";
         k.akcja2 = "szpital";
         k.zdrowie = 6;
         k.czasPowrotu = base + 3;
       },
       [](TKucyk& k) { k.AKCJA_2_szpital(); },
       [](const TKucyk& k) { return k.akcja2 == "szpital"; }, 4},
      {"sleep",
       [&](TKucyk& k) {
         k.akcja2 = "spi";
         k.czasSpania = base + 4;
       },
       [](TKucyk& k) { k.updateSen(); }, [](const TKucyk& k) { return k.akcja2 == "spi"; }, 5},
      {"rest",
       [&](TKucyk& k) {
         k.akcja2 = "odpoczywa";
         k.czasPowrotu = base + 5;
       },
       [](TKucyk& k) { k.AKCJA_2_odpoczywa(); },
       [](const TKucyk& k) { return k.akcja2 == "odpoczywa"; }, 5},
      {"meal of two foods",
       [&](TKucyk& k) {
         k.akcja2 = "wpieprza";
         k.dJedzenie = food;
         k.listaJedzenia = {food};
         k.czasJedzenia = base + 2;
       },
       [](TKucyk& k) { k.AKCJA_2_wpieprza(); },
       [](const TKucyk& k) { return k.akcja2 == "wpieprza"; }, 7},
      {"outing",
       [&](TKucyk& k) {
         k.lokalizacja = "RESTAURACJA";
         k.czasPowrotu = base + 6;
       },
       // The welcome message opens as she is home: its first frame ends the step.
       [](TKucyk& k) {
         struct Told {};
         modal::frameHook = [] { throw Told{}; };
         try {
           k.sprawdzPozycje("FARMA");
         } catch (const Told&) {
         }
         modal::frameHook = nullptr;
       },
       [](const TKucyk& k) { return k.lokalizacja == "RESTAURACJA"; }, 6},
      {"talk",
       [&](TKucyk& k) {
         k.akcja2 = "rozmawia";
         k.czasRozmowy = base + 4;
         k.czasEmotaRozmowy = base + 2;
       },
       [](TKucyk& k) { k.AKCJA_2_rozmawia(); },
       [](const TKucyk& k) { return k.akcja2 == "rozmawia"; }, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    at(0);
    auto saved = pony();
    c.start(*saved);
    auto back = resumed(*saved);
    // A talk goes on while the partner talks too.
    for (auto& k : {saved, back}) {
      if (k->akcja2 != "rozmawia") continue;
      auto partner = pony();
      partner->akcja2 = "rozmawia";
      k->dPrzedmiot = partner;
    }
    int ended[2] = {-1, -1};
    for (int t = 0; t <= 30 && (ended[0] < 0 || ended[1] < 0); ++t) {
      at(t);
      int i = 0;
      for (auto& k : {saved, back}) {
        if (ended[i] < 0) {
          c.step(*k);
          if (!c.running(*k)) ended[i] = t;
        }
        ++i;
      }
    }
    EXPECT_EQ(ended[0], c.ends);
    EXPECT_EQ(ended[1], c.ends);
    wyczyscKucyki();
  }
}

}  // namespace
