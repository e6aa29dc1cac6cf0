// Images: one or more frames of pixels kept for the image's life, uploaded as OpenGL
// textures at their first draw (and again after a new context). Loading needs no window.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Pixmap;

enum ImageFlags { kMasked = 1, kFiltered = 2, kMipmapped = 4, kDefaultFlags = -1 };

class Image {
 public:
  Image(std::vector<std::shared_ptr<Pixmap>> frames, int flags);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int width() const { return w_; }
  int height() const { return h_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  int flags() const { return flags_; }
  float handleX() const { return hx_; }
  float handleY() const { return hy_; }
  void setHandle(float x, float y) { hx_ = x; hy_ = y; }
  // Exact centre (w/2.0, h/2.0).
  void midHandle();
  const Pixmap& frame(int i) const { return *frames_.at(i); }
  // Unique for the run: tells an image from a later one made at the same address.
  std::uint64_t serial() const { return serial_; }

  // Binds frame `i` to GL_TEXTURE_2D on the active unit, uploading it when needed.
  // Returns false when there is nothing to bind.
  bool bind(int i);
  // Whether every pixel of frame `i` is fully opaque (known once it was bound).
  bool opaque(int i) const { return i >= 0 && i < int(opaque_.size()) && opaque_[i] == 1; }
  // What frame `i` is drawn from: frames of packed images share one texture, and so this.
  const void* textureOf(int i) const;
  // Frame `i`'s part of its texture in texture coordinates: the whole of it unless packed.
  void texRect(int i, float& u0, float& v0, float& u1, float& v1) const;

  // A box of texels, right and bottom edges excluded.
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
  };
  // A box of frame `i` holding every texel whose alpha (0-255) is `minAlpha` or more; it may
  // hold fainter ones too. Empty when no texel is that strong. A mipmapped frame answers for
  // each of its halved copies too, `level` 0 being the frame itself, in that copy's texels.
  Box alphaBox(int i, float minAlpha, int level = 0) const;
  // How many copies frame `i` is drawn from: itself and, when mipmapped, each halved copy
  // down to 1 x 1.
  int levelCount(int i) const;

 private:
  friend bool packImages(const std::vector<std::shared_ptr<Image>>& images);
  struct Sheet;
  std::shared_ptr<Sheet> sheet_;        // set when packed
  std::vector<float> rects_;            // packed: u0, v0, u1, v1 of each frame
  std::vector<std::shared_ptr<Pixmap>> frames_;
  int flags_;
  int w_ = 0, h_ = 0;
  float hx_ = 0, hy_ = 0;
  std::vector<unsigned> textures_;
  std::vector<signed char> opaque_;  // per frame: 1 opaque, 0 not, -1 not looked at yet
  // Per frame and copy, once asked: its strongest alpha and the box of each alpha step's
  // texels.
  struct AlphaBoxes {
    int strongest = -1;
    std::vector<Box> steps;
  };
  mutable std::vector<std::vector<AlphaBoxes>> alphaBoxes_;
  static void findAlphaBoxes(const Pixmap& pm, AlphaBoxes& out);
  int generation_ = -1;
  std::uint64_t serial_ = 0;
};

// The next smaller copy of a mipmapped picture, made from the one above it.
std::shared_ptr<Pixmap> halvedCopy(const Pixmap& pm);

// Puts every frame of the images into one texture, so that draws of any of them in a row go
// to OpenGL together; each draws the same pixels as before. They must share their flags and
// not be mipmapped, else nothing changes and the answer is false.
bool packImages(const std::vector<std::shared_ptr<Image>>& images);

// flags -1 means masked + filtered. Null when the file is missing or undecodable.
std::shared_ptr<Image> loadImage(const std::string& path, int flags = kDefaultFlags);
std::shared_ptr<Image> loadImage(const Pixmap& pm, int flags = kDefaultFlags);
// Cells of cw x ch, left to right then top to bottom, from cell `first`, `count` cells
// (count <= 0: every cell that fits).
std::shared_ptr<Image> loadAnimImage(const Pixmap& pm, int cw, int ch, int first = 0,
                                     int count = 0, int flags = kDefaultFlags);
std::shared_ptr<Image> loadAnimImage(const std::string& path, int cw, int ch, int first = 0,
                                     int count = 0, int flags = kDefaultFlags);
// The masked flag applied to a pixmap without alpha: exact black turns transparent and
// takes the mean colour of its non-black neighbours. Returns an RGBA pixmap.
std::shared_ptr<Pixmap> applyMask(const Pixmap& pm);

}  // namespace plat
