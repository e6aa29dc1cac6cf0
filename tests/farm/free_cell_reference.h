// The nearest-free-cell search with the frontier's membership tested by walking the list
// (nieMaNaLiscie), on the farm's grid with the farm ponies' space taken: the measure the
// mark-grid search is held to, in the tests and the benchmark.
#pragma once
#include <list>
#include <memory>
#include <vector>

#include "economy/zakupy.h"
#include "farm/farma.h"
#include "ponies/kucyk.h"

namespace freecell {

inline std::shared_ptr<TWspolrzedne> listWalk(TFarma& f, int x, int y) {
  const int w = f.szerokosc * 128 / f.rz, h = f.wysokosc * 128 / f.rz;
  std::vector<std::vector<int>> copy(300, std::vector<int>(300));
  for (int i = 0; i < 300; ++i)
    for (int j = 0; j < 300; ++j) copy[i][j] = f.VA[i][j];
  for (const auto& k : listaKucykow) {
    if (!k || k->lokalizacja != "FARMA") continue;
    const int cx = k->mapx / f.rz, cy = k->mapy / f.rz;
    for (int i = cx - 1; i <= cx + 1; ++i)
      for (int j = cy - 1; j <= cy + 2; ++j)
        if (i >= 0 && j >= 0 && i < 300 && j < 300) copy[i][j] = -1;
  }
  std::list<TWspolrzedne> front{{x, y}};
  const int dx[8] = {-1, 0, 1, -1, 1, -1, 0, 1}, dy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  while (!front.empty()) {
    const std::list<TWspolrzedne> wave = front;
    for (const auto& c : wave) {
      if (copy[c.x][c.y] == 0) return std::make_shared<TWspolrzedne>(c);
      if (copy[c.x][c.y] != -514) {
        copy[c.x][c.y] = -514;
        for (int k = 0; k < 8; ++k) {
          if ((dx[k] < 0 && c.x <= 1) || (dx[k] > 0 && c.x >= w)) continue;
          if ((dy[k] < 0 && c.y <= 1) || (dy[k] > 0 && c.y >= h)) continue;
          const int nx = c.x + dx[k], ny = c.y + dy[k];
          if (copy[nx][ny] != -514 && f.nieMaNaLiscie(front, nx, ny)) front.push_front({nx, ny});
        }
      }
      for (auto it = front.begin(); it != front.end(); ++it)
        if (it->x == c.x && it->y == c.y) {
          front.erase(it);
          break;
        }
    }
  }
  return nullptr;
}

}  // namespace freecell
