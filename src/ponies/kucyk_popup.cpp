// The info pop-up of a pony that is away from the scene: name, where it is, trait bars.
#include <utility>

#include "foundation/gfx/deltatime.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "ponies/kucyk.h"
#include "ponies/pasek.h"

// Later tests override earlier ones: a pony on FARMA whose akcja2 is "spi" gets "sen", even while
// akcja is "powrotNaFarme". A place not in the table, such as SZPITAL, leaves the key empty unless
// one of those states applies, and popUp then draws an empty line.
std::string TKucyk::placeLineKey() const {
  static const std::pair<const char*, const char*> places[] = {{"PARK", "park"},
                                                               {"FARMA", "farma"},
                                                               {"RESTAURACJA", "restauracja"},
                                                               {"KAWIARNIA", "kawiarnia"},
                                                               {"KOSMETYCZKA", "kosmetyczka"},
                                                               {"FRYZJER", "fryzjer"},
                                                               {"PRACA", "praca"},
                                                               {"PLAC", "plac"},
                                                               {"TEATR", "teatr"},
                                                               {"BIBLIOTEKA", "biblio"},
                                                               {"SKATEPARK", "skate"},
                                                               {"GOSCIE", "goscie"}};
  std::string key;
  for (const auto& [place, k] : places)
    if (lokalizacja == place) key = k;
  if (akcja == "powrotNaFarme") key = "powrot";
  if (akcja2 == "spi") key = "sen";
  return key;
}

// The first matching branch wins, so a walking pony reads as "idzie" whatever its akcja2. Four
// akcja2 names double as text keys, so renaming such a state also means renaming its text entry. A
// state without a branch gives an empty string.
std::string TKucyk::akcjaTxt() const {
  std::string key;
  if (akcja == "noaction" && akcja2 == "noaction")
    key = "stoi";
  else if (akcja == "goto")
    key = "idzie";
  else if (akcja2 == "prysznic" || akcja2 == "szczotka" || akcja2 == "spi" || akcja2 == "odpoczywa")
    key = akcja2;
  else if (akcja2 == "zabiera" || akcja2 == "zabieraPoletko")
    key = "zbiera";
  if (key.empty() || !Teksty) return "";
  return GetTSCStringKey(Teksty, "teksty::czynnosci", key, 0);
}

int TKucyk::wyswietlCechy(int x, int y) {
  if (pasek) pasek->drawAll(*this, x, x + 106, y + 90);
  return 0;
}

namespace {

// Measures with the image font set at that moment, so the caller picks the font first. A text 50
// wide centred at 200 starts at 175.
void kucykPopupDrawCentred(const std::string& text, int centreX, int y) {
  plat::drawText(text, float(centreX - plat::textWidth(text) / 2), float(y));
}

}  // namespace

// Meant to be called every frame: each call adds 0.05 * delta to alfaKuca until it reaches 1,
// about twenty calls at delta 1. removePopUp takes the same alfaKuca back down, so a reversal
// halfway continues from the current opacity.
int TKucyk::popUp(int x, int y) {
  alfaKier = 1;
  if (alfaKuca < 1) alfaKuca += 0.05f * delta;
  // While delta is 0 a fresh pop-up stays at zero opacity and nothing is drawn.
  if (!(alfaKuca > 0)) return 0;
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(alfaKuca);
  plat::setColor(255, 255, 255);
  rysujPanel(x, y, 200, 100, 0, 0, 0);
  plat::setImageFont(font);
  kucykPopupDrawCentred(imie, x + 100, y - 13);
  const std::string key = placeLineKey();
  const std::string line =
      key.empty() || !Teksty ? std::string() : GetTSCStringKey(Teksty, "Teksty::miejsca", key, 0);
  plat::setImageFont(smallFont);
  kucykPopupDrawCentred(line, x + 100, y + 95);
  wyswietlCechy(x - 5, y + 5);
  return 0;
}

// Fades out with the panel and bars alone, leaving out the name and place line.
int TKucyk::removePopUp(int x, int y) {
  alfaKier = 0;
  if (alfaKuca > 0) alfaKuca -= 0.05f * delta;
  // The last step may go below zero, for instance 0.03 to -0.02 at delta 1, so this stops before a
  // negative alpha reaches setAlpha.
  if (!(alfaKuca > 0)) return 0;
  plat::setAlpha(alfaKuca);
  plat::setColor(255, 255, 255);
  rysujPanel(x, y, 200, 100, 0, 0, 0);
  wyswietlCechy(x - 5, y + 5);
  return 0;
}
