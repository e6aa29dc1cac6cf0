// The farm's free-cell searches: the nearest free cell in rings around a cell, and a
// random standable cell at a given distance.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "economy/zakupy.h"
#include "farm/farma.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/trasa.h"

namespace {

// Side of the square working grid. Cell (cx, cy) sits at index cx * 300 + cy, so (2, 5) is at 605.
constexpr int kKopia = 300;
// Written over a cell of the copy once the search has expanded it, so later waves do not queue it
// again.
constexpr int kZbadana = -514;

// Working memory kept between searches. kopia is refilled on each run, but wKolejce is not, so a
// search must leave it all zero when it ends.
struct Bufory {
  std::vector<int> kopia = std::vector<int>(kKopia * kKopia);
  std::vector<char> wKolejce = std::vector<char>(kKopia * kKopia, 0);
  std::vector<TWspolrzedne> fala, nowe;
};

// There is one shared set of buffers, so a zajmij callback must not start another search: it would
// overwrite the grid in use.
Bufory& bufory() {
  static Bufory b;
  return b;
}

}  // namespace

std::shared_ptr<TWspolrzedne> wolnyWezelSiatki(
    const std::vector<std::vector<int>>& VA, int w, int h, int x, int y,
    const std::function<void(std::vector<int>& kopia)>& zajmij) {
  // The start must lie inside the working grid, because it is used as an index before any other
  // bounds check.
  if (x < 0 || y < 0 || x >= kKopia || y >= kKopia) return nullptr;
  // The search never leaves the working copy.
  w = std::min(w, kKopia - 1);
  h = std::min(h, kKopia - 1);
  Bufory& b = bufory();
  auto& kopia = b.kopia;
  // Cells beyond VA, whose columns may differ in length, become -1: never a result, though the
  // search may pass through them.
  for (int cx = 0; cx < kKopia; ++cx) {
    const bool kol = std::size_t(cx) < VA.size();
    for (int cy = 0; cy < kKopia; ++cy)
      kopia[cx * kKopia + cy] =
          kol && std::size_t(cy) < VA[std::size_t(cx)].size() ? VA[std::size_t(cx)][std::size_t(cy)]
                                                                : -1;
  }
  // Extra obstacles go into the copy only, so VA stays as it was.
  if (zajmij) zajmij(kopia);

  auto& wKolejce = b.wKolejce;
  auto& fala = b.fala;
  auto& nowe = b.nowe;
  fala.assign(1, TWspolrzedne{x, y});
  wKolejce[x * kKopia + y] = 1;
  std::shared_ptr<TWspolrzedne> wynik;
  static constexpr int kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  static constexpr int kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  // Breadth-first search: each wave is one 8-way step further out. The start is tested first, and
  // occupied cells are expanded too, so a result may lie behind an obstacle.
  while (!fala.empty() && !wynik) {
    nowe.clear();
    for (const TWspolrzedne& c : fala) {
      const int i = c.x * kKopia + c.y;
      if (kopia[i] == 0) {
        wynik = std::make_shared<TWspolrzedne>(c);
        break;
      }
      wKolejce[i] = 0;
      if (kopia[i] == kZbadana) continue;
      kopia[i] = kZbadana;
      for (int k = 0; k < 8; ++k) {
        // Steps stay within 1..w and 1..h, which also keeps the index inside the grid.
        if ((kDx[k] < 0 && c.x <= 1) || (kDx[k] > 0 && c.x >= w)) continue;
        if ((kDy[k] < 0 && c.y <= 1) || (kDy[k] > 0 && c.y >= h)) continue;
        const int nx = c.x + kDx[k], ny = c.y + kDy[k];
        const int j = nx * kKopia + ny;
        if (kopia[j] == kZbadana || wKolejce[j]) continue;
        wKolejce[j] = 1;
        nowe.push_back(TWspolrzedne{nx, ny});
      }
    }
    // What is left of the wave, then the next one: newest first.
    for (const TWspolrzedne& c : fala) wKolejce[c.x * kKopia + c.y] = 0;
    // Reversing makes ties go to the last cell pushed: around a taken (10, 10), the cell (11, 11)
    // is tried first.
    fala.assign(nowe.rbegin(), nowe.rend());
  }
  // A hit ends the search with the next wave still flagged. Without this clearing, the following
  // search would skip those cells.
  for (const TWspolrzedne& c : fala) wKolejce[c.x * kKopia + c.y] = 0;
  for (const TWspolrzedne& c : nowe) wKolejce[c.x * kKopia + c.y] = 0;
  return wynik;
}

// Takes cell coordinates, not pixels. The pony passed in does not block itself; with null, all
// ponies on the farm block.
std::shared_ptr<TWspolrzedne> TFarma::znajdzWolnyWezel(int x, int y,
                                                       const std::shared_ptr<TKucyk>& kucyk) {
  const int w = szerokosc * 128 / rz, h = wysokosc * 128 / rz;
  return wolnyWezelSiatki(VA, w, h, x, y, [&](std::vector<int>& kopia) {
    for (const auto& k : listaKucykow) {
      if (!k || k == kucyk || k->lokalizacja != "FARMA") continue;
      // A pony takes 3 columns by 4 rows: at cell (10, 10), columns 9..11 and rows 9..12.
      const int cx = k->mapx / rz, cy = k->mapy / rz;
      for (int i = cx - 1; i <= cx + 1; ++i)
        for (int j = cy - 1; j <= cy + 2; ++j)
          if (i >= 0 && j >= 0 && i < kKopia && j < kKopia) kopia[i * kKopia + j] = -1;
    }
  });
}

// Returns 1 when the cell is absent, so an empty list gives 1.
int TFarma::nieMaNaLiscie(const std::list<TWspolrzedne>& lista, int x, int y) {
  for (const auto& c : lista)
    if (c.x == x && c.y == y) return 0;
  return 1;
}

// The first draw uses r1 and later ones r2. The test gets cells unchecked, even negative ones, so
// it must check bounds itself.
std::shared_ptr<TWspolrzedne> TFarma::najblizszyMozliwy(int x, int y, int r1, int r2,
                                                       const std::function<bool(int, int)>& test) {
  auto cell = std::make_shared<TWspolrzedne>();
  const auto losuj = [&](int r) {
    const double a = plat::randInt(0, 360) * 3.14159265358979323846 / 180.0;
    // The cast drops the fraction: from (20, 20) with radius 5 and 60 degrees the cell is (22,
    // 24).
    cell->x = static_cast<int>(x + r * std::cos(a));
    cell->y = static_cast<int>(y + r * std::sin(a));
  };
  losuj(r1);
  const int start = plat::millis();
  for (;;) {
    if (test(cell->x, cell->y)) return cell;
    losuj(r2);
    // The search gives up after about 16 ms, so null means that no draw passed in time, not that
    // no cell exists.
    if (plat::millis() - start > 16) return nullptr;
  }
}

// Only the value in VA decides here; ponies in listaKucykow are not looked at, unlike in
// znajdzWolnyWezel.
std::shared_ptr<TWspolrzedne> TFarma::najblizszyMozliwy(int x, int y, int r) {
  return najblizszyMozliwy(x, y, r, r, [this](int cx, int cy) {
    return cx >= 0 && cy >= 0 && std::size_t(cx) < VA.size() &&
           std::size_t(cy) < VA[std::size_t(cx)].size() &&
           wolnyWezel(VA[std::size_t(cx)][std::size_t(cy)]);
  });
}
