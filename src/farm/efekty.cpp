#include "farm/efekty.h"

#include "platform/image.h"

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

int TZzz::dodaj(int, int, int) {
  // stand-in: sleep particles are not made yet
  return 0;
}
