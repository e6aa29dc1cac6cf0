// The town map's message and visit-question window: a text with OK, or the friends at
// home on a neighbour farm with OK and cancel. A new window serves each use.
#pragma once
#include <list>
#include <memory>
#include <string>

class TKucyk;
class TMenu;
class TPanel;

class TInfoWyjscia {
 public:
  TInfoWyjscia();
  virtual ~TInfoWyjscia() = default;

  std::shared_ptr<TMenu> butt;
  std::shared_ptr<TPanel> panelix;
  float alpha = 0;
  float dAlpha = 0;
  std::string tekst;
  // The friends at home on the farm asked about.
  std::list<std::shared_ptr<TKucyk>> _listek;
  // Empty: the town map behind the window; anything else: the contacts window.
  std::string miejsce;

  virtual int sprawdz(int farm);
  // 1 when OK answered a farm question (farm above 0), else 0.
  virtual int start(const std::string& text, int farm, const std::string& backdrop);
  virtual int rezultatOdwiedzin();
  virtual int oczysc();
  virtual int update();
  virtual int draw();
};
