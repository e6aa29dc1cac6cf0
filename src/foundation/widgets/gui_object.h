// A reference to anything a widget slot may hold: a path, an image, a pixmap, an image
// font, a rectangle, a colour, one of the widget kit's own objects or any other object.
// Widgets test the kind at every use, as the kit's drawing and polling rules ask.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "foundation/gfx/dim.h"

namespace plat {
class Image;
class Pixmap;
class ImageFont;
}  // namespace plat

// Root of the widget kit's classes, so that a class test accepts subclasses.
class TGuiObject {
 public:
  virtual ~TGuiObject() = default;
};

class GuiObject {
 public:
  GuiObject() = default;
  GuiObject(std::nullptr_t) {}
  GuiObject(std::string path) : v_(std::make_shared<const std::string>(std::move(path))) {}
  GuiObject(const char* path) {
    if (path) v_ = std::make_shared<const std::string>(path);
  }
  // A null pointer of any type is the null object.
  template <class T>
  GuiObject(std::shared_ptr<T> p) {
    if (!p) return;
    if constexpr (std::is_same_v<T, plat::Image>) {
      v_ = std::move(p);
    } else if constexpr (std::is_same_v<T, plat::Pixmap>) {
      v_ = std::move(p);
    } else if constexpr (std::is_same_v<T, plat::ImageFont>) {
      v_ = std::move(p);
    } else if constexpr (std::is_same_v<T, TDim>) {
      v_ = std::move(p);
    } else if constexpr (std::is_same_v<T, TColor>) {
      v_ = std::move(p);
    } else if constexpr (std::is_base_of_v<TGuiObject, T>) {
      v_ = std::shared_ptr<TGuiObject>(std::move(p));
    } else {
      v_ = std::shared_ptr<void>(std::move(p));
    }
  }

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  explicit operator bool() const { return !isNull(); }
  bool isString() const { return std::holds_alternative<std::shared_ptr<const std::string>>(v_); }
  // The path or text held; empty when the object is not a string.
  std::string string() const {
    auto p = std::get_if<std::shared_ptr<const std::string>>(&v_);
    return p ? **p : std::string();
  }
  std::shared_ptr<plat::Image> image() const { return get<plat::Image>(); }
  std::shared_ptr<plat::Pixmap> pixmap() const { return get<plat::Pixmap>(); }
  std::shared_ptr<plat::ImageFont> imageFont() const { return get<plat::ImageFont>(); }
  std::shared_ptr<TDim> dim() const { return get<TDim>(); }
  std::shared_ptr<TColor> color() const { return get<TColor>(); }
  // The kit object as class T (or a subclass of it); null for anything else.
  template <class T>
  std::shared_ptr<T> as() const {
    if (auto p = std::get_if<std::shared_ptr<TGuiObject>>(&v_))
      return std::dynamic_pointer_cast<T>(*p);
    return nullptr;
  }
  // Whether both refer to the same object (strings: the same text).
  bool operator==(const GuiObject& o) const {
    if (isString() && o.isString()) return string() == o.string();
    return v_ == o.v_;
  }

 private:
  template <class T>
  std::shared_ptr<T> get() const {
    if (auto p = std::get_if<std::shared_ptr<T>>(&v_)) return *p;
    return nullptr;
  }

  // A path is kept behind a pointer too, which keeps copies of the object cheap.
  std::variant<std::monostate, std::shared_ptr<const std::string>, std::shared_ptr<plat::Image>,
               std::shared_ptr<plat::Pixmap>, std::shared_ptr<plat::ImageFont>,
               std::shared_ptr<TDim>, std::shared_ptr<TColor>, std::shared_ptr<TGuiObject>,
               std::shared_ptr<void>>
      v_;
};

// The kit's loaders over a slot: a path is loaded, an image (pixmap) passed through, and
// anything else refused with the loaders' notice (see FLoadImage and FLoadPixmap).
std::shared_ptr<plat::Image> loadImageOf(const GuiObject& source);
std::shared_ptr<plat::Pixmap> loadPixmapOf(const GuiObject& source);
