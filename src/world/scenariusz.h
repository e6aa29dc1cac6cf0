// The notice shown when the scenario's goal is reached: continue as a free game or end
// the scenario.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TMenu;
class TPanel;

class TInfoScenariusza {
 public:
  // Builds the frame and the two buttons.
  TInfoScenariusza();
  virtual ~TInfoScenariusza() = default;

  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<TMenu> but;
  std::shared_ptr<TKucyk> kucyk;
  std::string tytul;
  std::string tekst;
  std::string tek1, tek2, tek3;
  float fade = 0;
  float dFade = 0;

  virtual int ustawTeksty(int kind);
  virtual int draw();
  virtual int update();
  // 1 to continue (OK), 0 to end the scenario (cancel); returns once faded out.
  virtual int start(int kind);
};
