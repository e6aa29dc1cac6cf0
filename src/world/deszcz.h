// Rain: one spell over the farm and the park, timed in game minutes, and its drops and
// splash particles, timed on the millisecond clock and drawn as short lines in farm-world
// pixels.
#pragma once
#include <list>
#include <memory>

class TKropla {
 public:
  virtual ~TKropla() = default;
  // Farm-world pixels, and pixels per frame at 60 frames a second.
  float x = 0, y = 0;
  float vx = 0, vy = 0;
  int kr = 0, kg = 0, kb = 0;
  // Opacity and the opacity it grows toward.
  float b = 0;
  // 1 for a splash particle, 0 for a drop.
  int rozprysk = 0;
  int rozprysnieto = 0;
  float db = 0;
  // Milliseconds of the latest update, of the end and of half the life.
  int lifeTime = 0;
  int maxLifeTime = 0;
  int minLifeTime = 0;

  virtual int draw();
  // One frame: fade in, move, and end once the life is over.
  virtual int update();
  // Eight splash particles where the drop lands.
  virtual int rozprysnij();
  // Leaves its list; a drop bursts first.
  virtual int destroy();

  // A drop (splash 0) or a particle, appended to its list. Each moving component gains
  // 0.3 to 0.7 in its own direction.
  static int Create(int x, int y, float vx, float vy, float duration, float alpha, float dAlpha,
                    int splash);
  // Every drop, then every particle; an object may leave its list while it is stepped.
  static int updateAll();
  static int drawAll();
};

class TDeszcz {
 public:
  // The longest spell, in game minutes: one day.
  static constexpr int kMaxMinutes = 1440;
  virtual ~TDeszcz() = default;
  // New drops are spawned while fewer than this many fall; 0 means no rain.
  int gestosc = 0;
  // Game-minute stamps of the start and the end; 0 once the spell fades.
  int lifeTime = 0;
  int maxLifeTime = 0;
  // 1 once the end has passed and the rain thins out.
  int zanika = 0;

  // A spell of that many game minutes (0 to a day); the player's ponies lose 25 happiness.
  virtual int Create(int minutes, int density);
  // Once per farm or park frame: ends or thins the spell, spawns drops, steps them all.
  virtual int update();
  virtual int draw();
};

extern std::shared_ptr<TDeszcz> Deszcz;
extern std::list<std::shared_ptr<TKropla>> listaKropli;
extern std::list<std::shared_ptr<TKropla>> listaRozpryskow;
