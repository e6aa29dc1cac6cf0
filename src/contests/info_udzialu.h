// The not-eligible window: over the farm and the pony chooser it tells why the clicked pony
// may not enter the contest (the pony's name and the reason's text) and closes on OK. A
// fresh window serves each refusal.
#pragma once
#include <memory>
#include <string>

class TKucyk;
class TMenu;
class TPanel;

class TInfoUdzialu {
 public:
  TInfoUdzialu();
  virtual ~TInfoUdzialu() = default;

  std::shared_ptr<TKucyk> kucyk;
  std::shared_ptr<TPanel> panelix;
  std::string tresc;
  std::shared_ptr<TMenu> but;

  // Reason 1 ill, 2 tired; returns once OK was clicked.
  virtual int start(const std::shared_ptr<TKucyk>& pony, int reason);
  virtual int update();
  virtual int draw();
};
