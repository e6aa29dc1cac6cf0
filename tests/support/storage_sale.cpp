/*
 * Walks a storage sale through numbered stages, at most one stage forward per call, so that each
 * press and its release fall in different frames. The stages that wait for the window to fade in
 * or for the cash to change count frames and give up at a limit. Cash, stock and price are noted
 * before the first click in the window and compared after the sale.
 */
#include "support/storage_sale.h"

#include "economy/artykuly.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "farm/windows/magazyn.h"
#include "foundation/wallet/kasa.h"
#include "platform/input.h"
#include "support/game_process.h"

namespace gameprocess {

bool StorageSale::step() {
  auto& store = farma->listaKupionejZywnosci;
  switch (stage_) {
    case 0: {
      std::shared_ptr<TObiekt> shed;
      for (const auto& o : farma->specjale) {
        const auto rec = o ? TSpecjalny::getById(o->id) : nullptr;
        if (rec && rec->typ == "MAGAZYN") shed = o;
      }
      if (!shed) {
        result_ = " storage=none";
        return true;
      }
      // The farm's scroll, whole tiles of 128 pixels plus a rest, is taken off the map place to
      // get the screen place: with x 400, ox 2 and osx 10 the pointer goes to 464 - 266 = 198.
      plat::test::mouseMove(shed->x + 64 - (farma->ox * 128 + farma->osx),
                            shed->y + 60 - (farma->oy * 128 + farma->osy));
      frames_ = 0;
      stage_ = 1;
      break;
    }
    case 1:
      // A frame for the pointer to turn into the storage's.
      plat::test::mouseButton(1, true);
      stage_ = 2;
      break;
    case 2:
      release();
      stage_ = 3;
      break;
    case 3:
      if (magazyn && magazyn->fade >= 1) {
        cash_ = KasaGracza->cash;
        art_ = TArt::getArtByNrOnList(store, 0);
        // With no stored food the stock is -1 and the price 0, so the sale ends as sold=0.
        stock_ = art_ ? art_->liczba : -1;
        soldId_ = art_ ? art_->id : 0;
        const auto food = art_ ? TObjectSprzedazy::getById(listaZywnosci, art_->id) : nullptr;
        price_ = food ? food->Cena : 0;
        // Cell 1 of the grid: one unit on the sale list.
        press(170 + 37, 160 + 37);
        stage_ = 4;
      } else if (++frames_ > 200) {
        result_ = " storage=closed";
        return true;
      }
      break;
    case 4:
      release();
      stage_ = 5;
      break;
    case 5:
      // The button takes a press once the pointer is over it.
      plat::test::mouseMove(500 + 32, 450 + 16);
      stage_ = 6;
      break;
    case 6:
      plat::test::mouseButton(1, true);
      stage_ = 7;
      break;
    case 7:
      release();
      frames_ = 0;
      stage_ = 8;
      break;
    case 8: {
      const int left = art_ ? art_->liczba : -1;
      // Waits for the cash to change, at most 30 frames. From cash 100, stock 3 and price 12, only
      // cash 112 and stock 2 give sold=1.
      if (KasaGracza->cash == cash_ && ++frames_ < 30) break;
      result_ = " sold=" + std::to_string(price_ > 0 && KasaGracza->cash == cash_ + price_ &&
                                          left == stock_ - 1);
      tap(27);
      frames_ = 0;
      stage_ = 9;
      break;
    }
    default:
      // Farm frames again once the window has gone.
      return ++frames_ == 3;
  }
  return false;
}

}  // namespace gameprocess
