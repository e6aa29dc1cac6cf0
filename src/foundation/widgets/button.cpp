/*
 * Runs a button frame by frame: State reads the mouse, calls the hooks and settles a state code,
 * and Draw paints the layers with the art that code selects. In the code, the tens digit is 1 for
 * enabled and 2 for disabled, and the units digit is 1 for out, 2 for over and 3 for pressed. Draw
 * uses over, holded and the code as State last left them, so State should run first in a frame.
 * The zoom is kept in scale, which moves a step per draw. The Create functions fill in the art and
 * the size of dim.
 */
#include "foundation/widgets/button.h"

#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/utils.h"
#include "foundation/widgets/text_label.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace {

// Smooth zooming from 1 to the maximum takes about seven draws, so its speed follows the frame
// rate.
constexpr float kZoomMax = 1.14f;
constexpr float kZoomStep = 0.02f;

// Keeps the 2D alpha and scale a layer found and puts them back when it ends.
class LayerState {
 public:
  LayerState() {
    alpha_ = plat::getAlpha();
    plat::getScale(sx_, sy_);
  }
  ~LayerState() {
    plat::setAlpha(alpha_);
    plat::setScale(sx_, sy_);
  }

 private:
  float alpha_, sx_, sy_;
};

// The still object for a state, with its fallbacks.
template <class T>
T pickStill(int state, const T& eOut, const T& eOver, const T& ePress, const T& dOut,
            const T& dOver, const T& dPress) {
  // Gives the first object that is set, or an empty one. Disabled states can end at the enabled
  // out object, but enabled ones do not borrow disabled art: 23 with just eOut set gives eOut.
  auto first = [](std::initializer_list<const T*> chain) {
    for (const T* o : chain)
      if (*o) return *o;
    return T();
  };
  switch (state) {
    case 11:
      return eOut;
    case 12:
      return first({&eOver, &eOut});
    case 13:
      return first({&ePress, &eOut});
    case 21:
      return first({&dOut, &eOut});
    case 22:
      return first({&dOver, &dOut, &eOut});
    case 23:
      return first({&dPress, &dOut, &eOut});
    default:
      return T();
  }
}

// Position in a frame list of length n for a state; -1 draws nothing.
int animPosition(int state, int n) {
  // Short lists fall back to a position they have: with n = 4, state 23 gives 3, and with n = 2,
  // state 13 gives 0. The result stays below n as long as n is at least 1.
  switch (state) {
    case 11:
      return 0;
    case 12:
      return n > 1 ? 1 : 0;
    case 13:
      return n > 2 ? 2 : 0;
    case 21:
      return n > 3 ? 3 : 0;
    case 22:
      return n > 4 ? 4 : n > 3 ? 3 : 0;
    case 23:
      return n > 5 ? 5 : n > 3 ? 3 : 0;
    default:
      return -1;
  }
}

// The cell to draw from a frame list, or -1.
int animCell(int state, const std::shared_ptr<std::vector<int>>& frames) {
  // animPosition gives 0 even for an empty list, so that case must be stopped before indexing.
  if (!frames || frames->empty()) return -1;
  const int pos = animPosition(state, int(frames->size()));
  // The list maps a position to a cell number. A negative entry also draws nothing, as the callers
  // test for cell >= 0.
  return pos < 0 ? -1 : (*frames)[pos];
}

}  // namespace

int MultiDraw(const GuiObject& item, const std::shared_ptr<TDim>& dim, int frame) {
  if (item.isNull()) return 0;
  if (auto img = item.image()) {
    if (dim) plat::drawImage(img, dim->Left(), dim->Top(), frame);
  } else if (auto pm = item.pixmap()) {
    if (dim) plat::drawPixmap(*pm, int(dim->Left()), int(dim->Top()));
  } else if (auto txt = item.as<TText>()) {
    // A text gets neither dim nor frame, so its place must already be set in the label itself.
    txt->Draw();
  }
  return 0;
}

int TButton::State() {
  holded = 0;
  // A hidden button keeps over and its code. If it was hidden under the mouse, OnOut waits until
  // State runs with the button visible again and the mouse elsewhere.
  if (!visible) return 0;
  const TMouse* m = mouse.get();
  // Without a mouse or a dim the mouse counts as outside.
  const bool inside = m && dim && dim->InXY(float(m->x), float(m->y));
  if (inside) {
    // Tested before over is set, so OnOver runs once on entering and not on each frame spent
    // inside.
    if (!over) OnOver();
    ____state = enabled ? 12 : 22;
    over = 1;
    const bool held = m->leftHolded != 0, click = m->leftPressed != 0;
    // A click without a hold selects the pressed art but leaves holded at 0, so Draw still takes
    // the over path with its zoom.
    if (held || click) ____state = enabled ? 13 : 23;
    if (held) holded = 1;
    if (click) {
      OnClick();
      // The id is the click's result; a button with id 0 cannot be told from no click this way,
      // but isClicked still reports it.
      return id;
    }
    return 0;
  }
  if (over) OnOut();
  ____state = enabled ? 11 : 21;
  over = 0;
  return 0;
}

int TButton::Draw() {
  const float oldAlpha = plat::getAlpha();
  if (visible) {
    plat::setAlpha(alpha);
    if (over) {
      if (holded)
        _drawOnPress();
      else
        _drawOnOver();
    } else {
      _drawOnOut();
    }
  }
  plat::setAlpha(oldAlpha);
  return 0;
}

int TButton::drawLayers() {
  // The highlighter goes first so that image and text lie on top of it.
  if (showHighLighter) {
    if (animHighLighter)
      _drawAnimHighLighter();
    else
      _drawHighLighter();
  }
  if (showImage) {
    if (animImage)
      _drawAnimImage();
    else
      _drawImage();
  }
  if (showText) _drawText();
  return 0;
}

int TButton::_drawOnOver() {
  if (enlarge) {
    float z = kZoomMax;
    if (smoothZooming) {
      // scale grows before it is used, so the first draw under the mouse is already a step larger.
      scale += kZoomStep;
      if (scale > kZoomMax) scale = kZoomMax;
      z = scale;
    }
    plat::setScale(z, z);
    // The image layers set the 2D scale from dim, so the zoom must be in dim before drawLayers
    // runs.
    if (dim) dim->scalex = dim->scaley = z;
  }
  drawLayers();
  plat::setScale(1, 1);
  if (dim) dim->scalex = dim->scaley = 1;
  return 0;
}

int TButton::_drawOnOut() {
  if (enlarge) {
    const float z = smoothZooming ? scale : 1.0f;
    plat::setScale(z, z);
    if (dim) dim->scalex = dim->scaley = z;
    // Shrinks after z was taken: leaving at 1.14 draws at 1.14 first, then at 1.12, and so on down
    // to 1.
    if (smoothZooming && scale > 1.0f) {
      scale -= kZoomStep;
      if (scale < 1.0f) scale = 1.0f;
    }
  }
  drawLayers();
  return 0;
}

int TButton::_drawOnPress() {
  // Sets no zoom of its own, so images take the scale dim holds, which is 1 after an over draw.
  // scale is left alone, and the zoom goes on from there once the button is let go.
  drawLayers();
  return 0;
}

int TButton::_drawImage() {
  // Named so that it lives to the end of the function; the old alpha and scale come back after the
  // draw.
  LayerState keep;
  plat::setAlpha(alpha);
  if (dim) plat::setScale(dim->scalex, dim->scaley);
  MultiDraw(
      pickStill(____state, IMG_E_OUT, IMG_E_OVER, IMG_E_PRESS, IMG_D_OUT, IMG_D_OVER, IMG_D_PRESS),
      dim, 0);
  return 0;
}

int TButton::_drawAnimImage() {
  LayerState keep;
  plat::setAlpha(alpha);
  if (dim) plat::setScale(dim->scalex, dim->scaley);
  const int cell = animCell(____state, animFrames);
  if (cell >= 0) MultiDraw(image, dim, cell);
  return 0;
}

int TButton::_drawHighLighter() {
  LayerState keep;
  // Brightness follows the zoom: 0 at scale 1, 0.125 at 1.07 and 0.25 at 1.14. The shape does not,
  // as dim's scale is not used here.
  plat::setAlpha(0.25f * (scale - 1.0f) / 0.14f);
  plat::setScale(1.0f, 0.7f);
  MultiDraw(pickStill(____state, HL_E_OUT, HL_E_OVER, HL_E_PRESS, HL_D_OUT, HL_D_OVER, HL_D_PRESS),
            dim, 0);
  return 0;
}

int TButton::_drawAnimHighLighter() {
  LayerState keep;
  plat::setAlpha(0.25f * (scale - 1.0f) / 0.14f);
  plat::setScale(1.0f, 0.7f);
  const int cell = animCell(____state, hlFrames);
  if (cell >= 0) MultiDraw(highLighter, dim, cell);
  return 0;
}

int TButton::_drawText() {
  LayerState keep;
  auto txt =
      pickStill(____state, TXT_E_OUT, TXT_E_OVER, TXT_E_PRESS, TXT_D_OUT, TXT_D_OVER, TXT_D_PRESS);
  MultiDraw(txt, dim, 0);
  return 0;
}

int TButton::GetState() {
  switch (____state) {
    case 12:
    case 22:
      return 1;
    case 13:
    case 23:
      return 2;
    default:
      return 0;
  }
}

int TButton::OnOver() { return 0; }

int TButton::OnOut() {
  // A click not yet read through isClicked is dropped when the mouse leaves.
  clicked = 0;
  return 0;
}

int TButton::OnClick() {
  clicked = 1;
  return 0;
}

int TButton::isClicked() {
  if (!clicked) return 0;
  // Reading uses the click up, so one click is reported once however often this is called.
  clicked = 0;
  return 1;
}

int TButton::isHolded() { return holded ? 1 : 0; }

int TButton::SetState(int enabled_, int visible_) {
  // The art follows enabled from the next State on, while Draw obeys visible at once.
  enabled = enabled_;
  visible = visible_;
  return 0;
}

std::shared_ptr<TButton> CreateSimpleButton(int id, const GuiObject& image,
                                            std::shared_ptr<TDim> dim, int enlarge,
                                            int smoothZooming, int dimFromImage) {
  auto b = std::make_shared<TButton>();
  b->dim = std::move(dim);
  b->id = id;
  b->dimFromImage = dimFromImage;
  b->enlarge = enlarge;
  b->smoothZooming = smoothZooming;
  int w = 0, h = 0;
  if (auto pm = image.pixmap()) {
    b->IMG_E_OUT = pm;
    w = pm->width(), h = pm->height();
  } else if (auto img = image.image()) {
    b->IMG_E_OUT = img;
    w = img->width(), h = img->height();
  } else if (image.isString()) {
    auto loaded = FLoadImage(image.string());
    b->IMG_E_OUT = loaded;
    // A path that did not load leaves a zero size as it is.
    if (loaded) w = loaded->width(), h = loaded->height();
  } else {
    return b;
  }
  if (b->dim) {
    // Each side is filled in on its own: a dim of 200 by 0 with a 64 by 32 image becomes 200 by
    // 32. The caller's dim is the same object and changes too.
    if (b->dim->width == 0) b->dim->width = float(w);
    if (b->dim->height == 0) b->dim->height = float(h);
  }
  return b;
}

std::shared_ptr<TButton> CreateAnimButton(int id, const GuiObject& image,
                                          std::shared_ptr<std::vector<int>> frames,
                                          std::shared_ptr<TDim> dim, int horizontal) {
  auto b = std::make_shared<TButton>();
  b->dim = std::move(dim);
  b->id = id;
  b->animHorizontal = horizontal;
  // The list is shared with the caller, so later changes to it show in the button.
  b->animFrames = frames;
  b->animImage = 1;
  // Only a pixmap or a path can be cut; the loader refuses anything else with its notice.
  std::shared_ptr<plat::Pixmap> pm = loadPixmapOf(image);
  // The list's length is also the number of cells to cut, so repeated entries count.
  const int n = frames ? int(frames->size()) : 0;
  // No cells to cut the strip into, or nothing to cut: the button stays without an image.
  if (n <= 0 || !pm || pm->width() <= 0 || pm->height() <= 0 || !b->dim) return b;
  if (horizontal) {
    // Whole pixels: a strip 200 wide with 6 entries gives cells of 33.
    if (b->dim->width == 0) b->dim->width = float(pm->width() / n);
    if (b->dim->height == 0) b->dim->height = float(pm->height());
  } else {
    if (b->dim->width == 0) b->dim->width = float(pm->width());
    if (b->dim->height == 0) b->dim->height = float(pm->height() / n);
  }
  b->image = plat::loadAnimImage(*pm, int(b->dim->width), int(b->dim->height), 0, n);
  return b;
}

std::shared_ptr<TButton> CreateAnimButton(int id, const GuiObject& image,
                                          const std::vector<int>& frames, std::shared_ptr<TDim> dim,
                                          int horizontal) {
  // Copies the vector, so the button does not depend on the caller's list living on.
  return CreateAnimButton(id, image, std::make_shared<std::vector<int>>(frames), std::move(dim),
                          horizontal);
}

std::shared_ptr<TButton> CreateAnimButton(int id, const GuiObject& image,
                                          std::initializer_list<int> frames,
                                          std::shared_ptr<TDim> dim, int horizontal) {
  return CreateAnimButton(id, image, std::vector<int>(frames), std::move(dim), horizontal);
}

std::shared_ptr<TButton> CreateSimpleTextButton(int id, const GuiObject& text,
                                                const GuiObject& font, std::shared_ptr<TDim> dim) {
  auto b = std::make_shared<TButton>();
  if (!dim) dim = CreateDim(0, 0, 0, 0, 0, 1, 1, 0);
  b->dim = dim;
  b->id = id;
  b->showText = 1;
  b->enlarge = 1;
  b->smoothZooming = 1;
  std::shared_ptr<TText> label;
  if (text.isString())
    label = CreateText(text.string(), dim, font, 1.0f, 0, 0, 0);
  else
    label = text.as<TText>();
  // Anything but a string or a TText leaves the button without a label.
  if (!label) return b;
  b->TXT_E_OUT = label;
  if (!label->dim) label->dim = CreateDim(0, 0, 0, 0, 0, 1, 1, 0);
  // MultiDraw passes a text no place, so the label is put at the button's here and sized by its
  // own measured text.
  label->dim->origin = 0;
  label->dim->x = dim->x;
  label->dim->y = dim->y;
  label->dim->width = label->width();
  label->dim->height = label->height();
  return b;
}

std::shared_ptr<TButton> CreateMenuEditorButton(int id, const GuiObject& outImage,
                                                const GuiObject& overImage, float x, float y) {
  auto b = std::make_shared<TButton>();
  b->dim = CreateDim(x, y, 0, 0, 0, 1, 1, 0);
  b->id = id;
  auto out = loadImageOf(outImage);
  b->IMG_E_OUT = out;
  b->IMG_E_OVER = loadImageOf(overImage);
  // The out image alone sets the size; without it the button is 0 by 0, whatever the over image
  // measures.
  b->dim->width = out ? float(out->width()) : 0.0f;
  b->dim->height = out ? float(out->height()) : 0.0f;
  return b;
}
