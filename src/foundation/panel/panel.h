// The window frame every window sits on: four corners at their own size, four edges
// stretched along their length and a centre stretched both ways.
#pragma once
#include <array>
#include <memory>

namespace plat {
class Image;
}

class TPanel {
 public:
  // Outer top-left corner of the frame.
  int xp = 0;
  int yp = 0;
  // Size of the stretched middle (the content area).
  float w = 0;
  float h = 0;
  int pCenteredX = 0;
  int pCenteredY = 0;
  int visible = 0;
  // Non-zero: drawn opaque; 0: drawn at the caller's alpha (windows that fade in).
  int ownAlpha = 1;

  // Corners, edges and centre, row by row from the top-left.
  static std::array<std::shared_ptr<plat::Image>, 9> pGFX;
  // Edge and centre images are made 12 pixels wide and 326 tall; scales assume it.
  static constexpr float kPieceWidth = 12;
  static constexpr float kPieceHeight = 326;

  virtual ~TPanel() = default;

  static int setup();
  virtual int draw();
};

// (x, y) is the content area's top-left; a centred axis centres the content on the screen.
std::shared_ptr<TPanel> stworzPanel(int x, int y, int width, int height, int centreX, int centreY,
                                    int visible, int ownAlpha);
// A one-off visible frame drawn at once.
int rysujPanel(int x, int y, float width, float height, int centreX, int centreY, int ownAlpha);
int rysujPanelCentred(float width, float height, int visible);
