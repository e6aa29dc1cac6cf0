// What the modal windows share: the scene drawn behind them, the ponies queued into it,
// the closing of a window, and the seams through which tests drive their loops.
#pragma once
#include <functional>
#include <string>

namespace modal {

// Called at the top of every frame of a modal window's loop, before the frame reads any
// input (tests inject their clicks and keys here).
extern std::function<void()> frameHook;
// Told of every click sound a modal window plays.
extern std::function<void()> clickWatcher;

void frameStart();
void clickSound();
// Queues the ponies whose place is `place` into layer 2, in list order.
void queuePonies(const std::string& place);
// The closing click must not reach the screen below.
void releaseMouse();

}  // namespace modal
