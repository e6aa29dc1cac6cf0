/*
 * Computes widget rectangles and hit tests, and splits packed colours into channels. All edges
 * derive from startEdge(): Left() and Top() call it for their axis, Right() and Bottom() add the
 * scaled size, and the hit tests compare against the four.
 */
#include "foundation/gfx/dim.h"

#include "platform/app.h"
#include "platform/convert.h"
#include "platform/input.h"

namespace {

// One axis of the edge computation: the scaled span keeps the unscaled centre.
float startEdge(float pos, float size, float scale, int origin, float offset) {
  // With origin 1, pos 100, size 40 and scale 0.5 the base is 80 and the edge 80 + 10 = 90; the
  // scaled width of 20 ends at 110, still centred on 100.
  float base;
  if (origin == 0) {
    base = pos;
  } else if (origin == 1) {
    base = pos - size / 2;
  } else {
    // The offset is ignored here too, while Right() and Bottom() still add the scaled size to this
    // 0.
    return 0;
  }
  if (scale > 1) return base - size * (scale - 1) / 2 + offset;
  if (scale < 1) return base + size * (1 - scale) / 2 + offset;
  return base + offset;
}

}  // namespace

std::shared_ptr<TDim> TDim::Create(float x, float y, float width, float height, float size,
                                   float scalex, float scaley, int origin) {
  // A TDim made without this keeps scale 0: its edges coincide and the strict tests accept no
  // point.
  auto d = std::make_shared<TDim>();
  d->x = x;
  d->y = y;
  d->width = width;
  d->height = height;
  d->Size = size;
  d->scalex = scalex;
  d->scaley = scaley;
  d->origin = origin;
  return d;
}

std::shared_ptr<TDim> CreateDim(float x, float y, float width, float height, float size,
                                float scalex, float scaley, int origin) {
  return TDim::Create(x, y, width, height, size, scalex, scaley, origin);
}

float TDim::Left() const { return startEdge(x, width, scalex, origin, xoffset); }
float TDim::Top() const { return startEdge(y, height, scaley, origin, yoffset); }
float TDim::Right() const { return Left() + width * scalex; }
float TDim::Bottom() const { return Top() + height * scaley; }

int TDim::InXY(float px, float py) const {
  return (Left() < px && px < Right() && Top() < py && py < Bottom()) ? 1 : 0;
}

int TDim::InX(float px) const { return (Left() < px && px < Right()) ? 1 : 0; }

int TDim::InY(float py) const { return (Top() < py && py < Bottom()) ? 1 : 0; }

int TDim::in(const TDim& other) const { return InXY(other.x, other.y); }

// Only anchor and size change, so with origin 1 a resize grows both sides.
int EditDim(TDim& dim) {
  if (plat::keyDown(38)) dim.y -= 1;
  if (plat::keyDown(40)) dim.y += 1;
  if (plat::keyDown(39)) dim.x += 1;
  if (plat::keyDown(37)) dim.x -= 1;
  if (plat::keyDown(65)) dim.height -= 1;
  if (plat::keyDown(81)) dim.height += 1;
  if (plat::keyDown(83)) dim.width -= 1;
  if (plat::keyDown(87)) dim.width += 1;
  if (plat::keyHit(80)) {
    plat::print("X: " + plat::toText(dim.x));
    plat::print("Y: " + plat::toText(dim.y));
    plat::print("W: " + plat::toText(dim.width));
    plat::print("H: " + plat::toText(dim.height));
  }
  return 0;
}

std::shared_ptr<TColor> TColor::Create(int argb) {
  auto c = std::make_shared<TColor>();
  c->Color(argb);
  return c;
}

// Sets the packed value and its channels together; writing r, g, b or a directly leaves argb as it
// was.
int TColor::Color(int value) {
  argb = value;
  r = Red(value);
  g = Green(value);
  b = Blue(value);
  a = Alpha(value);
  return 0;
}

// The cast makes the shift unsigned, as colours with alpha 128 or more are negative ints. For
// 0xFF336699 the shift leaves 0xFF33 and the mask 0x33, or 51.
std::uint8_t TColor::Red(int argb) { return (static_cast<std::uint32_t>(argb) >> 16) & 255; }
std::uint8_t TColor::Green(int argb) { return (static_cast<std::uint32_t>(argb) >> 8) & 255; }
std::uint8_t TColor::Blue(int argb) { return static_cast<std::uint32_t>(argb) & 255; }
std::uint8_t TColor::Alpha(int argb) { return (static_cast<std::uint32_t>(argb) >> 24) & 255; }
