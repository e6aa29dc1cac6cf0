#include "ponies/trasa.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "farm/farma.h"
#include "farm/maski.h"
#include "foundation/route/path_finder.h"
#include "foundation/sound/global_snd.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/clock.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"

std::vector<TPFNode> listaWezlow;
long long liczbaZapytanTrasy = 0;

namespace {

constexpr int kNeighbour[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                  {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// Back-trace direction orders by where the start lies: [row][col] with row 0 above, 1 same
// row, 2 below, and col 0 left, 1 same column, 2 right.
constexpr int kOrder[3][3][8] = {
    {{0, 3, 1, 5, 2, 6, 4, 7}, {1, 0, 2, 3, 4, 5, 7, 6}, {2, 1, 4, 7, 0, 6, 3, 5}},
    {{3, 0, 5, 1, 6, 2, 7, 4}, {0, 1, 2, 3, 4, 5, 6, 7}, {4, 2, 7, 1, 6, 0, 5, 3}},
    {{5, 3, 6, 0, 1, 4, 7, 2}, {6, 5, 7, 3, 4, 0, 2, 1}, {7, 6, 4, 2, 1, 5, 3, 0}}};

int side(int from, int to) { return to < from ? 0 : (to == from ? 1 : 2); }

constexpr int kBudgetMs = 100;

}  // namespace

// ---- cell tests ----

int validXY(int x, int y) { return x >= 1 && x <= 300 && y >= 1 && y <= 300 ? 1 : 0; }

int wolnyWezel(int v) { return v == 0 || v == -8 || v == -9 || v == 156 ? 1 : 0; }

int wolnyWezelPilki(int v) { return v == 0 ? 1 : 0; }

int wezelWody(int v) { return v == -11 ? 1 : 0; }

// ---- planning copy ----

TKopiaTablicy::TKopiaTablicy(const Grid& source)
    : source_(&source),
      columns_(int(std::min<std::size_t>(source.size(), kSize))),
      marked_((kSize * kSize + 63) / 64, 0) {}

void TKopiaTablicy::set(int x, int y, int v) {
  if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
  const int i = x * kSize + y;
  auto& word = marked_[std::size_t(i) >> 6];
  const std::uint64_t bit = std::uint64_t(1) << (i & 63);
  if (word & bit) {
    for (auto& m : marks_)
      if (m.first == i) m.second = v;
    return;
  }
  word |= bit;
  marks_.emplace_back(i, v);
}

int TKopiaTablicy::markAt(int i) const {
  for (const auto& m : marks_)
    if (m.first == i) return m.second;
  return -1;
}

TKopiaTablicy kopiujTablice(const Grid& grid) { return TKopiaTablicy(grid); }

// ---- search grid ----

TTablicaTrasy::TTablicaTrasy() : VA(kSize * kSize, 0), mark_(kSize * kSize, 0) {}

void TTablicaTrasy::begin(const TKopiaTablicy& copy, const TPFNode& start, const TPFNode& goal) {
  if (++stamp_ == 0) {
    std::fill(mark_.begin(), mark_.end(), 0);
    stamp_ = 1;
  }
  copy_ = &copy;
  goalX_ = goal.x;
  goalY_ = goal.y;
  const std::size_t s = idx(start.x, start.y);
  mark_[s] = stamp_;
  VA[s] = (start.x == goal.x && start.y == goal.y) ? -2 : 1;
}

int TTablicaTrasy::dodajwezel(int x, int y, int w) {
  listaWezlow.push_back(TPFNode{x, y, 0});
  const std::size_t i = idx(x, y);
  mark_[i] = stamp_;
  VA[i] = w + 1;
  return 0;
}

std::optional<TPFNode> TTablicaTrasy::znajdz_najnizszego_sasiada(const TPFNode& node, int w,
                                                                 const TPFNode& start,
                                                                 const TPFNode&) {
  const int* order = kOrder[side(node.y, start.y)][side(node.x, start.x)];
  for (int k = 0; k < 8; ++k) {
    const int nx = node.x + kNeighbour[order[k]][0], ny = node.y + kNeighbour[order[k]][1];
    if (!validXY(nx, ny) || !reached(nx, ny)) continue;
    const int v = value(nx, ny);
    if (v >= 1 && v <= w) return TPFNode{nx, ny, v};
  }
  return std::nullopt;
}

// ---- search ----

// The wave is a breadth-first queue over listaWezlow. Walks are still counted where a
// walk over the whole list would end (at the node that was last when taken), so the time
// budget is tested at the same moments; nodes taken again would add nothing new.
int znajdzTrase(TKucyk& pony, int sx, int sy, int gx, int gy, int rz, const TKopiaTablicy& grid) {
  constexpr int kMax = TTablicaTrasy::kSize - 1;
  if (sx < 0 || sy < 0 || gx < 0 || gy < 0 || sx > kMax || sy > kMax || gx > kMax || gy > kMax)
    return 0;
  static TTablicaTrasy tab;
  const TPFNode start{sx, sy, 0}, goal{gx, gy, 0};
  const int startTime = plat::millis();
  listaWezlow.clear();
  tab.begin(grid, start, goal);
  listaWezlow.push_back(start);

  int walks = 0;
  int found = 0, seenBy = 0;
  for (std::size_t i = 0; i < listaWezlow.size(); ++i) {
    const bool lastOfWalk = i + 1 == listaWezlow.size();
    const int x = listaWezlow[i].x, y = listaWezlow[i].y;
    const int v = tab.value(x, y);
    if (validXY(x, y)) {
      // Adding and looking for the goal in one pass: cells added by the node that sees the
      // goal hold one more than it, so the back-trace never takes them.
      for (const auto& d : kNeighbour) {
        const int nx = x + d[0], ny = y + d[1];
        if (!validXY(nx, ny)) continue;
        const int nv = tab.value(nx, ny);
        if (nv == -2) {
          found = 1;
          break;
        }
        if (!tab.reached(nx, ny) && wolnyWezel(nv)) tab.dodajwezel(nx, ny, v);
      }
      if (found) {
        seenBy = v;
        break;
      }
    }
    if (lastOfWalk) {
      ++walks;
      if (plat::millis() - startTime > kBudgetMs) return 0;
      if (std::size_t(walks) >= listaWezlow.size()) return 0;
    }
  }
  if (!found) return 0;

  const int half = rz / 2;
  pony.addNodeFirst(float(gx * rz + half), float(gy * rz + half));
  int counter = seenBy;
  TPFNode current = goal;
  while (counter > 1) {
    const auto next = tab.znajdz_najnizszego_sasiada(current, counter, start, goal);
    if (!next) return 0;
    pony.addNodeFirst(float(next->x * rz + half), float(next->y * rz + half));
    current = *next;
    counter = next->w - 1;
  }
  return 1;
}

// ---- planning ----

float odleglosc(int x1, int y1, int x2, int y2) {
  // In double: exact for any two points of a map, and no product of two points at the
  // int's ends overflows.
  const double dx = static_cast<double>(x1) - x2, dy = static_cast<double>(y1) - y2;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

namespace {

// The samples 5, 10, 15 ... px along the segment; free(cx, cy) tests one cell.
template <class Free>
int lineClear(int x1, int y1, int x2, int y2, const Free& free) {
  const float d = odleglosc(x1, y1, x2, y2);
  const float n = d / 5;
  const int steps = static_cast<int>(std::trunc(n));
  if (steps <= 0) return 1;
  const float sx = x2 > x1 ? 1.0f : (x2 < x1 ? -1.0f : 0.0f);
  const float sy = y2 > y1 ? 1.0f : (y2 < y1 ? -1.0f : 0.0f);
  const float stepX = static_cast<float>(std::abs(x1 - x2)) / n;
  const float stepY = static_cast<float>(std::abs(y1 - y2)) / n;
  float px = static_cast<float>(x1), py = static_cast<float>(y1);
  for (int k = 0; k < steps; ++k) {
    px += sx * stepX;
    py += sy * stepY;
    const int cx = static_cast<int>(std::ceil(px / 15)) - 1;
    const int cy = static_cast<int>(std::ceil(py / 15)) - 1;
    if (!free(cx, cy)) return 0;
  }
  return 1;
}

}  // namespace

int sprawdzOdcinek(int x1, int y1, int x2, int y2, const TKopiaTablicy& grid) {
  return lineClear(x1, y1, x2, y2, [&grid](int cx, int cy) { return wolnyWezel(grid.at(cx, cy)); });
}

int rozkazKucykowi(TKucyk& pony, int ok, int ox, int osx, int oy, int osy) {
  if (ok) {
    pony.akcja = "goto";
    pony.setDest(ox, osx, oy, osy);
  } else {
    pony.akcja = "noaction";
    pony.dX = ponydetail::trunc32(pony.x);
    pony.dZ = ponydetail::trunc32(pony.z);
  }
  return 0;
}

namespace {

struct Place {
  const Grid* grid = nullptr;
  int ox = 0, oy = 0, osx = 0, osy = 0;
};

Place placeOf(const TKucyk& pony) {
  Place p;
  if (pony.lokalizacja == "FARMA") {
    if (!farma) return p;
    p = {&farma->VA, farma->ox, farma->oy, farma->osx, farma->osy};
  } else if (pony.lokalizacja == "PARK") {
    if (!park || pony.numerMiejsca < 0 || std::size_t(pony.numerMiejsca) >= park->mapa.size())
      return p;
    const auto& m = park->mapa[std::size_t(pony.numerMiejsca)];
    if (!m) return p;
    p = {&m->VA, m->ox, m->oy, m->osx, m->osy};
  } else if (pony.lokalizacja == "WESELE") {
    if (!wesele) return p;
    p = {&wesele->VA, wesele->ox, wesele->oy, wesele->osx, wesele->osy};
  }
  return p;
}

bool samePlace(const TKucyk& a, const TKucyk& b) {
  if (a.lokalizacja != b.lokalizacja) return false;
  return a.lokalizacja != "PARK" || a.numerMiejsca == b.numerMiejsca;
}

// ---- the planning view ----
//
// A request plans on a byte grid of cell flags made from the place's grid: cells 0..301 on
// both axes, so that every neighbour of a cell the wave may enter lies inside it. The view
// of a grid is rebuilt only when some walk grid was written since it was made; a request
// lays the other ponies' cells and its own ends over it and takes them off again.

constexpr int kSide = 302;
constexpr std::uint8_t kWalk = 1;     // the wave may enter it (cells 1..300)
constexpr std::uint8_t kFree = 2;     // walkable in the copy (cells 0..299)
constexpr std::uint8_t kGoal = 4;     // the wave reads -2 there
constexpr std::uint8_t kReached = 8;  // reached by this request's wave

constexpr int kStep[8] = {-kSide - 1, -1, kSide - 1, -kSide, kSide, -kSide + 1, 1, kSide + 1};

struct PlanView {
  const Grid* source = nullptr;
  unsigned long long version = 0;
  unsigned long long used = 0;
  std::vector<std::uint8_t> cells;
};

void build(PlanView& v, const Grid& grid) {
  v.cells.assign(std::size_t(kSide) * kSide, 0);
  const int columns = int(std::min<std::size_t>(grid.size(), TKopiaTablicy::kSize));
  for (int x = 0; x < columns; ++x) {
    const auto& col = grid[std::size_t(x)];
    const int rows = int(std::min<std::size_t>(col.size(), TKopiaTablicy::kSize));
    std::uint8_t* out = &v.cells[std::size_t(x) * kSide];
    for (int y = 0; y < rows; ++y) {
      const int c = col[std::size_t(y)];
      std::uint8_t f = wolnyWezel(c) ? kFree : 0;
      if (x > 0 && y > 0) f |= (f ? kWalk : 0) | (c == -2 ? kGoal : 0);
      out[y] = f;
    }
  }
  // The wave's grid ends at 300, where it reads free ground whatever the place holds.
  for (int i = 1; i <= 300; ++i) {
    v.cells[std::size_t(300) * kSide + std::size_t(i)] = kWalk;
    v.cells[std::size_t(i) * kSide + 300] = kWalk;
  }
  v.source = &grid;
  v.version = maski::walkGridVersion;
}

// The farm, three park maps and the wedding fit without rebuilding each other's views.
std::uint8_t* viewOf(const Grid& grid) {
  static std::array<PlanView, 5> views;
  static unsigned long long clock = 0;
  // The grid's own slot when it has one, else the one used longest ago.
  PlanView* pick = &views[0];
  for (auto& v : views) {
    if (v.source == &grid) {
      pick = &v;
      break;
    }
    if (v.used < pick->used) pick = &v;
  }
  if (pick->source != &grid || pick->version != maski::walkGridVersion) build(*pick, grid);
  pick->used = ++clock;
  return pick->cells.data();
}

struct Saved {
  int cell;
  std::uint8_t flags;
};

constexpr std::size_t kCells = std::size_t(kSide) * kSide;

// One wave of znajdzTrase over a view: the same neighbour order, the same walk ends and
// clock reads, the same back-trace. It can stop between two cells when it runs out of the
// cells it may take, and go on later from there.
struct Wave {
  std::uint8_t* c = nullptr;
  int* wave = nullptr;
  std::vector<int>* queue = nullptr;
  std::size_t next = 0;
  int walks = 0;
  int start = 0, goal = 0, sx = 0, sy = 0;
  int spentMs = 0;  // clock time of the earlier stretches
  int found = 0, seenBy = 0;
  Saved ends[2] = {};
};

enum class TrasaStep { kDone, kPaused };

void begin(Wave& w, std::uint8_t* c, int* wave, std::vector<int>* queue, int sx, int sy, int gx,
           int gy) {
  w = Wave{};
  w.c = c, w.wave = wave, w.queue = queue;
  w.sx = sx, w.sy = sy;
  w.start = sx * kSide + sy, w.goal = gx * kSide + gy;
  w.ends[0] = {w.goal, c[w.goal]};
  w.ends[1] = {w.start, c[w.start]};
  c[w.goal] = kGoal;
  c[w.start] = kReached | (w.start == w.goal ? kGoal : 0);
  wave[w.start] = w.start == w.goal ? -2 : 1;
  queue->clear();
  queue->push_back(w.start);
}

// Takes at most `cells` cells off the queue (fewer when the wave ends first).
TrasaStep advance(Wave& w, long long& cells) {
  std::uint8_t* c = w.c;
  int* wave = w.wave;
  std::vector<int>& queue = *w.queue;
  const int startTime = plat::millis() - w.spentMs;
  for (; w.next < queue.size(); ++w.next) {
    if (cells <= 0) {
      w.spentMs = plat::millis() - startTime;
      return TrasaStep::kPaused;
    }
    --cells;
    const bool lastOfWalk = w.next + 1 == queue.size();
    const int at = queue[w.next];
    const int v = wave[at];
    // Unrolled, each neighbour's offset is a constant.
#pragma GCC unroll 8
    for (const int d : kStep) {
      const int n = at + d;
      const std::uint8_t f = c[n];
      if (f & kGoal) {
        w.found = 1;
        break;
      }
      if ((f & (kWalk | kReached)) == kWalk) {
        c[n] = f | kReached;
        wave[n] = v + 1;
        queue.push_back(n);
      }
    }
    if (w.found) {
      w.seenBy = v;
      break;
    }
    if (lastOfWalk) {
      ++w.walks;
      if (plat::millis() - startTime > kBudgetMs) break;
      if (std::size_t(w.walks) >= queue.size()) break;
    }
  }
  return TrasaStep::kDone;
}

// Fills route with the cells from the goal back to the one beside the start; 1 when the
// wave found the goal and the back-trace reached the start.
int backTrace(const Wave& w, std::vector<int>& route) {
  route.clear();
  if (!w.found) return 0;
  route.push_back(w.goal);
  int counter = w.seenBy, at = w.goal;
  while (counter > 1) {
    const int* order = kOrder[side(at % kSide, w.sy)][side(at / kSide, w.sx)];
    int next = -1;
    for (int k = 0; k < 8 && next < 0; ++k) {
      const int n = at + kStep[order[k]];
      const int v = w.wave[n];
      if ((w.c[n] & kReached) && v >= 1 && v <= counter) next = n;
    }
    if (next < 0) return 0;
    route.push_back(next);
    at = next;
    counter = w.wave[next] - 1;
  }
  return 1;
}

// Gives the view back its own flags at the wave's cells and ends.
void clearWave(const Wave& w) {
  for (const int n : *w.queue) w.c[n] &= std::uint8_t(~kReached);
  w.c[w.start] = w.ends[1].flags;
  w.c[w.goal] = w.ends[0].flags;
}

// A cell of the copy that a pony may cross; cells off the copy are blocked.
struct FreeCell {
  const std::uint8_t* c;
  bool operator()(int cx, int cy) const {
    return unsigned(cx) < unsigned(TKopiaTablicy::kSize) &&
           unsigned(cy) < unsigned(TKopiaTablicy::kSize) &&
           (c[std::size_t(cx) * kSide + std::size_t(cy)] & kFree);
  }
};

// One pass that drops waypoints. The anchor starts at the requested point (x, y) with the
// first waypoint held: a waypoint in clear sight of the anchor drops the one held (the first
// may drop itself) and is held in turn; one out of sight stays, and the anchor moves to the
// held point, dropped or not, or back to (x, y) when none is held. The goal always stays.
void shorten(std::vector<std::pair<int, int>>& points, int x, int y, const std::uint8_t* c) {
  const FreeCell free{c};
  const std::size_t last = points.size() - 1;
  static std::vector<char> keep;
  keep.assign(points.size(), 1);
  int ax = x, ay = y;
  std::size_t held = 0;
  for (std::size_t n = 0; n < points.size(); ++n) {
    if (lineClear(ax, ay, points[n].first, points[n].second, free)) {
      if (held < points.size() && held != last) keep[held] = 0;
      held = n;
    } else {
      ax = held < points.size() ? points[held].first : x;
      ay = held < points.size() ? points[held].second : y;
      held = points.size();
    }
  }
  std::size_t out = 0;
  for (std::size_t n = 0; n < points.size(); ++n)
    if (keep[n]) points[out++] = points[n];
  points.resize(out);
}

// The waypoints of a found route (cells from the goal back): a clear straight walk from
// the pony's map point (sx, sy) keeps only the goal, else the route is shortened from the
// requested point (x, y).
void waypoints(const std::vector<int>& cells, int sx, int sy, int x, int y,
               const std::uint8_t* c, std::vector<std::pair<int, int>>& points) {
  points.clear();
  for (auto it = cells.rbegin(); it != cells.rend(); ++it)
    points.emplace_back(*it / kSide * 15 + 7, *it % kSide * 15 + 7);
  const auto goal = points.back();
  if (lineClear(sx, sy, goal.first, goal.second, FreeCell{c}))
    points.assign(1, goal);
  else
    shorten(points, x, y, c);
}

void orderPony(TKucyk& pony, int ok, const std::vector<std::pair<int, int>>& points,
               const Place& place, bool odmowa = true) {
  pony.path.clear();
  if (ok)
    for (const auto& p : points) pony.addNodeLast(float(p.first), float(p.second));
  rozkazKucykowi(pony, ok, place.ox, place.osx, place.oy, place.osy);
  if (!ok && odmowa && pony.obcy == 0 && globalSnd) globalSnd->nope();
}

// ---- the wedding's frame budget ----
//
// The wedding's grid has no blocked border, so a wave that cannot reach its goal floods
// all 300 x 300 cells. Waves there share a budget of cells a frame; one that runs out
// waits with its own copy of the view and goes on in the next frame, while the pony keeps
// walking its old route.

constexpr long long kCellsPerFrame = 150000;
long long cellsLeft = kCellsPerFrame;

// What follows a refusal: trasaWokol's plan around the other ponies tries the place's grid
// alone (`fallback`), and the last refusal runs `noWay`.
struct OnRefusal {
  bool fallback = false;
  std::function<void(TKucyk&)> noWay;
};

struct Pending {
  std::weak_ptr<TKucyk> pony;
  const TKucyk* who = nullptr;
  int x = 0, y = 0;    // the requested point
  bool avoid = true;  // the other ponies' cells block
  OnRefusal then;
  int sx = 0, sy = 0;  // the pony's map point when it asked
  int scx = 0, scy = 0, gcx = 0, gcy = 0;
  unsigned long long version = 0;
  // Before its wave begins: the cells the other ponies blocked when it was asked.
  std::vector<int> marks;
  // Once begun: its own view, the wave values of the cells it reached, its queue.
  bool begun = false;
  std::vector<std::uint8_t> cells;
  std::unique_ptr<int[]> wave;
  std::vector<int> queue;
  Wave w;
};

std::vector<std::unique_ptr<Pending>> pending;

std::vector<int> waveValues(kCells);
std::vector<int> waveQueue;
std::vector<int> routeCells;
std::vector<std::pair<int, int>> routePoints;

// A wave on the shared view that ran out of cells moves into its own copy.
void keepWave(Pending& p, const Wave& w, const std::uint8_t* c) {
  p.begun = true;
  p.marks.clear();
  p.cells.assign(c, c + kCells);
  p.wave.reset(new int[kCells]);
  for (const int n : waveQueue) p.wave[std::size_t(n)] = waveValues[std::size_t(n)];
  p.queue = waveQueue;
  p.w = w;
  p.w.c = p.cells.data();
  p.w.wave = p.wave.get();
  p.w.queue = &p.queue;
}

// Runs a request's wave from its start on the shared view c, the other ponies' cells laid
// over it. Gives 1 or 0 with the waypoints in routePoints, or -1 when the wave ran out of
// cells and was kept in `wait`.
int plan(std::uint8_t* c, const Pending& at, long long& cells, Pending& wait) {
  Wave w;
  begin(w, c, waveValues.data(), &waveQueue, at.scx, at.scy, at.gcx, at.gcy);
  int result = -1;
  if (advance(w, cells) == TrasaStep::kPaused)
    keepWave(wait, w, c);
  else
    result = backTrace(w, routeCells);
  clearWave(w);
  if (result == 1) waypoints(routeCells, at.sx, at.sy, at.x, at.y, c, routePoints);
  return result;
}

// The answer of a wave that waited: 1 with the way in routePoints, or 0.
int land(Pending& p) {
  const int ok = backTrace(p.w, routeCells);
  p.cells[std::size_t(p.w.start)] = p.w.ends[1].flags;
  p.cells[std::size_t(p.w.goal)] = p.w.ends[0].flags;
  if (ok) waypoints(routeCells, p.sx, p.sy, p.x, p.y, p.cells.data(), routePoints);
  return ok;
}

// Goes on with a waiting request: -1 while it still waits, else its answer as land gives it.
int resume(Pending& p, TKucyk& pony) {
  if (p.begun) return advance(p.w, cellsLeft) == TrasaStep::kPaused ? -1 : land(p);
  const Place place = placeOf(pony);
  if (!place.grid) return 0;
  std::uint8_t* c = viewOf(*place.grid);
  static std::vector<Saved> laid;
  laid.clear();
  for (const int n : p.marks) {
    laid.push_back({n, c[n]});
    c[n] = 0;
  }
  const int result = plan(c, p, cellsLeft, p);
  for (auto it = laid.rbegin(); it != laid.rend(); ++it) c[it->cell] = it->flags;
  return result;
}

int trasaPlanuj(TKucyk& pony, int x, int y, bool omijaj, OnRefusal then);

// Orders the pony with a plan's answer, given at once or when its wave landed. Only the last
// refusal is heard.
int answerPlan(TKucyk& pony, int ok, int x, int y, OnRefusal then) {
  orderPony(pony, ok, routePoints, placeOf(pony), !then.fallback);
  if (ok) return 1;
  if (then.fallback) {
    then.fallback = false;
    return trasaPlanuj(pony, x, y, false, std::move(then));
  }
  if (then.noWay) then.noWay(pony);
  return 0;
}

}  // namespace

int trasyOczekujace() { return int(pending.size()); }

void trasyPorzuc() { pending.clear(); }

void trasyNowaKlatka() {
  cellsLeft = kCellsPerFrame;
  // Plans of ponies that left are dropped; those asked before the grid was written are
  // planned afresh from where the pony stands.
  std::vector<std::pair<std::shared_ptr<TKucyk>, std::unique_ptr<Pending>>> again;
  for (auto it = pending.begin(); it != pending.end();) {
    auto pony = (*it)->pony.lock();
    const bool stays = pony && pony->lokalizacja == "WESELE" && wesele;
    if (stays && (*it)->version == maski::walkGridVersion) {
      ++it;
      continue;
    }
    if (stays) again.emplace_back(std::move(pony), std::move(*it));
    it = pending.erase(it);
  }
  while (!pending.empty() && cellsLeft > 0) {
    const auto pony = pending.front()->pony.lock();
    if (!pony) {
      pending.erase(pending.begin());
      continue;
    }
    const int got = resume(*pending.front(), *pony);
    if (got < 0) break;
    // Off the list before the pony is ordered: a refusal may plan again.
    const std::unique_ptr<Pending> p = std::move(pending.front());
    pending.erase(pending.begin());
    answerPlan(*pony, got, p->x, p->y, std::move(p->then));
  }
  for (auto& [pony, p] : again) trasaPlanuj(*pony, p->x, p->y, p->avoid, std::move(p->then));
}

int trasa(const std::shared_ptr<TKucyk>& pony, int x, int y) {
  return pony ? trasa(*pony, x, y) : 0;
}

namespace {

// One request: `omijaj` lays the other ponies' cells over the grid; `then` says what a
// refusal leads to.
int trasaPlanuj(TKucyk& pony, int x, int y, bool omijaj, OnRefusal then) {
  ++liczbaZapytanTrasy;
  pony.cdxp = static_cast<float>(x);
  pony.cdyp = static_cast<float>(y);
  const Place place = placeOf(pony);
  // A wedding plan still under way to the same point stands (taking up what a refusal of
  // trasaWokol leads to when it was a plain request); any other request drops it.
  for (auto it = pending.begin(); it != pending.end(); ++it)
    if ((*it)->who == &pony) {
      if ((*it)->x == x && (*it)->y == y && pony.lokalizacja == "WESELE" &&
          !(*it)->pony.expired()) {
        Pending& p = **it;
        if (then.fallback && p.avoid && !p.then.fallback) p.then = std::move(then);
        return 0;
      }
      pending.erase(it);
      break;
    }
  const bool budgeted =
      place.grid && pony.lokalizacja == "WESELE" && !pony.weak_from_this().expired();
  int result = 0;
  std::unique_ptr<Pending> wait;
  if (place.grid) {
    std::uint8_t* c = viewOf(*place.grid);
    // The other ponies' cells: the wedding's -5 blocks as the -1 elsewhere does.
    static std::vector<Saved> marks;
    marks.clear();
    const int offX = 128 * place.ox + place.osx, offY = 128 * place.oy + place.osy;
    for (const auto& other : listaKucykow) {
      if (!omijaj) break;
      if (!other || other.get() == &pony || !samePlace(*other, pony)) continue;
      const int cx = (other->screenx + offX) / 15, cy = (other->screeny + offY) / 15;
      if (cx < 3 || cx > 199 || cy < 3 || cy > 199) continue;
      for (int i = cx - 1; i <= cx + 1; ++i)
        for (int j = cy - 1; j <= cy + 2; ++j) {
          const int n = i * kSide + j;
          marks.push_back({n, c[n]});
          c[n] = 0;
        }
    }
    Pending at;
    at.x = x, at.y = y;
    at.sx = pony.screenx + offX, at.sy = pony.screeny + offY;
    at.scx = at.sx / 15, at.scy = at.sy / 15, at.gcx = x / 15, at.gcy = y / 15;
    // Both ends inside the map's cells; a point left of or above the map has no cell.
    const auto inside = [](int p, int c) { return p >= 0 && c >= 1 && c <= 299; };
    if (inside(at.sx, at.scx) && inside(at.sy, at.scy) && inside(x, at.gcx) &&
        inside(y, at.gcy) && (c[at.gcx * kSide + at.gcy] & kFree)) {
      long long unlimited = std::numeric_limits<long long>::max();
      long long& cells = budgeted ? cellsLeft : unlimited;
      if (cells <= 0) {
        // Nothing left this frame: what the request saw is kept for its turn.
        for (const auto& m : marks) at.marks.push_back(m.cell);
        result = -1;
      } else {
        result = plan(c, at, cells, at);
      }
      if (result < 0) {
        at.pony = pony.weak_from_this();
        at.who = &pony;
        at.version = maski::walkGridVersion;
        at.avoid = omijaj;
        at.then = std::move(then);
        wait = std::make_unique<Pending>(std::move(at));
        wait->w.c = wait->cells.data();
        wait->w.wave = wait->wave.get();
        wait->w.queue = &wait->queue;
      }
    }
    for (auto it = marks.rbegin(); it != marks.rend(); ++it) c[it->cell] = it->flags;
  }
  if (wait) {
    pending.push_back(std::move(wait));
    return 0;
  }
  return answerPlan(pony, result, x, y, std::move(then));
}

}  // namespace

int trasa(TKucyk& pony, int x, int y) { return trasaPlanuj(pony, x, y, true, {}); }

int trasaWokol(TKucyk& pony, int x, int y, std::function<void(TKucyk&)> noWay) {
  return trasaPlanuj(pony, x, y, true, {true, std::move(noWay)});
}
