#include "farm/efekty.h"

#include "platform/draw2d.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"

std::array<std::shared_ptr<plat::Image>, 2> TKonfetti::img;
std::shared_ptr<plat::Image> TWyrzutnia::img1;
std::shared_ptr<plat::Image> TWyrzutnia::img2;
std::shared_ptr<plat::Image> TRakieta::img;
std::list<std::shared_ptr<TWyrzutnia>> TRakieta::listaWyrzutni;
int TRakieta::ox = 0;
int TRakieta::oy = 0;
int TRakieta::osx = 0;
int TRakieta::osy = 0;
std::shared_ptr<plat::Image> TDym::img;
std::shared_ptr<plat::Image> TNutka::img;
float TNutka::czas = 0;
std::shared_ptr<plat::Image> TZzz::img;

std::list<std::shared_ptr<TSerduszko>> listaSerduszek;
std::list<std::shared_ptr<TKonfetti>> listaKonfetti;
std::list<std::shared_ptr<TRakieta>> listaRakiet;
std::list<std::shared_ptr<TDym>> listaDymkow;
std::list<std::shared_ptr<TFireWork>> listaFirekow;
std::list<std::shared_ptr<TNutka>> listaNutek;
std::list<std::shared_ptr<TZebrany>> listaZebranych;
std::list<std::shared_ptr<TZzz>> listaZzz;
std::list<std::shared_ptr<TWoda>> listaWody;
std::list<std::shared_ptr<TNawoz>> listaNawozu;

int TKonfetti::setup() {
  img[0] = plat::loadImage("gfx/particle/konf1.png", plat::kDefaultFlags);
  img[1] = plat::loadImage("gfx/particle/konf2.png", plat::kDefaultFlags);
  for (auto& i : img)
    if (i) i->midHandle();
  return 0;
}

int TRakieta::setup() {
  img = plat::loadImage("gfx/elements/slub/bullet.png", plat::kDefaultFlags);
  if (img) img->midHandle();
  return 0;
}

int TDym::setup() {
  // stand-in: the smoke picture is not loaded
  return 0;
}

int TWoda::setup() {
  // stand-in: the water-drop picture is not loaded
  return 0;
}

int TSerduszko::updateAll() {
  // stand-in: hearts are not built
  return 0;
}
int TSerduszko::drawAll() {
  // stand-in: hearts are not built
  return 0;
}
int TDym::drawAll() {
  // stand-in: smoke puffs are not built
  return 0;
}
int TFireWork::drawAll() {
  // stand-in: fireworks are not built
  return 0;
}
int TFireWork::wygeneruj(int, int, int, const std::string&) {
  // stand-in: fireworks are not built
  return 0;
}
int TFireWork::updateAll() {
  // stand-in: fireworks are not built
  return 0;
}
int TRakieta::drawAll(const std::string&) {
  // stand-in: rockets are not built
  return 0;
}
int TZebrany::start(int x, int y, int bx, int by, int mx, int my, float dt,
                    const std::shared_ptr<plat::Image>& img, int minxr, int maxxr, int minyr,
                    int maxyr, float scale, int delay) {
  // stand-in: the flight is listed with its path and delay but does not move or draw yet
  auto z = std::make_shared<TZebrany>();
  z->x = x;
  z->y = y;
  z->bx = bx;
  z->by = by;
  z->mx = mx;
  z->my = my;
  z->dt = dt;
  z->img = img;
  z->minxr = minxr;
  z->maxxr = maxxr;
  z->minyr = minyr;
  z->maxyr = maxyr;
  z->scale = scale;
  z->start_time = plat::millis() + delay;
  listaZebranych.push_back(z);
  return 0;
}
int TZebrany::updateAll() {
  // stand-in: collected items do not fly yet; a flight is dropped once it is due
  const int now = plat::millis();
  listaZebranych.remove_if([now](const auto& z) { return !z || now >= z->start_time; });
  return 0;
}
int TZebrany::drawAll() {
  // stand-in: collected items do not fly yet
  return 0;
}
int TZzz::updateAll() {
  // stand-in: sleep marks are not built
  return 0;
}
int TZzz::drawAll() {
  // stand-in: sleep marks are not built
  return 0;
}

namespace {

template <class T, class List>
int addParticle(List& list, int x, int y, float dir, float range, double minSpeed,
                double maxSpeed) {
  auto p = std::make_shared<T>();
  p->x = static_cast<float>(x);
  p->y = static_cast<float>(y);
  p->kierunek = dir;
  p->zasieg = range;
  p->szybkosc = static_cast<float>(plat::randFloat(minSpeed, maxSpeed));
  list.push_back(p);
  return 0;
}

// One step along the heading; whole pixels of the step count toward the range.
template <class List>
int moveParticles(List& list) {
  for (auto it = list.begin(); it != list.end();) {
    TWoda& p = **it;
    p.x += p.szybkosc * static_cast<float>(plat::cosDeg(p.kierunek));
    p.y += p.szybkosc * static_cast<float>(plat::sinDeg(p.kierunek));
    p.przebyte += static_cast<float>(static_cast<int>(p.szybkosc));
    if (p.przebyte > p.zasieg)
      it = list.erase(it);
    else
      ++it;
  }
  return 0;
}

template <class List>
int drawParticles(const List& list, int r, int g, int b) {
  if (list.empty()) return 0;
  // stand-in: drops and grains are plain dots until their pictures exist
  plat::setColor(r, g, b);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::setRotation(0);
  for (const auto& p : list) plat::drawRect(p->x, p->y, 2, 2);
  plat::setColor(255, 255, 255);
  return 0;
}

}  // namespace

int TWoda::dodaj(int x, int y, float kierunek, float zasieg) {
  return addParticle<TWoda>(listaWody, x, y, kierunek, zasieg, 12, 17);
}
int TWoda::updateAll() { return moveParticles(listaWody); }
int TWoda::drawAll() { return drawParticles(listaWody, 120, 180, 255); }

int TNawoz::dodaj(int x, int y, float kierunek, float zasieg) {
  return addParticle<TNawoz>(listaNawozu, x, y, kierunek, zasieg, 5, 7);
}
int TNawoz::updateAll() { return moveParticles(listaNawozu); }
int TNawoz::drawAll() { return drawParticles(listaNawozu, 140, 100, 50); }
int TZzz::dodaj(int, int, int) {
  // stand-in: sleep particles are not made yet
  return 0;
}

int TRakieta::dodaj(int, int, int, const std::string&) {
  // stand-in: rockets are not launched yet
  return 0;
}
