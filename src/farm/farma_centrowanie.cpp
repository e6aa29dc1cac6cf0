// Moving the farm view so that a trough, a map point or the farm's middle comes into sight.
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/farma.h"

namespace {

int farmaCentrowanieViewX(const TFarma& f) { return f.ox * 128 + f.osx; }
int farmaCentrowanieViewY(const TFarma& f) { return f.oy * 128 + f.osy; }

bool isTrough(const TObiekt& o) {
  auto rec = TKonstrukcja::getByID(o.id);
  return rec && rec->typ == "KORYTO";
}

}  // namespace

// Two passes over the list: the first trough whose anchor lies strictly inside the 800 by 600 view
// wins, else the first in list order. Its centre is then moved to screen point (400, 300).
TWspolrzedne centrujNaStajnie() {
  TWspolrzedne p;
  if (!farma) return p;
  const int X = farmaCentrowanieViewX(*farma), Y = farmaCentrowanieViewY(*farma);
  std::shared_ptr<TObiekt> chosen;
  for (const auto& o : farma->konstrukcje) {
    if (!o || !isTrough(*o)) continue;
    const int sx = o->x - X, sy = o->y - Y;
    if (sx > 0 && sx < 800 && sy > 0 && sy < 600) {
      chosen = o;
      break;
    }
  }
  if (!chosen)
    for (const auto& o : farma->konstrukcje)
      if (o && isTrough(*o)) {
        chosen = o;
        break;
      }
  if (chosen) {
    // Not tested for null, because isTrough has just found this same record by the same id.
    auto rec = TKonstrukcja::getByID(chosen->id);
    p.x = chosen->x - rec->hx + rec->cx;
    p.y = chosen->y - rec->hy + rec->cy;
  }
  farma->moveFarm(p.x - (X + 400), p.y - (Y + 300));
  return p;
}

int centrujNaPozycje(int x, int y) {
  if (farma) farma->moveFarm(x - farmaCentrowanieViewX(*farma), y - farmaCentrowanieViewY(*farma));
  return 0;
}

int centrujFarme() {
  if (!farma) return 0;
  // Halves are whole tiles: 21 tiles give 10 * 128 - 320 = 960, so the tile border at 1280 lands
  // 320 pixels from the view's edge.
  const int x = (farma->szerokosc / 2) * 128 - 320, y = (farma->wysokosc / 2) * 128 - 320;
  farma->moveFarm(x - farmaCentrowanieViewX(*farma), y - farmaCentrowanieViewY(*farma));
  return 0;
}
