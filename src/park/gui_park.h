// The park's bottom bar. So far: an empty set-up.
#pragma once
#include <memory>

class TGuiPark {
 public:
  virtual ~TGuiPark() = default;
  virtual int Setup();
  // Rebuilds the portrait of the park's pony.
  virtual int updateAvatar();
  // The park's heads-up display; windows over the park pass 1.
  virtual int Rysuj(int flag);
};

extern std::shared_ptr<TGuiPark> parkGui;
