// The profile chooser. So far a stand-in: no profiles exist yet, so the check shows the
// splash and reports that the chooser ran.
#pragma once
#include <list>
#include <memory>
#include <string>

// A player's profile. So far: its name and where its game in memory was left.
class TProfile {
 public:
  virtual ~TProfile() = default;
  std::string name;
  // "FARMA", "PARK<n>", "WESELE", or "" for a profile without a game.
  std::string miejsceStartu;
  // Writes the profile's game: 0 when written; nothing is written yet.
  virtual int SaveProfile(const std::string& kind, const std::string& place);
  // Reads the profile's saved game: its start place, or "" when nothing was read.
  virtual std::string LoadProfile(int notice, int loadScreen, int quiet);
};

class TProfileManager {
 public:
  // What check() returns when no saved game was loaded and the chooser ran.
  static constexpr int kChooserRan = 514;

  virtual ~TProfileManager() = default;

  // Every profile of the index, in its order; empty until profiles exist.
  static std::list<std::shared_ptr<TProfile>> listaProfili;

  // The chosen profile; null while none is chosen.
  std::shared_ptr<TProfile> actProfile;
  // Opacity of the loading or saving notice and its target.
  float fade2 = 0;
  float dFade2 = 0;

  // Stops the music and fades the loading (0) or saving (1) notice toward dFade2.
  virtual int przedLadowanie(int saving);

  // Reads the profile index; there is none yet.
  virtual int setup();
  // Start-up check: without a current profile, the splash, then the chooser; 514.
  virtual int check();
  // The profile chooser; "" opens it from the main menu.
  virtual int start(const std::string& marker);
  virtual int draw();
};

extern std::shared_ptr<TProfileManager> profileManager;

// Loading progress lines; the game shows none, so they are dropped.
int wypisz(const std::string& text);
// Every pony of the player gets an acquaintance record (level 5) of each other pony of the
// player it does not know yet.
int sprawdzRodzine();
