// Fence records: one fence kind with a picture, handle, mask and mask offset for each of
// eight directions (0 right, then clockwise in 45-degree steps to 7 right and up).
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

#include "economy/katalog.h"

class TPlotek : public TObrazek {
 public:
  static constexpr int kDirections = 8;
  static constexpr int kTab = 8;
  template <class T>
  using PerDirection = std::array<T, kDirections>;

  PerDirection<std::shared_ptr<plat::Image>> obr;
  // End pictures; loaded with their handles, drawn by nothing.
  PerDirection<std::shared_ptr<plat::Image>> obrEnd;
  PerDirection<int> shx{}, shy{};
  // Handle of obr[d].
  PerDirection<int> ohx{}, ohy{};
  // Offset in cells of direction d's mask from the piece's reference cell.
  PerDirection<int> xo{}, yo{};
  std::string opis;
  std::string tytul;
  // [direction][column][row].
  std::array<std::array<std::array<int, kTab>, kTab>, kDirections> tabs{};

  // Rows "z" + d + row of each direction, "rx" + d columns by "ry" + d rows; sizes above
  // 8 are cut with one line naming `source`. `rx` keeps direction 7's width.
  int loadTabs(const TSCFilePtr& file, const std::string& group, const std::string& source = "");

  static std::shared_ptr<TPlotek> getByID(int id);
  // The picture, handle x or handle y of direction d; none or 0 for another id or for a
  // direction outside 0 to 7.
  static std::shared_ptr<plat::Image> getGFXByID(int id, int d);
  static int getFrameHXByID(int id, int d);
  static int getFrameHYByID(int id, int d);
  static int getPriceByID(int id);
};

extern std::list<std::shared_ptr<TPlotek>> listaPlotkow;
