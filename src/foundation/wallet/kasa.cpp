#include "foundation/wallet/kasa.h"

#include "foundation/sound/global_snd.h"
#include "platform/convert.h"

std::shared_ptr<TKasa> KasaGracza;
std::function<void(int slot)> TKasa::soundWatcher;

int TKasa::dodajKase(int amount) {
  cash += amount;
  const int slot = amount < 0 ? kPaySound : kIncomeSound;
  if (globalSnd) globalSnd->play(slot, nullptr, 0);
  if (soundWatcher) soundWatcher(slot);
  return 0;
}

std::string TKasa::stanKonta() { return plat::toText(cash); }
