// The profile chooser. So far: its drawing hook, which draws nothing yet.
#pragma once
#include <memory>

class TProfileManager {
 public:
  virtual ~TProfileManager() = default;
  virtual int draw();
};

extern std::shared_ptr<TProfileManager> profileManager;
