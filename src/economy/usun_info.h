// The small window that refuses a removal because the stored food would no longer fit:
// kind 1 for a stable, kind 2 for a storage building. Made anew for each refusal.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TPanel;
class TMenu;

class TUsunInfo {
 public:
  TUsunInfo();
  virtual ~TUsunInfo() = default;

  // Opacity of the whole window and the value it moves toward.
  float fade = 0;
  float dFade = 0;
  int celPofade = 0;
  std::shared_ptr<TPanel> panelix;
  // The OK button, id 1.
  std::shared_ptr<TMenu> butt;
  std::string tytul;
  std::string tresc;
  // The building window's title strip.
  std::shared_ptr<plat::Image> listwa;

  // The title and message of the kind.
  virtual int przygotuj(int kind);
  // Fades in over the farm, waits for OK, fades out.
  virtual int start(int kind);
  // One frame's fade step and the mouse snapshot.
  virtual int update();
  virtual int draw();
};
