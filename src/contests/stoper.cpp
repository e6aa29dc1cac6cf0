/*
 * Measures the time since the last zeruj and keeps it as text ready to draw. While licz is set,
 * update works out c from the clock; otherwise c stays frozen, and the text is rebuilt in both
 * cases. Neither start nor dalej moves z, so zeruj has to come before the first start.
 */
#include "contests/stoper.h"

#include <cmath>
#include <cstdio>

#include "foundation/text/fonts.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"

std::string TStoper::format(float seconds) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(seconds));
  const std::string s = buf;
  // The cuts rely on where the dot falls: 5.25 gives "5.25000000" and so "05:25".
  if (seconds < 10) return std::string("0") + s[0] + ":" + s[2] + s[3];
  if (seconds < 100) return std::string() + s[0] + s[1] + ":" + s[3] + s[4];
  // Every whole second, then two decimals cut from the float's seven significant digits
  // (the nine-digit text shows 123.45 as 123.449997).
  std::snprintf(buf, sizeof buf, "%#.7g", static_cast<double>(seconds));
  // The added zeros keep both decimals readable when seven digits leave none: "1234567." becomes
  // "1234567:00".
  std::string t = buf;
  const auto dot = t.find('.');
  if (dot == std::string::npos) return t + ":00";
  t += "00";
  return t.substr(0, dot) + ":" + t[dot + 1] + t[dot + 2];
}

int TStoper::update() {
  if (licz != 0) c = std::fabs(static_cast<float>(plat::millis()) - z) / 1000;
  if (zatrzymany != 0 || licz == 0) {
    k1 += ad;
    k3 += ad;
    if (k3 < 50) ad = -ad;
    if (k3 > 255) ad = -ad;
  }
  maketekst();
  return 0;
}

int TStoper::draw() {
  plat::setImageFont(fontTytulDuzy);
  // The pulse overshoots before it turns: k1 and k3 climb from 45 in sevens to 262, which must be
  // cut to 255.
  const auto cap = [](int v) { return v > 255 ? 255 : v; };
  plat::setColor(cap(k1), cap(k2), cap(k3));
  plat::drawText(tekst, static_cast<float>(x), static_cast<float>(y));
  plat::setColor(255, 255, 255);
  return 0;
}

int TStoper::maketekst() {
  tekst = format(c);
  return 0;
}

int TStoper::zeruj() {
  z = static_cast<float>(plat::millis());
  return 0;
}

int TStoper::start() {
  licz = 1;
  return 0;
}

int TStoper::dalej() {
  licz = 1;
  return 0;
}

int TStoper::stop() {
  licz = 0;
  zatrzymany = 1;
  return 0;
}

int TStoper::setXY(int nx, int ny) {
  x = nx;
  y = ny;
  return 0;
}
