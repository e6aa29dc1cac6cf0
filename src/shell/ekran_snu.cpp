/*
 * Plays a time skip as three loops run one after another by start(): the sleep picture fades in
 * from black, game time runs, and the picture fades out again. The middle loop updates the
 * player's ponies first and the world clock after them, then shows the frame. Ponies come from the
 * shared listaKucykow, and a due birth is handed to farma as a fade with a follow-up code. The
 * lights live in TSwiatelko's own store and are cleared at the end.
 */
#include "shell/ekran_snu.h"

#include <cstdio>
#include <vector>

#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/swiatelko.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "ponies/kucyk.h"
#include "shell/shell_places.h"
#include "world/world_time.h"

std::shared_ptr<TEkranSnu> ekranSnu;

namespace {

constexpr const char* kRule = "---------------------------------------------------------";

void ekranSnuTick() {
  // Without deltatime, delta keeps its last value.
  if (!deltatime) return;
  deltatime->Update();
  delta = deltatime->CurrDelta();
}

void veil(float alpha) {
  plat::setColor(0, 0, 0);
  plat::setAlpha(alpha);
  plat::drawRect(0, 0, 800, 600);
  // Alpha and colour are put back so that later drawing is not darkened.
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
}

// The player's ponies as the frame starts; updates may add or remove ponies.
std::vector<std::shared_ptr<TKucyk>> ownPonies() {
  // Holding shared pointers in a separate list keeps the loop valid and the ponies alive when
  // listaKucykow changes during an update.
  std::vector<std::shared_ptr<TKucyk>> own;
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0) own.push_back(k);
  return own;
}

bool asleep(const TKucyk& k) { return k.akcja2 == "spi" || k.akcja2 == "odpoczywa"; }

void ekranSnuShowFrame() {
  plat::flip(-1);
  globalMusicUpdate();
}

}  // namespace

int TEkranSnu::setup() {
  img = plat::loadImage("gfx/sleep.png", plat::kDefaultFlags);
  registerShellPlaces();
  return 0;
}

int TEkranSnu::drawOne() {
  plat::cls();
  plat::drawImage(img, 0, 0, 0);
  return 0;
}

int TEkranSnu::draw() {
  plat::setScale(1, 1);
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  plat::setImageFont(fontTytulDuzy);
  if (WorldTime && wyswietlaj != 0) plat::drawText(WorldTime->Slownie_Dzien(), 350, 260);
  return 0;
}

int TEkranSnu::drawFires() {
  TSwiatelko::updateAll();
  // At radius 200, angle 0 gives (600, 300) and angle 90 gives (400, 500).
  const int x = static_cast<int>(400 + plat::cosDeg(kat) * odl);
  const int y = static_cast<int>(300 + plat::sinDeg(kat) * odl);
  // The cast cuts the fraction, so aktK 1.95 still gives kind 1.
  for (int i = 0; i < 21; ++i) TSwiatelko::dodaj(x, y, static_cast<int>(aktK), "SEN");
  aktK += 0.05f * delta;
  if (aktK > 6) aktK = 1;
  TSwiatelko::drawAll();
  return 0;
}

// Returns the result of the birth check, which start() tests to end the skip. Without WorldTime it
// returns 0 before the lights are turned or drawn.
int TEkranSnu::updateWorld() {
  if (!WorldTime) return 0;
  WorldTime->addMinute("SEN", 1);
  WorldTime->addMinute("SEN", 1);
  const int birth = WorldTime->sprawdzCiaze("SEN");
  kat += 2 * delta;
  drawFires();
  return birth;
}

int TEkranSnu::obudz() {
  for (const auto& k : listaKucykow) {
    // Only "spi" is woken; a pony in "odpoczywa" keeps resting, although asleep() counts both.
    if (!k || k->obcy != 0 || k->akcja2 != "spi") continue;
    k->akcja2 = "noaction";
    k->akcja = "wstan";
    k->czasSpania = 0;
  }
  return 0;
}

int TEkranSnu::update() { return 0; }

int TEkranSnu::start() {
  std::printf("%s\n      ROZPOCZECIE PRZEWIJANIA CZASU\n%s\n", kRule, kRule);
  std::fflush(stdout);
  // Nobody to wake would keep the skip going for ever.
  if (ownPonies().empty()) {
    std::printf("KONIEC SNU\n");
    std::fflush(stdout);
    return 0;
  }
  kat = 0;
  odl = 200;
  aktK = 1;
  fade = 1;
  modal::dropEarlierInput();
  while (fade != 0) {
    modal::frameStart();
    plat::cls();
    ekranSnuTick();
    drawOne();
    veil(fade);
    fade -= 0.05f * delta;
    ekranSnuShowFrame();
    // The subtraction rarely hits 0 exactly, and the loop ends only on exactly 0.
    if (fade < 0) fade = 0;
  }

  aktywny = 1;
  int own = 0;
  int inHospital = 0;
  for (const auto& k : ownPonies()) {
    ++own;
    if (k->lokalizacja == "SZPITAL") ++inHospital;
  }
  // Chosen once for the whole skip: three own ponies, all in "SZPITAL", give hour steps, while two
  // of three give minute steps.
  const bool hourMode = own == inHospital;
  wyswietlaj = 1;

  for (bool end = false; !end;) {
    modal::frameStart();
    drawOne();
    ekranSnuTick();
    // Ends the loop only after the current pass, so the clock still advances and a frame may still
    // be shown, without the clock text.
    auto wake = [this, &end] {
      TSwiatelko::destroyAll();
      wyswietlaj = 0;
      end = true;
    };
    if (!hourMode) {
      for (const auto& k : ownPonies()) {
        // Applied twice, as updateWorld() adds two separate minutes in the same pass.
        k->wplywCech();
        k->wplywCech();
        if (k->akcja2 == "odpoczywa")
          k->AKCJA_2_odpoczywa();
        else
          k->Update("SEN");
        // A pony still on its way back ("powrotNaFarme") does not count as awake. Once one is
        // awake, the ponies after it are not updated in this pass.
        if (k->lokalizacja == "FARMA" && !asleep(*k) && k->akcja != "powrotNaFarme") {
          wake();
          break;
        }
      }
      // Leaves before draw(), so this last pass is not flipped to the screen.
      if (updateWorld() != 0) {
        if (farma) {
          farma->dFade = 1;
          farma->celPoFade = 3;
        }
        break;
      }
      draw();
      ekranSnuShowFrame();
    } else {
      for (const auto& k : ownPonies()) {
        k->Update("SEN");
        // There is no break here, so the other ponies still get their update for this hour.
        if (k->lokalizacja == "FARMA" && !asleep(*k)) wake();
      }
      if (WorldTime) WorldTime->addhour("SEN");
      kat += 2 * delta;
      drawFires();
      draw();
      ekranSnuShowFrame();
      // With every own pony gone (sold, or away for good) nobody could end the skip.
      if (ownPonies().empty()) end = true;
    }
  }

  fade = 0;
  for (;;) {
    modal::frameStart();
    plat::cls();
    ekranSnuTick();
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
    drawOne();
    veil(fade);
    fade += 0.05f * delta;
    // Leaves before the flip, so the fully black frame is drawn but not shown from here.
    if (fade > 1) {
      fade = 1;
      break;
    }
    ekranSnuShowFrame();
  }
  aktywny = 0;
  // Needed even after wake(), because drawFires() runs again later in that same pass and adds new
  // lights.
  TSwiatelko::destroyAll();
  listaZzz.clear();
  std::printf("KONIEC SNU\n");
  std::fflush(stdout);
  return 0;
}
