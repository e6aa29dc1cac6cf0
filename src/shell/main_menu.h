// The main menu: the outermost loop of the game. New game, play, settings, profiles and
// quit over a full-screen picture, with the title song and a black veil that fades.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TAudioStream;
class TKucyk;
class TMenu;

// Given to start when the profile chooser already showed the menu: no fade-in.
extern const char* const kNoFadeMarker;

class TMainMenu {
 public:
  // Button ids.
  enum { kPlay = 1, kSettings = 2, kNewGame = 3, kQuit = 4, kProfiles = 5 };

  std::shared_ptr<plat::Image> img;
  std::shared_ptr<TMenu> butt;
  // Black veil: 0 none, 1 black.
  float fade = 0;
  float dFade = 0;
  std::string miejsce;
  // Empty until the title music first starts.
  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;
  // Once the veil is black: 0 the loop ends, 1 the game is entered.
  int cel = 0;

  virtual ~TMainMenu() = default;

  virtual int setup();
  // A new game from the scenario file (or, for "", the one picked on the scenario screen);
  // a given pony lends its looks to the first own pony.
  virtual int startNewGame(const std::string& fileName, const std::shared_ptr<TKucyk>& pony);
  // Runs until the player quits and the veil has closed.
  virtual int start(const std::string& marker);
  // Runs the game in memory from where it was left; a non-zero flag shows the follow-up tip.
  virtual int jedziem(int flag);
  virtual int draw();
  virtual int update();
  virtual int updateMusic();
  virtual int playMusic();
  virtual int stopMusic();

  // Enters the game once the veil is black, then starts the follow-up game when the
  // tutorial has just been completed for the first time.
  int wejdzDoGry();
  bool tutorialCompleted() const;
};

extern std::shared_ptr<TMainMenu> mainMenu;

// myDocsFolder + "/tutorial-played.txt"; it only counts by its existence.
std::string tutorialMarkerPath();
bool tutorialPlayed();
// Writes the marker; false (after one line) when it cannot.
bool writeTutorialMarker();
// What Play does before it enters the farm, also for a game loaded while the farm runs: the
// random events drawn anew from the game's clock, the 3D states on, and the farm's veil and
// fade target from the profile's start place (the park or the wedding party at once).
void prepareFarmEntry();
// The park map a place string such as "PARK2" names; 0 for "PARK" or a number out of range.
int parkNumberOf(const std::string& place);

// The current profile as the menu and its windows use it; nothing while none is chosen.
bool profileChosen();
std::string profileName();
// Where the game in memory was left ("FARMA", "PARK<n>", "WESELE" or "").
std::string profilePlace();
void setProfilePlace(const std::string& place);
// Full save of the current profile's game: 0 saved (or no profile), -1 not saved.
int saveProfileGame();
// A saved game keeps no toy that waits to be placed, only its price as money. After a save
// with such toys the player reads this notice (empty when there were none).
std::string unplacedToysNotice();
// Shows that notice over the place's scene when there is one.
void tellUnplacedToys(const std::string& place);
