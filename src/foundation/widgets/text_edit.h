// One-line text entry: typed characters through a filter, Left/Right move the cursor,
// Backspace and Delete erase. The owner gives and takes the focus.
#pragma once
#include <memory>
#include <string>

#include "foundation/gfx/dim.h"
#include "foundation/widgets/gui_object.h"

class TColorFrame;

// The editing shared by the framed and the frameless field. Positions count characters;
// `position` is the index of the character just in front of the cursor (-1: none).
class TEditBase : public TGuiObject {
 public:
  std::shared_ptr<TDim> dim;
  std::shared_ptr<TColor> textColor = TColor::Create(int(0xFFFFFFFFu));
  std::shared_ptr<TColor> textColorFocus;
  std::string text;
  // The text as the last State saw it.
  std::string text2;
  int maxChars = 30;
  int position = -1;
  int done = 0;
  float alpha = 1.0f;
  float blink = 1.0f;
  int focus = 0;
  int enabled = 1;
  int visible = 1;

  // Removes the character at `pos` (none when pos is past the end) and steps back.
  virtual int EraseChar(int pos);
  // Letters, digits, . / - _ and a space after the first character; backslash is taken
  // as "/". Control characters never enter.
  virtual int InsertChar(int ch);
  // One typed character and the Delete key.
  virtual int UpdateText();
  virtual int Chars();
  virtual int TextTrim();

 protected:
  // Steps shared by both State versions; returns whether the text had changed.
  bool pollText(bool focused);
};

class TEdit : public TEditBase {
 public:
  std::shared_ptr<TColorFrame> Frame;
  std::shared_ptr<TColor> frameColor = TColor::Create(int(0xFFFFFFFFu));
  std::shared_ptr<TColor> backgroundColor = TColor::Create(int(0xFF000000u));
  GuiObject font;

  TEdit();
  static std::shared_ptr<TEdit> Create(std::shared_ptr<TDim> dim, GuiObject font,
                                       const std::string& text);

  virtual int DrawCursor();
  virtual int DrawTTFont();
  virtual int DrawTFont();
  // With an image font (or none: the default font) measured in the current image font;
  // with a bitmap font its band height and letter widths.
  virtual float TextH();
  virtual float TextW();
  virtual int Draw();
  virtual int State();
};

// Frameless field that writes in whatever image font is current, 15 px in from dim.x.
class TEditE : public TEditBase {
 public:
  TEditE();
  static std::shared_ptr<TEditE> Create(std::shared_ptr<TDim> dim, const std::string& text);

  virtual int DrawCursor();
  virtual int DrawTTFont();
  virtual float TextH();
  virtual float TextW();
  virtual int Draw();
  // 1 when the text had changed or the field has the focus.
  virtual int State();
};
