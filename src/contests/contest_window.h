// What the contests' rules panels and result windows share: a frame centred on the screen
// that fades in, closes with its OK button (id 1) or Escape, and fades out to the end
// before its loop returns. A new window object serves each showing.
#pragma once
#include <functional>
#include <memory>
#include <string>

class TMenu;
class TPanel;

class ContestWindow {
 public:
  static constexpr float kFadeStep = 0.05f;

  ContestWindow();
  virtual ~ContestWindow() = default;

  // Opacity and the opacity it moves toward.
  float b = 0;
  float bDocelowe = 0;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> but;

  // b 0.05 moving toward 1; a 440-wide frame of `height` centred on the screen, drawn at
  // the window's opacity, and the OK button with its top-left at (187, okY).
  void openWindow(int height, int okY);
  // One fade step: 0.05 x delta toward bDocelowe, then clamped to 0..1.
  void fadeStep();
  // OK clicked this frame or, failing that, an Escape hit: the fade-out begins.
  void pollClose();
  // Frames until the fade-out ends at exactly 0: `beforeInput` (may be empty), the mouse
  // snapshot, update, draw, the button at its own alpha, the pointer, the flip, the close.
  void runLoop(const std::function<void()>& beforeInput = {});
  // Opacity b for the frame and the OK button.
  void applyAlpha();

  virtual int update();
  virtual int draw() = 0;
};

// Where a rules panel puts its title strip, heading, rules text and title (tops of texts).
struct RulesLayout {
  float stripY = 163;
  int headingY = 200;
  int textX = 180, textY = 250, textWidth = 460;
  int titleY = 153;
};
// A rules panel's contents at the current opacity: the strip, the yellow heading, the
// word-wrapped rules and the title over the strip; the opacity goes back to 1.
void drawRules(const RulesLayout& at, const std::string& heading, const std::string& rules,
               const std::string& title);

// A text of the language's Teksty (value 0); empty when missing.
std::string contestText(const std::string& group, const std::string& key);
// The text with its left edge at cx minus half its width (the half cut toward zero), its
// top at y, in the current font and colour.
void drawCentred(const std::string& text, int cx, int y);
// The pony chooser's title strip centred at (400, y).
void drawTitleStrip(float y);
