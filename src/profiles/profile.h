// A player's profile: its names, its saved game in memory and on disk, and where its game
// resumes. SaveProfile and LoadProfile are the one writer and reader of saved games.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/tsc/tsc_api.h"

struct LoadState;

class TProfile {
 public:
  // What LoadProfile found wrong with the file (bladOdczytu): there was none, it held text
  // the reader could not take, it lacked part of what a whole save holds, or something
  // stands at its name that cannot be read (a file this process may not read, a folder):
  // that is left as it is, and no save of the profile writes over it. kLoadFailed: the load
  // could not finish (memory, or any other error); what it had made is gone and the file
  // was kept as a copy.
  enum ReadFault {
    kReadWhole = 0,
    kUnopenable = 1,
    kReadErrors = 2,
    kLossy = 3,
    kUnreadable = 4,
    kLoadFailed = 5
  };

  TProfile() = default;
  virtual ~TProfile() = default;

  std::string name = "new profile";
  // The save's name inside the "profiles" folder.
  std::string fileName = "new.prof";
  // The save of the last save or load.
  TSCFilePtr zapis;
  // "FARMA", "PARK<n>", "WESELE", or "" for a profile without a game.
  std::string miejsceStartu;
  // Game minute of the last save or load.
  float czasGry = 0;
  // The last load's fault; a file read with errors or losses was first kept as a copy
  // (<fileName>.bad, .bad.1, ...).
  int bladOdczytu = kReadWhole;
  // For the player after a load that was not whole: the profile, what could not be read
  // and where the file is kept. Empty after a whole load.
  std::string loadMessage;
  // For the player after a save that failed: the file and why. Empty after a save that
  // succeeded.
  std::string saveMessage;

  virtual int set(const std::string& newName, const std::string& newFileName);
  // 1 when more than 5 game minutes passed since the last save or load, with ponies in the
  // game and outside the tutorial.
  virtual int wartoZapisac();
  // 1 while the game holds a pony.
  virtual int grywalny();
  // Writes the game (kind "pelny") or only the kind. 0 when written; -1 when the file could
  // not be written, or stands there unreadable to the game: the old file stays whole and
  // czasGry keeps its value.
  virtual int SaveProfile(const std::string& kind, const std::string& place);
  // Reads the saved game back; the saved place, "" for a file holding no game. A file that
  // cannot be opened or read whole gives the profile without a game (bladOdczytu tells).
  // Nothing the reading and the rebuilding of the game throw leaves it: a load that cannot
  // finish leaves a new empty farm. Letting the half-made game go goes on without memory;
  // any other error there is a fault of the game, left to the handler at the top.
  virtual std::string LoadProfile(int, int showNotice, int tickLoadScreen);

  // myDocsFolder + "/profiles/" + fileName.
  std::string path() const;

 private:
  // LoadProfile's reading of the file and rebuilding of the game: the saved place. `bytes`
  // gets the file's bytes, `start` the clock at the full load's start; `gameGone` runs
  // once the game before it has been let go.
  std::string readGame(const std::string& file, std::string& bytes, int tickLoadScreen, int& start,
                       const std::function<void()>& gameGone);
  // Keeps the file's bytes as a copy and words loadMessage.
  void keepLossyLoad(const LoadState& s, const std::string& bytes, bool readErrors, bool game);
  // The same for a load that could not finish: the reason is the text under `reasonKey`, or
  // else `what`. Where even that finds no memory, the message is `noMemoryLeft`, worded
  // before the load.
  void keepFailedLoad(const std::string& bytes, const char* reasonKey, const char* what,
                      std::string& noMemoryLeft);
  // The closing steps of every load: the stamp, the notice fading out, the saved place, the
  // farm's first frame.
  void endLoad(const std::string& result, int showNotice, int start);
};

// The per-user folder's "profiles" folder.
std::string profilesFolder();

// A text of group "Teksty::profileManager" with "%1", "%2", ... replaced by the values.
std::string profileMessage(const char* key, const std::vector<std::string>& values = {});
// Values put into a message for the player's message window: a name (a profile's, a
// file's) and a path, the home folder shown as "~". fitMessage keeps them whole where the
// message fits above the window's buttons; where it does not, it leaves out a path's first
// folders and cuts names in the middle, the widest first.
std::string nameValue(const std::string& name);
std::string pathValue(const std::string& path);
// The message as the window shows it; a path breaks after a '/' wherever the window's text
// column must break it (breakablePath).
std::string fitMessage(const std::string& text);
// A path alone as the message window shows it.
std::string messagePath(const std::string& path);
// Why a save leaves what stands at `path` alone, for the player: a folder, a file the game
// may not read, or something that is no file.
std::string heldReason(const std::string& path);
// What the player is told when a save of `profile` (null: none) failed.
std::string saveFailedMessage(const TProfile* profile);
