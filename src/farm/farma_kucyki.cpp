/*
 * Steps the selection through the ponies standing on the farm, and resets the pointer together
 * with the building tool. The list is rebuilt at every step, so numerCentrKucyka is only a
 * position in the current list, not a lasting link to a pony.
 */
#include <vector>

#include "economy/konstrukt.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "ponies/kucyk.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "world/world_time.h"

namespace {

// The ponies standing on the farm, the strangers too, in list order.
std::vector<std::shared_ptr<TKucyk>> poniesOnFarm() {
  std::vector<std::shared_ptr<TKucyk>> found;
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "FARMA" && k->akcja != "powrotNaFarme") found.push_back(k);
  return found;
}

void select(TFarma& farm, int step) {
  const auto found = poniesOnFarm();
  const int last = static_cast<int>(found.size()) - 1;
  farm.numerCentrKucyka += step;
  // With three ponies, step 1 wraps from 2 to 0 and step -1 from 0 to 2. An empty list makes last
  // -1, and the range test returns with the selection unchanged.
  if (step > 0 && farm.numerCentrKucyka > last) farm.numerCentrKucyka = 0;
  if (step < 0 && farm.numerCentrKucyka < 0) farm.numerCentrKucyka = last;
  if (farm.numerCentrKucyka < 0 || farm.numerCentrKucyka > last) return;
  farm.kucyk = found[std::size_t(farm.numerCentrKucyka)];
  if (maingui) maingui->updateAvatar();
  centrujNaKucyka(farm.kucyk);
}

}  // namespace

int TFarma::oczyscMysz() {
  if (mouse) mouse->normalMouse();
  if (konstrukt) konstrukt->clear();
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
