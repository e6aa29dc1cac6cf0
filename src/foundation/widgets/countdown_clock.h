// Countdown clocks: whole seconds down to zero, one second off per poll once a second of
// the millisecond clock has passed, shown as M:SS from a digit strip.
#pragma once
#include <array>
#include <memory>

#include "foundation/gfx/dim.h"
#include "foundation/widgets/gui_object.h"

// The base clock does nothing.
class TClock : public TGuiObject {
 public:
  float seconds = 0;
  // Millisecond-clock time at which the current second runs out.
  float secondsEnd = 0;

  virtual int Set(int /*n*/) { return 0; }
  virtual int Start() { return 0; }
  virtual int Stop() { return 0; }
  virtual int Stopped() { return 0; }
  virtual int Draw() { return 0; }
  virtual int State() { return 0; }
};

class TAnimClock : public TClock {
 public:
  // Frames 0-9 the digits, frame 10 the separator.
  std::shared_ptr<plat::Image> image;
  std::shared_ptr<TDim> dim;

  int Set(int n) override;
  // Times the current second afresh; the time left stays.
  int Start() override;
  int Stop() override;
  int Stopped() override;
  int Draw() override;
  // Takes at most one second off per call.
  int State() override;
  // Frames drawn for the time left, in drawing order: units of seconds, tens of seconds,
  // the separator, minutes.
  std::array<int, 4> Digits() const;

  // source: a path or a pixmap, cut into `frames` cells side by side. A strip that does not
  // load or a frame count below 1 leaves the clock without an image (it draws nothing).
  static std::shared_ptr<TAnimClock> Create(const GuiObject& source, std::shared_ptr<TDim> dim,
                                            int frames);
};
