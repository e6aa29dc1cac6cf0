// The game clock without a window: an injected millisecond clock, a seeded generator, the
// shipped texts, fresh globals, and doubles that record what the clock calls.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contests/konkurs_start.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "world/gazeta.h"
#include "world/kariera.h"
#include "world/questy.h"
#include "world/slub.h"
#include "world/world_time.h"
#include "world/zdazenia.h"

namespace worldtest {

// Every check the clock's steps call, in call order, with the place where it takes one.
class RecordingClock : public TWorldTime {
 public:
  std::vector<std::string> calls;
  // When set, the named checks only record and do not run.
  bool recordOnly = false;
  // What infoScenariusza returns, so a test can choose the reply to the scenario's notice before
  // the clock asks.
  int scenarioAnswer = 1;
  // When set, the work, pregnancy, ageing, illness and weather checks run; otherwise they
  // are only recorded.
  bool live = false;

  // Overrides note their name before running the base method, so checks called from inside that
  // method come later in the list. A test can therefore compare the nesting order as a flat list.
  void note(const std::string& s) { calls.push_back(s); }

  int sprawdzQuesty(const std::string& p) override {
    note("questy " + p);
    return recordOnly ? 0 : TWorldTime::sprawdzQuesty(p);
  }
  int sprawdzSluby() override {
    note("sluby");
    return TWorldTime::sprawdzSluby();
  }
  // Always answers 0 without the base method, whatever the flags say; the tutorial check and the
  // adulthood notice are cut off in the same way.
  int infoOKonkursie() override {
    note("infoOKonkursie");
    return 0;
  }
  int sprawdzOdkrycia(const std::string& p) override {
    note("odkrycia " + p);
    return recordOnly ? 0 : TWorldTime::sprawdzOdkrycia(p);
  }
  int sprawdzZdazenia(const std::string& p) override {
    note("zdazenia " + p);
    return recordOnly ? 0 : TWorldTime::sprawdzZdazenia(p);
  }
  int sprawdzPoletka(const std::string& p) override {
    note("poletka " + p);
    return TWorldTime::sprawdzPoletka(p);
  }
  int sprawdzTutorial(const std::string& p) override {
    note("tutorial " + p);
    return 0;
  }
  int sprawdzCiaze(const std::string& p) override {
    note("ciaza " + p);
    return live ? TWorldTime::sprawdzCiaze(p) : 0;
  }
  int sprawdzPrace(const std::string& p) override {
    note("praca " + p);
    return live ? TWorldTime::sprawdzPrace(p) : 0;
  }
  int sprawdzKonkursy() override {
    note("konkursy");
    return TWorldTime::sprawdzKonkursy();
  }
  int sprawdzChorobe(const std::string& p) override {
    note("choroba " + p);
    return live ? TWorldTime::sprawdzChorobe(p) : 0;
  }
  int sprawdzPogode() override {
    note("pogoda");
    return live ? TWorldTime::sprawdzPogode() : 0;
  }
  int sprawdzZachcianki() override {
    note("zachcianki");
    return recordOnly ? 0 : TWorldTime::sprawdzZachcianki();
  }
  // The real day change runs even with live off, because the month, day-draw and day checks it may
  // lead to are themselves recorded. The live flag holds back those that act on ponies or the
  // weather.
  int addday() override {
    note("addday");
    return TWorldTime::addday();
  }
  int addmonth() override {
    note("addmonth");
    return TWorldTime::addmonth();
  }
  int wylosujDni() override {
    note("wylosujDni");
    return TWorldTime::wylosujDni();
  }
  int sprawdzDni() override {
    note("sprawdzDni");
    return TWorldTime::sprawdzDni();
  }
  int upgradeCiazy() override {
    note("upgradeCiazy");
    return live ? TWorldTime::upgradeCiazy() : 0;
  }
  int sprawdzWiek() override {
    note("wiek");
    return live ? TWorldTime::sprawdzWiek() : 0;
  }
  int infoDoroslosci(const std::shared_ptr<TKucyk>& pony) override {
    note("dorosly " + pony->imie);
    return 0;
  }
  int sprawdzScenariusz() override {
    note("scenariusz");
    return TWorldTime::sprawdzScenariusz();
  }
  // A work notice: who, which kind, the offered job's id, the place and the wallet then.
  struct Notice {
    std::string who;
    int kind = 0;
    int job = 0;
    std::string place;
    // Copied when the notice opens, so a test can tell whether money was paid before or after it.
    // It stays 0 when there is no wallet.
    int cash = 0;
  };
  std::vector<Notice> notices;
  // The answer to a promotion offer.
  int promotionAnswer = 0;
  // Opens no window but answers at once: promotionAnswer for kind 4 and 1 for the other kinds. A
  // notice without a job is stored with job id 0.
  int infoPracy(const std::shared_ptr<TKucyk>& pony, int kind, const std::shared_ptr<TZawod>& job,
                const std::string& place) override {
    note("pracy " + std::to_string(kind) + " " + pony->imie);
    notices.push_back({pony->imie, kind, job ? job->id : 0, place,
                       KasaGracza ? KasaGracza->cash : 0});
    return kind == 4 ? promotionAnswer : 1;
  }
  // The illness notice makes the pony ill as it opens.
  int infoChoroby(int kind, const std::shared_ptr<TKucyk>& pony) override {
    note("chory " + std::to_string(kind) + " " + pony->imie);
    pony->zdrowie = kind;
    return 0;
  }
  int infoScenariusza(int kind) override {
    note("infoScenariusza " + std::to_string(kind));
    return scenarioAnswer;
  }
};

class RecordingPaper : public TGazeta {
 public:
  // The paper may be printed while no clock exists or while a plain one is in use, so the note is
  // made when the cast succeeds. The real paper is generated in either case.
  int wygeneruj(int flag) override {
    if (WorldTime) {
      auto* clock = dynamic_cast<RecordingClock*>(WorldTime.get());
      if (clock) clock->note("gazeta " + std::to_string(flag));
    }
    return TGazeta::wygeneruj(flag);
  }
};

class RecordingContests : public TKonkursStart {
 public:
  // Keeps the contest kind and starts nothing, so a contest day passes without a contest screen.
  int start(int kind) override {
    kinds.push_back(kind);
    return 0;
  }
  std::vector<int> kinds;
};

class WorldTest : public ::testing::Test {
 protected:
  // The order matters: time source, seed and texts are in place before the clock is set up, and
  // the recorded calls are emptied last, so a test's list starts with its own actions.
  void SetUp() override {
    now = 5000;
    plat::setClockSource([this] { return now; });
    plat::seedRandom(1234);
    Teksty = CreateTSCFile();
    Teksty->Load(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc");
    clock = std::make_shared<RecordingClock>();
    WorldTime = clock;
    clock->setup();
    clock->ustawDate(1, 1, 1, 8, 0);
    paper = std::make_shared<RecordingPaper>();
    gazeta = paper;
    farma = std::make_shared<TFarma>();
    contests = std::make_shared<RecordingContests>();
    PanelKonkursu = contests;
    questyD = std::make_shared<TWyswietlaczQuestowD>();
    // A due time of 1073741824 lies far beyond the dates used, so no decision quest comes up by
    // itself. The random events get the same value below; a test that wants one sets its own time.
    questyD->nastepny = 1 << 30;
    zdazenia = std::make_shared<TZdazeniaLosowe>();
    TZdazenie::czas = 1 << 30;
    delta = 1;
    wyczyscKucyki();
    listaSlubow.clear();
    clock->calls.clear();
  }

  // The globals are released after the lists of ponies and weddings. The time source must go too,
  // since its lambda reads a member of this fixture, which is destroyed after the test.
  void TearDown() override {
    wyczyscKucyki();
    listaSlubow.clear();
    WorldTime.reset();
    gazeta.reset();
    farma.reset();
    PanelKonkursu.reset();
    questyD.reset();
    zdazenia.reset();
    Teksty.reset();
    plat::setClockSource({});
  }

  // Adds the pony to the end of the global list, so ponies are visited in the order a test creates
  // them. The returned pointer refers to that same pony, and changes through it are seen by the
  // clock.
  std::shared_ptr<TKucyk> pony(const std::string& name, int obcy, const std::string& place,
                               int wiek = 30) {
    auto k = std::make_shared<TKucyk>();
    k->imie = name;
    k->obcy = obcy;
    k->lokalizacja = place;
    k->wiek = wiek;
    listaKucykow.push_back(k);
    return k;
  }

  // The calls recorded since the last take.
  std::vector<std::string> take() {
    auto out = clock->calls;
    clock->calls.clear();
    return out;
  }

  int now = 0;
  // Typed pointers to the same objects as the globals, which give access to the recorded data.
  // They keep the doubles alive after TearDown has reset the globals.
  std::shared_ptr<RecordingClock> clock;
  std::shared_ptr<RecordingPaper> paper;
  std::shared_ptr<RecordingContests> contests;
};

}  // namespace worldtest
