// Music notes of the wedding party's music and sleep marks over sleeping farm ponies:
// each rises, grows and fades out.
#pragma once
#include <list>
#include <memory>

namespace plat {
class Image;
}

class TNutka {
 public:
  virtual ~TNutka() = default;
  // Map pixels of the followed scene.
  float x = 0, y = 0;
  float speed = 0;
  float a = 0;
  float s = 0;
  // The followed scene's view origin, refreshed every update.
  int ox = 0, oy = 0, osx = 0, osy = 0;
  // 0 the farm, 1 the wedding party.
  int nrL = 0;
  int kierunek = 0;
  bool usuniety = false;

  virtual int draw();
  virtual int update();
  virtual int destroy();
  static int updateAll();
  // Ends every particle of the kind at once; they are kept for reuse.
  static int destroyAll();
  static int drawAll();
  // A note near map point (x, y) of the scene whose view origin is given.
  static int dodaj(int x, int y, int ox, int oy, int osx, int osy);

  static std::shared_ptr<plat::Image> img;
  // Clock value after which the next note may be added.
  static float czas;
};

class TZzz {
 public:
  virtual ~TZzz() = default;
  // Farm map pixels when doMapy is set, else screen pixels.
  float x = 0, y = 0;
  float speed = 0.5f;
  float a = 1;
  float s = 0.4f;
  int doMapy = 0;
  int kierunek = 270;
  bool usuniety = false;

  virtual int draw();
  virtual int update();
  virtual int destroy();
  static int updateAll();
  // Ends every particle of the kind at once; they are kept for reuse.
  static int destroyAll();
  static int drawAll();
  // A sleep mark rising from screen point (x, y); doMapy 1 ties it to the farm map.
  static int dodaj(int x, int y, int doMapy);

  static std::shared_ptr<plat::Image> img;
};

extern std::list<std::shared_ptr<TNutka>> listaNutek;
extern std::list<std::shared_ptr<TZzz>> listaZzz;
