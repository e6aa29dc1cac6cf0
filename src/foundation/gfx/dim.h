// Widget rectangles (anchor, size, scale about the centre, offsets) and small records.
#pragma once
#include <cstdint>
#include <memory>

class TDim {
 public:
  float x = 0, y = 0;
  float width = 0, height = 0;
  // Kept for the owning widget; the rectangle itself never reads it.
  float Size = 0;
  // 0: (x, y) is the top-left corner; 1: it is the centre; anything else puts every edge at 0.
  int origin = 0;
  float scalex = 0, scaley = 0;
  float xoffset = 0, yoffset = 0;

  static std::shared_ptr<TDim> Create(float x, float y, float width, float height, float size,
                                      float scalex, float scaley, int origin);
  float Left() const;
  float Top() const;
  float Bottom() const;
  float Right() const;
  // Strict on every side: a point on an edge is outside.
  int InXY(float px, float py) const;
  int InX(float px) const;
  int InY(float py) const;
  // Whether the other rectangle's anchor point lies inside this one.
  int in(const TDim& other) const;
};

std::shared_ptr<TDim> CreateDim(float x, float y, float width, float height, float size,
                                float scalex, float scaley, int origin);

// Developer tool: arrows move, A/Q and S/W resize by one pixel per call; P prints the values.
int EditDim(TDim& dim);

class TColor {
 public:
  int r = 0, g = 0, b = 0, a = 0;
  int argb = 0;

  static std::shared_ptr<TColor> Create(int argb);
  int Color(int argb);
  static std::uint8_t Red(int argb);
  static std::uint8_t Green(int argb);
  static std::uint8_t Blue(int argb);
  static std::uint8_t Alpha(int argb);
};

class TACL {
 public:
  std::shared_ptr<TDim> dim;
  int enabled = 1;
  int visible = 1;
};

class TRSA {
 public:
  float rotation = 0, alpha = 0, scale = 0;
};
