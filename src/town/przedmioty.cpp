#include "town/przedmioty.h"

#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "ponies/kucyk.h"

std::shared_ptr<TPrzedmioty> przedmioty;
std::shared_ptr<TOfiarowanie> ofiarowanie;

int TPrzedmioty::setup() {
  // stand-in: the items window's pictures and buttons are not loaded
  return 0;
}

int TOfiarowanie::setup() {
  // stand-in: the gift chooser's pictures and buttons are not loaded
  return 0;
}

std::shared_ptr<TPrzedmiotKuca> TOfiarowanie::start(const std::shared_ptr<TKucyk>& pony,
                                                    const std::string& kind) {
  // stand-in: no chooser window; the pony's first item of the kind is taken
  if (!pony) return nullptr;
  for (const auto& item : pony->listaRzeczy)
    if (item && item->wskaznik && item->wskaznik->typP == kind) return item;
  return nullptr;
}

int TPrzedmioty::start(const std::shared_ptr<TKucyk>&, const std::string&) {
  // stand-in: the items window is not built yet
  return 0;
}
