// The park view: scrolling the map shown with its ponies, centring, the clouds, one frame
// of logic and of drawing with the veil and the top bar, and stepping through the
// player's ponies.
#include <cstdlib>
#include <vector>

#include "farm/chmura.h"
#include "farm/wspolne_rysowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/places/places.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/gorne_gui.h"
#include "shell/strzalka.h"
#include "world/gazeta.h"

int TPark::moveFarm(int dx, int dy) {
  TMapaParku* m = pokazana();
  if (!m) return 0;
  const int px = m->widokX(), py = m->widokY();
  const int W = m->szerokosc, H = m->wysokosc;
  // Distances to the edges, as absolute values, x before y.
  if (dx < 0 && std::abs(dx) > std::abs(px)) dx = -px;
  if (dy < 0 && std::abs(dy) > std::abs(py)) dy = -py;
  if (dx > 0 && dx > std::abs(px - (W * 128 - 800))) dx = std::abs(px - (W * 128 - 800));
  if (dy > 0 && dy > std::abs(py - (H * 128 - 600))) dy = std::abs(py - (H * 128 - 600));
  m->ox += dx / 128;
  m->oy += dy / 128;
  m->osx += dx % 128;
  m->osy += dy % 128;
  _przesunKucyki(dx, dy);
  TStrzalka::przesun(2, dx, dy);
  return 0;
}

int TPark::przesunFarme() { return 0; }

int TPark::_przesunKucyki(int dx, int dy) {
  const float sx = static_cast<float>(dx) * 5 / 2, sz = static_cast<float>(dy) * 290 / 60;
  for (const auto& k : listaKucykow) {
    if (!k || k->lokalizacja != "PARK" || k->numerMiejsca != numer) continue;
    k->x -= sx;
    k->dX = plat::trunc32(static_cast<float>(k->dX) - sx);
    k->z += sz;
    k->dZ = plat::trunc32(static_cast<float>(k->dZ) + sz);
    k->updateWorldPosition();
    k->makeScreenCoords();
  }
  return 0;
}

int TPark::zachmurzenie() {
  const TMapaParku* m = pokazana();
  if (!m || !gazeta) return 0;
  // Away from the park its clouds stand still; the fronts whose time is over go.
  if (places::current() != "PARK") TChmura::dropEnded(listaChmur);
  const int heading = plat::randInt(1, 360);
  // Four more clouds for each unit of density; a density below 0 brings none.
  const long long n = 4LL * gazeta->gestoscChmur;
  for (long long i = 0; i <= n; ++i) {
    const int y = plat::randInt(10, m->wysokosc * 128) - m->widokY();
    const int x = plat::randInt(10, m->szerokosc * 128) - m->widokX();
    TChmura::dodaj(listaChmur, x, y, heading, static_cast<int>(2 * i), gazeta->czasChmur);
  }
  return 0;
}

int TPark::update() {
  krokZaslony(fade, dFade);
  if (parkGui) parkGui->update();
  UpdateWorld();
  return 0;
}

int TPark::draw(int flag) {
  rysuj(flag);
  if (plat::graphicsOpen()) Use2D();
  rysujZaslone(fade);
  if (gornegui) gornegui->rysuj("PARK");
  return 0;
}

namespace {

// The player's ponies of park map `numer`, in the order of the pony list.
std::vector<std::shared_ptr<TKucyk>> wlasneNaMapie(int numer) {
  std::vector<std::shared_ptr<TKucyk>> out;
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "PARK" && k->obcy == 0 && k->numerMiejsca == numer)
      out.push_back(k);
  return out;
}

void centrujNaNumer(int n, const std::vector<std::shared_ptr<TKucyk>>& lista) {
  if (n >= 0 && n < static_cast<int>(lista.size()))
    parkCentrujNaKucyka(lista[static_cast<std::size_t>(n)]);
}

}  // namespace

int TPark::nastepnyKucyk() {
  const auto lista = wlasneNaMapie(numer);
  if (++numerCentrKucyka > static_cast<int>(lista.size()) - 1) numerCentrKucyka = 0;
  centrujNaNumer(numerCentrKucyka, lista);
  return 0;
}

int TPark::poprzedniKucyk() {
  const auto lista = wlasneNaMapie(numer);
  if (--numerCentrKucyka < 0) numerCentrKucyka = static_cast<int>(lista.size()) - 1;
  centrujNaNumer(numerCentrKucyka, lista);
  return 0;
}

int parkCentrujNaKucyka(const std::shared_ptr<TKucyk>& pony) {
  if (park && pony) park->moveFarm(pony->screenx - 400, pony->screeny - 300);
  return 0;
}

int parkCentruj(int x, int y) {
  if (!park) return 0;
  if (const TMapaParku* m = park->pokazana())
    park->moveFarm(x - (m->widokX() + 400), y - (m->widokY() + 300));
  return 0;
}
