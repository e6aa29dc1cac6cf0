// Shared set-up of the widget tests: the game's mouse fed from injected input, notices
// captured instead of shown, and small in-memory pictures.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/gfx/kucyki_mouse.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"

namespace widgettest {

// w x h pixmap filled with one 0xAARRGGBB colour.
inline std::shared_ptr<plat::Pixmap> solid(int w, int h, std::uint32_t argb) {
  auto pm = plat::createPixmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pm->writePixel(x, y, argb);
  return pm;
}

inline std::shared_ptr<plat::Image> solidImage(int w, int h, std::uint32_t argb) {
  return plat::loadImage(*solid(w, h, argb), 0);
}

// Cells of cw x h side by side, cell i in colours[i].
inline std::shared_ptr<plat::Pixmap> strip(int cw, int h,
                                           const std::vector<std::uint32_t>& colours) {
  auto pm = plat::createPixmap(cw * int(colours.size()), h);
  for (int i = 0; i < int(colours.size()); ++i)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < cw; ++x) pm->writePixel(i * cw + x, y, colours[i]);
  return pm;
}

// A fresh game mouse polled the plain way (a press reports a click in its own frame), the
// input state cleared, and notices collected.
class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::flushMouse();
    plat::flushKeys();
    while (plat::getChar() != 0) {
    }
    plat::test::mouseMove(0, 0);
    saved = mouse;
    mouse = std::make_shared<TKucykiMouse>();
    plat::setMessageBoxHandler([this](const std::string& text, bool) { notices.push_back(text); });
    plat::setAlpha(1);
    plat::setScale(1, 1);
    plat::setColor(255, 255, 255);
  }
  void TearDown() override {
    plat::setMessageBoxHandler({});
    mouse = saved;
    plat::flushMouse();
    plat::flushKeys();
    while (plat::getChar() != 0) {
    }
  }

  // One frame's snapshot with the pointer at (x, y) and the left button held or not; a
  // change from up to down is the press this frame reports.
  void frame(int x, int y, bool left) {
    plat::test::mouseMove(x, y);
    if (left != plat::mouseDown(1)) plat::test::mouseButton(1, left);
    mouse->update();
  }

  std::shared_ptr<TKucykiMouse> saved;
  std::vector<std::string> notices;
};

}  // namespace widgettest
