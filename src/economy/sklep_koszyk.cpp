// The shop's loop, its basket rules and the checkout.
#include "economy/dostawa.h"
#include "economy/sklep.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "farm/stawiacz.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "ponies/pony_places.h"
#include "shell/gorne_gui.h"
#include "shell/strzalka.h"
#include "world/world_now.h"
#include "world/world_time.h"

namespace {

using plat::keys::kEscape;
// Units of one food article the basket may hold, checked before the storage room is looked at.
constexpr int kMaxUnits = 999;
// Shared limit on what the pony already owns plus the gifts in the basket.
constexpr int kMaxItems = 12;

bool isFood(const std::string& typ) { return typ == "ZYWNOSC" || typ == "ZYWNOSC-TRUJACA"; }

bool isGift(const std::string& typ) {
  return typ == "UPOMINEK_K" || typ == "UPOMINEK_M" || typ == "PIERSCIONEK" || typ == "OBRACZKA";
}

// Anything not recognised here goes to the storage, and that is how both kinds of food get there.
int deliveryKind(const std::string& typ) {
  if (typ == "ZABAWKA") return kZabawka;
  if (isGift(typ) || typ == "SZCZOTKA" || typ == "MYCIE") return kDlaKucyka;
  return kDoMagazynu;
}

// The tutorial's opening rules: lesson 0 at script steps 3 to 5 only, and at step 3 only
// while the shop's own step is 0 or 1.
bool tutorialLetsIn(int krok) {
  const int step = WorldTime->krokTutoriala;
  if (step < 3 || step > 5 || WorldTime->lekcja != 0) return false;
  return !(step == 3 && (krok >= 2 || krok == -1));
}

// Clears the arrows and moves the script to the given step, with its clock set one second ahead.
void toScript(int step) {
  TStrzalka::oczysc();
  WorldTime->czasTutoriala = plat::millis() + 1000;
  WorldTime->krokTutoriala = step;
}

}  // namespace

// Runs the shop as a modal loop and returns 0 however it ends, so the result tells a caller
// nothing about a purchase. An empty place means the farm. The basket is emptied on each entry,
// while the open tab is kept from the last visit unless it needs a pony and none is given.
int TSklep::start(const std::shared_ptr<TKucyk>& pony, const std::string& place) {
  if (tutorialRuns() && !tutorialLetsIn(krok)) return 0;
  miejsce = place.empty() ? "FARMA" : place;
  kucyk = pony;
  listaWybranych = {};
  if (pony) {
    if (miejsce == "FARMA") centrujNaKucyka(pony);
    if (miejsce == "PARK") parkCentrujNaKucyka(pony);
  } else if (aktKat == 2 || aktKat == 4) {
    // Gifts and personal items need a pony: back to food, from its first article.
    aktKat = 0;
    nowySuwak();
  }
  wylaczGorneGui();
  wSklepie = 1;
  if (mouse) {
    mouse->clearMouse();
    mouse->leftHolded = 0;
    mouse->update();
  }
  TStrzalka::oczysc();
  // updateTutorial does not advance krok until the clock passes czas, so the first tip waits half
  // a second.
  czas = plat::millis() + 500;

  modal::dropEarlierInput();
  for (bool exit = false; !exit;) {
    modal::beginFrame();
    queuePoniesAt(miejsce);
    if (mouse) mouse->normalMouse();
    update();
    if (mouse) mouse->update();
    draw();
    if (mouse) mouse->Draw();
    const int id = butt ? butt->State() : 0;
    if (id > 0 && globalSnd) globalSnd->click();
    switch (id) {
      case kCancel:
      case kExit:
        if (!tutorialRuns()) exit = true;
        break;
      case kOk:
        if (tutorialRuns()) {
          if (krok == 2)
            toScript(5);
          else if (krok == 5)
            toScript(6);
        }
        // In the tutorial the basket must first hold what the lesson asks for, at krok 2 at least
        // one apple. After that kupmy decides: a basket dearer than the cash keeps the shop open
        // with its contents intact.
        if (!tutorialRuns() || _tutorialKupionoCoTrzeba()) {
          exit = kupmy() == 1;
          if (exit) kupujmy();
        }
        break;
      case kFoodTab:
      case kToysTab:
      case kGiftsTab:
      case kCareTab:
        // These numbers are the ones dodajDoZakupow switches on, so a tab and its basket rule must
        // change together.
        aktKat = id == kFoodTab ? 0 : id == kToysTab ? 1 : id == kGiftsTab ? 4 : 2;
        nowySuwak();
        break;
      default:
        break;
    }
    if (plat::keyHit(kEscape) > 0) exit = true;
    modal::endFrame();
  }

  // A button pressed in the shop must not still count as held once the loop is left.
  if (mouse) {
    mouse->leftHolded = 0;
    mouse->leftPressed = 0;
  }
  wlaczGorneGui();
  wSklepie = 0;
  return 0;
}

// Each unit is its own entry, so three units priced 5 add up to 15. The wide type keeps a long
// basket from overflowing an int.
long long TSklep::sumaCen() const {
  long long sum = 0;
  for (const auto& a : listaWybranych)
    if (a) sum += a->Cena;
  return sum;
}

std::string TSklep::sumaKosztow() { return std::to_string(sumaCen()); }

// Starts from what the pony owns: 10 things and 2 gifts in the basket give 12, which meets
// kMaxItems.
int TSklep::liczbaWybranychUpominkow() {
  int n = kucyk ? static_cast<int>(kucyk->listaRzeczy.size()) : 0;
  for (const auto& a : listaWybranych)
    if (a && isGift(a->typP)) ++n;
  return n;
}

int TSklep::iloscWybranych(int id, const std::string& typ) {
  int n = 0;
  for (const auto& a : listaWybranych)
    if (a && a->id == id && a->typP == typ) ++n;
  return n;
}

int TSklep::liczbaZywnosci() {
  int n = 0;
  for (const auto& a : listaWybranych)
    if (a && isFood(a->typP)) ++n;
  return n;
}

// Adds one unit under the rule of the open tab. It returns 0 whether or not the article was taken.
int TSklep::dodajDoZakupow(const std::shared_ptr<TObjectSprzedazy>& article) {
  if (!article) return 0;
  switch (aktKat) {
    case 0: {
      if (iloscWybranych(article->id, article->typP) >= kMaxUnits) return 0;
      // Without a farm both figures are 0, so no food is accepted.
      const int stored = farma ? farma->iloscZywnosci() : 0;
      const int room = farma ? farma->pojemnosc : 0;
      // The comparison is strict because the new unit needs a place itself. With room for 50 and
      // 47 stored, a basket of 2 takes one more (49 < 50), and the next is refused.
      if (static_cast<long long>(liczbaZywnosci()) + stored < room) {
        listaWybranych.push_back(article);
      } else if (!komunikat) {
        // Raised while the message is up, so another refusal in the meantime opens no second
        // window.
        komunikat = 1;
        pokazKomunikat(Teksty ? GetTSCStringKey(Teksty, "teksty::sklep", "maloMiejsca", 0)
                              : std::string());
        komunikat = 0;
      }
      return 0;
    }
    case 2:
    case 4:
      if (liczbaWybranychUpominkow() < kMaxItems) listaWybranych.push_back(article);
      return 0;
    default:
      listaWybranych.push_back(article);
      return 0;
  }
}

void TSklep::pokazKomunikat(const std::string& text) {
  auto window = std::make_shared<TInfoSklepu>();
  window->start(text);
}

// Takes out one unit, the first entry that is this very object. The loop must stop there, since
// erase leaves the iterator unusable.
int TSklep::wywalZZakupow(const std::shared_ptr<TObjectSprzedazy>& article) {
  if (!article) return 0;
  for (auto it = listaWybranych.begin(); it != listaWybranych.end(); ++it)
    if (*it == article) {
      listaWybranych.erase(it);
      break;
    }
  return 0;
}

int TSklep::wylaczGorneGui() {
  if (gornegui && gornegui->gorneMenu)
    if (auto b = gornegui->gorneMenu->GetItem(TGorneGui::kShop)) b->SetState(0, 0);
  return 0;
}

int TSklep::wlaczGorneGui() {
  if (gornegui && gornegui->gorneMenu)
    if (auto b = gornegui->gorneMenu->GetItem(TGorneGui::kShop)) b->SetState(1, 1);
  return 0;
}

// A total equal to the cash is still affordable. Without a purse nothing is.
int TSklep::kupmy() { return KasaGracza && sumaCen() <= KasaGracza->cash ? 1 : 0; }

// Does not compare the total with the cash itself, so kupmy has to agree first. The loop walks a
// copy, which keeps it valid even if listaWybranych changes during a purchase.
int TSklep::kupujmy() {
  const Koszyk basket = listaWybranych;
  int i = 0;
  bool toy = false;
  for (const auto& a : basket) {
    if (!a) continue;
    const int kind = deliveryKind(a->typP);
    toy = toy || kind == kZabawka;
    // The third argument grows by 100 per article bought: 0, 100, 200. Empty entries use up no
    // number.
    kup(a, kind, 100.0f * static_cast<float>(i++), kucyk);
  }
  // One check after the whole basket is enough, and it is needed only when a toy was bought.
  if (toy && stawiacz) stawiacz->Check();
  return 0;
}
