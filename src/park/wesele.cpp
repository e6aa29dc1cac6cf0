#include "park/wesele.h"

#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "engine3d/entity.h"
#include "farm/farma.h"
#include "foundation/sound/music.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/atrakcja.h"
#include "platform/image.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "ponies/pilka.h"

std::shared_ptr<TWesele> wesele;

TWesele::TWesele()
    : trawa(kTrawaSize, std::vector<int>(kTrawaSize, 0)),
      VA(kVASize, std::vector<int>(kVASize, 0)) {}

int TWesele::setup() {
  if (c3d && c3d->dj) {
    Dj = c3d->dj->CopyEntity(nullptr);
    Dj->RotateEntity(0, 45, 0);
    Dj->ScaleEntity(0.3f, 0.3f, 0.3f);
  }
  glosnik = plat::loadImage("gfx/elements/slub/glosnik.png");
  if (glosnik) glosnik->setHandle(37, 87);
  return 0;
}

int TWesele::setup3d() {
  if (farma) camera = farma->camera;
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
