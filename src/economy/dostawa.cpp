#include "economy/dostawa.h"

#include <algorithm>
#include <vector>

#include "economy/artykuly.h"
#include "economy/kupowanie.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "farm/stawiacz.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/text/floating_text.h"
#include "foundation/wallet/kasa.h"
#include "platform/app.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/pilka.h"

namespace {

// Cells the search may visit on each axis: the grid is 301 wide and keeps a ring.
constexpr int kMaxCell = 299;

int viewX() { return farma ? farma->ox * 128 + farma->osx : 0; }
int viewY() { return farma ? farma->oy * 128 + farma->osy : 0; }
int cellSize() { return farma && farma->rz > 0 ? farma->rz : 15; }

void priceText(int price, int x, int y) {
  TLecacyTekst::dodajTekst(std::to_string(price), x, y, 1, 1, 255, 0, 255, -50, nullptr, nullptr,
                           0);
}

void burst() {
  for (int i = 0; i < 11; ++i) {
    const int img = plat::randInt(0, 2);
    const int x = 400 + plat::randInt(-25, 25);
    const int y = 100 + plat::randInt(-25, 225);
    const int life = plat::randInt(60, 180);
    const int g = plat::randInt(50, 100), b = plat::randInt(50, 100);
    auto s = TSpark::Create(sparkImages[static_cast<std::size_t>(img)], x, y, 0.75f, life, 100, g,
                            b, 1, 1);
    const float vx = static_cast<float>(plat::randFloat(-0.1, 0.1));
    const float vy = static_cast<float>(plat::randFloat(0.1, 1.0));
    s->setVelocity(vx, vy);
  }
}

void store(const TObjectSprzedazy& article) {
  bool found = false;
  for (const auto& a : farma->listaKupionejZywnosci)
    if (a && a->id == article.id) {
      ++a->liczba;
      found = true;
    }
  if (found) return;
  auto a = std::make_shared<TArt>();
  a->id = article.id;
  a->img = article.img;
  a->liczba = 1;
  farma->listaKupionejZywnosci.push_back(a);
}

bool placedToy(const std::string& typ) { return typ == "rakieta" || typ == "klasy"; }

struct BallSpot {
  bool ok = false;
  int x = 0, y = 0;
};

// Exactly under the screen point (400, 400) when that cell is free, else the corner of
// the nearest free cell.
BallSpot ballSpot() {
  BallSpot spot;
  if (!farma) return spot;
  const int rz = cellSize();
  const int mx = viewX() + 400, my = viewY() + 400;
  const int cx = mx / rz, cy = my / rz;
  if (farma->sprawdzPosXY(cx, cy) == 1 && wolnyObszar(cx, cy)) return {true, mx, my};
  if (auto c = znajdzWolneMiejsce(cx, cy)) return {true, c->x * rz, c->y * rz};
  return spot;
}

void notDelivered(const TObjectSprzedazy& article) {
  plat::print("Not delivered: " + article.tytul);
}

}  // namespace

int wolnyObszar(int x, int y) {
  return farma->VA[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == 0 ? 1 : 0;
}

// Each pass tests the cells that the pass before put, the last put first. A cell is put
// again by every neighbour of it that is tested, so the list holds repeats; only the
// newest ring can hold a free cell, so only its order is kept, by each cell's first
// place in the list (`first`) and by its last (`last`): the next pass's order follows
// from those two.
std::shared_ptr<TWspolrzedne> znajdzWolneMiejsce(int x, int y) {
  if (!farma || farma->sprawdzPosXY(x, y) != 1) return nullptr;
  const int rz = cellSize();
  const int W = std::min(kMaxCell, farma->szerokosc * 128 / rz);
  const int H = std::min(kMaxCell, farma->wysokosc * 128 / rz);
  constexpr int kSide = TFarma::kVASize;
  // The pass in which a cell is first tested (0: not yet), and whether it is in nextLast.
  std::vector<int> ring(std::size_t(kSide * kSide), 0), inL(std::size_t(kSide * kSide), 0);
  const auto at = [](const TWspolrzedne& c) { return std::size_t(c.x * kSide + c.y); };
  const auto around = [W, H](const TWspolrzedne& c, auto&& put) {
    if (c.x > 1 && c.y > 1) put(c.x - 1, c.y - 1);
    if (c.y > 1) put(c.x, c.y - 1);
    if (c.x < W && c.y > 1) put(c.x + 1, c.y - 1);
    if (c.x > 1) put(c.x - 1, c.y);
    if (c.x < W) put(c.x + 1, c.y);
    if (c.x > 1 && c.y < H) put(c.x - 1, c.y + 1);
    if (c.y < H) put(c.x, c.y + 1);
    if (c.x < W && c.y < H) put(c.x + 1, c.y + 1);
  };
  std::vector<TWspolrzedne> first{{x, y}}, last{{x, y}}, put, nextFirst, nextLast;
  ring[at(first[0])] = 1;
  for (int pass = 1;; ++pass) {
    std::shared_ptr<TWspolrzedne> found;
    for (const auto& c : first)
      if (wolnyObszar(c.x, c.y)) {
        found = std::make_shared<TWspolrzedne>(c);
        break;
      }
    // The grid while the search runs.
    if (plat::graphicsOpen()) {
      farma->rysujSiatke();
      plat::flip(-1);
    }
    if (found) return found;
    // The next list is the neighbours put, newest first: a cell's first place there is its
    // last put, which comes from its neighbour placed last in this list.
    put.clear();
    for (const auto& c : last) around(c, [&](int cx, int cy) { put.push_back({cx, cy}); });
    nextFirst.clear();
    for (auto it = put.rbegin(); it != put.rend(); ++it)
      if (ring[at(*it)] == 0) {
        ring[at(*it)] = pass + 1;
        nextFirst.push_back(*it);
      }
    // Every cell already tested holds no free cell: with no new one the search is over.
    if (nextFirst.empty()) return nullptr;
    // A cell's last place there is its first put, from its neighbour placed first.
    nextLast.clear();
    for (const auto& c : first)
      around(c, [&](int cx, int cy) {
        const std::size_t i = std::size_t(cx * kSide + cy);
        if (ring[i] == pass + 1 && inL[i] == 0) {
          inL[i] = 1;
          nextLast.push_back({cx, cy});
        }
      });
    std::reverse(nextLast.begin(), nextLast.end());
    first.swap(nextFirst);
    last.swap(nextLast);
  }
}

void kup(const std::shared_ptr<TObjectSprzedazy>& article, int kind, float delay,
         const std::shared_ptr<TKucyk>& pony) {
  if (!article) return;
  if (deltatime) {
    deltatime->Update();
    delta = deltatime->CurrDelta();
  }
  std::shared_ptr<TZabawka> toy;
  BallSpot ball;
  if (kind == kDoMagazynu && !farma) return notDelivered(*article);
  if (kind == kDlaKucyka && !pony) return notDelivered(*article);
  if (kind == kZabawka) {
    toy = TZabawka::getZabawkabyID(article->id);
    if (!toy || (placedToy(toy->typ) ? !stawiacz : !(ball = ballSpot()).ok))
      return notDelivered(*article);
  }

  if (kind == kDoMagazynu) store(*article);
  if (kind == kDlaKucyka) {
    auto item = std::make_shared<TPrzedmiotKuca>();
    item->stan = 100;
    item->img = article->img;
    item->wskaznik = article;
    pony->listaRzeczy.push_back(item);
  }
  if (KasaGracza) KasaGracza->pay(article->Cena);
  burst();

  if (kind == kDoMagazynu) {
    const TWspolrzedne t = centrujNaStajnie();
    const int sx = viewX() + 400, sy = viewY() + 100;
    priceText(article->Cena, sx, sy);
    Tkupowanie::lec(article->img, sx, sy, t.x, t.y, delay, false, 1, 0);
  }
  if (kind == kDlaKucyka) {
    const int sx = viewX() + 400, sy = viewY() + 100;
    priceText(article->Cena, sx, sy);
    Tkupowanie::lec(article->img, sx, sy, pony->screenx + viewX(), pony->screeny + viewY(), delay,
                    true, 0, 0);
  }
  if (kind == kZabawka) {
    if (placedToy(toy->typ)) {
      stawiacz->przekaz(toy);
      const int mx = mouse ? mouse->x : 0, my = mouse ? mouse->y : 0;
      priceText(article->Cena, mx + viewX(), my + viewY());
    } else if (auto p = farma->dodajPilke(article->id, ball.x, ball.y, 300)) {
      p->stan = 100;
    }
  }
}
