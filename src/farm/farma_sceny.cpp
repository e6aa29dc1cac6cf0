// Scenes a completed fade of the farm leads to: the night skipped on the sleep screen, a
// wedding (ceremony, then party) and a birth.
#include "farm/farma.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/wesele.h"
#include "park/zaslubiny.h"
#include "platform/clock.h"
#include "ponies/kucyk.h"
#include "shell/ekran_snu.h"
#include "world/ciaza.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace {

// A partner who does not live on the farm starts where the other one stands.
void moveTo(TKucyk& pony, const TKucyk& to) {
  pony.x = pony.xPom = to.x;
  pony.y = pony.yPom = to.y;
  pony.z = pony.zPom = to.z;
}

bool livesElsewhere(const TKucyk& pony) { return pony.obcy == 1 || pony.imie == "Lunaria"; }

}  // namespace

int TFarma::przewinCzas() {
  dFade = 0;
  celPoFade = 0;
  if (zBuffer) zBuffer->clearAllLayers();
  if (ekranSnu) ekranSnu->start();
  if (zBuffer) zBuffer->clearAllLayers();
  if (WorldTime && WorldTime->warunek == 4 && WorldTime->lekcja == 3 &&
      WorldTime->krokTutoriala == 1)
    WorldTime->czasTutoriala = plat::millis() + 500;
  return 0;
}

int TFarma::rozpocznijWesele() {
  std::shared_ptr<TDzien> today;
  if (WorldTime && WorldTime->day >= 1 && WorldTime->day <= TWorldTime::kDays)
    today = WorldTime->dzien[static_cast<std::size_t>(WorldTime->day - 1)];
  std::shared_ptr<TSlub> wedding = WorldTime ? WorldTime->getSlub() : nullptr;
  // Both the couple of the day and the planned wedding must exist before anything runs.
  if (!today || !today->kuc1 || !today->kuc2 || !wedding) {
    dFade = 0;
    celPoFade = 0;
    farmwin::info("NIE MA SLUBU NA TEJ DACIE!");
    return 0;
  }
  auto kuc1 = today->kuc1, kuc2 = today->kuc2;
  if (livesElsewhere(*kuc1)) moveTo(*kuc1, *kuc2);
  if (livesElsewhere(*kuc2)) moveTo(*kuc2, *kuc1);
  // Held from its start: the clock runs on through the ceremony and the party, and must not
  // ask for the same wedding again, whichever way the party ends.
  wedding->zaliczony = 1;
  if (zaslubiny) zaslubiny->start(kuc1, kuc2);
  if (wesele)
    wesele->start(wedding->kuc1, wedding->kuc2, &wedding->listaZaproszonych, wedding->miejsce,
                  wedding->jedzenie, wedding->muza, 0);
  return 0;
}

int TFarma::birthDay() {
  // The clock asks for the births at or after the due hour, so a later hour still delivers.
  if (auto mother = WorldTime ? firstDue(WorldTime->g) : nullptr) {
    WorldTime->narodziny(mother);
    mother->ciaza = 0;
    dFade = 0;
    return 0;
  }
  // Nothing due: the farm fades back in.
  dFade = 0;
  celPoFade = 0;
  return 0;
}
