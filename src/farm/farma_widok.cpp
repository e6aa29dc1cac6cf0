// Scrolling the farm view with the ponies, cloud fronts and firework rockets.
#include <algorithm>
#include <limits>

#include "farm/chmura.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/places/places.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/mucha.h"
#include "shell/strzalka.h"
#include "world/gazeta.h"

namespace {

// The move along one axis that keeps the origin within 0..the farm's size less the
// screen; a farm smaller than the screen keeps it at 0.
int ogranicz(int v, int d, int size, int screen) {
  const int max = std::max(0, 128 * size - screen);
  return std::clamp(v + d, 0, max) - v;
}

}  // namespace

int TFarma::moveFarm(int dx, int dy) {
  dx = ogranicz(128 * ox + osx, dx, szerokosc, 800);
  dy = ogranicz(128 * oy + osy, dy, wysokosc, 600);
  ox += dx / 128;
  osx += dx % 128;
  oy += dy / 128;
  osy += dy % 128;
  _przesunKucyki(dx, dy);
  TStrzalka::przesun(1, dx, dy);
  return 0;
}

int TFarma::_przesunKucyki(int dx, int dy) {
  const float sx = static_cast<float>(dx) * 5 / 2, sz = static_cast<float>(dy) * 290 / 60;
  for (const auto& k : listaKucykow) {
    if (!k) continue;
    if (k->lokalizacja == "PARK" && k->akcja != "powrotNaFarme") {
      // The farm spot a park pony goes back to moves with the farm.
      k->xPom -= sx;
      k->zPom += sz;
      continue;
    }
    k->x -= sx;
    k->z += sz;
    k->xPom -= sx;
    k->zPom += sz;
    k->dX = plat::trunc32(static_cast<float>(k->dX) - sx);
    k->dZ = plat::trunc32(static_cast<float>(k->dZ) + sz);
    k->makeScreenCoords();
    k->updateWorldPosition();
    // Flies were placed by their pony's update earlier in the frame: they move with it.
    for (const auto& f : k->listaMuch) {
      if (!f) continue;
      f->xr -= static_cast<float>(dx);
      f->yr -= static_cast<float>(dy);
    }
  }
  return 0;
}

int TFarma::przesunFarme() {
  if (!mouse) return 0;
  const auto krok = [&](bool poziomo, auto zmiana) {
    const int przed = poziomo ? 128 * ox + osx : 128 * oy + osy;
    zmiana();
    const int po = poziomo ? 128 * ox + osx : 128 * oy + osy;
    if (po != przed) _przesunKucyki(poziomo ? po - przed : 0, poziomo ? 0 : po - przed);
  };
  if (mouse->x > 770 && 128 * ox + osx < 128 * szerokosc)
    krok(true, [&] {
      osx += 2;
      if (osx >= 128) {
        osx = 0;
        ++ox;
        if (ox + 7 > szerokosc) {
          --ox;
          osx = 128;
        }
      }
    });
  if (mouse->x < 30)
    krok(true, [&] {
      osx -= 2;
      if (osx < 0) {
        osx = 126;
        --ox;
        if (ox < 0) {
          ox = 0;
          osx = 0;
        }
      }
    });
  if (mouse->y > 585)
    krok(false, [&] {
      osy += 2;
      if (osy >= 128) {
        osy = 0;
        ++oy;
        if (oy + 6 > wysokosc) {
          --oy;
          osy = 128;
        }
      }
    });
  if (mouse->y < 30)
    krok(false, [&] {
      osy -= 2;
      if (osy < 0) {
        osy = 126;
        --oy;
        if (oy < 0) {
          oy = 0;
          osy = 0;
        }
      }
    });
  return 0;
}

// ---------------------------------------------------------------- clouds and rockets

int TFarma::zachmurzenie() {
  if (!gazeta) return 0;
  // Away from the farm (a party of several days) its clouds stand still; the fronts whose
  // time is over go.
  if (places::current() != "FARMA") TChmura::dropEnded(listaChmur);
  const int heading = plat::randInt(1, 360);
  // Four more clouds for each unit of density; a density below 0 brings none.
  const long long n = 4LL * gazeta->gestoscChmur;
  for (long long i = 0; i <= n; ++i) {
    const int y = plat::randInt(10, 128 * wysokosc) - (128 * oy + osy);
    const int x = plat::randInt(10, 128 * szerokosc) - (128 * ox + osx);
    TChmura::dodaj(listaChmur, x, y, heading, static_cast<int>(2 * i), gazeta->czasChmur);
  }
  return 0;
}

int TFarma::wystrzelRakiete(const std::shared_ptr<TWyrzutnia>& wyrzutnia) {
  if (!wyrzutnia) return 0;
  TRakieta::dodaj(wyrzutnia->x + 10, wyrzutnia->y + 10, 0, "FARMA");
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "FARMA")
      k->UstawCechyKucyka(k->Cechy[4] + static_cast<float>(plat::randInt(5, 10)), 4);
  // It goes with the shot that leaves it exactly none: one saved with none or fewer keeps
  // firing, its count going on down to the end of the range and staying there.
  if (wyrzutnia->ilosc > std::numeric_limits<int>::min()) --wyrzutnia->ilosc;
  if (wyrzutnia->ilosc == 0) {
    wyrzutnie.remove(wyrzutnia);
    sprawdzVA();
  }
  return 0;
}
