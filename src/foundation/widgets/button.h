// Buttons: a rectangle with up to three layers (highlighter, image, text), polled once a
// frame against the game's mouse snapshot and drawn for their state with a hover zoom.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/gfx/dim.h"
#include "foundation/widgets/gui_object.h"

class TText;

class TButton : public TGuiObject {
 public:
  // 11/12/13 enabled out/over/pressed, 21/22/23 disabled; anything else draws nothing.
  int ____state = 0;
  // Replaces the current alpha while the image layer draws.
  float alpha = 1.0f;
  // Cell drawn per state, by position; shared with the caller.
  std::shared_ptr<std::vector<int>> animFrames;
  std::shared_ptr<std::vector<int>> hlFrames;
  GuiObject defaultFont;
  // The caller's rectangle; the zoom writes its scalex and scaley.
  std::shared_ptr<TDim> dim;
  std::shared_ptr<plat::Image> highLighter;
  int id = 0;
  std::shared_ptr<plat::Image> image;
  // Hover zoom, 1.0 .. 1.14.
  float scale = 1.0f;
  int animHighLighter = 0;
  int animHorizontal = 1;
  int animImage = 0;
  int dimFromImage = 0;
  int enlarge = 0;
  int smoothZooming = 0;
  int showHighLighter = 0;
  int showImage = 1;
  int showText = 0;
  // Still layers: an image, a pixmap or a label each.
  GuiObject IMG_E_OUT, IMG_E_OVER, IMG_E_PRESS, IMG_D_OUT, IMG_D_OVER, IMG_D_PRESS;
  std::shared_ptr<TText> TXT_E_OUT, TXT_E_OVER, TXT_E_PRESS, TXT_D_OUT, TXT_D_OVER, TXT_D_PRESS;
  GuiObject HL_E_OUT, HL_E_OVER, HL_E_PRESS, HL_D_OUT, HL_D_OVER, HL_D_PRESS;
  int clicked = 0;
  // Chooses the enabled or the disabled family of states; a disabled button still clicks.
  int enabled = 1;
  int holded = 0;
  int over = 0;
  int visible = 1;

  virtual int _drawHighLighter();
  virtual int _drawAnimHighLighter();
  virtual int _drawImage();
  virtual int _drawAnimImage();
  virtual int _drawText();
  virtual int _drawOnOver();
  virtual int _drawOnOut();
  virtual int _drawOnPress();
  // 0 out, 1 over, 2 pressed.
  virtual int GetState();
  virtual int OnOver();
  virtual int OnOut();
  virtual int OnClick();
  // Answers and clears the click flag.
  virtual int isClicked();
  virtual int isHolded();
  virtual int SetState(int enabled, int visible);
  virtual int Draw();
  // The id in the frame of a click, else 0.
  virtual int State();

 private:
  int drawLayers();
};

// image: a pixmap, an image or a path. A zero width or height is taken from the image.
std::shared_ptr<TButton> CreateSimpleButton(int id, const GuiObject& image,
                                            std::shared_ptr<TDim> dim, int enlarge = 1,
                                            int smoothZooming = 1, int dimFromImage = 0);
// image: a pixmap or a path, cut into one cell per entry of `frames`; with cells side by
// side (horizontal) a zero width is the strip width / the cell count. An empty frame list
// cuts nothing: the button has no image.
std::shared_ptr<TButton> CreateAnimButton(int id, const GuiObject& image,
                                          std::shared_ptr<std::vector<int>> frames,
                                          std::shared_ptr<TDim> dim, int horizontal);
std::shared_ptr<TButton> CreateAnimButton(int id, const GuiObject& image,
                                          const std::vector<int>& frames, std::shared_ptr<TDim> dim,
                                          int horizontal);
std::shared_ptr<TButton> CreateAnimButton(int id, const GuiObject& image,
                                          std::initializer_list<int> frames,
                                          std::shared_ptr<TDim> dim, int horizontal);
// text: a string (the label shares the button's rectangle) or a TText; the rectangle
// takes the size of the text.
std::shared_ptr<TButton> CreateSimpleTextButton(int id, const GuiObject& text,
                                                const GuiObject& font, std::shared_ptr<TDim> dim);
std::shared_ptr<TButton> CreateMenuEditorButton(int id, const GuiObject& outImage,
                                                const GuiObject& overImage, float x, float y);

// Draws an image (in `frame`), a pixmap or a label into the rectangle, in the drawing state
// the caller set; anything else draws nothing.
int MultiDraw(const GuiObject& item, const std::shared_ptr<TDim>& dim, int frame);
