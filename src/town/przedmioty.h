// A pony's items window (with selling) and the item chooser for gifts. So far: empty
// set-ups.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TPrzedmiotKuca;

class TPrzedmioty {
 public:
  virtual ~TPrzedmioty() = default;
  // "gfx/sklep/okno.png", shared with the treat kiosk.
  std::shared_ptr<plat::Image> okno;
  virtual int setup();
  // The pony's items window; `kind` filters the articles ("" all).
  virtual int start(const std::shared_ptr<TKucyk>& pony, const std::string& kind);
};

class TOfiarowanie {
 public:
  virtual ~TOfiarowanie() = default;
  virtual int setup();
  // The pony's item of that article kind the player picks; null when it has none.
  virtual std::shared_ptr<TPrzedmiotKuca> start(const std::shared_ptr<TKucyk>& pony,
                                                const std::string& kind);
};

extern std::shared_ptr<TPrzedmioty> przedmioty;
extern std::shared_ptr<TOfiarowanie> ofiarowanie;
