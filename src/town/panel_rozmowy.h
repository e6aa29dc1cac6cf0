// The conversation panel: a ring of option icons around the partner, offered by the two
// ponies' ages, acquaintance and records; the option held under the pointer starts a talk
// on both ponies (or the hearts), then the panel fades out.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TZnajomosc;

class TOpcjaRozmowy {
 public:
  virtual ~TOpcjaRozmowy() = default;
  std::string tytul;
  // 0 to 23: picks the icon and what a choice does.
  int nr = 0;
  std::shared_ptr<plat::Image> img;
  // Angle on the ring in degrees, clockwise from the right.
  int r = 0;
};

class TPanelRozmowy {
 public:
  TPanelRozmowy();
  virtual ~TPanelRozmowy() = default;

  float b = 0;
  float db = 0;
  std::shared_ptr<TKucyk> kuc1;
  std::shared_ptr<TKucyk> kuc2;
  // Icon of an option without a picture of its own; picture at the ring's centre.
  std::shared_ptr<plat::Image> obr;
  std::shared_ptr<plat::Image> talking;
  // Option pressed this frame; -1 none.
  int wybor = -1;
  std::list<std::shared_ptr<TOpcjaRozmowy>> listaMozliwosci;

  virtual int draw();
  virtual int rysujOpcjeRozmowy();
  virtual int dodajOpcjeRozmowy(const std::string& key, const std::string& suffix);
  virtual int przygotujOpcjeRozmowy();
  virtual int update();
  virtual int daneStartowe();
  // 1 when the receiver's record lets the giver give a gift; else a message and 0.
  virtual int sprawdzPrezent(const std::shared_ptr<TKucyk>& receiver,
                             const std::shared_ptr<TKucyk>& giver);
  // The panel's loop for the two ponies; returns once it has faded out.
  virtual int start(const std::shared_ptr<TKucyk>& first, const std::shared_ptr<TKucyk>& second);

  // The ring's centre: the partner's screen point kept 100 pixels from the edges.
  void srodek(int& cx, int& cy) const;
  // The radius: 80 with four options or more, else 60.
  int promien() const;
  // An option's point on the ring.
  void punkt(const TOpcjaRozmowy& option, int& x, int& y) const;
  // Does what option nr does to the two ponies.
  void wykonaj(int nr);
};

// The text in colour (r, g, b) over a one-pixel black outline.
int drawOutlinedText(const std::string& text, int x, int y, int r, int g, int b);

extern std::shared_ptr<TPanelRozmowy> panelRozmowy;
