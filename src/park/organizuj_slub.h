// The wedding organiser: the window in which the player picks an engaged pony's cake,
// place, music and guests, and books and pays the wedding for the nearest free Saturday.
#pragma once
#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "foundation/slider/list_scroll.h"

namespace plat {
class Image;
}
class TKucyk;
class TMenu;
class TPanel;
class TSuwak;
class TZnajomosc;

class TOrganizujSlub {
 public:
  using ImagePtr = std::shared_ptr<plat::Image>;
  // Guest panels shown at once.
  static constexpr int kPanele = 5;

  TOrganizujSlub();
  virtual ~TOrganizujSlub() = default;

  // Outer frame, guest list, and the cake, place and music rows.
  std::shared_ptr<TPanel> panelix, panel1, panel2, panel3, panel4;
  // 1 while the notice stands over the window: guests and options take no clicks.
  int zabronKlikania = 0;
  // Cancel (1) and OK (2).
  std::shared_ptr<TMenu> butt;
  ImagePtr listwa;
  // Frame of one option; its size is the option's hit box.
  ImagePtr panelik2;
  // Chosen option of each row: cake, place, music. Kept between openings.
  std::array<int, 3> wybrane{};
  // Pop-up opacity by row and option.
  std::array<std::array<float, 3>, 3> alpha{};
  // First guest candidate shown.
  int nr = 0;
  std::array<ImagePtr, 3> tort;
  std::array<ImagePtr, 3> miejsceSlubu;
  std::array<ImagePtr, 3> muza;
  std::shared_ptr<std::list<std::shared_ptr<TZnajomosc>>> listaPotencjalnychZaproszonych;
  // Price of the three choices, as of the last update.
  int suma = 0;
  float fade = 0;
  float dFade = 0;
  std::shared_ptr<TSuwak> suwaczek;
  // Invited guests in the order of invitation.
  std::shared_ptr<std::list<std::shared_ptr<TKucyk>>> wybraneKucyki;
  std::shared_ptr<TKucyk> kuc1;
  std::shared_ptr<TKucyk> kuc2;

  // Shows the arranged-wedding notice over the window (tests replace it).
  static std::function<void(const std::shared_ptr<TKucyk>&, const std::shared_ptr<TKucyk>&)>
      ogloszenie;

  virtual int zerujAlpha();
  // The organiser's loop for the pony and its fiance.
  virtual int start(const std::shared_ptr<TKucyk>& pony, const std::shared_ptr<TKucyk>& partner);
  virtual int rysujPopUp(int row, int option);
  virtual int popUp(int row, int option);
  virtual int removePopUp(int row, int option);
  // Hover, colour and click of the option frame at (x, y).
  virtual int onOverowanie(int x, int y, int row, int option);
  virtual int rysujCeny(int row, int option);
  virtual int draw();
  virtual int rysujZnajomych();
  virtual int PanelikKucyka(int x, int y, const std::shared_ptr<TKucyk>& pony);
  virtual int jestWybrany(const std::shared_ptr<TKucyk>& pony);
  // Invites the pony, or uninvites it when it is invited.
  virtual int zaprosKucyka(const std::shared_ptr<TKucyk>& pony);
  virtual int update();
  // OK: the notice, the booking and the payment. Nothing while the window fades or when
  // the total no longer fits the cash.
  virtual int zarezerwuj();
  // The opening steps of start, without the loop.
  virtual int otworz(const std::shared_ptr<TKucyk>& pony, const std::shared_ptr<TKucyk>& partner);

  // The price of option c of row r.
  static int cena(int row, int option);

 private:
  // The first guest shown against the bar's thumb.
  ListScroll scroll_;
};

extern std::shared_ptr<TOrganizujSlub> organizowanieSlubu;
