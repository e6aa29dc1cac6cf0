#include "contests/rzucanie.h"

#include <algorithm>
#include <cmath>

#include "contests/dancing.h"
#include "contests/opusc_konkurs.h"
#include "contests/tutoriale.h"
#include "economy/artykuly.h"
#include "engine3d/global.h"
#include "engine3d/procedural.h"
#include "engine3d/texture.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/floating_text.h"
#include "foundation/text/fonts.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/info.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/mathdeg.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/garderoba.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "ponies/pilka.h"
#include "ponies/trasa.h"
#include "shell/pause.h"
#include "world/deszcz.h"
#include "world/world_time.h"

std::shared_ptr<TRzucanie> rzucanie;

std::function<bool(const plat::Pixmap&, const std::string&, int)> TRzucanie::zapiszPng =
    [](const plat::Pixmap& pm, const std::string& path, int level) {
      return plat::savePixmapPNG(pm, path, level);
    };

namespace {

constexpr const char* kNewBody = "gfx/newbody.png";
constexpr const char* kTexts = "teksty::noweKonkursy::rzucanie";
// The height above the ground line at which a falling ball passes the hoop.
constexpr float kHoopHeight = 308;
// A preview stops on its own well before this; it bounds a ball that lies still on a
// board while the clock stands.
constexpr int kMostPreviewPoints = 2000;

std::shared_ptr<plat::Image> rzucanieSparkImage() { return sparkImages[plat::randInt(0, 2)]; }

float signOf(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

// The entry of a look table, or an empty one for an index outside it.
template <typename Table>
typename Table::value_type pick(const Table& table, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= table.size()) return {};
  return table[static_cast<std::size_t>(i)];
}

}  // namespace

// ---- an obstacle ----

int TPrzeszkoda::makeXY() {
  x1 = x;
  y1 = y;
  x2 = x + w;
  y2 = y + h;
  return 0;
}

// ---- the ball ----

TPilkaKosz::TPilkaKosz() {
  if (listaZabawek.empty() || !listaZabawek.front()) {
    maxFrames = -1;
    return;
  }
  const auto& toy = listaZabawek.front();
  img = toy->frame;
  maxFrames = toy->frames - 1;
}

void TPilkaKosz::bounceSound(int sounds) const {
  if (sounds != 0 && globalSnd) globalSnd->play(32, nullptr, 0);
}

int TPilkaKosz::rzut(float angle, float power) {
  wUchwycie = 0;
  adX = static_cast<float>(plat::cosDeg(angle) * power);
  adh = static_cast<float>(-plat::sinDeg(angle) * power);
  spokoj = 0;
  return 0;
}

int TPilkaKosz::update(int sparks, int sounds) {
  if (wUchwycie != 0) return 0;
  xPom = x;
  hPom = h;
  updateWysokosci(sounds);
  updateKierunku();
  sprawdzZdezenia(sounds);
  if (sparks != 0 && (std::fabs(x - xPom) > 1 || std::fabs(h - hPom) > 1)) wygeneruj();
  double t = adX;
  if (plat::cosDeg(std::fabs(t)) == 0) t = plat::randFloat(0.1, 0.2);
  frame += static_cast<float>(1 / plat::cosDeg(std::fabs(t)));
  if (frame > static_cast<float>(maxFrames)) frame = 0;
  return 0;
}

int TPilkaKosz::updateWysokosci(int sounds) {
  if (h > 0) {
    adh -= 0.1f * delta;
    h += adh;
    if (std::fabs(h) < kRest && std::fabs(adh) < kRest) h = 0;
  } else if (h < 0) {
    // A landed ball keeps hopping from 0.01; its tiny hops stay silent.
    const bool heard = std::fabs(adh) >= 0.5f;
    adh = -adh / 2;
    if (std::fabs(adh) < kRest) adh = 0;
    h = 0.01f;
    if (heard) bounceSound(sounds);
  }
  return 0;
}

int TPilkaKosz::updateKierunku() {
  x += adX;
  adX -= signOf(adX) * 0.01f * delta;
  return 0;
}

int TPilkaKosz::sprawdzZdezenia(int sounds) {
  if (x < 0 && xPom >= 0) {
    x = xPom;
    if (adX < 0) {
      adX = -adX * 0.9f;
      bounceSound(sounds);
    }
  }
  if (x > 800 && xPom < 800) {
    x = xPom;
    if (adX > 0) {
      adX = -adX * 0.9f;
      bounceSound(sounds);
    }
  }
  if (!rzucanie) return 0;
  for (const auto& o : rzucanie->listaPrzeszkod) {
    if (!o) continue;
    o->makeXY();
    const float sy = static_cast<float>(y) - h;
    if (!(o->x1 < x && x < o->x2 && o->y1 < sy && sy < o->y2)) continue;
    const float syPom = static_cast<float>(y) - hPom;
    if (xPom > o->x2) {
      adX = -adX * 0.9f;
      bounceSound(sounds);
    }
    if (syPom < o->y1) {
      adh = -adh * 0.9f;
      bounceSound(sounds);
    }
    if (xPom < o->x1) {
      adX = -adX;
      bounceSound(sounds);
    }
    if (syPom > o->y2) {
      adh = -adh * 0.09f;
      bounceSound(sounds);
    }
    x = xPom;
    h = hPom;
  }
  return 0;
}

int TPilkaKosz::sprawdzOdbicie(const std::shared_ptr<TPrzeszkoda>& o, int sounds) {
  if (!o) return 0;
  const int a = static_cast<int>(
      plat::atan2Deg(static_cast<float>(o->x) - x, static_cast<float>(o->y) - (y - h)) + 180);
  if (a >= 225 && a <= 314) {
    adh = -adh;
    bounceSound(sounds);
  }
  if ((a >= 315 && a <= 360) || (a >= 0 && a <= 44)) {
    adX = -adX;
    bounceSound(sounds);
  }
  if (a >= 45 && a <= 134) {
    adh = -adh;
    bounceSound(sounds);
  }
  if (a >= 135 && a <= 224) {
    adX = -adX;
    bounceSound(sounds);
  }
  return 0;
}

int TPilkaKosz::odbij(const std::shared_ptr<TPrzeszkoda>&, int, int) {
  adX = -adX;
  return 0;
}

int TPilkaKosz::draw() {
  const int f = static_cast<int>(frame);
  if (maxFrames < 0 || f < 0 || f >= static_cast<int>(img.size()) || !img[f]) return 0;
  const int hh = std::min(static_cast<int>(h), 260);
  const float s = static_cast<float>(plat::cosDeg(hh / 3));
  plat::setScale(s, s);
  plat::setAlpha(0.6f);
  plat::drawImage(TPilka::cien, x, static_cast<float>(y));
  plat::setScale(1, 1);
  plat::setAlpha(1);
  plat::drawImage(img[f], x, static_cast<float>(y) - h);
  return 0;
}

int TPilkaKosz::wygeneruj() {
  if (!img[0]) return 0;
  const int W = img[0]->width(), H = img[0]->height();
  const int cx = static_cast<int>(x - static_cast<float>(W / 2));
  const int cy = static_cast<int>((static_cast<float>(y) - h) - static_cast<float>(H / 2));
  const int a = plat::randInt(1, 360);
  const int r = plat::randInt(1, std::max(1, W / 3));
  const auto image = rzucanieSparkImage();
  const int red = plat::randInt(0, 255), green = plat::randInt(0, 255), blue = plat::randInt(0, 255);
  const int life = plat::randInt(150, 250);
  auto spark = TSpark::Create(image, static_cast<int>(cx + plat::cosDeg(a) * r),
                              static_cast<int>(cy + plat::sinDeg(a) * r), 0.75f, life, red, green,
                              blue, 1, 0);
  const float vx = static_cast<float>(plat::randFloat(-0.3, 0.3));
  const float vy = static_cast<float>(plat::randFloat(0.3, 0.5));
  if (spark) spark->setVelocity(vx, vy);
  return 0;
}

int TPilkaKosz::wygeneruj2() {
  static const int kColours[6][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                     {255, 0, 255}, {255, 255, 0}, {0, 0, 255}};
  const int W = img[0] ? img[0]->width() : 1;
  const int cx = static_cast<int>(x);
  const int cy = static_cast<int>(static_cast<float>(y) - h);
  const int a = plat::randInt(1, 360);
  const int r = plat::randInt(1, std::max(1, W)) * 2;
  const auto image = rzucanieSparkImage();
  const int* c = kColours[plat::randInt(0, 5)];
  const int life = plat::randInt(100, 200);
  auto spark = TSpark::Create(image, static_cast<int>(cx + plat::cosDeg(a) * r),
                              static_cast<int>(cy + plat::sinDeg(a) * r), 0.75f, life, c[0], c[1],
                              c[2], 1, 0);
  const float vx = static_cast<float>(plat::randFloat(-0.2, 0.2));
  const float vy = static_cast<float>(plat::randFloat(0.3, 0.5));
  if (spark) spark->setVelocity(vx, vy);
  return 0;
}

// ---- the screen ----

TRzucanie::TRzucanie() = default;

int TRzucanie::setup() {
  img = plat::loadImage("gfx/kosz.png");
  obr = plat::loadImage("gfx/koszol.png");
  liniaRzutu = plat::loadImage("gfx/rzucanie/celownik01.png");
  wskaznikRzutu = plat::loadImage("gfx/rzucanie/celownik-2.png");
  if (wskaznikRzutu) wskaznikRzutu->midHandle();
  butt = std::make_shared<TMenu>();
  butt->AddItem(CreateSimpleButton(2, std::string("gfx/maingui/return.png"),
                                   CreateDim(720, 15, 0, 0, 0, 1, 1, 0), 1, 1, 0));
  tekst[0] = "Great!";
  tekst[1] = "Missed...";
  return 0;
}

void TRzucanie::freeModel() {
  // The tail and hair hang on the body and go with it.
  if (mesh) FreeEntity(mesh);
  mesh = ogon = wlosy = nullptr;
}

int TRzucanie::przygotujModel() {
  freeModel();
  if (!c3d || !kucyk) return 0;
  if (c3d->kucyk) mesh = CopyEntity(c3d->kucyk, nullptr);
  if (!mesh) return 0;
  if (const auto t = pick(c3d->ogony, kucyk->aktywnyOgon)) ogon = CopyEntity(t, nullptr);
  if (const auto w = pick(c3d->wlosy, kucyk->aktywneWlosy)) wlosy = CopyEntity(w, nullptr);
  if (ogon) ogon->AddParent(mesh);
  if (wlosy) wlosy->AddParent(mesh);

  std::string bodyFile = kNewBody;
  const auto body = composeBodyPixmap(kucyk->aktywnaTexturaBody, kucyk->aktywnyTatuaz,
                                      kucyk->aktywneSkarpety, kucyk->aktywnaChusta);
  if (!body || !zapiszPng || !zapiszPng(*body, kNewBody, 5)) {
    // A stale picture from an earlier game must not dress this pony.
    bodyFile = pick(c3d->bodyTexFile, kucyk->aktywnaTexturaBody);
    plat::print("Ball game: gfx/newbody.png not written, the plain body is used");
  } else {
    TTexture::UncacheTexture(kNewBody);
  }
  if (auto tex = LoadTexture(bodyFile, 1)) EntityTexture(mesh, tex, 0, 0);
  if (ogon)
    if (auto tex = LoadTexture(pick(c3d->ogonTexFile, kucyk->aktywnaTexturaOgona), 1))
      EntityTexture(ogon, tex, 0, 0);
  if (wlosy)
    if (auto tex = LoadTexture(pick(c3d->wlosyTexFile, kucyk->aktywnaTexturaWlosow), 1))
      EntityTexture(wlosy, tex, 0, 0);
  ScaleEntity(mesh, 0.9f, 0.9f, 0.9f, 0);
  RotateEntity(mesh, static_cast<float>(xr), static_cast<float>(yr), static_cast<float>(zr), 0);
  PositionEntity(mesh, static_cast<float>(xm), static_cast<float>(ym), static_cast<float>(zm), 0);
  return 0;
}

int TRzucanie::przygotuj(const std::shared_ptr<TKucyk>& pony) {
  kucyk = pony;
  przygotujModel();
  listaPrzeszkod.clear();
  stworzPrzeszkody();
  liczbaPilek = 6;
  wyzerujPilke();
  katRzutu = 240;
  adKat = 1;
  silaRzutu = 50;
  status = "CZEKAMY";
  liczbaPilek = 6;
  TSpark::destroyAll();
  punkty = 0;
  zapamd = delta;
  pudla = 0;
  anim_time = st_aT;
  animTrue = 0;
  return 0;
}

std::shared_ptr<TPrzeszkoda> TRzucanie::dodajPrzeszkode(int x, int y, int w, int h, int test) {
  auto o = std::make_shared<TPrzeszkoda>();
  o->x = x;
  o->y = y;
  o->w = w;
  o->h = h;
  o->test = test;
  listaPrzeszkod.push_back(o);
  return o;
}

int TRzucanie::stworzPrzeszkody() {
  dodajPrzeszkode(60, 95, 30, 170, 0);
  _p1 = dodajPrzeszkode(90, 210, 15, 45, 1);
  _p2 = dodajPrzeszkode(160, 210, 10, 45, 1);
  return 0;
}

int TRzucanie::wyzerujPilke() {
  pilka = std::make_shared<TPilkaKosz>();
  pilka->x = 690;
  pilka->y = yPilki;
  pilka->h = 210;
  pilka->wUchwycie = 1;
  for (int i = 0; i < 101; ++i) pilka->wygeneruj2();
  pilka->x = 700;
  pilka->h = 170;
  rozpoczeto = 0;
  pilka->spokoj = 0;
  silaRzutu = 50;
  if (--liczbaPilek < 0) {
    liczbaPilek = 0;
    zakonczGre();
  }
  byloPudlo = 0;
  return 0;
}

int TRzucanie::wyjebPilke() {
  if (!pilka) return 0;
  pilka->spokoj = 0;
  czasik = plat::millis();
  pilka->rzut(katRzutu, silaRzutu / 10);
  sciezka.clear();
  return 0;
}

int TRzucanie::sprawdzPolozenie() {
  if (!pilka || pilka->spokoj != 0 || pilka->wUchwycie != 0) return 0;
  if (plat::millis() - czasik <= 5000) return 0;
  if (byloPudlo == 0) pudlo();
  wyzerujPilke();
  return 0;
}

int TRzucanie::pudlo() {
  ++pudla;
  TTekscior::dodajTekst(tekst[1], 400, 300, 255, 0, 0, fontTytulDuzy);
  byloPudlo = 1;
  return 0;
}

int TRzucanie::zakonczGre() {
  status = "KONIEC";
  if (fade == 0) {
    // The window draws the court behind it, the last throw's caption included.
    TRezultatRzucania window;
    window.start(pudla, 0, kucyk, punkty, 0);
    fade = 0.0001f;
  }
  dFade = 1;
  return 0;
}

int TRzucanie::tworzSciezke() {
  TPilkaKosz b;
  b.x = 723;
  b.y = 561;
  b.h = 200;
  b.rzut(katRzutu, silaRzutu / 10);
  sciezka.clear();
  const float saved = delta;
  delta = 1;
  const int t0 = plat::millis();
  for (int n = 0; n < kMostPreviewPoints; ++n) {
    b.update(0, 0);
    auto p = std::make_shared<TPunkt>();
    p->x = b.x;
    p->y = static_cast<float>(b.y) - b.h;
    sciezka.push_back(p);
    if (plat::millis() - t0 > 300) break;
    if (b.x < 10 || b.h < 40) break;
  }
  delta = saved;
  return 0;
}

int TRzucanie::rysujSciezke() {
  const int t0 = plat::millis();
  const int n = static_cast<int>(sciezka.size());
  float a = 0.5f;
  const float step = n > 0 ? 0.5f / static_cast<float>(6 * n) : 0;
  int i = 1;
  for (const auto& p : sciezka) {
    if (i % 7 == 0) {
      plat::setAlpha(a);
      plat::setColor(255, 255, 255);
      if (pilka) plat::drawImage(pilka->img[0], p->x, p->y);
    }
    a -= step;
    if (plat::millis() - t0 > 1000) break;
    ++i;
  }
  plat::print("J : " + std::to_string(i));
  plat::setColor(255, 255, 255);
  return 0;
}

int TRzucanie::rysujPrzeszkody() {
  for (const auto& o : listaPrzeszkod) {
    if (o->test != 0)
      plat::setColor(255, 0, 0);
    else
      plat::setColor(0, 0, 0);
    o->makeXY();
    plat::drawRect(static_cast<float>(o->x1), static_cast<float>(o->y1), static_cast<float>(o->w),
                   static_cast<float>(o->h));
  }
  return 0;
}

int TRzucanie::rysujListeKierunku() {
  plat::setColor(255, 255, 0);
  for (const auto& p : listaKierunku) plat::drawRect(p->x, p->y, 2, 2);
  return 0;
}

int TRzucanie::tutek() {
  TRzucanieTutorial rules;
  rules.start(0);
  bylTutek = 1;
  return 0;
}

int TRzucanie::fadeUpdate() {
  moveToward(fade, dFade, 0.05f * delta);
  return 0;
}

int TRzucanie::fadeDraw() {
  plat::setColor(0, 0, 0);
  plat::setAlpha(fade);
  plat::drawRect(0, 0, 800, 600);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  return 0;
}

int TRzucanie::updateWorld() {
  if (animTrue == 1) {
    anim_time += 0.3f * delta;
    if (anim_time > en_aT) anim_time = st_aT;
    if (plat::millis() > czasAnimowania) {
      anim_time = st_aT;
      animTrue = 0;
    }
  }
  fadeUpdate();
  for (const auto& e : {mesh, ogon, wlosy})
    if (e) SetAnimTime(e, anim_time, 0);
  if (status != "GRAMY" || !pilka) return 0;
  pilka->update(1, 1);
  const bool held = mouse && mouse->leftHolded;
  if (!held && pilka->wUchwycie != 0) {
    katRzutu += adKat * delta;
    if (katRzutu > 260) {
      adKat = -1;
      katRzutu = 260;
    }
    if (katRzutu < 170) {
      adKat = 1;
      katRzutu = 170;
    }
  }
  // Every fall through the hoop level is judged, a second one in the same throw too.
  if (pilka->wUchwycie == 0 && pilka->hPom >= kHoopHeight && pilka->h < kHoopHeight) {
    if (_p1) _p1->makeXY();
    if (_p2) _p2->makeXY();
    const int opening = obr ? obr->width() : 0;
    if (pilka->x > 86 && pilka->x < static_cast<float>(86 + opening)) {
      ++punkty;
      byloPudlo = 1;
      TTekscior::dodajTekst(tekst[0], 400, 300, 255, 0, 0, fontTytulDuzy);
      if (globalSnd) globalSnd->play(16, nullptr, 0);
    } else {
      pudlo();
    }
  }
  return 0;
}

void TRzucanie::chargeAndRelease(bool held, int mx, int my) {
  const bool inHand = pilka && pilka->wUchwycie != 0;
  if (held && status == "GRAMY" && inHand && !(mx > 700 && my < 150)) {
    rozpoczeto = 1;
    silaRzutu += 0.5f * delta;
    if (silaRzutu > 150) silaRzutu = 1;
    tworzSciezke();
  } else {
    sciezka.clear();
  }
  if (rozpoczeto == 1 && !held && inHand) {
    wyjebPilke();
    animTrue = 1;
    anim_time = st_aT;
    czasAnimowania = plat::millis() + 1500;
  }
}

int TRzucanie::start(const std::shared_ptr<TKucyk>& pony) {
  // The town passes the farm's selection, which may be empty.
  if (!pony) return 0;
  fade = 1;
  dFade = 0;
  przygotuj(pony);
  sciezka.clear();
  wyjdz = 0;
  if (bylTutek == 0) tutek();
  listaKropli.clear();
  status = "GRAMY";
  modal::dropEarlierInput();
  while (wyjdz == 0) {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    const int id = butt ? butt->State() : 0;
    updateWorld();
    if (mouse) mouse->update();
    draw();
    fadeDraw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    sprawdzPolozenie();
    if (id == 2 && opuscKonkurs("RZUCANIE") != 0) wyjdz = 1;
    if (mouse) chargeAndRelease(mouse->leftHolded != 0, mouse->x, mouse->y);
    if (dFade == 1 && fade == 1) wyjdz = 1;
    checkSusp();
  }
  TSpark::destroyAll();
  opuszczenie(pony);
  return 0;
}

int TRzucanie::opuszczenie(const std::shared_ptr<TKucyk>& pony) {
  freeModel();
  pilka = nullptr;
  kucyk = nullptr;
  if (!pony) return 0;
  pony->UstawCechyKucyka(pony->Cechy[2] - 25, 2);
  pony->czasPowrotu = (WorldTime ? WorldTime->liczbaMinut() : 0) + 120;
  pony->akcja = "powrotNaFarme";
  TInfo info;
  info.start(nullptr, contestText(kTexts, "powrot"), "FARMA");
  return 0;
}

int TRzucanie::rysuj() { return 0; }

int TRzucanie::draw() {
  // The pony's pose (750, -470, -310) puts it beside the ball, its origin at (700, 465),
  // through the farm camera's orthographic view, as the farm draws its ponies. Through the
  // same camera in perspective (zoom 1) the pose lies only 113 units ahead of the lens and
  // 750 to the right of it: the origin lands at (3052, 2250) and no part of the pony is on
  // the screen. Set up here, so that the windows drawing the game behind them show it in
  // the same place.
  if (farma && farma->camera) TGlobal::RenderCamAndLite(*farma->camera, 0, 0);
  Use2D();
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  plat::setBlend(plat::kBlendAlpha);
  plat::drawImage(img, 0, 0);
  EnableStates();
  for (const auto& e : {mesh, ogon, wlosy})
    if (e) e->Update();
  Use2D();
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  plat::setAlpha(1);
  plat::setImageFont(fontTytul);
  plat::drawText("Balls :", 60, 10);
  plat::drawText("Score : " + std::to_string(punkty), 320, 10);
  if (pilka)
    for (int i = 0; i < liczbaPilek; ++i)
      plat::drawImage(pilka->img[0], static_cast<float>(140 + 25 * i), 25);
  if (butt) butt->Draw(1);
  if (status == "GRAMY") {
    if (plat::keyDown(37)) --xxx;
    if (plat::keyDown(39)) ++xxx;
    if (plat::keyDown(38)) --yyy;
    if (plat::keyDown(40)) ++yyy;
    if (pilka) pilka->draw();
    plat::drawImage(liniaRzutu, static_cast<float>(xxx), static_cast<float>(yyy));
    plat::drawImage(wskaznikRzutu,
                    static_cast<float>(psx + plat::cosDeg(katRzutu) * srednica),
                    static_cast<float>(psy - psh + plat::sinDeg(katRzutu) * srednica));
  }
  if (plat::keyDown(81)) {
    rysujPrzeszkody();
    const int opening = obr ? obr->width() : 0;
    plat::setColor(0, 0, 255);
    plat::drawRect(89, 230, 3, 3);
    plat::drawRect(static_cast<float>(opening + 89), 230, 3, 3);
    if (pilka) {
      const float line = static_cast<float>(pilka->y) - kHoopHeight;
      plat::drawLine(0, line, 800, line);
    }
  }
  plat::setColor(255, 255, 255);
  if (!sciezka.empty()) rysujSciezke();
  TSpark::UpdateAll();
  plat::setBlend(plat::kBlendAlpha);
  TTekscior::drawAll();
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  plat::drawImage(obr, 86, 219);
  return 0;
}

// ---- the result window ----

int TRezultatRzucania::setup(int wynik) {
  if (nagroda > 0 && KasaGracza) KasaGracza->dodajKase(nagroda);
  openWindow(240, 374);
  if (mmm == 0) {
    tresc[0] = contestText(kTexts, "punkty") + std::to_string(wynik);
    tresc[1] = contestText(kTexts, "pudla") + std::to_string(pudla);
    tresc[2] = contestText(kTexts, "nagroda") + std::to_string(nagroda);
    tresc[3] = contestText(kTexts, "trening");
  } else if (mmm == 1) {
    tresc[0] = "Prawidlowe kroki :" + std::to_string(wynik);
    tresc[1] = "Ominiete kroki :" + std::to_string(pudla);
    tresc[2] = "Otrzymujesz nagrode : " + std::to_string(nagroda);
    tresc[3] = "Udana zabawa!";
  }
  if (kucyk && kucyk->jest_zachcianka(29)) kucyk->usunZachcianke(29);
  return 0;
}

int TRezultatRzucania::start(int misses, int prize, const std::shared_ptr<TKucyk>& pony,
                             int wynik, int kind) {
  kucyk = pony;
  pudla = misses;
  nagroda = prize;
  mmm = kind;
  setup(wynik);
  runLoop();
  TSpark::destroyAll();
  if (rzucanie) rzucanie->dFade = 1;
  return 0;
}

int TRezultatRzucania::draw() {
  const std::string heading = contestText("teksty::noweKonkursy", "wyniki");
  const std::string title = contestText("teksty::noweKonkursy", "wyniki2");
  if (mmm == 0 && rzucanie) rzucanie->draw();
  if (mmm == 1 && dancing) dancing->draw();
  applyAlpha();
  if (panelix) panelix->draw();
  drawTitleStrip(163);
  plat::setImageFont(fontTytulSredni);
  plat::setColor(255, 255, 0);
  drawCentred(heading, 400, 200);
  plat::setImageFont(font);
  plat::setColor(255, 255, 255);
  drawCentred(tresc[0], 400, 260);
  drawCentred(tresc[1], 400, 280);
  if (nagroda > 0) {
    plat::setImageFont(fontTytulSredni);
    drawCentred(tresc[2], 400, 315);
    plat::setImageFont(fontTytulDuzy);
    plat::setColor(255, 0, 255);
    drawCentred(tresc[3], 400, 345);
  } else {
    plat::setImageFont(fontTytulSredni);
    drawCentred(tresc[3], 400, 315);
  }
  plat::setImageFont(fontTytulSredni);
  plat::setColor(255, 255, 255);
  drawCentred(title, 400, 153);
  plat::setAlpha(1);
  return 0;
}
