// Loading of all screens: run on the starter data in a child process (it fills the
// program's globals), recording the order of its rows and what they leave behind.
#include "shell/setup_all.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "contests/wyscigi.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/places/places.h"
#include "foundation/places/pony_access.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "shell/load_screen.h"
#include "shell/pause.h"
#include "shell/user_folders.h"
#include "support/child_process.h"
#include "support/start_setup.h"
#include "support/temp_dir.h"
#include "town/lista_kontaktow.h"

namespace setup_all_test {

namespace {

// The rows in their fixed order; "step" is one advance of the load screen.
// clang-format off
const std::vector<std::string> kExpected = {
    "Teksty", "c3d.setupFiles", "c3d.wczytajObiekty3d", "step",
    "deltatime.SetFPS", "budowanie.setup", "konkursPieknosci.setup", "step",
    "mouse.loadCursor", "farma.loadElements", "farma.setup3d", "dajTrofeum.setup",
    "apteka.setup", "step",
    "park", "kalendarz.setup", "zdazenia.setup", "step",
    "wyscigi", "step",
    "wyscigi.setup", "listaKontaktow", "teatr.setup", "dyskoteka.setup", "step",
    "park.setup3d", "krzyzowka.setup", "WorldTime.setup", "wybierzJedzenie.setup", "step",
    "garderoba.setup", "tutorial.setup", "Wyjscie.setup", "step",
    "PanelKonkursu.setup", "maingui.Setup", "listaKontaktow.setup", "biblioteka.setup", "step",
    "gornegui.setup", "przedmioty.setup", "ofiarowanie.setup", "step",
    "parkGui.Setup", "miniMap.setup", "ekranSnu.setup", "tworzenie.setup", "trofea.setup",
    "TTrofeum.setup", "step",
    "kawiarnia.setup", "Sklep.setup", "panelKucykow.setup", "step",
    "TStrzalka.setup", "TOdwiedziny.wczytaj", "weseleGui.Setup", "step",
    "wesele.setup", "skatepark.setup", "zaproszenie.setupObj", "memoryGame.setup",
    "zaproszenie.setupObj", "kucykManager.ustawObrazki", "statystyki.setup", "gameMenu.setup",
    "ciaza.setup", "narodzinyKucyka.setup", "questyD.setup", "dancing.setup", "teatr.setupObj",
    "narodzinyKucyka.pobierzObiekty3d", "step",
    "zaproszenie.setup", "zatrudnijKucyka.setup", "step",
    "zaslubiny.setup", "zaslubiny.pobierzObiekty3d", "gazeta.setup", "restauracja.setup",
    "nowyItem.setup", "scenariusze.setup", "wynikiKonkursu.setup", "step",
    "podreczneMenu.setup", "credits.setup", "mainMenu.setup", "magazyn.setup", "step",
    "profileManager.setup", "ustawienia.setup", "TSuwak.setup", "TZawod.load", "TMucha.setup",
    "TKonfetti.setup", "TRakieta.setup", "TDym.setup", "TWoda.setup", "kupnoKiosk.setup",
    "TRakieta.setup", "TPanel.setup", "TChmura.setup", "step",
    "deltatime.Update", "rzucanie.setup", "hidePointer", "alpha", "zBuffer.setup",
    "pauseTexts",
};
// clang-format on

// Runs `body` in a forked child; its exit status and standard output.
std::pair<int, std::string> inChild(const std::function<int()>& body) {
  // A hung child is marked in the output text, so the failure messages that print the output show
  // it too.
  testutil::ChildResult r = testutil::runInChild(body);
  return {r.status, r.out + (r.hung ? "(hung)" : "")};
}

// Keeps the lines that begin with the prefix, in their order and with the prefix removed. This
// lets the tests pick their own reports out of whatever else the child prints.
std::vector<std::string> linesWith(const std::string& text, const std::string& prefix) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
  return out;
}

TEST(SetupAllTest, RunsEveryRowInOrderOnTheStarterData) {
  auto [status, out] = inChild([] {
    // Any status but 0 fails the parent's first assertion; 3 marks a start that could not enter
    // the game's folder.
    if (!plat::changeDir(GAME_BUILD_DIR)) return 3;
    createClassLevelState();
    createSharedObjects();
    setupFoldersSettingsAndLanguage();
    createFirstScreenObjects();
    createRemainingScreenObjects();
    // Shown on purpose beforehand, so that "pointer hidden" afterwards proves the hidePointer row
    // did its work.
    plat::showPointer();
    // What the child does to its globals is lost to the parent when it exits, so the order of the
    // rows travels back as printed lines. The observer has to be in place before setupAll() runs,
    // or the first rows would go unrecorded.
    setSetupAllObserver([](const std::string& name) {
      plat::print("row " + (name == kLoadStep ? std::string("step") : name));
    });
    setupAll();
    // What the rest of the start-up relies on.
    plat::print(std::string("after park ") + (park ? "1" : "0") + " wyscigi " +
                (wyscigi ? "1" : "0") + " listaKontaktow " + (listaKontaktow ? "1" : "0"));
    plat::print("after steps " + std::to_string(loadScreen->nr));
    plat::print("after layers " + std::to_string(zBuffer->ileWarstw));
    plat::print(std::string("after pointer ") + (plat::pointerVisible() ? "shown" : "hidden"));
    // The cast drops the decimals, so the line reads "fps 60"; the alpha below keeps the six
    // decimals std::to_string gives a floating-point value, hence "1.000000".
    plat::print("after fps " + std::to_string(static_cast<int>(deltatime->dFps)));
    plat::print("after alpha " + std::to_string(plat::getAlpha()) + " blend " +
                std::to_string(plat::getBlend()));
    plat::print("after paused " + pausedTxt);
    plat::print("after pressKey " + hitAnyTxt);
    return 0;
  });
  ASSERT_EQ(status, 0) << out;
  const std::vector<std::string> rows = linesWith(out, "row ");
  EXPECT_EQ(rows.size(), 109u);
  // Order and repeats both count here: "zaproszenie.setupObj" and "TRakieta.setup" each stand
  // twice in the list, and dropping either repeat would fail. A new, moved or removed row needs
  // the same change in kExpected and in the two counts around this line.
  EXPECT_EQ(rows, kExpected);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "step"), 18);

  const std::vector<std::string> after = linesWith(out, "after ");
  // Stops the test here if a report is absent, because the checks below index up to after[7].
  ASSERT_EQ(after.size(), 8u) << out;
  EXPECT_EQ(after[0], "park 1 wyscigi 1 listaKontaktow 1");
  // Only the rows inside advance the bar here.
  EXPECT_EQ(after[1], "steps 18");
  EXPECT_EQ(after[2], "layers 7");
  EXPECT_EQ(after[3], "pointer hidden");
  EXPECT_EQ(after[4], "fps 60");
  EXPECT_EQ(after[5], "alpha 1.000000 blend " + std::to_string(plat::kBlendAlpha));
  EXPECT_EQ(after[6], "paused Paused");
  EXPECT_EQ(after[7], "pressKey Press Escape or click to continue");
}

// Every subsystem registers its places from its own set-up steps.
TEST(SetupAllTest, RegistersThePlacesOfEverySubsystem) {
  // Static, so that the child's lambda can use the array without capturing it, and the parent can
  // build its expected list from the same names.
  static const char* const kPlaces[] = {
      "FARMA", "PARK", "WESELE", "GARDEROBA", "TWORZENIE", "MAPA",   "NARODZINY",
      "SEN",   "QUIZ", "WYSCIG", "PIEKNOSCI", "RZUCANIE",  "PROFILE"};
  auto [status, out] = inChild([] {
    if (!plat::changeDir(GAME_BUILD_DIR)) return 3;
    // The test program registered them already: start from none.
    for (const char* p : kPlaces) places::remove(p);
    // Emptied like the places, so that a "1" at the end shows this set-up filled in both functions
    // rather than finding them left from before.
    ponyAccess = {};
    testutil::setUpAsAStartDoes();
    // One line is printed for each place, found or not, so a failure names the place that is
    // absent.
    for (const char* p : kPlaces)
      plat::print(std::string("place ") + p + (places::find(p) ? " 1" : " 0"));
    plat::print(std::string("pony access ") +
                (ponyAccess.imie && ponyAccess.nadajImie ? "1" : "0"));
    return 0;
  });
  ASSERT_EQ(status, 0) << out;
  std::vector<std::string> want;
  for (const char* p : kPlaces) want.push_back(std::string(p) + " 1");
  EXPECT_EQ(linesWith(out, "place "), want);
  EXPECT_EQ(linesWith(out, "pony access "), std::vector<std::string>{"1"});
}

// The language's texts and the two pause texts read from them, with a key missing.
TEST(SetupAllTest, PauseTextsComeFromTheLanguageFile) {
  struct Case {
    const char* file;
    const char* paused;
    const char* pressKey;
    const char* message;
  } cases[] = {
      {"teksty{\n\tPaused=\"Pauza\"\n\tpressKey=\"Dalej\"\n}\n", "Pauza", "Dalej", ""},
      {"teksty{\n\tPaused=\"Pauza\"\n}\n", "Pauza", "", "The key teksty::pressKey does not exist"},
  };
  // Finds a set-up step by its name so that it can run without the rest of the table. The first
  // match wins, which matters for names that occur twice; the two used here occur once in the
  // expected order.
  auto row = [](const std::string& name) {
    for (const StartupStep& r : setupAllSteps())
      if (name == r.name) return r.run;
    ADD_FAILURE() << "no row " << name;
    // The cast gives this return the same type as r.run, which a lambda without a written return
    // type needs.
    return static_cast<void (*)()>(nullptr);
  };
  for (const Case& c : cases) {
    // Owned by the parent's loop, so the folder outlasts the child that reads from it, and each
    // case gets a new one.
    testutil::TempDir dir;
    auto [status, out] = inChild([&c, &row, &dir] {
      testutil::writeFile(dir.file("dane/lang/eng/teksty.tsc"), c.file);
      if (!plat::changeDir(dir.path())) return 3;
      lang = "eng";
      // The shared set-up is not run in this child, so the text object the rows work on is made by
      // hand.
      Teksty = CreateTSCFile();
      row("Teksty")();
      // Has to follow the "Teksty" row, since the pause texts are looked up among the texts which
      // that row loads.
      row("pauseTexts")();
      plat::print(std::string("paused=") + pausedTxt);
      plat::print(std::string("pressKey=") + hitAnyTxt);
      return 0;
    });
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find(std::string("paused=") + c.paused + "\n"), std::string::npos) << out;
    // The closing newline makes the match exact: with the key missing the expected text is empty,
    // and "pressKey=" alone would also match a line that had a value.
    EXPECT_NE(out.find(std::string("pressKey=") + c.pressKey + "\n"), std::string::npos) << out;
    // An empty message is found in any output, so the first case asks nothing here; the second
    // needs the notice about the missing key, while the status check above shows that the child
    // still finished normally.
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
  }
}

}  // namespace

}  // namespace setup_all_test
