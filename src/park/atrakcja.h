// One attraction area of the wedding party: the DJ's dance floor, the fireworks, the cake
// table or the free-roaming field, with the ponies standing at it.
#pragma once
#include <list>
#include <memory>
#include <string>

class TKucyk;

class TAtrakcja {
 public:
  // Ellipse kinds offer this many standing slots, 15 degrees apart from rStart.
  static constexpr int kSloty = 11;
  // Random draws before the slot search falls back to a scan.
  static constexpr int kLosowania = 100;

  virtual ~TAtrakcja() = default;

  std::shared_ptr<std::list<std::shared_ptr<TKucyk>>> lista;
  // Angle of slot 0, degrees.
  int rStart = 0;
  // Ellipse kinds: centre in scene x / z. "LUZIK": top-left in map pixels.
  float x = 0, y = 0;
  // Ellipse kinds: half-axes. "LUZIK": width and height in map pixels.
  int w = 0, h = 0;
  // "MUZYKA", "FIREWORKS", "ZARCIE" or "LUZIK".
  std::string typ;
  // Map point of the DJ stand ("MUZYKA" only).
  int mapX = 0, mapY = 0;
  // Game minute after which one of its ponies moves on.
  int czas = 0;

  // A free slot for a joining pony: 0 when it is free, else a random free one of 1..10;
  // 0 also when every slot is taken.
  virtual int znajdzKat();
  // 1 when no pony of the list stands in slot k.
  virtual int czyWolnyOkrag(int k);

  // The first attraction of the list of that kind (exact case), or null.
  static std::shared_ptr<TAtrakcja> getByType(const std::list<std::shared_ptr<TAtrakcja>>* list,
                                              const std::string& kind);
};
