#include "park/wesele.h"

#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/sound/music.h"
#include "foundation/zbuffer/zbuffer.h"
#include "ponies/kucyk.h"

std::shared_ptr<TWesele> wesele;

int TWesele::setup() {
  // stand-in: the wedding party's map, camera and pictures are not loaded
  return 0;
}

int TWesele::setup3d() {
  if (farma) camera = farma->camera;
  return 0;
}

int TWesele::loadmap(const std::string&) {
  // stand-in: the party map is not loaded; only the view goes back to its origin
  ox = oy = osx = osy = 0;
  return 0;
}

int TWesele::start(const std::shared_ptr<TKucyk>&, const std::shared_ptr<TKucyk>&,
                   const std::list<std::shared_ptr<TKucyk>>*, int, int, int, int) {
  // stand-in: the wedding party is not built: it returns at once with the farm fading back in
  setup3d();
  if (farma) {
    farma->fade = 0.95f;
    farma->dFade = 0;
    farma->celPoFade = 0;
  }
  return 0;
}

int TWesele::playMusic() {
  if (muzykaGra == 0) {
    muzyka = playMusicStream(nextRotationSong(), 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "WESELE";
  }
  return 0;
}

int TWesele::stopMusic() {
  if (muzyka) {
    muzyka->stop();
    muzyka->free();
  }
  muzykaGra = 0;
  return 0;
}

int TWesele::rysuj(int) {
  // stand-in: the party is not drawn; the ponies queued for it are dropped
  if (zBuffer) zBuffer->clearAllLayers();
  return 0;
}

TWspolrzedne weseleCentrujNaKucyka(const std::shared_ptr<TKucyk>& pony) {
  // stand-in: the party view does not scroll yet
  return pony ? TWspolrzedne{pony->screenx, pony->screeny} : TWspolrzedne{};
}

int TWesele::draw(int flag) {
  // stand-in: only the party's frame
  return rysuj(flag);
}
