/*
 * Plays the birth scene: two parents and a foal in 3D over a background picture, with sparks
 * before the foal appears and a window to name it. start copies the shared pony models, places
 * them with a camera and a light, and only then dresses and turns them, as each step works on the
 * result of the one before. Its loop then alternates updateWorld, which moves the fade and the
 * timing, with rysuj, which paints the frame. czas is the moment both share: sparks, foal and
 * naming are all timed from it. The copies are freed when the loop ends.
 */
#include "world/narodziny.h"

#include <algorithm>

#include "economy/zakupy.h"
#include "engine3d/procedural.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/sound/music.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/windows/text_entry.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "ponies/garderoba.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "ponies/styling.h"
#include "world/world_places.h"
#include "world/world_time.h"

std::shared_ptr<TNarodziny> narodzinyKucyka;

namespace {

using plat::keys::kDown;
using plat::keys::kEscape;
using plat::keys::kLeft;
using plat::keys::kRight;
using plat::keys::kUp;

// A number above 4 counts as 0, one below 0 as 4.
int wrap(int n) { return n > 4 ? 0 : n < 0 ? 4 : n; }

// An index outside the table gives an empty name. That string is static so that the returned
// reference stays valid after the call.
const std::string& narodzinyTableEntry(const std::array<std::string, 10>& table, int index) {
  static const std::string none;
  return index >= 0 && index < static_cast<int>(table.size())
             ? table[static_cast<std::size_t>(index)]
             : none;
}

}  // namespace

// Gathers one pony's fields so the helpers can treat all three alike. They take a Kuc by value and
// assign through it, and later steps read the results from the scene's fields, so it has to refer
// to those fields and not copy them. Any number but 1 or 2 gives the foal.
TNarodziny::Kuc TNarodziny::kuc(int n) {
  if (n == 1)
    return {kucyk1, ogony1, wlosy1, aktywneWlosy1, aktywnyOgon1, aktywnaTexturaWlosow1,
            aktywnaTexturaOgona1, aktywnaTexturaBody1};
  if (n == 2)
    return {kucyk2, ogony2, wlosy2, aktywneWlosy2, aktywnyOgon2, aktywnaTexturaWlosow2,
            aktywnaTexturaOgona2, aktywnaTexturaBody2};
  return {kucyk3, ogony3, wlosy3, aktywneWlosy3, aktywnyOgon3, aktywnaTexturaWlosow3,
          aktywnaTexturaOgona3, aktywnaTexturaBody3};
}

int TNarodziny::setup() {
  registerWorldPlaces();
  koloryWlosow = {2, 9, 7, 8, 5, 13, 12, 14, 0, 0};
  koloryOgona = koloryWlosow;
  koloryBody = {3, 1, 11, 6, 13, 7, 12, 14, 0, 0};
  aktywneWlosy1 = aktywneWlosy2 = 2;
  aktywnyOgon1 = aktywnyOgon2 = 4;
  wczytajGrafike();
  wczytajSfx();
  // Has to follow wczytajGrafike, which puts the styling background into the same field.
  tlo = plat::loadImage("gfx/narodziny.jpg");
  return 0;
}

int TNarodziny::wczytajGrafike() {
  auto p = styling::loadPictures();
  tlo = p.background;
  strzalki = p.arrows;
  kolory = p.icons;
  return 0;
}

int TNarodziny::wczytajSfx() { return 0; }

// ---- copies, stage and looks ----

void TNarodziny::kopiuj(Kuc k) {
  // Earlier copies (the start-up set, or a scene that never closed) go first.
  if (k.body) FreeEntity(k.body);
  k.body = nullptr;
  // Hair and tail copies hang from the body and were freed with it, so their pointers are just
  // dropped.
  k.ogony.fill(nullptr);
  k.wlosy.fill(nullptr);
  if (!c3d || !c3d->kucyk) return;
  k.body = CopyEntity(c3d->kucyk, nullptr);
  for (std::size_t i = 0; i < k.ogony.size(); ++i) {
    if (c3d->ogony[i]) {
      k.ogony[i] = CopyEntity(c3d->ogony[i], nullptr);
      // As children of the body, the tails and hair follow its moves, turns and scaling.
      k.ogony[i]->AddParent(k.body);
    }
    if (c3d->wlosy[i]) {
      k.wlosy[i] = CopyEntity(c3d->wlosy[i], nullptr);
      k.wlosy[i]->AddParent(k.body);
    }
  }
  ScaleEntity(k.body, 0.65f, 0.65f, 0.65f, 0);
  ShowEntity(k.body);
}

int TNarodziny::pobierzObiekty3d() {
  for (int n = 1; n <= 3; ++n) kopiuj(kuc(n));
  return 0;
}

int TNarodziny::setup3d() {
  anim_time = 10;
  if (camera) FreeEntity(camera);
  if (lite1) FreeEntity(lite1);
  camera = CreateCamera();
  CameraViewport(camera, 0, 0, 800, 600);
  // The camera stands back and low enough for the parents and the foal below them to
  // fit the picture.
  CameraRange(camera, 1, 4000);
  // Translation is relative, so the position is right only because the camera has just been
  // created.
  TranslateEntity(camera, 0, -350, -1300, 0);
  lite1 = CreateLight(2);
  TranslateEntity(lite1, 300, 300, -750, 0);
  LightRange(lite1, 1000);
  struct Place {
    const EntityPtr& body;
    float x, y, scale;
  } places[] = {{kucyk1, -620, -600, 1.3f}, {kucyk2, 620, -600, 1.3f}, {kucyk3, 10, -900, 0.5f}};
  // These moves are relative too: each run needs fresh copies from pobierzObiekty3d, or the ponies
  // would shift a second time. The foal's scale of 0.5 keeps it smaller than the parents at 1.3.
  for (const auto& p : places) {
    if (!p.body) continue;
    TranslateEntity(p.body, p.x, p.y, 0, 0);
    ScaleEntity(p.body, p.scale, p.scale, p.scale, 0);
  }
  return 0;
}

int TNarodziny::zmienTexture(const EntityPtr& entity, const std::string& file, int layer) {
  if (!entity) return 0;
  auto tex = LoadTexture(file, 1);
  // The blend mode is set just for layers above the base one; layer 0 keeps the mode it was loaded
  // with.
  if (tex && layer > 0) TextureBlend(tex, 3);
  EntityTexture(entity, tex, 0, layer);
  return 0;
}

void TNarodziny::teksturaWlosow(Kuc k, int index) {
  // Stored before the check on c3d, so the choice is kept even when there is no texture table to
  // paint from.
  k.texWlosow = index;
  if (!c3d) return;
  zmienTexture(k.wlosy[static_cast<std::size_t>(wrap(k.aktywneWlosy))],
               narodzinyTableEntry(c3d->wlosyTexFile, index), 0);
}

void TNarodziny::teksturaOgona(Kuc k, int index) {
  k.texOgona = index;
  if (!c3d) return;
  zmienTexture(k.ogony[static_cast<std::size_t>(wrap(k.aktywnyOgon))],
               narodzinyTableEntry(c3d->ogonTexFile, index), 0);
}

// Hides the old hair while its number is still known, then switches, paints and shows the new one.
// The painting is needed because teksturaWlosow textures only the active hair, so the new mesh may
// still carry another colour.
void TNarodziny::wybierzWlosy(Kuc k, int number) {
  if (auto& old = k.wlosy[static_cast<std::size_t>(wrap(k.aktywneWlosy))]) HideEntity(old);
  k.aktywneWlosy = wrap(number);
  teksturaWlosow(k, k.texWlosow);
  if (auto& now = k.wlosy[static_cast<std::size_t>(k.aktywneWlosy)]) ShowEntity(now);
}

void TNarodziny::wybierzOgon(Kuc k, int number) {
  if (auto& old = k.ogony[static_cast<std::size_t>(wrap(k.aktywnyOgon))]) HideEntity(old);
  k.aktywnyOgon = wrap(number);
  // Runs after the switch, since teksturaOgona paints whichever tail is active at that moment.
  teksturaOgona(k, k.texOgona);
  if (auto& now = k.ogony[static_cast<std::size_t>(k.aktywnyOgon)]) ShowEntity(now);
}

void TNarodziny::wygladKuca(Kuc k, const TKucyk& pony) {
  // The texture numbers come first because wybierzWlosy and wybierzOgon paint with the ones stored
  // here.
  k.texBody = pony.aktywnaTexturaBody;
  k.texOgona = pony.aktywnaTexturaOgona;
  k.texWlosow = pony.aktywnaTexturaWlosow;
  wybierzWlosy(k, pony.aktywneWlosy);
  wybierzOgon(k, pony.aktywnyOgon);
  if (c3d) zmienTexture(k.body, narodzinyTableEntry(c3d->bodyTexFile, k.texBody), 0);
}

int TNarodziny::przygotowanie(const std::shared_ptr<TKucyk>& parent1,
                              const std::shared_ptr<TKucyk>& parent2,
                              const std::shared_ptr<TKucyk>& foal) {
  const std::shared_ptr<TKucyk> ponies[3] = {parent1, parent2, foal};
  for (int n = 1; n <= 3; ++n) {
    Kuc k = kuc(n);
    const auto& pony = ponies[n - 1];
    if (pony) {
      wygladKuca(k, *pony);
    } else if (k.body) {
      // A mother without a partner stands alone: no stranger in the first parent's place.
      FreeEntity(k.body);
      k.body = nullptr;
      k.ogony.fill(nullptr);
      k.wlosy.fill(nullptr);
    }
  }
  if (kucyk1) RotateEntity(kucyk1, 340, 165, -8, 0);
  // The angles may pass a full circle: -1075 is the same heading as 5 degrees, three turns of 360
  // further on.
  if (kucyk2) RotateEntity(kucyk2, 20, -1075, -3, 0);
  if (kucyk3) RotateEntity(kucyk3, -20, -203, -6, 0);
  return 0;
}

// The step counts from the current hair, and wrap closes the circle: from 4 a step of 1 gives 0,
// and from 0 a step of -1 gives 4. A bigger step doesn't carry over, as any number above 4 becomes
// 0.
int TNarodziny::zmienWlosy1(int step) {
  wybierzWlosy(kuc(1), aktywneWlosy1 + step);
  return 0;
}
int TNarodziny::zmienOgon1(int step) {
  wybierzOgon(kuc(1), aktywnyOgon1 + step);
  return 0;
}
int TNarodziny::zmienWlosy2(int step) {
  wybierzWlosy(kuc(2), aktywneWlosy2 + step);
  return 0;
}
int TNarodziny::zmienOgon2(int step) {
  wybierzOgon(kuc(2), aktywnyOgon2 + step);
  return 0;
}
int TNarodziny::zmienWlosy3(int step) {
  wybierzWlosy(kuc(3), aktywneWlosy3 + step);
  return 0;
}
int TNarodziny::zmienOgon3(int step) {
  wybierzOgon(kuc(3), aktywnyOgon3 + step);
  return 0;
}
// Unlike the hair and tail steps, this takes the table index itself, and it isn't wrapped.
int TNarodziny::zmienTextureWlosow1(int index) {
  teksturaWlosow(kuc(1), index);
  return 0;
}
int TNarodziny::zmienTextureOgona1(int index) {
  teksturaOgona(kuc(1), index);
  return 0;
}
int TNarodziny::zmienTextureWlosow2(int index) {
  teksturaWlosow(kuc(2), index);
  return 0;
}
int TNarodziny::zmienTextureOgona2(int index) {
  teksturaOgona(kuc(2), index);
  return 0;
}
int TNarodziny::zmienTextureWlosow3(int index) {
  teksturaWlosow(kuc(3), index);
  return 0;
}
int TNarodziny::zmienTextureOgona3(int index) {
  teksturaOgona(kuc(3), index);
  return 0;
}

int TNarodziny::zwolnij3d() {
  for (int n = 1; n <= 3; ++n) {
    Kuc k = kuc(n);
    // The hair and tail copies are children of the body and go with it.
    if (k.body) FreeEntity(k.body);
    k.body = nullptr;
    k.ogony.fill(nullptr);
    k.wlosy.fill(nullptr);
  }
  if (camera) FreeEntity(camera);
  if (lite1) FreeEntity(lite1);
  // Cleared so that setup3d doesn't free them again at the next birth and rysuj skips the missing
  // camera.
  camera = nullptr;
  lite1 = nullptr;
  return 0;
}

// ---- music and the wardrobe ----

int TNarodziny::playMusic() {
  music = playMusicStream("sfx/ponys-song3.ogg", 1, 1.0f);
  return 0;
}

int TNarodziny::stopMusic() {
  if (music) {
    music->stop();
    music->free();
  }
  return 0;
}

// Copies the look of the farm's current pony into the wardrobe, and changes nothing if the farm,
// its pony or the wardrobe is missing.
int TNarodziny::Przygotuj() {
  if (!farma || !farma->kucyk || !garderoba) return 0;
  const TKucyk& k = *farma->kucyk;
  garderoba->aktywnaTexturaWlosow = k.aktywnaTexturaWlosow;
  garderoba->aktywnaTexturaOgona = k.aktywnaTexturaOgona;
  garderoba->aktywnaTexturaBody = k.aktywnaTexturaBody;
  garderoba->aktywneWlosy = k.aktywneWlosy;
  garderoba->aktywnyOgon = k.aktywnyOgon;
  return 0;
}

// ---- the scene ----

int TNarodziny::wygeneruj() {
  // Adds a whole batch of kSparks on each call, and updateWorld calls it once per frame until the
  // foal is out.
  for (int i = 0; i < kSparks; ++i) {
    const int g = plat::randInt(50, 100);
    const int b = plat::randInt(50, 100);
    const int angle = plat::randInt(1, 360);
    // The first 110 sparks stay within 110 of the centre and the rest may reach 170, which makes
    // the cloud denser in the middle.
    const int radius = plat::randInt(1, i < 110 ? 110 : 170);
    const int life = plat::randInt(20, 120);
    // A point on a circle around (390, 490): angle 180 with radius 100 gives (290, 490).
    const int x = static_cast<int>(390 + plat::cosDeg(angle) * radius);
    const int y = static_cast<int>(490 + plat::sinDeg(angle) * radius);
    const auto& image = sparkImages[static_cast<std::size_t>(plat::randInt(0, 2))];
    const auto& s = TSpark::Create(image, x, y, 0.75f, life, 100, g, b, 1, 0);
    const float vy = static_cast<float>(plat::randFloat(0.1, 1));
    // Shifting the range by 0.1 lets a spark drift to either side, from -0.1 to 0.1.
    const float vx = static_cast<float>(plat::randFloat(0, 0.2) - 0.1);
    s->setVelocity(vx, vy);
  }
  return 0;
}

int TNarodziny::updateWorld() {
  const int now = plat::millis();
  if (pokazany == 0) wygeneruj();
  // The foal appears one second before the sparks stop, so it comes out while they still cover it.
  if (now > czas - 1000 && kucyk3) ShowEntity(kucyk3);
  if (now > czas && pokazany == 0) pokazany = 1;
  // The cap makes the fade land exactly on its target, which start relies on when it compares fade
  // with 1.
  if (fade < dFade) fade = std::min(dFade, fade + 0.01f * delta);
  if (fade > dFade) {
    fade -= 0.01f * delta;
    // Example: a fade of 0.015 and a delta of 2 give -0.005, which is set back to 0.
    if (fade < dFade) {
      // Only a veil that has cleared starts the wait for the foal.
      fade = dFade;
      czas = now + 2000;
    }
  }
  return 0;
}

void TNarodziny::rysujKuca(Kuc k) {
  if (!k.body) return;
  styling::renderPreview({k.body, k.ogony, k.wlosy, {}}, wrap(k.aktywnyOgon), wrap(k.aktywneWlosy),
                         -1);
}

int TNarodziny::rysuj() {
  if (camera) TGlobal::RenderCamAndLite(*camera, 1, 0);
  Use2D();
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  if (tlo) plat::drawImage(tlo, 0, 0);
  EnableStates();
  rysujKuca(kuc(1));
  rysujKuca(kuc(2));
  // Uses the same moment as updateWorld, so the foal isn't drawn before it is shown.
  if (plat::millis() > czas - 1000) rysujKuca(kuc(3));
  Use2D();
  plat::setBlend(plat::kBlendAlpha);
  TSpark::UpdateAll();
  plat::setBlend(plat::kBlendAlpha);
  // The black veil goes over ponies and sparks alike, with fade as its opacity: 1 hides the scene
  // and 0 leaves it clear. start draws the mouse afterwards, so the pointer stays visible above
  // it.
  plat::setColor(0, 0, 0);
  plat::setAlpha(fade);
  plat::setScale(1, 1);
  plat::drawRect(0, 0, 800, 600);
  plat::setColor(255, 255, 255);
  return 0;
}

int TNarodziny::nadajImie(const std::shared_ptr<TKucyk>& foal) {
  // Drops the keys pressed during the scene, so they don't end up in the name.
  plat::flushKeys();
  TWprowadzanieTekstu entry;
  entry.start("NARODZINY", foal, matka ? matka->imie : std::string());
  // The click or key that closed the naming window does not also close the scene.
  plat::flushMouse();
  plat::flushKeys();
  return 0;
}

int TNarodziny::start(const std::shared_ptr<TKucyk>& parent1,
                      const std::shared_ptr<TKucyk>& parent2,
                      const std::shared_ptr<TKucyk>& foal) {
  // Only a still empty kucScenario is filled, so a later foal doesn't replace the first.
  if (WorldTime && WorldTime->warunek == 3 && !WorldTime->kucScenario)
    WorldTime->kucScenario = foal;
  pobierzObiekty3d();
  setup3d();
  fade = 1;
  dFade = 0;
  pokazany = 0;
  przygotowanie(parent1, parent2, foal);
  // Only this birth's parents can head the naming window.
  matka = nullptr;
  // If both parents have plec "K", the second one counts as the mother; if neither has, the naming
  // window gets an empty name.
  if (parent1 && parent1->plec == "K") matka = parent1;
  if (parent2 && parent2->plec == "K") matka = parent2;
  bool named = false;
  strojenie1 = 45;
  strojenie2 = 12;
  wyjscie = 0;
  // A first value only: updateWorld sets the time anew when the veil has cleared.
  czas = plat::millis() + 2000;
  modal::dropEarlierInput();
  while (wyjscie == 0) {
    modal::beginFrame();
    TGlobal::renderedTris = 0;
    if (mouse) mouse->fetchState();
    updateWorld();
    rysuj();
    Use2D();
    plat::setBlend(plat::kBlendAlpha);
    if (mouse) {
      mouse->normalMouse();
      mouse->Draw();
    }
    modal::endFrame();
    if (plat::keyDown(kLeft)) strojenie1 -= 5;
    if (plat::keyDown(kRight)) strojenie1 += 5;
    if (plat::keyDown(kUp)) strojenie2 -= 5;
    if (plat::keyDown(kDown)) strojenie2 += 5;
    plat::print(std::to_string(strojenie1) + ", " + std::to_string(strojenie2));
    // If the veil clears at T, czas is T + 2000: the foal shows after T + 1000, the sparks stop
    // after T + 2000 and naming opens after T + 5000 ms.
    if (plat::millis() > czas + 3000 && !named && foal) {
      nadajImie(foal);
      named = true;
    }
    // Leaving early still asks for the name first, and named keeps the window from opening twice.
    // The scene then fades to black instead of stopping at once.
    if (plat::keyHit(kEscape) != 0 || plat::mouseHit(1) != 0 || plat::mouseHit(2) != 0) {
      if (!named && foal) nadajImie(foal);
      named = true;
      dFade = 1;
    }
    // Both values are tested because the scene also opens with fade at 1, but with a target of 0.
    if (fade == 1 && dFade == 1) wyjscie = 1;
  }
  zwolnij3d();
  TSpark::destroyAll();
  if (foal) {
    // Brings the foal's own model up to date and to the size for its age before the view centres
    // on it.
    foal->Update("");
    foal->skalujKucykaZgodnieZWiekiem();
    centrujNaKucyka(foal);
  }
  if (farma) {
    // The farm starts from the same pair as this scene did, 1 going to 0, which carries on from
    // the black the scene ended in.
    farma->fade = 1;
    farma->dFade = 0;
  }
  return 0;
}
