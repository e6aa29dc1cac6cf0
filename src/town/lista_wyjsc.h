// The town map. So far: its origin, the neighbours' farm buttons, an empty set-up and its
// drawing hook, which draws nothing yet.
#pragma once
#include <list>
#include <memory>

class TButton;

class TListaWyjsc {
 public:
  virtual ~TListaWyjsc() = default;
  int xp = 100;
  int yp = 100;
  // Place chosen on the map; -1 none.
  int wybr = 0;
  // The map's own tutorial step.
  int krok = 0;

  virtual int setup();
  virtual int draw(int flag);
  // The town map's window.
  virtual int start();
};

// Buttons of the neighbours' farms on the town map.
extern std::list<std::shared_ptr<TButton>> listaFarm;
extern std::shared_ptr<TListaWyjsc> Wyjscie;
