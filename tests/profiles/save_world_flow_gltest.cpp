// A player books a wedding, the sky clouds over and rain is due this hour; the game is saved
// from the game menu. At the next start the resumed game has the same money, date, calendar,
// paper, forecast, clouds, quest schedule and weddings, and the rain falls.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "farm/chmura.h"
#include "farm/farma.h"
#include "foundation/wallet/kasa.h"
#include "platform/fs.h"
#include "ponies/kucyk.h"
#include "profiles/save_blocks.h"
#include "shell/game_menu.h"
#include "shell/main_menu.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "support/game_process.h"
#include "support/profile_flow.h"
#include "support/temp_dir.h"
#include "world/deszcz.h"
#include "world/gazeta.h"
#include "world/questy.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace save_world_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;
using profileflow::holds;
using profileflow::note;
using profileflow::read;
using profileflow::run;
using profileflow::saveOf;

std::string id(const std::shared_ptr<TKucyk>& k) { return k ? k->stworzId() : "-"; }

// The world a save keeps, as text: what the second start must find again.
std::string world() {
  std::ostringstream o;
  o << "cash " << KasaGracza->cash << "\n";
  const TWorldTime& t = *WorldTime;
  o << "date " << t.day << "." << t.month << "." << t.year << " " << t.g << ":" << t.m
    << " weekday " << t.licznikTygodnia << " first " << t.startowyDzienMiesiaca << "\n";
  for (const auto& d : t.dzien) {
    o << "day " << d->rodzajKonkursu << " " << d->nrDnia << " " << d->godzinaK << " "
      << d->odbyloSie;
    for (int v : d->spektakl) o << " " << v;
    for (int v : d->nagroda) o << " " << v;
    o << " " << id(d->kuc1) << " " << id(d->kuc2) << "\n";
  }
  int n = 0;
  for (const auto& item : gazeta->listaInformacji) {
    if (++n > 2 || !item) break;
    o << "news " << item->tytul << "|" << item->tresc << "|" << item->info << "|" << item->rodzaj;
    for (const auto& m : item->miejsce) o << "|" << m;
    o << "\n";
  }
  for (const auto& f : gazeta->listaOfertPracy)
    if (f)
      o << "offer " << f->galaz << " " << f->stopien << " " << f->id << " " << f->zaklad << "|"
        << f->tekst << "|" << f->tytul << "\n";
  o << "forecast " << gazeta->czyChmurka << " " << gazeta->godzinaChmur << " " << gazeta->czasChmur
    << " " << gazeta->gestoscChmur << " " << gazeta->czyDeszcz << " " << gazeta->godzinaDeszczu
    << " " << gazeta->czasTrwania << "\n";
  for (const auto& c : farma->listaChmur)
    o << "cloud " << c->speed << " " << c->r << " " << c->x << " " << c->y << " " << c->nrImg << " "
      << c->stan << " " << c->lifeTime << " " << c->a << " " << c->opoznienie << "\n";
  o << "quests " << questyD->nastepny;
  for (const auto& q : questyD->listaZdazen)
    if (q) o << " " << q->typ;
  o << "\n";
  for (const auto& w : listaSlubow) {
    o << "wedding " << id(w->kuc1) << " " << id(w->kuc2) << " " << w->jedzenie << " " << w->miejsce
      << " " << w->muza << " " << w->zaliczony << " " << w->dataSlubu.day << "."
      << w->dataSlubu.month << "." << w->dataSlubu.year;
    for (const auto& g : w->listaZaproszonych) o << " " << id(g);
    o << "\n";
  }
  for (const auto& k : listaKucykow)
    if (k->obcy == 0) o << "happiness " << id(k) << " " << k->Cechy[4] << "\n";
  return o.str();
}

std::string worldFile() { return myDocsFolder + "/world-at-save.txt"; }

// The ponies go through the save as their names, places, owners and happiness, so that
// the references to them resolve after the load; every full save also keeps the world it
// wrote.
void setUpSaves() {
  saveSteps().zapiszKucyki = [](SaveState& s) {
    int n = 0;
    for (const auto& k : listaKucykow) {
      const std::string group = "Profile::Kucyki::Kucyk_" + std::to_string(n);
      s.out.group("Profile::Kucyki", "Kucyk_" + std::to_string(n++));
      s.out.text(group, "imie", k->imie);
      const float values[] = {k->x, k->z, k->xr, k->yr, k->zr, float(k->obcy), k->Cechy[4]};
      for (int i = 0; i < 7; ++i) s.out.number(group, "v", values[i], i);
    }
  };
  saveSteps().wczytajKucyki = [](LoadState& s) {
    for (int n = 0; n < s.liczbaKucykow; ++n) {
      const std::string group = "Profile::Kucyki::Kucyk_" + std::to_string(n);
      auto k = std::make_shared<TKucyk>();
      k->imie = s.in.text(group, "imie");
      k->x = s.in.real(group, "v", 0, 0);
      k->z = s.in.real(group, "v", 0, 1);
      k->xr = s.in.real(group, "v", 0, 2);
      k->yr = s.in.real(group, "v", 0, 3);
      k->zr = s.in.real(group, "v", 0, 4);
      k->obcy = s.in.number(group, "v", 0, 5);
      k->Cechy[4] = s.in.real(group, "v", 0, 6);
      listaKucykow.push_back(k);
    }
  };
  saveSteps().wczytajRelacje = nullptr;
  saveSteps().wczytajKucScenario = nullptr;
  // The world as the save sees it, kept beside the save for the next start.
  saveSteps().zapiszSluby = [](SaveState& s) {
    zapiszSluby(s);
    testutil::writeFile(worldFile(), world());
  };
}

// ---- first start -----------------------------------------------------------------

void firstStart() {
  profileflow::countFrame();
  if (run.stage > 0) gameprocess::stepClock(run.stage == 2 ? 100 : 17);
  if (gameprocess::leaveCreator()) return;
  if (tutorial && tutorial->fade > 0) {
    if (run.frames % 10 == 0) tap(13);
    return;
  }
  switch (run.stage) {
    case 0:
      gameprocess::useSteppedClock();
      run.stage = 1;
      break;
    case 1:
      if (gameprocess::newGameStep() && farma && farma->wPetli == 1) run.stage = 2;
      break;
    case 2:
      if (++run.wait < 60) break;
      {
        // The player's mare marries a neighbour with another as the guest; clouds and rain
        // come this hour.
        std::vector<std::shared_ptr<TKucyk>> cast(listaKucykow.begin(), listaKucykow.end());
        if (cast.size() >= 3) WorldTime->slub(cast[0], cast[1], {cast[2]}, 1, 2, 3);
        note("booked=" + std::to_string(listaSlubow.size()));
        gazeta->czyChmurka = 1;
        gazeta->godzinaChmur = WorldTime->g;
        gazeta->gestoscChmur = 2;
        gazeta->czasChmur = 240;
        farma->zachmurzenie();
        gazeta->czyDeszcz = 1;
        gazeta->godzinaDeszczu = WorldTime->g;
        gazeta->czasTrwania = 90;
      }
      run.stage = 3;
      break;
    case 3:
      if (profileflow::saveFromFarmStep()) {
        note(std::string("saved=") + (holds(saveOf("Ann.prof"), "sluby{") ? "1" : "0"));
        run.stage = 6;
      }
      break;
    default:
      gameprocess::quitFromFarmStep();
      break;
  }
}

// ---- second start ----------------------------------------------------------------

void secondStart() {
  profileflow::countFrame();
  switch (run.stage) {
    case 0: {
      // The start-up check has resumed the saved game.
      const std::string saved = read(worldFile()), now = world();
      note(std::string("same=") + (!saved.empty() && saved == now ? "1" : "0"));
      if (saved != now)
        std::fprintf(stderr, "saved:\n%s\nresumed:\n%s\n", saved.c_str(), now.c_str());
      note(std::string("rain=") + (Deszcz && Deszcz->gestosc > 0 ? "1" : "0"));
      tap(27);
      run.stage = 1;
      break;
    }
    default:
      // Escape again answers the save question with no.
      if (++run.wait == 5) tap(27);
      break;
  }
}

TEST(SaveWorldFlow, AResumedGameHasItsCalendarPaperSkyAndWeddings) {
  profileflow::expectTwoStarts(firstStart, "booked=1 saved=1", secondStart, "same=1 rain=1",
                               setUpSaves);
}

}  // namespace

}  // namespace save_world_flow_gltest
