/*
 * Builds and empties the farm record, has its catalogues loaded and runs its music. The
 * constructor and oczysc leave a blank farm, and both loaders go through the same
 * read-then-install helper. They differ in what a missing bar picture does: at start-up it ends
 * the program, on a reload it only gives -1. The music methods share muzykaGra: while it is 0,
 * updateMusic tries to start a song, otherwise it hands over to the shared music update.
 */
#include "farm/farma.h"

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/catalogues/run.h"
#include "farm/chmura.h"
#include "farm/efekty.h"
#include "farm/farm_places.h"
#include "farm/maski.h"
#include "farm/stawiacz.h"
#include "foundation/sound/music.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/app.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "world/world_time.h"

std::shared_ptr<TFarma> farma;
std::shared_ptr<plat::Image> swiatlo;

std::shared_ptr<plat::Image> TFarma::woda1;
std::shared_ptr<plat::Image> TFarma::woda2;
std::shared_ptr<plat::Image> TFarma::woda3;
std::shared_ptr<plat::Image> TFarma::kropla;
std::shared_ptr<plat::Image> TFarma::klucz;

TFarma::TFarma()
    : trawa(kTrawaSize, std::vector<int>(kTrawaSize, 0)),
      VA(kVASize, std::vector<int>(kVASize, 0)) {
  maski::walkGridChanged();
  oczysc();
  for (int i = 0; i < 10; ++i) {
    nurtKropli[i] = static_cast<float>(plat::randInt(-3, 3));
    // Never 0: wiadomosciPoletek multiplies its step by this, so a zero would leave that icon
    // hanging still.
    adNK[i] = plat::randInt(1, 2) == 1 ? 1.0f : -1.0f;
  }
}

int TFarma::oczysc() {
  listaChodowlanych = {};
  plamy = {};
  podlogi = {};
  rosliny = {};
  dekory = {};
  konstrukcje = {};
  inne = {};
  pilki = {};
  plotki = {};
  specjale = {};
  listaKupionejZywnosci = {};
  listaKolektorow = {};
  stajnie = {};
  chodniki = {};
  listaChmur = {};
  wyrzutnie = {};
  polaKlasy = {};
  poletka = {};
  trofeaFarmy = {};
  kucyk.reset();
  fade = 0;
  dFade = 0;
  // Toys bought in another game are not placed in this one, nor do its particles fly on.
  if (stawiacz) stawiacz->oczyscWszystko();
  wyczyscEfekty();
  return 0;
}

namespace {

// Every catalogue read aside, then made the game's.
void loadCatalogues(TFarma& farm) {
  // The read comes first: if it throws, install is not reached and the farm keeps what it had.
  catalogues::Run run;
  run.read();
  run.install(farm);
}

}  // namespace

int TFarma::loadElements() {
  registerFarmPlaces();
  try {
    loadCatalogues(*this);
  } catch (const catalogues::MissingBarPicture&) {
    plat::endProgram(255);
  }
  return 0;
}

int TFarma::reloadElements() {
  try {
    loadCatalogues(*this);
  } catch (const catalogues::MissingBarPicture&) {
    return -1;
  } catch (const ListIndexError&) {
    return -1;
  }
  return 0;
}

int TFarma::cenaFarmy() { return plat::randInt(50, 250) * 1000; }

int TFarma::playMusic() {
  // With noMusic set the flag stays 0, so updateMusic keeps coming back here until a song may
  // start.
  if (muzykaGra == 0 && noMusic == 0) {
    muzyka = playMusicStream(nextRotationSong(), 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "FARMA";
  }
  return 0;
}

int TFarma::stopMusic() {
  if (muzyka && noMusic == 0) {
    muzyka->stop();
    muzyka->free();
  }
  muzykaGra = 0;
  return 0;
}

int TFarma::updateMusic() {
  if (muzykaGra == 0) return playMusic();
  globalMusicUpdate2();
  return 0;
}
