// Images: frames kept as pixmaps, turned into OpenGL textures on first use.
#include "platform/image.h"

#include <GL/glew.h>

#include <algorithm>
#include <iterator>

#include "platform/graphics.h"
#include "platform/pending_draws.h"
#include "platform/pixmap.h"

namespace plat {

namespace {

// Only the default value is replaced, by masked and filtered; any other value is used as given, so
// 0 means neither.
int normaliseFlags(int flags) { return flags == kDefaultFlags ? (kMasked | kFiltered) : flags; }

// Exact black only: a colour such as 1, 0, 0 stays visible under the mask.
bool isBlack(const std::uint8_t* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }

// Stops at the first texel whose alpha is not 255. A format without an alpha byte has nothing to
// test.
bool allOpaque(const Pixmap& pm) {
  if (pm.format() != PixFormat::RGBA8888) return true;
  for (int y = 0; y < pm.height(); ++y) {
    const std::uint8_t* row = pm.pixels() + std::size_t(y) * pm.pitch();
    for (int x = 0; x < pm.width(); ++x)
      if (row[x * 4 + 3] != 255) return false;
  }
  return true;
}

// Uploads one level; rows are tightly packed.
void uploadLevel(int level, const Pixmap& pm) {
  // Needs the target texture bound and the unpack settings makeTexture puts in place.
  const bool alpha = pm.format() == PixFormat::RGBA8888;
  glTexImage2D(GL_TEXTURE_2D, level, alpha ? GL_RGBA8 : GL_RGB8, pm.width(), pm.height(), 0,
               alpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, pm.pixels());
}

// Makes a texture from the pixmap and leaves it bound, which both bind methods rely on. The unpack
// state is saved, set for tight rows and put back at the end: an RGB row 3 pixels wide is 9 bytes,
// and an alignment of 4 would have OpenGL step 12 bytes and skew the picture.
GLuint makeTexture(const Pixmap& pm, int flags) {
  GLint oldAlign = 4, oldRow = 0, oldSkipRows = 0, oldSkipPixels = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &oldAlign);
  glGetIntegerv(GL_UNPACK_ROW_LENGTH, &oldRow);
  glGetIntegerv(GL_UNPACK_SKIP_ROWS, &oldSkipRows);
  glGetIntegerv(GL_UNPACK_SKIP_PIXELS, &oldSkipPixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);

  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  const bool filtered = (flags & kFiltered) != 0;
  const bool mipmapped = (flags & kMipmapped) != 0;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
  GLint minFilter = filtered ? GL_LINEAR : GL_NEAREST;
  // Only the shrinking filter may name mipmaps. It also makes OpenGL demand a complete chain of
  // levels, which the loop below supplies.
  if (mipmapped) minFilter = filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  uploadLevel(0, pm);
  if (mipmapped) {
    // Halved copies down to 1 x 1, each made from the one above.
    std::shared_ptr<Pixmap> level;
    const Pixmap* prev = &pm;
    // A 5 x 3 picture goes 5 x 3, 2 x 1, 1 x 1. prev points into level, whose old pixmap is let go
    // only once the new one has been made from it.
    for (int i = 1; prev->width() > 1 || prev->height() > 1; ++i) {
      level = halvedCopy(*prev);
      uploadLevel(i, *level);
      prev = level.get();
    }
  }

  glPixelStorei(GL_UNPACK_ALIGNMENT, oldAlign);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, oldRow);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, oldSkipRows);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, oldSkipPixels);
  return tex;
}

}  // namespace

// One texture holding the frames of packed images side by side, each in a one-pixel frame
// of its own edge pixels, so filtering at its edges sees what clamping to them would.
struct Image::Sheet {
  // Kept after the upload, so that bind can make the texture again in a new context.
  std::shared_ptr<Pixmap> pixels;
  int flags = 0;
  unsigned texture = 0;
  // The context the texture name belongs to; in any other context the name means nothing.
  int generation = -1;

  // Deletes the texture only in the context that made it, since in a later one the same number
  // could name another texture. Waiting draws go out first, as they may still use it.
  ~Sheet() {
    if (!texture || !graphicsOpen() || contextGeneration() != generation) return;
    flushDraws();
    GLuint name = texture;
    glDeleteTextures(1, &name);
  }

  bool bind() {
    const int gen = contextGeneration();
    if (gen != generation) {
      // The old name went with its context, so it is forgotten rather than deleted.
      texture = 0;
      generation = gen;
    }
    if (!texture) {
      texture = makeTexture(*pixels, flags);
      return texture != 0;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    return true;
  }
};

// Lays all frames in one row of a shared sheet. Every image is checked before any is changed, so a
// false result leaves them as they were. The sheet has a single set of filter flags, so all images
// must agree on theirs. Mipmapped ones are refused: halving would soon blend neighbours across the
// one-pixel frames.
bool packImages(const std::vector<std::shared_ptr<Image>>& images) {
  int width = 0, height = 0, flags = -1;
  bool alpha = false;
  for (const auto& img : images) {
    if (!img || img->sheet_ || (img->flags_ & kMipmapped) || (flags >= 0 && img->flags_ != flags))
      return false;
    flags = img->flags_;
    for (const auto& f : img->frames_) {
      // Two extra pixels each way for the frame: pictures of 10 x 8 and 6 x 12 need a sheet of 20
      // x 14.
      width += f->width() + 2;
      height = std::max(height, f->height() + 2);
      alpha = alpha || f->format() == PixFormat::RGBA8888;
    }
  }
  if (width == 0) return false;
  auto sheet = std::make_shared<Image::Sheet>();
  sheet->flags = flags;
  sheet->pixels =
      std::make_shared<Pixmap>(width, height, alpha ? PixFormat::RGBA8888 : PixFormat::RGB888);
  int left = 0;
  for (const auto& img : images) {
    img->rects_.clear();
    for (const auto& f : img->frames_) {
      const int w = f->width(), h = f->height();
      // Runs one pixel past each side; clamping the source position repeats the nearest edge pixel
      // there, corners included.
      for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= w; ++x)
          sheet->pixels->writePixel(left + 1 + x, 1 + y,
                                    f->readPixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
      const float W = float(width), H = float(height);
      // The rectangle leaves the border out. In the 20 x 14 sheet the 6 x 12 picture starts at
      // left = 12, so u runs from 13/20 to 19/20 and v from 1/14 to 13/14.
      img->rects_.insert(img->rects_.end(),
                         {(left + 1) / W, 1 / H, (left + 1 + w) / W, (1 + h) / H});
      left += w + 2;
    }
    img->sheet_ = sheet;
  }
  return true;
}

// An identity to compare, not an OpenGL name: equal pointers mean a shared texture. A packed image
// gives its sheet for any index.
const void* Image::textureOf(int i) const {
  if (sheet_) return sheet_.get();
  return i >= 0 && i < frameCount() ? static_cast<const void*>(&frames_[std::size_t(i)]) : nullptr;
}

// rects_ holds four floats a frame, in the order u0, v0, u1, v1. Unpacked images and bad indices
// get the whole texture.
void Image::texRect(int i, float& u0, float& v0, float& u1, float& v1) const {
  if (sheet_ && i >= 0 && std::size_t(i) * 4 + 3 < rects_.size()) {
    const float* r = &rects_[std::size_t(i) * 4];
    u0 = r[0];
    v0 = r[1];
    u1 = r[2];
    v1 = r[3];
    return;
  }
  u0 = v0 = 0;
  u1 = v1 = 1;
}

namespace {

// Alpha steps whose boxes a frame keeps: a box answers for any alpha from its step up to the
// next.
constexpr int kAlphaSteps[] = {1,  2,  3,  4,  5,  6,  8,   10,  13,  16,  20, 25,
                               32, 40, 50, 64, 80, 101, 128, 161, 203, 255};
constexpr std::size_t kStepCount = std::size(kAlphaSteps);

}  // namespace

// Sorts the texels by alpha in one pass, then joins the boxes from 255 downwards, so each step
// ends with the box of all texels at least that strong.
void Image::findAlphaBoxes(const Pixmap& pm, AlphaBoxes& out) {
  const int w = pm.width(), h = pm.height();
  out.steps.assign(kStepCount, Box{});
  if (pm.format() != PixFormat::RGBA8888) {
    out.strongest = 255;
    out.steps.assign(kStepCount, Box{0, 0, w, h});
    return;
  }
  // The box of the texels of each alpha value, then of each value and all stronger ones.
  Box byValue[256];
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = pm.pixels() + std::size_t(y) * pm.pitch();
    for (int x = 0; x < w; ++x) {
      Box& b = byValue[row[x * 4 + 3]];
      if (b.empty()) {
        // The right and bottom edges are exclusive: a lone texel at 3, 5 gives 3, 5, 4, 6.
        b = {x, y, x + 1, y + 1};
      } else {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1);
        b.y1 = std::max(b.y1, y + 1);
      }
    }
  }
  // Stays 0 for a wholly transparent picture, as the loop below stops at 1.
  out.strongest = 0;
  Box atLeast;
  std::size_t step = kStepCount;
  // step walks back through the ascending table as v falls, storing the joined box when v reaches
  // a step's value; the box at 203 covers alphas 203 to 255.
  for (int v = 255; v >= 1; --v) {
    const Box& b = byValue[v];
    if (!b.empty()) {
      if (atLeast.empty()) {
        out.strongest = v;
        atLeast = b;
      } else {
        atLeast.x0 = std::min(atLeast.x0, b.x0);
        atLeast.y0 = std::min(atLeast.y0, b.y0);
        atLeast.x1 = std::max(atLeast.x1, b.x1);
        atLeast.y1 = std::max(atLeast.y1, b.y1);
      }
    }
    while (step > 0 && kAlphaSteps[step - 1] == v) out.steps[--step] = atLeast;
  }
}

// Rounds down but never below 1. levelCount and alphaBox repeat this rule for their sizes, so the
// three must change together.
std::shared_ptr<Pixmap> halvedCopy(const Pixmap& pm) {
  return pm.resized(std::max(1, pm.width() / 2), std::max(1, pm.height() / 2));
}

// Gives 0 for a bad index and 1 without mipmaps; a mipmapped 8 x 3 frame has 4 levels: 8 x 3, 4 x
// 1, 2 x 1, 1 x 1.
int Image::levelCount(int i) const {
  if (i < 0 || i >= frameCount()) return 0;
  int n = 1;
  if (flags_ & kMipmapped)
    for (int w = frame(i).width(), h = frame(i).height(); w > 1 || h > 1;
         w = std::max(1, w / 2), h = std::max(1, h / 2))
      ++n;
  return n;
}

// Gives a box, in the level's own texels, holding every texel of at least minAlpha. It may be
// larger than needed, never too small: 30 is answered with the box for 25. Boxes are worked out on
// first request and kept.
Image::Box Image::alphaBox(int i, float minAlpha, int level) const {
  if (level < 0 || level >= levelCount(i)) return {};
  const Pixmap& pm = *frames_[std::size_t(i)];
  // With no lower limit even clear texels count, so the whole level is returned without a scan.
  if (minAlpha <= 0) {
    int w = pm.width(), h = pm.height();
    for (int l = 0; l < level; ++l) w = std::max(1, w / 2), h = std::max(1, h / 2);
    return {0, 0, w, h};
  }
  if (minAlpha > 255) return {};
  if (alphaBoxes_.size() != frames_.size()) alphaBoxes_.resize(frames_.size());
  std::vector<AlphaBoxes>& levels = alphaBoxes_[std::size_t(i)];
  if (levels.empty()) {
    levels.resize(1);
    findAlphaBoxes(pm, levels[0]);
  }
  // The halved copies all at once, each from the one above, as the texture is made.
  if (level > 0 && levels.size() == 1) {
    // A size of 1 meant that only the full picture had been scanned; resizing keeps that result in
    // place.
    levels.resize(std::size_t(levelCount(i)));
    std::shared_ptr<Pixmap> copy = halvedCopy(pm);
    for (std::size_t l = 1; l < levels.size(); ++l) {
      findAlphaBoxes(*copy, levels[l]);
      if (l + 1 < levels.size()) copy = halvedCopy(*copy);
    }
  }
  const AlphaBoxes& boxes = levels[std::size_t(level)];
  // Tested against the exact maximum, since the step alone would mislead: with a strongest alpha
  // of 205, asking for 210 would find the box for 203.
  if (minAlpha > float(boxes.strongest)) return {};
  // The strongest step at or below the asked alpha.
  std::size_t k = 0;
  while (k + 1 < kStepCount && float(kAlphaSteps[k + 1]) <= minAlpha) ++k;
  return boxes.steps[k];
}

// A picture with alpha keeps it; one without gets the mask on load.
Image::Image(std::vector<std::shared_ptr<Pixmap>> frames, int flags)
    : frames_(std::move(frames)), flags_(normaliseFlags(flags)) {
  static std::uint64_t made = 0;
  serial_ = ++made;
  // Nulls go before anything reads the frames, so later frames move down to lower indices.
  frames_.erase(std::remove(frames_.begin(), frames_.end(), nullptr), frames_.end());
  if (flags_ & kMasked) {
    for (auto& f : frames_)
      if (f->format() != PixFormat::RGBA8888) f = applyMask(*f);
  }
  if (!frames_.empty()) {
    w_ = frames_[0]->width();
    h_ = frames_[0]->height();
  }
  textures_.assign(frames_.size(), 0);
  // -1 means not yet known; bind settles it once for each frame.
  opaque_.assign(frames_.size(), -1);
}

Image::~Image() {
  // Textures of a context that is gone went with it.
  if (!graphicsOpen() || contextGeneration() != generation_) return;
  // Waiting pictures may use them.
  flushDraws();
  for (unsigned t : textures_)
    if (t) {
      GLuint name = t;
      glDeleteTextures(1, &name);
    }
}

void Image::midHandle() {
  hx_ = w_ / 2.0f;
  hy_ = h_ / 2.0f;
}

// Uploads a frame the first time it is wanted and leaves its texture bound. On false for a bad
// index, an empty frame or closed graphics, the binding is untouched.
bool Image::bind(int i) {
  if (i < 0 || i >= frameCount() || !graphicsOpen()) return false;
  const Pixmap& pm = *frames_[i];
  if (pm.width() <= 0 || pm.height() <= 0) return false;
  const int gen = contextGeneration();
  if (gen != generation_) {
    std::fill(textures_.begin(), textures_.end(), 0u);
    generation_ = gen;
  }
  if (sheet_) {
    // Judged from the frame's own pixels, as the sheet may have alpha only for the sake of other
    // images.
    if (opaque_[i] < 0) opaque_[i] = allOpaque(pm) ? 1 : 0;
    return sheet_->bind();
  }
  if (!textures_[i]) {
    textures_[i] = makeTexture(pm, flags_);
    if (opaque_[i] < 0) opaque_[i] = allOpaque(pm) ? 1 : 0;
    return textures_[i] != 0;
  }
  glBindTexture(GL_TEXTURE_2D, textures_[i]);
  return true;
}

// Black becomes alpha 0 and every other colour 255. A picture that already has alpha keeps its
// own.
std::shared_ptr<Pixmap> applyMask(const Pixmap& pm) {
  if (pm.format() == PixFormat::RGBA8888) return pm.converted(PixFormat::RGBA8888);
  const int w = pm.width(), h = pm.height();
  auto out = std::make_shared<Pixmap>(w, h, PixFormat::RGBA8888);
  const std::uint8_t* src = pm.pixels();
  std::uint8_t* dst = out->pixels();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* s = src + (std::size_t(y) * w + x) * 3;
      std::uint8_t* d = dst + (std::size_t(y) * w + x) * 4;
      if (!isBlack(s)) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        d[3] = 255;
        continue;
      }
      // Transparent: the mean of the opaque neighbours, so filtering shows no dark fringe.
      unsigned sum[3] = {0, 0, 0}, n = 0;
      for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
          const std::uint8_t* q = src + (std::size_t(ny) * w + nx) * 3;
          // Neighbours are read from the source, so filled-in colours never spread. Two opaque
          // ones with reds of 200 and 100 give 150; with none the texel stays black.
          if ((nx == x && ny == y) || isBlack(q)) continue;
          for (int c = 0; c < 3; ++c) sum[c] += q[c];
          ++n;
        }
      for (int c = 0; c < 3; ++c) d[c] = n ? std::uint8_t(sum[c] / n) : 0;
      d[3] = 0;
    }
  }
  return out;
}

std::shared_ptr<Image> loadImage(const Pixmap& pm, int flags) {
  if (pm.width() <= 0 || pm.height() <= 0) return nullptr;
  return std::make_shared<Image>(std::vector{pm.converted(pm.format())}, flags);
}

std::shared_ptr<Image> loadImage(const std::string& path, int flags) {
  auto pm = loadPixmap(path);
  if (!pm || pm->width() <= 0 || pm->height() <= 0) return nullptr;
  return std::make_shared<Image>(std::vector{pm}, flags);
}

// Cuts cells left to right, then top to bottom, ignoring leftover edges. A 100 x 70 picture in 32
// x 32 cells has 3 columns and 2 rows; first 2 and count 10 give the 4 cells from 2 to 5. A count
// of 0 or less takes all the rest.
std::shared_ptr<Image> loadAnimImage(const Pixmap& pm, int cw, int ch, int first, int count,
                                     int flags) {
  if (cw <= 0 || ch <= 0 || first < 0) return nullptr;
  const int cols = pm.width() / cw, rows = pm.height() / ch;
  const int cells = cols * rows;
  // Also catches a picture smaller than one cell, which has no cells at all.
  if (first >= cells) return nullptr;
  const int last = count <= 0 ? cells : std::min(cells, first + count);
  std::vector<std::shared_ptr<Pixmap>> frames;
  frames.reserve(last - first);
  for (int c = first; c < last; ++c)
    frames.push_back(pm.window((c % cols) * cw, (c / cols) * ch, cw, ch));
  return std::make_shared<Image>(std::move(frames), flags);
}

std::shared_ptr<Image> loadAnimImage(const std::string& path, int cw, int ch, int first, int count,
                                     int flags) {
  auto pm = loadPixmap(path);
  if (!pm) return nullptr;
  return loadAnimImage(*pm, cw, ch, first, count, flags);
}

}  // namespace plat
