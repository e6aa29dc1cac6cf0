#include <vector>

#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "ponies/kucyk.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "world/world_time.h"

namespace {

std::vector<std::shared_ptr<TKucyk>> poniesOnFarm() {
  std::vector<std::shared_ptr<TKucyk>> found;
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "FARMA" && k->akcja != "powrotNaFarme") found.push_back(k);
  return found;
}

void select(TFarma& farm, int step) {
  const auto found = poniesOnFarm();
  if (found.empty()) return;
  const int last = static_cast<int>(found.size()) - 1;
  farm.numerCentrKucyka += step;
  if (farm.numerCentrKucyka > last) farm.numerCentrKucyka = 0;
  if (farm.numerCentrKucyka < 0) farm.numerCentrKucyka = last;
  farm.kucyk = found[farm.numerCentrKucyka];
  if (maingui) maingui->updateAvatar();
  centrujNaKucyka(farm.kucyk);
}

}  // namespace

int TFarma::oczyscMysz() {
  // stand-in: the building tool holds nothing to empty yet
  if (mouse) mouse->normalMouse();
  const bool lastSteps = WorldTime && WorldTime->warunek == 4 && WorldTime->lekcja == 3 &&
                         (WorldTime->krokTutoriala == 3 || WorldTime->krokTutoriala == 4);
  if (!lastSteps && gornegui) gornegui->normalGameTime();
  return 0;
}

int TFarma::nastepnyKucyk() {
  select(*this, 1);
  return 0;
}

int TFarma::poprzedniKucyk() {
  select(*this, -1);
  return 0;
}
