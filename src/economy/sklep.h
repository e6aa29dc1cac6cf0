// The shop. So far: its state, the reading of its articles and a set-up that reads them.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "economy/artykuly.h"

namespace plat {
class Image;
}

class TKucyk;

class TSklep {
 public:
  virtual ~TSklep() = default;
  std::array<std::shared_ptr<plat::Image>, 2> pole;
  int czas = 0;
  int krok = 0;
  // The catalogue's unit word; no screen shows it.
  std::string jedn;

  virtual int setup();
  // The shop's loop for the pony, over the place.
  virtual int start(const std::shared_ptr<TKucyk>& pony, const std::string& place);
  // The ball shadow's handle, then "dane/lang/<lang>/artykuly.tsc" into the four lists.
  int wczytajArtykuly();
};

// Appends the articles of the catalogue at `path` to the four lists, in file order, and
// gives the unit word. An article whose picture does not load gets a visible stand-in
// picture and one line naming the file.
int readArticles(const std::string& path, std::string& jedn);

extern int wSklepie;
extern std::shared_ptr<TSklep> Sklep;
