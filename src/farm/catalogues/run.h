// One run of the farm's element loader: the farm's shared pictures, then the twelve
// catalogues in their fixed order, all built aside and made the game's only at the end,
// so that a run that stops leaves what was loaded before.
#pragma once
#include <memory>
#include <stdexcept>

#include "farm/catalogues/readers.h"

class TFarma;

namespace catalogues {

// The water or fertiliser bar's picture is missing; its lines are printed.
struct MissingBarPicture : std::runtime_error {
  MissingBarPicture() : std::runtime_error("missing bar picture") {}
};

class Run {
 public:
  Run();
  ~Run();

  // Reads "dane/lang/<lang>/" and "dane/". Throws MissingBarPicture, or ListIndexError
  // after the line that names the short entry.
  void read();
  // The lists, the class pictures and the farm's bar pictures become the game's.
  void install(TFarma& farm);

 private:
  struct Loaded;
  std::unique_ptr<Loaded> loaded_;
};

}  // namespace catalogues
