/*
 * Makes two copies of the shared pony model, dresses them in the looks of two given ponies and
 * shows them in a blocking loop until a click or Escape. setup loads the pictures and
 * pobierzObiekty3d fills the model slots; start then dresses, places and draws the pair, and runs
 * even with empty slots. Each partner's look is kept as wrapped model numbers and clamped texture
 * numbers, in fields ending in 1 or 2. updateWorld moves fade towards dFade once a frame, and
 * start reads both to know when to leave.
 */
#include "park/zaslubiny.h"

#include <algorithm>

#include "engine3d/camera.h"
#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "engine3d/light.h"
#include "engine3d/texture.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/gfx/utils.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/pixmap.h"
#include "ponies/garderoba.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"

std::shared_ptr<TZaslubiny> zaslubiny;

namespace {

using plat::keys::kEscape;
// Fade step for one unit of delta: at delta 1 a full fade takes about 50 frames.
constexpr float kZaslubinyKrok = 0.02f;
// The wedding fanfare in the sound table.
constexpr int kFanfara = 33;
constexpr const char* kZaslubinyPodpis = "Click to continue";

// Looks outside the five models wrap round; texture numbers of a damaged save are cut to
// the table.
int zawin(int n) { return n > TZaslubiny::kModele - 1 ? 0 : (n < 0 ? TZaslubiny::kModele - 1 : n); }
// Gives 0 to 8, so a stored 12 becomes 8 and -3 becomes 0; the index stays inside the ten-name
// tables.
int tekstura(int t) { return std::clamp(t, 0, TZaslubiny::kTekstury - 1); }

// Without a table the name is empty, which zmienTexture takes as nothing to do.
std::string plik(const std::array<std::string, 10>* table, int t) {
  return table ? (*table)[static_cast<std::size_t>(tekstura(t))] : std::string();
}

const std::array<std::string, 10>* wlosyTex() { return c3d ? &c3d->wlosyTexFile : nullptr; }
const std::array<std::string, 10>* ogonTex() { return c3d ? &c3d->ogonTexFile : nullptr; }
const std::array<std::string, 10>* bodyTex() { return c3d ? &c3d->bodyTexFile : nullptr; }

void pokaz(const TZaslubiny::EntityPtr& e, bool shown) {
  if (!e) return;
  if (shown)
    e->ShowEntity();
  else
    e->HideEntity();
}

void renderuj(const TZaslubiny::EntityPtr& e) {
  if (e) e->Update();
}

}  // namespace

int TZaslubiny::setup() {
  aktywnyOgon1 = 4;
  aktywneWlosy1 = 2;
  aktywnyOgon2 = 4;
  aktywneWlosy2 = 2;
  wczytajGrafike();
  wczytajSfx();
  // Must follow wczytajGrafike, which puts another picture into tlo; the other way round that one
  // would be the ceremony's background.
  tlo = plat::loadImage("gfx/slub.jpg");
  return 0;
}

int TZaslubiny::wczytajGrafike() {
  tlo = FLoadImage("gfx/strojenie/strojenie.jpg");
  strzalki[0] = FLoadPixmap("gfx/strojenie/strzalka-luk-lewo.png");
  strzalki[1] = FLoadPixmap("gfx/strojenie/strzalka-luk-prawo.png");
  // i starts at 1 and the array at 0: i = 1 fills kolory[0] and i = 17 fills kolory[16].
  for (int i = 1; i <= 17; ++i)
    kolory[static_cast<std::size_t>(i - 1)] =
        plat::loadAnimImage("gfx/strojenie/kolory.png", 56, 56, i, 1);
  return 0;
}

int TZaslubiny::wczytajSfx() { return 0; }

int TZaslubiny::pobierzObiekty3d() {
  if (!c3d || !c3d->kucyk) return 0;
  const auto kopiuj = [](EntityPtr& body, std::array<EntityPtr, kModele>& ogony,
                         std::array<EntityPtr, kModele>& wlosy) {
    // The body comes first because the tail and mane copies take it as their argument.
    body = c3d->kucyk->CopyEntity(nullptr);
    for (std::size_t n = 0; n < kModele; ++n) {
      // A missing source model leaves its slot as it was; pokaz, renderuj and zmienTexture all
      // skip an empty slot.
      if (c3d->ogony[n]) ogony[n] = c3d->ogony[n]->CopyEntity(body);
      if (c3d->wlosy[n]) wlosy[n] = c3d->wlosy[n]->CopyEntity(body);
    }
    body->ShowEntity();
  };
  kopiuj(kucyk1, ogony1, wlosy1);
  kopiuj(kucyk2, ogony2, wlosy2);
  return 0;
}

// A null partner leaves that side's look unchanged, but both bodies are still turned.
int TZaslubiny::przygotowanie(const std::shared_ptr<TKucyk>& k1,
                              const std::shared_ptr<TKucyk>& k2) {
  if (k1) {
    // Texture numbers are stored before the models are chosen, because zmienWlosy1 and zmienOgon1
    // paint the newly chosen model with the stored number.
    aktywnaTexturaBody1 = tekstura(k1->aktywnaTexturaBody);
    aktywnaTexturaOgona1 = tekstura(k1->aktywnaTexturaOgona);
    aktywnaTexturaWlosow1 = tekstura(k1->aktywnaTexturaWlosow);
    zmienWlosy1(k1->aktywneWlosy);
    zmienOgon1(k1->aktywnyOgon);
    zmienTexture(kucyk1, plik(bodyTex(), aktywnaTexturaBody1), 0);
  }
  if (k2) {
    aktywnaTexturaBody2 = tekstura(k2->aktywnaTexturaBody);
    aktywnaTexturaOgona2 = tekstura(k2->aktywnaTexturaOgona);
    aktywnaTexturaWlosow2 = tekstura(k2->aktywnaTexturaWlosow);
    zmienWlosy2(k2->aktywneWlosy);
    zmienOgon2(k2->aktywnyOgon);
    zmienTexture(kucyk2, plik(bodyTex(), aktywnaTexturaBody2), 0);
  }
  // These angles last into the ceremony: setup3d runs afterwards and sets only the bodies'
  // position and scale.
  if (kucyk1) kucyk1->RotateEntity(-14, 140, -11);
  if (kucyk2) kucyk2->RotateEntity(15, 30, -7);
  return 0;
}

int TZaslubiny::setup3d() {
  anim_time = 10;
  // One camera at a time: the last ceremony's goes.
  if (camera) camera->FreeEntity();
  camera = TCamera::CreateCamera();
  camera->CameraViewport(0, 0, 800, 600);
  // Moved while still unturned, so the camera ends at height 100 and 750 back; after the tilt the
  // same move would follow the tilted axes.
  camera->MoveEntity(0, 100, -750);
  camera->RotateEntity(10, 0, 0);
  // Moved along the world's axes, not the turned body's, so the first stands on the left.
  const auto place = [](const EntityPtr& body, float x) {
    if (!body) return;
    // Back to the origin first, so that a repeated call gives x = -300 again and does not add up
    // to -600.
    body->PositionEntity(0, 0, 0);
    body->TranslateEntity(x, -700, 0);
    body->ScaleEntity(1, 1, 1);
  };
  place(kucyk1, -300);
  place(kucyk2, 300);
  return 0;
}

int TZaslubiny::start(const std::shared_ptr<TKucyk>& kuc1, const std::shared_ptr<TKucyk>& kuc2) {
  przygotowanie(kuc1, kuc2);
  setup3d();
  if (mouse) mouse->normalMouse();
  if (globalSnd) globalSnd->stopShower();
  wyjdz = 0;
  // Starts fully black with clear as the target, so the picture fades in.
  fade = 1;
  dFade = 0;
  if (globalSnd) globalSnd->play(kFanfara);
  modal::dropEarlierInput(modal::HeldKeys::kGoUp);
  while (wyjdz == 0) {
    modal::beginFrame(false);
    if (mouse) mouse->fetchState();
    updateWorld();
    rysuj();
    Use2D();
    // Drawn after rysuj, so the pointer stays visible above the black veil.
    if (mouse) mouse->Draw();
    modal::endFrame();
    // Input only turns the fade towards black; the loop goes on drawing until the veil has closed.
    if (plat::keyHit(kEscape) || (mouse && (mouse->leftPressed || mouse->rightPressed))) dFade = 1;
    // The exact comparison works because updateWorld sets fade to dFade itself on reaching or
    // passing it. At the start fade is 1 but dFade is 0, so the loop does not end there.
    if (fade == 1 && dFade == 1) wyjdz = 1;
  }
  modal::releaseMouse();
  if (farma) {
    farma->dFade = 0;
    farma->celPoFade = 0;
  }
  return 0;
}

int TZaslubiny::updateWorld() {
  const float s = kZaslubinyKrok * delta;
  if (fade < dFade) {
    fade += s;
    // Cuts an overshoot: 0.99 + 0.02 would give 1.01 and becomes exactly 1, which also keeps the
    // next block from stepping back.
    if (fade > dFade) fade = dFade;
  }
  if (fade > dFade) {
    fade -= s;
    if (fade < dFade) fade = dFade;
  }
  return 0;
}

int TZaslubiny::rysuj() {
  if (camera) TGlobal::RenderCamAndLite(*camera, 1, 0);
  Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  // Painted after the camera pass and before the models, so it lies over the first and behind the
  // second.
  plat::drawImage(tlo, 0, 0, 0);
  EnableStates();
  // Wraps the number again because the fields are public and can be set without the zmien methods.
  const auto at = [](const std::array<EntityPtr, kModele>& a, int n) {
    return a[static_cast<std::size_t>(zawin(n))];
  };
  renderuj(kucyk1);
  // Only the chosen tail and mane of the five are drawn, each by its own Update call.
  renderuj(at(ogony1, aktywnyOgon1));
  renderuj(at(wlosy1, aktywneWlosy1));
  renderuj(kucyk2);
  renderuj(at(ogony2, aktywnyOgon2));
  renderuj(at(wlosy2, aktywneWlosy2));
  Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::setImageFont(fontTytul);
  // Centres the caption on the 800-wide screen: a text 200 wide starts at x = 300.
  const float x = static_cast<float>(400 - plat::textWidth(kZaslubinyPodpis) / 2);
  plat::setColor(0, 0, 0);
  // Four black copies, one pixel off diagonally, give the white caption at y = 560 a dark outline.
  for (const auto& [dx, dy] : {std::pair{-1, 559}, {1, 559}, {-1, 561}, {1, 561}})
    plat::drawText(kZaslubinyPodpis, x + static_cast<float>(dx), static_cast<float>(dy));
  plat::setColor(255, 255, 255);
  plat::drawText(kZaslubinyPodpis, x, 560);
  // The veil comes last so that it darkens picture, models and caption alike; its opacity is fade
  // itself.
  plat::setAlpha(fade);
  plat::setColor(0, 0, 0);
  plat::drawRect(0, 0, 800, 600);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  return 0;
}

// A missing entity, name or texture leaves the old look in place; the result is 0 either way, so
// callers cannot tell.
int TZaslubiny::zmienTexture(const EntityPtr& entity, const std::string& file, int index) {
  if (!entity || file.empty()) return 0;
  auto tex = TTexture::LoadTexture(file, 1);
  if (!tex) return 0;
  if (index > 0) tex->TextureBlend(3);
  entity->EntityTexture(tex, 0, index);
  return 0;
}

int TZaslubiny::zmienWlosy1(int n) {
  pokaz(wlosy1[static_cast<std::size_t>(zawin(aktywneWlosy1))], false);
  // Any number past the end gives the first model, not a remainder: 5 and 7 both become 0, and -1
  // becomes 4.
  aktywneWlosy1 = zawin(n);
  // Needs the new number already stored, since the painter picks its model by aktywneWlosy1;
  // painting before showing keeps the old texture from appearing.
  zmienTextureWlosow1(aktywnaTexturaWlosow1);
  pokaz(wlosy1[static_cast<std::size_t>(aktywneWlosy1)], true);
  return 0;
}

int TZaslubiny::zmienOgon1(int n) {
  pokaz(ogony1[static_cast<std::size_t>(zawin(aktywnyOgon1))], false);
  aktywnyOgon1 = zawin(n);
  zmienTextureOgona1(aktywnaTexturaOgona1);
  pokaz(ogony1[static_cast<std::size_t>(aktywnyOgon1)], true);
  return 0;
}

int TZaslubiny::zmienWlosy2(int n) {
  pokaz(wlosy2[static_cast<std::size_t>(zawin(aktywneWlosy2))], false);
  aktywneWlosy2 = zawin(n);
  zmienTextureWlosow2(aktywnaTexturaWlosow2);
  pokaz(wlosy2[static_cast<std::size_t>(aktywneWlosy2)], true);
  return 0;
}

int TZaslubiny::zmienOgon2(int n) {
  pokaz(ogony2[static_cast<std::size_t>(zawin(aktywnyOgon2))], false);
  aktywnyOgon2 = zawin(n);
  zmienTextureOgona2(aktywnaTexturaOgona2);
  pokaz(ogony2[static_cast<std::size_t>(aktywnyOgon2)], true);
  return 0;
}

// Paints only the chosen tail. The other four keep their old texture until zmienOgon1 selects and
// repaints them.
int TZaslubiny::zmienTextureOgona1(int t) {
  aktywnaTexturaOgona1 = tekstura(t);
  return zmienTexture(ogony1[static_cast<std::size_t>(zawin(aktywnyOgon1))],
                      plik(ogonTex(), aktywnaTexturaOgona1), 0);
}

int TZaslubiny::zmienTextureWlosow1(int t) {
  aktywnaTexturaWlosow1 = tekstura(t);
  return zmienTexture(wlosy1[static_cast<std::size_t>(zawin(aktywneWlosy1))],
                      plik(wlosyTex(), aktywnaTexturaWlosow1), 0);
}

int TZaslubiny::zmienTextureOgona2(int t) {
  aktywnaTexturaOgona2 = tekstura(t);
  return zmienTexture(ogony2[static_cast<std::size_t>(zawin(aktywnyOgon2))],
                      plik(ogonTex(), aktywnaTexturaOgona2), 0);
}

int TZaslubiny::zmienTextureWlosow2(int t) {
  aktywnaTexturaWlosow2 = tekstura(t);
  return zmienTexture(wlosy2[static_cast<std::size_t>(zawin(aktywneWlosy2))],
                      plik(wlosyTex(), aktywnaTexturaWlosow2), 0);
}

int TZaslubiny::zwolnij3d() {
  if (kucyk1) kucyk1->FreeEntity();
  if (kucyk2) kucyk2->FreeEntity();
  if (camera) camera->FreeEntity();
  if (farma && farma->lite) {
    // The move is relative to where the light stands, so each call shifts it further.
    farma->lite->MoveEntity(-1495, 1825, -2200);
    farma->lite->LightRange(5000);
  }
  return 0;
}

// start does not call this or stopMusic; the handle is kept so that stopMusic can end the stream.
int TZaslubiny::playMusic() {
  music = playMusicStream("sfx/ponys-song3.ogg", 1, 1.0f);
  return 0;
}

int TZaslubiny::stopMusic() {
  if (music) {
    music->stop();
    music->free();
  }
  return 0;
}

// Unlike przygotowanie, this leaves the couple's models alone: it copies the farm pony's look into
// garderoba, with the numbers neither clamped nor wrapped.
int TZaslubiny::Przygotuj() {
  if (!garderoba || !farma || !farma->kucyk) return 0;
  const TKucyk& k = *farma->kucyk;
  garderoba->aktywnaTexturaWlosow = k.aktywnaTexturaWlosow;
  garderoba->aktywnaTexturaOgona = k.aktywnaTexturaOgona;
  garderoba->aktywnaTexturaBody = k.aktywnaTexturaBody;
  garderoba->aktywneWlosy = k.aktywneWlosy;
  garderoba->aktywnyOgon = k.aktywnyOgon;
  return 0;
}
