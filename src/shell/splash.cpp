/*
 * Plays the opening logo animation and its music. Logo() owns the loop: it calls TLogo::Draw()
 * once a frame, which runs the function of the current stage, and a stage that returns 1 hands
 * over to the next with the stopwatch back at zero. Stages 0 to 7 are timed in milliseconds, while
 * the fades of stages 8, 9 and 11 advance by delta and share one veil value. The music has to be
 * loaded before Logo() starts, otherwise the splash runs silently.
 */
#include "shell/splash.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "foundation/gfx/deltatime.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/xml/options.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/mathdeg.h"

std::shared_ptr<plat::Sound> titleMusic;
std::shared_ptr<plat::Channel> musicChn;

namespace {

using plat::keys::kEnter;
using plat::keys::kSpace;
constexpr float kVeilStep = 0.05f;
constexpr int kLetterX[TLogo::kLetters] = {20, 100, 180, 260, 380, 420, 500};
constexpr int kLetterY[TLogo::kLetters] = {30, 30, 30, 30, 15, 15, 15};
// One picture per character, so index 0 loads gfx/logo/k.png. The extra element holds the
// terminating zero.
constexpr char kLetterNames[TLogo::kLetters + 1] = "korvane";

std::shared_ptr<plat::Image> splashLoad(const std::string& path, int flags) {
  return plat::loadImage(path, flags);
}

void image(const std::shared_ptr<plat::Image>& img, float x, float y) {
  if (img) plat::drawImage(img, x, y, 0);
}

// Takes two corners, while drawRect wants width and height. The colour returns to white so that
// pictures drawn next are not tinted; alpha stays as the caller set it.
void bar(float x1, float y1, float x2, float y2) {
  plat::setColor(126, 145, 242);
  plat::drawRect(x1, y1, x2 - x1, y2 - y1);
  plat::setColor(255, 255, 255);
}

}  // namespace

ATimer::ATimer() { reset(); }

int ATimer::reset() {
  time = plat::millis();
  _ticks = 0;
  return 0;
}

int ATimer::ticks() {
  _ticks = plat::millis() - time;
  return _ticks;
}

TLogo::TLogo() : timer(std::make_shared<ATimer>()) {
  if (plat::fileType(kPartnerMarker) == plat::kNoFile) showPartnerLogo = 0;
  bmpBigRect = splashLoad("gfx/logo/czerw z cieniem.png", plat::kMasked);
  bmpCircle = splashLoad("gfx/logo/luk.png", plat::kMasked);
  bmpFrame = splashLoad("gfx/logo/biala ramka.png", plat::kMasked);
  bmpGames = splashLoad("gfx/logo/slogan.png", plat::kMasked);
  if (showPartnerLogo == 1) {
    playLogo = splashLoad("gfx/play2.jpg", 0);
    // Moves the picture's handle to its middle, so drawing at 400, 300 centres it on the 800 by
    // 600 screen.
    if (playLogo) playLogo->midHandle();
  }
  for (int i = 0; i < kLetters; ++i) {
    korvane[i] = splashLoad(std::string("gfx/logo/") + kLetterNames[i] + ".png", plat::kMasked);
    xpos[i] = x + kLetterX[i];
    ypos[i] = y + kLetterY[i];
    // The array starts out as zeros, which dropLetter() would take for a landing at time 0; -1
    // marks a letter that still has to fall.
    lastTimer[i] = -1;
  }
}

int TLogo::Draw() {
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::setRotation(0);
  int done = 0;
  switch (stage) {
    case 0: done = stage0(); break;
    case 1: done = Stage1(); break;
    case 2: done = Stage2(); break;
    case 3: done = Stage3(); break;
    case 4: done = Stage4(); break;
    case 5: done = Stage5(); break;
    case 6: done = Stage6(); break;
    case 7: done = Stage7(); break;
    case 8: done = Stage8(); break;
    case 9: done = stage9(); break;
    case 10: done = stage10(); break;
    default: return stage11();
  }
  if (done == 1) NextStage();
  return 0;
}

// Stage and stopwatch change together, because the timed stages, and the landing times in
// lastTimer, count from the start of their own stage.
int TLogo::NextStage() {
  ++stage;
  timer->reset();
  return 0;
}

void TLogo::drawLogoPicture() {
  plat::setAlpha(1);
  image(bmpBigRect, x, y);
  bar(x + 280, y, x + 540, y + 100);
  image(bmpCircle, x + 11, y);
  image(bmpFrame, x + 11, y);
}

bool TLogo::dropLetter(int i, double delayMs, int t) {
  if (lastTimer[i] == -1) {
    // One pixel a millisecond from 100 above the screen's top.
    int top = static_cast<int>(t - 100 - delayMs);
    if (top > ypos[i]) lastTimer[i] = t;
    image(korvane[i], xpos[i], top);
    return false;
  }
  // One degree per 3 ms, so both hops last about 1080 ms. The peaks come at 90 degrees, 30 - 4.5 =
  // 25 whole pixels, and at 270 degrees, 30 - 13.5 = 16; std::abs turns the second half of the
  // sine upwards.
  int a = (t - lastTimer[i]) / 3;
  if (a > 360) {
    drawLetterAtRest(i);
    return true;
  }
  // Two hops, the second lower than the first.
  int b = static_cast<int>(plat::sinDeg(a) * (30 - a / 20.0));
  image(korvane[i], xpos[i], ypos[i] - std::abs(b));
  return false;
}

void TLogo::drawLetterAtRest(int i) { image(korvane[i], xpos[i], ypos[i]); }

void TLogo::drawPartnerLogo() {
  plat::setAlpha(1);
  image(playLogo, 400, 300);
}

void TLogo::drawVeil() {
  plat::setColor(0, 0, 0);
  plat::setAlpha(fade);
  plat::drawRect(0, 0, 800, 600);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
}

int TLogo::stage0() { return timer->ticks() > 500 ? 1 : 0; }

int TLogo::Stage1() {
  int t = timer->ticks();
  plat::setAlpha(std::min(t / 500.0f, 1.0f));
  image(bmpBigRect, x, y);
  plat::setAlpha(1);
  return t > 500 ? 1 : 0;
}

int TLogo::Stage2() {
  int t = timer->ticks();
  // The bar grows leftwards from the right edge, slowly at first: 64 pixels at 400 ms, the full
  // 529 after about 809 ms. Its opacity rises in the same proportion.
  double w = std::pow(t / 100.0, 3);
  int done = 0;
  if (w > 529) {
    w = 529;
    done = 1;
  }
  plat::setAlpha(1);
  image(bmpBigRect, x, y);
  plat::setAlpha(static_cast<float>(w / 529));
  bar(static_cast<float>(x + 540 - w), y, x + 540, y + 100);
  image(bmpFrame, x + 11, y);
  plat::setAlpha(1);
  return done;
}

int TLogo::Stage3() {
  int t = timer->ticks();
  // Nothing is uncovered for the first 100 ms, then quickly and ever more slowly: 200 pixels at
  // about 272 ms, all 529 at about 1409 ms. The covering bar starts at x + 11, where the previous
  // stage left it.
  double w = 200 * std::log(t / 100.0);
  // log of 0 is -inf, and of a negative reading NaN: both count as nothing revealed.
  if (!(w > 0)) w = 0;
  int done = 0;
  if (w > 529) {
    w = 529;
    done = 1;
  }
  plat::setAlpha(1);
  image(bmpBigRect, x, y);
  bar(x + 280, y, x + 540, y + 100);
  image(bmpCircle, x + 11, y);
  bar(static_cast<float>(x + 11 + w), y, x + 540, y + 100);
  image(bmpFrame, x + 11, y);
  return done;
}

int TLogo::Stage4() {
  int t = timer->ticks();
  drawLogoPicture();
  bool all = true;
  // dropLetter() stands before && because it also draws: the other way round, one moving letter
  // would hide those after it. The delays are 0, 100 and about 283 ms.
  for (int i = 0; i <= 2; ++i) all = dropLetter(i, 100 * std::pow(i, 1.5), t) && all;
  return all ? 1 : 0;
}

int TLogo::Stage5() {
  int t = timer->ticks();
  drawLogoPicture();
  for (int i = 0; i <= 2; ++i) drawLetterAtRest(i);
  bool all = true;
  // Runs from the last letter back to the fourth, with delays of 0, 50, about 141 and about 260
  // ms.
  for (int i = 6; i >= 3; --i) all = dropLetter(i, 50 * std::pow(6 - i, 1.5), t) && all;
  return all ? 1 : 0;
}

int TLogo::Stage6() {
  int t = timer->ticks();
  drawLogoPicture();
  for (int i = 0; i < kLetters; ++i) drawLetterAtRest(i);
  plat::setAlpha(std::min(t / 500.0f, 1.0f));
  image(bmpGames, x + 11, y + 110);
  plat::setAlpha(1);
  return t > 500 ? 1 : 0;
}

int TLogo::Stage7() {
  int t = timer->ticks();
  drawLogoPicture();
  for (int i = 0; i < kLetters; ++i) drawLetterAtRest(i);
  image(bmpGames, x + 11, y + 110);
  return t > 1000 ? 1 : 0;
}

int TLogo::Stage8() {
  // Called for its picture alone; the end of this stage depends on the veil. fade stays at 1 or
  // just above, where stage 9 picks it up to lighten the screen again.
  Stage7();
  drawVeil();
  fade += kVeilStep * delta;
  return fade >= 1 ? 1 : 0;
}

int TLogo::stage9() {
  if (showPartnerLogo == 0) return 1;
  drawPartnerLogo();
  drawVeil();
  fade -= kVeilStep * delta;
  return fade <= 0 ? 1 : 0;
}

int TLogo::stage10() {
  if (showPartnerLogo == 0) return 1;
  int t = timer->ticks();
  drawPartnerLogo();
  return t > 1500 ? 1 : 0;
}

int TLogo::stage11() {
  if (showPartnerLogo == 0) return 1;
  drawPartnerLogo();
  drawVeil();
  if (fade >= 1) return 1;
  fade += kVeilStep * delta;
  return 0;
}

int wgrajTytulowaMuzyczke() {
  titleMusic = plat::loadSound("sfx/inne/intr.ogg", 0);
  return 0;
}

int zagrajTytulowaMuzyczke() {
  // A tune that failed to load is simply not played.
  if (!options || !(options->musicVol > 0) || !titleMusic) return 0;
  auto channel = plat::playSound(titleMusic);
  if (!channel) return 0;
  musicChn = channel;
  musicChn->setVolume(0.2f * options->musicVol);
  return 0;
}

int stopTytulowaMuzyczke() {
  if (musicChn) musicChn->stop();
  return 0;
}

int Logo() {
  auto logo = std::make_shared<TLogo>();
  // The constructor started the stopwatch before loading the pictures, so without this reset the
  // loading time would eat into stage 0's half second.
  logo->timer->reset();
  zagrajTytulowaMuzyczke();
  plat::setClsColor(180, 200, 220);
  for (;;) {
    modal::frameStart();
    plat::cls();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    if (logo->Draw() != 0) break;
    // Enter is read only when Space was not hit, so a hit of it stays for the next screen.
    if (plat::keyHit(kSpace) > 0 || plat::keyHit(kEnter) > 0) break;
    plat::flip(1);
  }
  // Reached both at the natural end and after a key, so the tune does not run on into the next
  // screen.
  stopTytulowaMuzyczke();
  return 0;
}

int playLogo() { return Logo(); }
