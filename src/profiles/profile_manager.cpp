#include "profiles/profile_manager.h"

#include <unordered_set>

#include "foundation/sound/music.h"
#include "platform/app.h"
#include "ponies/kucyk.h"
#include "profiles/profile_places.h"
#include "shell/splash.h"
#include "town/znajomosc.h"

std::shared_ptr<TProfileManager> profileManager;
std::list<std::shared_ptr<TProfile>> TProfileManager::listaProfili;

std::string TProfile::LoadProfile(int, int, int) {
  // stand-in: loading is not built: nothing is read
  plat::print("LoadProfile: loading is not built, nothing was read");
  return "";
}

int TProfile::SaveProfile(const std::string&, const std::string&) {
  // stand-in: saving is not built: nothing is written
  plat::print("SaveProfile: saving is not built, nothing was written");
  return -1;
}

int TProfileManager::setup() {
  // stand-in: the profile index is not read yet
  registerProfilePlaces();
  return 0;
}

int TProfileManager::check() {
  // stand-in: the profile chooser is not built: no profile can be made or chosen, so a player
  // cannot start or continue a game
  playLogo();
  return kChooserRan;
}

int TProfileManager::start(const std::string&) {
  // stand-in: the profile chooser is not built: a new profile "Player" is chosen, never saved
  if (!actProfile) {
    actProfile = std::make_shared<TProfile>();
    actProfile->name = "Player";
  }
  return 0;
}

int TProfileManager::draw() {
  // stand-in: the profile chooser draws nothing
  return 0;
}

int wypisz(const std::string&) { return 0; }

int TProfileManager::przedLadowanie(int) {
  // stand-in: the loading and saving notices are not drawn: the music stops and the notice
  // takes its target opacity at once
  globalMusicStop();
  fade2 = dFade2;
  return 0;
}

int sprawdzRodzine() {
  for (const auto& k : listaKucykow) {
    if (!k || k->obcy != 0) continue;
    std::unordered_set<const TKucyk*> known;
    for (const auto& z : k->listaZnajomych)
      if (z) known.insert(z->kucyk.get());
    for (const auto& other : listaKucykow) {
      if (!other || other == k || other->obcy != 0 || known.count(other.get())) continue;
      auto rec = std::make_shared<TZnajomosc>();
      rec->kucyk = other;
      k->listaZnajomych.push_back(rec);
    }
  }
  return 0;
}
