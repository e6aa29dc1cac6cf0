/*
 * Both ways of moving money hand change a signed 64-bit amount; it clamps the new balance, plays
 * the matching effect and tells the watcher.
 */
#include "foundation/wallet/kasa.h"

#include <algorithm>
#include <climits>

#include "foundation/sound/global_snd.h"
#include "platform/convert.h"

std::shared_ptr<TKasa> KasaGracza;
std::function<void(int slot)> TKasa::soundWatcher;

int TKasa::dodajKase(int amount) { return change(amount); }

int TKasa::pay(long long price) { return change(-price); }

int TKasa::change(long long amount) {
  // The int's own ends are the only bound: a sum past one stops there, never wraps.
  cash = static_cast<int>(std::clamp(static_cast<long long>(cash) + amount,
                                     static_cast<long long>(INT_MIN),
                                     static_cast<long long>(INT_MAX)));
  // The sign of the amount asked for decides, even when clamping left cash unmoved; an amount of 0
  // counts as income.
  const int slot = amount < 0 ? kPaySound : kIncomeSound;
  if (globalSnd) globalSnd->play(slot, nullptr, 0);
  if (soundWatcher) soundWatcher(slot);
  return 0;
}

std::string TKasa::stanKonta() { return plat::toText(cash); }
