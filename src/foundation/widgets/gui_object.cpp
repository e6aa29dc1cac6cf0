/*
 * Turns a widget slot into a picture through the kit's loaders, choosing the path overload for
 * strings and the pointer overload otherwise.
 */
#include "foundation/widgets/gui_object.h"

#include "foundation/gfx/utils.h"

std::shared_ptr<plat::Image> loadImageOf(const GuiObject& source) {
  if (source.isString()) return FLoadImage(source.string());
  return FLoadImage(source.image());
}

std::shared_ptr<plat::Pixmap> loadPixmapOf(const GuiObject& source) {
  if (source.isString()) return FLoadPixmap(source.string());
  return FLoadPixmap(source.pixmap());
}
