#include "images.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "b3d/pony_model.h"
#include "canvas.h"

namespace datagen {

namespace {

constexpr float kPi = 3.14159265358979f;
const Rgba kOutline = rgb(24, 24, 40);
const Rgba kWhite = rgb(255, 255, 255);

std::vector<std::string> splitBar(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == '|') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

bool ends(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string labelText(const Entry& e) { return e.label == "-" ? std::string() : e.label; }

// The largest size from maxPx down to 6 px at which every line, outlined, fits its share of
// a maxW x maxH box; 0 when none does.
int blockSize(const std::vector<std::string>& lines, int maxW, int maxH, int maxPx = 64) {
  if (lines.empty()) return 0;
  const int lineH = maxH / static_cast<int>(lines.size());
  for (int px = maxPx; px >= 6; --px) {
    bool fits = true;
    for (const auto& l : lines) {
      int w = 0, h = 0;
      measureText(l, px, true, w, h);
      if (w + 2 > maxW || h + 2 > lineH) fits = false;
    }
    if (fits) return px;
  }
  return 0;
}

// Lines of text stacked and centred in a box, all in one size: the largest that fits them
// all. A block that fits at no size is noted on the canvas as the label it came from.
void textBlock(Canvas& c, const std::vector<std::string>& lines, float cx, float cy, int maxW,
               int maxH, Rgba fill, bool outlined, int maxPx = 64) {
  if (lines.empty()) return;
  int n = static_cast<int>(lines.size());
  int lineH = maxH / n;
  const int px = blockSize(lines, maxW, maxH, maxPx);
  if (px == 0) {
    std::string label;
    bool blank = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      label += (i ? "|" : "") + lines[i];
      blank = blank && lines[i].empty();
    }
    if (!blank) c.noteUnfitted(label);
    return;
  }
  for (int i = 0; i < n; ++i) {
    float y = cy - maxH / 2.f + lineH * (i + 0.5f);
    if (outlined)
      c.textOutlined(lines[i], cx, y, maxW, lineH, fill, kOutline, true, px);
    else
      c.textCentred(lines[i], cx, y, maxW, lineH, fill, true, px);
  }
}

// Draws `draw` once per frame cell with the cell's origin and size.
void eachCell(const Entry& e, const std::function<void(int index, float x, float y, float w, float h)>& draw) {
  for (int i = 0; i < e.frames; ++i) {
    float x = e.vertical ? 0.f : static_cast<float>(i * e.cellWidth());
    float y = e.vertical ? static_cast<float>(i * e.cellHeight()) : 0.f;
    draw(i, x, y, static_cast<float>(e.cellWidth()), static_cast<float>(e.cellHeight()));
  }
}

void drawBackground(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.gradient(0, 0, w, h, shade(col, 0.45f), col);
  // A soft grid so the picture reads as a backdrop.
  for (int x = 40; x < e.width; x += 40) c.fillRect(static_cast<float>(x), 0, x + 1.f, h, rgb(255, 255, 255, 28));
  for (int y = 40; y < e.height; y += 40) c.fillRect(0, static_cast<float>(y), w, y + 1.f, rgb(255, 255, 255, 28));
  // Rolling hills along the bottom.
  for (int i = 0; i < 3; ++i) {
    float cx = w * (0.2f + 0.35f * i), r = w * 0.35f;
    c.fillEllipse(cx, h * 1.05f, r, h * (0.18f + 0.05f * i), withAlpha(shade(col, -0.25f - 0.1f * i), 200));
  }
  auto lines = splitBar(labelText(e));
  if (!lines.empty() && !lines[0].empty()) {
    c.textOutlined(lines[0], w / 2, h * 0.1f, static_cast<int>(w * 0.9f), static_cast<int>(h * 0.12f),
                   kWhite, kOutline, true, 72);
    if (lines.size() > 1)
      textBlock(c, std::vector<std::string>(lines.begin() + 1, lines.end()), w / 2, h * 0.2f,
                static_cast<int>(w * 0.8f), static_cast<int>(h * 0.10f), rgb(250, 250, 235), true, 28);
  }
}

void drawButton(Canvas& c, const Entry& e, Rgba col) {
  auto lines = splitBar(labelText(e));
  eachCell(e, [&](int i, float x, float y, float w, float h) {
    Rgba body = i == 1 ? shade(col, 0.3f) : col;
    float r = std::min(h, w) * 0.22f;
    c.bevel(x + 1, y + 1, x + w - 1, y + h - 1, r, body);
    if (i == 1) c.strokeRoundRect(x + 1, y + 1, x + w - 1, y + h - 1, r, 2, rgb(255, 245, 160));
    textBlock(c, lines, x + w / 2, y + h / 2, static_cast<int>(w - std::min(r + 6, w * 0.2f)),
              static_cast<int>(h - std::min(6.f, h * 0.2f)),
              kWhite, true, 40);
  });
}

void drawCaption(Canvas& c, const Entry& e, Rgba col) {
  auto lines = splitBar(labelText(e));
  // Light lettering gets a dark outline; dark lettering stands on its own.
  bool light = col.r * 3 + col.g * 6 + col.b > 1280;
  textBlock(c, lines, e.width / 2.f, e.height / 2.f, e.width, e.height, col, light, 48);
}

void drawIcon(Canvas& c, const Entry& e, Rgba col) {
  auto lines = splitBar(labelText(e));
  eachCell(e, [&](int i, float x, float y, float w, float h) {
    float r = std::min(w, h) / 2 - 1;
    Rgba body = (e.frames > 1 && i == 1) ? shade(col, 0.3f) : col;
    c.fillEllipse(x + w / 2, y + h / 2, r, r, shade(body, -0.45f));
    c.fillEllipse(x + w / 2, y + h / 2, r - 1.5f, r - 1.5f, body);
    c.fillEllipse(x + w / 2, y + h / 2 - r * 0.35f, r * 0.6f, r * 0.35f, withAlpha(shade(body, 0.5f), 90));
    int boxW = static_cast<int>(r * 1.5f), boxH = static_cast<int>(r * 1.4f);
    // A label too long for the middle of the disc runs over its rim, as wide as the picture:
    // the outline keeps it readable on whatever lies behind.
    if (!labelText(e).empty() && blockSize(lines, boxW, boxH, 40) == 0) {
      boxW = static_cast<int>(w) - 2;
      boxH = static_cast<int>(h) - 2;
    }
    textBlock(c, lines, x + w / 2, y + h / 2, boxW, boxH, kWhite, true, 40);
  });
}

void drawPanel(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  float r = std::min(8.f, std::min(w, h) / 3);
  c.fillRoundRect(0, 0, w, h, r, shade(col, -0.5f));
  c.fillRoundRect(1, 1, w - 1, h - 1, r - 1, col);
  if (h >= 10) c.gradient(2, 2, w - 2, h / 2, withAlpha(shade(col, 0.4f), 120), withAlpha(col, 0));
  auto lines = splitBar(labelText(e));
  if (!lines.empty() && !lines[0].empty())
    textBlock(c, lines, w / 2, h / 2, static_cast<int>(w - 8), static_cast<int>(h - 4), kWhite, true, 48);
}

// A plate against the screen's right edge: rounded on the left, running on past its right
// edge, so that a text may end near it without meeting a border.
void drawTab(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  float r = std::min(8.f, std::min(w, h) / 3);
  c.fillRoundRect(0, 0, w + r + 1, h, r, shade(col, -0.5f));
  c.fillRoundRect(1, 1, w + r + 1, h - 1, r - 1, col);
  if (h >= 10) c.gradient(2, 2, w, h / 2, withAlpha(shade(col, 0.4f), 120), withAlpha(col, 0));
}

// A plain panel with a row of ticks; the label gives "count first-x step y".
void drawTrack(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  float r = std::min(8.f, std::min(w, h) / 3);
  c.fillRoundRect(0, 0, w, h, r, shade(col, -0.5f));
  c.fillRoundRect(1, 1, w - 1, h - 1, r - 1, col);
  int n = 0, x0 = 0, step = 0, y = 0;
  std::sscanf(e.label.c_str(), "%d %d %d %d", &n, &x0, &step, &y);
  const Rgba dark = shade(col, -0.6f);
  if (n > 1) c.line(static_cast<float>(x0), static_cast<float>(y),
                    static_cast<float>(x0 + step * (n - 1)), static_cast<float>(y), 2, dark);
  for (int k = 0; k < n; ++k) {
    const float x = static_cast<float>(x0 + step * k);
    c.fillRect(x - 1, y - 7.f, x + 1, y + 7.f, dark);
  }
}

// A side view with its ground line and solid parts; label "ground|x0 y0 x1 y1|...".
void drawCourt(Canvas& c, const Entry& e, Rgba col) {
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  const auto parts = splitBar(e.label);
  const float ground = parts.empty() ? h : static_cast<float>(std::atof(parts[0].c_str()));
  c.gradient(0, 0, w, ground, shade(col, 0.5f), col);
  c.fillRect(0, ground, w, h, rgb(150, 110, 70));
  c.fillRect(0, ground, w, ground + 2, rgb(90, 60, 40));
  for (std::size_t i = 1; i < parts.size(); ++i) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (std::sscanf(parts[i].c_str(), "%f %f %f %f", &x0, &y0, &x1, &y1) != 4) continue;
    const Rgba part = i == 1 ? rgb(245, 245, 245) : rgb(230, 90, 30);
    c.fillRect(x0, y0, x1, y1, shade(part, -0.5f));
    c.fillRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, part);
  }
}

void drawFill(Canvas& c, const Entry& e, Rgba col) {
  c.gradient(0, 0, static_cast<float>(e.width), static_cast<float>(e.height), shade(col, 0.25f), col);
}

// Window-frame pieces are cut from one whole frame drawn at its smallest size.
void drawFramePiece(Canvas& c, const Entry& e, Rgba col) {
  const int kCorner = 20, kEdgeW = 12, kEdgeH = 326;
  const int W = kCorner * 2 + kEdgeW, H = kCorner * 2 + kEdgeH;
  auto whole = plat::createPixmap(W, H);
  Canvas wc(*whole);
  // A thin rim at the very edge: texts laid out up to the frame's outer edge stay inside.
  wc.fillRoundRect(0, 0, static_cast<float>(W), static_cast<float>(H), 12, shade(col, -0.55f));
  wc.fillRoundRect(1, 1, W - 1.f, H - 1.f, 11, shade(col, 0.55f));
  wc.fillRoundRect(3, 3, W - 3.f, H - 3.f, 9, withAlpha(col, 240));
  int sx = 0, sy = 0;
  const std::string& p = e.label;
  if (p == "lg") sx = 0, sy = 0;
  else if (p == "g") sx = kCorner, sy = 0;
  else if (p == "pg") sx = kCorner + kEdgeW, sy = 0;
  else if (p == "l") sx = 0, sy = kCorner;
  else if (p == "s") sx = kCorner, sy = kCorner;
  else if (p == "p") sx = kCorner + kEdgeW, sy = kCorner;
  else if (p == "ld") sx = 0, sy = kCorner + kEdgeH;
  else if (p == "d") sx = kCorner, sy = kCorner + kEdgeH;
  else if (p == "pd") sx = kCorner + kEdgeW, sy = kCorner + kEdgeH;
  for (int y = 0; y < e.height; ++y)
    for (int x = 0; x < e.width; ++x) c.pixmap().writePixel(x, y, whole->readPixel(sx + x, sy + y));
}

void drawParticle(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  if (e.label == "star") {
    std::vector<Pt> pts;
    for (int k = 0; k < 8; ++k) {
      float a = k * kPi / 4 - kPi / 2, r = (k % 2 == 0) ? w / 2 - 0.5f : w / 6;
      pts.push_back({w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r});
    }
    c.softEllipse(w / 2, h / 2, w / 2, h / 2, withAlpha(col, 160));
    c.fillPolygon(pts, col);
  } else if (e.label == "square") {
    c.fillRect(1, 1, w - 1, h - 1, col);
  } else {
    c.softEllipse(w / 2, h / 2, w / 2, h / 2, col);
  }
}

void drawLetter(Canvas& c, const Entry& e, Rgba col) {
  c.textOutlined(e.label, e.width / 2.f, e.height / 2.f, e.width, e.height, col, rgb(30, 40, 110), true, 120);
}

// The tutorial arrow points right. The label "x,y" puts its tip: the game turns the arrow
// about its hot spot, so a tip beside the hot spot's row lands beside the spot the arrow
// is given, on the side the picture holds it. Without a label the tip is the right edge's
// middle.
void drawArrow(Canvas& c, const Entry& e, Rgba col) {
  const float h = static_cast<float>(e.height);
  int tx = e.width - 1, ty = e.height / 2;
  if (std::sscanf(e.label.c_str(), "%d,%d", &tx, &ty) != 2) tx = e.width - 1, ty = e.height / 2;
  // The tip's row is pixel row ty, whose middle is half a pixel down.
  const float tipX = static_cast<float>(tx), cy = static_cast<float>(ty) + 0.5f;
  // The head as tall as the picture allows around the tip's row, the shaft a third of it.
  const float half = std::min({cy - 1, h - 1 - cy, tipX * 0.35f});
  const float shaft = half * 0.38f, headX = tipX - half * 1.3f;
  auto shape = [&](float tail, float tip, float sh, float hh, float hx) {
    return std::vector<Pt>{{tail, cy - sh}, {hx, cy - sh}, {hx, cy - hh}, {tip, cy},
                           {hx, cy + hh},   {hx, cy + sh}, {tail, cy + sh}};
  };
  c.fillPolygon(shape(1, tipX + 1, shaft, half, headX), kOutline);
  c.fillPolygon(shape(3.5f, tipX - 2.5f, shaft - 2.5f, half - 4, headX + 1.5f), col);
}

// A round frame with a clear middle, for portraits drawn behind it.
void drawRing(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  float r = std::min(w, h) / 2 - 1;
  c.ring(w / 2, h / 2, r, r * 0.16f, shade(col, -0.4f));
  c.ring(w / 2, h / 2, r - 1.5f, r * 0.16f - 3, col);
  c.ring(w / 2, h / 2, r - r * 0.16f + 1, 1.5f, shade(col, 0.5f));
  auto lines = splitBar(labelText(e));
  if (!lines.empty() && !lines[0].empty())
    c.textOutlined(lines[0], w / 2, h - r * 0.1f - 2, static_cast<int>(w * 0.5f), static_cast<int>(r * 0.2f),
                   kWhite, kOutline, true, 14);
}

// Walk-target marker, label "k/n": a ring that widens and fades over n frames.
void drawMarker(Canvas& c, const Entry& e, Rgba col) {
  int k = 1, n = 1;
  std::sscanf(e.label.c_str(), "%d/%d", &k, &n);
  float t = n > 1 ? static_cast<float>(k - 1) / (n - 1) : 0.f;
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  float r = (std::min(w, h) / 2 - 1) * (0.35f + 0.65f * t);
  c.ring(w / 2, h / 2, r, 2.5f, withAlpha(col, static_cast<int>(255 * (1.f - 0.6f * t))));
  c.fillEllipse(w / 2, h / 2, 2.5f, 2.5f, withAlpha(col, static_cast<int>(255 * (1.f - t))));
}

void drawCloud(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  const float puffs[][3] = {{0.25f, 0.62f, 0.22f}, {0.45f, 0.45f, 0.28f}, {0.68f, 0.52f, 0.24f},
                            {0.82f, 0.66f, 0.16f}, {0.5f, 0.7f, 0.25f}};
  for (const auto& p : puffs) c.fillEllipse(w * p[0], h * p[1], w * p[2], h * p[2] * 1.6f, shade(col, -0.15f));
  for (const auto& p : puffs)
    c.fillEllipse(w * p[0], h * p[1] - 1.5f, w * p[2] - 2, h * p[2] * 1.6f - 2, col);
  auto lines = splitBar(labelText(e));
  if (!lines.empty() && !lines[0].empty())
    textBlock(c, lines, w / 2, h * 0.58f, static_cast<int>(w * 0.6f), static_cast<int>(h * 0.45f),
              rgb(60, 60, 110), false, 32);
}

// Speech balloon with its tail at the bottom left.
void drawEmote(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  float bh = h * 0.8f;
  c.fillPolygon({{w * 0.22f, bh - 3}, {w * 0.42f, bh - 3}, {w * 0.18f, h - 1}}, kOutline);
  c.fillRoundRect(1, 1, w - 1, bh, bh * 0.45f, kOutline);
  c.fillRoundRect(2.5f, 2.5f, w - 2.5f, bh - 1.5f, bh * 0.42f, col);
  c.fillPolygon({{w * 0.25f, bh - 3}, {w * 0.39f, bh - 3}, {w * 0.21f, h - 3}}, col);
  auto lines = splitBar(labelText(e));
  textBlock(c, lines, w / 2, bh / 2 + 1, static_cast<int>(w - 10), static_cast<int>(bh - 6),
            rgb(40, 40, 90), false, 40);
}

void drawSlider(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  const std::string& p = e.label;
  bool held = ends(p, "-held");
  Rgba body = held ? shade(col, 0.3f) : col;
  if (p.rfind("up", 0) == 0 || p.rfind("down", 0) == 0) {
    c.bevel(0, 0, w, h, 4, body);
    bool up = p.rfind("up", 0) == 0;
    float m = w * 0.28f;
    if (up)
      c.fillPolygon({{w / 2, m}, {w - m, h - m}, {m, h - m}}, kWhite);
    else
      c.fillPolygon({{m, m}, {w - m, m}, {w / 2, h - m}}, kWhite);
  } else if (p == "top" || p == "bottom" || p == "mid") {
    float r = p == "mid" ? 0.f : w / 2 - 1;
    float y0 = p == "bottom" ? -h : 0.f, y1 = p == "top" ? 2 * h : h;
    c.fillRoundRect(0, y0, w, y1, r, shade(col, -0.35f));
    c.fillRoundRect(2, y0 + 2, w - 2, y1 - 2, std::max(0.f, r - 2), shade(col, 0.55f));
  } else {  // thumb
    c.bevel(0, 0, w, h, 4, body);
    for (int k = -1; k <= 1; ++k) c.fillRect(3, h / 2 + k * 4 - 0.5f, w - 3, h / 2 + k * 4 + 0.5f, shade(body, -0.4f));
  }
}

void drawCard(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.fillRoundRect(0, 0, w, h, 6, shade(col, -0.5f));
  c.fillRoundRect(2, 2, w - 2, h - 2, 5, rgb(250, 248, 240));
  c.fillRoundRect(6, 6, w - 6, h - 6, 4, col);
  auto lines = splitBar(labelText(e));
  textBlock(c, lines, w / 2, h / 2, static_cast<int>(w - 14), static_cast<int>(h * 0.5f), kWhite, true, 36);
}

void drawShadow(Canvas& c, const Entry& e, Rgba col) {
  c.softEllipse(e.width / 2.f, e.height / 2.f, e.width / 2.f, e.height / 2.f, col);
}

void drawItem(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.fillEllipse(w / 2, h * 0.9f, w * 0.35f, h * 0.08f, rgb(20, 20, 30, 90));
  c.fillRoundRect(w * 0.1f, h * 0.08f, w * 0.9f, h * 0.84f, w * 0.25f, shade(col, -0.45f));
  c.fillRoundRect(w * 0.1f + 1.5f, h * 0.08f + 1.5f, w * 0.9f - 1.5f, h * 0.84f - 1.5f, w * 0.23f, col);
  c.fillEllipse(w * 0.38f, h * 0.28f, w * 0.14f, h * 0.08f, withAlpha(shade(col, 0.6f), 150));
  auto lines = splitBar(labelText(e));
  textBlock(c, lines, w / 2, h * 0.46f, static_cast<int>(w * 0.76f), static_cast<int>(h * 0.6f), kWhite,
            true, 24);
}

// A rocket launcher in two layers with its muzzle at (10, 10), where the rockets leave it:
// "back" is the tube on its legs, drawn under the flying rockets; "front" the crate of
// rockets at its foot, drawn over them. Narrow enough that the whole launcher lies where
// the farm's pointer picks it, right of and below its point.
void drawLauncher(Canvas& c, const Entry& e, Rgba col) {
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  const Rgba dark = shade(col, -0.5f);
  if (e.label == "front") {
    const float top = h * 0.6f;
    c.fillEllipse(w / 2, h - 3, w * 0.48f, 2.5f, rgb(20, 20, 30, 90));
    c.fillRoundRect(1, top, w - 1, h - 3, 3, dark);
    c.fillRoundRect(2.5f, top + 1.5f, w - 2.5f, h - 4.5f, 2, col);
    for (float y : {top + (h - 3 - top) / 3, top + 2 * (h - 3 - top) / 3})
      c.line(3, y, w - 3, y, 1.2f, shade(col, -0.3f));
    // Three rocket noses peeping out of the crate.
    const float nose = std::min(3.f, w * 0.12f);
    for (float x : {w * 0.27f, w * 0.5f, w * 0.73f})
      c.fillPolygon({{x - nose, top + 1}, {x, top - 5}, {x + nose, top + 1}}, rgb(225, 40, 50));
    return;
  }
  const float footX = w * 0.55f, footY = h * 0.7f;
  const float tube = std::min(15.f, w * 0.6f);
  c.line(footX - 2, footY - 4, 2, h - 3, 2.5f, dark);
  c.line(footX + 2, footY - 4, w - 2, h - 3, 2.5f, dark);
  c.line(10, 10, footX, footY, tube, dark);
  c.line(10, 10, footX, footY, tube - 3, col);
  // A bright band under the mouth and the dark mouth itself.
  c.line(10.3f, 14, 10.8f, 17.5f, tube - 3, rgb(235, 200, 60));
  c.fillEllipse(10, 9, std::min(7.5f, w * 0.4f), 4.5f, dark);
  c.fillEllipse(10, 9, std::min(5.f, w * 0.27f), 2.8f, rgb(20, 20, 25));
}

// Something standing on a map: a shadow and a dark dot at the hot spot (its foot), the
// labelled body above it.
void drawObject(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  float fx = e.hotX >= 0 ? static_cast<float>(e.hotX) : w / 2;
  float fy = e.hotY >= 0 ? static_cast<float>(e.hotY) : h - 2;
  // A hot spot high in the picture (a stone's centre) leaves the body the whole height.
  const bool standing = fy >= h * 0.6f;
  float bottom = standing ? std::min(fy, h - 1) : h - 1;
  if (standing) c.fillEllipse(fx, fy, w * 0.32f, std::max(1.5f, h * 0.05f), rgb(20, 20, 30, 90));
  float r = std::min(w, bottom) * 0.2f;
  c.fillRoundRect(w * 0.06f, 1, w * 0.94f, bottom, r, shade(col, -0.45f));
  c.fillRoundRect(w * 0.06f + 1.5f, 2.5f, w * 0.94f - 1.5f, bottom - 1.5f, std::max(0.f, r - 1.5f), col);
  c.gradient(w * 0.06f + 2, 3, w * 0.94f - 2, bottom * 0.4f, withAlpha(shade(col, 0.45f), 110),
             withAlpha(col, 0));
  c.fillEllipse(fx, fy, 1.8f, 1.8f, shade(col, -0.65f));
  auto lines = splitBar(labelText(e));
  float cy = bottom / 2 + 1;
  int boxW = static_cast<int>(w * 0.82f), boxH = static_cast<int>(std::max(6.f, bottom - 6));
  // A label too big for the middle of the body may fill the whole body, rim and all.
  if (!labelText(e).empty() && blockSize(lines, boxW, boxH, 22) == 0) {
    cy = (1 + bottom) / 2;
    boxW = static_cast<int>(w * 0.88f);
    boxH = static_cast<int>(bottom - 1);
  }
  textBlock(c, lines, w / 2, cy, boxW, boxH, kWhite, true, 22);
}

// A crop growing in its field, drawn as the vegetable itself without lettering: a field
// holds up to ten of them a cell apart, and labels on top of each other read as a heap.
// The label names the shape ("carrot", "cabbage", "pumpkin", "sprout"); the foot sits on
// the hot spot.
void drawCrop(Canvas& c, const Entry& e, Rgba col) {
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  const float fx = e.hotX >= 0 ? static_cast<float>(e.hotX) : w / 2;
  const float fy = e.hotY >= 0 ? static_cast<float>(e.hotY) : h - 2;
  const Rgba dark = shade(col, -0.5f);
  const Rgba leaf = rgb(60, 150, 50), leafDark = rgb(30, 90, 30);
  c.fillEllipse(fx, fy, w * 0.3f, std::max(1.5f, h * 0.06f), rgb(20, 20, 30, 90));
  const std::string& shape = e.label;
  if (shape == "carrot") {
    // Fronds over an orange root that tapers into the ground.
    for (float dx : {-0.16f, 0.f, 0.16f}) {
      c.line(fx, fy - h * 0.5f, fx + dx * w * 1.6f, fy - h * 0.88f, std::max(2.f, w * 0.07f), leafDark);
      c.fillEllipse(fx + dx * w * 1.6f, fy - h * 0.86f, w * 0.07f, h * 0.08f, leaf);
    }
    const std::vector<Pt> root = {{fx - w * 0.2f, fy - h * 0.55f}, {fx + w * 0.2f, fy - h * 0.55f},
                                  {fx + w * 0.03f, fy}, {fx - w * 0.03f, fy}};
    c.fillPolygon(root, dark);
    const std::vector<Pt> body = {{fx - w * 0.17f, fy - h * 0.53f}, {fx + w * 0.17f, fy - h * 0.53f},
                                  {fx + w * 0.015f, fy - 1.5f}, {fx - w * 0.015f, fy - 1.5f}};
    c.fillPolygon(body, col);
    for (float t : {0.3f, 0.42f}) c.line(fx - w * 0.1f, fy - h * t, fx + w * 0.04f, fy - h * t, 1, dark);
  } else if (shape == "cabbage") {
    const float r = std::min(w * 0.4f, h * 0.4f);
    c.fillEllipse(fx, fy - r, r, r, leafDark);
    c.fillEllipse(fx, fy - r, r - 1.5f, r - 1.5f, col);
    c.fillEllipse(fx, fy - r * 1.05f, r * 0.55f, r * 0.55f, shade(col, 0.35f));
    c.line(fx, fy - r * 1.9f, fx, fy - r * 0.2f, 1, shade(col, -0.35f));
    c.line(fx - r * 0.7f, fy - r * 1.5f, fx, fy - r * 0.6f, 1, shade(col, -0.35f));
    c.line(fx + r * 0.7f, fy - r * 1.5f, fx, fy - r * 0.6f, 1, shade(col, -0.35f));
  } else if (shape == "pumpkin") {
    const float rx = w * 0.42f, ry = std::min(h * 0.3f, rx * 0.8f);
    c.line(fx, fy - ry * 1.9f, fx + w * 0.06f, fy - ry * 2.4f, std::max(2.f, w * 0.08f), leafDark);
    c.fillEllipse(fx, fy - ry, rx, ry, dark);
    c.fillEllipse(fx - rx * 0.45f, fy - ry, rx * 0.5f, ry - 1.5f, col);
    c.fillEllipse(fx + rx * 0.45f, fy - ry, rx * 0.5f, ry - 1.5f, col);
    c.fillEllipse(fx, fy - ry, rx * 0.45f, ry - 1.5f, shade(col, 0.15f));
  } else {
    // A sprout: two leaves on a short stem.
    c.line(fx, fy, fx, fy - h * 0.45f, std::max(1.5f, w * 0.08f), leafDark);
    c.fillEllipse(fx - w * 0.2f, fy - h * 0.55f, w * 0.2f, h * 0.12f, col);
    c.fillEllipse(fx + w * 0.2f, fy - h * 0.6f, w * 0.2f, h * 0.12f, col);
  }
}

// Something lying flat on the ground: an oval patch with its label, or, without a label,
// a seamless speckled tile.
void drawGround(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  auto lines = splitBar(labelText(e));
  if (lines.size() == 1 && lines[0].empty()) {
    c.fillRect(0, 0, w, h, col);
    // Speckles on a lattice that divides the tile, so neighbouring tiles meet seamlessly.
    for (int y = 4; y < e.height; y += 8)
      for (int x = 4; x < e.width; x += 8) {
        int k = (x * 7 + y * 13) % 5;
        Rgba dot = k < 2 ? shade(col, 0.25f) : k < 4 ? shade(col, -0.2f) : col;
        c.fillEllipse(x + (k - 2) * 0.8f, static_cast<float>(y), 1.6f, 1.1f, dot);
      }
    return;
  }
  c.fillEllipse(w / 2, h / 2, w / 2 - 0.5f, h / 2 - 0.5f, shade(col, -0.35f));
  c.fillEllipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, col);
  c.fillEllipse(w * 0.4f, h * 0.38f, w * 0.22f, h * 0.14f, withAlpha(shade(col, 0.4f), 90));
  if (e.hotX >= 0) c.fillEllipse(static_cast<float>(e.hotX), static_cast<float>(e.hotY), 1.5f, 1.5f, shade(col, -0.6f));
  textBlock(c, lines, w / 2, h / 2, static_cast<int>(w * 0.7f), static_cast<int>(h * 0.6f), kWhite,
            true, 20);
}

// Pointers: an arrow with its tip on the hot spot, or a round glyph around a centred one.
void drawPointer(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  float hx = static_cast<float>(std::max(0, e.hotX)), hy = static_cast<float>(std::max(0, e.hotY));
  bool corner = hx <= w / 4 && hy <= h / 4;
  auto lines = splitBar(labelText(e));
  if (corner) {
    std::vector<Pt> arrow = {{hx, hy},
                             {hx, hy + h * 0.8f},
                             {hx + w * 0.22f, hy + h * 0.62f},
                             {hx + w * 0.38f, hy + h * 0.95f},
                             {hx + w * 0.5f, hy + h * 0.9f},
                             {hx + w * 0.36f, hy + h * 0.58f},
                             {hx + w * 0.62f, hy + h * 0.58f}};
    c.fillPolygon(arrow, kOutline);
    std::vector<Pt> inner;
    for (const Pt& p : arrow) inner.push_back({hx + (p.x - hx) * 0.82f + 1.6f, hy + (p.y - hy) * 0.82f + 2.6f});
    c.fillPolygon(inner, col);
    if (!lines.empty() && !lines[0].empty() && w >= 24)
      c.textOutlined(lines[0], w * 0.72f, h * 0.78f, static_cast<int>(w * 0.55f), static_cast<int>(h * 0.4f),
                     kWhite, kOutline, true, 14);
  } else {
    float r = std::min(w, h) / 2 - 1;
    c.fillEllipse(w / 2, h / 2, r, r, kOutline);
    c.fillEllipse(w / 2, h / 2, r - 1.5f, r - 1.5f, col);
    textBlock(c, lines, w / 2, h / 2, static_cast<int>(r * 1.5f), static_cast<int>(r * 1.3f), kWhite, true, 24);
    // The hot spot itself.
    c.fillEllipse(hx + 0.5f, hy + 0.5f, 1.8f, 1.8f, rgb(255, 60, 60));
  }
}

// Pieces of the maker's splash logo.
void drawLogo(Canvas& c, const Entry& e, Rgba col) {
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  auto parts = splitBar(e.label);
  const std::string& part = parts[0];
  if (part == "panel") {
    c.fillRoundRect(8, 8, w, h, 12, rgb(40, 20, 20, 110));
    c.fillRoundRect(0, 0, w - 8, h - 8, 12, shade(col, -0.3f));
    c.fillRoundRect(2, 2, w - 10, h - 10, 10, col);
  } else if (part == "arc") {
    // A bright arc over the blue bar, rising from the left.
    for (int k = 0; k < 3; ++k)
      c.ring(w * 0.5f, h * 2.4f, h * 2.1f - k * 6, 4, withAlpha(shade(col, 0.2f * k), 230));
  } else if (part == "frame") {
    c.strokeRoundRect(0, 0, w, h, 10, 5, col);
  } else {  // slogan
    std::string text = parts.size() > 1 ? parts[1] : std::string();
    c.textOutlined(text, w / 2, h / 2, static_cast<int>(w), static_cast<int>(h), col, rgb(40, 50, 120), true, 40);
  }
}

// ---- pony textures ----

Rgba mixed(Rgba a, Rgba b, float t) {
  auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return rgb(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a));
}

// Repeatable grain in -1..1.
float grain(int x, int y) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 32767.5f - 1.f;
}

Rgba hue(float h) {
  h = std::fmod(h, 360.f) / 60.f;
  const float x = 1 - std::fabs(std::fmod(h, 2.f) - 1);
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0:
      r = 1, g = x;
      break;
    case 1:
      r = x, g = 1;
      break;
    case 2:
      g = 1, b = x;
      break;
    case 3:
      g = x, b = 1;
      break;
    case 4:
      r = x, b = 1;
      break;
    default:
      r = 1, b = x;
      break;
  }
  return rgb(static_cast<int>(r * 235 + 20), static_cast<int>(g * 235 + 20),
             static_cast<int>(b * 235 + 20));
}

// Colour images of bodies and hair, used whole as textures. A body carries its eyes,
// muzzle and hooves where the body mesh maps them; hair runs in strands along v.
void drawFur(Canvas& c, const Entry& e, Rgba col) {
  using L = b3d::PonyTextureLayout;
  const bool body = e.label == "body", rainbow = e.label == "rainbow";
  for (int y = 0; y < e.height; ++y)
    for (int x = 0; x < e.width; ++x) {
      float t = 0.05f * grain(x, y);
      Rgba base = col;
      if (rainbow) {
        base = hue(static_cast<float>(x) * 720.f / static_cast<float>(e.width));
      } else if (!body) {
        t += 0.14f * std::sin(static_cast<float>(x) * 0.8f) +
             0.07f * std::sin(static_cast<float>(x) * 2.3f + 1);
      } else {
        t += 0.04f * std::sin(static_cast<float>(y) * 0.21f);
        if (y >= L::kHeadRows[0] && y <= L::kHeadRows[1] && x <= L::kMuzzleLastColumn) t += 0.28f;
        if (y >= L::kHoofFirstRow) base = shade(mixed(col, rgb(70, 60, 55), 0.75f), -0.1f);
      }
      c.blend(x, y, shade(base, std::clamp(t, -1.f, 1.f)));
    }
  if (!body) return;
  const float ex = static_cast<float>(L::kEye[0]), ey = static_cast<float>(L::kEye[1]);
  const float rx = static_cast<float>(L::kEye[2]), ry = static_cast<float>(L::kEye[3]);
  c.fillEllipse(ex, ey, rx + 2, ry + 1.2f, rgb(40, 30, 40));
  c.fillEllipse(ex, ey, rx, ry, rgb(250, 250, 250));
  c.fillEllipse(ex - rx * 0.25f, ey, rx * 0.55f, ry, rgb(30, 40, 90));
  c.fillEllipse(ex - rx * 0.35f, ey - ry * 0.35f, rx * 0.18f, ry * 0.4f, rgb(255, 255, 255));
  c.fillEllipse(12, 181, 3, 1.5f, shade(col, -0.6f));
}

// A tattoo's shape in a box centred on (cx, cy), wider than tall as the flank stretches it.
void drawMark(Canvas& c, const std::string& design, float cx, float cy, Rgba col) {
  const float sx = 13, sy = 10;
  const Rgba dark = shade(col, -0.5f), light = shade(col, 0.6f);
  auto P = [&](float u, float v) { return Pt{cx + u * sx, cy + v * sy}; };
  auto star = [&](int points, float inner, float turn) {
    std::vector<Pt> pts;
    for (int k = 0; k < points * 2; ++k) {
      const float a = static_cast<float>(k) * kPi / static_cast<float>(points) + turn;
      const float r = k % 2 == 0 ? 1.f : inner;
      pts.push_back(P(std::sin(a) * r, -std::cos(a) * r));
    }
    return pts;
  };
  if (design == "heart") {
    c.fillEllipse(cx - sx * 0.45f, cy - sy * 0.3f, sx * 0.55f, sy * 0.55f, col);
    c.fillEllipse(cx + sx * 0.45f, cy - sy * 0.3f, sx * 0.55f, sy * 0.55f, col);
    c.fillPolygon({P(-0.98f, -0.1f), P(0.98f, -0.1f), P(0, 1)}, col);
    c.fillEllipse(cx - sx * 0.5f, cy - sy * 0.45f, sx * 0.15f, sy * 0.15f, light);
  } else if (design == "star") {
    c.fillPolygon(star(5, 0.45f, 0), dark);
    auto inner = star(5, 0.45f, 0);
    for (Pt& p : inner) p = {cx + (p.x - cx) * 0.8f, cy + (p.y - cy) * 0.8f};
    c.fillPolygon(inner, col);
  } else if (design == "moon") {
    std::vector<Pt> pts;
    for (int k = 0; k <= 24; ++k) {
      const float a = -kPi / 2 + kPi * static_cast<float>(k) / 24;
      pts.push_back(P(std::cos(a), std::sin(a)));
    }
    for (int k = 24; k >= 0; --k) {
      const float a = -kPi / 2 + kPi * static_cast<float>(k) / 24;
      pts.push_back(P(0.45f * std::cos(a) - 0.1f, 0.9f * std::sin(a)));
    }
    c.fillPolygon(pts, col);
  } else if (design == "flower") {
    for (int k = 0; k < 5; ++k) {
      const float a = static_cast<float>(k) * 2 * kPi / 5;
      c.fillEllipse(cx + std::sin(a) * sx * 0.55f, cy - std::cos(a) * sy * 0.55f, sx * 0.4f,
                    sy * 0.4f, col);
    }
    c.fillEllipse(cx, cy, sx * 0.3f, sy * 0.3f, rgb(250, 220, 60));
  } else if (design == "clover") {
    for (int k = 0; k < 3; ++k) {
      const float a = static_cast<float>(k) * 2 * kPi / 3;
      c.fillEllipse(cx + std::sin(a) * sx * 0.45f, cy - std::cos(a) * sy * 0.45f - sy * 0.15f,
                    sx * 0.42f, sy * 0.42f, col);
    }
    c.line(cx, cy, cx + sx * 0.3f, cy + sy, 2, dark);
  } else if (design == "note") {
    c.fillEllipse(cx - sx * 0.45f, cy + sy * 0.6f, sx * 0.4f, sy * 0.3f, col);
    c.fillEllipse(cx + sx * 0.55f, cy + sy * 0.45f, sx * 0.4f, sy * 0.3f, col);
    c.line(cx - sx * 0.1f, cy + sy * 0.6f, cx - sx * 0.1f, cy - sy, 2, col);
    c.line(cx + sx * 0.9f, cy + sy * 0.45f, cx + sx * 0.9f, cy - sy * 0.9f, 2, col);
    c.line(cx - sx * 0.1f, cy - sy, cx + sx * 0.9f, cy - sy * 0.9f, 3, col);
  } else if (design == "sun") {
    for (int k = 0; k < 8; ++k) {
      const float a = static_cast<float>(k) * kPi / 4;
      c.line(cx + std::sin(a) * sx * 0.5f, cy - std::cos(a) * sy * 0.5f, cx + std::sin(a) * sx,
             cy - std::cos(a) * sy, 2, col);
    }
    c.fillEllipse(cx, cy, sx * 0.5f, sy * 0.5f, col);
    c.fillEllipse(cx, cy, sx * 0.3f, sy * 0.3f, light);
  } else {  // bolt
    c.fillPolygon({P(0.2f, -1), P(-0.6f, 0.1f), P(-0.05f, 0.1f), P(-0.3f, 1), P(0.6f, -0.2f),
                   P(0.05f, -0.2f)},
                  col);
  }
}

// Overlays: transparent but for their rows. Tattoos are a mark on the rump; scarves and
// socks a pattern over the whole band.
// The city: streets on grass, and each place and farm as a labelled block at its spot.
void drawCityMap(Canvas& c, const Entry& e, Rgba col) {
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.gradient(0, 0, w, h, shade(col, 0.2f), col);
  const Rgba street = rgb(170, 160, 140);
  for (float y = 110; y < h; y += 110) c.fillRect(0, y + 2, w, y + 14, street);
  for (float x = 115; x < w; x += 110) c.fillRect(x - 6, 0, x + 6, h, street);
  for (const auto& s : e.spots) {
    const float x0 = static_cast<float>(s.x), y0 = static_cast<float>(s.y);
    const float x1 = x0 + static_cast<float>(s.w), y1 = y0 + static_cast<float>(s.h);
    c.fillRoundRect(x0, y0, x1, y1, 6, rgb(120, 80, 60));
    c.fillRoundRect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, 5, rgb(236, 220, 190));
    c.textCentred(s.text, (x0 + x1) / 2, (y0 + y1) / 2, s.w - 6, s.h - 6, rgb(40, 30, 30), true, 14);
  }
}

// A clear rectangle with a rounded border: hot spots and their hover frames.
void drawHotspot(Canvas& c, const Entry& e, Rgba col) {
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.strokeRoundRect(1, 1, w - 1, h - 1, 6, 3, col);
}

void drawBand(Canvas& c, const Entry& e, Rgba col) {
  using L = b3d::PonyTextureLayout;
  const float top = static_cast<float>(e.bandFirst), bottom = static_cast<float>(e.bandLast + 1);
  const float w = static_cast<float>(e.width);
  const Rgba second = shade(col, 0.75f), dark = shade(col, -0.45f);
  const std::string& d = e.design;
  static const char* marks[] = {"heart", "star", "moon", "flower", "clover", "note", "sun", "bolt"};
  for (const char* m : marks)
    if (d == m) {
      const float cx = (L::kRumpColumns[0] + L::kRumpColumns[1]) / 2.f;
      const float cy = (L::kRumpRows[0] + L::kRumpRows[1]) / 2.f;
      drawMark(c, d, std::clamp(cx, 13.f, w - 13), std::clamp(cy, top + 10, bottom - 10), col);
      return;
    }
  if (d == "stripes") {
    for (float y = top; y < bottom; y += 6) c.fillRect(0, y, w, std::min(y + 3, bottom), col);
    for (float y = top + 3; y < bottom; y += 6)
      c.fillRect(0, y, w, std::min(y + 3, bottom), second);
  } else if (d == "dots") {
    c.fillRect(0, top, w, bottom, col);
    for (float y = top + 4; y < bottom - 2; y += 8)
      for (float x = (static_cast<int>(y) / 8 % 2) * 5.f + 3; x < w; x += 10)
        c.fillEllipse(x, y, 2.5f, 2.f, second);
  } else if (d == "checks") {
    for (float y = top; y < bottom; y += 5)
      for (float x = 0; x < w; x += 8)
        c.fillRect(x, y, x + 8, std::min(y + 5, bottom),
                   (static_cast<int>(x / 8) + static_cast<int>((y - top) / 5)) % 2 ? second : col);
  } else if (d == "zigzag") {
    c.fillRect(0, top, w, bottom, col);
    const float mid = (top + bottom) / 2;
    for (float x = 0; x < w; x += 8) {
      c.line(x, mid - 3, x + 4, mid + 3, 2, second);
      c.line(x + 4, mid + 3, x + 8, mid - 3, 2, second);
    }
  } else {  // plain
    c.fillRect(0, top, w, bottom, col);
  }
  // Hems at both edges of the band.
  c.fillRect(0, top, w, top + 2, dark);
  c.fillRect(0, bottom - 2, w, bottom, dark);
}

}  // namespace

std::shared_ptr<plat::Pixmap> renderImage(const Entry& e, std::vector<std::string>& unfitted) {
  const bool jpeg = ends(e.path, ".jpg");
  auto pm = plat::createPixmap(e.width, e.height, plat::PixFormat::RGBA8888);
  Canvas c(*pm);
  Rgba col = parseColour(e.colour);
  const std::string& k = e.kind;
  if (k == "bg") drawBackground(c, e, col);
  else if (k == "button") drawButton(c, e, col);
  else if (k == "caption") drawCaption(c, e, col);
  else if (k == "icon") drawIcon(c, e, col);
  else if (k == "pointer") drawPointer(c, e, col);
  else if (k == "panel" || k == "plate") drawPanel(c, e, col);
  else if (k == "tab") drawTab(c, e, col);
  else if (k == "track") drawTrack(c, e, col);
  else if (k == "frame") drawFramePiece(c, e, col);
  else if (k == "fill") drawFill(c, e, col);
  else if (k == "particle") drawParticle(c, e, col);
  else if (k == "letter") drawLetter(c, e, col);
  else if (k == "arrow") drawArrow(c, e, col);
  else if (k == "ring") drawRing(c, e, col);
  else if (k == "marker") drawMarker(c, e, col);
  else if (k == "cloud") drawCloud(c, e, col);
  else if (k == "emote") drawEmote(c, e, col);
  else if (k == "slider") drawSlider(c, e, col);
  else if (k == "card") drawCard(c, e, col);
  else if (k == "shadow" || k == "glow") drawShadow(c, e, col);
  else if (k == "item") drawItem(c, e, col);
  else if (k == "launcher") drawLauncher(c, e, col);
  else if (k == "logo") drawLogo(c, e, col);
  else if (k == "object") drawObject(c, e, col);
  else if (k == "crop") drawCrop(c, e, col);
  else if (k == "ground") drawGround(c, e, col);
  else if (k == "fur") drawFur(c, e, col);
  else if (k == "band") drawBand(c, e, col);
  else if (k == "citymap") drawCityMap(c, e, col);
  else if (k == "hotspot") drawHotspot(c, e, col);
  else if (k == "court") drawCourt(c, e, col);
  unfitted.insert(unfitted.end(), c.unfitted().begin(), c.unfitted().end());
  c.liftBlack();
  if (!jpeg) return pm;
  // JPEG has no alpha: flatten over the picture's own colour.
  auto out = plat::createPixmap(e.width, e.height, plat::PixFormat::RGB888);
  for (int y = 0; y < e.height; ++y)
    for (int x = 0; x < e.width; ++x) {
      std::uint32_t v = pm->readPixel(x, y);
      float a = static_cast<float>(v >> 24) / 255.f;
      auto ch = [&](int s, int b) { return static_cast<std::uint32_t>(std::lround(s * a + b * (1 - a))); };
      std::uint32_t r = ch((v >> 16) & 255, col.r), g = ch((v >> 8) & 255, col.g), b = ch(v & 255, col.b);
      out->writePixel(x, y, 0xFF000000u | (r << 16) | (g << 8) | b);
    }
  return out;
}

}  // namespace datagen
