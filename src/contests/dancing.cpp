/*
 * Plays a rhythm game in a modal loop. Symbols rise by a common speed; one that becomes lit queues
 * its move for the demonstrating dancer, and a matching button click removes it and queues the
 * same move for the player's dancer. Both dancers work through their queues first in, first out,
 * each with its own animation time. The state runs from "CZEKA" through "GRA" to "KONIEC", which
 * opens the result window and ends the loop. The buttons and moves must be loaded by setup before
 * start, and the global dancing must point to the running game, since the symbols reach it through
 * that pointer.
 */
#include "contests/dancing.h"

#include <algorithm>

#include "contests/rzucanie.h"
#include "contests/tutoriale.h"
#include "economy/list_length.h"
#include "engine3d/camera.h"
#include "engine3d/global.h"
#include "engine3d/light.h"
#include "engine3d/procedural.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/text/fonts.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_missing.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "shell/user_folders.h"

std::list<std::shared_ptr<TAnimacja>> listaAnimacji;
std::shared_ptr<TDancing> dancing;

namespace {

constexpr int kStart = 6, kEnd = 7;

// A missing model gives a null copy, which hang and pose then pass over, so a pony without glasses
// needs no special case.
std::shared_ptr<TEntity> copyOf(const std::shared_ptr<TEntity>& e) {
  return e ? CopyEntity(e, nullptr) : nullptr;
}

void hang(const std::shared_ptr<TEntity>& child, const std::shared_ptr<TEntity>& parent) {
  if (child && parent) child->AddParent(parent);
}

void pose(const std::shared_ptr<TEntity>& e, float time) {
  if (e) SetAnimTime(e, time, 0);
}

}  // namespace

// ---- moves and symbols ----

std::shared_ptr<TAnimacja> TAnimacja::getByID(int id) {
  for (const auto& a : listaAnimacji)
    if (a && a->id == id) return a;
  return nullptr;
}

int TSymbol::update() {
  if (!dancing) return 0;
  auto& d = *dancing;
  // y is whole, so the fraction is cut each frame: at speed 2.5 and delta 1, 630 becomes 627.5 and
  // then 627, a rise of 3 pixels.
  y = static_cast<int>(static_cast<float>(y) - d._speed * delta);
  // The picture fades in strictly between y 200 and 460 and out elsewhere. Symbols stand 200 apart
  // in this stretch of 260, so two can be lit at once.
  dAlpha = y > 200 && y < 460 ? 1.0f : 0.0f;
  const float step = 0.03f * delta;
  if (alpha > dAlpha) {
    alpha -= step;
    // Stopping at the target keeps alpha from swinging around it when a step is larger than the
    // distance left.
    if (alpha < dAlpha) alpha = dAlpha;
  }
  if (alpha < dAlpha) {
    alpha += step;
    if (alpha > dAlpha) alpha = dAlpha;
  }
  // Lighting up happens once alpha passes 0.3, about ten frames after entering the stretch at
  // delta 1. The aktywny test makes it a single event, so the move is queued once.
  if (alpha > 0.3f && aktywny == 0) {
    aktywny = 1;
    bylJuzAktywny = 1;
    d.doOdgrania.push_back(anim);
    // An idle demonstrator starts at once; a busy one leaves the move queued until sprawdzAnimki
    // reaches it.
    if (!d.animacja1) d.pokazNastepny();
  }
  if (alpha <= 0.3f) {
    // Only a symbol still lit when it fades counts as missed. A matched one has already left
    // listaRuchow and is no longer updated.
    if (aktywny == 1) ++d.pudla;
    aktywny = 0;
  }
  return 0;
}

int TSymbol::draw() {
  plat::setAlpha(alpha);
  plat::setColor(255, 255, 255);
  if (y > -60 && dancing && anim && anim->id >= 1 && anim->id <= TDancing::kColours)
    plat::drawImage(dancing->grafa[static_cast<std::size_t>(anim->id - 1)],
                    static_cast<float>(x), static_cast<float>(y));
  return 0;
}

// ---- the game ----

TDancing::TDancing() = default;

int TDancing::wczytajRuchy(const std::string& file) {
  auto f = CreateTSCFile();
  LoadTSCFile(f, file);
  // Loading replaces the earlier moves, so a second call does not double them.
  listaAnimacji = {};
  // The count is cut as every list's is; the lines about its moves are capped.
  const MissingKeyLines capped(f, file);
  const ListReading reading(f);
  const int n = listCount(f, file, "animacje", "ilosc");
  EntryLines leftOut(file, " of dance moves left out not shown");
  for (int i = 1; i <= n; ++i) {
    const std::string group = "animacje::A" + std::to_string(i);
    auto a = std::make_shared<TAnimacja>();
    a->startF = plat::trunc32(GetTSCNumberKey(f, group, "start", 0));
    a->endF = plat::trunc32(GetTSCNumberKey(f, group, "koniec", 0));
    a->id = plat::trunc32(GetTSCNumberKey(f, group, "id", 0));

    // The colour picks a picture and a button: there are five of each.
    if (a->id < 1 || a->id > kColours) {
      leftOut.print("Dance move A" + std::to_string(i) + " has colour " +
                    std::to_string(a->id) + ", not 1 to 5; left out");
      continue;
    }
    listaAnimacji.push_back(a);
  }
  return 0;
}

int TDancing::setup() {
  wczytajRuchy("dane/anims.tsc");
  static const char* kFiles[kColours] = {"white", "blue", "red", "green", "orange"};
  for (int i = 0; i < kColours; ++i)
    grafa[static_cast<std::size_t>(i)] = plat::loadImage(
        std::string("gfx/strojenie/guziki/prawe/body-") + kFiles[i] + "-ic.png");
  butt = std::make_shared<TMenu>();
  // The colour buttons have ids 1 to 5 and stand at x 180, 280, 380, 480 and 580. Their ids equal
  // the colour ids of the moves, which lets czyJest compare wybor with a move's id directly.
  for (int i = 0; i < kColours; ++i)
    butt->AddItem(CreateSimpleButton(i + 1, grafa[static_cast<std::size_t>(i)],
                                     CreateDim(static_cast<float>(180 + 100 * i), 500, 0, 0, 0, 1,
                                               1, 0),
                                     1, 1, 0));
  // The start and end buttons share one position; przygotuj and zacznij switch their states so
  // that they take turns there.
  butt->AddItem(CreateSimpleButton(kStart, "gfx/lang/" + lang + "/start.png",
                                   CreateDim(360, 560, 0, 0, 0, 1, 1, 0), 1, 1, 0));
  butt->AddItem(CreateSimpleButton(kEnd, "gfx/lang/" + lang + "/end.png",
                                   CreateDim(360, 560, 0, 0, 0, 1, 1, 0), 1, 1, 0));
  return 0;
}

int TDancing::setup3d() {
  anim_time = 10;
  // The farm keeps its light: it is only switched off while the stage has its own.
  if (farma && farma->lite && farma->lite->EntityHidden() == 0) {
    farma->lite->HideEntity();
    // Remembers that the light was on before, so that zwolnij does not switch on a light that was
    // already hidden.
    farmLightHidden = true;
  }
  camera = CreateCamera();
  if (camera) CameraViewport(camera, 0, 0, 800, 600);
  lite1 = CreateLight(2);
  if (lite1) {
    TranslateEntity(lite1, 300, 300, -750);
    LightRange(lite1, 1000);
  }
  if (camera) {
    TranslateEntity(camera, 0, 100, -750);
    RotateEntity(camera, 10, 0, 0);
  }
  return 0;
}

void TDancing::zwolnijTancerzy() {
  // Manes, tails and glasses hang on the bodies and go with them.
  for (auto* e : {&body, &body1})
    if (*e) FreeEntity(*e);
  // Clearing the pointers lets this run again, from przygotuj and from zwolnij, without freeing a
  // body twice.
  body = ogon = wlosy = okulary = nullptr;
  body1 = ogon1 = wlosy1 = okulary1 = nullptr;
}

void TDancing::zwolnij() {
  zwolnijTancerzy();
  if (camera) FreeEntity(camera);
  if (lite1) FreeEntity(lite1);
  camera = nullptr;
  lite1 = nullptr;
  if (farmLightHidden && farma && farma->lite) farma->lite->ShowEntity();
  farmLightHidden = false;
}

int TDancing::przygotuj(const std::shared_ptr<TKucyk>& pony) {
  kucyk = pony;
  // Dancers of an earlier game are freed before new copies replace their pointers.
  zwolnijTancerzy();
  if (c3d) {
    body = copyOf(c3d->kucyk);
    body1 = copyOf(c3d->kucyk);
  }
  if (pony) {
    wlosy = copyOf(pony->grzywa);
    ogon = copyOf(pony->ogon);
    wlosy1 = copyOf(pony->grzywa);
    ogon1 = copyOf(pony->ogon);
    okulary = copyOf(pony->okulary);
  }
  hang(wlosy, body);
  hang(ogon, body);
  hang(okulary, body);
  hang(wlosy1, body1);
  hang(ogon1, body1);
  okulary1 = nullptr;
  if (butt) {
    // All seven buttons are switched off first, then the start button alone is switched on; the
    // colours wait for zacznij.
    for (int id = 1; id <= kEnd; ++id)
      if (auto b = butt->GetItem(id)) b->SetState(0, 0);
    if (auto b = butt->GetItem(kStart)) b->SetState(1, 1);
  }
  if (body) {
    PositionEntity(body, -600, -200, 0);
    ScaleEntity(body, 1, 1, 1);
  }
  if (body1) {
    PositionEntity(body1, 600, -200, 0);
    ScaleEntity(body1, 1, 1, 1);
  }
  xr = 145;
  yr = 188;
  zr = -186;
  _speed = static_cast<float>(plat::randFloat(2.5, 3.5));
  // 1 means that no move is running for that dancer, 0 that one is; wykonano belongs to the
  // player's dancer and pokazano to the demonstrator.
  wykonano = 1;
  pokazano = 1;
  // Moves left over from an earlier game are not danced in this one.
  doOdgrania.clear();
  listaWybranych.clear();
  animacja = animacja1 = nullptr;
  wylosujRuchy();
  stan = "CZEKA";
  anim_time = 10;
  punkty = 0;
  pudla = 0;
  // The rules are shown before the first game of this object only, as tutek sets the flag.
  if (bylTutek == 0) tutek();
  return 0;
}

int TDancing::tutek() {
  TRzucanieTutorial rules;
  rules.start(1);
  bylTutek = 1;
  return 0;
}

std::shared_ptr<TAnimacja> TDancing::wylosuj() {
  if (listaAnimacji.empty()) return nullptr;
  // The draw is a position counted from 1, and the loop walks to it because a std::list has no
  // index: 3 returns the third move.
  const int k = plat::randInt(1, static_cast<int>(listaAnimacji.size()));
  int i = 0;
  for (const auto& a : listaAnimacji)
    if (++i == k) return a;
  return nullptr;
}

int TDancing::wylosujRuchy() {
  listaRuchow.clear();
  const int n = plat::randInt(35, 50);
  // Without moves there is nothing to dance: the sequence stays empty.
  if (listaAnimacji.empty()) return 0;
  for (int k = 1; k <= n; ++k) {
    auto s = std::make_shared<TSymbol>();
    s->anim = wylosuj();
    s->x = 385;
    // The first symbol starts at 630, below the 600-pixel stage, and the fiftieth at 10430. They
    // are stored from top to bottom, an order usunWybor and the end test in updateWorld rely on.
    s->y = 430 + 200 * k;
    listaRuchow.push_back(s);
  }
  return 0;
}

int TDancing::zacznij() {
  stan = "GRA";
  if (!butt) return 0;
  if (auto b = butt->GetItem(kStart)) b->SetState(0, 0);
  for (int id = 1; id <= kColours; ++id)
    if (auto b = butt->GetItem(id)) b->SetState(1, 1);
  if (auto b = butt->GetItem(kEnd)) b->SetState(1, 1);
  return 0;
}

void TDancing::pokazNastepny() {
  // With nothing queued the current move and its time stay as they are.
  if (doOdgrania.empty()) return;
  animacja1 = doOdgrania.front();
  doOdgrania.pop_front();
  anim_time1 = static_cast<float>(animacja1->startF);
  pokazano = 0;
}

int TDancing::updateSymboli() {
  for (const auto& s : listaRuchow) s->update();
  return 0;
}

int TDancing::rysujSymbole() {
  for (const auto& s : listaRuchow) s->draw();
  return 0;
}

int TDancing::czyJest() {
  for (const auto& s : listaRuchow)
    if (s->aktywny == 1 && s->anim && s->anim->id == wybor) return 1;
  return 0;
}

std::shared_ptr<TAnimacja> TDancing::usunWybor() {
  for (auto it = listaRuchow.begin(); it != listaRuchow.end(); ++it) {
    // This copy of the pointer keeps the symbol alive after the erase, for the sparks and the
    // returned move.
    const auto s = *it;
    if (s->aktywny != 1 || !s->anim || s->anim->id != wybor) continue;
    // Two lit symbols of one colour are matched one per click, the higher one first.
    listaRuchow.erase(it);
    wygeneruj(s);
    ++punkty;
    return s->anim;
  }
  return nullptr;
}

int TDancing::wygeneruj(const std::shared_ptr<TSymbol>& s) {
  static const int kColoursOfSparks[6][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                             {255, 0, 255}, {255, 255, 0}, {0, 0, 255}};
  const int W = grafa[0] ? grafa[0]->width() : 1;
  const int H = grafa[0] ? grafa[0]->height() : 1;
  const int cx = s->x + W / 2, cy = s->y + H / 2;
  // One radius serves all 200 sparks, so they start on a ring around the picture's centre; max
  // keeps the range valid for a picture of width 0.
  const int r = plat::randInt(1, std::max(1, W));
  for (int n = 0; n < 200; ++n) {
    const int* c = kColoursOfSparks[plat::randInt(0, 5)];
    const int a = plat::randInt(1, 360);
    const auto& image = sparkImages[static_cast<std::size_t>(plat::randInt(0, 2))];
    const int life = plat::randInt(100, 200);
    auto spark = TSpark::Create(image, static_cast<int>(cx + plat::cosDeg(a) * r),
                                static_cast<int>(cy + plat::sinDeg(a) * r), 0.75f, life, c[0],
                                c[1], c[2], 1, 0);
    const float vx = static_cast<float>(3 * plat::randFloat(-1, 1));
    const float vy = static_cast<float>(3 * plat::randFloat(-1, 1));
    if (spark) spark->setVelocity(vx, vy);
  }
  return 0;
}

int TDancing::sprawdzWybor() {
  // A click on a colour that is not lit costs nothing here: pudla grows only when a lit symbol
  // fades. The ids 6 and 7 match no move and end here too.
  if (czyJest() == 0) return 0;
  if (auto move = usunWybor()) listaWybranych.push_back(move);
  // animacja stays set after a move ends, so this direct start serves the first move of a game;
  // later ones wait in listaWybranych.
  if (!animacja && !listaWybranych.empty()) {
    animacja = listaWybranych.front();
    listaWybranych.pop_front();
    anim_time = static_cast<float>(animacja->startF);
  }
  // If the previous move is already over, sprawdzAnimki finds its time past endF, sets this back
  // to 1 and takes the queued move on the next frame.
  wykonano = 0;
  return 0;
}

int TDancing::sprawdzAnimki() {
  if (stan == "GRA") {
    updateSymboli();
    if (wybor > 0) sprawdzWybor();
    if (wykonano == 0) {
      // Moves play at half a unit per frame at delta 1: one from 20 to 60 lasts about 80 frames.
      anim_time += 0.5f * delta;
      if (!animacja || anim_time > static_cast<float>(animacja->endF)) wykonano = 1;
    } else if (!listaWybranych.empty()) {
      animacja = listaWybranych.front();
      listaWybranych.pop_front();
      anim_time = static_cast<float>(animacja->startF);
      wykonano = 0;
    }
    if (pokazano == 0) {
      anim_time1 += 0.5f * delta;
      if (!animacja1 || anim_time1 > static_cast<float>(animacja1->endF)) pokazano = 1;
    } else if (!doOdgrania.empty()) {
      pokazNastepny();
    } else {
      // Marks the demonstrator as idle, which TSymbol::update tests to start the next move without
      // waiting.
      animacja1 = nullptr;
    }
  } else if (stan == "KONIEC") {
    TRezultatRzucania window;
    window.start(pudla, 0, kucyk, punkty, 1);
    // The state stays "KONIEC", so leaving the loop now is what keeps the window from opening
    // again.
    wyjdz = 1;
  }
  return 0;
}

int TDancing::updateWorld() {
  sprawdzAnimki();
  // Body, tail and mane get the same time, which keeps the parts of a dancer in step.
  for (const auto* e : {&body, &ogon, &wlosy}) pose(*e, anim_time);
  for (const auto* e : {&body1, &ogon1, &wlosy1}) pose(*e, anim_time1);
  pose(okulary, anim_time);
  if (body) RotateEntity(body, -33, 177, -6);
  if (body1)
    RotateEntity(body1, static_cast<float>(xr), static_cast<float>(yr), static_cast<float>(zr));
  if (stan == "GRA") {
    // Every symbol matched leaves no last one to wait for: the game is over.
    if (listaRuchow.empty()) {
      stan = "KONIEC";
    } else {
      // The back of the list is the lowest symbol left. If the final one was matched, the one
      // before it decides, and a symbol still lit keeps the game going.
      const auto& last = listaRuchow.back();
      if (last->bylJuzAktywny == 1 && last->y < 430 && last->aktywny == 0) stan = "KONIEC";
    }
  }
  return 0;
}

int TDancing::draw() {
  if (camera) TGlobal::RenderCamAndLite(*camera, 1, 0);
  Use2D();
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  EnableStates();
  for (const auto* e : {&body, &wlosy, &ogon, &okulary, &body1, &wlosy1, &ogon1})
    if (*e) (*e)->Update();
  Use2D();
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setImageFont(fontTytulSredni);
  plat::drawText("Prawidlowych powtorzen : " + std::to_string(punkty), 140, 10);
  plat::drawText("Blednych krokow : " + std::to_string(pudla), 450, 10);
  if (butt) butt->Draw(1);
  TSpark::UpdateAll();
  if (mouse) mouse->Draw();
  // Drawn last, so the symbols cover the pointer and the buttons.
  rysujSymbole();
  return 0;
}

void TDancing::frame() {
  updateWorld();
  if (mouse) mouse->update();
  // Read after updateWorld, so a click on a colour is handled on the next frame.
  wybor = butt ? butt->State() : 0;
  draw();
  modal::endFrame();
  if (wybor == kStart && stan == "CZEKA") zacznij();
  if (wybor == kEnd) wyjdz = 1;
  // The arrow keys and A and S turn the demonstrating dancer and Enter prints the angles;
  // przygotuj resets them for the next game.
  if (plat::keyDown(37)) --xr;
  if (plat::keyDown(39)) ++xr;
  if (plat::keyDown(38)) --yr;
  if (plat::keyDown(40)) ++yr;
  if (plat::keyDown(65)) --zr;
  if (plat::keyDown(83)) ++zr;
  if (plat::keyHit(13) > 0)
    plat::print(std::to_string(xr) + ", " + std::to_string(yr) + ", " + std::to_string(zr));
  if (plat::keyHit(27) > 0) wyjdz = 1;
  if (plat::keyHit(32) > 0) zacznij();
}

int TDancing::start(const std::shared_ptr<TKucyk>& pony) {
  if (!pony) return 0;
  setup3d();
  przygotuj(pony);
  wyjdz = 0;
  modal::dropEarlierInput();
  while (wyjdz == 0) {
    modal::beginFrame();
    frame();
  }
  // Must follow the loop on the way out, as it removes the stage's camera and light and shows the
  // farm's light again.
  zwolnij();
  kucyk = nullptr;
  return 0;
}
