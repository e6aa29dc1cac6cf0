// Marking catalogue walk masks into a walk grid ([column][row]): the codes the farm and
// the park maps share. Cells outside the grid are never touched.
#pragma once
#include <climits>
#include <cstddef>
#include <vector>

#include "platform/convert.h"

class TObrazek;
class TPlotek;

namespace maski {

using Siatka = std::vector<std::vector<int>>;

// Bumped by every write to a walk grid (farm, park map, wedding): route planning keeps a
// view of each grid and rebuilds it only when this has moved.
extern unsigned long long walkGridVersion;
inline void walkGridChanged() { ++walkGridVersion; }

inline bool naSiatce(const Siatka& va, int x, int y) {
  return x >= 0 && y >= 0 && static_cast<std::size_t>(x) < va.size() &&
         static_cast<std::size_t>(y) < va[static_cast<std::size_t>(x)].size();
}

// The negated mask values written into free cells only: mask cell [c][r] lands on
// (x0 + c, y0 + r) for c < cols and r < rows. Only columns and rows in lo..hi are written.
template <class Mask>
void oznacz(Siatka& va, const Mask& tab, int x0, int y0, int cols, int rows, int lo = 0,
            int hi = INT_MAX) {
  walkGridChanged();
  for (int c = 0; c < cols; ++c) {
    const int x = x0 + c;
    if (x < 0 || x < lo || x > hi || static_cast<std::size_t>(x) >= va.size()) continue;
    auto& column = va[static_cast<std::size_t>(x)];
    const auto& mc = tab[static_cast<std::size_t>(c)];
    for (int r = 0; r < rows; ++r) {
      const int v = mc[static_cast<std::size_t>(r)];
      if (v == 0) continue;
      const int y = y0 + r;
      if (y < 0 || y < lo || y > hi || static_cast<std::size_t>(y) >= column.size()) continue;
      int& cell = column[static_cast<std::size_t>(y)];
      // Negated in 32 bits: a catalogue's cell may be the int's lower end.
      if (cell == 0) cell = plat::sub32(0, v);
    }
  }
}

// A record's whole mask, shifted by its ox, oy from cell (x, y); only cells in lo..hi.
void oznaczRekord(Siatka& va, const TObrazek& rec, int x, int y, int lo = 0, int hi = INT_MAX);
// The same for the record's rx x ry cells only (stains).
void oznaczRekordWymiar(Siatka& va, const TObrazek& rec, int x, int y);
// A rebuild's start: cells 0..w x 0..h cleared, the border on column w - 1 and row h - 1
// (column w and row h stay free); both cut to the grid.
void obramuj(Siatka& va, int w, int h);

// 1 for a direction a fence record has a picture and a mask for.
bool kierunekPlotka(int d);
// The anchor cell of a fence piece: its picture of that direction centred on (x, y).
void komorkaPlotka(const TPlotek& rec, int direction, int x, int y, int rz, int& cx, int& cy);
// A fence piece's mask at anchor cell (x, y): 1 blocks (-1) whatever the cell holds, 3
// writes -3 into a free cell, other values leave the cell. Only cells in lo..hi.
void oznaczPlotek(Siatka& va, const TPlotek& rec, int direction, int x, int y, int lo = 0,
                  int hi = INT_MAX);

}  // namespace maski
