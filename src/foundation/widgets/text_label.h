// Passive text widgets: the label TText and the character-wrapping memo TMemo. Both draw
// with an image font or a bitmap font (TFont), whichever their font slot holds.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/gfx/dim.h"
#include "foundation/widgets/gui_object.h"

class TText : public TGuiObject {
 public:
  std::string text;
  // The caller's rectangle: the text goes at its left and top, at its scale.
  std::shared_ptr<TDim> dim = std::make_shared<TDim>();
  // r, g, b colour an image-font label; its alpha byte is unused.
  std::shared_ptr<TColor> color = TColor::Create(0x00FFFFFF);
  GuiObject font;
  int visible = 1;
  float alpha = 0;

  // Writes origin and offsets into a given rectangle.
  static std::shared_ptr<TText> Create(const std::string& text, std::shared_ptr<TDim> dim,
                                       GuiObject font, float alpha, int origin, float xoffset,
                                       float yoffset);
  // Measured in the image font that is current (the label's own is not selected), or by
  // the bitmap font; 0 for any other font object.
  virtual float height();
  virtual float width();
  virtual int Draw();
};

std::shared_ptr<TText> CreateText(const std::string& text, std::shared_ptr<TDim> dim,
                                  GuiObject font, float alpha, int origin, float xoffset,
                                  float yoffset);

class TMemo : public TGuiObject {
 public:
  std::string text;
  std::shared_ptr<TDim> dim;
  // 1 breaks lines at the box's right edge, character by character.
  int wordwrap = 0;
  GuiObject font;
  float alpha = 0;
  int visible = 1;

  struct Glyph {
    std::string ch;
    int x, y;
  };
  // Where Draw puts each character; empty without a usable font or rectangle.
  std::vector<Glyph> Layout();

  virtual int Draw();
  virtual int State() { return 0; }
};

std::shared_ptr<TMemo> CreateMemo(GuiObject font, const std::string& text,
                                  std::shared_ptr<TDim> dim, int wordwrap, float alpha);
