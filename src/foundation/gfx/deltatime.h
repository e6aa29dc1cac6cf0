// Frame timer: milliseconds between frames turned into a speed factor against a
// target frame rate (1.0 at the target rate, at most 60 ms worth of movement a frame).
#pragma once
#include <list>
#include <memory>

class TDeltaTime {
 public:
  int OldTime = 0;
  int ElapsedTime = 0;
  float dFps = 0;
  float dDelta = 0;
  int CurrFps = 0;
  int FPSCounter = 0;
  int CurrTime = 0;
  int CheckTime = 0;

  // Every timer ever made, in order of construction.
  static std::list<TDeltaTime*> DeltaTList;

  TDeltaTime();
  virtual ~TDeltaTime();
  TDeltaTime(const TDeltaTime&) = delete;
  TDeltaTime& operator=(const TDeltaTime&) = delete;

  static std::shared_ptr<TDeltaTime> Create(float fps);
  int Destroy();
  int Update();
  int FPS();
  float CurrDelta();
  int SetFPS(float fps);
};

// The game's timer (made at start-up) and the speed factor of the current frame.
extern std::shared_ptr<TDeltaTime> deltatime;
extern float delta;

// Moves `value` toward `target` by `step` (not negative) without passing it: the per-frame
// fades of the screens.
void moveToward(float& value, float target, float step);
