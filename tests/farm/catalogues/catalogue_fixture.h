// Small catalogue files in a folder of their own: write a file or a picture, run one
// reader over a file, and keep what it printed.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "farm/catalogues/readers.h"
#include "platform/pixmap.h"
#include "support/temp_dir.h"

class CatalogueTest : public ::testing::Test {
 protected:
  testutil::TempDir dir;

  std::string write(const std::string& name, const std::string& text) {
    testutil::writeFile(dir.file(name), text);
    return dir.file(name);
  }
  // A plain grey picture of w x h; its path.
  std::string png(const std::string& name, int w, int h) {
    auto pm = plat::createPixmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pm->writePixel(x, y, 0xFF808080u);
    testutil::writeFile(dir.file(name), "");
    plat::savePixmapPNG(*pm, dir.file(name));
    return dir.file(name);
  }

  // Runs `reader` over `text`; the lines it printed besides the file's path.
  template <class T, class Reader>
  std::vector<std::string> read(Reader reader, const std::string& text, catalogues::List<T>& out) {
    const std::string path = write("catalogue.tsc", text);
    testing::internal::CaptureStdout();
    try {
      reader(catalogues::Source(CreateTSCFile(), path), out);
    } catch (...) {
      printed = lines(testing::internal::GetCapturedStdout(), path);
      throw;
    }
    printed = lines(testing::internal::GetCapturedStdout(), path);
    return printed;
  }

  std::vector<std::string> printed;

  // The printed lines that name a size cut to its array.
  std::vector<std::string> cuts() const {
    std::vector<std::string> out;
    for (const auto& l : printed)
      if (l.find("; cut to ") != std::string::npos) out.push_back(l);
    return out;
  }

 private:
  static std::vector<std::string> lines(const std::string& text, const std::string& path) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
      if (l != path) out.push_back(l);
    return out;
  }
};
