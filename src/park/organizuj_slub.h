// The wedding organiser window. So far: the frames, buttons and pictures its constructor
// builds, and its starting state.
#pragma once
#include <array>
#include <list>
#include <memory>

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

  TOrganizujSlub();
  virtual ~TOrganizujSlub() = default;

  // Outer frame, guest list, and the cake, place and music rows.
  std::shared_ptr<TPanel> panelix, panel1, panel2, panel3, panel4;
  int zabronKlikania = 0;
  // Cancel (1) and OK (2).
  std::shared_ptr<TMenu> butt;
  ImagePtr listwa;
  // Frame of one option; its size is the option's hit box.
  ImagePtr panelik2;
  // Chosen option of each row: cake, place, music.
  std::array<int, 3> wybrane{};
  // Pop-up opacity by row and option.
  std::array<std::array<float, 3>, 3> alpha{};
  int nr = 0;
  std::array<ImagePtr, 3> tort;
  std::array<ImagePtr, 3> miejsceSlubu;
  std::array<ImagePtr, 3> muza;
  std::shared_ptr<std::list<std::shared_ptr<TZnajomosc>>> listaPotencjalnychZaproszonych;
  int suma = 0;
  float fade = 0;
  float dFade = 0;
  std::shared_ptr<TSuwak> suwaczek;
  std::shared_ptr<std::list<std::shared_ptr<TKucyk>>> wybraneKucyki;
  std::shared_ptr<TKucyk> kuc1;
  std::shared_ptr<TKucyk> kuc2;

  // The organiser's loop for the couple.
  virtual int start(const std::shared_ptr<TKucyk>& pony, const std::shared_ptr<TKucyk>& partner);
};

extern std::shared_ptr<TOrganizujSlub> organizowanieSlubu;
