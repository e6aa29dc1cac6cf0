// Dialog windows centred on a point: lines of text over a row of buttons, on a frame or an
// image, laid out at the first draw after the content changed. TEditWindow adds an edit
// field as a last line.
#pragma once
#include <list>
#include <memory>
#include <string>

#include "foundation/gfx/dim.h"
#include "foundation/widgets/gui_object.h"

class TButton;
class TEdit;
class TMenu;
class TText;

// What both dialog classes share; neither is a kind of the other.
class TDialogWindow : public TGuiObject {
 public:
  // A TFrame (sized to the window at each layout) or an image (drawn at its own size).
  GuiObject Frame;
  std::shared_ptr<TMenu> menu;
  std::list<std::shared_ptr<TText>> text;
  // The window's outer rectangle, made by Build.
  std::shared_ptr<TDim> dim;
  // 1 while the layout is current.
  int done = 0;
  int buttonSeparator = 20;
  int bottomMargin = 5;
  int buttonTextSeparator = 30;
  int topMargin = 5;
  int leftMargin = 5;
  int rightMargin = 5;
  int lineSeparator = 5;
  // The point the window is centred on.
  float x = 400, y = 300;

  virtual int AddButton(std::shared_ptr<TButton> button);
  virtual int AddText(const std::string& line, const GuiObject& font);
  virtual int AddFrame(const GuiObject& frame);
  virtual int Build();
  // A red outline of the laid-out window.
  virtual int TestFrame();
  virtual int Draw();
  virtual int State();

 protected:
  // Height the edit field adds under the lines (none in a question window).
  virtual bool hasEditLine() { return false; }
  virtual float editLineHeight() { return 0; }
  virtual void placeEditLine(float /*left*/, float /*top*/, float /*width*/, float /*textH*/) {}
  virtual void drawEditLine() {}
  virtual void pollEditLine() {}
};

class TQuestionWindow : public TDialogWindow {
 public:
  static std::shared_ptr<TQuestionWindow> Create(float x, float y);
};

class TEditWindow : public TDialogWindow {
 public:
  std::shared_ptr<TEdit> edit;

  static std::shared_ptr<TEditWindow> Create(float x, float y);
  // A focused edit field with `text` to start with, replacing any earlier one.
  virtual int CreateEdit(const std::string& text, const GuiObject& font);

 protected:
  bool hasEditLine() override { return edit != nullptr; }
  float editLineHeight() override;
  void placeEditLine(float left, float top, float width, float textH) override;
  void drawEditLine() override;
  void pollEditLine() override;
};
