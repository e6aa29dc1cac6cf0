// The notice that a pony of the player has grown up, over the scene where the pony is.
// One window object per notice.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TMenu;
class TPanel;

class TInfoDoroslosci {
 public:
  // Builds the frame and the OK button.
  TInfoDoroslosci();
  virtual ~TInfoDoroslosci() = default;

  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<TMenu> but;
  std::shared_ptr<TKucyk> kucyk;
  std::string tytul;
  std::string tekst;
  float fade = 0;
  float dFade = 0;

  // The title, and the body: name, grown-up text by sex, job title, closing text.
  virtual int ustawTeksty();
  virtual int draw();
  virtual int update();
  // Returns once OK was clicked and the window has faded out.
  virtual int start(const std::shared_ptr<TKucyk>& pony);
};
