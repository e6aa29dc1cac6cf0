#include "platform/pixmap.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

using plat::PixFormat;
using plat::Pixmap;

namespace {

// ---- a tiny PNG writer independent of the decoder: stored deflate blocks, own CRC ----

std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return c ^ 0xFFFFFFFFu;
}

void putBE32(std::string& s, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s.push_back(char((v >> shift) & 0xFF));
}

std::string chunk(const std::string& type, const std::string& data) {
  std::string out;
  putBE32(out, std::uint32_t(data.size()));
  std::string body = type + data;
  out += body;
  putBE32(out, crc32(body));
  return out;
}

std::string zlibStored(const std::string& raw) {
  std::string out = "\x78\x01";
  std::size_t pos = 0;
  do {
    std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    bool last = pos + n == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(char(n & 0xFF));
    out.push_back(char(n >> 8));
    out.push_back(char(~n & 0xFF));
    out.push_back(char((~n >> 8) & 0xFF));
    out += raw.substr(pos, n);
    pos += n;
  } while (pos < raw.size());
  std::uint32_t a = 1, b = 0;
  for (unsigned char ch : raw) {
    a = (a + ch) % 65521;
    b = (b + a) % 65521;
  }
  putBE32(out, (b << 16) | a);
  return out;
}

// `rows` holds the packed scanlines without filter bytes.
std::string makePng(int w, int h, int depth, int colourType, const std::vector<std::string>& rows,
                    const std::string& plte = "", const std::string& trns = "",
                    bool interlaced = false) {
  std::string ihdr;
  putBE32(ihdr, w);
  putBE32(ihdr, h);
  ihdr += char(depth);
  ihdr += char(colourType);
  ihdr += std::string("\0\0", 2);
  ihdr += char(interlaced ? 1 : 0);
  std::string raw;
  for (const auto& r : rows) raw += '\0' + r;
  std::string png = "\x89PNG\r\n\x1a\n";
  png += chunk("IHDR", ihdr);
  if (!plte.empty()) png += chunk("PLTE", plte);
  if (!trns.empty()) png += chunk("tRNS", trns);
  png += chunk("IDAT", zlibStored(raw));
  png += chunk("IEND", "");
  return png;
}

std::string bytes(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s.push_back(char(b));
  return s;
}

std::shared_ptr<Pixmap> decode(const std::string& s) {
  return plat::decodePixmap(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

struct PngCase {
  const char* name;
  std::string file;
  PixFormat format;
  std::uint32_t px0, px1;  // pixels (0,0) and (1,0), 0xAARRGGBB
};

}  // namespace

TEST(PixmapDecode, PngKindsExpandTo8BitRgbOrRgba) {
  const std::vector<PngCase> cases = {
      {"rgb8", makePng(2, 1, 8, 2, {bytes({10, 20, 30, 40, 50, 60})}), PixFormat::RGB888,
       0xFF0A141E, 0xFF28323C},
      {"rgba8", makePng(2, 1, 8, 6, {bytes({10, 20, 30, 0, 40, 50, 60, 200})}), PixFormat::RGBA8888,
       0x000A141E, 0xC828323C},
      {"palette8", makePng(2, 1, 8, 3, {bytes({1, 0})}, bytes({1, 2, 3, 200, 100, 50})),
       PixFormat::RGB888, 0xFFC86432, 0xFF010203},
      {"palette2 with tRNS",
       makePng(2, 1, 2, 3, {bytes({0x40})}, bytes({1, 2, 3, 200, 100, 50}), bytes({0, 77})),
       PixFormat::RGBA8888, 0x4DC86432, 0x00010203},
      {"grey8", makePng(2, 1, 8, 0, {bytes({0, 129})}), PixFormat::RGB888, 0xFF000000, 0xFF818181},
      {"grey1", makePng(2, 1, 1, 0, {bytes({0x40})}), PixFormat::RGB888, 0xFF000000, 0xFFFFFFFF},
      {"grey+alpha8", makePng(2, 1, 8, 4, {bytes({5, 6, 7, 8})}), PixFormat::RGBA8888, 0x06050505,
       0x08070707},
      {"rgb16", makePng(2, 1, 16, 2, {bytes({0xAB, 0x12, 0, 0xFF, 0x7F, 0x01, 0, 0, 1, 2, 3, 4})}),
       PixFormat::RGB888, 0xFFAB007F, 0xFF000103},
      {"rgb8 colour key",
       makePng(2, 1, 8, 2, {bytes({1, 2, 3, 4, 5, 6})}, "", bytes({0, 4, 0, 5, 0, 6})),
       PixFormat::RGBA8888, 0xFF010203, 0x00040506},
      {"grey16 colour key",
       makePng(2, 1, 16, 0, {bytes({0x12, 0x34, 0x80, 0x00})}, "", bytes({0x12, 0x34})),
       PixFormat::RGBA8888, 0x00121212, 0xFF808080},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pm = decode(c.file);
    ASSERT_TRUE(pm);
    EXPECT_EQ(pm->width(), 2);
    EXPECT_EQ(pm->height(), 1);
    EXPECT_EQ(pm->format(), c.format);
    EXPECT_EQ(pm->readPixel(0, 0), c.px0);
    EXPECT_EQ(pm->readPixel(1, 0), c.px1);
  }
}

TEST(PixmapDecode, RowsAreTopDown) {
  auto pm = decode(makePng(1, 2, 8, 0, {bytes({10}), bytes({20})}));
  ASSERT_TRUE(pm);
  EXPECT_EQ(pm->readPixel(0, 0), 0xFF0A0A0Au);
  EXPECT_EQ(pm->readPixel(0, 1), 0xFF141414u);
}

TEST(PixmapDecode, InterlacedPixelsLandInPlace) {
  // Adam7 on 2 x 2: pass 1 holds (0,0), pass 6 holds (1,0), pass 7 the second row.
  auto pm = decode(makePng(2, 2, 8, 0, {bytes({10}), bytes({20}), bytes({30, 40})}, "", "", true));
  ASSERT_TRUE(pm);
  EXPECT_EQ(pm->readPixel(0, 0), 0xFF0A0A0Au);
  EXPECT_EQ(pm->readPixel(1, 0), 0xFF141414u);
  EXPECT_EQ(pm->readPixel(0, 1), 0xFF1E1E1Eu);
  EXPECT_EQ(pm->readPixel(1, 1), 0xFF282828u);
}

TEST(PixmapDecode, BrokenInputGivesNull) {
  const std::string good = makePng(4, 4, 8, 2, std::vector<std::string>(4, std::string(12, 'x')));
  ASSERT_TRUE(decode(good));
  // Every cut of the file, including inside the signature, header and pixel data.
  for (std::size_t n = 0; n + 12 < good.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(decode(good.substr(0, n)));
  }
  std::string badCrc = good;
  badCrc[20] ^= 0x01;  // inside IHDR's width
  EXPECT_FALSE(decode(badCrc));
  EXPECT_FALSE(decode("GIF89a garbage garbage garbage"));
  EXPECT_FALSE(decode(std::string(64, '\0')));
  EXPECT_FALSE(decode("\x89PNG\r\n\x1a\n not a chunk"));
  EXPECT_FALSE(decode("\xFF\xD8\xFF\xE0 not really a jpeg"));
  EXPECT_FALSE(plat::decodePixmap(nullptr, 0));
}

TEST(PixmapDecode, AbsurdSizesAreRefused) {
  // Header claims with one row of data: refused before any huge allocation.
  for (auto [w, h] : {std::pair{20000, 1}, std::pair{1, 20000}, std::pair{16384, 16384}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    EXPECT_FALSE(decode(makePng(w, h, 8, 0, {std::string(std::size_t(w), '\0')})));
  }
}

TEST(PixmapFile, PngRoundTripKeepsFormatAndPixels) {
  testutil::TempDir dir;
  for (PixFormat fmt : {PixFormat::RGB888, PixFormat::RGBA8888}) {
    Pixmap pm(3, 2, fmt);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) pm.writePixel(x, y, 0x10203040u * (x + 1) + 0x01000000u * y);
    const std::string path = dir.file("rt.png");
    ASSERT_TRUE(plat::savePixmapPNG(pm, path, 9));
    auto back = plat::loadPixmap(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->format(), fmt);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(back->readPixel(x, y), pm.readPixel(x, y));
  }
}

TEST(PixmapFile, RgbWithAlphaZeroWrittenStaysOpaqueWhenSaved) {
  testutil::TempDir dir;
  Pixmap pm(1, 1, PixFormat::RGB888);
  pm.writePixel(0, 0, 0x00112233u);
  ASSERT_TRUE(plat::savePixmapPNG(pm, dir.file("a.png")));
  auto back = plat::loadPixmap(dir.file("a.png"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->format(), PixFormat::RGB888);
  EXPECT_EQ(back->readPixel(0, 0), 0xFF112233u);
}

TEST(PixmapFile, JpegLoadsAsRgbAndFormatIsSniffedByContent) {
  testutil::TempDir dir;
  Pixmap pm(16, 16, PixFormat::RGBA8888);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) pm.writePixel(x, y, x < 8 ? 0x80C83214u : 0x801450C8u);
  // Names lie on purpose: the content decides.
  ASSERT_TRUE(plat::savePixmapJPEG(pm, dir.file("really-jpeg.png"), 95));
  ASSERT_TRUE(plat::savePixmapPNG(pm, dir.file("really-png.jpg")));
  auto jpg = plat::loadPixmap(dir.file("really-jpeg.png"));
  ASSERT_TRUE(jpg);
  EXPECT_EQ(jpg->format(), PixFormat::RGB888);
  auto near = [](std::uint32_t got, std::uint32_t want) {
    for (int s = 0; s < 32; s += 8)
      if (std::abs(int((got >> s) & 0xFF) - int((want >> s) & 0xFF)) > 6) return false;
    return true;
  };
  EXPECT_TRUE(near(jpg->readPixel(2, 2), 0xFFC83214u)) << std::hex << jpg->readPixel(2, 2);
  EXPECT_TRUE(near(jpg->readPixel(13, 13), 0xFF1450C8u)) << std::hex << jpg->readPixel(13, 13);
  auto png = plat::loadPixmap(dir.file("really-png.jpg"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->format(), PixFormat::RGBA8888);
  EXPECT_EQ(png->readPixel(3, 3), 0x80C83214u);
}

TEST(PixmapFile, TruncatedJpegAndMissingFilesGiveNull) {
  testutil::TempDir dir;
  Pixmap pm(32, 32, PixFormat::RGB888);
  for (int i = 0; i < 32; ++i) pm.writePixel(i, i, 0xFFFFFFFFu);
  ASSERT_TRUE(plat::savePixmapJPEG(pm, dir.file("full.jpg")));
  const std::string full = testutil::readFile(dir.file("full.jpg"));
  ASSERT_TRUE(plat::loadPixmap(dir.file("full.jpg")));
  for (std::size_t n : {full.size() / 4, full.size() / 2, full.size() - 10}) {
    SCOPED_TRACE(n);
    testutil::writeFile(dir.file("cut.jpg"), full.substr(0, n));
    EXPECT_FALSE(plat::loadPixmap(dir.file("cut.jpg")));
  }
  EXPECT_FALSE(plat::loadPixmap(dir.file("missing.png")));
  EXPECT_FALSE(plat::loadPixmap(dir.path()));  // a folder
  testutil::writeFile(dir.file("empty.png"), "");
  EXPECT_FALSE(plat::loadPixmap(dir.file("empty.png")));
}

TEST(PixmapFile, SaveReplacesExistingFileAndLeavesNoTemporaries) {
  testutil::TempDir dir;
  const std::string path = dir.file("shot.png");
  testutil::writeFile(path, std::string(100000, 'z'));  // longer than the new file
  Pixmap pm(2, 2, PixFormat::RGB888);
  pm.writePixel(1, 1, 0xFFABCDEFu);
  ASSERT_TRUE(plat::savePixmapPNG(pm, path, 5));
  auto back = plat::loadPixmap(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->readPixel(1, 1), 0xFFABCDEFu);
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists();
  EXPECT_EQ(entries, 1);
}

TEST(PixmapFile, FailedSaveReportsFalseAndKeepsTheOldFile) {
  testutil::TempDir dir;
  Pixmap pm(2, 2, PixFormat::RGBA8888);
  EXPECT_FALSE(plat::savePixmapPNG(pm, dir.file("no/such/folder/x.png")));
  EXPECT_FALSE(plat::savePixmapJPEG(pm, dir.file("no/such/folder/x.jpg")));
  // A folder in the way cannot be replaced; nothing of ours is left beside it.
  std::filesystem::create_directory(dir.file("taken.png"));
  testutil::writeFile(dir.file("taken.png/keep"), "keep");
  EXPECT_FALSE(plat::savePixmapPNG(pm, dir.file("taken.png")));
  EXPECT_EQ(testutil::readFile(dir.file("taken.png/keep")), "keep");
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists();
  EXPECT_EQ(entries, 1);
  // Empty pixmaps have no PNG form.
  EXPECT_FALSE(plat::savePixmapPNG(Pixmap(0, 0, PixFormat::RGB888), dir.file("e.png")));
}

// A scratch save (the composed pony body, written for every pony of a load) goes over the
// file in place, cut to the new picture; what is not a plain file of one name is replaced,
// never followed or written into.
TEST(PixmapFile, ScratchSaveWritesOverThePlainFileInPlace) {
  namespace fs = std::filesystem;
  testutil::TempDir dir;
  Pixmap pm(3, 2, PixFormat::RGB888);
  for (int x = 0; x < 3; ++x) pm.writePixel(x, 1, 0xFF102030u * std::uint32_t(x + 1));
  ASSERT_TRUE(plat::savePixmapPNG(pm, dir.file("plain.png"), 0));
  const auto plainSize = fs::file_size(dir.file("plain.png"));
  const std::string other = dir.file("other.txt");
  testutil::writeFile(other, "not a picture");
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    bool inPlace;
  } cases[] = {
      {"nothing", [](const std::string&) {}, false},
      {"a longer file", [](const std::string& p) { testutil::writeFile(p, std::string(9000, 'z')); },
       true},
      {"a link", [&](const std::string& p) { fs::create_symlink(other, p); }, false},
      {"a file of two names", [&](const std::string& p) { fs::create_hard_link(other, p); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file(std::string("scratch-") + c.name + ".png");
    c.make(path);
    struct stat st0 {};
    const bool existed = lstat(path.c_str(), &st0) == 0;
    ASSERT_TRUE(plat::savePixmapPNG(pm, path, 0, true));
    struct stat st {};
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(existed && st.st_ino == st0.st_ino, c.inPlace);
    EXPECT_EQ(fs::file_size(path), plainSize);  // no tail of the longer file left
    auto back = plat::loadPixmap(path);
    ASSERT_TRUE(back);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back->readPixel(x, 1), pm.readPixel(x, 1));
  }
  EXPECT_EQ(testutil::readFile(other), "not a picture");
  // A folder at the name stays and the save fails.
  fs::create_directory(dir.file("folder.png"));
  EXPECT_FALSE(plat::savePixmapPNG(pm, dir.file("folder.png"), 0, true));
  EXPECT_TRUE(fs::is_directory(dir.file("folder.png")));
}

// The game's pictures are decoded once while their files stay as they were.
TEST(PixmapFile, KeptLoadDecodesOnceWhileTheFileStaysTheSame) {
  testutil::TempDir dir;
  const std::string path = dir.file("kept.png");
  Pixmap small(2, 2, PixFormat::RGB888);
  small.writePixel(0, 0, 0xFF0000FFu);
  ASSERT_TRUE(plat::savePixmapPNG(small, path));
  const auto first = plat::loadPixmapKept(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(plat::loadPixmapKept(path), first);
  // Replaced by another picture: decoded again.
  Pixmap large(4, 1, PixFormat::RGBA8888);
  large.writePixel(0, 0, 0x80FF0000u);
  ASSERT_TRUE(plat::savePixmapPNG(large, path));
  const auto second = plat::loadPixmapKept(path);
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->width(), 4);
  EXPECT_EQ(second->readPixel(0, 0), 0x80FF0000u);
  EXPECT_EQ(first->readPixel(0, 0), 0xFF0000FFu);  // an old holder keeps its pixels
  // Another picture of the same size put in its place with the old file's times, as a copy
  // that keeps times does: decoded again.
  ASSERT_TRUE(plat::savePixmapPNG(large, path, 0));
  ASSERT_EQ(plat::loadPixmapKept(path)->readPixel(0, 0), 0x80FF0000u);
  struct stat was {};
  ASSERT_EQ(stat(path.c_str(), &was), 0);
  Pixmap other(4, 1, PixFormat::RGBA8888);
  other.writePixel(0, 0, 0x8000FF00u);
  const std::string beside = dir.file("beside.png");
  ASSERT_TRUE(plat::savePixmapPNG(other, beside, 0));
  const timespec times[2] = {was.st_atim, was.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, beside.c_str(), times, 0), 0);
  std::filesystem::rename(beside, path);
  struct stat now {};
  ASSERT_EQ(stat(path.c_str(), &now), 0);
  ASSERT_EQ(now.st_size, was.st_size);
  const auto third = plat::loadPixmapKept(path);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->readPixel(0, 0), 0x8000FF00u);
  std::filesystem::remove(path);
  EXPECT_FALSE(plat::loadPixmapKept(path));
  EXPECT_FALSE(plat::loadPixmapKept(dir.path()));
}

// A kept load tells what it decoded from, as its own check sees the file; a caller that
// keys on it tells a replaced picture from the old. Forgetting makes every file decode again.
TEST(PixmapFile, KeptLoadTellsTheFileItDecodedAndForgetsOnRequest) {
  testutil::TempDir dir;
  const std::string path = dir.file("stamped.png");
  Pixmap pm(2, 2, PixFormat::RGB888);
  ASSERT_TRUE(plat::savePixmapPNG(pm, path, 0));
  plat::FileStamp first, again, replaced;
  const auto kept = plat::loadPixmapKept(path, &first);
  ASSERT_TRUE(kept);
  EXPECT_EQ(plat::loadPixmapKept(path, &again), kept);
  EXPECT_EQ(again, first);
  EXPECT_EQ(first.size, std::int64_t(std::filesystem::file_size(path)));
  ASSERT_TRUE(plat::savePixmapPNG(pm, path, 0));  // the same picture in a new file
  ASSERT_TRUE(plat::loadPixmapKept(path, &replaced));
  EXPECT_NE(replaced, first);

  const auto before = plat::loadPixmapKept(path);
  plat::forgetKeptPixmaps();
  const auto after = plat::loadPixmapKept(path);
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  plat::forgetKeptPixmaps();
}

TEST(PixmapPixels, RgbReadsOpaqueAndIgnoresWrittenAlpha) {
  Pixmap rgb(2, 2, PixFormat::RGB888);
  rgb.writePixel(1, 0, 0x12345678u);
  EXPECT_EQ(rgb.readPixel(1, 0), 0xFF345678u);
  EXPECT_EQ(rgb.readPixel(0, 0), 0xFF000000u);
  EXPECT_EQ(rgb.pixels()[3], 0x34);

  Pixmap rgba(2, 2, PixFormat::RGBA8888);
  rgba.writePixel(0, 1, 0x12345678u);
  EXPECT_EQ(rgba.readPixel(0, 1), 0x12345678u);
  const std::uint8_t* p = rgba.pixels() + rgba.pitch();
  EXPECT_EQ(p[0], 0x34);  // bytes are R, G, B, A
  EXPECT_EQ(p[3], 0x12);
  EXPECT_EQ(rgba.pitch(), 8);
}

TEST(PixmapPixels, OutsideReadsZeroAndWritesNothing) {
  Pixmap pm(2, 2, PixFormat::RGBA8888);
  for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{2, 0}, std::pair{0, 2}}) {
    pm.writePixel(x, y, 0xFFFFFFFFu);
    EXPECT_EQ(pm.readPixel(x, y), 0u);
  }
  for (int i = 0; i < 16; ++i) EXPECT_EQ(pm.pixels()[i], 0);
}

TEST(PixmapPixels, CreateIsZeroFilledAndRefusesAbsurdSizes) {
  auto pm = plat::createPixmap(5, 3);
  ASSERT_TRUE(pm);
  EXPECT_EQ(pm->format(), PixFormat::RGBA8888);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(pm->readPixel(x, y), 0u);
  EXPECT_FALSE(plat::createPixmap(-1, 4));
  EXPECT_FALSE(plat::createPixmap(100000, 100000));
}

TEST(PixmapOps, ConvertedAddsOpaqueAlphaOrDropsIt) {
  Pixmap rgb(1, 1, PixFormat::RGB888);
  rgb.writePixel(0, 0, 0xFF102030u);
  auto rgba = rgb.converted(PixFormat::RGBA8888);
  EXPECT_EQ(rgba->format(), PixFormat::RGBA8888);
  EXPECT_EQ(rgba->readPixel(0, 0), 0xFF102030u);
  rgba->writePixel(0, 0, 0x40102030u);
  auto back = rgba->converted(PixFormat::RGB888);
  EXPECT_EQ(back->format(), PixFormat::RGB888);
  EXPECT_EQ(back->readPixel(0, 0), 0xFF102030u);
}

TEST(PixmapOps, ResizedHalvingAveragesBlocksAndEnlargingKeepsCorners) {
  Pixmap pm(4, 2, PixFormat::RGBA8888);
  const std::uint32_t block[2][2] = {{0xFF000000u, 0xFF0000FFu}, {0x00FF0000u, 0xFF00FF00u}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) pm.writePixel(x, y, x < 2 ? block[y][x] : 0x80646464u);
  auto half = pm.resized(2, 1);
  ASSERT_EQ(half->width(), 2);
  ASSERT_EQ(half->height(), 1);
  // Mean of the four (rounded): a 0xBF, r 0x40, g 0x40, b 0x40.
  EXPECT_EQ(half->readPixel(0, 0), 0xBF404040u);
  EXPECT_EQ(half->readPixel(1, 0), 0x80646464u);

  Pixmap two(2, 1, PixFormat::RGB888);
  two.writePixel(0, 0, 0xFF000000u);
  two.writePixel(1, 0, 0xFFC8C8C8u);
  auto big = two.resized(8, 3);
  EXPECT_EQ(big->readPixel(0, 0), 0xFF000000u);
  EXPECT_EQ(big->readPixel(7, 2), 0xFFC8C8C8u);
  std::uint32_t mid = big->readPixel(4, 1) & 0xFF;
  EXPECT_GT(mid, 0u);
  EXPECT_LT(mid, 0xC8u);
}

TEST(PixmapOps, WindowCopiesAndClips) {
  Pixmap pm(4, 3, PixFormat::RGB888);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) pm.writePixel(x, y, 0xFF000000u | (x << 8) | y);
  auto w = pm.window(1, 1, 2, 2);
  ASSERT_EQ(w->width(), 2);
  ASSERT_EQ(w->height(), 2);
  EXPECT_EQ(w->readPixel(0, 0), 0xFF000101u);
  EXPECT_EQ(w->readPixel(1, 1), 0xFF000202u);
  w->writePixel(0, 0, 0xFFFFFFFFu);
  EXPECT_EQ(pm.readPixel(1, 1), 0xFF000101u);  // a copy
  auto clipped = pm.window(3, 2, 5, 5);
  EXPECT_EQ(clipped->width(), 1);
  EXPECT_EQ(clipped->height(), 1);
  EXPECT_EQ(clipped->readPixel(0, 0), 0xFF000302u);
  auto outside = pm.window(10, 10, 2, 2);
  EXPECT_EQ(outside->width(), 0);
}
