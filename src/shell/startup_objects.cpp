/*
 * Builds the game's global state from four tables of named steps, each walked front to back by
 * runSteps. A step empties a list or table, loads a shared picture, registers the end callback, or
 * passes a global shared pointer to make, which fills it and records how to release it.
 * releaseMadeObjects later plays that record backwards. The tables are exposed apart from the
 * functions that run them, so their order can be read without creating anything. Order matters
 * throughout: an object's constructor can rely only on globals that earlier steps have filled.
 */
#include "shell/startup_objects.h"

#include <memory>
#include <utility>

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
#include "economy/katalog.h"
#include "economy/kiosk.h"
#include "economy/konstrukt.h"
#include "economy/kupowanie.h"
#include "economy/plotek.h"
#include "economy/sklep.h"
#include "economy/stajnia.h"
#include "engine3d/camera.h"
#include "engine3d/entity.h"
#include "engine3d/light.h"
#include "engine3d/texture.h"
#include "farm/chmura.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/console/konsola.h"
#include "farm/windows/magazyn.h"
#include "farm/windows/mini_map.h"
#include "farm/stawiacz.h"
#include "farm/swiatelko.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/panel/panel.h"
#include "foundation/route/cel_trasy.h"
#include "foundation/slider/suwak.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/floating_text.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/wallet/kasa.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/gui_park.h"
#include "park/info_slubu.h"
#include "park/organizuj_slub.h"
#include "park/wesele.h"
#include "park/wesele_gui.h"
#include "park/zaslubiny.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/input.h"
#include "ponies/garderoba.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/manager_3d.h"
#include "ponies/pasek.h"
#include "ponies/pilka.h"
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
#include "shell/scenariusze.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "shell/zachcianka.h"
#include "town/apteka.h"
#include "town/kawiarnia.h"
#include "town/lista_wyjsc.h"
#include "town/odwiedziny.h"
#include "town/panel_rozmowy.h"
#include "town/plac_zabaw.h"
#include "town/przedmioty.h"
#include "town/restauracja.h"
#include "town/teatr.h"
#include "town/wyjscia.h"
#include "town/zaproszenie.h"
#include "world/ciaza.h"
#include "world/deszcz.h"
#include "world/gazeta.h"
#include "world/kalendarz.h"
#include "world/kariera.h"
#include "world/krzyzowka.h"
#include "world/narodziny.h"
#include "world/questy.h"
#include "world/slub.h"
#include "world/world_time.h"
#include "world/zatrudnij.h"
#include "world/zdazenia.h"

namespace {

// Separate from the observer in start.cpp: that one is told whole stages such as
// "createSharedObjects", this one the steps inside them, such as "songManager". While it is empty,
// runSteps skips the call.
std::function<void(const std::string&)> startupStepObserver;

// Shared by the four stage functions. Nothing is caught here, so an exception from a step ends the
// stage and leaves the later steps undone, while whatever earlier steps made stays in place and on
// record.
void runSteps(const std::vector<StartupStep>& steps) {
  for (const auto& step : steps) {
    // Told before the step runs, so if the step fails, the last name the observer received is the
    // one at fault. The variable is read again for every step, so a change of observer takes
    // effect at the next step, even in the middle of a stage.
    if (startupStepObserver) startupStepObserver(step.name);
    step.run();
  }
}

// Gives the picture steps one short call with the default flags; only a step that needs other
// flags passes its own, as TZzz.img does. The result goes back unchecked, so a picture global
// holds whatever loadImage returned.
std::shared_ptr<plat::Image> startupObjectsLoad(const char* path, int flags = plat::kDefaultFlags) {
  return plat::loadImage(path, flags);
}

// Works on fixed-size tables that have fill, such as std::array. Each slot gets a
// value-initialised element, which for a shared pointer means null, and the number of slots stays
// the same. Growing lists use their own clear instead.
template <class T>
void clearAll(T& table) {
  table.fill({});
}

// What each made object's release does, in the order first made.
std::vector<std::pair<const void*, std::function<void()>>>& madeObjects() {
  // A function-local static is built on the first call, so the record is ready whenever make first
  // needs it. Each entry pairs the address of a global, kept as an untyped pointer because the
  // globals differ in type, with a function that still knows the type and can reset it.
  static std::vector<std::pair<const void*, std::function<void()>>> made;
  return made;
}

// The global must have static lifetime, because the record keeps its address and a reference to it
// after make returns. T needs a default constructor.
template <class T>
void make(std::shared_ptr<T>& global) {
  // The new object is fully built before the assignment, so during its constructor the global
  // still holds its former value: null on a first run, the previous object on a repeated one. The
  // previous object loses this reference only afterwards.
  global = std::make_shared<T>();
  auto& made = madeObjects();
  // A global made again keeps the entry and the place from its first make. Without this check
  // every repeated stage would add a second entry for the same global, and the release order would
  // no longer follow the first makes.
  for (const auto& m : made)
    if (m.first == &global) return;
  // Captures the global itself, not the object just made, so the release drops whatever the global
  // holds at that time, including an object put there by a later make.
  made.emplace_back(&global, [&global] { global.reset(); });
}

}  // namespace

// Returns int, always 0. It reaches the platform through the end callback registered in
// sharedObjectSteps.
int ShowMousePointer() {
  plat::showPointer();
  return 0;
}

// ---- Class-level state --------------------------------------------------------------

const std::vector<StartupStep>& classLevelStateSteps() {
  // Built once, on the first call; later calls return the same table. StartupStep::run is a plain
  // function pointer, so the lambdas here cannot capture anything and reach only globals and
  // static members. A step that needs outside data has to read it from such a place.
  static const std::vector<StartupStep> steps = {
      {"TEntity.entity_list", [] { TEntity::entity_list.clear(); }},
      {"TCamera.cam_list", [] { TCamera::cam_list.clear(); }},
      {"TLight.gl_light",
       [] {
         // Fills the eight slots with consecutive values: slot 0 gets 0x4000, slot 1 gets 0x4001,
         // and slot 7 gets 0x4007.
         for (int i = 0; i < 8; ++i) TLight::gl_light[i] = 0x4000 + i;
       }},
      {"TLight.light_list", [] { TLight::light_list.clear(); }},
      {"TTexture.tex_list", [] { TTexture::tex_list.clear(); }},
      {"TTextureFilter.filter_list", [] { TTextureFilter::filter_list.clear(); }},
      {"TKucykManager.cien", [] { TKucykManager::cien = startupObjectsLoad("gfx/cien.png"); }},
      {"TKucykManager.kolko", [] { TKucykManager::kolko = startupObjectsLoad("gfx/kolko.png"); }},
      {"TKucyk.czas", [] { TKucyk::czas.fill(0); }},
      {"TProfileManager.listaProfili", [] { TProfileManager::listaProfili.clear(); }},
      {"TZachcianka.images", [] { clearAll(TZachcianka::images); }},
      {"TZachcianka.ikonki", [] { clearAll(TZachcianka::ikonki); }},
      {"TZachcianka.frames",
       [] {
         // frames is a table of tables, so each row is cleared on its own and the inner elements
         // become empty.
         for (auto& row : TZachcianka::frames) clearAll(row);
       }},
      {"TZachcianka.gadka", [] { clearAll(TZachcianka::gadka); }},
      {"TZachcianka.trescZachcianki", [] { clearAll(TZachcianka::trescZachcianki); }},
      {"TPanel.pGFX", [] { clearAll(TPanel::pGFX); }},
      {"TPilka.cien",
       [] { TPilka::cien = startupObjectsLoad("gfx/elements/pilka/cien-pilka.png"); }},
      {"TSuwak.gornyWskaznikSuwaka", [] { clearAll(TSuwak::gornyWskaznikSuwaka); }},
      {"TSuwak.dolnyWskaznikSuwaka", [] { clearAll(TSuwak::dolnyWskaznikSuwaka); }},
      {"TSuwak.poleSuwaka", [] { clearAll(TSuwak::poleSuwaka); }},
      {"TSuwak.suwak", [] { clearAll(TSuwak::suwak); }},
      {"TInfoSlubu.obraczka",
       [] { TInfoSlubu::obraczka = startupObjectsLoad("gfx/sklep/upominki/obraczka.png"); }},
      {"TInfoSlubu.pierscionek",
       [] { TInfoSlubu::pierscionek = startupObjectsLoad("gfx/sklep/upominki/zareczynowy.png"); }},
      {"TNutka.img", [] { TNutka::img = startupObjectsLoad("gfx/elements/slub/nutka.png"); }},
      // Filtered and mipmapped, not masked.
      {"TZzz.img", [] { TZzz::img = startupObjectsLoad("gfx/gui/z.png", 6); }},
      {"TRakieta.listaWyrzutni", [] { TRakieta::listaWyrzutni.clear(); }},
      {"TWyrzutnia.img1",
       [] { TWyrzutnia::img1 = startupObjectsLoad("gfx/elements/slub/armata.png"); }},
      {"TWyrzutnia.img2",
       [] { TWyrzutnia::img2 = startupObjectsLoad("gfx/elements/slub/armata2.png"); }},
      {"TKonfetti.img", [] { clearAll(TKonfetti::img); }},
      {"TChmura.img", [] { clearAll(TChmura::img); }},
      {"TKarta.img", [] { clearAll(TKarta::img); }},
      {"TKarta.kartaGfx", [] { clearAll(TKarta::kartaGfx); }},
  };
  return steps;
}

// start.cpp runs this stage first, before the folders, settings and language are set up and before
// the graphics mode is opened. The picture loads in this table therefore happen with neither in
// place, and a step that depends on one of them belongs in a later stage.
void createClassLevelState() { runSteps(classLevelStateSteps()); }

// ---- Program-wide objects and lists -------------------------------------------------

const std::vector<StartupStep>& sharedObjectSteps() {
  // Most entries empty a list that already exists as a global. Only songManager, c3d and cel are
  // created through make, so only these three enter the release record. The pony list is emptied
  // by wyczyscKucyki rather than by a plain clear.
  static const std::vector<StartupStep> steps = {
      {"songManager", [] { make(songManager); }},
      {"ShowMousePointer",
       [] {
         // Once per process, however often the stage runs.
         static bool registered = false;
         // releaseMadeObjects does not touch this flag, so running the stage again after a release
         // still adds no second callback.
         if (registered) return;
         // Set before the registration, so the flag is already up should the stage be entered
         // again from there.
         registered = true;
         // The lambda drops the int that ShowMousePointer returns, leaving a callback without a
         // result.
         plat::onEnd([] { ShowMousePointer(); });
       }},
      {"SparkList", [] { SparkList.clear(); }},
      {"sparkImages", [] { clearAll(sparkImages); }},
      {"listaDekorow", [] { listaDekorow.clear(); }},
      {"listaRoslin", [] { listaRoslin.clear(); }},
      {"listaPlam", [] { listaPlam.clear(); }},
      {"listaTraw", [] { listaTraw.clear(); }},
      {"listaKonstrukcji", [] { listaKonstrukcji.clear(); }},
      {"listaPodlog", [] { listaPodlog.clear(); }},
      {"listaPlotkow", [] { listaPlotkow.clear(); }},
      {"listaZbieractwa", [] { listaZbieractwa.clear(); }},
      {"listaSpecjalnych", [] { listaSpecjalnych.clear(); }},
      {"listaScenerii", [] { listaScenerii.clear(); }},
      {"listaStajni", [] { listaStajni.clear(); }},
      {"listaChodnikow", [] { listaChodnikow.clear(); }},
      {"c3d", [] { make(c3d); }},
      {"listaKucykow", [] { wyczyscKucyki(); }},
      {"listaZywnosci", [] { listaZywnosci.clear(); }},
      {"listaRzeczyOsobistych", [] { listaRzeczyOsobistych.clear(); }},
      {"listaZabawek", [] { listaZabawek.clear(); }},
      {"listaInnychArtykulow", [] { listaInnychArtykulow.clear(); }},
      {"listaUpominkow", [] { listaUpominkow.clear(); }},
      {"listaLecacychZakupow", [] { listaLecacychZakupow.clear(); }},
      {"listaSlubow", [] { listaSlubow.clear(); }},
      {"listaOdwiedzin", [] { listaOdwiedzin.clear(); }},
      {"listaFarm", [] { listaFarm.clear(); }},
      {"listaLTekstow", [] { listaLTekstow.clear(); }},
      {"listaKropli", [] { listaKropli.clear(); }},
      {"listaRozpryskow", [] { listaRozpryskow.clear(); }},
      {"listaBelek", [] { listaBelek.clear(); }},
      {"listaLog", [] { listaLog.clear(); }},
      {"listaDan", [] { listaDan.clear(); }},
      {"listaSerduszek", [] { listaSerduszek.clear(); }},
      {"listaKonfetti", [] { listaKonfetti.clear(); }},
      {"listaRakiet", [] { listaRakiet.clear(); }},
      {"listaDymkow", [] { listaDymkow.clear(); }},
      {"listaFirekow", [] { listaFirekow.clear(); }},
      {"listaSwiatelek", [] { listaSwiatelek.clear(); }},
      {"listaNutek", [] { listaNutek.clear(); }},
      {"listaZebranych", [] { listaZebranych.clear(); }},
      {"listaZzz", [] { listaZzz.clear(); }},
      {"listaTeksciorow", [] { listaTeksciorow.clear(); }},
      {"cel", [] { make(cel); }},
      {"listaZawodow", [] { listaZawodow.clear(); }},
      {"listaNewsow", [] { listaNewsow.clear(); }},
      {"listaDzisiajKonkurs", [] { listaDzisiajKonkurs.clear(); }},
      {"listaDzisiajWyscigi", [] { listaDzisiajWyscigi.clear(); }},
      {"listaDzisiajKarty", [] { listaDzisiajKarty.clear(); }},
      {"listaWynikowKonkurs", [] { listaWynikowKonkurs.clear(); }},
      {"listaWynikowWyscigi", [] { listaWynikowWyscigi.clear(); }},
      {"listaTekstowWeselnych", [] { listaTekstowWeselnych.clear(); }},
      {"listaZakladow", [] { listaZakladow.clear(); }},
      {"listaImion", [] { listaImion.clear(); }},
      {"spektakleRodzinne", [] { spektakleRodzinne.clear(); }},
      {"sztukiTeatralne", [] { sztukiTeatralne.clear(); }},
      {"komedie", [] { komedie.clear(); }},
      {"dramaty", [] { dramaty.clear(); }},
      {"listaWody", [] { listaWody.clear(); }},
      {"listaNawozu", [] { listaNawozu.clear(); }},
      {"listaKaw", [] { listaKaw.clear(); }},
      {"listaLekarstw", [] { listaLekarstw.clear(); }},
      {"listaScenariuszy", [] { listaScenariuszy.clear(); }},
      {"listaPorad", [] { listaPorad.clear(); }},
      {"listaHintow", [] { listaHintow.clear(); }},
      {"listaStrzalek", [] { listaStrzalek.clear(); }},
      {"creditTeksty", [] { creditTeksty.clear(); }},
      {"listaAnimacji", [] { listaAnimacji.clear(); }},
      {"listaSlow", [] { listaSlow.clear(); }},
      {"listaQuestowD", [] { listaQuestowD.clear(); }},
      {"listaZdazen", [] { listaZdazen.clear(); }},
      {"listaTrofeow", [] { listaTrofeow.clear(); }},
      {"listaSmakolykow", [] { listaSmakolykow.clear(); }},
  };
  return steps;
}

// Running this again empties the lists and replaces the three made objects, so whatever the lists
// held until then is dropped from them.
void createSharedObjects() { runSteps(sharedObjectSteps()); }

// ---- Screen and manager objects -----------------------------------------------------

const std::vector<StartupStep>& firstScreenObjectSteps() {
  // Table order is construction order. On a first run the constructor of farma finds maingui,
  // zBuffer and mouse already made, while kucykManager, the next entry, has not been made yet.
  // Before moving a line, check which globals the constructors on both sides of it read.
  static const std::vector<StartupStep> steps = {
      {"maingui", [] { make(maingui); }},
      {"zBuffer", [] { make(zBuffer); }},
      {"mouse", [] { make(mouse); }},
      {"farma", [] { make(farma); }},
      {"kucykManager", [] { make(kucykManager); }},
      {"garderoba", [] { make(garderoba); }},
      {"gornegui", [] { make(gornegui); }},
      {"deltatime", [] { make(deltatime); }},
      {"Sklep", [] { make(Sklep); }},
      {"WorldTime", [] { make(WorldTime); }},
      {"Wyjscie", [] { make(Wyjscie); }},
      {"odwiedziny", [] { make(odwiedziny); }},
      {"budowanie", [] { make(budowanie); }},
      {"konstrukt", [] { make(konstrukt); }},
      {"Teksty", [] { make(Teksty); }},
      {"kalendarz", [] { make(kalendarz); }},
      {"KasaGracza", [] { make(KasaGracza); }},
      {"PanelKonkursu", [] { make(PanelKonkursu); }},
      {"panelKucykow", [] { make(panelKucykow); }},
      {"wybierzJedzenie", [] { make(wybierzJedzenie); }},
      {"Deszcz", [] { make(Deszcz); }},
      {"konsola", [] { make(konsola); }},
  };
  return steps;
}

// start.cpp calls this after the step that sets up folders, settings and language, so the
// constructors here run with that step done.
void createFirstScreenObjects() { runSteps(firstScreenObjectSteps()); }

// Holds several objects that start.cpp later uses through the pointer without a null test:
// loadScreen, globalSnd, pasek, profileManager and mainMenu. Their entries must therefore have run
// before those start-up steps. A new object goes after the ones its constructor reads, which also
// means it is released before them.
const std::vector<StartupStep>& remainingScreenObjectSteps() {
  static const std::vector<StartupStep> steps = {
      {"parkGui", [] { make(parkGui); }},
      {"panelRozmowy", [] { make(panelRozmowy); }},
      {"przedmioty", [] { make(przedmioty); }},
      {"restauracja", [] { make(restauracja); }},
      {"ofiarowanie", [] { make(ofiarowanie); }},
      {"organizowanieSlubu", [] { make(organizowanieSlubu); }},
      {"zaslubiny", [] { make(zaslubiny); }},
      {"wesele", [] { make(wesele); }},
      {"weseleGui", [] { make(weseleGui); }},
      {"statystyki", [] { make(statystyki); }},
      {"ciaza", [] { make(ciaza); }},
      {"gazeta", [] { make(gazeta); }},
      {"placZabaw", [] { make(placZabaw); }},
      {"skatepark", [] { make(skatepark); }},
      {"biblioteka", [] { make(biblioteka); }},
      {"kawiarnia", [] { make(kawiarnia); }},
      {"dyskoteka", [] { make(dyskoteka); }},
      {"teatr", [] { make(teatr); }},
      {"zaproszenie", [] { make(zaproszenie); }},
      {"zatrudnijKucyka", [] { make(zatrudnijKucyka); }},
      {"apteka", [] { make(apteka); }},
      {"narodzinyKucyka", [] { make(narodzinyKucyka); }},
      {"profileManager", [] { make(profileManager); }},
      {"konkursPieknosci", [] { make(konkursPieknosci); }},
      {"scenariusze", [] { make(scenariusze); }},
      {"podreczneMenu", [] { make(podreczneMenu); }},
      {"mainMenu", [] { make(mainMenu); }},
      {"globalSnd", [] { make(globalSnd); }},
      {"loadScreen", [] { make(loadScreen); }},
      {"gameMenu", [] { make(gameMenu); }},
      {"ekranSnu", [] { make(ekranSnu); }},
      {"pasek", [] { make(pasek); }},
      {"magazyn", [] { make(magazyn); }},
      {"memoryGame", [] { make(memoryGame); }},
      {"nowyItem", [] { make(nowyItem); }},
      {"tutorial", [] { make(tutorial); }},
      {"miniMap", [] { make(miniMap); }},
      {"stawiacz", [] { make(stawiacz); }},
      {"credits", [] { make(credits); }},
      {"krzyzowka", [] { make(krzyzowka); }},
      {"tworzenie", [] { make(tworzenie); }},
      {"wynikiKonkursu", [] { make(wynikiKonkursu); }},
      {"questyD", [] { make(questyD); }},
      {"dancing", [] { make(dancing); }},
      {"zdazenia", [] { make(zdazenia); }},
      {"rzucanie", [] { make(rzucanie); }},
      {"trofea", [] { make(trofea); }},
      {"kupnoKiosk", [] { make(kupnoKiosk); }},
      {"dajTrofeum", [] { make(dajTrofeum); }},
  };
  return steps;
}

// The last of the four creating stages: on return, every global named in the tables has been
// through its step. start.cpp only then opens the graphics mode and loads fonts and sounds, so the
// constructors run here come before all of that.
void createRemainingScreenObjects() { runSteps(remainingScreenObjectSteps()); }

// Resets the globals in reverse order, so an object goes before the ones that were there when it
// was built. After a full start-up dajTrofeum goes first and songManager last. Only the global's
// own reference is dropped: an object that is also held elsewhere lives on. The lists and the
// class-level pictures are not on record and keep their contents.
void releaseMadeObjects() {
  auto& made = madeObjects();
  // A destructor reached from here must not run a stage, because a new entry in the record could
  // move the vector while this loop is walking it.
  for (auto it = made.rbegin(); it != made.rend(); ++it) it->second();
  // With the record empty, a second release in a row does nothing, and the next run of the stages
  // records its own order from the start.
  made.clear();
}

// Replaces the former observer for all four stages. Do not call it from inside the observer, since
// the assignment destroys the function that is still running.
void setStartupStepObserver(std::function<void(const std::string&)> observer) {
  startupStepObserver = std::move(observer);
}
