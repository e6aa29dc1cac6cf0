/*
 * Empties the globals through which one game could reach into the next. Three helpers each clear
 * one layer (windows and effects, farm and ponies, world), and resetGame runs them in that order,
 * stopping at the level asked for. The window, clock and rain objects themselves stay; only what
 * they hold is let go.
 */
#include "profiles/game_reset.h"

#include <memory>

#include "economy/konstrukt.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/stawiacz.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "park/park.h"
#include "park/wesele.h"
#include "ponies/kucyk.h"
#include "ponies/look_cache.h"
#include "ponies/podreczne_menu.h"
#include "ponies/statystyki.h"
#include "ponies/wybieranie_jedzenia.h"
#include "shell/strzalka.h"
#include "town/panel_rozmowy.h"
#include "world/deszcz.h"
#include "world/gazeta.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace {

void resetScreens() {
  wyczyscEfekty();
  if (mouse) {
    mouse->obiektPod.reset();
    mouse->obj.reset();
  }
  if (statystyki) statystyki->kucyk.reset();
  if (podreczneMenu) podreczneMenu->kucyk.reset();
  if (wybierzJedzenie) wybierzJedzenie->kucyk.reset();
  if (panelRozmowy) {
    panelRozmowy->kuc1.reset();
    panelRozmowy->kuc2.reset();
  }
  if (konstrukt) konstrukt->clear();
}

}  // namespace

// Without an earlier farm the two fields keep the values TFarma's constructor gives them.
void nowaFarma() {
  auto next = std::make_shared<TFarma>();
  if (farma) {
    next->podlewanieMain = farma->podlewanieMain;
    next->nawozenieMain = farma->nawozenieMain;
  }
  // Replaced only after the copying above, since this lets go of the old farm.
  farma = next;
}

namespace {

void resetFarm() {
  if (stawiacz) stawiacz->oczyscWszystko();
  // The tutorial's arrows point at the old game's places and ponies.
  listaStrzalek.clear();
  wyczyscKucyki();
  if (farma) farma->oczysc();
  // The next farm's ponies read their pictures as they are now on the disk.
  lookCache().clear();
}

void resetWorld() {
  if (WorldTime) {
    WorldTime->kucScenario.reset();
    WorldTime->kucykGracza.reset();
    WorldTime->kucykPomocnik.reset();
    // The calendar's entries stay and lose only their couples; a day may be null.
    for (auto& d : WorldTime->dzien)
      if (d) {
        d->kuc1.reset();
        d->kuc2.reset();
      }
  }
  listaSlubow.clear();
  if (Deszcz) {
    Deszcz->gestosc = 0;
    Deszcz->lifeTime = 0;
    Deszcz->maxLifeTime = 0;
    Deszcz->zanika = 0;
  }
  // Drops and splashes sit in lists of their own, so zeroing Deszcz's numbers does not remove
  // them.
  listaKropli.clear();
  listaRozpryskow.clear();
  // The park's clouds are its own weather: no game replaces them.
  if (park) park->kucyk.reset();
  if (wesele) {
    wesele->kucyk.reset();
    wesele->mlodyKucyk1.reset();
    wesele->mlodyKucyk2.reset();
  }
  if (gazeta) {
    gazeta->kuc1.reset();
    gazeta->kuc2.reset();
  }
}

}  // namespace

// Levels add up: Reset::Farm runs resetScreens and resetFarm, then returns before resetWorld.
void resetGame(Reset level) {
  resetScreens();
  if (level == Reset::Screens) return;
  resetFarm();
  if (level == Reset::Farm) return;
  resetWorld();
}
