// Stables and equipment: records made of pieces of other catalogues (construction,
// scenery and floor pieces), each piece an (id, x, y) offset within the composite. They
// carry their own hot spot, mask and price and draw themselves for previews.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

#include "economy/katalog.h"
#include "economy/obiekt.h"

class TStajnia {
 public:
  static constexpr int kMask = 60;
  using Pieces = std::list<std::shared_ptr<TObiekt>>;

  virtual ~TStajnia() = default;

  // Ids in listaKonstrukcji and listaPodlog.
  Pieces konstrukcje;
  Pieces podlogi;
  // Game minute from which the building window offers it.
  int czas = 0;
  std::string opis;
  std::string tytul;
  int id = 0;
  int hx = 0, hy = 0;
  int ox = 0, oy = 0;
  int rx = 0, ry = 0;
  int cena = 0;
  // [column][row]; the building check reads it, the farm marks the pieces instead.
  std::array<std::array<int, kMask>, kMask> tab{};
  float skala = 0;
  float skalaw = 0;
  // From the placed position to the point the building tool holds under the pointer.
  int adx = 0, ady = 0;
  int szerokosc = 0, wysokosc = 0;

  // Floors, then walls, at scale skala; the scale stays set.
  int draw(int x, int y);
  int loadVA(const std::string& group, const TSCFilePtr& file, const std::string& source = "");
  static std::shared_ptr<TStajnia> getById(int id);
};

class TSpecjalny {
 public:
  using Pieces = std::list<std::shared_ptr<TObiekt>>;

  virtual ~TSpecjalny() = default;

  // Ids in listaScenerii and listaPodlog.
  Pieces dekory;
  Pieces podlogi;
  std::string opis;
  std::string tytul;
  int id = 0;
  int hx = 0, hy = 0;
  int ox = 0, oy = 0;
  int rx = 0, ry = 0;
  int cena = 0;
  int cx = 0, cy = 0;
  // [column][row]; the farm marks codes 1, 2, 8 and 18.
  TObrazek::Mask tab{};
  // "PRYSZNIC", "SZCZOTKOWNIA", "HYDRANT", "NAWOZ", "MAGAZYN", "POLETKO-..", "MOSTEK",
  // "LEZE".
  std::string typ;
  int adx = 0, ady = 0;
  // Storage a "MAGAZYN" adds.
  int pojemnosc = 0;
  float skala = 0;
  // Crop fields: the planting area from the position.
  int szerokosc = 0, wysokosc = 0;

  // Floors, then scenery, at scale skala; the scale stays set.
  int draw(int x, int y);
  // "rx", "ry", "oy", "ox", "cx", "cy", then the rows.
  int loadVA(const std::string& group, const TSCFilePtr& file, const std::string& source = "");
  static std::shared_ptr<TSpecjalny> getById(int id);
};

extern std::list<std::shared_ptr<TStajnia>> listaStajni;
extern std::list<std::shared_ptr<TSpecjalny>> listaSpecjalnych;
