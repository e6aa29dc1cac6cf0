/*
 * Draws borders that lie outside a content rectangle, with an optional fill or centre piece
 * covering the rectangle itself. TColorFrame paints its strips directly. TImageFrame looks up a
 * piece for each position code and gives it an anchor and a size, from which TSliceImage works out
 * offset and stretch. Alpha, colour and scale outlast a draw call, so the code sets them back to
 * plain values afterwards, not to what the caller had.
 */
#include "foundation/widgets/frames.h"

#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/image.h"

int TColorFrame::Draw() {
  if (!visible) return 0;
  // Nothing to draw around or with until the rectangle and colour are set.
  if (!dim || !color) return 0;
  const float x = dim->x, y = dim->y, w = dim->width, h = dim->height, s = dim->Size;
  plat::setAlpha(alpha);
  plat::setColor(color->r, color->g, color->b);
  // The top and bottom strips include the corners and the side strips stop short of them, so no
  // area is blended twice at a partial alpha. With x 100, width 200 and Size 4 the top strip
  // starts at 96 and is 208 wide.
  if (kind != 1) plat::drawRect(x - s, y - s, w + 2 * s, s);
  plat::drawRect(x - s, y, s, h);
  plat::drawRect(x + w, y, s, h);
  plat::drawRect(x - s, y + h, w + 2 * s, s);
  if (background == 1 && bgcolor) {
    plat::setColor(bgcolor->r, bgcolor->g, bgcolor->b);
    plat::drawRect(x, y, w, h);
  }
  plat::setColor(255, 255, 255);
  plat::setAlpha(1.0f);
  return 0;
}

int TImageFrame::Draw() {
  if (!visible || !dim) return 0;
  const float x = dim->x, y = dim->y, w = dim->width, h = dim->height;
  // The position passed is the point on the content rectangle that the piece touches. A size of 0
  // marks a direction in which that code does not stretch.
  auto piece = [&](int code, float px, float py, float pw, float ph) {
    // A missing piece is left out.
    if (auto p = GetImage(code)) p->Draw(*CreateDim(px, py, pw, ph, 0, 1, 1, 0), alpha);
  };
  if (kind != 1) {
    piece(0, x, y, 0, 0);
    piece(1, x, y, w, 0);
    piece(2, x + w, y, 0, 0);
  }
  piece(3, x, y, 0, h);
  piece(4, x + w, y, 0, h);
  piece(5, x, y + h, 0, 0);
  piece(6, x, y + h, w, 0);
  piece(7, x + w, y + h, 0, 0);
  if (background == 1) piece(8, x, y, w, h);
  return 0;
}

int TImageFrame::AddImage(const GuiObject& image, int position) {
  // A taken position is not replaced: GetImage finds the earlier piece, and Draw uses that one.
  images.push_back(CreateSliceImage(image, position));
  return 0;
}

std::shared_ptr<TSliceImage> TImageFrame::GetImage(int position) {
  for (const auto& p : images)
    if (p && p->position == position) return p;
  return nullptr;
}

int TSliceImage::Draw(const TDim& dim, float alpha) {
  float px = 0, py = 0, sx = 1, sy = 1;
  const float dx = dim.x, dy = dim.y, dw = dim.width, dh = dim.height;
  const float w = image ? float(image->width()) : 0.0f;
  const float h = image ? float(image->height()) : 0.0f;
  // An image without pixels cannot be stretched; it is not drawn below anyway.
  const float qw = w > 0 ? dw / w : 1.0f, qh = h > 0 ? dh / h : 1.0f;
  // Left and top pieces step back by their own size to sit outside the content. Code 0 anchored at
  // 100, 80 with a 16 by 16 image draws at 84, 64. Right and bottom pieces need no step, as their
  // anchor is already on the far edge.
  switch (position) {
    case 0:
      px = dx - w, py = dy - h;
      break;
    case 1:
      px = dx, py = dy - h, sx = qw;
      break;
    case 2:
      px = dx, py = dy - h;
      break;
    case 3:
      px = dx - w, py = dy, sy = qh;
      break;
    case 4:
      px = dx, py = dy, sy = qh;
      break;
    case 5:
      px = dx - w, py = dy;
      break;
    case 6:
      px = dx, py = dy, sx = qw;
      break;
    case 7:
      px = dx, py = dy;
      break;
    case 8:
      px = dx, py = dy, sx = qw, sy = qh;
      break;
    default:
      break;
  }
  plat::setAlpha(alpha);
  plat::setScale(sx, sy);
  if (image && image->width() > 0 && image->height() > 0) plat::drawImage(image, px, py);
  // Without this reset, later images would be stretched as well.
  plat::setScale(1, 1);
  plat::setAlpha(1.0f);
  return 0;
}

std::shared_ptr<TColorFrame> CreateColorFrame(std::shared_ptr<TDim> dim,
                                              std::shared_ptr<TColor> color, int background,
                                              std::shared_ptr<TColor> bgcolor, float alpha,
                                              int kind) {
  auto f = std::make_shared<TColorFrame>();
  // The rectangle and both colours are shared with the caller, so later changes to them show at
  // the next Draw.
  f->dim = std::move(dim);
  f->color = std::move(color);
  f->background = background;
  f->bgcolor = std::move(bgcolor);
  f->alpha = alpha;
  f->kind = kind;
  return f;
}

std::shared_ptr<TImageFrame> CreateImageFrame(std::shared_ptr<TDim> dim, int background,
                                              float alpha, int kind) {
  // Starts without pieces and draws nothing until AddImage supplies some.
  auto f = std::make_shared<TImageFrame>();
  f->dim = std::move(dim);
  f->background = background;
  f->alpha = alpha;
  f->kind = kind;
  return f;
}

std::shared_ptr<TSliceImage> CreateSliceImage(const GuiObject& image, int position) {
  auto p = std::make_shared<TSliceImage>();
  p->image = loadImageOf(image);
  p->position = position;
  // A failed load is only reported. The piece still occupies its position, so a later one with the
  // same code is not found in its place.
  if (!p->image) plat::print("NULL");
  return p;
}
