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
  // Writes the profile's game; nothing is written yet.
  virtual int SaveProfile(const std::string& kind, const std::string& place);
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

  // Reads the profile index; there is none yet.
  virtual int setup();
  // Start-up check: without a current profile, the splash, then the chooser; 514.
  virtual int check();
  virtual int draw();
};

extern std::shared_ptr<TProfileManager> profileManager;

// Loading progress lines; the game shows none, so they are dropped.
int wypisz(const std::string& text);
