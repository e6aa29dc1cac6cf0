// The window announcing a stable or decoration that has become available: a title and a
// text from the tutorial file and a picture of the item, over the running scene.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TTSCFile;
class TPanel;
class TMenu;

class TOknoInformacji {
 public:
  TOknoInformacji();
  virtual ~TOknoInformacji() = default;
  std::shared_ptr<TTSCFile> tutTxt;
  std::shared_ptr<plat::Image> img;
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  // Position of the item in its list, counted from 1, and its kind: 1 decoration, 4 stable.
  int numer = 0;
  int typ = 0;

  virtual int setup();
  virtual int wczytajTeksty();
  virtual int update();
  virtual int draw();
  // Announces item `number` of kind 4 (stables) or 1 (decorations) over the scene of the
  // place; returns once closed.
  virtual int start(int number, int category, const std::string& place);
};

extern std::shared_ptr<TOknoInformacji> nowyItem;
