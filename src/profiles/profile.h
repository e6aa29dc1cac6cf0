// A player's profile: its names, its saved game in memory and on disk, and where its game
// resumes. SaveProfile and LoadProfile are the one writer and reader of saved games.
#pragma once
#include <string>

#include "foundation/tsc/tsc_api.h"

class TProfile {
 public:
  // What LoadProfile found wrong with the file (bladOdczytu).
  enum ReadFault { kReadWhole = 0, kUnopenable = 1, kReadErrors = 2 };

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
  // The last load's fault; a damaged file was first copied to <fileName>.bad.
  int bladOdczytu = kReadWhole;

  virtual int set(const std::string& newName, const std::string& newFileName);
  // 1 when more than 5 game minutes passed since the last save or load, with ponies in the
  // game and outside the tutorial.
  virtual int wartoZapisac();
  // 1 while the game holds a pony.
  virtual int grywalny();
  // Writes the game (kind "pelny") or only the kind. 0 when written; -1 when the file could
  // not be written: the old file stays whole and czasGry keeps its value.
  virtual int SaveProfile(const std::string& kind, const std::string& place);
  // Reads the saved game back; the saved place, "" for a file holding no game. A file that
  // cannot be opened or read whole gives the profile without a game (bladOdczytu tells).
  virtual std::string LoadProfile(int, int showNotice, int tickLoadScreen);

  // myDocsFolder + "/profiles/" + fileName.
  std::string path() const;
};

// The per-user folder's "profiles" folder.
std::string profilesFolder();
