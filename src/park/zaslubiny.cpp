#include "park/zaslubiny.h"

std::shared_ptr<TZaslubiny> zaslubiny;

int TZaslubiny::setup() {
  // stand-in: the wedding ceremony's pictures are not loaded
  return 0;
}

int TZaslubiny::pobierzObiekty3d() {
  // stand-in: the wedding ceremony's meshes are not taken
  return 0;
}
