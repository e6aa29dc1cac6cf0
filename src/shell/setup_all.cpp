/*
 * Prepares the game's shared data, screens and managers by walking a table of named steps.
 * setupAllSteps() holds the table, setupAll() runs it from top to bottom, and an optional observer
 * hears each name first. The steps take no arguments and pass nothing on directly: what one row
 * makes, a later one finds through global objects. Three rows create such objects themselves
 * (park, wyscigi and listaKontaktow); the other pointers in the table must be filled before their
 * rows run.
 */
#include "shell/setup_all.h"

#include <memory>

#include "contests/beauty_contest.h"
#include "contests/dancing.h"
#include "contests/konkurs_start.h"
#include "contests/lista_kucykow.h"
#include "contests/memory_game.h"
#include "contests/rezultat_konkursu.h"
#include "contests/rzucanie.h"
#include "contests/trofea.h"
#include "contests/wyscigi.h"
#include "economy/budowanie.h"
#include "economy/kiosk.h"
#include "economy/sklep.h"
#include "farm/chmura.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/windows/magazyn.h"
#include "farm/windows/mini_map.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/slider/suwak.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "park/wesele.h"
#include "park/wesele_gui.h"
#include "park/zaslubiny.h"
#include "platform/draw2d.h"
#include "platform/input.h"
#include "ponies/garderoba.h"
#include "ponies/kucyk_manager.h"
#include "ponies/manager_3d.h"
#include "ponies/mucha.h"
#include "ponies/podreczne_menu.h"
#include "ponies/statystyki.h"
#include "ponies/tworzenie_kuca.h"
#include "ponies/wybieranie_jedzenia.h"
#include "profiles/profile_manager.h"
#include "shell/credits.h"
#include "shell/ekran_snu.h"
#include "shell/game_menu.h"
#include "shell/gorne_gui.h"
#include "shell/load_screen.h"
#include "shell/main_gui.h"
#include "shell/main_menu.h"
#include "shell/okno_informacji.h"
#include "shell/pause.h"
#include "shell/scenariusze.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "shell/ustawienia.h"
#include "town/apteka.h"
#include "town/kawiarnia.h"
#include "town/lista_kontaktow.h"
#include "town/lista_wyjsc.h"
#include "town/odwiedziny.h"
#include "town/przedmioty.h"
#include "town/restauracja.h"
#include "town/teatr.h"
#include "town/wyjscia.h"
#include "town/zaproszenie.h"
#include "world/ciaza.h"
#include "world/gazeta.h"
#include "world/kalendarz.h"
#include "world/kariera.h"
#include "world/krzyzowka.h"
#include "world/narodziny.h"
#include "world/questy.h"
#include "world/world_time.h"
#include "world/zatrudnij.h"
#include "world/zdazenia.h"

namespace {

// Empty unless setSetupAllObserver() has filled it, and setupAll() tests for that before each
// call, since calling an empty std::function throws.
std::function<void(const std::string&)> rowObserver;

// Shared by all the kLoadStep rows. loadScreen is looked up when the row runs and is not checked,
// so the load screen has to exist before setupAll() starts.
void setupAllStep() { loadScreen->dodaj(); }

// Update() has to come first, as CurrDelta() is then read for the interval just closed. The result
// goes into the global delta, by which fades and other movements are scaled.
void tickFrameTimer() {
  deltatime->Update();
  delta = deltatime->CurrDelta();
}

}  // namespace

// The order is fixed: many rows use images, cameras or meshes that an earlier row made
// (the building window's title strip, the farm's camera, the shared pony meshes, ...).
const std::vector<StartupStep>& setupAllSteps() {
  // Built on the first call and kept until the program ends, so the returned reference may be
  // held. The lambdas capture nothing and read the globals when they run, not when the table is
  // built: lang must be set before the Teksty row runs, and park.setup3d finds the object that the
  // park row assigned. A new row belongs below whatever it uses. Names are not unique: kLoadStep
  // appears 18 times, and zaproszenie.setupObj and TRakieta.setup twice each, so a name alone does
  // not identify a row.
  static const std::vector<StartupStep> rows = {
      {"Teksty", [] { LoadTSCFile(Teksty, "dane/lang/" + lang + "/teksty.tsc"); }},
      {"c3d.setupFiles", [] { c3d->setupFiles(); }},
      {"c3d.wczytajObiekty3d", [] { c3d->wczytajObiekty3d(); }},
      {kLoadStep, setupAllStep},  // 1
      {"deltatime.SetFPS", [] { deltatime->SetFPS(60); }},
      {"budowanie.setup", [] { budowanie->setup(); }},
      {"konkursPieknosci.setup", [] { konkursPieknosci->setup(); }},
      {kLoadStep, setupAllStep},  // 2
      {"mouse.loadCursor", [] { mouse->loadCursor("", 0, 0); }},
      {"farma.loadElements", [] { farma->loadElements(); }},
      {"farma.setup3d", [] { farma->setup3d(); }},
      {"dajTrofeum.setup", [] { dajTrofeum->setup(); }},
      {"apteka.setup", [] { apteka->setup(); }},
      {kLoadStep, setupAllStep},  // 3
      {"park", [] { park = std::make_shared<TPark>(TPark::plikiMap()); }},
      {"kalendarz.setup", [] { kalendarz->setup(); }},
      {"zdazenia.setup", [] { zdazenia->setup(); }},
      {kLoadStep, setupAllStep},  // 4
      {"wyscigi", [] { wyscigi = std::make_shared<TWyscigi>(); }},
      {kLoadStep, setupAllStep},  // 5
      {"wyscigi.setup", [] { wyscigi->setup(); }},
      {"listaKontaktow", [] { listaKontaktow = std::make_shared<TListaKontaktow>(); }},
      {"teatr.setup", [] { teatr->setup(); }},
      {"dyskoteka.setup", [] { dyskoteka->setup(); }},
      {kLoadStep, setupAllStep},  // 6
      {"park.setup3d", [] { park->setup3d(); }},
      {"krzyzowka.setup", [] { krzyzowka->setup(); }},
      {"WorldTime.setup", [] { WorldTime->setup(); }},
      {"wybierzJedzenie.setup", [] { wybierzJedzenie->setup(); }},
      {kLoadStep, setupAllStep},  // 7
      {"garderoba.setup", [] { garderoba->setup(); }},
      {"tutorial.setup", [] { tutorial->setup(); }},
      {"Wyjscie.setup", [] { Wyjscie->setup(); }},
      {kLoadStep, setupAllStep},  // 8
      {"PanelKonkursu.setup", [] { PanelKonkursu->setup(); }},
      {"maingui.Setup", [] { maingui->Setup(); }},
      {"listaKontaktow.setup", [] { listaKontaktow->setup(); }},
      {"biblioteka.setup", [] { biblioteka->setup(); }},
      {kLoadStep, setupAllStep},  // 9
      {"gornegui.setup", [] { gornegui->setup(); }},
      {"przedmioty.setup", [] { przedmioty->setup(); }},
      {"ofiarowanie.setup", [] { ofiarowanie->setup(); }},
      {kLoadStep, setupAllStep},  // 10
      {"parkGui.Setup", [] { parkGui->Setup(); }},
      {"miniMap.setup", [] { miniMap->setup(); }},
      {"ekranSnu.setup", [] { ekranSnu->setup(); }},
      {"tworzenie.setup", [] { tworzenie->setup(); }},
      {"trofea.setup", [] { trofea->setup(); }},
      {"TTrofeum.setup", [] { TTrofeum::setup(); }},
      {kLoadStep, setupAllStep},  // 11
      {"kawiarnia.setup", [] { kawiarnia->setup(); }},
      {"Sklep.setup", [] { Sklep->setup(); }},
      {"panelKucykow.setup", [] { panelKucykow->setup(); }},
      {kLoadStep, setupAllStep},  // 12
      {"TStrzalka.setup", [] { TStrzalka::setup(); }},
      {"TOdwiedziny.wczytaj", [] { TOdwiedziny::wczytaj(); }},
      {"weseleGui.Setup", [] { weseleGui->Setup(); }},
      {kLoadStep, setupAllStep},  // 13
      {"wesele.setup", [] { wesele->setup(); }},
      {"skatepark.setup", [] { skatepark->setup(); }},
      {"zaproszenie.setupObj", [] { zaproszenie->setupObj(); }},
      {"memoryGame.setup", [] { memoryGame->setup(); }},
      {"zaproszenie.setupObj", [] { zaproszenie->setupObj(); }},
      {"kucykManager.ustawObrazki", [] { kucykManager->ustawObrazki(); }},
      {"statystyki.setup", [] { statystyki->setup(); }},
      {"gameMenu.setup", [] { gameMenu->setup(); }},
      {"ciaza.setup", [] { ciaza->setup(); }},
      {"narodzinyKucyka.setup", [] { narodzinyKucyka->setup(); }},
      {"questyD.setup", [] { questyD->setup(); }},
      {"dancing.setup", [] { dancing->setup(); }},
      {"teatr.setupObj", [] { teatr->setupObj(); }},
      {"narodzinyKucyka.pobierzObiekty3d", [] { narodzinyKucyka->pobierzObiekty3d(); }},
      {kLoadStep, setupAllStep},  // 14
      {"zaproszenie.setup", [] { zaproszenie->setup(); }},
      {"zatrudnijKucyka.setup", [] { zatrudnijKucyka->setup(); }},
      {kLoadStep, setupAllStep},  // 15
      {"zaslubiny.setup", [] { zaslubiny->setup(); }},
      {"zaslubiny.pobierzObiekty3d", [] { zaslubiny->pobierzObiekty3d(); }},
      {"gazeta.setup", [] { gazeta->setup(); }},
      {"restauracja.setup", [] { restauracja->setup(); }},
      {"nowyItem.setup", [] { nowyItem->setup(); }},
      {"scenariusze.setup", [] { scenariusze->setup(); }},
      {"wynikiKonkursu.setup", [] { wynikiKonkursu->setup(); }},
      {kLoadStep, setupAllStep},  // 16
      {"podreczneMenu.setup", [] { podreczneMenu->setup(); }},
      {"credits.setup", [] { credits->setup(); }},
      {"mainMenu.setup", [] { mainMenu->setup(); }},
      {"magazyn.setup", [] { magazyn->setup(); }},
      {kLoadStep, setupAllStep},  // 17
      {"profileManager.setup", [] { profileManager->setup(); }},
      {"ustawienia.setup", [] { ustawienia->setup(); }},
      {"TSuwak.setup", [] { TSuwak::setup(); }},
      {"TZawod.load", [] { TZawod::load(); }},
      {"TMucha.setup", [] { TMucha::setup(); }},
      {"TKonfetti.setup", [] { TKonfetti::setup(); }},
      {"TRakieta.setup", [] { TRakieta::setup(); }},
      {"TDym.setup", [] { TDym::setup(); }},
      {"TWoda.setup", [] { TWoda::setup(); }},
      {"kupnoKiosk.setup", [] { kupnoKiosk->setup(); }},
      {"TRakieta.setup", [] { TRakieta::setup(); }},
      {"TPanel.setup", [] { TPanel::setup(); }},
      {"TChmura.setup", [] { TChmura::setup(); }},
      {kLoadStep, setupAllStep},  // 18
      // Two ticks: delta then holds the factor of the almost empty interval between them.
      {"deltatime.Update",
       [] {
         // The value of the first tick is overwritten at once by the second. The first serves to
         // close the interval that was open while the rows above were loading, so that this time
         // does not reach the first animation as one large step.
         tickFrameTimer();
         tickFrameTimer();
       }},
      {"rzucanie.setup", [] { rzucanie->setup(); }},
      // The game draws its own pointer from here on.
      {"hidePointer", [] { plat::hidePointer(); }},
      {"alpha",
       [] {
         // Blend mode and alpha are global drawing state that stays until the next change. Setting
         // both here gives the code after loading a known start, whatever the rows above have left
         // behind.
         plat::setBlend(plat::kBlendAlpha);
         plat::setAlpha(1.0f);
       }},
      {"zBuffer.setup", [] { zBuffer->setup(7); }},
      {"pauseTexts",
       [] {
         // Reads from the Teksty file that the first row loaded, so this row cannot move above
         // that one. The two strings keep that language until something assigns them again.
         pausedTxt = GetTSCStringKey(Teksty, "teksty", "Paused", 0);
         hitAnyTxt = GetTSCStringKey(Teksty, "teksty", "pressKey", 0);
       }},
  };
  return rows;
}

// Replaces any earlier observer. It stays set after setupAll() returns, so whatever the function
// refers to must live until another one, or an empty one, is put in its place.
void setSetupAllObserver(std::function<void(const std::string&)> observer) {
  rowObserver = std::move(observer);
}

// The result is 0 whatever the steps do, because the rows pass no result back; an exception from a
// row would leave the rest of the table unrun. A second call would load everything again and put
// new objects into park, wyscigi and listaKontaktow.
int setupAll() {
  for (const StartupStep& row : setupAllSteps()) {
    // Told before the row runs, so if loading stops halfway, the last name heard is that of the
    // row at work.
    if (rowObserver) rowObserver(row.name);
    row.run();
  }
  return 0;
}
