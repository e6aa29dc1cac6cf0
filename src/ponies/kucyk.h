// A pony. Only what the mouse pointer, the foundation windows and the trough check read
// so far.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

class TZawod;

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

  // What the game clock reads and changes of a pony.
  // 0 for the player's pony, 1 for a stranger.
  int obcy = 0;
  // Age in game days.
  int wiek = 0;
  // Hunger and thirst, company, energy, beauty, happiness, comfort; 0 to 100.
  std::array<float, 6> Cechy{};
  // Which map of its place the pony is on (the park map in the park).
  int numerMiejsca = 0;
  float x = 0, y = 0, z = 0;
  std::shared_ptr<TZawod> zawod;
  int pracuje = 0;
  // Work record, 0 to 4; 4 after a good shift.
  int praca = 3;
  int bylDzisiajWPracy = 0;
  int WygraneWyscigi = 0;
  // Age classes: under 10, 10 to 25, over 25.
  int bardzoMlody() const { return wiek < 10 ? 1 : 0; }
  int mlody() const { return wiek >= 10 && wiek <= 25 ? 1 : 0; }
  int dorosly() const { return wiek > 25 ? 1 : 0; }
  virtual int skalujKucykaZgodnieZWiekiem();
  // Raises the wish of that kind unless the pony holds one already.
  virtual int zachcianka(int kind);

  // Developer timing stamps, in ms.
  static std::array<int, 10> czas;
  // Clock value after which the next pony may set off for the park.
  static int nastepnyKucDoParku;
};

// Every pony of the game, the player's and the strangers'.
extern std::list<std::shared_ptr<TKucyk>> listaKucykow;
