// Icons for single ponies: the selected pony's ring and pregnancy icons at the top right
// of the farm, wish clouds and talk icons over heads, and a random pony of the player.
#pragma once
#include <list>
#include <memory>

class TKucyk;

// The ring while engaged with no wedding planned, and the pregnancy indicator.
int wyswietlDodatkoweIkony(const std::shared_ptr<TKucyk>& pony, float pulse);
// A click on the ring opens the wedding organiser (with two bands) or the notice.
int sprawdzDodatkoweIkony(const std::shared_ptr<TKucyk>& pony);
// One of the player's ponies, each equally likely; null when the player has none.
std::shared_ptr<TKucyk> wylosujKucykaGracza();
int ZachciankiNadGlowami();
int ikonkiNadGlowami(const std::list<std::shared_ptr<TKucyk>>& ponies);
// 1 while the pointer is strictly inside the ring's box.
int nadPierscionkiem(int x, int y);
