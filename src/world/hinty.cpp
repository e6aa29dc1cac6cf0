// The first scenario's task hints and the clock's tutorial hooks.
#include "farm/farma.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/clock.h"
#include "ponies/kucyk.h"
#include "shell/gorne_gui.h"
#include "shell/strzalka.h"
#include "world/gazeta.h"
#include "world/world_time.h"

namespace {

void hint(int n) {
  if (gornegui) gornegui->ustawHint(n);
}

bool inGame(const std::shared_ptr<TKucyk>& pony) {
  for (const auto& k : listaKucykow)
    if (k == pony) return true;
  return false;
}

}  // namespace

void TWorldTime::hooksTutorial() {
  if (warunek != 4) return;
  if (krokTutoriala == 0 && farma && farma->kucyk && lekcja == 0) {
    czasTutoriala = plat::millis() + 600;
    krokTutoriala = 10;
  }
  // The pair (1, 1) is also the mark that this part has run, so the second offer is not rebuilt on
  // later calls.
  if (!gazeta || (gazeta->drzewo[1] == 1 && gazeta->stopien[1] == 1)) return;
  gazeta->drzewo[1] = 1;
  gazeta->stopien[1] = 1;
  if (gazeta->listaOfertPracy.size() < 2 || listaZakladow.empty()) return;
  // The paper gets its own record: the catalogue's offer stays as it is.
  auto& second = *std::next(gazeta->listaOfertPracy.begin());
  auto offer = second ? std::make_shared<TOferta>(*second) : std::make_shared<TOferta>();
  offer->tytul = listaZakladow.front() ? listaZakladow.front()->tytul : std::string();
  offer->galaz = 1;
  offer->stopien = 1;
  const std::string raw =
      TOferta::file ? GetTSCStringKey(TOferta::file, "Kariera::zawod1::teksty", "t1", 0) : "";
  offer->tekst = gazeta->przetworzTekst(raw, offer);
  second = offer;
}

// Each call shows the current step's hint if it is due and not yet up, tests the step's condition
// and moves on by one step at most.
void TWorldTime::hintStep() {
  // A pony of an earlier game, or one gone since, is no longer the player's.
  if (kucykGracza && !inGame(kucykGracza)) kucykGracza.reset();
  if (!kucykGracza) {
    for (const auto& k : listaKucykow)
      if (k && k->obcy == 0) {
        kucykGracza = k;
        break;
      }
  }
  if (hintUstawiony == 0 && hintNumber < 7) {
    // Steps 0 to 4 show hints 30 to 34. Step 5 shows none, and step 6 waits for day 2 of month 1
    // before it shows hint 35.
    if (hintNumber < 5) {
      hint(30 + hintNumber);
      hintUstawiony = 1;
    }
    if (month == 1 && day == 2 && hintNumber == 6) {
      hint(35);
      hintUstawiony = 1;
    }
  }
  // Steps that watch the pony wait while the player has none.
  const TKucyk* pony = kucykGracza.get();
  bool done = false;
  switch (hintNumber) {
    case 0:
      done = pony && pony->Cechy[0] > 75;
      break;
    case 1:
      done = usunietoKamieni > 10;
      break;
    case 2:
      done = pony && pony->pracuje != 0;
      break;
    case 3:
      done = pony && pony->bylDzisiajWPracy != 0;
      break;
    case 4:
      done = pony && pony->Cechy[1] > 60;
      break;
    case 5:
      hint(0);
      done = true;
      break;
    case 6:
      // The hint has to be up first, otherwise a pony already at that spot would finish the step
      // before the date came.
      done = hintUstawiony == 1 && pony && pony->lokalizacja == "PARK" && pony->numerMiejsca == 1;
      break;
    // Clears the last hint and leaves the counter at 8, where the default branch returns at once.
    case 7:
      hintNumber = 8;
      hint(0);
      return;
    default:
      return;
  }
  if (done) {
    hintUstawiony = 0;
    ++hintNumber;
  }
}
