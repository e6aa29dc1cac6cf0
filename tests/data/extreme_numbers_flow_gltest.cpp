// The game's own data files with numbers past the int's range, played as a player plays:
// the real start-up in a copy of the game folder whose files were changed, a new game from
// the scenario chooser, the shop, the storage, a decoration, brushing, a work shift and a
// night. A number past the int's range reads its nearer end, as a saved number does, and
// nothing the files hold makes the game's sums undefined (the sanitizer build checks every
// one). Each flow runs in a process of its own.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/sklep.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/wallet/kasa.h"
#include "platform/draw2d.h"
#include "ponies/kucyk.h"
#include "shell/main_menu.h"
#include "shell/tutorial.h"
#include "support/game_process.h"
#include "support/storage_sale.h"
#include "support/temp_dir.h"
#include "town/lista_wyjsc.h"
#include "town/przedmioty.h"
#include "world/kariera.h"
#include "world/world_time.h"

namespace extreme_numbers_flow_gltest {

namespace {

namespace fs = std::filesystem;
using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;

// ---- the changed game folder ----

// Picks the keys whose numbers change: the group path ("" at the top) and the key.
using Chosen = std::function<bool(const std::string& group, const std::string& key)>;

// `text` with every number in the values of the chosen keys set to `by`. The shipped files
// hold one statement a line: a group's name and "{", a key, "=" and its values, or "}".
std::string withNumbers(const std::string& text, const std::string& by, const Chosen& chosen) {
  static const std::regex open(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*\{\s*$)");
  static const std::regex close(R"(^\s*\}\s*$)");
  static const std::regex key(R"(^(\s*)([A-Za-z_][A-Za-z0-9_]*)(\s*=\s*)(.*)$)");
  static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
  std::vector<std::string> path;
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, open)) {
      path.push_back(m[1]);
    } else if (std::regex_match(line, close)) {
      if (!path.empty()) path.pop_back();
    } else if (std::regex_match(line, m, key)) {
      std::string group;
      for (const auto& p : path) group += (group.empty() ? "" : "::") + p;
      if (chosen(group, m[2]))
        line = m[1].str() + m[2].str() + m[3].str() + std::regex_replace(m[4].str(), number, by);
    }
    out += line + "\n";
  }
  return out;
}

bool isCount(const std::string& key) {
  return key == "ilosc" || key == "Ilosc" || key == "iloscZakladow" || key == "LiczbaKucykow";
}

// The number keys of a catalogue or a data file, its list counts left as they are.
Chosen numberKeys(const std::string& text) {
  return [text](const std::string&, const std::string& key) {
    if (isCount(key)) return false;
    // A key whose value is a quoted text (a name, a picture, a record's pieces) is no number.
    const std::regex quoted("\\n\\s*" + key + "\\s*=\\s*\"");
    return !std::regex_search(text, quoted);
  };
}

// A game folder of its own: the data texts copied, everything else linked.
class GameFolder {
 public:
  GameFolder() {
    for (const auto& e : fs::directory_iterator(GAME_BUILD_DIR)) {
      const fs::path to = fs::path(dir_.path()) / e.path().filename();
      if (e.path().filename() == "dane")
        fs::copy(e.path(), to, fs::copy_options::recursive);
      else if (e.is_directory())
        fs::create_directory_symlink(e.path(), to);
      else
        fs::create_symlink(e.path(), to);
    }
  }
  const std::string& path() const { return dir_.path(); }
  void change(const std::string& file, const std::function<std::string(const std::string&)>& edit) {
    const std::string at = dir_.file(file);
    testutil::writeFile(at, edit(testutil::readFile(at)));
  }

 private:
  testutil::TempDir dir_;
};

// ---- the flow ----

int frames = 0, stage = 0, waited = 0;
std::string out;
void note(const std::string& what) { out += " " + what; }
void next() {
  ++stage;
  waited = 0;
}

// One step of the flow a frame; the step is done when it returns true.
using Step = std::function<bool()>;
std::vector<Step> steps;
// Milliseconds the clock moves each frame, from the farm on: a game minute is 1500.
int stepMs = 16;

std::shared_ptr<TKucyk> named(const std::string& name) {
  for (const auto& k : listaKucykow)
    if (k && k->imie == name) return k;
  return nullptr;
}

// The clock as the top bar shows it: a weekday, the hour and the minute.
bool clockShowsATime() {
  static const std::regex time(R"(^[A-Za-z]+ [0-9]{1,2}:[0-9]{2}$)");
  return std::regex_match(WorldTime->Slownie_Dzien(), time);
}

// A pony of the file's whose traits all read 0 falls ill on the farm, and the illness's
// notice opens over it: its OK once it is in view, the flow's steps waiting meanwhile.
bool answeringIllness() {
  static int frames = 0;
  static std::map<const TKucyk*, int> health;
  bool fell = false;
  for (const auto& k : listaKucykow) {
    if (!k) continue;
    const auto [at, fresh] = health.emplace(k.get(), k->zdrowie);
    if (!fresh && at->second != k->zdrowie) {
      fell = fell || k->zdrowie != 0;
      at->second = k->zdrowie;
    }
  }
  if (fell && frames == 0) frames = 1;
  if (frames == 0) return false;
  if (++frames == 25) press(250 + 16, 330 + 16);
  if (frames == 26) release();
  if (frames >= 50) frames = 0;
  return true;
}

void onFrame() {
  if (++frames > 8000) {
    std::fprintf(stderr, "flow: stuck at step %d after%s\n", stage, out.c_str());
    std::_Exit(9);
  }
  if (frames == 1) gameprocess::captureStdout();
  if (stage > 0) gameprocess::stepClock(stepMs);
  ++waited;
  if (gameprocess::leaveCreator()) return;
  if (stage > 0 && tutorial && tutorial->fade > 0) {
    if (frames % 10 == 0) tap(13);
    return;
  }
  if (stage > 0 && answeringIllness()) return;
  if (stage < static_cast<int>(steps.size())) {
    if (steps[static_cast<std::size_t>(stage)]()) next();
  } else {
    gameprocess::quitFromFarmStep();
  }
}

std::string describe() { return out.empty() ? std::string() : out.substr(1); }

// ---- steps ----

Step newGame(int row) {
  return [row] { return gameprocess::newGameStep({}, row) && farma && farma->wPetli == 1; };
}

// Once the farm is in view: the clock stepped by the flow, no quest, event, contest,
// illness or goal in the way; `then` notes what the new game began with.
Step onTheFarm(std::function<void()> then) {
  return [then] {
    if (farma->fade != 0 || waited < 5) return false;
    gameprocess::useSteppedClock();
    gameprocess::holdQuestsAndEvents();
    gameprocess::clearCalendar();
    WorldTime->warunek = 0;
    then();
    return true;
  };
}

// The shop from the top bar, the first food into the basket, OK: `bought` notes what came
// of it once the shop has closed (after Escape, when OK left it open).
Step shop(std::function<void(bool total)> bought) {
  struct State {
    int at = 0;
    bool total = false;
  };
  auto s = std::make_shared<State>();
  return [s, bought] {
    switch (s->at++) {
      case 0:
        press(318, 12);
        return false;
      case 1:
        release();
        return false;
      case 2:
        if (wSklepie != 1) {
          // A press that a window opening meanwhile took is made again.
          s->at = waited % 60 == 0 ? 0 : 2;
          return waited > 600;
        }
        press(175, 175);
        return false;
      case 3:
        release();
        // The basket's total under the OK button.
        plat::setDrawRecorder([s](const plat::DrawRecord& d) {
          if (d.kind == plat::DrawRecord::kText && d.y == 460 &&
              d.text.find(" $") != std::string::npos)
            s->total = s->total || d.text == std::to_string(listaZywnosci.front()->Cena) + " $";
        });
        return false;
      case 4:
        return false;
      case 5:
        plat::setDrawRecorder({});
        press(657, 451);
        return false;
      case 6:
        release();
        return false;
      case 7:
      case 8:
        return false;
      case 9:
        if (wSklepie == 1) tap(27);
        return false;
      default:
        if (wSklepie != 0) return false;
        bought(s->total);
        return true;
    }
  };
}

// Farm frames, `n` of them.
Step wait(int n) {
  return [n] { return waited >= n; };
}

// The storage building's window: one unit of the first stored food sold.
Step sale(std::function<void(const gameprocess::StorageSale&)> sold) {
  auto s = std::make_shared<gameprocess::StorageSale>();
  return [s, sold] {
    if (!s->step()) return false;
    sold(*s);
    return true;
  };
}

// The first decoration of the catalogue placed on the farm, as the building tool places it.
Step decoration() {
  return [] {
    const auto deco = listaDekorow.empty() ? nullptr : listaDekorow.front();
    const std::size_t before = farma->dekory.size();
    if (deco)
      farma->dodajDekor(deco->id, farma->ox * 128 + farma->osx + 400,
                        farma->oy * 128 + farma->osy + 300);
    farma->sprawdzVA();
    note("decoration=" + std::to_string(farma->dekory.size() - before));
    return true;
  };
}

// `who` owns the shop's first personal item, a brush, and stands at the farm's brushing
// station: the chooser opens, its first cell is taken by two clicks, and brushing begins.
Step brushing(const std::string& who) {
  struct State {
    int at = 0;
  };
  auto s = std::make_shared<State>();
  return [s, who] {
    const auto k = named(who);
    if (!k) {
      note("brush=none");
      return true;
    }
    if (s->at == 0) {
      std::shared_ptr<TObiekt> station;
      for (const auto& o : farma->specjale)
        if (const auto rec = o ? TSpecjalny::getById(o->id) : nullptr;
            rec && rec->typ == "SZCZOTKOWNIA")
          station = o;
      if (!station || listaRzeczyOsobistych.empty()) {
        note("brush=none");
        return true;
      }
      auto brush = std::make_shared<TPrzedmiotKuca>();
      brush->wskaznik = listaRzeczyOsobistych.front();
      k->listaRzeczy.push_back(brush);
      k->dPrzedmiot = station;
      k->akcja = "noaction";
      k->akcja2 = "prawieSzczotka";
      s->at = 1;
      waited = 0;
      return false;
    }
    // Frames of the chooser from here: two clicks on its first cell once it is in view.
    if (waited == 30 || waited == 34) press(275, 155);
    if (waited == 31 || waited == 35) release();
    if (k->akcja2 != "szczotka" && waited < 300) return false;
    note("brushing=" + std::to_string(k->akcja2 == "szczotka") +
         " pointer=" + std::to_string(mouse ? mouse->nrSzczotki : -99));
    return true;
  };
}

// `who` given the career's first job and sent to work as the town map's work button sends
// a pony; the clock runs a minute a frame until the shift's end notice, which OK closes, and
// the pay has come in. `paid` gets the money before the shift.
Step shift(const std::string& who, std::function<void(int before, const TKucyk&)> paid) {
  struct State {
    int at = 0, cash = 0, notice = 0;
  };
  auto s = std::make_shared<State>();
  return [s, who, paid] {
    const auto k = named(who);
    if (!k) {
      note("shift=none");
      return true;
    }
    switch (s->at) {
      case 0:
        k->zawod = TZawod::getByStopien(1, 1);
        k->pracuje = 1;
        k->bylDzisiajWPracy = 0;
        k->zarobionePieniadze = 0;
        farma->kucyk = k;
        s->cash = KasaGracza->cash;
        Wyjscie->doPracy();
        note("atWork=" + std::to_string(k->lokalizacja == "PRACA"));
        stepMs = 1500;
        s->at = 1;
        waited = 0;
        return false;
      case 1:
        // The return sets the pony on the farm, then its notice opens.
        if (k->lokalizacja == "FARMA") {
          s->at = 2;
          s->notice = 0;
          stepMs = 16;
        }
        return waited > 200 ? (note("back=0"), true) : false;
      case 2:
        // The notice's OK once it is in view; the pay comes in as it has closed.
        ++s->notice;
        if (s->notice == 25) press(540, 370);
        if (s->notice == 26) release();
        if (s->notice < 30 || (k->zarobionePieniadze == 0 && s->notice < 300)) return false;
        paid(s->cash, *k);
        return true;
      default:
        return true;
    }
  };
}

// The clock set to 23:58 and run a minute a frame past midnight.
Step night() {
  struct State {
    int at = 0, day = 0;
  };
  auto s = std::make_shared<State>();
  return [s] {
    if (s->at == 0) {
      WorldTime->g = 23;
      WorldTime->m = 58;
      s->day = WorldTime->day;
      stepMs = 1500;
      s->at = 1;
      waited = 0;
      return false;
    }
    if (WorldTime->day == s->day && waited < 100) return false;
    stepMs = 16;
    note("night=" + std::to_string(WorldTime->day != s->day) +
         " clock=" + std::to_string(clockShowsATime()));
    return true;
  };
}

int runFlow(const GameFolder& folder, std::vector<Step> play) {
  steps = std::move(play);
  gameprocess::markTutorialPlayed();
  return gameprocess::runFlow(folder.path(), onFrame, describe);
}

// ---- the flows ----

// The apple at ten billion: its price reads the int's end and the 800 $ of a new game do not
// buy it; OK leaves the shop open, the money as it was and the storage without an apple.
int runDearApple() {
  static GameFolder folder;
  folder.change("dane/lang/eng/artykuly.tsc", [](const std::string& t) {
    std::string s = t;
    s.replace(s.find("cena=3"), 6, "cena=10000000000");
    return s;
  });
  static int cash = 0, apples = 0;
  const auto stored = [] {
    int n = 0;
    for (const auto& a : farma->listaKupionejZywnosci)
      if (a && a->id == listaZywnosci.front()->id) n += a->liczba;
    return n;
  };
  return runFlow(folder, {newGame(1), onTheFarm([stored] {
                            cash = KasaGracza->cash;
                            apples = stored();
                          }),
                          shop([stored](bool total) {
                            note("price=" + std::to_string(listaZywnosci.front()->Cena) +
                                 " total=" + std::to_string(total) + " cash=" +
                                 std::to_string(cash) + "," + std::to_string(KasaGracza->cash) +
                                 " apples=+" + std::to_string(stored() - apples));
                          }),
                          wait(90)});
}

TEST(ExtremeNumbersFlow, AnAppleAtTenBillionCannotBeBoughtAndLeavesTheMoneyAsItWas) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(runDearApple()), ::testing::ExitedWithCode(0),
              "flow: price=2147483647 total=1 cash=800,800 apples=\\+0 boxes=0 leaks=0\n");
}

// `text` with its one `from` replaced by `to`.
std::string replaced(const std::string& text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) {
    std::fprintf(stderr, "flow: the starter file has no %s\n", from.c_str());
    std::_Exit(9);
  }
  return text.substr(0, at) + to + text.substr(at + from.size());
}

std::string moneyAndEarnings(int before, const TKucyk& k) {
  return "cash=" + std::to_string(before) + "," + std::to_string(KasaGracza->cash) +
         " earned=" + std::to_string(k.zarobionePieniadze);
}

// A scenario's header past the int's range: the money of 2147483647 (2147483648 in single
// precision) is the int's end, the pony count of ten billion is cut to the farm's 200 with
// its line, and the year 5000 with the minute of ten billion is the clock's last year at
// 8:59, with one line. The clock runs on: a shift of 35,790,000 hours (2,147,400,000
// minutes) ends at the next hour as the stamps wrap, its pay leaves the money at the int's
// end, and the night passes.
int runHeader() {
  static GameFolder folder;
  folder.change("dane/scenario/lang/eng/singielka.tsc", [](const std::string& t) {
    return replaced(replaced(replaced(t, "data=1,1,1,8,0", "data=1,1,5000,8,10000000000"),
                             "Konto=800", "Konto=2147483647"),
                    "LiczbaKucykow=4", "LiczbaKucykow=10000000000");
  });
  folder.change("dane/lang/eng/kariera.tsc", [](const std::string& t) {
    return withNumbers(t, "35790000", [](const std::string&, const std::string& k) {
      return k.rfind("czas", 0) == 0;
    });
  });
  return runFlow(
      folder,
      {newGame(1), onTheFarm([] {
         const std::string printed = gameprocess::capturedStdout();
         const std::string at = "dane/scenario/lang/eng/singielka.tsc: ";
         note(
             "cash=" + std::to_string(KasaGracza->cash) +
             " ponies=" + std::to_string(listaKucykow.size()) + " cut=" +
             std::to_string(gameprocess::count(
                 printed, at + "kucyki::LiczbaKucykow = 2147483647 is more than 200; cut to 200")) +
             " date=" +
             std::to_string(gameprocess::count(
                 printed,
                 at + "::data is out of range (1 1 5000 8 2147483647); read 1.1.4000 8:59")) +
             " year=" + std::to_string(WorldTime->year) +
             " clock=" + std::to_string(clockShowsATime()));
       }),
       shift("Clover", [](int before, const TKucyk& k) { note(moneyAndEarnings(before, k)); }),
       night()});
}

TEST(ExtremeNumbersFlow, AScenarioHeaderPastTheIntsRangeStartsAGameWhoseClockRunsOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(runHeader()), ::testing::ExitedWithCode(0),
              "flow: cash=2147483647 ponies=4 cut=1 date=1 year=4000 clock=1 atWork=1 "
              "cash=2147483647,2147483647 earned=60 night=1 clock=1 boxes=0 leaks=0\n");
}

// Every number of a scenario's header and of its first pony, and every number key of the
// shop's articles, the career and the decorations' catalogue (but the lists' counts) at
// `by`. The first pony's kind reads a stranger's either way, with its line; the second is
// the player's. The game starts and plays: a purchase, a sale from the storage, a decoration
// placed, brushing with the shop's brush, a shift worked and paid, and a night.
int runEveryNumber(const std::string& by) {
  static GameFolder folder;
  const bool up = by[0] != '-';
  folder.change("dane/scenario/lang/eng/pastwisko.tsc", [&](const std::string& t) {
    return withNumbers(t, by, [up](const std::string& g, const std::string& k) {
      if (g.empty()) return k == "data" || k == "Konto" || k == "warunek" || k == "dodWarunek";
      // Below 0 the pony count alone leaves the farm without a pony: tried on its own below.
      if (g == "Kucyki") return k == "LiczbaKucykow" && up;
      return g.rfind("Kucyki::Kucyk_0", 0) == 0 && k != "kucId" && k != "ilosc";
    });
  });
  // The shop's cells show the foods by their ids, 1 on: those stay, so that one can be bought.
  folder.change("dane/lang/eng/artykuly.tsc", [&](const std::string& t) {
    const Chosen keys = numberKeys(t);
    return withNumbers(t, by, [keys](const std::string& g, const std::string& k) {
      return keys(g, k) && !(g.rfind("artykuly::zywnosc::", 0) == 0 && k == "id");
    });
  });
  for (const char* file : {"dane/lang/eng/kariera.tsc", "dane/lang/eng/dekoracje.tsc"})
    folder.change(file, [&](const std::string& t) { return withNumbers(t, by, numberKeys(t)); });
  static int cash = 0;
  return runFlow(
      folder,
      {newGame(2), onTheFarm([] {
         cash = KasaGracza->cash;
         const auto first = named("Maple");
         note("cash=" + std::to_string(cash) + " ponies=" + std::to_string(listaKucykow.size()) +
              " stranger=" + std::to_string(first ? first->obcy : -1) +
              " clock=" + std::to_string(clockShowsATime()));
       }),
       shop([](bool) {
         note("bought=" + std::to_string(KasaGracza->cash != cash) +
              " cash=" + std::to_string(KasaGracza->cash));
       }),
       wait(90), sale([](const gameprocess::StorageSale& s) {
         note("sold=" + std::to_string(s.soldId() == listaZywnosci.front()->id) +
              " cash=" + std::to_string(KasaGracza->cash));
       }),
       decoration(), wait(30), brushing("Thistle"), wait(30),
       shift("Thistle", [](int before, const TKucyk& k) { note(moneyAndEarnings(before, k)); }),
       night(), wait(30)});
}

TEST(ExtremeNumbersFlow, EveryNumberOfTheFilesAtTenBillionPlays) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      std::exit(runEveryNumber("10000000000")), ::testing::ExitedWithCode(0),
      "flow: cash=2147483647 ponies=5 stranger=1 clock=1 bought=1 cash=0 sold=1 cash=2147483647 "
      "decoration=1 brushing=1 pointer=2147483646 atWork=1 cash=2147483647,2147483647 "
      "earned=2147483647 night=1 clock=1 boxes=0 leaks=0\n");
}

TEST(ExtremeNumbersFlow, EveryNumberOfTheFilesAtMinusTenBillionPlays) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      std::exit(runEveryNumber("-10000000000")), ::testing::ExitedWithCode(0),
      "flow: cash=-2147483648 ponies=5 stranger=1 clock=1 bought=1 cash=0 sold=1 cash=-2147483648 "
      "decoration=1 brushing=1 pointer=2147483647 atWork=1 "
      "cash=-2147483648,-2147483648 earned=-2147483648 night=1 clock=1 boxes=0 leaks=0\n");
}

// A pony count of minus ten billion reads the int's lower end, below 0: the scenario holds
// no pony, and the new game is refused with the message that names the farm; the main menu
// stays.
int runNoPony() {
  static GameFolder folder;
  folder.change("dane/scenario/lang/eng/pastwisko.tsc", [](const std::string& t) {
    return replaced(t, "LiczbaKucykow=5", "LiczbaKucykow=-10000000000");
  });
  static const std::string refusal =
      "The farm dane/scenario/lang/eng/pastwisko.tsc has no pony of yours.";
  static int answered = 0;
  const Step refused = [] {
    if (farma && farma->wPetli == 1) {
      note("farm=1");
      return true;
    }
    if (answered == 0) {
      // The refusal's line comes as its message opens.
      if (frames % 5 != 0 || gameprocess::count(gameprocess::capturedStdout(), refusal) == 0) {
        gameprocess::newGameStep({}, 2);
        return false;
      }
    }
    // The message's OK once it is in view; then the main menu again.
    ++answered;
    if (answered == 25) press(190 + 16, 355 + 16);
    if (answered == 26) release();
    if (answered < 60) return false;
    note("ponies=" + std::to_string(listaKucykow.size()) +
         " refused=" + std::to_string(gameprocess::count(gameprocess::capturedStdout(), refusal)) +
         " menu=" + std::to_string(mainMenu && (!farma || farma->wPetli == 0)));
    return true;
  };
  return runFlow(folder, {refused});
}

TEST(ExtremeNumbersFlow, APonyCountOfMinusTenBillionIsNoPonyAndTheNewGameIsRefused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(runNoPony()), ::testing::ExitedWithCode(0),
              "flow: ponies=0 refused=1 menu=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace extreme_numbers_flow_gltest
