// The blocks of a saved game: the steps that write and read each of them, in the order
// SaveProfile and LoadProfile run them, and the table through which the frame calls them
// (tests put their own steps in it).
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "profiles/save_io.h"

class TNews;
class TOferta;
class TProfile;

// What a writing step gets: the file being filled and the profile it belongs to.
struct SaveState {
  saveio::Writer out;
  TProfile& profile;
};

// What a reading step gets: the file read and what earlier stages hand on.
struct LoadState {
  explicit LoadState(saveio::Reader reader) : in(std::move(reader)) {}
  saveio::Reader in;
  // Pony groups the pony block reads, from the header ("LiczbaKucykow").
  int liczbaKucykow = 0;
  // Ponies the save held (the pony groups up to its last one within the count, a group
  // missing between them included, and those past the count) and those read.
  int poniesSaved = 0, poniesRead = 0;
  // The group each pony of the list was read from, in list order.
  std::vector<int> ponyGroups;
  // The saved place, read before the wedding party and the planned weddings; a party that
  // cannot resume turns it into "FARMA".
  std::string miejsce;
  // The saved paper, read before the calendar and put back after it.
  struct Paper {
    std::array<std::shared_ptr<TNews>, 2> news;
    std::array<std::shared_ptr<TOferta>, 4> offers;
    int clouds = 0, cloudHour = 0, cloudLength = 0, density = 0;
    int rain = 0, rainHour = 0, rainLength = 0;
  } paper;
};

// Ponies one load makes at most, far above any farm a player builds (tens of ponies) and
// within what a machine holds with their models. Pony groups past them are a loss.
inline constexpr int kMaxPoniesLoaded = 1000;

struct SaveSteps {
  using Write = std::function<void(SaveState&)>;
  using Read = std::function<void(LoadState&)>;

  // Full save, in this order ("miejsce" is written between the header and the quests).
  Write zapiszNaglowek, zapiszQuestyD, zapiszWesele, zapiszKucyki, zapiszFarme, zapiszChmury,
      zapiszGazete, zapiszKalendarz, zapiszSluby;
  // Full load, in this order.
  Read wczytajPodstawy, wczytajWymiaryFarmy, wczytajQuestyD, wczytajFarme, wczytajKucyki,
      wczytajKucScenario, wczytajRelacje, wczytajChmury, wczytajGazete, wczytajKalendarz,
      odtworzGazete, wczytajWesele, wczytajSluby;
  // The new farm's 3D set-up; tests without a window leave it out.
  std::function<void()> setup3d;
  // One segment of the start-up loading bar.
  std::function<void()> tickLoadScreen;
  // The ponies one load makes at most (tests with models lower it to stay cheap).
  int ponyLimit = kMaxPoniesLoaded;
  // Runs after each pony a load makes, with the number made so far; tests make a load
  // fail there.
  std::function<void(int made)> ponyMade;
  // Runs once a load that could not finish has let go of all it made, before anything is
  // made again; tests that run out of memory get it back there.
  std::function<void()> halfLoadGone;
};

// The game's own steps.
SaveSteps defaultSaveSteps();
// The steps the frame runs; the game's own until a test changes them.
SaveSteps& saveSteps();

// ---- The game's steps, each in the file of its block ----

// Header, quests and the wedding party (save_header.cpp).
void zapiszNaglowek(SaveState& s);
void zapiszQuestyD(SaveState& s);
void zapiszWesele(SaveState& s);
void wczytajPodstawy(LoadState& s);
void wczytajQuestyD(LoadState& s);
void wczytajWesele(LoadState& s);
// Clouds, newspaper, calendar and planned weddings (save_world.cpp).
void zapiszChmury(SaveState& s);
void zapiszGazete(SaveState& s);
void zapiszKalendarz(SaveState& s);
void zapiszSluby(SaveState& s);
void wczytajChmury(LoadState& s);
void wczytajGazete(LoadState& s);
void wczytajKalendarz(LoadState& s);
void odtworzGazete(LoadState& s);
void wczytajSluby(LoadState& s);
// The farm (save_farm.cpp).
void zapiszFarme(SaveState& s);
void wczytajWymiaryFarmy(LoadState& s);
void wczytajFarme(LoadState& s);
// The ponies (save_ponies.cpp; the scenario's pony in save_pony_records.cpp).
void zapiszKucyki(SaveState& s);
void wczytajKucyki(LoadState& s);
void wczytajKucScenario(LoadState& s);
void wczytajRelacje(LoadState& s);
