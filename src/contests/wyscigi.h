// The race screen and its hurdle kinds. So far: the hurdle list, an empty set-up, its
// music, its view and its frame hooks.
#pragma once
#include <list>
#include <memory>

class TAudioStream;
class TKucyk;
class TCamera;
namespace plat {
class Image;
}

class TPlotekZbelka {
 public:
  virtual ~TPlotekZbelka() = default;
  int id = 0;
};

class TWyscigi {
 public:
  virtual ~TWyscigi() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  // View origin: whole 128-pixel tiles plus pixels.
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;

  // Round avatar frame and its cover, top-left handles; loaded by the race's set-up.
  std::shared_ptr<plat::Image> kolo;
  std::shared_ptr<plat::Image> zaslepka;
  // stand-in: no runners join the race yet
  // The runners, the player's pony first.
  std::list<std::shared_ptr<TKucyk>> listaUczestnikow;
  // The farm's camera of start-up.
  std::shared_ptr<TCamera> camera;
  virtual int setup();
  virtual int setup3d();
  // The race screen with `pony` as the player's runner.
  virtual int start(const std::shared_ptr<TKucyk>& pony);
  int playMusic();
  int stopMusic();
  virtual int draw();
  // The track and its runners without the stopwatch and the return button.
  virtual int rysuj();
  // flag 0 moves no runner, only queues them for drawing.
  virtual int UpdateWorld(int flag);
};

extern std::list<std::shared_ptr<TPlotekZbelka>> listaBelek;
extern std::shared_ptr<TWyscigi> wyscigi;
