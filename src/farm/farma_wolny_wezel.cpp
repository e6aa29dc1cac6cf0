// The farm's free-cell search.
#include <deque>
#include <vector>

#include "economy/zakupy.h"
#include "farm/farma.h"
#include "ponies/kucyk.h"

std::shared_ptr<TWspolrzedne> TFarma::znajdzWolnyWezel(int x, int y,
                                                       const std::shared_ptr<TKucyk>& kucyk) {
  // stand-in: a plain flood from the cell over the whole grid
  const int n = int(VA.size());
  if (x < 0 || y < 0 || x >= n || y >= n) return nullptr;
  const auto taken = [&](int cx, int cy) {
    for (const auto& k : listaKucykow)
      if (k && k != kucyk && k->lokalizacja == "FARMA" && k->wSzerszymObszarze(cx, cy)) return true;
    return false;
  };
  std::vector<char> seen(std::size_t(n) * std::size_t(n), 0);
  std::deque<std::pair<int, int>> open{{x, y}};
  seen[std::size_t(x) * std::size_t(n) + std::size_t(y)] = 1;
  while (!open.empty()) {
    const auto [cx, cy] = open.front();
    open.pop_front();
    if (std::size_t(cy) < VA[std::size_t(cx)].size() && VA[std::size_t(cx)][std::size_t(cy)] == 0 &&
        !taken(cx, cy))
      return std::make_shared<TWspolrzedne>(TWspolrzedne{cx, cy});
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int nx = cx + dx, ny = cy + dy;
        if (nx < 1 || ny < 1 || nx >= n - 1 || ny >= n - 1) continue;
        char& s = seen[std::size_t(nx) * std::size_t(n) + std::size_t(ny)];
        if (s) continue;
        s = 1;
        open.emplace_back(nx, ny);
      }
  }
  return nullptr;
}
