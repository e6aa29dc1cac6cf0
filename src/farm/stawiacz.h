// The placer of bought toys: rocket launchers and hopscotch fields wait in a queue, the
// first is in hand with a preview under the pointer, and a click on a free spot puts it
// down on the farm.
#pragma once
#include <list>
#include <memory>

class TZabawka;

class TStawiacz {
 public:
  virtual ~TStawiacz() = default;

  // The toy in hand, or null.
  std::shared_ptr<TZabawka> obj;
  // Toys waiting, oldest first.
  std::list<std::shared_ptr<TZabawka>> listaDoPostawienia;
  int stawianie = 0;
  // Kept for the record layout; the spot test never marks the grid.
  int sprawdzanie = 0;

  // Queues a bought toy.
  virtual int przekaz(const std::shared_ptr<TZabawka>& toy);
  // The first queued toy into the hand.
  virtual int takeTheFirst();
  // The pointer's cell of the walk grid.
  virtual int obliczx();
  virtual int obliczy();
  // 1 when the toy in hand may go down at the pointer: every cell it would block is free.
  virtual int mozna();
  // 1 while a toy is in hand.
  virtual int dziala();
  // The preview at the pointer, white on a free spot, red elsewhere.
  virtual int draw();
  // Empties the hand.
  virtual int oczysc();
  // What the toys in hand and waiting were bought for: a saved game keeps it as money.
  virtual long long pendingValue() const;
  // Empties the hand and the queue: a new or loaded game starts without toys to place.
  virtual int oczyscWszystko();
  // A click: puts the toy down when the spot is free, then takes the next.
  virtual int use();
  // Hands the toy to the farm at the pointer's map point.
  virtual int postaw();
  // The next queued toy, when the hand is empty.
  virtual int Check();
  virtual int rysujKlasy();
  virtual int rysujRakiete();
  static int drawWyrzutnia1(int ok);
  static int drawWyrzutnia2(int ok);
};

extern std::shared_ptr<TStawiacz> stawiacz;
