/*
 * Measures the time between Update() calls and turns it into a speed factor, so movement keeps its
 * pace at varying frame rates. Update() must run once per frame before CurrDelta() is read.
 */
#include "foundation/gfx/deltatime.h"

#include <algorithm>

#include "platform/clock.h"

std::list<TDeltaTime*> TDeltaTime::DeltaTList;
std::shared_ptr<TDeltaTime> deltatime;
float delta = 0;

TDeltaTime::TDeltaTime() { DeltaTList.push_back(this); }

TDeltaTime::~TDeltaTime() { DeltaTList.remove(this); }

std::shared_ptr<TDeltaTime> TDeltaTime::Create(float fps) {
  auto t = std::make_shared<TDeltaTime>();
  t->dFps = fps;
  t->dDelta = 1000.0f / fps;
  return t;
}

// The destructor removes the timer again, which does nothing once it is off the list.
int TDeltaTime::Destroy() {
  DeltaTList.remove(this);
  return 0;
}

int TDeltaTime::Update() {
  CurrTime = plat::millis();
  ElapsedTime = CurrTime - OldTime;
  // The clock is monotonic; a stepped-back fake clock must still never run time backwards.
  ElapsedTime = std::clamp(ElapsedTime, 0, 60);
  OldTime = CurrTime;
  // The frame that passes the one-second mark publishes the count and is not counted itself.
  if (CurrTime > CheckTime) {
    CheckTime = CurrTime + 1000;
    CurrFps = FPSCounter;
    FPSCounter = 0;
  } else {
    FPSCounter += 1;
  }
  return 0;
}

int TDeltaTime::FPS() { return CurrFps; }

float TDeltaTime::CurrDelta() {
  // No target rate yet: nothing should move.
  if (dDelta == 0) return 0;
  // At 50 fps dDelta is 20, so a 25 ms frame gives 1.25.
  return static_cast<float>(ElapsedTime) / dDelta;
}

int TDeltaTime::SetFPS(float fps) {
  dFps = fps;
  dDelta = 1000.0f / dFps;
  return 0;
}

void moveToward(float& value, float target, float step) {
  if (value < target) {
    value += step;
    if (value > target) value = target;
  } else if (value > target) {
    value -= step;
    if (value < target) value = target;
  }
}
