// Where the picture lands inside a bigger (or smaller) window: scaled to fit, centred,
// with black bars on the spare sides. Pure maths so it can be checked without a display.
#pragma once
#include <algorithm>
#include <cmath>

namespace plat {

struct Letterbox {
  int x = 0, y = 0, w = 0, h = 0;  // picture rectangle in window pixels, top-left origin
};

inline Letterbox fitPicture(int outW, int outH, int picW, int picH) {
  Letterbox lb;
  if (outW <= 0 || outH <= 0 || picW <= 0 || picH <= 0) return lb;
  if (outW == picW && outH == picH) return {0, 0, picW, picH};
  double s = std::min(static_cast<double>(outW) / picW, static_cast<double>(outH) / picH);
  lb.w = std::clamp(static_cast<int>(std::lround(picW * s)), 1, outW);
  lb.h = std::clamp(static_cast<int>(std::lround(picH * s)), 1, outH);
  lb.x = (outW - lb.w) / 2;
  lb.y = (outH - lb.h) / 2;
  return lb;
}

// Window pixel -> picture pixel; points on the bars clamp to the nearest picture edge so
// edge scrolling still sees x = 0 or x = picW - 1.
inline void windowPointToPicture(const Letterbox& lb, int picW, int picH, int& x, int& y) {
  if (lb.w <= 0 || lb.h <= 0) return;
  int px = static_cast<int>(std::floor((x - lb.x) * static_cast<double>(picW) / lb.w));
  int py = static_cast<int>(std::floor((y - lb.y) * static_cast<double>(picH) / lb.h));
  x = std::clamp(px, 0, picW - 1);
  y = std::clamp(py, 0, picH - 1);
}

// Picture pixel -> the window pixel at its centre (for warping the pointer).
inline void picturePointToWindow(const Letterbox& lb, int picW, int picH, int& x, int& y) {
  if (picW <= 0 || picH <= 0) return;
  x = lb.x + static_cast<int>(std::floor((x + 0.5) * lb.w / picW));
  y = lb.y + static_cast<int>(std::floor((y + 0.5) * lb.h / picH));
}

namespace internal {
// graphics.cpp: the inverse of windowToPicture for the open window.
void pictureToWindow(int& x, int& y);
// graphics.cpp: false presents through a textured quad instead of a framebuffer blit
// (the path taken where the blit extension is missing); tests flip it.
void setPresentByBlit(bool on);
// graphics.cpp: frames actually handed to the window so far (a flipAgain whose picture
// the window still shows hands none).
unsigned long long presentCount();
// graphics.cpp: false keeps every frame offscreen even where the window is the picture's
// size; tests flip it.
void setDirectDrawing(bool allowed);
// graphics.cpp: true while frames go straight into the window's back buffer.
bool drawingDirect();
}  // namespace internal

}  // namespace plat
