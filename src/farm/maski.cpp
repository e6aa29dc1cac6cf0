/*
 * Writes walk masks of catalogue records and fence pieces into a grid where 0 is free and negative
 * values are codes. A rebuild calls obramuj first, because it clears cells that the marking calls
 * then fill. Each write moves walkGridVersion, which tells route planning to rebuild its view.
 */
#include "farm/maski.h"

#include <algorithm>

#include "economy/plotek.h"
#include "platform/image.h"

namespace maski {

unsigned long long walkGridVersion = 0;

void oznaczRekord(Siatka& va, const TObrazek& rec, int x, int y, int lo, int hi) {
  oznacz(va, rec.tab, x + rec.ox, y + rec.oy, TObrazek::kMask, TObrazek::kMask, lo, hi);
}

void oznaczRekordWymiar(Siatka& va, const TObrazek& rec, int x, int y) {
  oznacz(va, rec.tab, x + rec.ox, y + rec.oy, std::min(rec.rx, TObrazek::kMask),
         std::min(rec.ry, TObrazek::kMask));
}

void obramuj(Siatka& va, int w, int h) {
  walkGridChanged();
  // An empty grid gives last = -1, so w becomes -1 and the loop never runs.
  const int last = static_cast<int>(va.size()) - 1;
  w = std::min(w, last);
  h = std::min(h, last);
  for (int x = 0; x <= w; ++x) {
    auto& column = va[static_cast<std::size_t>(x)];
    const int rows = std::min(h, static_cast<int>(column.size()) - 1);
    for (int y = 0; y <= rows; ++y)
      column[static_cast<std::size_t>(y)] =
          (x == 0 || x == w - 1 || y == 0 || y == h - 1) ? -1 : 0;
  }
}

bool kierunekPlotka(int d) { return d >= 0 && d < TPlotek::kDirections; }

void komorkaPlotka(const TPlotek& rec, int direction, int x, int y, int rz, int& cx, int& cy) {
  const auto& img = rec.obr[static_cast<std::size_t>(direction)];
  const int w = img ? img->width() : 0;
  const int h = img ? img->height() : 0;
  // Pixels become cells only after centring: x 100, a picture 40 wide and rz 15 give (100 - 20) /
  // 15 = 5. A missing picture counts as size 0.
  cx = (x - w / 2) / rz;
  cy = (y - h / 2) / rz;
}

void oznaczPlotek(Siatka& va, const TPlotek& rec, int direction, int x, int y, int lo, int hi) {
  if (!kierunekPlotka(direction)) return;
  walkGridChanged();
  const auto d = static_cast<std::size_t>(direction);
  const int x0 = x + rec.xo[d];
  const int y0 = y + rec.yo[d];
  for (int i = 0; i < TPlotek::kTab; ++i)
    for (int j = 0; j < TPlotek::kTab; ++j) {
      const int v = rec.tabs[d][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      const int cx = x0 + i, cy = y0 + j;
      if ((v != 1 && v != 3) || !naSiatce(va, cx, cy) || cx < lo || cy < lo || cx > hi ||
          cy > hi)
        continue;
      int& cell = va[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)];
      // A 1 overwrites even a -3, while a 3 needs a free cell, so where pieces overlap the block
      // wins in either order.
      if (v == 1)
        cell = -1;
      else if (cell == 0)
        cell = -3;
    }
}

}  // namespace maski
