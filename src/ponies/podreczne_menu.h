// The small context menu that opens over the frozen scene when the player, with a pony
// selected, clicks another pony or a free bed: two icons fly out from the clicked thing,
// a caption fades in beside the hovered one, and the entry's position (0 or 1) or -1 is
// returned. The caller decides what the entry does.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "ponies/kucyk.h"

namespace plat {
class Image;
}

class TPodreczneMenu {
 public:
  // Entry n (1 to 7) at index n - 1.
  std::array<std::string, 10> tekst;
  std::array<std::shared_ptr<plat::Image>, 10> img;
  // Caption alphas of the first and second entry on screen.
  std::array<float, 10> alpha{};
  float fade = 0;
  float dFade = 0;
  // The clicked pony or bed.
  ObjRef obiekt;
  // The selected pony the menu is opened for.
  std::shared_ptr<TKucyk> kucyk;
  // Entry under the pointer this frame: 0 first, 1 second, -1 none.
  int wskaznik = 0;

  virtual ~TPodreczneMenu() = default;
  virtual int setup();
  // 0 or 1: the entry clicked; -1 cancelled or no pony.
  virtual int start(const ObjRef& obiekt, const std::shared_ptr<TKucyk>& kucyk);
  virtual int update();
  virtual int draw();
  virtual int rysujLeze();
  virtual int rysujKucyk();

 private:
  // One layout: entries a and b (1-based) at their angles around (cx, cy); b maybe hidden.
  void layout(float cx, float cy, int radius, int a, float angleA, int b, float angleB, bool showB);
};

// Where an entry's icon stands: (cx + r cos a, cy + r sin a), screen y down.
struct MenuPoint {
  float x, y;
};
MenuPoint menuIconAt(float cx, float cy, int radius, float angle);
// Radius of the layouts at an opening state: 50 (pony) or 30 (bed) times fade, cut.
int menuRadius(bool bed, float fade);
// Strictly inside the unscaled icon of w x h centred on p (halves cut toward zero).
bool menuIconHit(MenuPoint p, int w, int h, int mx, int my);
// Whether the clicked pony can take the talk entry now.
bool menuTalkShown(const TKucyk& clicked);

extern std::shared_ptr<TPodreczneMenu> podreczneMenu;
