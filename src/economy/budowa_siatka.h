// The farm's walk grid and the catalogue masks as the building tool reads them: a cell
// off the grid reads as the blocked border (-1) and is never written, a mask cell past
// its array reads 0.
#pragma once
#include <cstddef>

#include "farm/farma.h"
#include "farm/maski.h"

namespace budowa {

inline bool onGrid(int x, int y) {
  return x >= 0 && y >= 0 && x < TFarma::kVASize && y < TFarma::kVASize && farma &&
         static_cast<std::size_t>(x) < farma->VA.size() &&
         static_cast<std::size_t>(y) < farma->VA[static_cast<std::size_t>(x)].size();
}

inline int cell(int x, int y) {
  return onGrid(x, y) ? farma->VA[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] : -1;
}

// Cells off the grid keep nothing.
inline void setCell(int x, int y, int v) {
  if (!onGrid(x, y)) return;
  farma->VA[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = v;
  maski::walkGridChanged();
}

template <class Mask>
int maskCell(const Mask& tab, int i, int j) {
  if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= tab.size()) return 0;
  const auto& column = tab[static_cast<std::size_t>(i)];
  return static_cast<std::size_t>(j) < column.size() ? column[static_cast<std::size_t>(j)] : 0;
}

// The farm's view origin in map pixels.
inline int viewX() { return farma ? farma->ox * 128 + farma->osx : 0; }
inline int viewY() { return farma ? farma->oy * 128 + farma->osy : 0; }

}  // namespace budowa
