#include "contests/rezultat_konkursu.h"

#include "engine3d/procedural.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/text/fonts.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"

std::shared_ptr<TRezultatKonkursu> wynikiKonkursu;

namespace {

// Podium pony n (0 based) shows place 3 - n.
struct Step {
  float x, y;
  int nameCentre, nameTop;
};
// The winner stands in the middle and higher. Each name sits under its pony: with the
// camera looking along +z, +x shows on the right.
constexpr Step kSteps[3] = {{-630, -160, 140, 450}, {630, -160, 650, 450}, {10, -90, 400, 445}};

// The meshes stand on their own origin, where the styling screens' previews need them: a
// camera left there would stand inside the ponies. It steps back and up, and sees further,
// so that the three fit the picture above the names.
constexpr float kCameraY = 250;
constexpr float kCameraZ = -1700;

const std::shared_ptr<TKucyk>& onStep(int n, const std::shared_ptr<TKucyk>& first,
                                      const std::shared_ptr<TKucyk>& second,
                                      const std::shared_ptr<TKucyk>& third) {
  return n == 0 ? third : n == 1 ? second : first;
}

int wrapVariant(int v) {
  if (v > 4) return 0;
  if (v < 0) return 4;
  return v;
}

const std::string& tableEntry(const std::array<std::string, 10>& table, int i) {
  static const std::string none;
  return i >= 0 && i < static_cast<int>(table.size()) ? table[i] : none;
}

}  // namespace

float TRezultatKonkursu::skala(const TKucyk& pony) {
  if (pony.bardzoMlody()) return 0.3f;
  if (pony.mlody()) return 0.5f;
  return 1.0f;
}

int TRezultatKonkursu::setup() {
  tlo = plat::loadImage("gfx/miska.jpg");
  return 0;
}

int TRezultatKonkursu::pobierzObiekty3d(const std::shared_ptr<TKucyk>& first,
                                        const std::shared_ptr<TKucyk>& second,
                                        const std::shared_ptr<TKucyk>& third) {
  for (int n = 0; n < 3; ++n) {
    Podest& p = podest[n];
    p = Podest{};
    if (!onStep(n, first, second, third) || !c3d || !c3d->kucyk) continue;
    p.kucyk = CopyEntity(c3d->kucyk, nullptr);
    for (int j = 0; j < kVariants; ++j) {
      if (c3d->ogony[j]) {
        p.ogony[j] = CopyEntity(c3d->ogony[j], nullptr);
        p.ogony[j]->AddParent(p.kucyk);
        HideEntity(p.ogony[j]);
      }
      if (c3d->wlosy[j]) {
        p.wlosy[j] = CopyEntity(c3d->wlosy[j], nullptr);
        p.wlosy[j]->AddParent(p.kucyk);
        HideEntity(p.wlosy[j]);
      }
    }
    ShowEntity(p.kucyk);
  }
  return 0;
}

int TRezultatKonkursu::setup3d(const std::shared_ptr<TKucyk>& first,
                               const std::shared_ptr<TKucyk>& second,
                               const std::shared_ptr<TKucyk>& third) {
  anim_time = 10;
  camera = CreateCamera();
  if (camera) {
    CameraViewport(camera, 0, 0, 800, 600);
    CameraRange(camera, 1, 4000);
    TranslateEntity(camera, 0, kCameraY, kCameraZ, 0);
  }
  lite1 = CreateLight(2);
  if (lite1) {
    TranslateEntity(lite1, 300, 300, -750, 0);
    LightRange(lite1, 1000);
  }
  for (int n = 0; n < 3; ++n) {
    const auto& pony = onStep(n, first, second, third);
    if (!podest[n].kucyk || !pony) continue;
    TranslateEntity(podest[n].kucyk, kSteps[n].x, kSteps[n].y, 0, 0);
    const float s = skala(*pony);
    ScaleEntity(podest[n].kucyk, s, s, s, 0);
  }
  return 0;
}

int TRezultatKonkursu::przygotowanie(const std::shared_ptr<TKucyk>& first,
                                     const std::shared_ptr<TKucyk>& second,
                                     const std::shared_ptr<TKucyk>& third) {
  for (int n = 0; n < 3; ++n) {
    const auto& pony = onStep(n, first, second, third);
    plat::print("IMIE " + std::to_string(n + 1) + " : " + (pony ? pony->imie : std::string()));
  }
  for (int n = 0; n < 3; ++n) {
    const auto& pony = onStep(n, first, second, third);
    Podest& p = podest[n];
    if (!pony || !p.kucyk) continue;
    p.aktywnaTexturaWlosow = pony->aktywnaTexturaWlosow;
    p.aktywnaTexturaOgona = pony->aktywnaTexturaOgona;
    zmienWlosy(n, pony->aktywneWlosy);
    zmienOgon(n, pony->aktywnyOgon);
    if (c3d) zmienTexture(p.kucyk, tableEntry(c3d->bodyTexFile, pony->aktywnaTexturaBody), 0);
  }
  return 0;
}

int TRezultatKonkursu::zmienWlosy(int n, int variant) {
  Podest& p = podest[n];
  if (p.wlosy[p.aktywneWlosy]) HideEntity(p.wlosy[p.aktywneWlosy]);
  p.aktywneWlosy = wrapVariant(variant);
  zmienTextureWlosow(n, p.aktywnaTexturaWlosow);
  if (p.wlosy[p.aktywneWlosy]) ShowEntity(p.wlosy[p.aktywneWlosy]);
  return 0;
}

int TRezultatKonkursu::zmienOgon(int n, int variant) {
  Podest& p = podest[n];
  if (p.ogony[p.aktywnyOgon]) HideEntity(p.ogony[p.aktywnyOgon]);
  p.aktywnyOgon = wrapVariant(variant);
  zmienTextureOgona(n, p.aktywnaTexturaOgona);
  if (p.ogony[p.aktywnyOgon]) ShowEntity(p.ogony[p.aktywnyOgon]);
  return 0;
}

int TRezultatKonkursu::zmienTextureWlosow(int n, int texture) {
  Podest& p = podest[n];
  p.aktywnaTexturaWlosow = texture;
  if (c3d && p.wlosy[p.aktywneWlosy])
    zmienTexture(p.wlosy[p.aktywneWlosy], tableEntry(c3d->wlosyTexFile, texture), 0);
  return 0;
}

int TRezultatKonkursu::zmienTextureOgona(int n, int texture) {
  Podest& p = podest[n];
  p.aktywnaTexturaOgona = texture;
  if (c3d && p.ogony[p.aktywnyOgon])
    zmienTexture(p.ogony[p.aktywnyOgon], tableEntry(c3d->ogonTexFile, texture), 0);
  return 0;
}

int TRezultatKonkursu::zmienTexture(const EntityPtr& entity, const std::string& file, int index) {
  if (!entity || file.empty()) return 0;
  auto texture = LoadTexture(file, 1);
  if (texture) EntityTexture(entity, texture, 0, index);
  return 0;
}

int TRezultatKonkursu::wygeneruj() {
  static const int colours[6][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                    {255, 0, 255}, {255, 255, 0}, {0, 0, 255}};
  for (int i = 0; i < 50; ++i) {
    const int* c = colours[plat::randInt(0, 5)];
    auto img = sparkImages[plat::randInt(0, 2)];
    const int x = 390 + plat::randInt(-100, 100);
    const int y = 25 + plat::randInt(-25, 25);
    const int life = plat::randInt(100, 200);
    auto spark = TSpark::Create(img, x, y, 0.75f, life, c[0], c[1], c[2], 1, 0);
    const double r1 = plat::randFloat(-1, 1);
    const double r2 = plat::randFloat(0.1, 1);
    if (spark) spark->setVelocity(static_cast<float>(5 * (r1 - 0.1)), static_cast<float>(5 * r2));
  }
  return 0;
}

int TRezultatKonkursu::updateWorld() {
  anim_time += 0.25f * delta;
  if (anim_time < 187 || anim_time >= 237) anim_time = 187;
  const Podest& winner = podest[2];
  if (winner.kucyk) {
    SetAnimTime(winner.kucyk, anim_time, 0);
    for (int j = 0; j < kVariants; ++j) {
      if (winner.ogony[j]) SetAnimTime(winner.ogony[j], anim_time, 0);
      if (winner.wlosy[j]) SetAnimTime(winner.wlosy[j], anim_time, 0);
    }
  }
  if (fade < dFade) {
    fade += 0.05f * delta;
    if (fade > dFade) fade = dFade;
  } else if (fade > dFade) {
    fade -= 0.05f * delta;
    if (fade <= dFade) {
      fade = dFade;
      czas = plat::millis() + 2000;
    }
  }
  return 0;
}

int TRezultatKonkursu::rysuj() {
  if (camera) TGlobal::RenderCamAndLite(*camera, 1, 0);
  if (plat::millis() < czas && plat::randInt(1, 5) < 4) wygeneruj();
  Use2D();
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  plat::drawImage(tlo, 0, 0);
  EnableStates();
  for (const Podest& p : podest) {
    if (!p.kucyk) continue;
    p.kucyk->Update();
    if (p.ogony[p.aktywnyOgon]) p.ogony[p.aktywnyOgon]->Update();
    if (p.wlosy[p.aktywneWlosy]) p.wlosy[p.aktywneWlosy]->Update();
  }
  Use2D();
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setImageFont(fontTytulDuzy);
  const std::string* names[3] = {&imie3, &imie2, &imie1};
  for (int n = 0; n < 3; ++n)
    if (podest[n].kucyk) {
      const std::string& name = *names[n];
      plat::drawText(name, static_cast<float>(kSteps[n].nameCentre - plat::textWidth(name) / 2),
                     static_cast<float>(kSteps[n].nameTop));
    }
  TSpark::UpdateAll();
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(0, 0, 0);
  plat::setAlpha(fade);
  plat::setScale(1, 1);
  plat::drawRect(0, 0, 800, 600);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  return 0;
}

int TRezultatKonkursu::start(const std::shared_ptr<TKucyk>& first,
                             const std::shared_ptr<TKucyk>& second,
                             const std::shared_ptr<TKucyk>& third, const std::string& name1,
                             const std::string& name2, const std::string& name3) {
  imie1 = name1;
  imie2 = name2;
  imie3 = name3;
  pobierzObiekty3d(first, second, third);
  setup3d(first, second, third);
  fade = 1;
  dFade = 0;
  przygotowanie(first, second, third);
  wygeneruj();
  wyjscie = 0;
  for (const Podest& p : podest)
    if (p.kucyk) RotateEntity(p.kucyk, -17, 124, -23, 0);
  czas = plat::millis() + 2000;
  modal::dropEarlierInput();
  for (int i = 0; i < 11; ++i) {
    modal::beginFrame();
    modal::endFrame();
  }
  while (wyjscie == 0) {
    modal::beginFrame();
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
    const bool leave = plat::keyHit(27) > 0 || (mouse && mouse->leftPressed);
    if (leave && dFade == 0) dFade = 1;
    if (fade == 1 && dFade == 1) wyjscie = 1;
  }
  zwolnij3d();
  TSpark::destroyAll();
  if (farma) {
    farma->fade = 1;
    farma->dFade = 0;
  }
  return 0;
}

int TRezultatKonkursu::zwolnij3d() {
  for (Podest& p : podest) {
    if (p.kucyk) FreeEntity(p.kucyk);
    p = Podest{};
  }
  if (camera) FreeEntity(camera);
  camera.reset();
  if (lite1) FreeEntity(lite1);
  lite1.reset();
  return 0;
}
