#include "shell/zachcianka.h"

#include <algorithm>

#include "foundation/gfx/deltatime.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_file.h"
#include "platform/image.h"
#include "platform/random.h"

std::array<TZachcianka::ImagePtr, 41> TZachcianka::images;
std::array<TZachcianka::ImagePtr, 3> TZachcianka::ikonki;
std::array<std::array<TZachcianka::ImagePtr, 6>, 15> TZachcianka::frames;
std::array<TZachcianka::ImagePtr, 4> TZachcianka::gadka;
std::array<std::string, 41> TZachcianka::trescZachcianki;
TZachcianka::ImagePtr TZachcianka::podkladChmurka;
TZachcianka::ImagePtr TZachcianka::dymek;
TZachcianka::ImagePtr TZachcianka::podkladKolo;
float TZachcianka::animTime = 0;
int TZachcianka::aktFrame = 0;
float TZachcianka::dodSkali = 0;
TZachcianka* TZachcianka::Overed = nullptr;

namespace {

using ImagePtr = TZachcianka::ImagePtr;

ImagePtr load(const std::string& path) { return plat::loadImage(path, plat::kDefaultFlags); }

// Handle at half the size, rounded down to whole pixels.
void halfHandle(const ImagePtr& img, int dy = 0) {
  if (img)
    img->setHandle(static_cast<float>(img->width() / 2),
                   static_cast<float>(img->height() / 2 + dy));
}

void centre(const ImagePtr& img) {
  if (img) img->midHandle();
}

}  // namespace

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
    images[k] = load(iconFiles()[k]);
    halfHandle(images[k]);
  }
  for (auto& icon : ikonki) {
    icon = load("gfx/emotiony/jablko.png");
    centre(icon);
  }
  for (int k = 0; k < kEmotes; ++k) {
    frames[k][0] = load(emoteFiles()[k]);
    centre(frames[k][0]);
  }
  podkladKolo = load("gfx/maingui/epod.png");
  halfHandle(podkladKolo);
  dymek = load("gfx/maingui/chmurka.png");
  centre(dymek);
  podkladChmurka = load("gfx/emotiony/duzo/dumek2.png");
  halfHandle(podkladChmurka, -5);
  static const char* const talk[4] = {
      "gfx/emotiony/duzo/emot0024 kopia.png", "gfx/emotiony/duzo/emot0025 kopia.png",
      "gfx/emotiony/duzo/emot0026 kopia.png", "gfx/emotiony/duzo/emot0027 kopia.png"};
  for (int i = 0; i < 4; ++i) {
    gadka[i] = load(talk[i]);
    centre(gadka[i]);
  }
  for (int k = 0; k < kKinds; ++k)
    trescZachcianki[k] =
        Teksty ? Teksty->GetStringKey("teksty::zachcianki", "z" + std::to_string(k), 0) : "";
  return 0;
}

int TZachcianka::RysujIkone(int) {
  // stand-in: bubbles are not drawn yet
  return 0;
}

int sprawdzDodatkoweIkony(const std::shared_ptr<TKucyk>&) {
  // stand-in: the icons over the selected pony are not built
  return 0;
}

int wyswietlDodatkoweIkony(const std::shared_ptr<TKucyk>&, float) {
  // stand-in: the icons over the selected pony are not built
  return 0;
}
int TZachcianka::update() {
  // stand-in: fading, scaling and rising of the bubble
  if (b < db) b = std::min(db, b + 0.01f * delta);
  if (b > db) b = std::max(db, b - 0.01f * delta);
  return 0;
}

int TZachcianka::updateALL() { return 0; }
