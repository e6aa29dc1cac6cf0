#include "platform/memory.h"

#include <malloc.h>

namespace plat {

void keepFreedMemory() {
  // Blocks below 256 MB come from the heap and are reused; up to 512 MB of free heap stays.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
}

}  // namespace plat
