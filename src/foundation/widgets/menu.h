// Button menus: a screen's buttons drawn and polled together; State answers the id of the
// button clicked in this frame (the first added wins when several report a click).
#pragma once
#include <list>
#include <memory>

#include "foundation/gfx/dim.h"
#include "foundation/widgets/gui_object.h"

class TButton;

class TMenu : public TGuiObject {
 public:
  std::list<std::shared_ptr<TButton>> items;
  // The last non-zero answer of State.
  int SelectedItem = 0;
  int enable = 1;
  int visible = 1;

  virtual int AddItem(std::shared_ptr<TButton> button);
  // The first button added with that id.
  virtual std::shared_ptr<TButton> GetItem(int id);
  // Leaves the alpha at 1.0 (a hidden menu leaves it alone).
  virtual int Draw(float alpha);
  virtual int setstate(int enable, int visible);
  virtual int State();
};

// A menu with a background image drawn behind its buttons.
class TAdvancedMenu : public TMenu {
 public:
  std::shared_ptr<plat::Image> image;
  std::shared_ptr<TDim> dim;

  int Draw(float alpha) override;
};

std::shared_ptr<TAdvancedMenu> CreateAdvancedMenu(const GuiObject& image,
                                                  std::shared_ptr<TDim> dim);
