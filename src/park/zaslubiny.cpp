#include "park/zaslubiny.h"

#include "farm/farma.h"

std::shared_ptr<TZaslubiny> zaslubiny;

int TZaslubiny::setup() {
  // stand-in: the wedding ceremony's pictures are not loaded
  return 0;
}

int TZaslubiny::pobierzObiekty3d() {
  // stand-in: the wedding ceremony's meshes are not taken
  return 0;
}

int TZaslubiny::start(const std::shared_ptr<TKucyk>&, const std::shared_ptr<TKucyk>&) {
  // stand-in: the ceremony is not built: it ends at once
  if (farma) {
    farma->dFade = 0;
    farma->celPoFade = 0;
  }
  return 0;
}
