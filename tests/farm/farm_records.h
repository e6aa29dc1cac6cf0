// Small catalogue records for farm tests: each helper puts one record into its global
// list; the fixture gives every test a new farm and empties the lists afterwards.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace farmtest {

// Mask cells: {column, row, value}.
struct Cell {
  // Column comes before row, the same order in which the masks are indexed.
  int c, r, v;
};

// Writes the cells into the record's mask in place and hands the same record back, so calls can be
// nested. Mask entries not listed keep the value they had.
template <class Rec>
std::shared_ptr<Rec> withMask(std::shared_ptr<Rec> rec, std::initializer_list<Cell> cells,
                              int ox = 0, int oy = 0) {
  // Column and row are used as indexes without a check, so both must be non-negative and lie
  // inside the table.
  for (const auto& k : cells) {
    rec->tab[static_cast<std::size_t>(k.c)][static_cast<std::size_t>(k.r)] = k.v;
    // The extent only grows, to one past the furthest cell. Cells {0,0,1} and {2,1,1} on a record
    // with rx and ry at 0 give rx = 3 and ry = 2; an empty list leaves both as they were.
    rec->rx = std::max(rec->rx, k.c + 1);
    rec->ry = std::max(rec->ry, k.r + 1);
  }
  rec->ox = ox;
  rec->oy = oy;
  return rec;
}

// Built from a pixmap in memory, so no picture file is needed; callers choose only its size.
inline std::shared_ptr<plat::Image> picture(int w, int h) {
  return plat::loadImage(plat::Pixmap(w, h, plat::PixFormat::RGBA8888), 0);
}

// The returned pointer shares the record with the list, so a test can go on setting fields after
// the call.
inline std::shared_ptr<TRoslina> plant(int id, const std::string& typ) {
  auto r = std::make_shared<TRoslina>();
  r->id = id;
  r->typ = typ;
  listaRoslin.push_back(r);
  return r;
}

// With no cells the mask and its extent stay as the record's constructor left them, while ox and
// oy are still set to 0 by withMask.
inline std::shared_ptr<TDekor> decor(int id, std::initializer_list<Cell> cells = {},
                                     const std::string& akcja = "") {
  auto r = withMask(std::make_shared<TDekor>(), cells);
  r->id = id;
  r->akcja = akcja;
  listaDekorow.push_back(r);
  return r;
}

inline std::shared_ptr<TKonstrukcja> construction(int id, std::initializer_list<Cell> cells = {}) {
  auto r = withMask(std::make_shared<TKonstrukcja>(), cells);
  r->id = id;
  listaKonstrukcji.push_back(r);
  return r;
}

// Same record type as stain; only the list it is put into makes it a floor.
inline std::shared_ptr<TObrazek> floorTile(int id, std::initializer_list<Cell> cells = {}) {
  auto r = withMask(std::make_shared<TObrazek>(), cells);
  r->id = id;
  listaPodlog.push_back(r);
  return r;
}

inline std::shared_ptr<TObrazek> stain(int id, std::initializer_list<Cell> cells = {}) {
  auto r = withMask(std::make_shared<TObrazek>(), cells);
  r->id = id;
  listaPlam.push_back(r);
  return r;
}

inline std::shared_ptr<TSpecjalny> equipment(int id, const std::string& typ,
                                             std::initializer_list<Cell> cells = {}) {
  auto r = withMask(std::make_shared<TSpecjalny>(), cells);
  r->id = id;
  r->typ = typ;
  listaSpecjalnych.push_back(r);
  return r;
}

// A fence whose direction d has a w x h picture and the given mask.
inline std::shared_ptr<TPlotek> fence(int id, int d, int w, int h,
                                      std::initializer_list<Cell> cells = {}) {
  // The direction indexes both the picture and the mask tables, so d must be valid in each. Only
  // that direction is filled in here.
  auto r = std::make_shared<TPlotek>();
  r->id = id;
  const auto dd = static_cast<std::size_t>(d);
  r->obr[dd] = picture(w, h);
  // Fence masks are kept per direction in tabs, so withMask, which writes tab, cannot be used; no
  // extent is updated here.
  for (const auto& k : cells)
    r->tabs[dd][static_cast<std::size_t>(k.c)][static_cast<std::size_t>(k.r)] = k.v;
  listaPlotkow.push_back(r);
  return r;
}

// Each wall or floor is written {id, {x, y}} and becomes a separate TObiekt owned by the stable's
// record.
inline std::shared_ptr<TStajnia> stable(int id, int hx, int hy,
                                        std::initializer_list<std::pair<int, std::pair<int, int>>>
                                            walls,
                                        std::initializer_list<std::pair<int, std::pair<int, int>>>
                                            floors = {}) {
  auto r = std::make_shared<TStajnia>();
  r->id = id;
  r->hx = hx;
  r->hy = hy;
  for (const auto& w : walls)
    r->konstrukcje.push_back(std::make_shared<TObiekt>(w.first, w.second.first, w.second.second));
  for (const auto& f : floors)
    r->podlogi.push_back(std::make_shared<TObiekt>(f.first, f.second.first, f.second.second));
  listaStajni.push_back(r);
  return r;
}

inline std::shared_ptr<TZywnosc> food(int id) {
  auto r = std::make_shared<TZywnosc>();
  r->id = id;
  r->img = picture(4, 4);
  listaZywnosci.push_back(r);
  return r;
}

inline std::shared_ptr<TChodnik> pathTile(int id, std::initializer_list<Cell> cells = {}) {
  auto r = withMask(std::make_shared<TChodnik>(), cells);
  r->id = id;
  listaChodnikow.push_back(r);
  return r;
}

inline std::shared_ptr<TPrzedmiotZbierania> collectable(int id) {
  auto r = std::make_shared<TPrzedmiotZbierania>();
  r->id = id;
  listaZbieractwa.push_back(r);
  return r;
}

// A toy: "rakieta" a launcher, "klasy" hopscotch, anything else a ball.
inline std::shared_ptr<TZabawka> toy(int id, const std::string& typ) {
  auto r = std::make_shared<TZabawka>();
  r->id = id;
  r->typ = typ;
  listaZabawek.push_back(r);
  return r;
}

inline void clearRecords() {
  listaRoslin.clear();
  listaDekorow.clear();
  listaKonstrukcji.clear();
  listaPodlog.clear();
  listaPlam.clear();
  listaSpecjalnych.clear();
  listaPlotkow.clear();
  listaStajni.clear();
  listaChodnikow.clear();
  listaZywnosci.clear();
  listaZabawek.clear();
}

// A new farm of w x h tiles for each test; the records and the old farm come back after.
class FarmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps the earlier farm alive while the test's own farm stands in the global, so TearDown can
    // put it back.
    saved_ = farma;
    farma = std::make_shared<TFarma>();
    // A plain pointer for short access. It owns nothing and is valid only while farma still holds
    // this farm, so a test that replaces farma must not use it afterwards.
    f = farma.get();
  }
  void TearDown() override {
    clearRecords();
    farma = saved_;
  }
  // Sets the two dimensions only; VA is not recalculated here.
  void size(int w, int h) {
    f->szerokosc = w;
    f->wysokosc = h;
  }
  int va(int x, int y) const { return f->VA[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }
  // Returns a reference, so a test can write a cell directly, where va only reads. Neither checks
  // its indexes.
  int& cell(int x, int y) { return f->VA[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }

  TFarma* f = nullptr;

 private:
  std::shared_ptr<TFarma> saved_;
};

}  // namespace farmtest
