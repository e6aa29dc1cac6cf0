// A hopscotch spot placed on the farm. So far: its toy article, place and in-use mark.
#pragma once

class TKlasy {
 public:
  virtual ~TKlasy() = default;
  // Id of its toy article in listaZabawek.
  int id = 0;
  // Map pixels of the spot.
  int x = 0;
  int y = 0;
  // 1 from the moment a pony is sent to it until the pony lets go.
  int uzywany = 0;

  // The two ends of the course, from the spot's point.
  static constexpr int x1 = -41;
  static constexpr int y1 = -35;
  static constexpr int x2 = 42;
  static constexpr int y2 = 22;
};
