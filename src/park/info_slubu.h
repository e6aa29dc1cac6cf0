// The wedding notice: a small window over the first pony's scene that says the wedding is
// arranged (kind 1, over the organiser, which it closes) or not possible yet (kind 0).
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}

class TKucyk;
class TMenu;
class TPanel;

class TInfoSlubu {
 public:
  virtual ~TInfoSlubu() = default;

  // Opacity of the window and its target.
  float b = 0;
  float bDocelowe = 0;
  std::shared_ptr<TPanel> panelix;
  // OK (1).
  std::shared_ptr<TMenu> but;
  std::shared_ptr<TKucyk> kuc1;
  std::shared_ptr<TKucyk> kuc2;
  std::string tekst;
  std::string tytuliks;
  // 1 arranged, 0 not possible yet.
  int przyjete = 0;
  std::shared_ptr<plat::Image> listwa;

  virtual int setup();
  // One step of the fade toward bDocelowe.
  virtual int update();
  virtual int init(int kind);
  // The notice's loop for the couple, over the first pony's scene.
  virtual int start(const std::shared_ptr<TKucyk>& pony, const std::shared_ptr<TKucyk>& partner,
                    int kind);
  virtual int draw();

  static std::shared_ptr<plat::Image> obraczka;
  static std::shared_ptr<plat::Image> pierscionek;
};
