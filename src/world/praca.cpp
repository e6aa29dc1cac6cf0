// The clock's side of the work cycle: ponies back from their shift are paid, their record
// rises and a good record brings a promotion offer; at 16:00 missed shifts are warned or
// end the job, and ponies without one slowly win back their record.
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/wallet/kasa.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "world/info_pracy.h"
#include "world/kariera.h"
#include "world/world_time.h"

namespace {

// A promotion is offered once the record passes this after a shift.
constexpr int kPromotionRecord = 12;
// Ponies without a job regain their record at 16:00 up to this.
constexpr int kIdleRecordCap = 7;

}  // namespace

int TWorldTime::infoPracy(const std::shared_ptr<TKucyk>& pony, int kind,
                          const std::shared_ptr<TZawod>& job, const std::string& place) {
  auto window = std::make_shared<TInfoPracy>();
  return window->start(pony, kind, job, place);
}

int TWorldTime::sprawdzPrace(const std::string& place) {
  // A notice may change the list; walk the ponies as they stand now.
  const std::list<std::shared_ptr<TKucyk>> ponies = listaKucykow;
  for (const auto& k : ponies) {
    if (!k || k->obcy != 0 || k->lokalizacja != "PRACA" || k->czasPowrotu > liczbaMinut())
      continue;
    k->lokalizacja = "FARMA";
    infoPracy(k, TInfoPracy::kPowrot, nullptr, place);
    if (farma) farma->dFade = 0;
    // A pony sent from a scenario or a save without a job earns nothing.
    const int pay = k->zawod ? k->zawod->pensja : 0;
    if (KasaGracza) KasaGracza->dodajKase(pay);
    k->zarobionePieniadze = plat::add32(k->zarobionePieniadze, pay);
    k->powrocNaFarme();
    sprawdzChorobePoPracy(k);
    centrujNaKucyka(k);
    k->bylDzisiajWPracy = 1;
    k->praca = plat::add32(k->praca, 1);
    if (k->praca <= kPromotionRecord || !k->zawod) continue;
    // On the top level there is nothing to offer; the pony keeps its job.
    auto next = TZawod::getByStopien(k->zawod->nrDrzewa, k->zawod->stopien + 1);
    if (!next) continue;
    if (infoPracy(k, TInfoPracy::kAwans, next, place) != 0) {
      k->zawod = next;
      k->liczbaAwansow = plat::add32(k->liczbaAwansow, 1);
      k->praca = 4;
    }
  }
  if (m != 0 || g != 16) return 0;
  for (const auto& k : ponies) {
    if (!k || k->obcy != 0) continue;
    if (k->pracuje != 0 && k->bylDzisiajWPracy == 0 && k->lokalizacja != "PRACA") {
      k->praca = plat::sub32(k->praca, 1);
      infoPracy(k, k->praca <= 1 ? TInfoPracy::kWylany : TInfoPracy::kOstrzezenie, nullptr, "");
    } else if (k->pracuje == 0 && k->praca < kIdleRecordCap) {
      ++k->praca;
    }
  }
  return 0;
}

int TWorldTime::sprawdzChorobePoPracy(const std::shared_ptr<TKucyk>& pony) {
  if (!pony || pony->zdrowie <= 0) return 0;
  pony->UstawCechyKucyka(15, 2);
  pony->UstawCechyKucyka(static_cast<float>(10 + plat::randInt(1, 5)), 3);
  pony->UstawCechyKucyka(static_cast<float>(10 + plat::randInt(1, 5)), 5);
  pony->UstawCechyKucyka(static_cast<float>(10 + plat::randInt(1, 5)), 4);
  return 0;
}
