// Health conditions and the flies of a pony with low comfort.
#include "farm/farma.h"
#include "park/park.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"
#include "ponies/mucha.h"
#include "town/info_choroby.h"

// A pony that no shared_ptr owns yields a null self here, where shared_from_this would throw.
// Without a standing infoChoroby, a temporary one starts the notice and is gone when the call
// returns.
void ponydetail::illnessNotice(int code, TKucyk& pony) {
  const auto self = pony.weak_from_this().lock();
  if (infoChoroby)
    infoChoroby->start(code, self);
  else
    TInfoChoroby().start(code, self);
}

using ponydetail::illnessNotice;

int TKucyk::zatruj() {
  if (zdrowie != 1) illnessNotice(1, *this);
  return 0;
}

int TKucyk::kontuzja() {
  if (zdrowie != 2) illnessNotice(2, *this);
  return 0;
}

int TKucyk::chorobaSkory() {
  if (zdrowie == 5 || akcja2 == "spi") return 0;
  // The place counts only while its fade is 0.
  const bool farm = lokalizacja == "FARMA" && farma && farma->fade == 0;
  const bool inPark = lokalizacja == "PARK" && park && park->fade == 0;
  if (farm || inPark) illnessNotice(5, *this);
  return 0;
}

int TKucyk::generujMuchy(float n) {
  // Adds at most one fly a call: with n = 2 the sixth still comes, a seventh does not.
  if (float(listaMuch.size()) < 3 * n) TMucha::dodaj(weak_from_this().lock());
  return 0;
}
