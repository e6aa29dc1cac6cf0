// Delivery of one bought unit: goods into the farm's storage, gifts and personal items to
// the pony, toys to the toy placer or onto the farm as a ball; the payment, a burst of
// sparks, the price rising from where it went and the article's picture flying there.
#pragma once
#include <memory>
#include <string>

class TObjectSprzedazy;
class TKucyk;
struct TWspolrzedne;

// Where a unit goes.
enum Dostawa { kDoMagazynu = 0, kZabawka = 1, kDlaKucyka = 4 };

// Pays only for what it stored or placed: a ball with no free cell, or an item without a
// pony, prints "Not delivered: <title>" and costs nothing. `delay` ms before the flight.
void kup(const std::shared_ptr<TObjectSprzedazy>& article, int kind, float delay,
         const std::shared_ptr<TKucyk>& pony);

// 1 when the farm's walk-grid cell holds 0. No bounds check: callers keep to the grid.
int wolnyObszar(int x, int y);
// The nearest free cell from (x, y), ring by ring over columns 1..W and rows 1..H of the
// farm; each cell looked at once, so a full farm ends without one (null).
std::shared_ptr<TWspolrzedne> znajdzWolneMiejsce(int x, int y);
