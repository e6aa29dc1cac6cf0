// Modal message windows over the scene they open in: TInfo shows a text with an OK
// button; TInfoYesOrNo asks a question with OK (1) and cancel (0), either of which may
// be hidden. Each message gets a new window object.
#pragma once
#include <memory>
#include <string>

class TKucyk;
class TPanel;
class TMenu;

class TInfo {
 public:
  // Where a message's text is laid: wrapped into a column from its top left corner, and it
  // must end above the buttons.
  static constexpr int kTextX = 205, kTextY = 240, kTextWidth = 400, kButtonTop = 355;

  // The pony the message is about; kept, not drawn.
  std::shared_ptr<TKucyk> kucyk;
  std::shared_ptr<TPanel> panelix;
  std::string tresc;
  std::shared_ptr<TMenu> but;
  // Whose scene is drawn behind the window.
  std::string miejsce;

  TInfo();
  virtual ~TInfo() = default;

  virtual int setup();
  // Returns 0 once OK was clicked. An empty place means the farm.
  virtual int start(const std::shared_ptr<TKucyk>& pony, const std::string& text,
                    const std::string& place);
  virtual int update();
  virtual int draw();
};

class TInfoYesOrNo {
 public:
  std::shared_ptr<TKucyk> kucyk;
  std::shared_ptr<TPanel> panelix;
  std::string tresc;
  std::shared_ptr<TMenu> but;
  std::string miejsce;

  TInfoYesOrNo();
  virtual ~TInfoYesOrNo() = default;

  virtual int setup();
  // 1 for OK, 0 for cancel. Callers show at least one of the two buttons.
  virtual int start(const std::string& text, const std::string& place, int showOk, int showCancel);
  virtual int update();
  virtual int draw();
};
