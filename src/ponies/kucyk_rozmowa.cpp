// Talking: walking over to a partner, waiting for it, the conversation itself with its
// emote, and the acquaintance records a talk leaves behind.
#include <iostream>

#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "foundation/sound/global_snd.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"
#include "ponies/trasa.h"
#include "shell/strzalka.h"
#include "shell/zachcianka.h"
#include "town/panel_rozmowy.h"
#include "town/przedmioty.h"
#include "town/znajomosc.h"
#include "world/world_time.h"

using namespace ponydetail;

namespace {

// The tutorial's talking lesson runs with this pony as its pupil.
bool tutorialPupil(const TKucyk& k) {
  // WorldTime is tested first, so a caller that gets true may use WorldTime without a null check
  // of its own, as zakonczRozmowe and dodajZnajomego do.
  return WorldTime && WorldTime->warunek == 4 && WorldTime->lekcja == 2 &&
         WorldTime->kucykTutoriala().get() == &k;
}

// Takes the chosen item of that category out of the pony's belongings; null when none.
std::shared_ptr<TPrzedmiotKuca> takeItem(TKucyk& k, const char* category) {
  // The pony must be held by a shared_ptr: without one self is null, nothing is asked for and the
  // result is null. The belongings change only once an item has come back.
  const auto self = k.weak_from_this().lock();
  const auto item = ofiarowanie && self ? ofiarowanie->start(self, category) : nullptr;
  if (item) k.listaRzeczy.remove(item);
  return item;
}

}  // namespace

// Runs each frame while the pony is under way and only measures the gap. Closer than 260 it hands
// over to rozmawiaj, which resets both ponies' states, so this step does not fire again for the
// same walk.
int TKucyk::AKCJA_2_idzieRozmawiac() {
  const auto partner = dPrzedmiot.as<TKucyk>();
  // Nobody to walk to any more.
  if (!partner) {
    akcja2 = "noaction";
    return 0;
  }
  const float d = odleglosc(trunc32(x), trunc32(z), trunc32(partner->x), trunc32(partner->z));
  if (d < 260) {
    if (globalSnd) globalSnd->decrease(0);
    rozmawiaj(partner);
  }
  return 0;
}

// The pony stands still for as long as its partner's akcja2 is "idzieRozmawiac". Any other state
// of the partner, arrival included, ends the wait.
int TKucyk::AKCJA_2_czekaNaRozmowe() {
  const auto partner = dPrzedmiot.as<TKucyk>();
  if (!partner) return 0;
  if (partner->akcja2 == "idzieRozmawiac") {
    obrocDoObiektu();
    // The destination becomes the pony's own position and the route is emptied, so nothing is left
    // to pull it away while it turns to the partner.
    dX = trunc32(x);
    dZ = trunc32(z);
    path.clear();
  } else {
    akcja2 = "noaction";
  }
  return 0;
}

// Stops both ponies before the panel opens. The timed talk is not running yet; that state is set
// by rozpocznijRozmowe.
int TKucyk::rozmawiaj(const std::shared_ptr<TKucyk>& partner) {
  dPrzedmiot = partner;
  if (partner) {
    partner->akcja2 = "noaction";
    partner->akcja = "noaction";
  }
  akcja2 = "noaction";
  akcja = "noaction";
  if (panelRozmowy) panelRozmowy->start(weak_from_this().lock(), partner);
  return 0;
}

// Starts a talk of m game minutes. The kind is more than a label: the emote is chosen from it, and
// zakonczRozmowe passes it to the acquaintance record.
int TKucyk::rozpocznijRozmowe(int m, const std::string& kind) {
  std::cout << "ROZPOCZECIE : " << (WorldTime ? WorldTime->krokTutoriala : 0) << '\n';
  // A gift or a proposal needs the item first; without one the talk does not start.
  std::shared_ptr<TPrzedmiotKuca> item;
  if (kind == "prezent" || kind == "oswiadczyny") {
    // The item is taken before any field of the talk changes, so a pony left without one keeps the
    // state it had.
    item = takeItem(*this, kind == "prezent" ? "UPOMINKI" : "PIERSCIONKI");
    if (!item) return 0;
  }
  if (WorldTime && WorldTime->warunek == 4) TStrzalka::oczysc();
  rodzajRozmowy = kind;
  akcja2 = "rozmawia";
  akcja = "noaction";
  emotRozmowy.reset();
  const int now = minuteStamp();
  // Whole-number division, so the emote stops talking at about five sixths of the talk: m = 60
  // gives 30 + 20 = 50, m = 10 gives 5 + 3 = 8.
  czasEmotaRozmowy = now + m / 2 + m / 3;
  czasRozmowy = now + m;
  if (kind == "prezent") {
    if (item->wskaznik) {
      const std::string& typ = item->wskaznik->typP;
      rodzajRozmowy = kind + " " + typ;
      // The receiver gets the mirrored state with its own timers. It has to be in "rozmawia" too,
      // because AKCJA_2_rozmawia breaks off a talk whose partner is in another state.
      if (auto partner = dPrzedmiot.as<TKucyk>()) {
        partner->rodzajRozmowy = "obdarowywany " + typ;
        partner->dPrzedmiot = weak_from_this().lock();
        partner->akcja = "noaction";
        partner->akcja2 = "rozmawia";
        partner->emotRozmowy.reset();
        const int later = minuteStamp();
        partner->czasEmotaRozmowy = later + m / 2 + m / 3;
        partner->czasRozmowy = later + m;
        partner->pokazEmotaRozmowy();
      }
    }
  }
  pokazEmotaRozmowy();
  return 0;
}

// An emote already in place is kept, which is why rozpocznijRozmowe resets the pointer first. The
// picture comes from the acquaintance record; for a partner without one typ stays 0.
int TKucyk::pokazEmotaRozmowy() {
  if (emotRozmowy) return 0;
  auto e = std::make_shared<TZachcianka>();
  e->typ = 0;
  if (const auto partner = dPrzedmiot.as<TKucyk>(); partner && znajomy(partner))
    if (const auto rec = TZnajomosc::getByKucyk(*this, partner.get()))
      e->typ = rec->updateEmotyRozmowy(*this, rodzajRozmowy);
  e->emot = 1;
  e->gadanie = 1;
  e->k = 0;
  e->b = 0;
  e->db = 1;
  e->scale = 0;
  e->dscale = 1;
  e->nad_glowa = 1;
  e->x = screenx;
  e->y = 0;
  e->dy = 30;
  e->ys = screeny;
  e->zanika = 0;
  emotRozmowy = e;
  e->update();
  return 0;
}

// Only turns the emote towards fading. The pointer is kept so that firstUpdate can go on updating
// it until the fade has played out.
int TKucyk::ukryjEmotaRozmowy() {
  if (!emotRozmowy) return 0;
  TZachcianka& e = *emotRozmowy;
  e.zanika = 1;
  e.b = 1;
  e.db = 0;
  e.scale = 1;
  e.dscale = 2;
  e.nad_glowa = 1;
  e.y = 30;
  e.dy = 30;
  e.ys = screeny;
  return 0;
}

// Two deadlines run here: the earlier one silences the emote, the later one ends the talk with
// flag 1, which records it. Losing the partner ends it with flag 0.
int TKucyk::AKCJA_2_rozmawia() {
  akcja = "noaction";
  obrocDoObiektu();
  anim_time = 0;
  const auto partner = dPrzedmiot.as<TKucyk>();
  // The partner was taken away from the talk: it ends without effect.
  if (!partner) {
    zakonczRozmowe(0);
    return 0;
  }
  const int now = minuteStamp();
  // The partner's tasks may have been cleared, emote and all.
  if (now > czasEmotaRozmowy && emotRozmowy) emotRozmowy->gadanie = 0;
  // The pony's own timer is tested before the partner's state. When both timers run out in one
  // frame, the first pony to finish has already left "rozmawia", yet the second still counts as
  // having finished its talk.
  if (now > czasRozmowy) zakonczRozmowe(1);
  // zakonczRozmowe changes akcja2, so testing it again keeps a talk that has just ended from being
  // ended twice.
  if (akcja2 == "rozmawia" && (partner->akcja != "noaction" || partner->akcja2 != "rozmawia"))
    zakonczRozmowe(0);
  return 0;
}

// A non-zero flag writes the talk into the acquaintance records; zero only cleans up. The emote
// and the tutorial steps are handled either way.
int TKucyk::zakonczRozmowe(int flag) {
  std::cout << "KONCZENIE ROZMOWY: " << imie << '\n';
  if (emotRozmowy) ukryjEmotaRozmowy();
  if (tutorialPupil(*this)) {
    if (WorldTime->krokTutoriala == 3) {
      WorldTime->krokTutoriala = 5;
      WorldTime->czasTutoriala = plat::millis();
    }
    if (WorldTime->krokTutoriala == 7) {
      WorldTime->krokTutoriala = 8;
      WorldTime->czasTutoriala = plat::millis() + 1000;
    }
  }
  if (flag != 0) {
    czasRozmowy = 0;
    akcja2 = "noaction";
    const auto self = weak_from_this().lock();
    if (const auto partner = dPrzedmiot.as<TKucyk>(); partner && self) {
      const auto mine = TZnajomosc::getByKucyk(*this, partner.get());
      // With a partner whose obcy is 1 and who is already known, both sides' existing records get
      // the talk, each with its own pony's kind.
      if (mine && partner->obcy == 1) {
        mine->rozmowa(*this, rodzajRozmowy);
        if (auto theirs = TZnajomosc::getByKucyk(*partner, this))
          theirs->rozmowa(*partner, partner->rodzajRozmowy);
      } else if (!mine && (obcy == 1 || partner->obcy == 1)) {
        dodajZnajomego(partner);
      } else if (obcy == 0 && partner->obcy == 0) {
        if (mine) mine->rozmowa(*this, rodzajRozmowy);
        // The partner's record is created before it is looked up, so a new acquaintance is
        // credited with this very talk.
        if (!partner->znajomy(self)) partner->dodajZnajomego(self);
        if (auto theirs = TZnajomosc::getByKucyk(*partner, this))
          theirs->rozmowa(*partner, partner->rodzajRozmowy);
      }
    }
  }
  czasRozmowy = 0;
  // Cleared only now because the records above still read the kind.
  rodzajRozmowy.clear();
  // In the tutorial a pony with obcy 0 is left in a state of its own. No row of the sub-action
  // tables in kucyk_update.cpp matches it, so the dispatch there leaves it standing.
  akcja2 = WorldTime && WorldTime->warunek == 4 && obcy == 0 ? "skonczylemRozmowe" : "noaction";
  dPrzedmiot.reset();
  return 0;
}

// Does not look for an existing record, so callers must make sure the pony is not known yet.
int TKucyk::dodajZnajomego(const std::shared_ptr<TKucyk>& other) {
  auto zn = std::make_shared<TZnajomosc>();
  zn->kucyk = other;
  zn->stan = 5;
  // One number out of a hundred, and only between ponies of different plec, starts the record at
  // 10 instead of 5 and raises wish 10.
  if (plat::randInt(1, 100) == 20 && other && other->plec != plec) {
    zn->stan = 10;
    zachcianka(10);
  }
  if (tutorialPupil(*this) && WorldTime->krokTutoriala == 4) {
    WorldTime->krokTutoriala = 5;
    WorldTime->czasTutoriala = plat::millis() + 1000;
  }
  listaZnajomych.push_back(zn);
  return 0;
}

// Compares the pony objects themselves, not their names; empty records are skipped.
int TKucyk::znajomy(const std::shared_ptr<TKucyk>& other) const {
  for (const auto& zn : listaZnajomych)
    if (zn && zn->kucyk == other) return 1;
  return 0;
}
