// Fence runs: the direction from the drag's angle, the pieces of a run, each piece's test
// against the walk grid, the preview and the laying of a run piece by piece while the
// cash lasts.
#include <cmath>
#include <cstdlib>
#include <list>
#include <string>

#include "economy/budowa_siatka.h"
#include "economy/konstrukt.h"
#include "economy/plotek.h"
#include "farm/farma.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/floating_text.h"
#include "foundation/wallet/kasa.h"
#include "platform/draw2d.h"
#include "platform/image.h"

namespace {

struct Direction {
  int d;
  int kx, ky;
  // Added to the picture's size along the run: pieces overlap.
  int gx, gy;
};

// Eight sectors of the drag's angle in whole degrees, screen y growing downward.
Direction direction(int dx, int dy) {
  constexpr double kDeg = 180.0 / 3.14159265358979323846;
  const int a =
      static_cast<int>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * kDeg);
  if (a > -22 && a < 24) return {0, 1, 0, -15, 0};
  if (a >= 24 && a < 69) return {1, 1, 1, -15, -35};
  if (a >= 69 && a < 114) return {2, 0, 1, 0, -13};
  if (a >= 114 && a < 159) return {3, -1, 1, -15, -34};
  if (a >= 159 || a <= -157) return {4, -1, 0, -15, -33};
  if (a <= -117) return {5, -1, -1, -15, -36};
  if (a <= -67) return {6, 0, -1, 0, -20};
  return {7, 1, -1, -15, -37};
}

// The pieces of a run from (x1, y1) measured to (x2, y2): n + 1 of them, `step` apart.
struct Run {
  int n = 0;
  int stepX = 0, stepY = 0;
};

Run measure(const plat::Image& pic, int x1, int y1, int x2, int y2, int gx, int gy, int kx,
            int ky) {
  const int w = pic.width(), h = pic.height();
  const int nx = w > 0 ? std::abs(x1 - x2) / w : 0;
  const int ny = h > 0 ? std::abs(y1 - y2) / h : 0;
  Run r;
  if (kx != 0 && ky != 0)
    r.n = static_cast<int>(std::sqrt(static_cast<double>(nx) * nx + static_cast<double>(ny) * ny));
  else
    r.n = kx != 0 ? nx : ny;
  r.stepX = kx * (w + gx);
  r.stepY = ky * (h + gy);
  return r;
}

const std::shared_ptr<plat::Image>& pieceOf(const TPlotek& p, int d) {
  static const std::shared_ptr<plat::Image> none;
  return d >= 0 && d < TPlotek::kDirections ? p.obr[static_cast<std::size_t>(d)] : none;
}

}  // namespace

int TKonstrukt::sprawdzVa(const std::shared_ptr<TPlotek>& plotek, int d, int x, int y) {
  if (!plotek || !farma || farma->rz <= 0 || d < 0 || d >= TPlotek::kDirections) return 0;
  const auto dd = static_cast<std::size_t>(d);
  // The last record of the id gives the mask and the picture.
  std::shared_ptr<TPlotek> rec;
  for (const auto& p : listaPlotkow)
    if (p && p->id == plotek->id) rec = p;
  if (!rec || !rec->obr[dd]) return 0;
  const auto& mask = rec->tabs[dd];
  const int rz = farma->rz;
  const int cx = (x - rec->obr[dd]->width() / 2) / rz + plotek->xo[dd];
  const int cy = (y - rec->obr[dd]->height() / 2) / rz + plotek->yo[dd];
  int fits = 1;
  for (int j = 0; j < TPlotek::kTab; ++j)
    for (int i = 0; i < TPlotek::kTab; ++i) {
      const int m = budowa::maskCell(mask, i, j);
      if (m == 0) continue;
      // A piece reaching off the grid does not stand.
      if (!budowa::onGrid(cx + i, cy + j)) fits = 0;
      const int v = budowa::cell(cx + i, cy + j);
      if ((m == 1 || m == 8) && (v == -1 || v == -8 || v == -11)) fits = 0;
    }
  return fits;
}

int TKonstrukt::plotekDraw(int x1, int y1, int x2, int y2, int gx, int gy,
                           const std::shared_ptr<TPlotek>& plotek, int d, int kx, int ky) {
  if (!plotek) return 0;
  const auto& pic = pieceOf(*plotek, d);
  if (!pic) return 0;
  const Run run = measure(*pic, x1, y1, x2, y2, gx, gy, kx, ky);
  const int vx = budowa::viewX(), vy = budowa::viewY();
  int fits = 1;
  for (int i = 0; i <= run.n; ++i)
    if (sprawdzVa(plotek, d, x1 + i * run.stepX + vx, y1 + i * run.stepY + vy) == 0) fits = 0;
  if (fits)
    plat::setColor(255, 255, 255);
  else
    plat::setColor(255, 0, 0);
  for (int i = 0; i <= run.n; ++i)
    plat::drawImage(pic, static_cast<float>(x1 + i * run.stepX),
                    static_cast<float>(y1 + i * run.stepY), 0);
  return fits;
}

int TKonstrukt::rysujPlotek(int x1, int y1, int x2, int y2) {
  const auto p = obiekt ? TPlotek::getByID(obiekt->id) : nullptr;
  const int sx = x1 - budowa::viewX(), sy = y1 - budowa::viewY();
  const Direction dir = direction(x2 - sx, y2 - sy);
  plat::setAlpha(0.4f);
  const int fits = plotekDraw(sx, sy, x2, y2, dir.gx, dir.gy, p, dir.d, dir.kx, dir.ky);
  nieMoznaStawiac = fits ? 0 : 1;
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  return 0;
}

int TKonstrukt::postawPlot(int x1, int y1, int x2, int y2) {
  if (globalSnd) globalSnd->play(6);
  const auto p = obiekt ? TPlotek::getByID(obiekt->id) : nullptr;
  if (!p) return 0;
  const int sx = x1 - budowa::viewX(), sy = y1 - budowa::viewY();
  const Direction dir = direction(x2 - sx, y2 - sy);
  postawPlotek(sx, sy, x2, y2, dir.gx, dir.gy, p, dir.d, dir.kx, dir.ky);
  return 0;
}

int TKonstrukt::postawPlotek(int x1, int y1, int x2, int y2, int gx, int gy,
                             const std::shared_ptr<TPlotek>& plotek, int d, int kx, int ky) {
  if (!plotek || !farma) return 0;
  const auto& pic = pieceOf(*plotek, d);
  if (!pic) return 0;
  const Run run = measure(*pic, x1, y1, x2, y2, gx, gy, kx, ky);
  const int vx = budowa::viewX(), vy = budowa::viewY();
  // Pieces join the farm after the loop, so one run never blocks itself.
  std::list<std::shared_ptr<TDoDorysowania>> pending;
  for (int i = 0; i <= run.n; ++i) {
    const int x = x1 + i * run.stepX + vx, y = y1 + i * run.stepY + vy;
    if (sprawdzVa(plotek, d, x, y) == 0) continue;
    auto piece = std::make_shared<TDoDorysowania>();
    piece->id = plotek->id;
    piece->nr = d;
    piece->xx = x;
    piece->yy = y;
    piece->hx = pic->width() / 2;
    piece->hy = pic->height() / 2;
    if (!KasaGracza || plotek->cena > KasaGracza->cash) break;
    pending.push_front(piece);
    TLecacyTekst::dodajTekst(std::to_string(plotek->cena), x, y, 1, 1, 255, 0, 255, -50, nullptr,
                             nullptr, 0);
    KasaGracza->pay(plotek->cena);
  }
  for (const auto& piece : pending) farma->dodajPlotek(piece->id, piece->nr, piece->xx, piece->yy);
  return 0;
}
