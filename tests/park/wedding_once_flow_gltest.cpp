// A wedding is held once, however its party ends. Through the real start-up, main menu,
// profile chooser, farm, ceremony and party loops: on the pasture the player's Maple and
// Thistle marry on Saturday with three guests. At 16:01 the clock brings the ceremony and
// the party, and the gifts are paid. Each way out of the party follows in turn (its end
// window, Escape's menu with "Main menu", the top bar's Menu with "Main menu", the same
// after its "Save", closing the window): each ends where it goes, with one ceremony, one
// party and one gift payment. A game saved during the party, on the wedding's day or past
// midnight, is loaded from the chooser and left by each way out: the party resumes, and no
// ceremony, party or gift follows it; so too from a save whose wedding is not marked held, as
// saves made during a party were before. With a second wedding booked a week later for two of
// the guests, a party saved on that wedding's day or past its midnight resumes with its own
// couple and leaves the later wedding not held: on its day its ceremony comes at 16:01 once the
// party is over. The player takes a game minute or more in the menu before "Main menu". The
// clock is stepped; no quest, event, illness or contest falls due. Each table runs in a game
// process of its own, one row after another.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "farm/effects/serduszko.h"
#include "farm/farma.h"
#include "foundation/places/places.h"
#include "foundation/wallet/kasa.h"
#include "park/wesele.h"
#include "park/zaslubiny.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "profiles/profile_manager.h"
#include "shell/game_menu.h"
#include "shell/main_menu.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "support/game_process.h"
#include "support/temp_dir.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace wedding_once_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;

enum class Way {
  kEndWindow,
  kEscapeMenu,
  kTopBarMenu,
  kTopBarSave,
  kWindowClosed,
  kTopBarBirthDue
};

struct WayRow {
  Way way;
  const char* name;
  // Where the way leads: "farm" or "menu".
  const char* to;
  bool saves;
  // The save loaded holds 0 for the wedding, as saves made during a party did before a
  // wedding counted as held from its start.
  bool oldSave = false;
};

const WayRow kWays[] = {{Way::kEndWindow, "endWindow", "farm", false},
                        {Way::kEscapeMenu, "escapeMenu", "menu", false},
                        {Way::kTopBarMenu, "topBarMenu", "menu", false},
                        {Way::kTopBarSave, "topBarSave", "menu", true},
                        {Way::kWindowClosed, "windowClosed", "menu", false}};
const WayRow kOldSave = {Way::kEndWindow, "oldSaveEndWindow", "farm", false, true};
// The top bar's "Main menu" in the hour the bride falls due: the game goes to the menu, not
// to her birth.
const WayRow kBirthDue = {Way::kTopBarBirthDue, "topBarMenuBirthDue", "menu", false};

// Which games the rows play: a new wedding each (from a save made on the farm at 15:58), or
// a party saved on the wedding's day or past midnight and loaded. In the last two a second
// wedding is booked a week after the first, and the first's party is saved on the second's
// day at 14:00 or past that day's midnight.
enum class Table {
  kFresh,
  kSavedOnTheDay,
  kSavedPastMidnight,
  kSavedOnTheLaterDay,
  kSavedPastTheLaterDay
};
Table table = Table::kFresh;

bool twoWeddings(Table t) {
  return t == Table::kSavedOnTheLaterDay || t == Table::kSavedPastTheLaterDay;
}

// The rows of a table: every way out; a loaded party also from an older save. With two
// weddings: the end window, a save during the resumed party, and the older save.
std::vector<WayRow> rowsOf(Table t) {
  if (twoWeddings(t)) return {kWays[0], kWays[3], kOldSave};
  std::vector<WayRow> rows(std::begin(kWays), std::end(kWays));
  if (t != Table::kFresh) rows.push_back(kOldSave);
  if (t == Table::kFresh) rows.push_back(kBirthDue);
  return rows;
}

constexpr int kGuests = 3;

// ---- the clock

// From the main menu on, the millisecond clock moves by the flow's steps, so that a slow
// machine runs out none of the game's minutes under the flow. Within a frame it moves only
// by a millisecond per thousand readings: a loop that waits on it (a walk that keeps trying
// for a while) still ends.
int clockBase = 0;
long clockReads = 0;

int flowNow() { return clockBase + static_cast<int>(clockReads / 1000); }

void useFlowClock() {
  clockBase = plat::millis();
  clockReads = 0;
  plat::setClockSource([] {
    ++clockReads;
    return flowNow();
  });
}

void advanceClock(int ms) {
  clockBase = flowNow() + ms;
  clockReads = 0;
}

// ---- what a row sees

struct Count {
  int ceremonies = 0, payments = 0, firstPayment = 0;
  int cashAtStart = 0, lastCash = 0, partiesBefore = 0;
  bool inCeremony = false;
  // The couple of each party in turn, and the day and time the first ceremony began.
  std::string couples, ceremonyAt;
  const TKucyk* lastBride = nullptr;
};
Count seen;
std::string out;
std::string rowName;
// The wedding's day of the month, and the later wedding's (0 when there is none).
int weddingDay = 0, laterDay = 0;
// The prep row saves the party the rows then load; it is reported as "saved".
bool prepRow = false;
std::size_t nextWay = 0;

std::shared_ptr<TKucyk> named(const std::string& name) {
  for (const auto& k : listaKucykow)
    if (k && k->imie == name) return k;
  return nullptr;
}

std::shared_ptr<TSlub> weddingOf(const char* name) {
  for (const auto& w : listaSlubow)
    if (w && w->kuc1 && w->kuc1->imie == name) return w;
  return nullptr;
}
std::shared_ptr<TSlub> theWedding() { return weddingOf("Maple"); }
std::shared_ptr<TSlub> laterWedding() { return weddingOf("Pebble"); }

std::string dayName(int day) {
  if (day == weddingDay) return "weddingDay";
  if (day == weddingDay + 1) return "nextDay";
  if (laterDay && day == laterDay) return "laterDay";
  if (laterDay && day == laterDay + 1) return "pastLaterDay";
  return "day" + std::to_string(day);
}

std::string profileFile() {
  return profileManager && profileManager->actProfile ? profileManager->actProfile->path() : "";
}
std::string keptSave() { return myDocsFolder + "/wedding-kept.prof"; }

// Where the held flag of wedding i (from 1, in booking order) stands in a save's text;
// npos when the save holds no such wedding.
std::size_t heldAt(const std::string& text, int i) {
  const auto list = text.find("\tsluby{\n");
  if (list == std::string::npos) return list;
  const auto group = text.find("\ts" + std::to_string(i) + "{\n", list);
  if (group == std::string::npos) return group;
  const auto at = text.find("\tzaliczony=", group);
  return at < text.find('}', group) ? at + 11 : std::string::npos;
}

// The held flags of the weddings in the profile's save, as the file holds them.
std::string savedHeld() {
  const std::string text = testutil::readFile(profileFile());
  std::string flags;
  for (int i = 1; heldAt(text, i) != std::string::npos; ++i)
    flags += (i > 1 ? "/" : "") + text.substr(heldAt(text, i), 1);
  return flags.empty() ? "none" : flags;
}

// The profile's save as one made during a party before a wedding counted as held from its
// start: 0 for the first wedding, the party's.
void storeUnheld() {
  std::string text = testutil::readFile(profileFile());
  const auto at = heldAt(text, 1);
  if (at == std::string::npos) return;
  text[at] = '0';
  testutil::writeFile(profileFile(), text);
}

int partiesPrinted() { return gameprocess::count(gameprocess::capturedStdout(), "Start wesela"); }

void beginRow(const std::string& name) {
  rowName = name;
  seen = Count{};
  seen.cashAtStart = seen.lastCash = KasaGracza ? KasaGracza->cash : 0;
  seen.partiesBefore = partiesPrinted();
  seen.inCeremony = zaslubiny && zaslubiny->wyjdz == 0;
  plat::test::mouseMove(400, 300);
}

void watch() {
  const bool ceremony = zaslubiny && zaslubiny->wyjdz == 0;
  if (ceremony && !seen.inCeremony && ++seen.ceremonies == 1) {
    char at[8];
    std::snprintf(at, sizeof at, "%02d:%02d", WorldTime->g, WorldTime->m);
    seen.ceremonyAt = dayName(WorldTime->day) + at;
  }
  seen.inCeremony = ceremony;
  if (places::current() == "WESELE" && wesele && wesele->mlodyKucyk1 && wesele->mlodyKucyk2 &&
      wesele->mlodyKucyk1.get() != seen.lastBride) {
    seen.lastBride = wesele->mlodyKucyk1.get();
    seen.couples += (seen.couples.empty() ? "" : ",") + wesele->mlodyKucyk1->imie + "&" +
                    wesele->mlodyKucyk2->imie;
  }
  const int cash = KasaGracza ? KasaGracza->cash : 0;
  if (cash > seen.lastCash) {
    if (++seen.payments == 1) seen.firstPayment = cash - seen.lastCash;
  }
  seen.lastCash = cash;
}

void endRow(const char* at) {
  const int gain = (KasaGracza ? KasaGracza->cash : 0) - seen.cashAtStart;
  std::string money = std::to_string(gain);
  if (gain == 0) money = "none";
  // One gift of 300 to 800 from each guest, in hundreds.
  if (seen.payments == 1 && gain == seen.firstPayment && gain >= kGuests * 300 &&
      gain <= kGuests * 800 && gain % 100 == 0)
    money = "gift";
  const auto w = theWedding();
  out += " " + rowName + ": ceremonies=" + std::to_string(seen.ceremonies) +
         " parties=" + std::to_string(partiesPrinted() - seen.partiesBefore) +
         " gifts=" + std::to_string(seen.payments) + " money=" + money + " at=" + at +
         " held=" + (w ? std::to_string(w->zaliczony) : "none");
  if (const auto later = laterWedding()) out += " later=" + std::to_string(later->zaliczony);
  out += " couple=" + (seen.couples.empty() ? std::string("none") : seen.couples);
  if (!seen.ceremonyAt.empty()) out += " ceremony=" + seen.ceremonyAt;
}

// ---- the player's steps: each runs over frames and says when it is done

[[noreturn]] void stuck(const std::string& why);

bool menuIn() { return gameMenu && gameMenu->fade >= 1; }
bool menuGone() { return gameMenu && gameMenu->fade == 0 && gameMenu->dFade == 0; }
bool atMainMenu() {
  return places::current() == "MENU" && farma && farma->wPetli == 0 && mainMenu &&
         mainMenu->fade == 0;
}
bool partyShown() {
  return places::current() == "WESELE" && wesele && wesele->fade == 0 && wesele->dFade == 0 &&
         menuGone();
}

enum class Act {
  kSelect,         // a click on a pony of the party in view, until one is selected
  kClick,          // at (x, y): the pointer there, the button down, then up
  kPress,          // at (x, y): the button down there, up on the next frame
  kTap,            // key x
  kEscapeToMenu,   // Escape, again every 20 frames while no game menu comes, until it is in
  kTapEvery,       // key x every y frames, for good: the game ends under it
  kCloseWindow,    // the window's close button
  kWaitMenu,       // until the game menu has faded in
  kWaitParty,      // until the party shows again with no menu over it
  kWaitFarm,       // until the farm runs with nothing over it
  kWaitMainMenu,   // until the main menu has shown for x frames
  kWaitChooser,    // until the profile chooser has faded in
  kWaitLoaded,     // until the main menu shows the farm the chooser loaded
  kWait,           // x frames
  kMainMenu,       // the game menu's "Main menu", after a game minute in the menu
  kMainMenuBirth,  // the same at a minute to the hour, the bride due at the hour
  kSave,           // the game menu's "Save"
  kMidnight,       // the clock to 23:58 x days after the wedding's, then on past midnight
  kLaterDay,       // the clock to the later wedding's day at x:00
};
struct Step {
  Act act;
  int x = 0, y = 0;
};

// The end window's button shows on the bar of a selected pony.
const std::vector<Step> kEndWindowSteps = {
    {Act::kSelect}, {Act::kClick, 140, 545}, {Act::kWait, 5}, {Act::kClick, 230, 365}};
const std::vector<Step> kMenuSave = {
    {Act::kWaitMenu}, {Act::kSave}, {Act::kWaitParty}, {Act::kWait, 5}};

std::vector<Step> stepsOf(Way way) {
  switch (way) {
    case Way::kEndWindow:
      return kEndWindowSteps;
    case Way::kEscapeMenu:
      return {{Act::kTap, 27}, {Act::kWaitMenu}, {Act::kMainMenu}};
    case Way::kTopBarMenu:
      return {{Act::kClick, 50, 14}, {Act::kWaitMenu}, {Act::kMainMenu}};
    case Way::kTopBarSave: {
      std::vector<Step> s = {{Act::kClick, 50, 14}};
      s.insert(s.end(), kMenuSave.begin(), kMenuSave.end());
      s.insert(s.end(), {{Act::kClick, 50, 14}, {Act::kWaitMenu}, {Act::kMainMenu}});
      return s;
    }
    case Way::kWindowClosed:
      return {{Act::kCloseWindow}, {Act::kWaitMenu}, {Act::kMainMenu}};
    case Way::kTopBarBirthDue:
      return {{Act::kClick, 50, 14}, {Act::kWaitMenu}, {Act::kMainMenuBirth}};
  }
  return {};
}

// The prep row: Escape's menu saves the party (at the table's time), then the end window
// leaves it.
std::vector<Step> prepSteps() {
  std::vector<Step> s;
  if (table == Table::kSavedPastMidnight) s.push_back({Act::kMidnight});
  if (table == Table::kSavedOnTheLaterDay) s.push_back({Act::kLaterDay, 14});
  if (table == Table::kSavedPastTheLaterDay) s.push_back({Act::kMidnight, 7});
  s.push_back({Act::kTap, 27});
  s.insert(s.end(), kMenuSave.begin(), kMenuSave.end());
  s.insert(s.end(), kEndWindowSteps.begin(), kEndWindowSteps.end());
  return s;
}

// To the main menu at a row's end: from the farm by Escape's menu and its "Main menu".
std::vector<Step> toMenuSteps(bool fromFarm) {
  std::vector<Step> s;
  if (fromFarm) s = {{Act::kWaitFarm}, {Act::kEscapeToMenu}, {Act::kPress, 400, 337}};
  s.push_back({Act::kWaitMainMenu, 3});
  return s;
}
// Out of the game from there: Escape, and no to the save question.
std::vector<Step> quitSteps(bool fromFarm) {
  std::vector<Step> s = toMenuSteps(fromFarm);
  s.push_back({Act::kTapEvery, 27, 5});
  return s;
}
// From the main menu: the chooser's Choose (the only profile is the chosen one), then Play.
const std::vector<Step> kLoadSteps = {{Act::kPress, 400, 349},
                                      {Act::kWaitChooser},
                                      {Act::kPress, 335, 400},
                                      {Act::kWaitLoaded},
                                      {Act::kPress, 400, 243}};
// The farm's Escape menu saves the game; done once the farm runs again.
const std::vector<Step> kFarmSave = {
    {Act::kTap, 27}, {Act::kWaitMenu}, {Act::kSave}, {Act::kWaitFarm}};
// The ceremony is clicked away, the gift window answered OK.
const std::vector<Step> kCeremony = {{Act::kWait, 19}, {Act::kPress, 400, 300}};
const std::vector<Step> kGifts = {{Act::kWait, 9}, {Act::kPress, 230, 365}};

struct Script {
  std::vector<Step> steps;
  std::size_t at = 0;
  int frame = 0;
  bool running = false;
};
Script script;
const TFarma* farmBefore = nullptr;

void startScript(std::vector<Step> steps) {
  script.steps = std::move(steps);
  script.at = 0;
  script.frame = 0;
  script.running = true;
}

// One frame of the script.
void scriptFrame() {
  if (script.at >= script.steps.size()) {
    script.running = false;
    return;
  }
  const Step& s = script.steps[script.at];
  const int f = script.frame++;
  bool done = false;
  switch (s.act) {
    case Act::kSelect: {
      if (f % 4 == 0) {
        // The next pony of the party that stands in view, away from the bars.
        int n = 0, tries = f / 4;
        for (const auto& k : wesele->Kucyki) {
          k->makeScreenCoords();
          if (k->screenx < 60 || k->screenx > 740 || k->screeny < 100 || k->screeny > 460) continue;
          if (n++ == tries % 8) {
            plat::test::mouseMove(k->screenx, k->screeny - 10);
            break;
          }
        }
      }
      if (f % 4 == 1) plat::test::mouseButton(1, true);
      if (f % 4 == 2) release();
      done = f % 4 == 3 && wesele->kucyk;
      if (f > 200) stuck("no pony to select");
      break;
    }
    case Act::kClick:
      if (f == 0) plat::test::mouseMove(s.x, s.y);
      if (f == 1) plat::test::mouseButton(1, true);
      if (f == 2) release();
      done = f == 2;
      break;
    case Act::kPress:
      if (f == 0) press(s.x, s.y);
      if (f == 1) release();
      done = f == 1;
      break;
    case Act::kTap:
      tap(s.x);
      done = true;
      break;
    case Act::kEscapeToMenu:
      // Struck while a window was still closing, Escape stays with that window.
      if (f % 20 == 0 && !menuIn() && gameMenu && gameMenu->dFade <= 0) tap(27);
      done = menuIn();
      break;
    case Act::kTapEvery:
      if (f % s.y == s.y - 1) tap(s.x);
      break;
    case Act::kCloseWindow:
      plat::test::quitEvent();
      done = true;
      break;
    case Act::kWaitMenu:
      done = menuIn();
      break;
    case Act::kWaitParty:
      done = partyShown();
      break;
    case Act::kWaitFarm:
      done = places::current() == "FARMA" && farma && farma->wPetli == 1 && farma->fade == 0 &&
             menuGone();
      break;
    case Act::kWaitMainMenu:
      script.frame = atMainMenu() ? script.frame : 0;
      done = script.frame >= s.x;
      break;
    case Act::kWaitChooser:
      done = profileManager && profileManager->fade >= 1;
      break;
    case Act::kWaitLoaded:
      done = atMainMenu() && farma.get() != farmBefore;
      break;
    case Act::kWait:
      done = f + 1 >= s.x;
      break;
    case Act::kMainMenuBirth:
      if (f == 0) {
        // The bride is due at the hour.
        const auto mare = named("Maple");
        if (!mare || mare->obcy != 0) stuck("no bride of the player's own");
        mare->plec = "K";
        mare->ciaza = 9;
        mare->godzinaCiazy = (WorldTime->g + 1) % 24;
        WorldTime->m = 59;
      }
      [[fallthrough]];
    case Act::kMainMenu:
    case Act::kSave:
      if (f == 0) {
        press(400, s.act == Act::kSave ? 297 : 337);
        // The player takes a game minute or more over the choice.
        if (s.act != Act::kSave) advanceClock(1500);
      }
      if (f == 1) release();
      done = f == 1;
      break;
    case Act::kMidnight:
      if (f == 0) WorldTime->ustawDate(weddingDay + s.x, WorldTime->month, WorldTime->year, 23, 58);
      advanceClock(1500);
      done = WorldTime->day == weddingDay + s.x + 1 && WorldTime->g == 0 && WorldTime->m >= 1;
      break;
    case Act::kLaterDay:
      WorldTime->ustawDate(laterDay, WorldTime->month, WorldTime->year, s.x, 0);
      done = true;
      break;
  }
  if (done) {
    ++script.at;
    script.frame = 0;
  }
  if (script.at >= script.steps.size()) script.running = false;
}

// ---- the flow

enum Stage {
  kNewGame,
  kBook,
  kSaveOnFarm,
  kRow,
  kToMenu,
  kLoad,
  kQuit,
};
Stage stage = kNewGame;
int frames = 0, rowFrames = 0, readyFrames = 0, settleFrames = 0;
// The parties the row has begun to leave: once it has left its last, the row is done where
// the game settles.
int left = 0;

// No quest, random event, illness, goal or contest: the flow meets no window it does not
// drive. A load or the way into the farm draws the schedules again, so this runs every frame.
void holdChance() {
  if (!WorldTime) return;
  gameprocess::holdQuestsAndEvents();
  WorldTime->warunek = 0;
  WorldTime->choroba = -1;
  for (auto& d : WorldTime->dzien)
    if (d && d->rodzajKonkursu != 3) d->rodzajKonkursu = 0;
}

[[noreturn]] void stuck(const std::string& why) {
  std::fprintf(
      stderr,
      "flow: stuck (%s) at stage %d row %s in %s farm %.2f/%.2f/%d party %s %.2f/%.2f "
      "clock %d %d:%02d script %d %zu/%zu after%s\n",
      why.c_str(), stage, rowName.c_str(), places::current().c_str(), farma ? farma->fade : -1.0f,
      farma ? farma->dFade : -1.0f, farma ? farma->celPoFade : -1,
      wesele ? wesele->akcja.c_str() : "-", wesele ? wesele->fade : -1.0f,
      wesele ? wesele->dFade : -1.0f, WorldTime ? WorldTime->day : 0, WorldTime ? WorldTime->g : 0,
      WorldTime ? WorldTime->m : 0, script.running, script.at, script.steps.size(), out.c_str());
  std::_Exit(9);
}

std::vector<WayRow> rows;
const WayRow& wayRow() { return rows[nextWay]; }

void rowDone(const char* at) {
  endRow(at);
  if (prepRow || wayRow().saves) out += " saved=" + savedHeld();
  if (prepRow) {
    out += " on=" + dayName(WorldTime->day);
    std::filesystem::copy_file(profileFile(), keptSave(),
                               std::filesystem::copy_options::overwrite_existing);
    prepRow = false;
  } else {
    ++nextWay;
  }
  const bool fromFarm = std::string(at) == "farm";
  if (nextWay < rows.size()) {
    stage = kToMenu;
    startScript(toMenuSteps(fromFarm));
  } else {
    stage = kQuit;
    startScript(quitSteps(fromFarm));
  }
}

void beginWayRow() {
  beginRow(prepRow ? "saved" : wayRow().name);
  rowFrames = readyFrames = settleFrames = left = 0;
  script = Script{};
  stage = kRow;
}

// The kept save in the profile's place, then the chooser's steps.
void beginLoad() {
  std::filesystem::copy_file(keptSave(), profileFile(),
                             std::filesystem::copy_options::overwrite_existing);
  if (wayRow().oldSave) storeUnheld();
  farmBefore = farma.get();
  stage = kLoad;
  startScript(kLoadSteps);
}

// A party saved on the later wedding's day and left for the farm is followed by that
// wedding, whose party the row leaves too; once its hour has gone by, the row waits no more.
bool allLeft() {
  if (left == 0) return false;
  if (prepRow || table != Table::kSavedOnTheLaterDay || std::string(wayRow().to) != "farm")
    return true;
  const bool pastItsHour =
      WorldTime->day > laterDay ||
      (WorldTime->day == laterDay && WorldTime->g * 60 + WorldTime->m > 16 * 60 + 30);
  return left >= 2 || pastItsHour;
}

// A frame of a row: the ceremony is clicked away, the gift window answered OK, each party left
// by the row's way once it shows, and, once the parties were left, the row ends where the game
// settles.
void rowFrame() {
  if (++rowFrames > 6000) stuck("row");
  if (rowFrames % 100 == 0 && seen.ceremonies + partiesPrinted() - seen.partiesBefore > 8)
    stuck("parties");
  if (script.running) {
    scriptFrame();
    return;
  }
  bool settling = false;
  if (zaslubiny && zaslubiny->wyjdz == 0) {
    startScript(kCeremony);
  } else if (places::current() == "WESELE" && wesele) {
    if (wesele->akcja == "PREZENTY" && listaSerduszek.empty()) {
      startScript(kGifts);
    } else {
      readyFrames = wesele->akcja == "GRAMY" && partyShown() ? readyFrames + 1 : 0;
      if (readyFrames == 5) {
        ++left;
        startScript(prepRow ? prepSteps() : stepsOf(wayRow().way));
      }
    }
  } else if (places::current() == "FARMA" && farma && farma->celPoFade == 3) {
    // On its way to a birth scene, which no row drives.
    endRow("birth");
    stuck("a birth in place of the way out");
  } else if (atMainMenu()) {
    settling = allLeft();
    if (settling && ++settleFrames == 5) return rowDone("menu");
  } else if (places::current() == "FARMA" && farma && farma->wPetli == 1 && farma->fade == 0 &&
             farma->dFade == 0) {
    // On the farm with nothing pending, a game minute goes by each frame: before the wedding
    // the clock reaches its hour, after the party it has the time to ask for it again.
    advanceClock(1500);
    settling = allLeft();
    if (settling && ++settleFrames == 10) return rowDone("farm");
  }
  if (!settling) settleFrames = 0;
}

void onFrame() {
  if (++frames > 40000) stuck("flow");
  if (frames == 1) useFlowClock();
  // A frame is 48 ms, a slow machine's rate within the game's step limit: the screens'
  // fades and the party's programme take a third of the frames they take at 60 a second.
  advanceClock(48);
  if (gameprocess::leaveCreator()) return;
  if (tutorial && tutorial->fade > 0) {
    if (frames % 10 == 0) tap(13);
    return;
  }
  holdChance();
  if (stage == kRow) watch();
  switch (stage) {
    case kNewGame:
      if (gameprocess::newGameStep({}, 2) && farma && farma->wPetli == 1) stage = kBook;
      break;
    case kBook: {
      if (farma->fade != 0) break;
      gameprocess::captureStdout();
      plat::seedRandom(6161);
      const auto a = named("Maple"), b = named("Thistle");
      std::list<std::shared_ptr<TKucyk>> guests;
      for (const char* name : {"Pebble", "Willow", "Rowan"})
        if (auto k = named(name)) guests.push_back(k);
      if (!a || !b || guests.size() != kGuests) stuck("ponies");
      a->oswiadczyny = b;
      b->oswiadczyny = a;
      WorldTime->slub(a, b, guests, 1, 1, 1);
      const auto w = theWedding();
      if (!w || w->dataSlubu.day < 0) stuck("no Saturday");
      weddingDay = w->dataSlubu.day - WorldTime->startowyDzienMiesiaca + 1;
      if (twoWeddings(table)) {
        // Two of the guests marry on the next Saturday, with the first couple among theirs.
        const auto c = named("Pebble"), d = named("Rowan");
        c->oswiadczyny = d;
        d->oswiadczyny = c;
        WorldTime->slub(c, d, {named("Willow"), a, b}, 1, 1, 1);
        const auto later = laterWedding();
        if (!later || later->dataSlubu.day < 0) stuck("no second Saturday");
        laterDay = later->dataSlubu.day - WorldTime->startowyDzienMiesiaca + 1;
        if (laterDay != weddingDay + 7) stuck("the second wedding is not a week later");
      }
      WorldTime->ustawDate(weddingDay, WorldTime->month, WorldTime->year, 15, 58);
      // The ceremony's loop has not run: it counts from its first start.
      zaslubiny->wyjdz = 1;
      if (table == Table::kFresh) {
        stage = kSaveOnFarm;
        startScript(kFarmSave);
      } else {
        prepRow = true;
        beginWayRow();
      }
      break;
    }
    case kSaveOnFarm:
      scriptFrame();
      if (!script.running) {
        std::filesystem::copy_file(profileFile(), keptSave(),
                                   std::filesystem::copy_options::overwrite_existing);
        beginWayRow();
      }
      break;
    case kRow:
      rowFrame();
      break;
    case kToMenu:
      scriptFrame();
      if (!script.running) beginLoad();
      break;
    case kLoad:
      scriptFrame();
      if (!script.running) beginWayRow();
      break;
    case kQuit:
      scriptFrame();
      break;
  }
}

std::string describe() {
  plat::setClockSource({});
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  return out.empty() ? std::string() : out.substr(1);
}

int runTable(Table t) {
  table = t;
  rows = rowsOf(t);
  gameprocess::markTutorialPlayed();
  return gameprocess::runFlow(GAME_BUILD_DIR, onFrame, describe);
}

// The report the rows must give: for each way, where it leads, and what a row of the table
// counts there. Every party is the first couple's; with two weddings the second stays not held
// through the first's resumed party, and its own ceremony comes at its hour if that is still
// to come when the party is left for the farm.
std::string expected(Table t) {
  const bool fresh = t == Table::kFresh, two = twoWeddings(t);
  const std::string first = "couple=Maple&Thistle";
  std::string s = "flow: ";
  if (!fresh) {
    const char* on = t == Table::kSavedOnTheDay        ? "weddingDay"
                     : t == Table::kSavedPastMidnight  ? "nextDay"
                     : t == Table::kSavedOnTheLaterDay ? "laterDay"
                                                       : "pastLaterDay";
    s += "saved: ceremonies=1 parties=1 gifts=1 money=gift at=farm held=1 " +
         std::string(two ? "later=0 " : "") + first +
         " ceremony=weddingDay16:01 saved=" + (two ? "1/0" : "1") + " on=" + on + " ";
  }
  for (const WayRow& w : rowsOf(t)) {
    const bool later = t == Table::kSavedOnTheLaterDay && std::string(w.to) == "farm";
    s += std::string(w.name) + ": ";
    if (fresh)
      s += "ceremonies=1 parties=1 gifts=1 money=gift";
    else if (later)
      s += "ceremonies=1 parties=2 gifts=1 money=gift";
    else
      s += "ceremonies=0 parties=1 gifts=0 money=none";
    s += std::string(" at=") + w.to + " held=1";
    if (two) s += later ? " later=1" : " later=0";
    s += " " + first;
    if (later) s += ",Pebble&Rowan ceremony=laterDay16:01";
    if (fresh) s += " ceremony=weddingDay16:01";
    if (w.saves) s += two ? " saved=1/0" : " saved=1";
    s += " ";
  }
  return s + "boxes=0 leaks=0\n";
}

// The table's game in a process of its own, which must end well with the table's report.
void expectTable(Table t) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(runTable(t)), ::testing::ExitedWithCode(0), expected(t));
}

TEST(WeddingOnceFlow, TheClocksWeddingIsHeldOnceWhicheverWayItsPartyEnds) {
  expectTable(Table::kFresh);
}

TEST(WeddingOnceFlow, APartySavedOnItsDayResumesWithNoSecondCeremonyOrGift) {
  expectTable(Table::kSavedOnTheDay);
}

TEST(WeddingOnceFlow, APartySavedPastMidnightResumesWithNoSecondCeremonyOrGift) {
  expectTable(Table::kSavedPastMidnight);
}

// Wedding B is booked a week after A; A's party is saved on B's day at 14:00 and loaded.
TEST(WeddingOnceFlow, APartySavedOnALaterWeddingsDayKeepsItsCoupleAndThatWeddingFollows) {
  expectTable(Table::kSavedOnTheLaterDay);
}

// The same saved past the midnight after B's day: B stays not held and never comes.
TEST(WeddingOnceFlow, APartySavedPastALaterWeddingsDayKeepsItsCoupleAndThatWeddingUnheld) {
  expectTable(Table::kSavedPastTheLaterDay);
}

}  // namespace

}  // namespace wedding_once_flow_gltest
