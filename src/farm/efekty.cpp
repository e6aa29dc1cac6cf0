#include "farm/efekty.h"

#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"

std::array<std::shared_ptr<plat::Image>, 2> TKonfetti::img;
std::shared_ptr<plat::Image> TNutka::img;
float TNutka::czas = 0;
std::shared_ptr<plat::Image> TZzz::img;

std::list<std::shared_ptr<TSerduszko>> listaSerduszek;
std::list<std::shared_ptr<TKonfetti>> listaKonfetti;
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
int TZebrany::updateAll() {
  // stand-in: collected items do not fly yet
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
