// The two small windows that end a proposal (accepted or refused, OK only) and a talk about
// children (OK for yes, cancel for no). A new window serves each answer.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace plat {
class Image;
class ImageFont;
}
class TKucyk;
class TMenu;
class TPanel;

class TInfoOdpowiedzi {
 public:
  TInfoOdpowiedzi();
  virtual ~TInfoOdpowiedzi() = default;

  float b = 0;
  float bDocelowe = 0;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> but;
  std::shared_ptr<TKucyk> kuc1;
  std::shared_ptr<TKucyk> kuc2;
  std::string tekst;
  std::string tytuliks;
  int przyjete = 0;
  std::shared_ptr<plat::Image> listwa;

  // Test seam: when set, answers the window (1 OK, 0 cancel) instead of its loop.
  static std::function<int(TInfoOdpowiedzi&)> answerHook;

  virtual int setup() = 0;
  virtual int update();
  virtual int draw() = 0;

 protected:
  // The loop: the scene of kuc1's place, the fade and the buttons; the last button id.
  int run();
  // What a button id does to the answer; the window fades out on any button.
  virtual void pressed(int id, int& answer) = 0;
  // The frame, title strip, title, text and buttons of either window.
  void drawCommon(int stripY, int titleY, const std::shared_ptr<plat::ImageFont>& titleFont, int textX,
                  int textY, int textW);
};

class TInfoOswiadczyn : public TInfoOdpowiedzi {
 public:
  int setup() override;
  int init(int accepted);
  // Always 0.
  int start(const std::shared_ptr<TKucyk>& proposer, const std::shared_ptr<TKucyk>& other,
            int accepted);
  int draw() override;

 protected:
  void pressed(int id, int& answer) override;
};

class TInfoDzieci : public TInfoOdpowiedzi {
 public:
  int setup() override;
  int init();
  // 1 when the last button clicked was OK, 0 for cancel.
  int start(const std::shared_ptr<TKucyk>& pony, const std::shared_ptr<TKucyk>& partner);
  int draw() override;

 protected:
  void pressed(int id, int& answer) override;
};
