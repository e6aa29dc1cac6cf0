// The statistics window of one pony, over the scene the pony stands in: name and sex,
// six boxed sections (personality, friends, needs, achievements, career, status) with
// their values, the attractiveness stars and the trait bars. The arrow keys lower and
// raise attractiveness; OK or Escape closes it. It also holds the two sex icons that the
// pony lists of the game draw.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Image;
}
class TKucyk;
class TMenu;
class TPanel;
class TZnajomosc;

class TStatystyki {
 public:
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  std::shared_ptr<plat::Image> listwa;
  // 0 "M", 1 "K".
  std::array<std::shared_ptr<plat::Image>, 2> plec;
  std::shared_ptr<TKucyk> kucyk;
  float fade = 0;
  float dFade = 0;
  std::string tytul;
  std::shared_ptr<plat::Image> star;
  // 0: the frame and title only, no pony content.
  int only = 0;

  virtual ~TStatystyki() = default;
  virtual int setup();
  virtual int draw();
  virtual int dane();
  virtual std::string najbardziejLubianyKuc();
  virtual std::string nielubianyKuc();
  virtual int obliczZnajomych(const std::list<std::shared_ptr<TZnajomosc>>& list);
  virtual int cechy();
  virtual int update();
  virtual int start(const std::shared_ptr<TKucyk>& pony, int only);
};

// Key in "Teksty::Szczescie" of a happiness value.
std::string happinessKey(const TKucyk& pony);

// One star of the attractiveness row: its x and colour (0 yellow, 1 red, 2 white).
struct Star {
  int x;
  int colour;
};
// The row starting at x 240 for stars starWidth pixels wide.
std::vector<Star> starRow(float atrakcyjnosc, int starWidth);
// The most red stars the row holds: more stand on the first and change nothing drawn.
inline constexpr int kDeepestPile = 255;

extern std::shared_ptr<TStatystyki> statystyki;
