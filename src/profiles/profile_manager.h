// The player profiles: the list and its index file "profiles/profile.tsc", the start-up
// check, the loading notice and the chooser screen in which profiles are chosen, made,
// renamed and deleted.
#pragma once
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/slider/list_scroll.h"
#include "profiles/profile.h"

namespace plat {
class Image;
}
class TPanel;
class TMenu;
class TSuwak;

class TProfileManager {
 public:
  // What check() returns when no saved game was loaded and the chooser ran.
  static constexpr int kChooserRan = 514;
  // Rows of the chooser.
  static constexpr int kRows = 7;

  TProfileManager() = default;
  virtual ~TProfileManager() = default;

  // Every profile of the index, in its order (positions count from 1).
  static std::list<std::shared_ptr<TProfile>> listaProfili;

  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<plat::Image> listwa;
  // The scene behind the chooser; "" for the main menu.
  std::string miejsce;
  float fade = 0;
  float dFade = 0;
  // Opacity of the loading notice and its target.
  float dFade2 = 0;
  float fade2 = 0;
  std::shared_ptr<TMenu> butt;
  std::string title;
  // Position of the chosen profile; 0 none.
  int wybrany = 0;
  // Position of the profile in the top row.
  int nr = 0;
  // The current profile, whose game is played; null while none is.
  std::shared_ptr<TProfile> actProfile;
  // Present while the list holds more than six profiles.
  std::shared_ptr<TSuwak> suwak;

  // Builds the chooser and reads the index.
  virtual int setup();
  // Writes an empty index.
  virtual int stworzProfile();
  // Reads the index into the list; sets actProfile and wybrany.
  virtual int wczytajProfile();
  // One picture of the chooser with its scene behind it; rows are picked only while the
  // chooser's own loop runs.
  virtual int draw();
  virtual int sprawdzSuwak();
  virtual int rysujProfile();
  virtual int drawPro(const std::shared_ptr<TProfile>& profile, int row);
  virtual int update();
  // Start-up: resumes the current profile's game (0) or runs the chooser (514).
  virtual int check();
  // The chooser's loop; always 0.
  virtual int start(const std::string& location);
  // Asks, then deletes the chosen profile and its save.
  virtual int usunProfil();
  // The chosen profile, or null.
  virtual std::shared_ptr<TProfile> getPro();
  // Writes the index whole; 0 when written, -1 when the old index was kept.
  virtual int saveProfiles();
  // Adds a profile and writes its first save and the index; the number of profiles.
  virtual int dodajProfil(const std::string& name);
  // One frame of the loading (0) or saving (else) notice over the main menu.
  virtual int pokazLadowanie(int saving);
  // Stops the music and fades the notice from fade2 to dFade2.
  virtual int przedLadowanie(int saving);
  // Makes the chosen profile current and loads its game; the index is written.
  virtual int wybierz();

  // Loads the current profile's game. While the load runs the index chooses no profile,
  // so a start that ends inside it (no memory, a crash) does not come back to the same
  // load by itself. False when the load could not finish.
  bool loadCurrent(int showNotice, int tickLoadScreen);
  // After a load that could not finish: the profile is no longer current, and the index,
  // written again, chooses none. Its row in the chooser shows it damaged.
  void dropFailedProfile();

  // ---- Windows the manager opens; tests replace them ----
  // A message over the chooser (a failed save, an unreadable saved game).
  virtual void komunikat(const std::string& text);
  // The delete question; 1 for yes.
  virtual int pytanieUsun();
  // The name window; "" when cancelled.
  virtual std::string podajNazwe(const std::string& current, int mustEnter);
  // The splash at start-up.
  virtual void logo();

  // The index file.
  static std::string indexPath();

 private:
  // The top row against the bar's thumb.
  ListScroll scroll_;
  // True while the chooser's own loop draws: only then does a click pick a row.
  bool picking_ = false;
  // The index that stood at start-up could not be read: it is never written in this run.
  bool indexHeld_ = false;
  // Told to the player when the chooser opens next.
  std::string indexMessage_;
  // For the player: why the last saveProfiles failed, naming the file.
  std::string indexFault_;
  // The last choice's load could not finish: the chooser opens again.
  bool chosenLoadFailed_ = false;
  // Shows the save-failed message when the index could not be written.
  void saveIndex();
  // Tells the player when the current profile's game could not be read whole.
  void reportReadFault();
  // Lists `own` (entries of the index, in its order; `chosen` is the chosen one's position
  // in it, -1 for none), then an entry for each save present that none of them names, and
  // writes the index. `bytes`, the index as it stood, is kept as a copy first; `reason` and
  // `outcome` go on the printed line.
  void listWithSaves(const std::vector<std::shared_ptr<TProfile>>& own, int chosen,
                     const std::string* bytes, const std::string& reason,
                     const std::string& outcome);
  // An index that stands but cannot be read: the list is made from the saves, and the
  // index is left as it is.
  void holdIndex();
  // Makes a copy of the listed entry the current profile and marks its position.
  void choose(const std::shared_ptr<TProfile>& entry);
};

extern std::shared_ptr<TProfileManager> profileManager;

// Loading progress lines; the game shows none, so they are dropped.
int wypisz(const std::string& text);
// Every pony of the player gets an acquaintance record (level 5) of each other pony of the
// player it does not know yet.
int sprawdzRodzine();

// ---- File names of profiles ----
// A save name for a display name: letters, digits, blank, "-" and "_" kept, the rest "_",
// "profile" when nothing is left, made unique against the list (ignoring case) and the
// files present ("-2", "-3", ...), then ".prof".
std::string nazwaPliku(const std::string& name);
// True for a name that shows nothing: empty, or only blanks and other characters that
// draw nothing.
bool blankName(const std::string& name);
// True for a name that ends in ".prof", in any case (a file system that ignores case may
// hold "Ann.PROF"), after at least one byte of its own: the ending every save's name has.
bool endsAsSave(const std::string& fileName);
// True for a name of the form saves have: "<name>.prof" inside the profiles folder, never
// the index, a kept copy, a temporary, a hidden name or one holding a path separator.
bool bezpiecznaNazwaPliku(const std::string& fileName);
