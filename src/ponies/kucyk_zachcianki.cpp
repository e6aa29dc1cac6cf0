// Wishes: raising and removing them, the panel icons' layout, the head bubble, and the
// once-a-game-minute check of a player's pony.
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"
#include "shell/zachcianka.h"
#include "world/world_time.h"

using namespace ponydetail;

namespace {

// The bubble over the head, placed at the pony's screen position. It is a separate object from the
// panel icon of the same wish, so each can fade on its own.
std::shared_ptr<TZachcianka> bubble(int kind, int sx, int sy) {
  auto w = std::make_shared<TZachcianka>();
  w->typ = kind;
  w->nad_glowa = 1;
  w->k = 0;
  w->b = 0;
  w->db = 1;
  w->scale = 0;
  w->dscale = 1;
  w->x = sx;
  w->y = 0;
  w->ys = sy;
  w->dy = 30;
  w->zanika = 0;
  return w;
}

}  // namespace

// A kind already wished for is refused. aktywnaZachcianka first carries the new icon into the list
// and is then refilled with the head bubble, so the two steps cannot change places.
int TKucyk::zachcianka(int kind) {
  if (jest_zachcianka(kind)) return 0;
  auto icon = std::make_shared<TZachcianka>();
  icon->typ = kind;
  icon->k = 0;
  icon->b = 0;
  icon->db = 1;
  icon->scale = 0;
  icon->dscale = 1;
  aktywnaZachcianka = icon;
  dodajZachcianke();
  return uposledzonaZachcianka(kind);
}

int TKucyk::uposledzonaZachcianka(int kind) {
  aktywnaZachcianka = bubble(kind, screenx, screeny);
  // The head bubble is due to hide two game minutes from now; firstUpdate checks this.
  DCZA = float(minuteStamp() + 2);
  updatezachcianki();
  return 0;
}

// Moves the active wish into the panel's list and leaves aktywnaZachcianka empty.
int TKucyk::dodajZachcianke() {
  if (!aktywnaZachcianka) return 0;
  aktywnaZachcianka->nad_glowa = 0;
  aktywnaZachcianka->scale = 0.1f;
  aktywnaZachcianka->b = 0.1f;
  listaZachcianek.push_back(aktywnaZachcianka);
  aktywnaZachcianka.reset();
  updatezachcianki();
  return 0;
}

// Only starts the fade; firstUpdate releases the bubble when it is over.
int TKucyk::ukrywajZachcianke() {
  if (!aktywnaZachcianka) return 0;
  auto& w = *aktywnaZachcianka;
  w.zanika = 1;
  w.b = 1;
  w.scale = 1;
  w.nad_glowa = 1;
  w.db = 0;
  w.y = 30;
  w.ys = screeny;
  w.dy = 30;
  w.dscale = 2;
  return 0;
}

// The icon stays in the list while it shrinks: db 0 sends it down the fading branch of
// updatezachcianki, which erases it. Icons already fading are left alone.
int TKucyk::usunZachcianke(int kind) {
  for (const auto& w : listaZachcianek)
    if (w && w->typ == kind && w->zanika == 0) {
      w->zanika = 1;
      w->db = 0;
    }
  return 0;
}

int TKucyk::updatezachcianki() {
  const int n = listaZachcianek.empty() ? 1 : int(listaZachcianek.size());
  // Up to five icons stand 35 apart at full size; more are squeezed together. Seven get a spacing
  // of 25, and eight a scale of 1 / 1.32, about 0.76. From ten on the scale stays near 0.61.
  const int spacing = n < 6 ? 35 : 175 / n;
  const float scale = n <= 5 ? 1.0f : (n <= 10 ? 1 / (0.165f * float(n)) : 1 / 1.65f);
  int i = 0;
  for (auto it = listaZachcianek.begin(); it != listaZachcianek.end(); ++i) {
    // A copy of the pointer, so the wish outlives its own removal from the list below.
    const auto w = *it;
    if (!w) {
      ++it;
      continue;
    }
    if (w->db > 0) {
      // Places run 120, 85, 50 and so on. A fading icon still uses up its place until it is
      // erased.
      w->dk = 120 - spacing * i;
      w->dscale = scale;
      w->update();
      wplywZachcianki(w);
    } else {
      w->dscale = 0;
      w->update();
    }
    if (w->db == 0 && w->b <= 0)
      it = listaZachcianek.erase(it);
    else
      ++it;
  }
  return 0;
}

int TKucyk::kucykowaDusza() {
  if (!WorldTime || WorldTime->liczbaMinut() < czasKucyka || akcja == "powrotNaFarme") return 0;
  // Allows one check per game minute, however many frames fall into it.
  czasKucyka = WorldTime->liczbaMinut() + 1;
  // Must come before the copies below, so that the thresholds judge this minute's values.
  wplywCech();
  const float E = Cechy[2], H = Cechy[0], P = Cechy[4], C = Cechy[1], B = Cechy[3], K = Cechy[5];
  const auto has = [this](int k) { return jest_zachcianka(k) != 0; };
  const auto lowOrCritical = [this](float v) { return poziomNiski(v) || poziomKrytyczny(v); };

  // Raising and removing use different limits, here below 26 and above 50. A value of 40 changes
  // nothing, so the wish does not flicker.
  if (E < 26 && !has(1)) zachcianka(1);
  if (E > 50 && has(1)) usunZachcianke(1);

  if (WorldTime->jest_pozno() && !has(2) && E < 50) {
    // Without a low value the wish comes by chance from 20:00 on: at 15 minutes past, 16 of the 31
    // possible draws allow it, and from half past it is certain.
    if (lowOrCritical(E))
      zachcianka(2);
    else if (WorldTime->g >= 20 && WorldTime->m >= plat::randInt(0, 30))
      zachcianka(2);
  }
  if (E > 51 && has(2)) usunZachcianke(2);

  if (H < 35 && !has(3)) zachcianka(3);
  if (H > 50 && has(3)) usunZachcianke(3);

  if (lowOrCritical(P) && !has(20)) zachcianka(20);
  if (P > 50 && has(20)) usunZachcianke(20);

  // The limit is drawn anew at each check: a value of 83 passes for 81, 82 and 83, three draws in
  // five.
  const int r = plat::randInt(81, 85);
  if (P >= float(r) && !has(19)) zachcianka(19);
  if (P < 81 && has(19)) usunZachcianke(19);

  if (lowOrCritical(C) && !has(7)) zachcianka(7);
  if (C > 50 && has(7)) usunZachcianke(7);

  if (B < 30 && !has(16)) zachcianka(16);
  if (B > 50 && has(16)) usunZachcianke(16);

  const bool hairdresser = nieByloDawnoUFryzjera() != 0;
  if (hairdresser && !has(15)) zachcianka(15);
  if (!hairdresser && has(15)) usunZachcianke(15);

  // Wish 10 displaces wish 9, and wish 11 in turn displaces wish 10.
  if (has(10) && has(9)) usunZachcianke(9);
  if (has(10) && has(11)) usunZachcianke(10);

  if (!has(22) && zdrowie != 0) zachcianka(22);
  if (has(22) && zdrowie == 0) usunZachcianke(22);

  if (K == 0) chorobaSkory();
  return 0;
}
