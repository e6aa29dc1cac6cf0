// Frames drawn around a content rectangle: four coloured strips with an optional fill
// (TColorFrame), or nine image pieces (TImageFrame of TSliceImage pieces).
#pragma once
#include <memory>
#include <vector>

#include "foundation/gfx/dim.h"
#include "foundation/widgets/gui_object.h"

class TSliceImage;

class TFrame : public TGuiObject {
 public:
  // The content area; only x, y, width, height and (colour frames) Size are read.
  std::shared_ptr<TDim> dim;
  int enable = 1;
  int visible = 1;
  // 1: open top, no top border.
  int kind = 0;
  float alpha = 1.0f;
  // Exactly 1 draws the fill or the centre piece.
  int background = 0;

  virtual int Draw() { return 0; }
  virtual int State() { return 0; }
  virtual int AddImage(const GuiObject& /*image*/, int /*position*/) { return 0; }
  virtual std::shared_ptr<TSliceImage> GetImage(int /*position*/) { return nullptr; }
};

class TColorFrame : public TFrame {
 public:
  std::shared_ptr<TColor> color;
  std::shared_ptr<TColor> bgcolor;

  // Border strips as thick as dim's Size; leaves colour white and alpha 1.
  int Draw() override;
};

class TImageFrame : public TFrame {
 public:
  std::vector<std::shared_ptr<TSliceImage>> images;

  // Leaves alpha 1 and scale 1; the colour is not touched.
  int Draw() override;
  int AddImage(const GuiObject& image, int position) override;
  // The first piece added with that position.
  std::shared_ptr<TSliceImage> GetImage(int position) override;
};

// Position codes: 0 top-left, 1 top, 2 top-right, 3 left, 4 right, 5 bottom-left,
// 6 bottom, 7 bottom-right, 8 centre.
class TSliceImage : public TGuiObject {
 public:
  std::shared_ptr<plat::Image> image;
  int position = 0;

  // Places and stretches the piece against the rectangle by its position code.
  virtual int Draw(const TDim& dim, float alpha);
};

std::shared_ptr<TColorFrame> CreateColorFrame(std::shared_ptr<TDim> dim,
                                              std::shared_ptr<TColor> color, int background,
                                              std::shared_ptr<TColor> bgcolor, float alpha,
                                              int kind);
std::shared_ptr<TImageFrame> CreateImageFrame(std::shared_ptr<TDim> dim, int background,
                                              float alpha, int kind);
// `image` is a path or a loaded image; a piece whose image does not load is still made.
std::shared_ptr<TSliceImage> CreateSliceImage(const GuiObject& image, int position);
