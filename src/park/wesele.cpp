// The wedding party's screen: its entry (a new party or a saved one resumed), its frame
// loop, the hand-over back to the farm, its music and its fade.
#include "park/wesele.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "economy/kupowanie.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "engine3d/entity.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/maski.h"
#include "farm/wspolne_rysowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/places/places.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/floating_text.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/atrakcja.h"
#include "park/info_wesela.h"
#include "park/wesele_gui.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/manager_3d.h"
#include "ponies/pilka.h"
#include "profiles/profile_manager.h"
#include "shell/game_menu.h"
#include "shell/gorne_gui.h"
#include "shell/pause.h"
#include "world/gazeta.h"
#include "world/slub.h"
#include "world/world_time.h"

std::shared_ptr<TWesele> wesele;

namespace {

using plat::keys::kDown;
using plat::keys::kEscape;
using plat::keys::kLeft;
using plat::keys::kRight;
using plat::keys::kSpace;
using plat::keys::kU;
using plat::keys::kUp;
constexpr int kWeseleEdgeStep = 10;

// Today's calendar entry, or null when the day is out of range. Days count from 1 and the array
// from 0, so day 1 reads dzien[0].
std::shared_ptr<TDzien> dzisiaj() {
  if (!WorldTime || WorldTime->day < 1 || WorldTime->day > TWorldTime::kDays) return nullptr;
  return WorldTime->dzien[static_cast<std::size_t>(WorldTime->day - 1)];
}

// Where the wedding's day lies from today: below 0 before it, 0 today, above 0 after it. A
// wedding still waiting for its date lies ahead.
int wzgledemDzisiaj(const TSlub& w) {
  const TData& d = w.dataSlubu;
  if (!WorldTime || d.day == -1) return 1;
  if (d.year != WorldTime->year) return d.year < WorldTime->year ? -1 : 1;
  if (d.month != WorldTime->month) return d.month < WorldTime->month ? -1 : 1;
  // The stored day is offset by the month's first weekday: with startowyDzienMiesiaca 2 and today
  // day 5, a stored 6 gives 6 - 2 - 4 = 0, today, and a stored 8 gives 2, two days ahead.
  return d.day - WorldTime->startowyDzienMiesiaca - (WorldTime->day - 1);
}

// a's day comes after b's. Within a month the stored days share the month's first weekday.
bool pozniejszySlub(const TSlub& a, const TSlub& b) {
  const TData &x = a.dataSlubu, &y = b.dataSlubu;
  if (x.year != y.year) return x.year > y.year;
  if (x.month != y.month) return x.month > y.month;
  return x.day > y.day;
}

}  // namespace

TWesele::TWesele()
    : trawa(kTrawaSize, std::vector<int>(kTrawaSize, 0)),
      VA(kVASize, std::vector<int>(kVASize, 0)) {
  maski::walkGridChanged();
}

// The model is copied before it is turned and scaled, so the one held by c3d keeps its own pose
// and size.
int TWesele::setup() {
  if (c3d && c3d->dj) {
    Dj = c3d->dj->CopyEntity(nullptr);
    Dj->RotateEntity(0, 45, 0);
    Dj->ScaleEntity(0.3f, 0.3f, 0.3f);
  }
  glosnik = plat::loadImage("gfx/elements/slub/glosnik.png");
  if (glosnik) glosnik->setHandle(37, 87);
  return 0;
}

int TWesele::setup3d() {
  anim_time = 10;
  if (farma) camera = farma->camera;
  return 0;
}

// Finds the couple and the wedding of a party being resumed. The sources are tried from the surest
// to the weakest and the first hit wins; if none fits, the result is empty.
WeseleDoWznowienia weseleDoWznowienia(const std::shared_ptr<TKucyk>& para1,
                                      const std::shared_ptr<TKucyk>& para2) {
  // The latest wedding with a couple that `fits` takes.
  const auto latest = [](const auto& fits) {
    std::shared_ptr<TSlub> found;
    // The comparison is strict, so of two weddings on the same day the one earlier in the list is
    // kept. Weddings lacking either pony are passed over before the test sees them.
    for (const auto& w : listaSlubow)
      if (w && w->kuc1 && w->kuc2 && fits(*w) && (!found || pozniejszySlub(*w, *found))) found = w;
    return found;
  };
  const auto of = [](const std::shared_ptr<TSlub>& w) {
    return WeseleDoWznowienia{w->kuc1, w->kuc2, w};
  };
  // The party's own couple names its wedding, in saves that stored it held or not.
  if (para1 && para2)
    if (auto w = latest([&](const TSlub& s) {
          // The couple may be stored either way round.
          const bool pair =
              (s.kuc1 == para1 && s.kuc2 == para2) || (s.kuc1 == para2 && s.kuc2 == para1);
          return pair && wzgledemDzisiaj(s) <= 0;
        }))
      return of(w);
  // A party's wedding is held from its start, and no later one begins while the party runs:
  // the calendar may already hold the couple of a later wedding whose day has come.
  if (auto w = latest([](const TSlub& s) { return s.zaliczony == 1 && wzgledemDzisiaj(s) <= 0; }))
    return of(w);
  // Older saves stored 0 for the party's wedding: today's calendar couple, and past midnight
  // the latest wedding whose day has passed.
  if (const auto today = dzisiaj(); today && today->kuc1 && today->kuc2)
    return {today->kuc1, today->kuc2,
            TSlub::getByData(WorldTime->day, WorldTime->month, WorldTime->year)};
  // Strictly below 0: a wedding dated today that is not marked held does not count here.
  if (auto w = latest([](const TSlub& s) { return wzgledemDzisiaj(s) < 0; })) return of(w);
  return {};
}

// Moves each party pony that stands on a blocked cell, or outside the grid, to a free cell. VA
// holds 0 for a free cell, and a cell is rz pixels wide, counted from the map's corner and not
// from the screen's.
int TWesele::naWolneMiejsca() {
  const int vx = ox * 128 + osx, vy = oy * 128 + osy;
  for (const auto& k : Kucyki) {
    if (!k || k->lokalizacja != "WESELE") continue;
    // The cell is worked out from the screen position, so that must be fresh before it is read.
    k->makeScreenCoords();
    const int cx = (k->screenx + vx) / rz, cy = (k->screeny + vy) / rz;
    // The pixel sums are tested as well as the cells because integer division rounds towards zero:
    // with rz at 16, say, -5 / 16 is 0 and would pass for the first cell.
    const bool inside = k->screenx + vx >= 0 && k->screeny + vy >= 0 && cx < kVASize &&
                        cy < kVASize;
    if (inside && VA[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)] == 0) continue;
    // A pony outside the grid starts its search from the nearest edge cell, so the indices stay in
    // range.
    const int sx = std::clamp(cx, 0, kVASize - 1), sy = std::clamp(cy, 0, kVASize - 1);
    const auto cell = wolnyWezelSiatki(VA, kVASize - 1, kVASize - 1, sx, sy, nullptr);
    // With no free cell to be found the pony stays where it is.
    if (!cell) continue;
    // Aims at the middle of the cell: with rz at 16, cell 10 gives map pixel 168, less the view's
    // position to get back to the screen.
    k->x = static_cast<float>(k->screenX2WorldX(cell->x * rz + rz / 2 - vx));
    k->z = static_cast<float>(k->screenY2WorldZ(cell->y * rz + rz / 2 - vy));
    k->dX = plat::trunc32(k->x);
    k->dZ = plat::trunc32(k->z);
    // The old path led from the old spot, so it cannot be followed from the new one.
    k->path.clear();
    k->makeScreenCoords();
    k->updateWorldPosition();
  }
  return 0;
}

// Runs the whole party and returns only when it is over. With resume 0 it sets up a new party from
// the arguments; otherwise it keeps the map, choices and stage already held and only gathers the
// ponies again, ignoring guests, miejsce, jedzenie and muza.
int TWesele::start(const std::shared_ptr<TKucyk>& kuc1, const std::shared_ptr<TKucyk>& kuc2,
                   const std::list<std::shared_ptr<TKucyk>>* guests, int miejsce, int jedzenie,
                   int muza, int resume) {
  dFade = 0;
  if (resume == 0) {
    wybraneJedzenie = jedzenie;
    wybranaMuzyka = muza;
    wybraneMiejsce = miejsce;
    if (gornegui) gornegui->normalGameTime();
    loadmap(plikMapy(miejsce));
    setup3d();
    if (profileManager && profileManager->actProfile)
      profileManager->actProfile->miejsceStartu = "WESELE";
    // The score starts as the sum of the three choices, so 2, 1 and 3 give 6; rockets, confetti
    // and the cake add to it later.
    FAJNOSC = miejsce + jedzenie + muza;
    if (gazeta) {
      gazeta->kuc1 = kuc1;
      gazeta->kuc2 = kuc2;
    }
    // The organiser's list loses the guests who did not come.
    wrzucKucyki(kuc1, kuc2, const_cast<std::list<std::shared_ptr<TKucyk>>*>(guests));
    if (kuc1) weseleCentrujNaKucyka(kuc1);
    // Starts fully veiled and clears towards 0.
    fade = 1;
    dFade = 0;
    celPoFade = 0;
    ustawCechyMlodych(kuc1, kuc2);
    if (kuc1) kuc1->stanCywilny = 1;
    if (kuc2) kuc2->stanCywilny = 1;
    akcja = "START";
    // No pony is selected at first, and until one is, the confetti and centring icons do nothing.
    kucyk.reset();
    // The calendar keeps the couple as well, which weseleDoWznowienia falls back on when no
    // wedding is marked as held.
    if (const auto today = dzisiaj()) {
      today->kuc1 = kuc1;
      today->kuc2 = kuc2;
    }
  } else {
    // The party's list is rebuilt from the full pony list by place alone, so a pony takes part
    // again only if its lokalizacja is still WESELE.
    Kucyki.clear();
    for (const auto& k : listaKucykow)
      if (k && k->lokalizacja == "WESELE") Kucyki.push_back(k);
    for (const auto& k : Kucyki)
      if (!k->mesh && kucykManager) kucykManager->init3d(k, 0.3f);
    // With either of the couple missing, the couple already held is left as it is.
    if (kuc1 && kuc2) {
      mlodyKucyk1 = kuc1;
      mlodyKucyk2 = kuc2;
      if (gazeta) {
        gazeta->kuc1 = kuc1;
        gazeta->kuc2 = kuc2;
      }
    }
    // Ponies are put on free cells before przydzielKuce deals with them.
    naWolneMiejsca();
    przydzielKuce();
  }
  for (int i = 0; i < 26; ++i)
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
  std::puts("Start wesela");
  if (mlodyKucyk1)
    std::printf("znajomi: %d\n", static_cast<int>(mlodyKucyk1->listaZnajomych.size()));
  else
    std::puts("lista null");
  std::fflush(stdout);
  if (globalSnd) globalSnd->stop(0);
  globalMusicStop();
  playMusic();

  places::Stay stay("WESELE");
  // Windows open from inside the frame; what was struck in them stays there.
  modal::Host host;
  modal::dropEarlierInput(modal::HeldKeys::kGoUp);
  for (bool koniec = false; !koniec;) {
    places::enter("WESELE");
    host.frameStart();
    plat::cls();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    if (mouse) mouse->fetchState();
    // This may move the programme on and open an info window in the middle of the frame, which is
    // why the host is set up before the loop.
    update();
    TLecacyTekst::updateAll();
    Tkupowanie::updateAll();
    if (gornegui) gornegui->update("WESELE", 0);
    if (weseleGui) weseleGui->update();
    TKonfetti::updateAll();
    TRakieta::updateAll("WESELE");
    TFireWork::updateAll();
    TSerduszko::updateAll();
    if (WorldTime) WorldTime->update("WESELE");
    draw(1);
    if (mouse) mouse->Draw();
    plat::flip(-1);
    globalMusicUpdate();
    updateMusic();

    // Read after the GUI's update, so it is the icon as this frame left it.
    const int ikona = weseleGui ? weseleGui->wybranaIkona : 0;
    if (host.keyHit(kU) > 0) siatka = siatka == 1 ? 0 : 1;
    if (host.keyHit(kSpace) > 0) rakieta();
    if (ikona == TWeseleGui::kKonfetti) konfetti();
    if (ikona == TWeseleGui::kRakieta) rakieta();
    // The exit icon only opens the window; the loop itself runs on until the veil has closed.
    if (ikona == TWeseleGui::kWyjscie) {
      TInfoWesela okno;
      okno.start(0);
    }
    if (ikona == TWeseleGui::kCentrum && kucyk) weseleCentrujNaKucyka(kucyk);
    // Dragging works only in the GRAMY stage, while the arrow keys and screen edges scroll in any
    // stage. The view moves against the mouse: vx 7 gives -10.5, cut to -10.
    if (mouse && mouse->leftHolded && akcja == "GRAMY")
      moveFarm(static_cast<int>(std::trunc(-mouse->vx * 1.5)),
               static_cast<int>(std::trunc(-mouse->vy * 1.5)));
    if (host.keyHit(kEscape) > 0) {
      if (farma) farma->oczyscMysz();
      if (gameMenu) gameMenu->start("WESELE");
      if (globalSnd) globalSnd->click();
    }
    // A pointer that has left the window scrolls nothing.
    const bool inside = plat::pointerInWindow();
    const int px = inside ? plat::mouseX() : 400, py = inside ? plat::mouseY() : 300;
    if (px <= 0 || plat::keyDown(kLeft)) moveFarm(-kWeseleEdgeStep, 0);
    if (px >= 799 || plat::keyDown(kRight)) moveFarm(kWeseleEdgeStep, 0);
    if (py <= 0 || plat::keyDown(kUp)) moveFarm(0, -kWeseleEdgeStep);
    if (py >= 599 || plat::keyDown(kDown)) moveFarm(0, kWeseleEdgeStep);
    // Both must be 1: a new party begins with fade at 1 but dFade at 0 and must not end at once.
    // The exact comparison holds because update sets fade to dFade when it gets there.
    if (fade == 1.0f && dFade == 1.0f) koniec = true;
    checkSusp();
  }

  std::puts("koniec wesela");
  std::fflush(stdout);
  // Leaving with 514 skips the hand-over, so the ponies keep WESELE as their place and a resumed
  // party can find them.
  if (celPoFade != 514) {
    if (WorldTime && WorldTime->warunek == 1 && WorldTime->takNie == 0) WorldTime->takNie = 1;
    if (farma) {
      // The farm opens under a nearly full veil of 0.95 that clears to 0 with no target behind it.
      farma->fade = 1 - 0.05f;
      farma->dFade = 0;
      farma->celPoFade = 0;
    }
    daneWychodzace();
  }
  globalMusicStop();
  // The party's stream is stopped before the farm starts its song, so the two do not overlap.
  stopMusic();
  // The farm's song comes back with the farm; the main menu plays its own.
  if (celPoFade != 514 && farma) farma->playMusic();
  if (gornegui) gornegui->normalGameTime();
  return 0;
}

// Only asks for the end: update raises fade towards 1 and the loop in start stops there. As 500 is
// not 514, the ponies are then sent home. Both proposals are cleared here.
int TWesele::koniecWesela() {
  dFade = 1;
  celPoFade = 500;
  if (mlodyKucyk1) mlodyKucyk1->oswiadczyny.reset();
  if (mlodyKucyk2) mlodyKucyk2->oswiadczyny.reset();
  return 0;
}

int TWesele::daneStartowe(const std::shared_ptr<TKucyk>&, const std::shared_ptr<TKucyk>&) {
  return 0;
}

// Sends the ponies away from the party: the player's own (obcy 0) go back to the farm position and
// heading kept in the Pom fields, the others to NIGDZIE. Kucyki itself is not emptied.
int TWesele::daneWychodzace() {
  for (const auto& k : Kucyki) {
    if (!k) continue;
    if (k->obcy == 0) {
      k->lokalizacja = "FARMA";
      k->x = k->xPom;
      k->y = k->yPom;
      k->z = k->zPom;
      k->xr = k->xrPom;
      k->yr = k->yrPom;
      k->zr = k->zrPom;
      k->dX = plat::trunc32(k->x);
      k->dZ = plat::trunc32(k->z);
      k->path.clear();
      k->akcja = "noaction";
      k->akcja2 = "noaction";
      k->dPrzedmiot.reset();
      // Must follow the restored position, since it works on the pony as it now stands on the
      // farm.
      k->powrocNaFarme();
      k->updateWorldPosition();
    } else {
      k->lokalizacja = "NIGDZIE";
    }
  }
  return 0;
}

// ---------------------------------------------------------------- music

int TWesele::updateMusic() {
  // A cleared flag starts the next song of the rotation; otherwise the running one is kept going.
  if (muzykaGra == 0)
    playMusic();
  else
    globalMusicUpdate2();
  return 0;
}

int TWesele::playMusic() {
  // The flag makes repeated calls harmless: a second call while it is set neither starts another
  // stream nor moves the rotation on.
  if (muzykaGra == 0) {
    muzyka = playMusicStream(nextRotationSong(), 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "WESELE";
  }
  return 0;
}

int TWesele::stopMusic() {
  if (muzyka) {
    muzyka->stop();
    muzyka->free();
  }
  // Clearing the flag lets the next playMusic or updateMusic start a song again.
  muzykaGra = 0;
  return 0;
}

// ---------------------------------------------------------------- programme

int TWesele::update() {
  // Steps by 0.02 times delta and is clamped at the target: from 0.99 with delta 1 it would reach
  // 1.01 and is set to 1. With delta 1 a full fade takes about fifty updates.
  if (fade < dFade) {
    fade += 0.02f * delta;
    if (fade > dFade) fade = dFade;
  }
  if (fade > dFade) {
    fade -= 0.02f * delta;
    if (fade < dFade) fade = dFade;
  }
  // Fifty float steps of 0.02 fall short of 1 by a rounding error; that is the target too.
  if (std::fabs(fade - dFade) < 1e-4f) fade = dFade;
  UpdateWorld();
  updateAtrakcje();
  if (akcja == "START" && mlodyKucyk1 && mlodyKucyk2 && mlodyKucyk1->akcja == "noaction" &&
      mlodyKucyk2->akcja == "noaction") {
    // The stage changes before the gifts are given, so they are given once and not on each update
    // while the couple stands idle.
    akcja = "PREZENTY";
    dajPrezenty();
  }
  // Waits until the hearts are gone. The test also runs in the update that gave the gifts, so with
  // no hearts in the list the stage passes at once.
  if (akcja == "PREZENTY" && listaSerduszek.empty()) {
    {
      TInfoWesela okno;
      okno.start(1);
    }
    const auto luzik = atrakcje ? TAtrakcja::getByType(atrakcje.get(), "LUZIK") : nullptr;
    for (const auto& k : Kucyki) {
      if (!k || k == mlodyKucyk1 || k == mlodyKucyk2) continue;
      // About one guest in three starts straight away, but all guests get the loozik mark and join
      // the free-roaming list if the map has one.
      if (plat::randInt(1, 3) == 1) loozik(k);
      k->akcja2 = "loozik";
      // A map without a free-roaming area keeps its guests where they stand.
      if (luzik && luzik->lista) luzik->lista->push_back(k);
    }
    akcja = "GRAMY";
  }
  return 0;
}

// Lets hearts and a hundred sparks rise around each of the couple. The hearts are requested
// without a null check, so both ponies must be set, as update makes sure.
int TWesele::dajPrezenty() {
  TSerduszko::wyemituj2(mlodyKucyk1);
  TSerduszko::wyemituj2(mlodyKucyk2);
  for (const auto& k : {mlodyKucyk1, mlodyKucyk2}) {
    if (!k) continue;
    const int cx = k->screenx, cy = k->screeny - 100;
    for (int i = 0; i < 100; ++i) {
      const auto& img = sparkImages[static_cast<std::size_t>(plat::randInt(0, 2))];
      const int x = cx + plat::randInt(-50, 50);
      const int y = cy + plat::randInt(-10, 10);
      const int life = plat::randInt(20, 120);
      const int g = plat::randInt(50, 100), b = plat::randInt(50, 100);
      auto s = TSpark::Create(img, x, y, 1.0f, life, 100, g, b, 1, 1);
      // The result lies between 0.2 and 0.3, so the horizontal speed has the same sign for every
      // spark: 0.35 drawn gives 0.25.
      const float vx = static_cast<float>(plat::randFloat(0.3, 0.4)) - 0.1f;
      const float vy = static_cast<float>(plat::randFloat(0.5, 3.0));
      if (s) s->setVelocity(vx, vy);
    }
  }
  return 0;
}

int TWesele::draw(int flag) {
  rysuj(flag);
  // rysuj may leave the 3D states on, and the veil and top bar are flat. The bar is drawn after
  // the veil, so it stays visible when the screen is dark.
  if (plat::graphicsOpen()) Use2D();
  rysujZaslone(fade);
  if (gornegui) gornegui->rysuj("WESELE");
  return 0;
}

// ---------------------------------------------------------------- effects

int TWesele::rakieta() {
  float delay = 0;
  for (const auto& w : TRakieta::listaWyrzutni) {
    if (!w) continue;
    TRakieta::dodaj(w->x + 10, w->y + 10, delay, "WESELE");
    delay += 500;
  }
  FAJNOSC += 3;
  return 0;
}

int TWesele::konfetti() {
  if (!kucyk) return 0;
  // Adds the view's position to turn screen into map coordinates: screenx 400 with ox 2 and osx 10
  // gives 666. Without a selected pony there is no burst and no point.
  TKonfetti::wybuch(kucyk->screenx + 128 * ox + osx, kucyk->screeny + 128 * oy + osy);
  FAJNOSC += 1;
  return 0;
}

int TWesele::tort() {
  FAJNOSC += 6;
  return 0;
}
