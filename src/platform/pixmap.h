// Pixmaps: decoded pictures in memory (RGB or RGBA, 8 bits a channel, rows top-down).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

enum class PixFormat { RGB888, RGBA8888 };

class Pixmap {
 public:
  Pixmap(int w, int h, PixFormat fmt);

  int width() const { return w_; }
  int height() const { return h_; }
  PixFormat format() const { return fmt_; }
  int bytesPerPixel() const { return fmt_ == PixFormat::RGBA8888 ? 4 : 3; }
  int pitch() const { return w_ * bytesPerPixel(); }
  std::uint8_t* pixels() { return data_.data(); }
  const std::uint8_t* pixels() const { return data_.data(); }

  // 0xAARRGGBB. Without alpha a read gives alpha 255 and a write ignores it.
  // Outside the pixmap a read gives 0 and a write does nothing.
  std::uint32_t readPixel(int x, int y) const;
  void writePixel(int x, int y, std::uint32_t argb);

  std::shared_ptr<Pixmap> converted(PixFormat fmt) const;
  std::shared_ptr<Pixmap> resized(int w, int h) const;
  // A copy of the cells x..x+w, y..y+h (clipped).
  std::shared_ptr<Pixmap> window(int x, int y, int w, int h) const;

 private:
  int w_, h_;
  PixFormat fmt_;
  std::vector<std::uint8_t> data_;
};

// PNG or JPEG, recognised by content. Null when missing or undecodable.
// PNG: 16-bit to 8, palette/grey/tRNS expanded; RGBA when the file has alpha.
std::shared_ptr<Pixmap> loadPixmap(const std::string& path);
// What the kept pictures know of a file: a picture is decoded again once any of it
// changes (a file put in its place is a new inode, one written again a new change time).
struct FileStamp {
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSec = 0, modifiedNsec = 0, changedSec = 0, changedNsec = 0;
  bool operator==(const FileStamp&) const = default;
};
// As loadPixmap, decoded once and kept while the file stays as it was: for the game's own
// pictures, which are read again and again and never change. The result is shared: copy
// it before changing it. `stamp` receives what the picture was decoded from.
std::shared_ptr<const Pixmap> loadPixmapKept(const std::string& path, FileStamp* stamp = nullptr);
// Drops every kept picture: the next kept load of each file decodes it again.
void forgetKeptPixmaps();
std::shared_ptr<Pixmap> decodePixmap(const std::uint8_t* data, std::size_t size);
// Zero-filled.
std::shared_ptr<Pixmap> createPixmap(int w, int h, PixFormat fmt = PixFormat::RGBA8888);
// PNG with compression level 0..9; keeps RGB vs RGBA; replaces the file. false on failure.
// A scratch file (used at once, worth nothing after a crash) is written over in place and
// not waited for on the disk: a failed write may leave it cut short.
bool savePixmapPNG(const Pixmap& pm, const std::string& path, int level = 6,
                   bool scratch = false);
// JPEG writer for tests and the generator.
bool savePixmapJPEG(const Pixmap& pm, const std::string& path, int quality = 90);

}  // namespace plat
