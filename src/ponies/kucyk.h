// A pony. Only what the mouse pointer, the foundation windows and the trough check read
// so far.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

class TKucyk {
 public:
  virtual ~TKucyk() = default;

  std::string imie;
  // Sex letter, used as a text-key suffix.
  std::string plec;
  // Where the pony is: "FARMA", "PARK", "WESELE", ...
  std::string lokalizacja;
  // Screen position relative to the current view of the pony's place.
  int screenx = 0;
  int screeny = 0;
  // Sub-action: "noaction", "wpieprza", "prysznic", "spi", ...
  std::string akcja2;
  // The object of the current order: a placed object, a ball, a hopscotch spot, a pony.
  std::shared_ptr<void> dPrzedmiot;

  // 1 while the sub-action goes to the food, turns to it or eats it.
  int akcjaZwiazanaZJedzeniem() const;

  // Developer timing stamps, in ms.
  static std::array<int, 10> czas;
  // Clock value after which the next pony may set off for the park.
  static int nastepnyKucDoParku;
};

// Every pony of the game, the player's and the strangers'.
extern std::list<std::shared_ptr<TKucyk>> listaKucykow;
