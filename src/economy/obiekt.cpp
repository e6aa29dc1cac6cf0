/*
 * Answers whether an item is still used by a pony, whether it is on the farm's screen, and which
 * item of a list has a given text key.
 */
#include "economy/obiekt.h"

#include "farm/farma.h"
#include "ponies/kucyk.h"

int TObiekt::checkMeKoryto() {
  for (const auto& k : listaKucykow) {
    if (k && static_cast<const void*>(k->dPrzedmiot.get()) == static_cast<const void*>(this) &&
        k->akcjaZwiazanaZJedzeniem())
      return 0;
  }
  // Reached only when no pony is busy with this item; the flag is cleared here, never set.
  uzywany = 0;
  return 0;
}

int TObiekt::naEkranie() const {
  if (!farma) return 0;
  const long long sx = static_cast<long long>(x) - (farma->ox * 128LL + farma->osx);
  const long long sy = static_cast<long long>(y) - (farma->oy * 128LL + farma->osy);
  return sx > 0 && sx < 800 && sy > 0 && sy < 600 ? 1 : 0;
}

std::string TObiekt::textID() const {
  return std::to_string(x) + "-" + std::to_string(y) + "-" + std::to_string(id);
}

std::shared_ptr<TObiekt> TObiekt::getObjectByTextID(const std::list<std::shared_ptr<TObiekt>>& list,
                                                    const std::string& key) {
  for (const auto& o : list)
    if (o && o->textID() == key) return o;
  return nullptr;
}
