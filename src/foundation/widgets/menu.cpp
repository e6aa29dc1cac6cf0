/*
 * Treats a list of buttons as one unit, drawn and polled in the order they were added. A hidden
 * menu does neither, and a disabled one is still drawn but answers 0.
 */
#include "foundation/widgets/menu.h"

#include "foundation/widgets/button.h"
#include "platform/draw2d.h"

int TMenu::AddItem(std::shared_ptr<TButton> button) {
  items.push_back(std::move(button));
  return 0;
}

std::shared_ptr<TButton> TMenu::GetItem(int id) {
  for (const auto& b : items)
    if (b && b->id == id) return b;
  return nullptr;
}

int TMenu::Draw(float alpha) {
  if (!visible) return 0;
  plat::setAlpha(alpha);
  for (const auto& b : items)
    if (b) b->Draw();
  plat::setAlpha(1.0f);
  return 0;
}

int TMenu::setstate(int enable_, int visible_) {
  enable = enable_;
  visible = visible_;
  return 0;
}

int TMenu::State() {
  if (!visible || !enable) return 0;
  for (const auto& b : items) {
    if (!b) continue;
    // The first non-zero answer ends the poll, so buttons added later are not polled in this call.
    if (int r = b->State()) {
      SelectedItem = r;
      return r;
    }
  }
  return 0;
}

int TAdvancedMenu::Draw(float alpha) {
  if (!visible) return 0;
  // Drawn before TMenu::Draw sets `alpha`, so the background takes whatever alpha is current.
  if (dim) plat::drawImage(image, dim->Left(), dim->Top(), 0);
  return TMenu::Draw(alpha);
}

std::shared_ptr<TAdvancedMenu> CreateAdvancedMenu(const GuiObject& image,
                                                  std::shared_ptr<TDim> dim) {
  auto m = std::make_shared<TAdvancedMenu>();
  m->dim = std::move(dim);
  m->image = loadImageOf(image);
  return m;
}
