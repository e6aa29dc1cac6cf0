// The hurdles on the race track: each race frame a standing hurdle makes the rival of its
// lane jump when it comes near and knocks its beam off under any runner that comes too
// low; the knocked beam flies off, slows down and falls to its ground line.
#include <cmath>
#include <vector>

#include "contests/wyscigi.h"
#include "foundation/sound/global_snd.h"
#include "platform/random.h"
#include "ponies/kucyk.h"

namespace {

// A runner this high clears any hurdle.
constexpr float kClearHeight = 20;

}  // namespace

// An unknown type gets 0 here and in knockDistance, and as no distance is below 0, such a hurdle
// neither makes a rival jump nor gets knocked.
int TObiektPlotka::jumpDistance(int typ) {
  if (typ == 3 || typ == 7) return 50;
  return typ >= 1 && typ <= 8 ? 60 : 0;
}

int TObiektPlotka::knockDistance(int typ) {
  if (typ == 3) return 20;
  if (typ == 7) return 15;
  return typ >= 1 && typ <= 8 ? 34 : 0;
}

void TObiektPlotka::push(int typ, float& adx, float& ady) {
  static constexpr float kPush[8][2] = {{8, 0},  {5, 4},   {0, 4},  {-5, 4},
                                        {-8, 0}, {-4, -5}, {0, -4}, {4, -4}};
  if (typ < 1 || typ > 8) return;
  adx = kPush[typ - 1][0];
  ady = kPush[typ - 1][1];
}

// The first branch watches a standing hurdle and the second moves a knocked beam, so a beam hit in
// this frame only starts to move in the next one.
int TObiektPlotka::update() {
  if (!wyscigi) return 0;
  srx = static_cast<int>(bx + static_cast<float>(hx + cx) - static_cast<float>(wyscigi->widokX()));
  sry = static_cast<int>(by + static_cast<float>(hy + cy) - static_cast<float>(wyscigi->widokY()));
  if (udezony == 0) {
    // Walking a copy keeps the loop valid and each pony alive whatever the calls below do to the
    // list.
    const std::vector<std::shared_ptr<TKucyk>> runners(wyscigi->listaUczestnikow.begin(),
                                                       wyscigi->listaUczestnikow.end());
    int i = 0;
    for (const auto& k : runners) {
      if (!k) continue;
      const int dx = k->screenx - srx, dy = k->screeny - sry;
      const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
      // nrKuca counts from 1 over the non-null runners, so the runner at i = 2 answers to hurdles
      // with nrKuca 3. The player's own pony is not made to jump here.
      if (k != wyscigi->kucyk && typ >= 1 && typ <= 8 && d < jumpDistance(typ) &&
          k->akcja2 != "skok" && i + 1 == nrKuca)
        wyscigi->skacz(k);
      if (d < knockDistance(typ) && k->h < kClearHeight) {
        if (k == wyscigi->kucyk) zlamanie();
        push(typ, adx, ady);
        mbx = bx;
        mby = by;
        k->spowolnieniePrzezPrzeszkode();
        spadl = 0;
        udezony = 1;
        if (globalSnd) globalSnd->play(15, nullptr, 0);
      }
      ++i;
    }
    return 0;
  }
  bx += adx;
  by += ady;
  // A push of 8 is cut to zero after 39 frames, when 8 * 0.93^39 is about 0.47, and has then
  // carried the beam roughly 107 pixels.
  adx *= 0.93f;
  ady *= 0.93f;
  if (std::fabs(adx) < 0.5f) adx = 0;
  if (std::fabs(ady) < 0.5f) ady = 0;
  // The fall gains 0.1 a frame until the beam passes its ground line. spadl then stops the fall,
  // not the slide, and makes rysujFarme queue the beam in layer 1, under the runners.
  if ((bx != mbx || by != mby) && spadl == 0) {
    h += adh;
    adh += 0.1f;
    if (by + h > static_cast<float>(y + ziemia)) spadl = 1;
  }
  return 0;
}

int TObiektPlotka::zlamanie() {
  if (plat::randInt(1, 10) == 3 && wyscigi) wyscigi->zlamanie();
  return 0;
}

// Puts the beam back where it stood when it was knocked and shows it again, which also undoes
// ukryjAll.
int TObiektPlotka::zeruj() {
  adx = ady = adh = 0;
  bx = mbx;
  by = mby;
  h = 0;
  udezony = 0;
  spadl = 0;
  wyswietlaj = 1;
  return 0;
}

int TObiektPlotka::updateAll() {
  if (!wyscigi) return 0;
  for (const auto& p : wyscigi->belki)
    if (p) p->update();
  return 0;
}

int TObiektPlotka::zerujAll() {
  if (!wyscigi) return 0;
  for (const auto& p : wyscigi->belki)
    if (p) p->zeruj();
  return 0;
}

int TObiektPlotka::ukryjAll() {
  if (!wyscigi) return 0;
  for (const auto& p : wyscigi->belki)
    if (p) p->wyswietlaj = 0;
  return 0;
}
