/*
 * Turns raw mouse and keyboard state into clicks, holds and a secondary button, and draws the
 * pointer for the tool in use. The pointer methods pick a mode through setMode, kept in
 * nrWskaznika, and some of them also swap the cursor picture. fetchState reads the input, settles
 * the clicks and advances the spin, bounce and tilt values; Draw then reads those values together
 * with the mode. loadCursor has to run before a mode is chosen, because the modes copy picture
 * pointers that it fills.
 */
#include "foundation/gfx/kucyki_mouse.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/gfx/deltatime.h"
#include "foundation/places/places.h"
#include "foundation/text/fonts.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/mathdeg.h"

std::shared_ptr<TKucykiMouse> mouse;

namespace {

// Missing pointer images are skipped rather than drawn.
void drawIf(const std::shared_ptr<plat::Image>& img, float x, float y) {
  if (img) plat::drawImage(img, x, y, 0);
}

std::shared_ptr<plat::Image> load(const std::string& path) { return plat::loadImage(path); }

void kucykiMouseCentre(const std::shared_ptr<plat::Image>& img) {
  if (img) img->midHandle();
}

void handle(const std::shared_ptr<plat::Image>& img, float hx, float hy) {
  if (img) img->setHandle(hx, hy);
}

std::string fourDigits(int n) {
  // Room for seven characters and the terminator; 7 becomes "0007", the form used in the frame
  // file names.
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04d", n);
  return buf;
}

}  // namespace

// The arguments are ignored: this override loads a fixed set of pictures and gives them their
// handles.
int TKucykiMouse::loadCursor(const std::string&, int, int) {
  pozaZasiegiem = 0;
  normalCursor = load("gfx/gui/kursor.png");
  buldozer = load("gfx/gui/buldozer.png");
  jedzenie[0] = load("gfx/emotiony/jablko.png");
  jedzenie[1] = load("gfx/sklep/zywnosc/pomarancz.png");
  jedzenie[2] = load("gfx/sklep/zywnosc/grucha.png");
  jedzenie[3] = load("gfx/sklep/zywnosc/marchew.png");
  jedzenie[4] = load("gfx/sklep/zywnosc/winogron.png");
  rozmowa = load("gfx/emotiony/friends.png");
  zbieranie = load("gfx/gui/raczka.png");
  prysznic = load("gfx/gui/sikawa.png");
  sluchawka = load("gfx/gui/kapiel.png");
  szczotka[0] = load("gfx/gui/szczota01.png");
  szczotka[1] = load("gfx/gui/szczota02.png");
  szczotka[2] = load("gfx/gui/szczota03.png");
  spanie = load("gfx/gui/zzz.png");
  // The grabber is its own copy of the hand, with its own handle.
  chwytak = load("gfx/gui/raczka.png");
  konewka = load("gfx/gui/konewa.png");
  nawoz = load("gfx/gui/nawoz.png");
  handle(konewka, 14, -9);
  handle(nawoz, 10, 0);
  for (int i = 0; i < 16; ++i)
    anim[0][i] = load("gfx/gui/animKursor/kurplay" + fourDigits(i) + ".png");
  // Files 0001 to 0006 fill the first six slots of the row; the other ten stay null and drawIf
  // skips them.
  for (int i = 0; i < 6; ++i) {
    anim[1][i] = load("gfx/gui/animKursor/2/kursor" + fourDigits(i + 1) + ".png");
    kucykiMouseCentre(anim[1][i]);
  }
  handle(normalCursor, 0, 0);
  handle(buldozer, 1, 15);
  handle(sluchawka, 11, 50);
  for (auto& img : jedzenie) kucykiMouseCentre(img);
  kucykiMouseCentre(zbieranie);
  for (auto& img : szczotka) kucykiMouseCentre(img);
  kucykiMouseCentre(spanie);
  handle(chwytak, 5, 5);
  // Copies normalCursor, so it has to come after the loads.
  normalMouse();
  // First upward push of the bounce; fetchState renews it at each landing.
  adSkok = 2;
  return 0;
}

// Common part of every mode change: stops the pointer animation and, unless keepHint is set, drops
// the hint text. A hint for the new mode must therefore be set after the call. The cursor picture
// is left alone.
int TKucykiMouse::setMode(int mode, bool keepHint) {
  AktAnim = -1;
  nrWskaznika = mode;
  if (!keepHint) tekst.clear();
  return 0;
}

// Also lets go of the grabber flag and the object id, which the other modes leave as they are.
int TKucykiMouse::normalMouse() {
  setMode(0);
  cursor = normalCursor;
  chwytakAktywny = 0;
  objID = 0;
  return 0;
}

int TKucykiMouse::buldozerMouse() {
  setMode(1);
  cursor = buldozer;
  return 0;
}

// Sets no cursor, so Draw keeps showing the previous picture and adds this mode's bouncing icon
// beside it. The other one-line modes work the same way, except 7 and 8, which have branches of
// their own in Draw.
int TKucykiMouse::jedzenieMouse() { return setMode(3); }
int TKucykiMouse::rozmowaMouse() { return setMode(4, true); }

int TKucykiMouse::zbieranieMouse() {
  setMode(5);
  cursor = zbieranie;
  return 0;
}

int TKucykiMouse::specialPrysznicMouse() { return setMode(6); }
int TKucykiMouse::kapielMouse() { return setMode(7); }
int TKucykiMouse::szczotkowanieMouse() { return setMode(8); }
int TKucykiMouse::spanieMouse() { return setMode(9); }

int TKucykiMouse::chwytakMouse() {
  setMode(10);
  cursor = chwytak;
  return 0;
}

int TKucykiMouse::specialSzczotkowniaMouse() { return setMode(11); }
int TKucykiMouse::magazynMouse() { return setMode(12); }

// Same hand as mode 10, but Draw shows the carried picture obrazek in mode 10 only.
int TKucykiMouse::specialPoletkoMouse() {
  setMode(13);
  cursor = chwytak;
  return 0;
}

int TKucykiMouse::podlewanieMouse() { return setMode(14); }

int TKucykiMouse::konewkaMouse() {
  setMode(15);
  cursor = konewka;
  return 0;
}

int TKucykiMouse::nawozenieMouse() { return setMode(16); }

int TKucykiMouse::nawozMouse() {
  setMode(17);
  cursor = nawoz;
  return 0;
}

int TKucykiMouse::kioskMouse() { return setMode(18); }

// Moves on one frame per call, regardless of delta. It writes the mode directly instead of through
// setMode, so the hint and AktAnim survive.
int TKucykiMouse::animUpdate() {
  klatka += 1;
  if (klatka > maxklatka) klatka = 0;
  nrWskaznika = 2;
  return 0;
}

int TKucykiMouse::animMouse(int n) {
  // Row 0 then cycles through frames 0 to 14; for another row the earlier limit stays in force.
  if (n == 0) maxklatka = 14;
  animUpdate();
  AktAnim = n;
  return 0;
}

int TKucykiMouse::Draw() {
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setRotation(0);
  plat::setScale(1, 1);
  plat::setAlpha(1);

  // Drawn first so that the hand lands on top of what it holds.
  if (nrWskaznika == 10 && obrazek) plat::drawImage(obrazek, fx, fy, 0);

  if (!tekst.empty()) {
    plat::setImageFont(smallFont);
    int w = plat::textWidth(tekst);
    // xt is the centre of the text: a width of 60 at xt 200 starts at 170.
    int x0 = xt - w / 2;
    static const int kAround[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                      {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    // Eight black copies, one pixel off in each direction, form an outline; the white text has to
    // come last to cover their middle.
    plat::setColor(0, 0, 0);
    for (const auto& d : kAround)
      plat::drawText(tekst, static_cast<float>(x0 + d[0]), static_cast<float>(yt + d[1]));
    plat::setColor(255, 255, 255);
    plat::drawText(tekst, static_cast<float>(x0), static_cast<float>(yt));
  }

  if (nrWskaznika == 7) {
    // fetchState does not advance obrot in mode 7, so the shower head turns only when other code
    // changes the angle.
    plat::setRotation(obrot - 90);
    drawIf(sluchawka, fx, fy);
    plat::setRotation(0);
  } else if (nrWskaznika == 8) {
    bool near = false;
    int px = 0, py = 0;
    if (places::selectedPony("FARMA", px, py)) {
      // Wide: the pony may stand far from the pointer.
      const double dx = static_cast<double>(px) - x, dy = static_cast<double>(py) - y;
      // The brush appears only within 100 pixels of the selected pony. Farther away, or with no
      // pony reported, the ordinary cursor is drawn and pozaZasiegiem becomes 1.
      near = std::sqrt(dx * dx + dy * dy) < 100;
    }
    if (near) {
      float angle = obrot + static_cast<float>(dodObrot);
      // While the primary button is held the bounce value also swings the brush: skok 10 adds 22
      // degrees.
      if (leftHolded) angle += 3 * skok - 8;
      plat::setRotation(angle);
      if (nrSzczotki >= 0 && nrSzczotki < 3) drawIf(szczotka[nrSzczotki], fx, fy);
      plat::setRotation(0);
      pozaZasiegiem = 0;
    } else {
      plat::setRotation(0);
      drawIf(cursor, fx, fy);
      pozaZasiegiem = 1;
    }
  } else {
    // Red tint while the can or fertiliser cannot be used here; the reset to white at the end of
    // Draw keeps it off later drawing.
    if (nrWskaznika == 15 || nrWskaznika == 17) {
      if (moznaKozystac)
        plat::setColor(255, 255, 255);
      else
        plat::setColor(255, 0, 0);
    }
    // katUse runs from 0 to -40, so the can tilts over that range and the fertiliser from -55 to
    // -95.
    float rot = 0;
    if (nrWskaznika == 15) rot = katUse;
    if (nrWskaznika == 17) rot = katUse - 55;
    plat::setRotation(rot);
    drawIf(cursor, fx, fy);
    plat::setRotation(0);
  }

  // The bounds guard both array indexes; AktAnim is -1 when no animation plays.
  if (AktAnim > -1 && AktAnim < 2 && klatka >= 0 && klatka < 16)
    drawIf(anim[AktAnim][klatka], fx + 25, fy + 25);

  const float bx = fx + 30;
  // skok lifts the icon: it rests 30 pixels below the pointer and at skok 40 sits 10 above it.
  const float by = fy - skok + 30;
  switch (nrWskaznika) {
    case 3:
    case 18:
      drawIf(jedzenie[0], bx, by);
      break;
    case 6:
      drawIf(prysznic, bx, by);
      break;
    case 14:
      plat::setScale(0.5f, 0.5f);
      drawIf(konewka, bx, by);
      // Scale is shared drawing state, so it is put back before anything else is drawn.
      plat::setScale(1, 1);
      break;
    case 16:
      plat::setScale(0.5f, 0.5f);
      drawIf(nawoz, bx, by);
      plat::setScale(1, 1);
      break;
    case 9:
      drawIf(spanie, bx, by);
      break;
    case 11:
      drawIf(szczotka[0], bx, by);
      break;
    case 12:
      plat::setScale(0.7f, 0.7f);
      // Five foods on a ring of radius 35, 72 degrees apart (360 / 5), turning with obrot.
      for (int k = 0; k < 5; ++k) {
        double a = obrot + 72.0 * k;
        drawIf(jedzenie[k], static_cast<float>(x + 10 + 35 * plat::cosDeg(a)),
               static_cast<float>(y + 10 + 35 * plat::sinDeg(a)));
      }
      plat::setScale(1, 1);
      break;
    case 4:
      drawIf(rozmowa, bx, by);
      break;
    default:
      break;
  }
  plat::setColor(255, 255, 255);
  return 0;
}

int TKucykiMouse::fetchState() {
  if (nrWskaznika != 7) {
    obrot += 2 * delta;
    if (obrot > 360) obrot -= 360;
  }

  // A bouncing ball: speed adSkok falls steadily, and once skok drops below zero the speed is set
  // to 2 again. With delta 1 the rise takes about 40 frames and reaches about 41 pixels.
  skok += adSkok;
  adSkok -= 0.05f * delta;
  if (static_cast<float>(y) + skok < static_cast<float>(y)) adSkok = 2;

  xa = x;
  ya = y;
  x = plat::mouseX();
  y = plat::mouseY();
  vx = xa - x;
  vy = ya - y;

  leftPressed = 0;
  rightPressed = 0;
  spacjaKlik = 0;
  leftHolded = plat::mouseDown(1) ? 1 : 0;
  // Must follow the reading of leftHolded, which newMouseDown tests and may clear.
  rightHolded = newMouseDown();

  if (wcisnieto[0] != 0 || wcisnieto[2] != 0) {
    // The frame after a click decides nothing; the latch opens once both buttons are up.
    if (leftHolded == 0 && rightHolded == 0) {
      wcisnieto[0] = 0;
      wcisnieto[2] = 0;
    }
  } else {
    const int now = plat::millis();
    // A start time of 0 means no press is being timed, so time and place are taken only on the
    // first held frame.
    if (leftHolded && buttonDownStart[0] == 0) {
      buttonDownStart[0] = now;
      buttonXStart[0] = x;
      buttonYStart[0] = y;
    }
    if (buttonDownStart[0] > 0 && leftHolded == 0) {
      // A press at (100, 100) released after 300 ms at (104, 97) is a click, as 4 and 3 are both
      // below 5. After 500 ms the same movement gives none.
      int t = now - buttonDownStart[0];
      int dx = std::abs(x - buttonXStart[0]);
      int dy = std::abs(y - buttonYStart[0]);
      if (t < kClickMs)
        leftPressed = (dx < kClickSlop && dy < kClickSlop) ? 1 : 0;
      else
        leftPressed = (dx < 1 && dy < 1) ? 1 : 0;
      buttonDownStart[0] = 0;
    }
    if (rightHolded && buttonDownStart[2] == 0) {
      buttonDownStart[2] = now;
      // Decided at the press, because by the release the keys are already up and could no longer
      // tell Space from a button.
      const bool modifier = plat::keyDown(160) || plat::keyDown(164) || plat::keyDown(162);
      spacjaTrzyma = plat::keyDown(32) && !plat::mouseDown(2) &&
                             !(modifier && plat::mouseDown(1))
                         ? 1
                         : 0;
    }
    if (buttonDownStart[2] > 0 && rightHolded == 0) {
      // Only time counts for the secondary click; movement is not checked, and a hold of 400 ms or
      // more gives no click.
      rightPressed = (now - buttonDownStart[2] < kClickMs) ? 1 : 0;
      spacjaKlik = rightPressed ? spacjaTrzyma : 0;
      buttonDownStart[2] = 0;
    }
    if (rightPressed) wcisnieto[2] = 1;
    if (leftPressed) wcisnieto[0] = 1;
  }

  if (rightHolded) {
    // Swings the brush back and forth: with delta 1 it moves in steps of 3 and turns round at -27
    // and 27, the first values past 25.
    dodObrot = static_cast<int>(dodObrot + kier * 3 * delta);
    if (dodObrot > 25) kier = -1;
    if (dodObrot < -25) kier = 1;
  } else {
    dodObrot = 0;
  }

  if (leftPressed) tekst.clear();
  // Runs last so the tilt uses the final leftHolded, after a modifier may have turned that hold
  // into a secondary one.
  updateMove();
  return 0;
}

// Has a side effect: with a modifier the left hold is taken away, so one press does not count as
// both buttons. A real right button returns first and leaves leftHolded as it was.
int TKucykiMouse::newMouseDown() {
  if (plat::mouseDown(2)) return 1;
  // Left-hand Shift, Alt (Option) and Control turn the left button into the secondary one.
  if ((plat::keyDown(160) || plat::keyDown(164) || plat::keyDown(162)) && leftHolded) {
    leftHolded = 0;
    return 1;
  }
  if (spaceFromBefore_ && !plat::keyDown(32)) spaceFromBefore_ = false;
  if (plat::keyDown(32) && !spaceFromBefore_) return 1;
  return 0;
}

void TKucykiMouse::ignoreHeldSpace() { spaceFromBefore_ = plat::keyDown(32); }

// Tips the can or fertiliser while the primary button is held and rights it afterwards. With delta
// 1 the full -40 takes 14 frames, the last step being clamped from -42.
int TKucykiMouse::updateMove() {
  if (nrWskaznika != 15 && nrWskaznika != 17) return 0;
  if (leftHolded) {
    katUse -= 3 * delta;
    if (katUse < -40) katUse = -40;
  } else {
    katUse += 3 * delta;
    if (katUse > 0) katUse = 0;
  }
  return 0;
}

// Plain snapshot without the click rules: presses come from mouseHit, and the previous position
// and speed are not updated.
int TKucykiMouse::update() {
  leftPressed = plat::mouseHit(1);
  rightPressed = plat::mouseHit(2);
  leftHolded = plat::mouseDown(1) ? 1 : 0;
  rightHolded = plat::mouseDown(2) ? 1 : 0;
  x = plat::mouseX();
  y = plat::mouseY();
  return 0;
}

int TKucykiMouse::clearMouse() {
  leftPressed = 0;
  rightPressed = 0;
  leftHolded = 0;
  rightHolded = 0;
  // Forgets presses under way, so releasing one later is not timed from before the clear.
  buttonDownStart = {0, 0, 0};
  plat::flushMouse();
  return 0;
}
