// An item standing on a map (plant, decoration, path, floor, construction or fence piece,
// stain, collectable, crop, equipment, stable), named by its catalogue id; also the plain
// (id, x, y) piece of a stable or an equipment record.
#pragma once
#include <list>
#include <memory>
#include <string>

class TObrazek;

class TObiekt {
 public:
  explicit TObiekt(int id = 0, int x = 0, int y = 0) : id(id), x(x), y(y) {}
  virtual ~TObiekt() = default;

  int id = 0;
  // Map pixels of the hot spot; a piece's offset within its composite.
  int x = 0, y = 0;
  // Fence direction, plant picture on the park maps, lamp or stain variant.
  int frame = 0;
  // A lamp's flicker.
  float fl = 0;
  // Game-minute stamp: a crop ripens, a collectable goes away.
  float czas = 0;
  // 1 while a pony uses it.
  int uzywany = 0;
  // The owner: the stable of a stable's piece, the crop field of a crop.
  std::shared_ptr<TObiekt> wskaznik;
  // 0 once a random event has broken the equipment.
  int sprawny = 1;
  // The catalogue record a plant, decoration or construction piece was placed from.
  std::shared_ptr<TObrazek> OBJ;
  float woda = 0;
  int podlany = 0;
  float nawoz = 0;
  int nawozony = 0;

  // A trough is in use only while a pony goes to it, turns to it or eats from it.
  int checkMeKoryto();
  int addColboxToList(int) { return 0; }
  // 1 when the position lies strictly inside the farm's visible screen.
  int naEkranie() const;
  // The save key "x-y-id"; unique within one list only.
  std::string textID() const;
  static std::shared_ptr<TObiekt> getObjectByTextID(const std::list<std::shared_ptr<TObiekt>>& list,
                                                    const std::string& key);
  static int usun(const std::list<std::shared_ptr<TObiekt>>&, const std::shared_ptr<TObiekt>&) {
    return 0;
  }
};
