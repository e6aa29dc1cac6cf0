// Small records that purchases leave behind: a grid cell or point, an entry of the
// farm's storage and a pony's own item.
#pragma once
#include <memory>

namespace plat {
class Image;
}
class TObjectSprzedazy;

// A walk-grid cell, or a point in map or screen pixels.
struct TWspolrzedne {
  int x = 0;
  int y = 0;
};

// One article in the farm's storage: at most one entry per article id.
class TArt {
 public:
  virtual ~TArt() = default;
  std::shared_ptr<plat::Image> img;
  // Units stored; at least 1 while listed.
  int liczba = 0;
  // The shop article's id.
  int id = 0;

  // The n-th entry counting from 0, other classes passed over and not counted; none
  // past the end.
  template <class List>
  static std::shared_ptr<TArt> getArtByNrOnList(const List& list, int n) {
    if (n < 0) return nullptr;
    for (const auto& e : list) {
      auto a = std::dynamic_pointer_cast<TArt>(e);
      if (a && n-- == 0) return a;
    }
    return nullptr;
  }
};

// An item a pony owns: a gift, ring, wedding band, brush or washing article.
class TPrzedmiotKuca {
 public:
  virtual ~TPrzedmiotKuca() = default;
  // 100 when bought; the item goes once it falls below 0.
  float stan = 0;
  std::shared_ptr<plat::Image> img;
  std::shared_ptr<TObjectSprzedazy> wskaznik;
};
