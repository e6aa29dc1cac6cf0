#include "world/zatrudnij.h"

std::shared_ptr<TZatrudnij> zatrudnijKucyka;

int TZatrudnij::setup() {
  // stand-in: the job application window's pictures and buttons are not loaded
  return 0;
}
