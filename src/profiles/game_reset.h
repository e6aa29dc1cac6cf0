// The one place that knows every global holding the game in memory, and lets it go: a
// new game, a load and the way back to the main menu all come through here, so nothing of
// an earlier game (a pony, an object, a particle, a pointer in a window) lives on into the
// next.
#pragma once

enum class Reset {
  // Back in the main menu: particles, floating texts, tool pointers and the windows'
  // pointers to ponies and objects. The game itself stays for Play.
  Screens,
  // Screens, then no ponies, no tutorial arrows, the toy placer and the farm emptied, and
  // the ponies' shared pictures and looks forgotten. The clock, money, calendar and paper
  // stay.
  Farm,
  // Farm, then the rest of the world: the clock's ponies and calendar couples, the planned
  // weddings, rain, the park's clouds and ponies, the wedding party's and the paper's ponies.
  Game,
};

void resetGame(Reset level);
// A load's new farm in place of the old, keeping what start-up loaded into it; its 3D
// set-up is the caller's.
void nowaFarma();
