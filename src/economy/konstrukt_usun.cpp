// Removal of the picked object for its catalogue price: plants, decorations, beds, paths
// and fence pieces told apart by their picture, equipment (crop fields with their crops)
// and stables with their pieces, the refusals while the store would overflow or a bed or
// stable is in use, and the removal steps of the building lesson.
#include <string>

#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "economy/usun_info.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/text/floating_text.h"
#include "foundation/wallet/kasa.h"
#include "platform/clock.h"
#include "ponies/kucyk.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "world/world_now.h"
#include "world/world_time.h"

namespace {

constexpr int kStableRefusal = 1;
constexpr int kStorageRefusal = 2;

// The refund sinking onto the object's point.
void refund(int price, int x, int y) {
  // Starts 50 pixels above the point: an object at y 400 shows its refund from 350.
  TLecacyTekst::dodajTekst(std::to_string(price), x, y - 50, 1, 1, 255, 255, 255, 50, nullptr,
                           nullptr, 0);
  if (KasaGracza) KasaGracza->dodajKase(price);
}

// Ponies whose order aims at a removed object give it up.
void releasePonies(const TObiekt* gone) {
  for (const auto& k : listaKucykow) {
    // Compared by address, not by id, so ponies heading for another object of the same article
    // keep their order.
    if (!k || k->dPrzedmiot.get() != static_cast<const void*>(gone)) continue;
    k->dPrzedmiot.reset();
    k->akcja2 = "noaction";
    k->akcja = "noaction";
  }
}

// Erases the first match and returns at once, as the iterator is no longer valid. An object not in
// the list is skipped silently.
void takeOut(TFarma::ObjList& list, const std::shared_ptr<TObiekt>& o) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it == o) {
      list.erase(it);
      return;
    }
}

// Every piece of the list that belongs to `owner`.
template <class Visit>
void eachPiece(TFarma::ObjList& list, const std::shared_ptr<TObiekt>& owner, Visit visit) {
  for (const auto& p : list)
    if (p && p->wskaznik == owner) visit(p);
}

void takeOutPieces(TFarma::ObjList& list, const std::shared_ptr<TObiekt>& owner) {
  list.remove_if([&](const std::shared_ptr<TObiekt>& p) {
    if (!p || p->wskaznik != owner) return false;
    // Done inside the predicate, while the piece still exists and its address can be compared.
    releasePonies(p.get());
    return true;
  });
}

void refuse(int kind) {
  TUsunInfo window;
  window.start(kind);
}

int storedFood() { return farma ? farma->iloscZywnosci() : 0; }

}  // namespace

// Finds the object's kind by comparing `img` with the picture each catalogue holds for the id,
// because the same id may occur in several catalogues. Equipment and stables are chosen by their
// flags instead.
int TKonstrukt::usun() {
  if (!farma) return 0;
  // An own reference keeps the object alive after it leaves the farm's list and after clear() or
  // the reset of `obiekcior`.
  const auto o = obiekcior;
  // The tutorial removes only its umbrella.
  if (tutorialRuns() && o) {
    const auto d = TDekor::getByID(o->id);
    if (!d || d->id != 2) return 0;
  }
  if (o) {
    const int id = o->id;
    const auto is = [&](const std::shared_ptr<plat::Image>& catalogue) {
      // Both pictures must exist: two null pointers compare equal, and a catalogue without this id
      // would then match.
      return img && catalogue && img == catalogue;
    };
    const auto removeOne = [&](TFarma::ObjList& list, int price) {
      refund(price, o->x, o->y);
      takeOut(list, o);
      releasePonies(o.get());
      // Called last, once the list no longer holds the object.
      farma->sprawdzVA();
    };
    if (is(TObrazek::getImgByID(listaRoslin, id))) {
      removeOne(farma->rosliny, TRoslina::getPriceByID(listaRoslin, id));
      // The first scenario counts the stones cleared from its farm.
      const auto plant = TRoslina::getByID(id);
      // Ids 17 to 26 count, both ends included.
      if (WorldTime && WorldTime->hintNumber == 1 &&
          WorldTime->scenariuszFileName == "singielka.tsc" && plant && plant->id >= 17 &&
          plant->id <= 26)
        ++WorldTime->usunietoKamieni;
    }
    if (is(TObrazek::getImgByID(listaDekorow, id))) {
      removeOne(farma->dekory, TDekor::getPriceByID(listaDekorow, id));
      if (tutorialRuns()) listaStrzalek = {};
    }
    // A bed stays while a pony lies on it.
    if (is(TObrazek::getImgByID(listaPodlog, id)) && o->uzywany == 0) {
      // A missing record refunds 0.
      const auto rec = TObrazek::getObiektByID(listaPodlog, id);
      removeOne(farma->podlogi, rec ? rec->cena : 0);
    }
    if (is(TObrazek::getImgByID(listaChodnikow, id))) {
      const auto rec = TObrazek::getObiektByID(listaChodnikow, id);
      removeOne(farma->chodniki, rec ? rec->cena : 0);
    }
    // A fence has one picture per direction, so `frame` is needed to find the right one.
    if (is(TPlotek::getGFXByID(id, o->frame))) removeOne(farma->plotki, TPlotek::getPriceByID(id));

    if (SPECJALNY != 0)
      if (const auto rec = TSpecjalny::getById(id)) {
        releasePonies(o.get());
        bool refused = false;
        // The stored food must fit what remains: with capacity 100, a store of 40 and 61 units of
        // food the removal is refused, with 60 it goes through. The wide type keeps the
        // subtraction from overflowing.
        if (rec->typ == "MAGAZYN" && storedFood() > static_cast<long long>(farma->pojemnosc) - rec->pojemnosc) {
          refuse(kStorageRefusal);
          refused = true;
        }
        if (rec->typ == "POLETKO-M" || rec->typ == "POLETKO-K" || rec->typ == "POLETKO-D")
          takeOutPieces(farma->listaChodowlanych, o);
        if (!refused) {
          // The full price is returned. Adding the offsets puts the text where the pointer was
          // when the object was placed.
          refund(rec->cena, o->x + rec->adx, o->y + rec->ady);
          takeOut(farma->specjale, o);
          // Only does something if the object is listed there too; otherwise takeOut() finds
          // nothing.
          takeOut(farma->poletka, o);
          farma->sprawdzVA();
        }
      }

    if (tutorialRuns() && WorldTime->lekcja == 1 && WorldTime->krokTutoriala == 3) {
      // Jumps from 3 to 5, so the block for step 4 at the end does not run in the same call.
      WorldTime->krokTutoriala = 5;
      clear();
      if (mouse) mouse->normalMouse();
    }
    if (tutorialRuns()) clear();

    if (stajniaDoUsuniecia != 0)
      if (const auto rec = TStajnia::getById(id)) {
        bool busy = false;
        // One used piece, construction or floor, is enough to keep the stable; this case opens no
        // window.
        const auto inUse = [&](const std::shared_ptr<TObiekt>& p) { busy |= p->uzywany != 0; };
        eachPiece(farma->konstrukcje, o, inUse);
        eachPiece(farma->podlogi, o, inUse);
        int troughs = 0;
        eachPiece(farma->konstrukcje, o, [&](const std::shared_ptr<TObiekt>& p) {
          const auto c = TKonstrukcja::getByID(p->id);
          // Each trough stands for 5 units of capacity. Two of them in a capacity of 30 leave 20,
          // so 21 units of food refuse the removal.
          if (c && c->typ == "KORYTO") troughs += 5;
        });
        bool refused = false;
        if (storedFood() > static_cast<long long>(farma->pojemnosc) - troughs) {
          refuse(kStableRefusal);
          refused = true;
        }
        if (!busy && !refused) {
          refund(rec->cena, o->x + rec->adx, o->y + rec->ady);
          // Pieces are found through their owner `o`, and ponies aiming at them are released on
          // the way.
          takeOutPieces(farma->konstrukcje, o);
          takeOutPieces(farma->podlogi, o);
          takeOut(farma->stajnie, o);
          releasePonies(o.get());
          farma->sprawdzVA();
        }
      }

    // The pick is dropped after a refusal too, so another try needs a new pick.
    obiekcior.reset();
    if (tutorialRuns()) clear();
  }

  // Stands outside the block for a picked object, so at step 4 a call with nothing picked also
  // moves the lesson on.
  if (tutorialRuns() && WorldTime->lekcja == 1 && WorldTime->krokTutoriala == 4) {
    clear();
    if (tutorial) tutorial->start(22, "FARMA", nullptr, 0);
    if (mouse) mouse->normalMouse();
    WorldTime->czasTutoriala = plat::millis() + 1000;
    WorldTime->krokTutoriala = 5;
    if (mouse) mouse->rightPressed = 1;
  }
  return 0;
}
