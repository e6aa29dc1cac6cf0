#include "contests/powrot.h"

#include "farm/farma.h"
#include "ponies/kucyk.h"
#include "world/world_time.h"

int powrotZKonkursu(const std::shared_ptr<TKucyk>& pony, int minutes) {
  if (farma) farma->kucyk = nullptr;
  if (!pony) return 0;
  pony->czasPowrotu = (WorldTime ? WorldTime->liczbaMinut() : 0) + minutes;
  pony->akcja = "powrotNaFarme";
  return 0;
}
