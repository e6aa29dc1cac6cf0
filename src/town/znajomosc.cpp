#include "town/znajomosc.h"

#include "ponies/kucyk.h"
#include "world/world_time.h"

std::shared_ptr<TZnajomosc> TZnajomosc::getByKucyk(const TKucyk& pony, const TKucyk* other) {
  for (const auto& zn : pony.listaZnajomych)
    if (zn && zn->kucyk.get() == other) return zn;
  return nullptr;
}

int TZnajomosc::rozmowa(TKucyk&, const std::string&) {
  // stand-in: the talk's effect on the level, progress and status is not applied; only
  // the stamp of the last talk is kept
  ostatniaRozmowa = WorldTime ? WorldTime->liczbaMinut() : 0;
  return 0;
}

int TZnajomosc::updateEmotyRozmowy(TKucyk&, const std::string&) {
  // stand-in: the emote by kind and record is not chosen; the plain one shows
  return 0;
}
