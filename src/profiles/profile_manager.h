// The profile chooser. So far a stand-in: no profiles exist yet, so the check shows the
// splash and reports that the chooser ran.
#pragma once
#include <memory>

class TProfileManager {
 public:
  // What check() returns when no saved game was loaded and the chooser ran.
  static constexpr int kChooserRan = 514;

  virtual ~TProfileManager() = default;

  // Reads the profile index; there is none yet.
  virtual int setup();
  // Start-up check: without a current profile, the splash, then the chooser; 514.
  virtual int check();
  virtual int draw();
};

extern std::shared_ptr<TProfileManager> profileManager;
