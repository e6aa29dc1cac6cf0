// A player's farm survives a save: a new game on the first scenario, a few kinds of object
// the scenario lacks put down, one unit of the first stored food sold, the game saved from
// the game menu; at the next start the resumed farm is the saved one, object for object.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "contests/trofea.h"
#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/effects/rakieta.h"
#include "farm/farma.h"
#include "platform/fs.h"
#include "ponies/klasy.h"
#include "ponies/pilka.h"
#include "shell/game_menu.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "support/game_process.h"
#include "support/storage_sale.h"
#include "support/temp_dir.h"
#include "support/two_starts.h"
#include "world/world_time.h"

namespace save_farm_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;

// Both the test body and the two starts use this name, so the second start finds the home in which
// the first one left its profile and its notes.
const char* const kHomeVar = "SLT_FARM_FLOW_HOME";

// Each start runs in a process of its own, so these begin at zero twice. What the second start
// must know of the first goes through files in the shared home, not through these objects.
gameprocess::FlowLog run;
gameprocess::StorageSale sale;
gameprocess::GameMenuSave save;

std::string notesFile() { return myDocsFolder + "/farm-saved.txt"; }

// A file that isn't there reads as empty text, so a first start that left no notes shows up in the
// second as same=0 and stock=0.
std::string read(const std::string& path) {
  return plat::fileType(path) == plat::kFile ? testutil::readFile(path) : std::string();
}

// Everything of the farm that a save keeps, at the precision it keeps it.
std::string describe(const TFarma& f) {
  std::string out = "size " + std::to_string(f.szerokosc) + " " + std::to_string(f.wysokosc) +
                    " view " + std::to_string(f.ox) + " " + std::to_string(f.oy) + " " +
                    std::to_string(f.osx) + " " + std::to_string(f.osy) + "\ngrass";
  for (int y = 1; y <= f.wysokosc; ++y)
    for (int x = 1; x <= f.szerokosc; ++x) out += " " + std::to_string(f.trawa[x][y]);
  // The levels and stamps are cut to whole numbers because a load reads them so: water 57.3 comes
  // back as 57, and comparing the fractions would tell two equal farms apart.
  auto put = [&](const char* name, const TFarma::ObjList& list, bool state) {
    out += std::string("\n") + name;
    for (const auto& o : list) {
      out += " " + o->textID();
      if (state)
        out += "/" + std::to_string(o->frame) + "/" + std::to_string(o->sprawny) + "/" +
               std::to_string(static_cast<int>(o->woda)) + "/" + std::to_string(o->podlany) + "/" +
               std::to_string(o->nawozony) + "/" + std::to_string(static_cast<int>(o->nawoz)) +
               "/" + std::to_string(static_cast<int>(o->czas)) +
               (o->wskaznik ? "@" + o->wskaznik->textID() : std::string());
    }
  };
  put("plamy", f.plamy, false);
  put("rosliny", f.rosliny, true);
  put("dekory", f.dekory, false);
  // Floors of no stable come back before the stables' own, each kind in its order.
  TFarma::ObjList own, stables;
  // An entry with an owner goes to the second list. Both farms are described in this split order,
  // so the load's regrouping of the floors doesn't count as a difference.
  for (const auto& o : f.podlogi) (o->wskaznik ? stables : own).push_back(o);
  put("podlogi", own, false);
  put("podlogi stajni", stables, false);
  put("konstrukcje", f.konstrukcje, false);
  put("plotki", f.plotki, true);
  put("specjale", f.specjale, true);
  put("stajnie", f.stajnie, false);
  put("chodniki", f.chodniki, false);
  put("kolektory", f.listaKolektorow, true);
  put("hodowla", f.listaChodowlanych, true);
  out += "\npilki";
  for (const auto& b : f.pilki)
    out += " " + std::to_string(b->id) + "-" + std::to_string(static_cast<int>(b->x)) + "-" +
           std::to_string(static_cast<int>(b->y));
  out += "\nwyrzutnie";
  for (const auto& l : f.wyrzutnie)
    out += " " + std::to_string(l->ilosc) + "-" + std::to_string(l->x) + "-" +
           std::to_string(l->y) + "-" + l->gdzie;
  out += "\nklasy";
  for (const auto& k : f.polaKlasy)
    out += " " + std::to_string(k->id) + "-" + std::to_string(k->x) + "-" + std::to_string(k->y);
  out += "\nczasPojawienia " + std::to_string(f.czasPojawienia) + "\nstock";
  for (const auto& a : f.listaKupionejZywnosci)
    out += " " + std::to_string(a->id) + "x" + std::to_string(a->liczba);
  out += "\ntrofea";
  // An empty entry is written as -1, so it keeps its place in the order instead of being passed
  // over.
  for (const auto& t : f.trofeaFarmy) out += " " + std::to_string(t ? t->id : -1);
  return out + "\n";
}

// Kinds of object the scenario has none of, each on a spot of its own.
void putDown(TFarma& f) {
  if (!listaChodnikow.empty()) f.dodajChodnik(listaChodnikow.front()->id, 1500, 1200);
  if (!listaPodlog.empty()) f.dodajPodloge(listaPodlog.front()->id, 1650, 1200);
  // Toys that are neither launcher nor hopscotch count as balls here, and just the first of them
  // is put down, since they would all land on the same spot.
  bool ball = false;
  for (const auto& toy : listaZabawek) {
    if (toy->typ == "rakieta") {
      f.dodajWyrzutnie(toy->id, 1800, 1200);
    } else if (toy->typ == "klasy") {
      f.dodajKlasy(toy->id, 1950, 1200);
    } else if (!ball) {
      f.dodajPilke(toy->id, 1650, 1350, 0);
      ball = true;
    }
  }
  for (const auto& rec : listaSpecjalnych)
    if (rec->typ == "POLETKO-M") {
      auto field = f.dodajSpecjalne(rec->id, 1500, 1500);
      // The crop is tied to the field just placed, so the save has a link to write and the load
      // one to restore.
      if (field) f.dodajChodowlany(6, 1530, 1530, field, 4320);
      break;
    }
  // Trophy 3 is given twice, around 1, so that both a lost duplicate and a changed order would
  // show.
  for (int id : {3, 1, 3})
    if (auto t = TTrofeum::getById(id)) f.trofeaFarmy.push_back(t);
}

// Called once a frame. The stages go 0 to 4 and then jump to 7, which has no case of its own and
// so falls to the default branch that quits the game.
void firstStart() {
  if (++run.frames > 20000) {
    // A step that doesn't finish would otherwise keep the game running for good. Exit code 9 fails
    // the test, which expects 0, and the stage tells where it stopped.
    std::fprintf(stderr, "flow: stuck at stage %d\n", run.stage);
    std::_Exit(9);
  }
  // The clock may be stepped only after stage 0 has switched to it. Stage 2 steps by 100 instead
  // of 17, so its 300 frames advance the clock by 30000 rather than 5100.
  if (run.stage > 0) gameprocess::stepClock(run.stage == 2 ? 100 : 17);
  if (gameprocess::leaveCreator()) return;
  if (tutorial && tutorial->fade > 0) {
    // The stages wait while the tutorial is up; one key press every tenth frame moves it on.
    if (run.frames % 10 == 0) tap(13);
    return;
  }
  switch (run.stage) {
    case 0:
      gameprocess::useSteppedClock();
      run.stage = 1;
      break;
    case 1:
      if (gameprocess::newGameStep() && farma && farma->wPetli == 1) {
        putDown(*farma);
        run.stage = 2;
      }
      break;
    case 2:
      // Some minutes of play on the farm, then the sale.
      if (++run.wait == 300) run.stage = 3;
      break;
    case 3:
      if (sale.step()) {
        // The first character of the result is dropped, which gives the "sale=sold=1" the test
        // expects.
        run.note("sale=" + sale.result().substr(1));
        run.stage = 4;
      }
      break;
    case 4:
      // The callback notes the sold food's id and its stock before the sale on the first line,
      // then the whole farm, for the second start to compare with.
      if (save.step(myDocsFolder + "/profiles/Ann.prof", [] {
            testutil::writeFile(notesFile(), std::to_string(sale.soldId()) + " " +
                                                 std::to_string(sale.stockBefore()) + "\n" +
                                                 describe(*farma));
          })) {
        run.note("saved=1");
        run.stage = 7;
      }
      break;
    default:
      gameprocess::quitFromFarmStep();
      break;
  }
}

// Everything is compared in the first frame, before the resumed farm has been played on; the
// frames after it only leave the game.
void secondStart() {
  if (++run.frames > 20000) {
    std::fprintf(stderr, "flow: stuck at stage %d\n", run.stage);
    std::_Exit(9);
  }
  if (run.stage == 0) {
    // The remembered profile was loaded at start-up, before the menu's first frame.
    const std::string notes = read(notesFile());
    const auto eol = notes.find('\n');
    const std::string saved = eol == std::string::npos ? std::string() : notes.substr(eol + 1);
    const std::string now = describe(*farma);
    run.note("resumed=" + std::to_string(run.printed("ZWROT : FARMA")));
    run.note("same=" + std::to_string(!saved.empty() && now == saved));
    if (now != saved) std::fprintf(stderr, "saved:\n%s\nloaded:\n%s\n", saved.c_str(), now.c_str());
    int id = 0, before = 0;
    // Without notes both numbers stay 0, and the id of 0 then makes the stock check below fail.
    std::sscanf(notes.c_str(), "%d %d", &id, &before);
    int left = 0;
    // Several stock entries may hold the same food, so their units are added up before they are
    // compared with the earlier stock less one.
    for (const auto& a : farma->listaKupionejZywnosci)
      if (a->id == id) left += a->liczba;
    run.note("stock=" + std::to_string(id != 0 && left == before - 1));
    // The walk grid the load left is kept and then worked out again from the lists; the two differ
    // if the load marked too much or too little.
    const auto loaded = farma->VA;
    farma->sprawdzVA();
    run.note("va=" + std::to_string(loaded == farma->VA));
    run.stage = 1;
    return;
  }
  // Out from the main menu: Escape, and Escape again for no to the save question, until the
  // game ends.
  if (run.frames % 20 == 0) tap(27);
}

int runGame(void (*frame)()) { return gameprocess::runInSharedHome(kHomeVar, "Ann", run, frame); }

TEST(SaveFarmFlow, AResumedFarmIsTheSavedOne) {
  // In this style each EXPECT_EXIT statement runs in a fresh run of the test program, so no game
  // state of the first start reaches the second.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  gameprocess::SharedHome home(kHomeVar);
  // The order of the two statements matters: the second resumes the profile that this one saves.
  EXPECT_EXIT(std::exit(runGame(firstStart)), ::testing::ExitedWithCode(0),
              "flow: sale=sold=1 saved=1 boxes=0 leaks=0\n");
  EXPECT_EXIT(std::exit(runGame(secondStart)), ::testing::ExitedWithCode(0),
              "flow: resumed=1 same=1 stock=1 va=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace save_farm_flow_gltest
