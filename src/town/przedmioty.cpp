#include "town/przedmioty.h"

#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "platform/image.h"
#include "ponies/kucyk.h"

std::shared_ptr<TPrzedmioty> przedmioty;
std::shared_ptr<TOfiarowanie> ofiarowanie;

int TPrzedmioty::setup() {
  // stand-in: the items window's buttons and its other pictures are not loaded
  okno = plat::loadImage("gfx/sklep/okno.png");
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
  // The gift and ring categories cover their article kinds.
  const auto fits = [&](const std::string& typ) {
    if (kind == "UPOMINKI") return typ == "UPOMINEK_K" || typ == "UPOMINEK_M";
    if (kind == "PIERSCIONKI") return typ == "PIERSCIONEK";
    return typ == kind;
  };
  for (const auto& item : pony->listaRzeczy)
    if (item && item->wskaznik && fits(item->wskaznik->typP)) return item;
  return nullptr;
}

int TPrzedmioty::start(const std::shared_ptr<TKucyk>&, const std::string&) {
  // stand-in: the items window is not built yet
  return 0;
}
