/*
 * Runs the menu's frame loop in start() and everything it leads to. Two shared values carry a
 * choice from a button to its effect: dFade is where the veil is heading, and cel says what
 * happens once it is fully black. startNewGame() fills the game in memory and closes the veil;
 * wejdzDoGry() then runs the farm inside the menu's own loop and comes back to it. setup() has to
 * come before start(), since it loads the picture and makes the buttons. The free functions wrap
 * the current profile, so that callers need no null checks.
 */
#include "shell/main_menu.h"

#include <string_view>

#include "economy/konstrukt.h"
#include "farm/farma.h"
#include "farm/stawiacz.h"
#include "farm/swiatelko.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/places/places.h"
#include "foundation/sound/music.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/info.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/still_frame.h"
#include "platform/textfile.h"
#include "ponies/kucyk.h"
#include "profiles/game_reset.h"
#include "profiles/profile_manager.h"
#include "shell/fonts.h"
#include "shell/save_question.h"
#include "shell/scenariusze.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "shell/ustawienia.h"
#include "world/gazeta.h"
#include "world/questy.h"
#include "world/world_time.h"
#include "world/zdazenia.h"

std::shared_ptr<TMainMenu> mainMenu;

// start() compares this by content. Other strings given to it are stored in miejsce as a place, so
// no place may bear this text.
const char* const kNoFadeMarker = "VJMIMEQXWBZFPWFAT";

namespace {

using plat::keys::kEscape;
// Exclusive bound: map numbers 0 to 2 are accepted.
constexpr int kMenuParkMaps = 3;
// The greeting is centred on x 405: this wide it keeps 15 pixels off the left edge and 5
// off the right one.
constexpr int kGreetingRoom = 780;

std::string menuDir() { return "gfx/gui/mainmenu/lang/" + lang; }

void clearMouse() {
  if (mouse) mouse->clearMouse();
}

// The game in memory has a pony of the player's own; strangers alone are no game.
bool grywalny() {
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0) return true;
  // An empty list ends here too, so having no ponies at all also counts as nothing to play.
  return false;
}

// A farm file that gave the player no pony: one line and a message naming it.
void noOwnPony(const std::string& path) {
  const std::string text = "The farm " + path + " has no pony of yours.";
  plat::print(text);
  TInfo().start(nullptr, text, "MENU");
}

}  // namespace

std::string tutorialMarkerPath() { return myDocsFolder + "/tutorial-played.txt"; }

// Without a user folder this is false, and New Game then starts the tutorial scenario instead of
// opening the scenario list.
bool tutorialPlayed() {
  return haveUserFolder() && plat::fileType(tutorialMarkerPath()) != plat::kNoFile;
}

bool writeTutorialMarker() {
  if (haveUserFolder() && plat::saveTextAtomic(tutorialMarkerPath(), "tutorial played!"))
    return true;
  plat::print("Cannot write the tutorial marker " + tutorialMarkerPath());
  return false;
}

// Only the last character is read: "PARK2" gives '2' - '0' = 2, "PARK" ends in a letter and gives
// 0, and "PARK7" is past the last map and gives 0 as well.
int parkNumberOf(const std::string& place) {
  if (place.empty()) return 0;
  const char last = place.back();
  if (last < '0' || last > '9') return 0;
  const int n = last - '0';
  return n < kMenuParkMaps ? n : 0;
}

// Both pointers can be null. The helpers below ask this first and only then reach through
// actProfile.
bool profileChosen() { return profileManager && profileManager->actProfile; }

std::string profileName() { return profileChosen() ? profileManager->actProfile->name : ""; }

std::string profilePlace() {
  return profileChosen() ? profileManager->actProfile->miejsceStartu : "";
}

void setProfilePlace(const std::string& place) {
  if (profileChosen()) profileManager->actProfile->miejsceStartu = place;
}

// Having no profile counts as success, because TPytanie treats a non-zero result as a failed save
// and shows a message.
int saveProfileGame() {
  return profileChosen() ? profileManager->actProfile->SaveProfile("pelny", "") : 0;
}

std::string unplacedToysNotice() {
  const long long value = stawiacz ? stawiacz->pendingValue() : 0;
  // The empty string is the signal for tellUnplacedToys() to open no window. For a value of 250
  // the notice ends in "250 $.".
  if (value <= 0) return "";
  const std::string text =
      Teksty ? GetTSCStringKey(Teksty, "Teksty::profileManager", "zwrotZabawek", 0) : "";
  return text + std::to_string(value) + " $.";
}

void tellUnplacedToys(const std::string& place) {
  const std::string text = unplacedToysNotice();
  if (text.empty()) return;
  TInfo notice;
  notice.start(nullptr, text, place);
}

int TMainMenu::setup() {
  img = plat::loadImage(menuDir() + (lang == "eng" ? "/main.jpg" : "/main.png"));
  butt = std::make_shared<TMenu>();
  struct Entry {
    int id;
    const char* image;
    int y;
  };
  // The ids are what butt->State() hands to the switch in start(). The rows stand 53 or 54 pixels
  // apart on screen, in the order of y and not of this table: kProfiles (325) lies above kQuit
  // (379).
  static constexpr Entry kButtons[] = {{kNewGame, "/main_03.png", 165},
                                       {kPlay, "/main_04.png", 219},
                                       {kSettings, "/main_06.png", 272},
                                       {kQuit, "/main_12.png", 379},
                                       {kProfiles, "/main_10.png", 325}};
  // The pictures are tested in the first pass only. The printed number is the position in the list
  // counted from 1, so "NULL 3" means that main_06.png did not load.
  bool reported = false;
  for (const auto& e : kButtons) {
    butt->AddItem(CreateAnimButton(e.id, menuDir() + e.image, {0, 1},
                                   CreateDim(277, static_cast<float>(e.y), 0, 0, 0, 1, 1, 0), 1));
    if (!reported) {
      reported = true;
      const char* checked[] = {"/main_03.png", "/main_04.png", "/main_06.png",
                               "/main_12.png", "/main_10.png", "/main.png"};
      for (int i = 0; i < 6; ++i)
        if (!plat::loadImage(menuDir() + checked[i])) plat::print("NULL " + std::to_string(i + 1));
    }
  }
  fade = 0;
  dFade = 0;
  return 0;
}

// Returns 0 with a new game in memory and the veil told to close, or -1 with cel back at 0 when
// there is no game to enter.
int TMainMenu::startNewGame(const std::string& fileName, const std::shared_ptr<TKucyk>& pony) {
  std::string file = fileName;
  while (true) {
    if (file.empty() && scenariusze) file = scenariusze->start();
    if (file.empty()) {
      // Play sets cel to 1 before it calls this. Nothing was picked, so that is taken back, and
      // the menu carries on because dFade was not touched.
      cel = 0;
      return -1;
    }
    if (WorldTime) {
      WorldTime->scenariuszFileName = file;
      WorldTime->startNewTime();
      WorldTime->oczyscDni();
      WorldTime->wylosujDni();
      WorldTime->day = 1;
      WorldTime->month = 1;
      WorldTime->year = 1;
    }
    resetGame(Reset::Game);
    if (farma) farma->loadScenario(file, pony);
    // Without a farm nothing was loaded that could be checked, so the loop ends. Otherwise the
    // scenario must have produced an own pony.
    if (!farma || grywalny()) break;
    // Nothing to play: back to the list it came from, or to the menu.
    noOwnPony("dane/scenario/lang/" + lang + "/" + file);
    // Clears what the rejected scenario loaded, so that it does not stay behind as the game in
    // memory.
    resetGame(Reset::Game);
    // Tests the argument, not file: a name fixed by the caller would fail again in the same way,
    // while a picked one can be replaced by another pick.
    if (!fileName.empty()) {
      cel = 0;
      return -1;
    }
    // An empty name makes the next pass open the scenario list again.
    file.clear();
  }
  if (WorldTime && WorldTime->warunek == 4) WorldTime->setupTutorial();
  TTutorialTip::setAll();
  listaStrzalek.clear();
  // A new game starts on the farm, wherever the last one was left.
  setProfilePlace("");
  // The loop in start() enters the game when fade reaches 1. wejdzDoGry() also calls this
  // function, but enters the farm itself and therefore undoes dFade.
  cel = 1;
  dFade = 1;
  // The farm's own veil starts black and opens from there.
  if (farma) {
    farma->fade = 1;
    farma->dFade = 0;
    farma->celPoFade = -1;
  }
  konstrukt = std::make_shared<TKonstrukt>();
  konstrukt->clear();
  if (questyD) questyD->setupEvents();
  if (gazeta) gazeta->wygeneruj(1);
  return 0;
}

void prepareFarmEntry() {
  if (zdazenia) zdazenia->wylosuj();
  if (plat::graphicsOpen()) EnableStates();
  const std::string place = profilePlace();
  // Four characters let "PARK" and "PARK2" match alike. On a shorter or empty place, substr(0, 4)
  // simply returns what there is.
  const std::string head = place.substr(0, 4);
  plat::print("ProfileManager : " + head);
  // With fade and dFade both at 1 the farm's veil is already closed, so the target in celPoFade (1
  // for the park, 500 for the wedding party) is due without a fade-out first.
  if (farma && head == "PARK") {
    farma->dFade = 1;
    farma->fade = 1;
    farma->celPoFade = 1;
    plat::print("PARK");
    if (park) park->numer = parkNumberOf(place);
  }
  if (farma && place == "WESELE") {
    farma->dFade = 1;
    farma->fade = 1;
    farma->celPoFade = 500;
  }
}

int TMainMenu::jedziem(int flag) {
  prepareFarmEntry();
  // After the tutorial the farm shows the follow-up tip once the new game has faded in.
  if (farma) farma->start(flag == 1 ? 58 : 0);
  // Back to the menu's 2D drawing.
  Use2D();
  return 0;
}

// Reads the state of the game just left, so it has to be asked before startNewGame() replaces that
// game.
bool TMainMenu::tutorialCompleted() const {
  return WorldTime && WorldTime->warunek == 4 && WorldTime->lekcja == 3 &&
         WorldTime->krokTutoriala == 8;
}

int TMainMenu::wejdzDoGry() {
  // fade stays at 1 while the game runs, so the menu opens from black when the player returns.
  dFade = 0;
  // Taken before the farm runs. The shared pointer keeps this pony alive through the reset in
  // startNewGame(), which passes it on to the new scenario.
  auto first = listaKucykow.empty() ? nullptr : listaKucykow.front();
  jedziem(0);
  resetGame(Reset::Screens);
  if (tutorialCompleted()) {
    TSwiatelko::destroyAll();
    if (!tutorialPlayed()) {
      // Written before the follow-up game starts, so abandoning that game does not bring it up
      // again. A failed write does not stop it from starting.
      writeTutorialMarker();
      if (startNewGame("singielka.tsc", first) == 0) {
        // startNewGame() has set this to 1. With cel at 0 below and fade still 1, leaving it would
        // make the loop in start() end the menu.
        dFade = 0;
        jedziem(1);
      }
    }
  }
  cel = 0;
  playMusic();
  clearMouse();
  return 0;
}

int TMainMenu::update() {
  // A full fade takes 20 units of delta. start() compares fade with 1 exactly, so the value has to
  // land on its target.
  moveToward(fade, dFade, 0.05f * delta);
  return 0;
}

// Does not flip: start() adds the mouse and ends the frame, and the yes/no windows use this as
// their background.
int TMainMenu::draw() {
  if (img) plat::drawImage(img, 0, 0);
  if (butt) butt->Draw(1);
  plat::setImageFont(fontTytulDuzy);
  if (profileChosen()) {
    std::string hello =
        (Teksty ? GetTSCStringKey(Teksty, "teksty", "powitanie", 0) : std::string()) +
        profileName();
    // A hand-edited index may hold a name of hundreds of characters; only what is drawn
    // is cut.
    if (plat::textWidth(hello) > kGreetingRoom) hello = skrocTekst(hello, kGreetingRoom);
    plat::drawText(hello, static_cast<float>(405 - plat::textWidth(hello) / 2), 550);
  }
  // Drawn last so that the veil covers the buttons and the greeting; the mouse is drawn after it
  // and stays visible.
  if (fade > 0) {
    plat::setBlend(plat::kBlendAlpha);
    plat::setColor(0, 0, 0);
    plat::setAlpha(fade);
    plat::drawRect(0, 0, 800, 600);
  }
  // Restored because whatever is drawn next inherits the colour and alpha.
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  return 0;
}

int TMainMenu::start(const std::string& marker) {
  fade = 1;
  dFade = 0;
  if (marker == kNoFadeMarker) {
    fade = 0;
    miejsce.clear();
  } else {
    miejsce = marker;
  }
  cel = 0;
  bool done = false;
  TSwiatelko::destroyAll();
  Use2D();
  plat::setBlend(plat::kBlendAlpha);
  playMusic();
  if (deltatime) {
    deltatime->Update();
    delta = deltatime->CurrDelta();
  }
  // Clicks made before the menu showed do not count.
  if (butt) butt->State();
  if (mouse) {
    mouse->update();
    mouse->fetchState();
    mouse->Clear();
  }
  if (butt) butt->State();

  // Left alone, the menu shows the same picture frame after frame: it is drawn once and
  // presented again until something in it moves.
  plat::StillFrame frame;
  places::Stay stay("MENU");
  // Windows open from inside the frame; what was struck in them stays there.
  modal::Host host;
  modal::dropEarlierInput();
  while (!done) {
    places::enter("MENU");
    host.frameStart();
    if (mouse) mouse->normalMouse();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    update();
    if (mouse) mouse->update();
    // The click is read before drawing but acted on after frame.end(), so windows open over a
    // finished picture.
    const int id = butt ? butt->State() : 0;
    frame.begin();
    draw();
    if (mouse) mouse->Draw();
    frame.end(-1);
    if (id != 0) modal::clickSound();

    switch (id) {
      case kPlay:
        if (!profileChosen() && profileManager) profileManager->start("");
        // Without a chosen profile there is no game to enter.
        if (profileChosen()) {
          cel = 1;
          if (grywalny()) {
            dFade = 1;
          } else {
            // Only a loaded farm without an own pony deserves the message. An empty list just
            // means that no game exists yet.
            if (!listaKucykow.empty() && profileManager && profileManager->actProfile)
              noOwnPony(profileManager->actProfile->path());
            startNewGame("", nullptr);
          }
        }
        clearMouse();
        break;
      case kSettings:
        if (ustawienia) ustawienia->start("");
        clearMouse();
        break;
      case kNewGame:
        if (!profileChosen() && profileManager) profileManager->start("");
        if (profileChosen()) startNewGame(tutorialPlayed() ? "" : "tutorialscenario.tsc", nullptr);
        clearMouse();
        break;
      case kProfiles:
        if (profileManager) {
          profileManager->start("");
          // Every profile deleted: the chooser asks for a new one.
          if (TProfileManager::listaProfili.empty()) {
            // Drops the deleted profile, so profileChosen() is false if the chooser closes without
            // a new one.
            profileManager->actProfile.reset();
            profileManager->start("");
          }
        }
        playMusic();
        clearMouse();
        break;
      default:
        break;
    }

    if (host.keyHit(kEscape) > 0 || id == kQuit) {
      bool leave = true;
      if (profileChosen()) {
        // start() gives 0 both for "no" and for a successful save; only a failed save keeps the
        // player in the menu.
        auto question = std::make_shared<TPytanie>();
        // A game that could not be saved is not left behind.
        leave = question->start() == 0;
      }
      if (leave) {
        dFade = 1;
        cel = 0;
      }
      clearMouse();
    }

    if (dFade == 1 && fade == 1 && cel == 0) done = true;
    if (dFade == 1 && fade == 1 && cel == 1) wejdzDoGry();
  }
  globalMusicStop();
  return 0;
}

int TMainMenu::updateMusic() {
  if (noMusic != 0) return 0;
  if (muzykaGra == 0)
    playMusic();
  else
    globalMusicUpdate2();
  return 0;
}

int TMainMenu::playMusic() {
  plat::print(std::string(39, '%'));
  // Safe to repeat after each window or game: while muzykaGra is set, the song is not started
  // again.
  if (muzykaGra == 0 && noMusic == 0) {
    muzyka = playMusicStream("sfx/ponys-song4.ogg", 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "TITLE";
  }
  return 0;
}

int TMainMenu::stopMusic() {
  if (muzyka && noMusic == 0) {
    muzyka->stop();
    muzyka->free();
  }
  // Cleared even when no stream was stopped, so the next playMusic() starts the song.
  muzykaGra = 0;
  return 0;
}
