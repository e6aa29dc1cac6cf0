/*
 * Shows the playground window for the selected pony and, when a very young pony visits, opens a
 * result window over it. That second window applies the visit's effects before it appears, and its
 * OK fades both windows out and moves the pony.
 */
#include "town/plac_zabaw.h"

#include "economy/budowanie.h"
#include "farm/farma.h"
#include "farm/selected_pony.h"
#include "foundation/gfx/deltatime.h"
#include "ponies/kucyk.h"
#include "world/world_time.h"

std::shared_ptr<TPlacZabaw> placZabaw;

TPlacZabaw::TPlacZabaw() {
  build("gfx/gui/wyjscia/plac.png");
  tekstWidth = 480;
}

int TPlacZabaw::start() {
  const auto pony = selectedPony();
  if (!pony) return 0;
  // The strip exists only once the building window is set up, after this window was made.
  listwa = budowanie ? budowanie->listwa : nullptr;
  const char* key = pony->bardzoMlody() ? "tekst" : "tekst2";
  run(2, venue::placeText("placZabaw", key), {false, true});
  return 0;
}

int TPlacZabaw::update() {
  // A fixed step: 25 frames whatever the frame rate.
  venue::fade(alpha, dAlpha, 0.04f);
  return 0;
}

void TPlacZabaw::visit() {
  // Age is tested again here because start opens the window for older ponies too, only with
  // another text.
  if (const auto pony = selectedPony(); pony && pony->bardzoMlody())
    std::make_shared<TInfoPlacuZabaw>()->start();
}

int TInfoPlacuZabaw::sprawdz() {
  const auto pony = selectedPony();
  tekst = venue::placeText("placZabaw", "powrot");
  if (!pony) return 0;
  // Return time in the world's minutes: at minute 500 it becomes 560.
  pony->czasPowrotu = (WorldTime ? WorldTime->liczbaMinut() : 0) + 60;
  pony->UstawCechyKucyka(pony->Cechy[4] + 25, 4);
  return 0;
}

int TInfoPlacuZabaw::start() {
  sprawdz();
  run(false);
  // Dropped only after run has ended, since ok still needs the selected pony to set its
  // lokalizacja.
  if (farma) farma->kucyk = nullptr;
  return 0;
}

int TInfoPlacuZabaw::update() {
  venue::fade(alpha, dAlpha, 0.04f * delta);
  if (placZabaw) follow(placZabaw->alpha, placZabaw->dAlpha, 0.04f * delta, true);
  return 0;
}

void TInfoPlacuZabaw::drawBehind() {
  if (placZabaw) placZabaw->draw();
}

void TInfoPlacuZabaw::ok() {
  dAlpha = 0;
  if (placZabaw) placZabaw->dAlpha = 0;
  if (const auto pony = selectedPony()) pony->lokalizacja = "PLAC";
}
