// Program entry: hands the start routine to the platform.
#include "platform/app.h"
#include "platform/memory.h"
#include "shell/start.h"

int main() {
  plat::keepFreedMemory();
  return plat::run(start);
}
