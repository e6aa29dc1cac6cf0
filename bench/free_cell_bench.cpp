// The nearest-free-cell search on the largest farm (35 x 35 tiles) with 40 ponies:
// (a) 95% of the cells blocked at random, (b) every cell blocked but one far corner.
// Beside it the same search with the frontier's membership tested by walking the list.
#include <benchmark/benchmark.h>

#include <list>

#include "economy/zakupy.h"
#include "farm/farma.h"
#include "platform/random.h"
#include "ponies/kucyk.h"

namespace {

struct Farm {
  std::shared_ptr<TFarma> f = std::make_shared<TFarma>();
  int w = 0, h = 0;
  explicit Farm(bool oneCell) {
    f->szerokosc = f->wysokosc = 35;
    w = h = 35 * 128 / 15;
    plat::seedRandom(17);
    for (int x = 0; x < 301; ++x)
      for (int y = 0; y < 301; ++y) {
        const bool inside = x >= 1 && y >= 1 && x <= w && y <= h;
        f->VA[x][y] = !oneCell && inside && plat::randInt(1, 100) > 95 ? 0 : -1;
      }
    if (oneCell) f->VA[w][h] = 0;
    wyczyscKucyki();
    for (int i = 0; i < 40; ++i) {
      auto k = std::make_shared<TKucyk>();
      k->lokalizacja = "FARMA";
      k->mapx = plat::randInt(100, 35 * 128 - 100);
      k->mapy = plat::randInt(100, 35 * 128 - 100);
      listaKucykow.push_back(k);
    }
  }
  ~Farm() { wyczyscKucyki(); }
};

std::shared_ptr<TWspolrzedne> listWalk(TFarma& f, int w, int h, int x, int y) {
  std::vector<std::vector<int>> copy(300, std::vector<int>(300));
  for (int i = 0; i < 300; ++i)
    for (int j = 0; j < 300; ++j) copy[i][j] = f.VA[i][j];
  for (const auto& k : listaKucykow) {
    const int cx = k->mapx / 15, cy = k->mapy / 15;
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

void BM_MarkGrid_Random95(benchmark::State& st) {
  Farm farm(false);
  for (auto _ : st) benchmark::DoNotOptimize(farm.f->znajdzWolnyWezel(150, 150, nullptr));
}
void BM_MarkGrid_OneFarCell(benchmark::State& st) {
  Farm farm(true);
  for (auto _ : st) benchmark::DoNotOptimize(farm.f->znajdzWolnyWezel(1, 1, nullptr));
}
void BM_ListWalk_Random95(benchmark::State& st) {
  Farm farm(false);
  for (auto _ : st) benchmark::DoNotOptimize(listWalk(*farm.f, farm.w, farm.h, 150, 150));
}
void BM_ListWalk_OneFarCell(benchmark::State& st) {
  Farm farm(true);
  for (auto _ : st) benchmark::DoNotOptimize(listWalk(*farm.f, farm.w, farm.h, 1, 1));
}

BENCHMARK(BM_MarkGrid_Random95)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkGrid_OneFarCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListWalk_Random95)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListWalk_OneFarCell)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
