// One race: the runners made and placed in their lanes, the countdown, the lap each runner
// follows, jumps, the finish and its places, the injury, the result and the way out.
#include <algorithm>
#include <cmath>
#include <vector>

#include "contests/opusc_konkurs.h"
#include "contests/rezultat_wyscigu.h"
#include "contests/stoper.h"
#include "contests/tutoriale.h"
#include "contests/wyscigi.h"
#include "engine3d/entity.h"
#include "engine3d/procedural.h"
#include "farm/wspolne_rysowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/floating_text.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/clock.h"
#include "platform/convert.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "ponies/awatar.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/manager_3d.h"
#include "shell/pause.h"
#include "town/info_choroby.h"
#include "world/gazeta.h"
#include "world/world_time.h"

namespace {

using plat::keys::kEscape;
using plat::keys::kU;
constexpr int kKeyF1 = 112;

// A copy to loop over, so that the calls made for each runner may change the list itself.
std::vector<std::shared_ptr<TKucyk>> runnersOf(const std::list<std::shared_ptr<TKucyk>>& list) {
  return {list.begin(), list.end()};
}

// Sets body, tail and mane to the same animation time so that they stay in step; a part the pony
// lacks is skipped.
void poseAt(const TKucyk& k, float t) {
  for (const auto& part : {k.mesh, k.ogon, k.grzywa})
    if (part) SetAnimTime(part, t, 0);
}

}  // namespace

// ---- the way in and out ----

int TWyscigi::start(const std::shared_ptr<TKucyk>& pony) {
  // Runs the whole race and returns when it is over or abandoned. daneStartowe already shows the
  // rules, so the frames below begin after that window has closed. daneWychodzace must follow on
  // every way out, since it puts the pony back.
  if (!pony) return 0;
  daneStartowe(pony);
  globalMusicStop();
  if (globalSnd) {
    // Both channels are emptied because the code below and kucykGraczaDobiegl take an empty
    // channel as the sign that their sound has not been started in this race.
    globalSnd->chn[0].reset();
    globalSnd->chn[2].reset();
    globalSnd->play(16, nullptr, 0);
  }
  playMusic();
  bool leave = false;
  modal::dropEarlierInput();
  while (!leave) {
    modal::beginFrame();
    if (mouse) mouse->update();
    update();
    TLecacyTekst::updateAll();
    const int id = butt ? butt->State() : 0;
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (globalSnd) {
      // Channel 0 sounds from the start signal until the fourth place is taken, that is, until the
      // last of the four runners is in.
      if (wystartowali == 1 && !globalSnd->chn[0] && !czwarteMiejsce)
        globalSnd->chn[0] = globalSnd->play(13, nullptr, 0);
      else if (czwarteMiejsce && globalSnd->chn[0])
        stopSound(globalSnd->chn[0]);
    }
    if (plat::keyHit(kU) > 0) siatka = siatka == 0 ? 1 : 0;
    if (koniecWyscigu == 1) leave = true;
    // The question about leaving is asked only after Escape or the return button, and not when the
    // race has already ended by itself. Any answer but 1 lets the race go on.
    if (!leave && (plat::keyHit(kEscape) > 0 || id == 1) && opuscKonkurs("WYSCIG") == 1)
      leave = true;
    if (plat::keyHit(kKeyF1) > 0) makescreenshot();
    checkSusp();
  }
  if (globalSnd) globalSnd->stop(0);
  globalMusicStop();
  daneWychodzace();
  return 0;
}

// Prepares a race in a fixed order. The pony's position and rotation are saved before
// przygotujZawodnikow moves it to its lane; otherwise daneWychodzace would put it back on the
// track instead of where it stood.
int TWyscigi::daneStartowe(const std::shared_ptr<TKucyk>& pony) {
  kucyk = pony;
  if (!kucyk->mesh && kucykManager) kucykManager->init3d(kucyk, 0.3f);
  kucyk->lokalizacja = "WYSCIG";
  updateAvatar();
  xxx = kucyk->x;
  yyy = kucyk->y;
  zzz = kucyk->z;
  xxr = kucyk->xr;
  yyr = kucyk->yr;
  zzr = kucyk->zr;
  pierwszeMiejsce.reset();
  drugieMiejsce.reset();
  trzecieMiejsce.reset();
  czwarteMiejsce.reset();
  koniecWyscigu = 0;
  stoper = std::make_shared<TStoper>();
  stoper->setXY(710, 10);
  zwolnijPoprzedni();
  przygotujTor();
  przygotujZawodnikow();
  centrujNaKuca(kucyk);
  // Centring may have moved the view, so each runner's screen point is worked out again.
  for (const auto& k : runnersOf(listaUczestnikow)) {
    if (!k) continue;
    k->updateWorldPosition();
    k->makeScreenCoords();
  }
  {
    // The countdown's clock is already set when the rules open. If they stay up for more than a
    // second, the first frame after them counts from 4 to 3 at once.
    TWyscigiTutorial rules;
    rules.start();
  }
  nastapiloZlamanie = 0;
  return 0;
}

// The countdown begins at 4 and drops by one whenever a second has passed, so the runners are sent
// off on the fourth drop.
int TWyscigi::przygotujTor() {
  wCentrujNaPozycje(2000, 0);
  czas1 = static_cast<float>(plat::millis());
  czas2 = czas1 + 1000;
  wystartowali = 0;
  odliczanie = 4;
  TObiektPlotka::zerujAll();
  return 0;
}

// Puts the pony back and books the race. This also runs after an abandoned race, so that one costs
// the 50 points of Cechy[2] and counts as a start too.
int TWyscigi::daneWychodzace() {
  if (!kucyk) return 0;
  kucyk->x = xxx;
  kucyk->y = yyy;
  kucyk->z = zzz;
  kucyk->xr = xxr;
  kucyk->yr = yyr;
  kucyk->zr = zzr;
  kucyk->akcja = "noaction";
  kucyk->UstawCechyKucyka(kucyk->Cechy[2] - 50, 2);
  koniecWyscigu = 0;
  kucyk->udzialWyscigi = plat::add32(kucyk->udzialWyscigi, 1);
  if (pierwszeMiejsce == kucyk) kucyk->WygraneWyscigi = plat::add32(kucyk->WygraneWyscigi, 1);
  kucyk->path.clear();
  // A pony hurt in the race goes to the hospital. Any other returns to the farm, with a 1 in 15
  // chance of kontuzja.
  if (nastapiloZlamanie == 1) {
    kucyk->lokalizacja = "SZPITAL";
    kucyk->akcja2 = "szpital";
  } else {
    kucyk->lokalizacja = "FARMA";
    if (plat::randInt(1, 15) == 1) kucyk->kontuzja();
  }
  return 0;
}

// Called by daneStartowe and again by przygotujZawodnikow; the list is emptied at the end, so the
// second call normally finds nothing to do.
void TWyscigi::zwolnijPoprzedni() {
  for (const auto& k : listaUczestnikow) {
    // The game's own ponies keep their models; the rivals were made for that race only.
    if (!k || std::find(listaKucykow.begin(), listaKucykow.end(), k) != listaKucykow.end())
      continue;
    // A runner has three model parts, so the fourth argument is an empty one.
    TKucyk::EntityPtr none;
    awatar::zwolnij(k->mesh, k->grzywa, k->ogon, none);
  }
  listaUczestnikow.clear();
}

// ---- each frame ----

int TWyscigi::update() {
  // The view follows the player's pony only until it has a place.
  if (kucykGraczaDobiegl() == 0) centrujNaKuca(kucyk);
  UpdateWorld(1);
  if (stoper) stoper->update();
  TObiektPlotka::updateAll();
  czas1 = static_cast<float>(plat::millis());
  // One step of the countdown for each second passed. After the start odliczanie rests at -1: each
  // later step makes it -2 and the next line sets it back, so it never reaches 0 again.
  if (czas1 > czas2 && koniecWyscigu == 0) {
    --odliczanie;
    if (odliczanie == -2) odliczanie = -1;
    czas2 = czas1 + 1000;
    // Counted up: 3 shows "1", 2 "2", 1 "3" and 0 the start picture.
    const std::shared_ptr<plat::Image> images[4] = {cztery, trzy, dwa, jeden};
    if (odliczanie >= 0 && odliczanie <= 3)
      TLecacyTekst::dodajTekst("", widokX() + 400, 400, 1, 1, 255, 0, 255, -50, nullptr,
                               images[odliczanie], 1);
    // The routes are handed out at the moment the start picture appears, which is also when the
    // stopwatch starts.
    if (odliczanie == 0) trasaKucykow();
  }
  // The result comes as soon as the player's pony has a place, even if rivals are still running.
  // koniecWyscigu keeps it from coming twice, and also keeps it away after zlamanie has ended the
  // race.
  if (kucykGraczaDobiegl() == 1 && koniecWyscigu == 0) {
    TObiektPlotka::ukryjAll();
    rezultatWyscigu();
  }
  if (odliczanie == 0) {
    wystartowali = 1;
    odliczanie = -1;
  }
  return 0;
}

// Either button makes the player's pony jump, unless it is already jumping. With both pressed in
// one frame, the first jump sets akcja2 and so blocks the second.
int TWyscigi::pointAndClick() {
  if (kucyk && mouse) {
    if (mouse->leftPressed != 0 && kucyk->akcja2 != "skok") skacz(kucyk);
    if (mouse->rightPressed != 0 && kucyk->akcja2 != "skok") skacz(kucyk);
  }
  updateWskaznikMyszy();
  return 0;
}

int TWyscigi::updateWskaznikMyszy() { return 0; }

// The first runner whose 60-pixel box holds the pointer. With screenx 400 the pointer must be at
// 371 to 429, as the edges do not count. The player's pony is first in the list and wins where
// boxes overlap.
std::shared_ptr<TKucyk> TWyscigi::_kliknietyKucyk() {
  if (!mouse) return nullptr;
  for (const auto& k : listaUczestnikow)
    if (k && k->screenx - 30 < mouse->x && mouse->x < k->screenx + 30 && k->screeny - 30 < mouse->y &&
        mouse->y < k->screeny + 30)
      return k;
  return nullptr;
}

// ---- the runners ----

int TWyscigi::przygotujZawodnikow() {
  zwolnijPoprzedni();
  const int stamp = WorldTime ? WorldTime->liczbaMinut() : 0;
  for (int j = 0; j < 3; ++j) {
    auto k = std::make_shared<TKucyk>();
    const int tail = plat::randInt(0, 4), mane = plat::randInt(0, 3);
    if (c3d && c3d->kucyk) {
      k->mesh = CopyEntity(c3d->kucyk, nullptr);
      const auto& t = c3d->ogony[static_cast<std::size_t>(tail)];
      const auto& m = c3d->wlosy[static_cast<std::size_t>(mane)];
      if (t) k->ogon = CopyEntity(t, nullptr);
      if (m) k->grzywa = CopyEntity(m, nullptr);
      // Tail and mane are tied to the body so that they move with it.
      for (const auto& part : {k->ogon, k->grzywa})
        if (part) part->AddParent(k->mesh);
    }
    k->zmienTextureOgona(plat::randInt(0, 7));
    k->zmienTextureWlosow(plat::randInt(0, 7));
    k->aktywnaTexturaBody = plat::randInt(0, 7);
    k->updateTextury();
    if (k->mesh) ScaleEntity(k->mesh, 0.3f, 0.3f, 0.3f, 0);
    k->x = 0;
    k->y = 0;
    // The rivals stand at z -360, -110 and 140. With the player's pony at -610 the four lanes are
    // 250 apart.
    k->z = static_cast<float>(250 * j - 360);
    k->xr = 0;
    k->yr = 360;
    k->zr = 0;
    k->dX = 0;
    k->dZ = static_cast<int>(k->z);
    // The rivals' speeds are 1.8, 1.88 and 1.96, each above the 1.7 given to the player's pony
    // below.
    k->szybkosc = 1.8f + 0.08f * static_cast<float>(j);
    k->makeScreenCoords();
    // The grid cell comes from the track point, which is the screen point plus the view's edge, so
    // makeScreenCoords has to run first. With rz at 15, track x 2100 is cell 140.
    k->xva = (k->screenx + widokX()) / rz;
    k->yva = (k->screeny + widokY()) / rz;
    k->imie = std::to_string(j);
    k->wiek = 30;
    k->skalujKucykaZgodnieZWiekiem();
    for (const auto& part : {k->mesh, k->ogon, k->grzywa})
      if (part) part->ShowEntity();
    // Not yet past the turn mark, so crossing the finish box does not count.
    k->minal = 0;
    k->lokalizacja = "WYSCIG";
    k->przyspieszenie = 0;
    k->czasKucyka = stamp + 1;
    k->listaZachcianek.clear();
    k->updateWorldPosition();
    k->makeScreenCoords();
    k->anim_time = 10;
    poseAt(*k, 10);
    listaUczestnikow.push_back(k);
  }
  if (kucyk) {
    // The player's pony keeps its own looks and age; only position, speed and race state are set.
    auto& k = *kucyk;
    k.przyspieszenie = 0;
    k.z = -610;
    k.x = 0;
    k.szybkosc = 1.7f;
    k.dX = 0;
    k.dZ = -610;
    k.yr = 360;
    k.path.clear();
    k.minal = 0;
    k.updateWorldPosition();
    k.makeScreenCoords();
    k.lokalizacja = "WYSCIG";
    k.anim_time = 10;
    poseAt(k, 10);
    listaUczestnikow.push_front(kucyk);
  }
  return 0;
}

// Gives each runner its nine-point lap in track pixels. B is the height of its own lane, and i,
// its place in the order, widens the curve: the second point is x 3400, B + 420 for the first
// runner and x 3520, B + 450 for the third. The first point lies past kTurnMark, and the last
// stretch, from about 1330 to 2600, crosses the finish box's width.
int TWyscigi::trasaKucykow() {
  int i = 0;
  for (const auto& k : runnersOf(listaUczestnikow)) {
    if (!k) continue;
    k->path.clear();
    k->makeScreenCoords();
    const int B = k->screeny + widokY();
    const int nodes[9][2] = {{2700 + 30 * i, B},
                             {3400 + 60 * i, B + 420 + 15 * i},
                             {3365 + 60 * i, B + 1280 + 90 * i},
                             {2670 + 50 * i, B + 1650 + 110 * i},
                             {1120 - 30 * i, B + 1640 + 110 * i},
                             {580 - 60 * i, B + 1280 + 90 * i},
                             {600 - 60 * i, B + 420 + 20 * i},
                             {1330 - 30 * i, B - 10},
                             {2600, B}};
    for (const auto& n : nodes) k->addNodeLast(static_cast<float>(n[0]), static_cast<float>(n[1]));
    k->setDest(ox, osx, oy, osy);
    // A racer turns at once to its next node.
    k->akcja = "wyscig";
    k->makeDestDir();
    k->lokalizacja = "WYSCIG";
    ++i;
  }
  if (stoper) {
    // Set to zero before it starts, so the time counts from the start signal.
    stoper->zeruj();
    stoper->start();
  }
  return 0;
}

// With flag 0 only the runners' Update is left out; places, the drawing queue, clicks and the
// frame's pulse still run.
int TWyscigi::UpdateWorld(int flag) {
  for (const auto& k : runnersOf(listaUczestnikow)) {
    if (!k) continue;
    if (flag != 0) k->Update("");
    if (k->akcja2 != "ukonczylWyscig") sprawdzPozycje(k);
    // Layer 2 exists only when the buffer has more than two layers. The runner's h is added to its
    // y, so a jump shifts the point it is queued at.
    if (zBuffer && zBuffer->ileWarstw > 2)
      zBuffer->addObject(2, k, k->screenx,
                         static_cast<int>(static_cast<float>(k->screeny) + k->h), 0);
  }
  // The avatar in the corner copies the animation time of the player's pony, so both show the same
  // pose.
  if (kucyk)
    for (const auto& part : {mesh, grzywa, ogon})
      if (part) SetAnimTime(part, kucyk->anim_time, 0);
  pointAndClick();
  pulsujRamke(alfaRamki, kierunek);
  return 0;
}

// Returns 1 while the pony holds none of the four places. A null pony equals any place still
// empty, so it gives 0 until all four are taken.
int TWyscigi::nieMaKuca(const std::shared_ptr<TKucyk>& pony) {
  return pony != pierwszeMiejsce && pony != drugieMiejsce && pony != trzecieMiejsce &&
                 pony != czwarteMiejsce
             ? 1
             : 0;
}

// Gives the pony the first empty place, so the order of the calls is the order of finishing. A
// pony that already has a place does not get another.
int TWyscigi::wolnemiejsce(const std::shared_ptr<TKucyk>& pony) {
  if (nieMaKuca(pony) == 0) return 0;
  for (auto* place : {&pierwszeMiejsce, &drugieMiejsce, &trzecieMiejsce, &czwarteMiejsce})
    if (!*place) {
      *place = pony;
      break;
    }
  return 0;
}

// Finishing takes two steps: first past x 2300, which sets minal, then into the finish box. A
// runner at x 2100, y 300 with minal 0 is ignored; after it has been at 2301 the same point
// finishes its race.
int TWyscigi::sprawdzPozycje(const std::shared_ptr<TKucyk>& pony) {
  if (!pony) return 0;
  const int X = pony->screenx + widokX(), Y = pony->screeny + widokY();
  if (X > kTurnMark && pony->minal == 0) pony->minal = 1;
  if (kFinishLeft < X && X < kFinishRight && kFinishTop < Y && Y < kFinishBottom &&
      pony->minal == 1) {
    pony->minal = 0;
    // skacz can replace "ukonczylWyscig" with "skok", so this test alone would not stop a second
    // finish; wolnemiejsce checks the places themselves as well.
    if (pony->akcja2 != "ukonczylWyscig") wolnemiejsce(pony);
    pony->akcja2 = "ukonczylWyscig";
    if (pony == kucyk && stoper) stoper->stop();
  }
  return 0;
}

// Starts a jump unless the clock has yet to pass the pony's czasSkoku. Callers test for a jump in
// progress themselves.
int TWyscigi::skacz(const std::shared_ptr<TKucyk>& pony) {
  if (!pony) return 0;
  if (!(static_cast<float>(plat::millis()) > pony->czasSkoku)) return 0;
  pony->akcja2 = "skok";
  pony->anim_time = 105;
  pony->adh = 4.5f;
  bool heard = pony == kucyk;
  // A rival's jump is heard only when it is less than 400 screen pixels from the player's pony. At
  // 240 across and 320 down the distance is exactly 400, so it stays silent.
  if (!heard && kucyk) {
    const double dx = pony->screenx - kucyk->screenx, dy = pony->screeny - kucyk->screeny;
    heard = std::sqrt(dx * dx + dy * dy) < 400;
  }
  if (heard && globalSnd) globalSnd->play(14, nullptr, 0);
  return 0;
}

// Ends the race through two flags: koniecWyscigu makes start leave its loop and update skip the
// result, and nastapiloZlamanie makes daneWychodzace send the pony to the hospital. The return
// time is 4320 game minutes ahead, which is three days.
int TWyscigi::zlamanie() {
  pokazChorobe();
  nastapiloZlamanie = 1;
  koniecWyscigu = 1;
  if (kucyk && WorldTime) kucyk->czasPowrotu = WorldTime->liczbaMinut() + 4320;
  return 0;
}

int TWyscigi::pokazChorobe() {
  TInfoChoroby notice;
  notice.start(6, kucyk);
  return 0;
}

// Besides answering, it plays the winner's sound. update calls it more than once a frame, and the
// filled channel 2 keeps the sound from being started again while it is held.
int TWyscigi::kucykGraczaDobiegl() {
  if (!kucyk) return 0;
  if (pierwszeMiejsce == kucyk && globalSnd && !globalSnd->chn[2])
    globalSnd->chn[2] = globalSnd->play(17, nullptr, 0);
  return nieMaKuca(kucyk) == 0 ? 1 : 0;
}

int TWyscigi::rezultatWyscigu() {
  int place = 4;
  if (pierwszeMiejsce == kucyk)
    place = 1;
  else if (drugieMiejsce == kucyk)
    place = 2;
  else if (trzecieMiejsce == kucyk)
    place = 3;
  int prize = 0;
  // Prizes are stored from index 0, so place 1 reads nagroda[0]. The fourth place, or a game
  // without WorldTime, gets 0.
  if (place <= 3 && WorldTime) prize = WorldTime->dzisiaj().nagroda[static_cast<std::size_t>(place - 1)];
  pokazWynik(place, prize);
  koniecWyscigu = 1;
  if (kucyk) kucyk->zarobionePieniadze = plat::add32(kucyk->zarobionePieniadze, prize);
  if (gazeta) {
    auto result = std::make_shared<TWynik>();
    result->rodzaj = 1;
    // Every place first gets a rival's name, and then the player's pony overwrites its own. A pony
    // that came fourth therefore does not appear in the newspaper's result.
    for (auto& name : result->miejsce) name = gazeta->rivalName(kucyk ? kucyk->imie : "");
    gazeta->oczyscImiona();
    if (place <= 3 && kucyk) result->miejsce[static_cast<std::size_t>(place - 1)] = kucyk->imie;
    gazeta->wyniki = result;
  }
  return 0;
}

int TWyscigi::pokazWynik(int place, int prize) {
  TRezultatWyscigu window;
  window.start(place, prize, kucyk);
  return 0;
}
