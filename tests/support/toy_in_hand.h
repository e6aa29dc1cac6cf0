// A toy bought in the shop and waiting on the pointer to be placed.
#pragma once
#include <memory>

#include "economy/artykuly.h"
#include "farm/stawiacz.h"

namespace testsupport {

// Hands the placer a rocket of the given price (the placer must exist).
inline void holdToy(int price) {
  auto toy = std::make_shared<TZabawka>();
  toy->typ = "rakieta";
  toy->Cena = price;
  stawiacz->przekaz(toy);
  stawiacz->Check();
}

}  // namespace testsupport
