// Feeds arbitrary bytes to the PNG/JPEG decoder; a decoded pixmap is also masked and
// resized so the code that trusts its size is exercised too.
#include <cstddef>
#include <cstdint>

#include "platform/image.h"
#include "platform/pixmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto pm = plat::decodePixmap(data, size);
  if (!pm) return 0;
  if (pm->width() * pm->height() <= 4096) {
    plat::applyMask(*pm);
    pm->resized(pm->width() / 2 + 1, pm->height() / 2 + 1);
    pm->readPixel(pm->width() - 1, pm->height() - 1);
  }
  return 0;
}
