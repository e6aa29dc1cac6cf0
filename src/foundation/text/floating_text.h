// Short-lived texts over a screen. TLecacyTekst rises or sinks from a map point while it
// fades and grows; TTekscior grows on a fixed screen point while it fades out. Each
// family lives in a global list whose reference keeps a text alive.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
class ImageFont;
}  // namespace plat

class TLecacyTekst : public std::enable_shared_from_this<TLecacyTekst> {
 public:
  std::string t;
  int xz = 0, yz = 0;
  // Map pixels in view modes 0 and 1, screen pixels in mode 2.
  float x = 0, y = 0;
  // Alpha and scale.
  float b = 0;
  float s = 0;
  int rgbR = 0, rgbG = 0, rgbB = 0;
  // The travel ends past this y.
  int docy = 0;
  // Drawn instead of the text when set.
  std::shared_ptr<plat::Image> img;
  std::shared_ptr<plat::ImageFont> fontt;
  // -1 rises, +1 sinks.
  int ad = 0;
  // 1 race-track view, 2 screen coordinates, anything else the farm's view.
  int wysc = 0;

  virtual ~TLecacyTekst() = default;

  // A null font means the title font.
  static int dodajTekst(const std::string& text, int x, int y, int alpha, int scale, int r, int g,
                        int b, int travel, const std::shared_ptr<plat::ImageFont>& font,
                        const std::shared_ptr<plat::Image>& image, int mode);
  virtual int update();
  virtual int destroy();
  virtual int draw();
  static int updateAll();
  static int drawAll();
};

class TTekscior : public std::enable_shared_from_this<TTekscior> {
 public:
  // Centre, in screen pixels.
  float x = 0, y = 0;
  float a = 0, da = 0;
  float s = 0, ds = 0;
  int r = 0, g = 0, b = 0;
  // Null selects the drawing layer's built-in font.
  std::shared_ptr<plat::ImageFont> fontex;
  std::string txt;

  virtual ~TTekscior() = default;

  virtual int destroy();
  virtual int update();
  virtual int draw();
  static int destroyAll();
  static int dodajTekst(const std::string& text, int x, int y, int r, int g, int b,
                        const std::shared_ptr<plat::ImageFont>& font);
  // update then draw, for each text.
  static int drawAll();
};

extern std::list<std::shared_ptr<TLecacyTekst>> listaLTekstow;
extern std::list<std::shared_ptr<TTekscior>> listaTeksciorow;
