/*
 * Forwards each pony query to the matching callback in the global ponyAccess, giving an empty
 * string or doing nothing while that callback is unset.
 */
#include "foundation/places/pony_access.h"

TPonyAccess ponyAccess;

std::string ponyName(const TKucyk& pony) { return ponyAccess.imie ? ponyAccess.imie(pony) : ""; }

void setPonyName(TKucyk& pony, const std::string& name) {
  if (ponyAccess.nadajImie) ponyAccess.nadajImie(pony, name);
}

std::string ponySex(const TKucyk& pony) { return ponyAccess.plec ? ponyAccess.plec(pony) : ""; }

std::string ponyPlace(const TKucyk& pony) {
  return ponyAccess.lokalizacja ? ponyAccess.lokalizacja(pony) : "";
}
