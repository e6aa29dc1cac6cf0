// Sleep: happiness drains a little each frame, a particle rises every 700 ms, and the
// pony wakes in the morning after its sleep or an hour before its own wedding.
#include "farm/efekty.h"
#include "platform/clock.h"
#include "ponies/kucyk.h"
#include "world/world_time.h"

int TKucyk::updateSen() {
  Cechy[4] -= 0.03f;
  if (!(Cechy[4] >= 0)) Cechy[4] = 0;
  if (plat::millis() > pomCzasSpania) {
    TZzz::dodaj(screenx, screeny, 1);
    pomCzasSpania = plat::millis() + 700;
  }
  if (!WorldTime) return 0;
  const auto wake = [this] {
    akcja = "wstan";
    odblokujPrzedmiot();
    akcja2 = "noaction";
  };
  const int day = WorldTime->day;
  if (day >= 1 && day <= TWorldTime::kDays) {
    const auto& today = WorldTime->dzien[std::size_t(day - 1)];
    if (today && today->rodzajKonkursu == 3 && today->godzinaK == WorldTime->g + 1 &&
        (today->kuc1.get() == this || today->kuc2.get() == this))
      wake();
  }
  if (WorldTime->liczbaMinut() > czasSpania && !(WorldTime->g >= 0 && WorldTime->g <= 6)) wake();
  return 0;
}
