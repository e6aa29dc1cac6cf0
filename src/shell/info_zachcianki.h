// The window that explains one wish: its picture and text, when such a wish comes and how
// it goes away, over the scene of the place it was opened in, closed with OK.
#pragma once
#include <array>
#include <memory>
#include <string>

namespace plat {
class Image;
class ImageFont;
}  // namespace plat
class TMenu;
class TPanel;
class TZachcianka;

class TInfoZachcianki {
 public:
  TInfoZachcianki();
  virtual ~TInfoZachcianki() = default;

  std::shared_ptr<plat::Image> img;
  // The wish's text, the two headings and the coming and going texts.
  std::array<std::string, 5> tekst;
  // The place whose scene stands behind the window.
  std::string m;
  std::shared_ptr<TMenu> butt;
  // Borrowed from the building window.
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<TPanel> panelix;
  float fade = 0;
  float dFade = 0;
  std::string tytul;

  // Fills the texts and picture for the wish's kind.
  virtual int przygotuj(const TZachcianka& wish);
  // Fades in, waits for OK, fades out.
  virtual int start(const std::string& place, TZachcianka& wish);
  virtual int draw();
  // The largest title font the text fits in; the small font when none does.
  virtual std::shared_ptr<plat::ImageFont> findFont(const std::string& text, int width);
  virtual int update();
};
