// The pony creator. So far: an empty set-up, its music, which shares the wardrobe's song and
// location, and its drawing hook, which draws nothing yet.
#pragma once
#include <list>
#include <memory>

class TAudioStream;
class TKucyk;

// An editable copy of one pony for the creator; it writes the chosen looks back.
class TKuc {
 public:
  virtual ~TKuc() = default;
  std::shared_ptr<TKucyk> kucyk;
  static std::shared_ptr<TKuc> stworzZKucyka(const std::shared_ptr<TKucyk>& pony);
};

// Runs the pony creator on the copies until the player finishes; prints "ile: <count>".
int edytujKucyki(const std::list<std::shared_ptr<TKuc>>& list);

class TTworzenieKuca {
 public:
  virtual ~TTworzenieKuca() = default;

  std::shared_ptr<TAudioStream> music;
  int muzykaGra = 0;

  virtual int setup();
  int playMusic();
  virtual int rysuj();
};

extern std::shared_ptr<TTworzenieKuca> tworzenie;
