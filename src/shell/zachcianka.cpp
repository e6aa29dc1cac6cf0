/*
 * Moves and draws a bubble with a picture in it, either on a circle around a fixed point or above
 * a given height, as nad_glowa tells. loadGfx has to run first, since it fills the pictures and
 * texts that the bubbles share. setk, sets and setb store targets, and update brings angle, scale
 * and alpha toward them by the frame's delta. RysujIkone then draws, notes whether the mouse is
 * over the bubble and opens the info window on a click, while pokazPopUp draws the kind's text.
 */
#include "shell/zachcianka.h"

#include <cmath>

#include "economy/sklep.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_file.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "shell/info_zachcianki.h"

std::array<TZachcianka::ImagePtr, 41> TZachcianka::images;
std::array<TZachcianka::ImagePtr, 3> TZachcianka::ikonki;
std::array<std::array<TZachcianka::ImagePtr, 6>, 15> TZachcianka::frames;
std::array<TZachcianka::ImagePtr, 4> TZachcianka::gadka;
std::array<std::string, 41> TZachcianka::trescZachcianki;
TZachcianka::ImagePtr TZachcianka::podkladChmurka;
TZachcianka::ImagePtr TZachcianka::dymek;
TZachcianka::ImagePtr TZachcianka::podkladKolo;
// The talk frame and its clock are shared, so bubbles talk in step and having more of them does
// not speed it up.
int TZachcianka::animTime = 0;
int TZachcianka::aktFrame = 0;
float TZachcianka::dodSkali = 0;
TZachcianka* TZachcianka::Overed = nullptr;

namespace {

using ImagePtr = TZachcianka::ImagePtr;

ImagePtr zachciankaLoad(const std::string& path) {
  return plat::loadImage(path, plat::kDefaultFlags);
}

// Handle at half the size, rounded down to whole pixels.
void halfHandle(const ImagePtr& img, int dy = 0) {
  if (img)
    img->setHandle(static_cast<float>(img->width() / 2),
                   static_cast<float>(img->height() / 2 + dy));
}

void zachciankaCentre(const ImagePtr& img) {
  if (img) img->midHandle();
}

}  // namespace

// The position in the list is the kind: typ, images and the text key "z" plus the number share it,
// so an entry cannot move alone. RysujIkone also names the range 23 to 28, which here runs from
// kawiarnia.png to slodycze.png.
const std::array<const char*, TZachcianka::kKinds>& TZachcianka::iconFiles() {
  static const std::array<const char*, kKinds> files = {
      "gfx/emotiony/motion-angry.png",
      "gfx/emotiony/motion-tired.png",
      "gfx/gui/zzz.png",
      "gfx/emotiony/jablko.png",
      "gfx/emotiony/motion-happy.png",
      "gfx/emotiony/motion-happy.png",
      "gfx/emotiony/motion-happy.png",
      "gfx/emotiony/friends.png",
      "gfx/emotiony/motion-happy.png",
      "gfx/emotiony/fascination.png",
      "gfx/emotiony/love.png",
      "gfx/emotiony/love-break.png",
      "gfx/emotiony/motion-happy.png",
      "gfx/emotiony/motion-happy.png",
      "gfx/emotiony/motion-happy.png",
      "gfx/emotiony/grzebien.png",
      "gfx/emotiony/do_kosmetyczki_chce.png",
      "gfx/emotiony/motion-happy.png",
      "gfx/emotiony/motion-happy.png",
      "gfx/emotiony/motion-happy.png",
      "gfx/emotiony/motion-sad2.png",
      "gfx/sklep/upominki/kwiaty.png",
      "gfx/emotiony/motion-chory.png",
      "gfx/emotiony/nowe/kawiarnia.png",
      "gfx/emotiony/nowe/teatr.png",
      "gfx/emotiony/nowe/biblioteka.png",
      "gfx/emotiony/nowe/dyskoteka.png",
      "gfx/emotiony/nowe/quiz.png",
      "gfx/emotiony/nowe/slodycze.png",
      "gfx/emotiony/nowe/koszykowka.png",
  };
  return files;
}

const std::array<const char*, TZachcianka::kEmotes>& TZachcianka::emoteFiles() {
  static const std::array<const char*, kEmotes> files = {
      "gfx/emotiony/duzo/emot0001 kopia.png", "gfx/emotiony/duzo/emot0019 kopia.png",
      "gfx/emotiony/duzo/emot0005 kopia.png", "gfx/emotiony/duzo/emot0029 kopia.png",
      "gfx/emotiony/duzo/emot0041 kopia.png", "gfx/emotiony/duzo/emot0011 kopia.png",
      "gfx/emotiony/duzo/emot0023 kopia.png", "gfx/emotiony/duzo/emot0012 kopia.png",
      "gfx/emotiony/duzo/emot0035 kopia.png", "gfx/emotiony/duzo/emot0018 kopia.png",
      "gfx/emotiony/duzo/emot0038 kopia.png",
  };
  return files;
}

int TZachcianka::loadGfx() {
  dodSkali = static_cast<float>(plat::randFloat(0.01, 0.05));
  for (int k = 0; k < kKinds; ++k) {
    images[k] = zachciankaLoad(iconFiles()[k]);
    halfHandle(images[k]);
  }
  for (auto& icon : ikonki) {
    icon = zachciankaLoad("gfx/emotiony/jablko.png");
    zachciankaCentre(icon);
  }
  for (int k = 0; k < kEmotes; ++k) {
    frames[k][0] = zachciankaLoad(emoteFiles()[k]);
    zachciankaCentre(frames[k][0]);
  }
  podkladKolo = zachciankaLoad("gfx/maingui/epod.png");
  halfHandle(podkladKolo);
  dymek = zachciankaLoad("gfx/maingui/chmurka.png");
  zachciankaCentre(dymek);
  // The handle sits 5 pixels above the middle, so at scale 1 the cloud is drawn 5 pixels lower
  // than the picture in front of it.
  podkladChmurka = zachciankaLoad("gfx/emotiony/duzo/dumek2.png");
  halfHandle(podkladChmurka, -5);
  static const char* const talk[4] = {
      "gfx/emotiony/duzo/emot0024 kopia.png", "gfx/emotiony/duzo/emot0025 kopia.png",
      "gfx/emotiony/duzo/emot0026 kopia.png", "gfx/emotiony/duzo/emot0027 kopia.png"};
  for (int i = 0; i < 4; ++i) {
    gadka[i] = zachciankaLoad(talk[i]);
    zachciankaCentre(gadka[i]);
  }
  // Teksty has to be loaded by now, or the texts stay empty until loadGfx runs again. Kind 7 reads
  // the key "z7".
  for (int k = 0; k < kKinds; ++k)
    trescZachcianki[k] =
        Teksty ? Teksty->GetStringKey("teksty::zachcianki", "z" + std::to_string(k), 0) : "";
  return 0;
}

int TZachcianka::updateALL() { return 0; }

int TZachcianka::obliczxy() {
  // A circle of radius 80 around (735, 540), with 0 degrees at the top and growing angles turning
  // left: 0 gives (735, 460) and 90 gives (655, 540).
  x = static_cast<int>(735.0 - 80.0 * plat::sinDeg(k));
  y = static_cast<float>(540.0 - 80.0 * plat::cosDeg(k));
  return 0;
}

int TZachcianka::update() {
  if (k < -360) k = 0;
  // Each clamp belongs to its own step, so alpha lands exactly on its target.
  if (!(b >= db)) {
    b += 0.01f * delta;
    if (b > db) b = db;
  } else if (b > db) {
    b -= 0.01f * delta;
    if (b < db) b = db;
  }
  // No clamp on the scale: an overshoot is taken back by the step down.
  if (dscale > scale) scale += 0.01f * delta;
  // From 0.995 toward 1 with a step of 0.01, scale goes to 1.005 and back to 0.995 in one call, so
  // it can rest less than a step short of dscale.
  if (scale > dscale) scale -= 0.01f * delta;
  const int now = plat::millis();
  // The first bubble to pass the deadline advances the frame and sets the next deadline 150 ms
  // from now, so the others skip it and a long pause costs one frame, not several.
  if (now >= animTime) {
    if (++aktFrame > 3) aktFrame = 0;
    animTime = now + 150;
  }
  if (nad_glowa == 0) {
    if (dk > k) k = static_cast<int>(k + 2 * delta);
    if (dk < k) k = static_cast<int>(k - 2 * delta);
    // On the circle x and y are recomputed from k in this call, so values set from outside do not
    // last.
    obliczxy();
  } else {
    if (dy > y) y += 0.3f * delta;
    if (y > dy) y -= 0.3f * delta;
  }
  return 0;
}

int TZachcianka::setk(float angle) {
  // Like sets and setb, this stores a target and leaves the current value to update. The angle
  // loses its fraction: 45.9 gives 45.
  dk = static_cast<int>(angle);
  return 0;
}

int TZachcianka::sets(float s) {
  dscale = s;
  return 0;
}

int TZachcianka::setb(int alpha) {
  db = static_cast<float>(alpha);
  return 0;
}

namespace {

// The kind's icon, or null for a kind outside the table.
plat::Image* kindImage(int typ) {
  if (typ < 0 || typ >= static_cast<int>(TZachcianka::images.size())) return nullptr;
  return TZachcianka::images[typ].get();
}

// What the bubble draws in front of its backdrop.
plat::Image* frontImage(const TZachcianka& z) {
  if (z.nad_glowa == 0 || z.emot == 0) return kindImage(z.typ);
  if (z.gadanie != 0) {
    const int f = TZachcianka::aktFrame;
    return f >= 0 && f < 4 ? TZachcianka::gadka[f].get() : nullptr;
  }
  // A typ past the table gives null, as does a slot loadGfx left empty, and RysujIkone then draws
  // nothing.
  if (z.typ < 0 || z.typ >= static_cast<int>(TZachcianka::frames.size())) return nullptr;
  return TZachcianka::frames[z.typ][0].get();
}

}  // namespace

int TZachcianka::pokazPopUp() {
  const std::string t =
      typ >= 0 && typ < static_cast<int>(trescZachcianki.size()) ? trescZachcianki[typ] : "";
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::setColor(255, 0, 255);
  plat::setImageFont(smallFont);
  const int tw = plat::textWidth(t);
  const int th = plat::textHeight(t);
  // The box ends at x and is centred on y: with x 655 and a text 100 wide it runs from 535 to 655,
  // and the text starts at 545.
  const int left = x - tw - 20;
  const int top = static_cast<int>(y - th / 2 - 5);
  plat::drawRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(tw + 20),
                 static_cast<float>(th + 10));
  plat::setColor(255, 200, 255);
  plat::drawRect(static_cast<float>(left + 2), static_cast<float>(top + 2),
                 static_cast<float>(tw + 16), static_cast<float>(th + 6));
  plat::setColor(0, 0, 0);
  plat::drawText(t, static_cast<float>(x - tw - 10), y - th / 2);
  plat::setColor(255, 255, 255);
  return 0;
}

int TZachcianka::RysujIkone(int flag) {
  plat::Image* icon = kindImage(typ);
  plat::Image* front = frontImage(*this);
  // Clearing onOver keeps a bubble that is not drawn from still counting as hovered.
  if (!icon || !front) {
    onOver = 0;
    return 0;
  }
  plat::setScale(scale, scale);
  plat::setAlpha(b);

  const int w = icon->width();
  const int h = icon->height();
  const int mx = mouse ? mouse->x : -1;
  const int my = mouse ? mouse->y : -1;
  // The hit area is the icon's unscaled size less 5 pixels a side, even when another picture is in
  // front. At x 655 and width 40 the mouse must lie strictly between 640 and 670.
  if (mx > x - w / 2 + 5 && mx < x + w / 2 - 5 && my > (y - h / 2) + 5 && my < (y + h / 2) - 5) {
    onOver = 1;
    Overed = this;
  } else {
    onOver = 0;
  }

  // The window opens only if the caller passed a flag, wSklepie is 0, the bubble is on the circle
  // and the mouse is below y 400.
  if (flag != 0 && wSklepie == 0 && onOver == 1 && mouse && mouse->leftPressed != 0 &&
      mouse->y > 400 && nad_glowa == 0) {
    auto window = std::make_shared<TInfoZachcianki>();
    window->start(muzykaLokalizacja, *this);
  }

  const float fx = static_cast<float>(x);
  if (nad_glowa == 0) {
    if (typ < 23 || typ > 28) plat::drawImage(podkladKolo, fx, y, 0);
    plat::setScale(scale + dodSkali, scale + dodSkali);
    plat::drawImage(front, fx - 1, y - 1, 0);
  } else if (emot != 0) {
    // Here y is a height above ys: with ys 300 and y 40 the bubble is drawn at 260, so a growing y
    // makes it rise.
    const float top = static_cast<float>(ys) - y;
    plat::drawImage(dymek, fx, top, 0);
    // The offsets grow with scale, so the picture keeps its place inside the bubble: 8 pixels up
    // at scale 1, 4 at 0.5.
    plat::drawImage(front, fx - 2 * scale, top - 8 * scale, 0);
  } else {
    const float top = static_cast<float>(ys) - y;
    plat::drawImage(podkladChmurka, fx, top, 0);
    plat::drawImage(front, fx, top, 0);
  }
  return 0;
}
