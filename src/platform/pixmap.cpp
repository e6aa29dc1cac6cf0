// Pixmaps: PNG/JPEG decoding and writing, pixel access, conversions.
#include "platform/pixmap.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/fs.h"
#include "platform/stream.h"

namespace plat {

namespace {

// Larger pictures are taken as corrupt headers rather than allocated.
constexpr int kMaxSide = 16384;
// 2^26 pixels, such as 8192 x 8192, take 256 MB as RGBA. Two sides at kMaxSide would need four
// times that, so the area has its own bound.
constexpr long long kMaxPixels = 1LL << 26;
// loadPixmap passes this on: a file that is longer is refused by its size before its bytes are
// read.
constexpr long long kMaxFileBytes = 1LL << 30;

// The sides are checked before the product, which therefore stays far from overflow. An empty side
// is refused.
bool sizeAcceptable(long long w, long long h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

// ---- PNG reading ----

struct PngSource {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

// `rows` points at each line inside the buffer of `pm`, the form png_read_image takes, so `pm`
// must keep its buffer while the rows are in use.
struct PngJob {
  std::shared_ptr<Pixmap> pm;
  std::vector<png_bytep> rows;
};

// libpng does not allow an error handler to return. The jump lands in the setjmp of the function
// that made `png`, which frees it and returns false.
void pngSilentError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngSilentWarning(png_structp, png_const_charp) {}

void pngRead(png_structp png, png_bytep out, png_size_t n) {
  auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
  // Subtracting avoids the wrap that pos + n could have. `pos` never passes `size`, so the
  // difference cannot go below zero.
  if (n > src->size - src->pos) png_error(png, "truncated");
  std::memcpy(out, src->data + src->pos, n);
  src->pos += n;
}

// Only trivially destructible locals live between setjmp and the calls that may longjmp;
// everything owned sits in `job`, which the caller destroys.
bool decodePngInto(PngSource* src, PngJob* job) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngSilentError, pngSilentWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // Errors from here on land here, the png_error calls below included. `png` and `info` keep their
  // values over the jump because nothing changes them after setjmp.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  // libpng limits only the sides; the area is checked once the header has been read.
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_set_read_fn(png, src, pngRead);
  png_read_info(png, info);

  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, nullptr, nullptr, nullptr);
  if (!sizeAcceptable(w, h)) png_error(png, "size");

  bool alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0;
  // A palette or a single see-through colour can carry transparency in a tRNS chunk while the
  // colour type has no alpha bit. It becomes a full fourth channel.
  if (png_get_valid(png, info, PNG_INFO_tRNS)) {
    png_set_tRNS_to_alpha(png);
    alpha = true;
  }
  if (depth == 16) png_set_strip_16(png);
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  // Grey of fewer than 8 bits is scaled up before it is tripled: a 1-bit sample of 1 becomes 255,
  // then three bytes of 255.
  if ((colour & PNG_COLOR_MASK_COLOR) == 0) {
    if (depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    png_set_gray_to_rgb(png);
  }
  if (depth < 8) png_set_packing(png);
  // Comes before png_read_update_info, so that png_read_image makes all the passes of an
  // interlaced file.
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  const int channels = png_get_channels(png, info);
  // Rows are decoded straight into the pixmap, so libpng's layout must equal its own: 100 RGB
  // pixels are exactly 300 bytes. A longer row would run past the buffer.
  if (channels != (alpha ? 4 : 3) || png_get_rowbytes(png, info) != w * channels)
    png_error(png, "layout");

  // An exception leaving this function would skip the freeing of `png`, so a lack of memory
  // becomes an ordinary failure.
  try {
    job->pm =
        std::make_shared<Pixmap>(int(w), int(h), alpha ? PixFormat::RGBA8888 : PixFormat::RGB888);
    job->rows.resize(h);
  } catch (const std::bad_alloc&) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  // The offset fits even in 32 bits: at most 2^26 pixels of 4 bytes, or 2^28.
  for (png_uint_32 y = 0; y < h; ++y) job->rows[y] = job->pm->pixels() + y * w * channels;
  png_read_image(png, job->rows.data());
  // Reads on to the end chunk, so a file cut off after its last row is refused too.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// ---- JPEG reading ----

struct JpegError {
  // Must stay the first member: libjpeg hands back a pointer to it, which jpegErrorExit casts to
  // the whole JpegError.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// The standard error_exit ends the process. This one jumps back to the reader or writer, which
// destroys its libjpeg object and returns false.
void jpegErrorExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

// A file that ends early is refused instead of being padded with grey.
void jpegEmitMessage(j_common_ptr cinfo, int level) {
  // Negative levels are warnings about damaged data, the others trace messages. Warnings other
  // than an early end are ignored, so decoding goes on.
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) jpegErrorExit(cinfo);
}

void jpegSilent(j_common_ptr) {}

struct JpegJob {
  std::shared_ptr<Pixmap> pm;
};

bool decodeJpegInto(const std::uint8_t* data, std::size_t size, JpegJob* job) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegErrorExit;
  err.mgr.emit_message = jpegEmitMessage;
  err.mgr.output_message = jpegSilent;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  if (!sizeAcceptable(cinfo.image_width, cinfo.image_height)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // Grey and YCbCr files are converted by libjpeg. It has no conversion from CMYK to RGB, so such
  // a file fails in jpeg_start_decompress.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 3) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  try {
    job->pm = std::make_shared<Pixmap>(int(cinfo.output_width), int(cinfo.output_height),
                                       PixFormat::RGB888);
  } catch (const std::bad_alloc&) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // jpeg_read_scanlines moves output_scanline on itself, which both picks the next row and ends
  // the loop.
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = job->pm->pixels() + std::size_t(cinfo.output_scanline) * job->pm->pitch();
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

// ---- writing ----

// Writes through `body` into a fresh file beside `path`, then renames it over `path`, so a
// failed write never leaves the old file half-overwritten.
bool writeReplacing(const std::string& path, const std::function<bool(FILE*)>& body) {
  std::string tmp;
  const int fd = createTemporaryBeside(path, tmp);
  if (fd < 0) return false;
  // The old picture's rights, or a new file's, not the temporary's owner-only ones.
  fchmod(fd, replacedFileMode(path));
  FILE* f = fdopen(fd, "wb");
  if (!f) {
    close(fd);
    unlink(tmp.c_str());
    return false;
  }
  // fflush and fclose stand to the left of && so that they run even when `body` failed; the stream
  // is closed on each path from here.
  bool ok = body(f);
  ok = (std::fflush(f) == 0) && ok;
  ok = ok && !std::ferror(f);
  // The bytes must be on the disk before the rename: otherwise a crash could leave `path` naming
  // an empty or partial file.
  ok = ok && fsync(fileno(f)) == 0;
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) unlink(tmp.c_str());
  return ok;
}

// Writes through `body` over the file at `path` in place, cut to what was written: no
// temporary and no rename, either of which has the file system push the file to the disk
// at once. Anything but a plain file of one name (a link, a FIFO, a file also named
// elsewhere) is replaced instead.
bool writeOver(const std::string& path, const std::function<bool(FILE*)>& body) {
  // O_NOFOLLOW makes a link fail, and O_NONBLOCK makes a FIFO without a reader fail instead of
  // waiting; both then go to writeReplacing. O_TRUNC is left out so that a file found unsuitable
  // below is not emptied first.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                        0666);
  struct stat st;
  if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)) {
    close(fd);
    return writeReplacing(path, body);
  }
  if (fd < 0) return writeReplacing(path, body);
  FILE* f = fdopen(fd, "wb");
  if (!f) {
    close(fd);
    return false;
  }
  bool ok = body(f);
  ok = (std::fflush(f) == 0) && ok;
  ok = ok && !std::ferror(f);
  // After the flush the position is the length written. A 900-byte picture over a 1200-byte one
  // leaves 300 old bytes at the end, which ftruncate cuts off.
  const long end = ok ? std::ftell(f) : -1;
  ok = ok && end >= 0 && ftruncate(fd, off_t(end)) == 0;
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

// `f` stays the caller's to flush and close. After a false return it may already hold part of a
// picture, which the caller has to deal with.
bool writePngTo(FILE* f, const Pixmap* pm, int level) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngSilentError, pngSilentWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_compression_level(png, level);
  // Filtering rows only helps compression: stored rows go as they are.
  if (level == 0) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  const bool alpha = pm->format() == PixFormat::RGBA8888;
  png_set_IHDR(png, info, pm->width(), pm->height(), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < pm->height(); ++y)
    png_write_row(png, pm->pixels() + std::size_t(y) * pm->pitch());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// `rgb` must be RGB888, since three bytes are read for each pixel; savePixmapJPEG converts other
// formats first.
bool writeJpegTo(FILE* f, const Pixmap* rgb, int quality) {
  jpeg_compress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegErrorExit;
  err.mgr.output_message = jpegSilent;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = rgb->width();
  cinfo.image_height = rgb->height();
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set before. They also reset the quality, so
  // jpeg_set_quality comes after.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg's row type is not const, but compressing only reads the row.
    JSAMPROW row =
        const_cast<std::uint8_t*>(rgb->pixels()) + std::size_t(cinfo.next_scanline) * rgb->pitch();
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

// ---- Pixmap ----

Pixmap::Pixmap(int w, int h, PixFormat fmt)
    : w_(std::max(w, 0)),
      h_(std::max(h, 0)),
      fmt_(fmt),
      data_(std::size_t(w_) * h_ * (fmt == PixFormat::RGBA8888 ? 4 : 3), 0) {}

// The bytes lie in memory as R, G, B, A and are put together by shifts, so the host's byte order
// does not matter. RGB bytes 10 20 30 (hex) read as 0xFF102030.
std::uint32_t Pixmap::readPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  const std::uint8_t* p =
      data_.data() + std::size_t(y) * pitch() + std::size_t(x) * bytesPerPixel();
  const std::uint32_t a = fmt_ == PixFormat::RGBA8888 ? p[3] : 255;
  return (a << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

void Pixmap::writePixel(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  std::uint8_t* p = data_.data() + std::size_t(y) * pitch() + std::size_t(x) * bytesPerPixel();
  p[0] = std::uint8_t(argb >> 16);
  p[1] = std::uint8_t(argb >> 8);
  p[2] = std::uint8_t(argb);
  if (fmt_ == PixFormat::RGBA8888) p[3] = std::uint8_t(argb >> 24);
}

// Going to RGB drops alpha without blending: a fully transparent pixel shows its stored colour.
// The same format still gives a separate copy, which can be changed freely.
std::shared_ptr<Pixmap> Pixmap::converted(PixFormat fmt) const {
  auto out = std::make_shared<Pixmap>(w_, h_, fmt);
  if (fmt == fmt_) {
    out->data_ = data_;
    return out;
  }
  const std::size_t n = std::size_t(w_) * h_;
  const std::uint8_t* s = data_.data();
  std::uint8_t* d = out->data_.data();
  if (fmt == PixFormat::RGBA8888) {
    for (std::size_t i = 0; i < n; ++i, s += 3, d += 4) {
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
      d[3] = 255;
    }
  } else {
    for (std::size_t i = 0; i < n; ++i, s += 4, d += 3) {
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
    }
  }
  return out;
}

// Bilinear, sampling at pixel centres: an exact halving averages each 2 x 2 block and an
// enlargement interpolates between neighbours, edges clamped.
std::shared_ptr<Pixmap> Pixmap::resized(int w, int h) const {
  auto out = std::make_shared<Pixmap>(w, h, fmt_);
  // A requested side of zero or less gives an empty pixmap, an empty source a zero-filled one. The
  // divisions and the clamps to the last pixel below need sides above zero.
  if (out->w_ == 0 || out->h_ == 0 || w_ == 0 || h_ == 0) return out;
  const int bpp = bytesPerPixel();
  // Source pixels per output pixel. Halving 4 columns gives fx = 2: column 0 samples at 0.5,
  // midway between 0 and 1, and column 1 at 2.5. Doubling 2 columns gives fx = 0.5: column 0
  // samples at -0.25, clamped to 0.
  const double fx = double(w_) / out->w_, fy = double(h_) / out->h_;
  for (int y = 0; y < out->h_; ++y) {
    double sy = std::clamp((y + 0.5) * fy - 0.5, 0.0, double(h_ - 1));
    // On the last row y1 equals y0, so no row past the end is read.
    const int y0 = int(sy), y1 = std::min(y0 + 1, h_ - 1);
    const double ty = sy - y0;
    for (int x = 0; x < out->w_; ++x) {
      double sx = std::clamp((x + 0.5) * fx - 0.5, 0.0, double(w_ - 1));
      const int x0 = int(sx), x1 = std::min(x0 + 1, w_ - 1);
      const double tx = sx - x0;
      const std::uint8_t* p00 = data_.data() + std::size_t(y0) * pitch() + x0 * bpp;
      const std::uint8_t* p10 = data_.data() + std::size_t(y0) * pitch() + x1 * bpp;
      const std::uint8_t* p01 = data_.data() + std::size_t(y1) * pitch() + x0 * bpp;
      const std::uint8_t* p11 = data_.data() + std::size_t(y1) * pitch() + x1 * bpp;
      std::uint8_t* d = out->data_.data() + std::size_t(y) * out->pitch() + x * bpp;
      for (int c = 0; c < bpp; ++c) {
        const double top = p00[c] + (p10[c] - p00[c]) * tx;
        const double bottom = p01[c] + (p11[c] - p01[c]) * tx;
        // Adding 0.5 before the cut to an integer rounds to nearest: 10.2 gives 10 and 10.7 gives
        // 11.
        d[c] = std::uint8_t(std::clamp(top + (bottom - top) * ty + 0.5, 0.0, 255.0));
      }
    }
  }
  return out;
}

std::shared_ptr<Pixmap> Pixmap::window(int x, int y, int w, int h) const {
  const int x0 = std::clamp(x, 0, w_), y0 = std::clamp(y, 0, h_);
  // The end is taken from the unclipped x, so a window hanging over the left edge shrinks instead
  // of moving. In a pixmap 10 wide, x = -3 and w = 5 give columns 0 and 1; x = 12 gives an empty
  // result.
  const int x1 = std::clamp(x + std::max(w, 0), x0, w_),
            y1 = std::clamp(y + std::max(h, 0), y0, h_);
  auto out = std::make_shared<Pixmap>(x1 - x0, y1 - y0, fmt_);
  const int bpp = bytesPerPixel();
  for (int row = y0; row < y1; ++row)
    std::memcpy(out->data_.data() + std::size_t(row - y0) * out->pitch(),
                data_.data() + std::size_t(row) * pitch() + std::size_t(x0) * bpp,
                std::size_t(x1 - x0) * bpp);
  return out;
}

// ---- loading and saving ----

std::shared_ptr<Pixmap> decodePixmap(const std::uint8_t* data, std::size_t size) {
  if (!data) return nullptr;
  static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (size >= 8 && std::memcmp(data, kPng, 8) == 0) {
    PngSource src{data, size, 0};
    PngJob job;
    // A failed decode may leave a partly filled pixmap in `job`; it is dropped here and never
    // handed out.
    if (!decodePngInto(&src, &job)) return nullptr;
    return job.pm;
  }
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    JpegJob job;
    if (!decodeJpegInto(data, size, &job)) return nullptr;
    return job.pm;
  }
  return nullptr;
}

// A missing file, one over the size limit and bytes that do not decode all give null alike.
std::shared_ptr<Pixmap> loadPixmap(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!readFileBytes(path, bytes, kMaxFileBytes)) return nullptr;
  return decodePixmap(bytes.data(), bytes.size());
}

namespace {

struct KeptPixmap {
  std::string path;
  FileStamp stamp;
  std::shared_ptr<const Pixmap> pm;
};
// The pony looks use a few dozen pictures; the oldest goes first beyond that.
constexpr std::size_t kKeptPixmaps = 48;
// Ordered by time of decoding, one entry to a path. A hit does not move its entry, so the front is
// the picture decoded longest ago, even if it was used just now. Nothing locks the list: calls
// must not overlap across threads.
std::vector<KeptPixmap> keptPixmaps;

}  // namespace

std::shared_ptr<const Pixmap> loadPixmapKept(const std::string& path, FileStamp* stamp) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  // Taken before the file is read. If the file changes in between, the kept stamp is the older
  // one, and the next call sees a difference and decodes again.
  FileStamp now;
  now.device = std::uint64_t(st.st_dev);
  now.inode = std::uint64_t(st.st_ino);
  now.size = std::int64_t(st.st_size);
  now.modifiedSec = std::int64_t(st.st_mtim.tv_sec);
  now.modifiedNsec = std::int64_t(st.st_mtim.tv_nsec);
  now.changedSec = std::int64_t(st.st_ctim.tv_sec);
  now.changedNsec = std::int64_t(st.st_ctim.tv_nsec);
  // Set even when the decoding below fails, but left alone when there is no regular file at
  // `path`.
  if (stamp) *stamp = now;
  for (std::size_t i = 0; i < keptPixmaps.size(); ++i) {
    const KeptPixmap& k = keptPixmaps[i];
    if (k.path != path) continue;
    // A file put in its place (a new inode) or written again (a new change time, which
    // copying tools cannot set back) is decoded again.
    if (k.stamp == now) return k.pm;
    // `k` refers into the vector and is not valid after this. The search can stop, as a path has
    // one entry at most.
    keptPixmaps.erase(keptPixmaps.begin() + std::ptrdiff_t(i));
    break;
  }
  std::shared_ptr<const Pixmap> pm = loadPixmap(path);
  // Failures are not kept, so the next call tries the file again.
  if (!pm) return nullptr;
  // Callers that still hold the dropped picture keep it alive through their own pointer.
  if (keptPixmaps.size() >= kKeptPixmaps) keptPixmaps.erase(keptPixmaps.begin());
  keptPixmaps.push_back({path, now, pm});
  return pm;
}

void forgetKeptPixmaps() { keptPixmaps.clear(); }

// Empty sides are allowed here: 0 x 50 passes the check as 1 x 50 and gives an empty pixmap. A
// negative side or one over kMaxSide gives null.
std::shared_ptr<Pixmap> createPixmap(int w, int h, PixFormat fmt) {
  if (w < 0 || h < 0 || !sizeAcceptable(std::max(w, 1), std::max(h, 1))) return nullptr;
  return std::make_shared<Pixmap>(w, h, fmt);
}

bool savePixmapPNG(const Pixmap& pm, const std::string& path, int level, bool scratch) {
  // A PNG cannot have an empty side, so nothing is opened and an existing file stays as it was.
  if (pm.width() <= 0 || pm.height() <= 0) return false;
  level = std::clamp(level, 0, 9);
  const auto png = [&](FILE* f) { return writePngTo(f, &pm, level); };
  return scratch ? writeOver(path, png) : writeReplacing(path, png);
}

bool savePixmapJPEG(const Pixmap& pm, const std::string& path, int quality) {
  if (pm.width() <= 0 || pm.height() <= 0) return false;
  // Owns the converted copy while `src` points into it, so it has to live until the write is done.
  // An RGB picture is written without a copy.
  std::shared_ptr<Pixmap> rgb;
  const Pixmap* src = &pm;
  if (pm.format() != PixFormat::RGB888) {
    rgb = pm.converted(PixFormat::RGB888);
    src = rgb.get();
  }
  quality = std::clamp(quality, 1, 100);
  return writeReplacing(path, [&](FILE* f) { return writeJpegTo(f, src, quality); });
}

}  // namespace plat
