// Routes over the walk grids: the cell tests every grid user shares, the planning copy of a
// place's grid, the wave search from the pony's cell to the goal cell, and the planner that
// marks the other ponies, shortens the route and orders the pony to walk it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TKucyk;

using Grid = std::vector<std::vector<int>>;

// A grid cell the search reached or stepped back to; w is its wave value.
class TPFNode {
 public:
  int x = 0;
  int y = 0;
  int w = 0;
};

// A coloured point of the ball's predicted flight and of the farm's grid overlay.
class TPunkt {
 public:
  virtual ~TPunkt() = default;
  float x = 0, y = 0;
  int r = 0, g = 0, b = 0;
};

// The planning copy: cells 0..299 of a place's grid, with the request's own marks over
// them. The place's grid is only read; cells it lacks and cells outside read as blocked.
class TKopiaTablicy {
 public:
  static constexpr int kSize = 300;
  explicit TKopiaTablicy(const Grid& source);
  int at(int x, int y) const {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return -1;
    const int i = x * kSize + y;
    if ((marked_[std::size_t(i) >> 6] >> (i & 63)) & 1) return markAt(i);
    return read(x, y);
  }
  void set(int x, int y, int v);

 private:
  int read(int x, int y) const {
    if (x >= columns_) return -1;
    const auto& col = (*source_)[std::size_t(x)];
    return std::size_t(y) < col.size() ? col[std::size_t(y)] : -1;
  }
  int markAt(int i) const;
  const Grid* source_;
  int columns_;
  std::vector<std::uint64_t> marked_;
  std::vector<std::pair<int, int>> marks_;
};

// The search's grid: wave values of the cells reached in the current search. One is kept
// and reused; the search cannot be re-entered.
class TTablicaTrasy {
 public:
  static constexpr int kSize = 301;
  TTablicaTrasy();
  virtual ~TTablicaTrasy() = default;
  // Appends (x, y) to listaWezlow, marks it reached and gives it w + 1.
  virtual int dodajwezel(int x, int y, int w);
  // One step of the back-trace: the first reached neighbour, in an order aimed at the
  // start, holding 1..w.
  virtual std::optional<TPFNode> znajdz_najnizszego_sasiada(const TPFNode& node, int w,
                                                            const TPFNode& start,
                                                            const TPFNode& goal);
  // Starts a search on copy: nothing reached, start set to 1 (or -2 when it is the goal).
  void begin(const TKopiaTablicy& copy, const TPFNode& start, const TPFNode& goal);
  bool reached(int x, int y) const { return mark_[idx(x, y)] == stamp_; }
  // The cell as the search sees it: its wave value once reached, -2 at the goal, 0 on the
  // outer rows and columns, else the copy's code.
  int value(int x, int y) const {
    const std::size_t i = idx(x, y);
    if (mark_[i] == stamp_) return VA[i];
    if (x == goalX_ && y == goalY_) return -2;
    if (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) return 0;
    return copy_->at(x, y);
  }

  // Wave values, [x * kSize + y]; meaningful only for reached cells.
  std::vector<int> VA;

 private:
  static std::size_t idx(int x, int y) { return std::size_t(x) * kSize + std::size_t(y); }
  std::vector<std::uint32_t> mark_;
  std::uint32_t stamp_ = 0;
  const TKopiaTablicy* copy_ = nullptr;
  int goalX_ = -1, goalY_ = -1;
};

// Nodes of the latest search in the order the wave reached them.
extern std::vector<TPFNode> listaWezlow;

int validXY(int x, int y);
// Walkable for a pony: 0, -8, -9 or 156.
int wolnyWezel(int v);
// A ball rolls only over 0.
int wolnyWezelPilki(int v);
int wezelWody(int v);

// The planning copy of a grid of at least 300 x 300 cells.
TKopiaTablicy kopiujTablice(const Grid& grid);
// Wave search from cell (sx, sy) to cell (gx, gy); on success puts the route's cell
// centres (cell size rz) at the front of the pony's path and returns 1. Gives up after
// 100 ms of the millisecond clock.
int znajdzTrase(TKucyk& pony, int sx, int sy, int gx, int gy, int rz, const TKopiaTablicy& grid);

// Route requests planned so far (for profiling).
extern long long liczbaZapytanTrasy;

// Plans the pony's way to map point (x, y) of its place and orders it; 1 when it walks.
// At the wedding a plan that runs out of the frame's cells lands in a later frame
// (trasyNowaKlatka); until then the pony keeps its old route and this returns 0.
int trasa(const std::shared_ptr<TKucyk>& pony, int x, int y);
int trasa(TKucyk& pony, int x, int y);
// The same request made again on the way: when no way leads around the other ponies, the
// way over the place's grid alone is taken; only when that fails too does the pony stop, and
// then `noWay` runs. A wedding plan that lands in a later frame goes the same way then.
int trasaWokol(TKucyk& pony, int x, int y, std::function<void(TKucyk&)> noWay = {});
// A new frame at the wedding: fresh cells for its waves, then the waiting plans go on in
// the order they were asked for, each landing when its wave ends.
void trasyNowaKlatka();
// Wedding plans still waiting for cells.
int trasyOczekujace();
// Drops every waiting plan; the ponies keep the routes they walk.
void trasyPorzuc();
// 1 when every point 5, 10, 15 ... px along the segment lies on a walkable cell.
int sprawdzOdcinek(int x1, int y1, int x2, int y2, const TKopiaTablicy& grid);
// Walk the route when ok, else stop where the pony stands.
int rozkazKucykowi(TKucyk& pony, int ok, int ox, int osx, int oy, int osy);
float odleglosc(int x1, int y1, int x2, int y2);
