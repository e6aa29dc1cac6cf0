#include "farm/maski.h"

#include "economy/plotek.h"
#include "platform/image.h"

namespace maski {

bool kierunekPlotka(int d) { return d >= 0 && d < TPlotek::kDirections; }

void komorkaPlotka(const TPlotek& rec, int direction, int x, int y, int rz, int& cx, int& cy) {
  const auto& img = rec.obr[static_cast<std::size_t>(direction)];
  const int w = img ? img->width() : 0;
  const int h = img ? img->height() : 0;
  cx = (x - w / 2) / rz;
  cy = (y - h / 2) / rz;
}

void oznaczPlotek(Siatka& va, const TPlotek& rec, int direction, int x, int y) {
  if (!kierunekPlotka(direction)) return;
  const auto d = static_cast<std::size_t>(direction);
  const int x0 = x + rec.xo[d];
  const int y0 = y + rec.yo[d];
  for (int i = 0; i < TPlotek::kTab; ++i)
    for (int j = 0; j < TPlotek::kTab; ++j) {
      const int v = rec.tabs[d][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      const int cx = x0 + i, cy = y0 + j;
      if ((v != 1 && v != 3) || !naSiatce(va, cx, cy)) continue;
      int& cell = va[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)];
      if (v == 1)
        cell = -1;
      else if (cell == 0)
        cell = -3;
    }
}

}  // namespace maski
