#include "town/info_choroby.h"

#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/info.h"
#include "ponies/kucyk.h"

std::shared_ptr<TInfoChoroby> infoChoroby;

int TInfoChoroby::start(int kind, const std::shared_ptr<TKucyk>& pony) {
  // stand-in: the illness window's own pictures are not made; a plain message shows it
  if (!pony) return 0;
  pony->zdrowie = kind;
  const std::string text =
      pony->imie +
      GetTSCStringKey(Teksty, "teksty::chorowanie", "ch" + std::to_string(kind) + pony->plec, 0);
  auto window = std::make_shared<TInfo>();
  window->start(pony, text, pony->lokalizacja == "PARK" ? "PARK" : "FARMA");
  return 0;
}
