// The player's ponies survive a save in the middle of what they do: a new game on the
// pasture, the visiting stranger renamed with a blank in her name, a fourth pony of the
// player's own, new looks for three of them, then by the farm's orders a talk, a meal of two
// foods at the trough and a game of ball; saved from the game menu. The next start loads
// the profile, and the same ponies stand there in the same looks, still talking and eating,
// and finish at the minutes they would have finished at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/garderoba.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/pilka.h"
#include "ponies/wybieranie_jedzenia.h"
#include "shell/game_menu.h"
#include "shell/save_question.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "shell/zachcianka.h"
#include "support/game_process.h"
#include "support/temp_dir.h"
#include "support/two_starts.h"
#include "town/panel_rozmowy.h"
#include "world/world_time.h"

namespace save_ponies_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;

const char* const kHomeVar = "SLT_PONY_FLOW_HOME";
constexpr int kSeed = 3901;
constexpr int kFrameLimit = 30000;

gameprocess::FlowLog run;
gameprocess::GameMenuSave save;

std::string notesFile() { return myDocsFolder + "/ponies-saved.txt"; }

std::string read(const std::string& path) {
  return plat::fileType(path) == plat::kFile ? testutil::readFile(path) : std::string();
}

std::shared_ptr<TKucyk> named(const std::string& name) {
  for (const auto& k : listaKucykow)
    if (k && k->imie == name) return k;
  return nullptr;
}

// The first trough of the farm's constructions.
std::shared_ptr<TObiekt> trough() {
  for (const auto& o : farma->konstrukcje) {
    const auto rec = o ? TKonstrukcja::getByID(o->id) : nullptr;
    if (rec && rec->typ == "KORYTO") return o;
  }
  return nullptr;
}

// Body, hair and glasses of the three ponies whose pictures are checked.
struct NewLooks {
  const char* name;
  int body, hair, glasses;
};
constexpr NewLooks kLooks[] = {{"Maple", 0, 0, 0}, {"Thistle", 7, 2, 2}, {"Bo", 5, 4, 3}};

// What a save keeps of the ponies, at the precision it keeps it: each pony in list order
// with its looks and what it is doing, the talkers' partners, bubbles and end minutes, the
// eater's food, queue, end minute and trough; and the balls where they lie.
std::string describe() {
  std::ostringstream out;
  for (const auto& k : listaKucykow) {
    if (!k) continue;
    out << k->imie << ": " << k->lokalizacja << " looks " << k->aktywnaTexturaBody << " "
        << k->aktywnaTexturaWlosow << " " << k->aktywnaTexturaOgona << " " << k->aktywneWlosy << " "
        << k->aktywnyOgon << " " << k->aktywneOkulary << " " << k->aktywneSkarpety << " "
        << k->aktywnaChusta << " " << k->aktywnyTatuaz << " akcja2 " << k->akcja2;
    if (k->akcja2 == "rozmawia") {
      const auto partner = k->dPrzedmiot.as<TKucyk>();
      out << " with " << (partner ? partner->imie : "-") << " bubble "
          << (k->emotRozmowy ? k->emotRozmowy->typ : -1) << " until " << k->czasRozmowy;
    }
    if (k->akcja2 == "wpieprza") {
      const auto at = k->dPrzedmiot.as<TObiekt>();
      out << " food " << (k->dJedzenie ? k->dJedzenie->id : 0) << " queue";
      for (const auto& f : k->listaJedzenia) out << " " << (f ? f->id : 0);
      out << " until " << k->czasJedzenia << " at "
          << (at ? at->textID() + "/" + std::to_string(at->uzywany) : std::string("-"));
    }
    out << "\n";
  }
  out << "balls";
  for (const auto& b : farma->pilki)
    out << " " << b->id << "-" << static_cast<int>(b->x) << "-" << static_cast<int>(b->y);
  return out.str() + "\n";
}

// The ring of talk options, whenever it is open: small talk is pressed once it has faded
// in, and let go as it fades out, so the farm below takes no click.
bool answerRing() {
  if (!panelRozmowy || (panelRozmowy->db == 0 && panelRozmowy->b == 0)) return false;
  if (panelRozmowy->db == 0) {
    release();
    return true;
  }
  for (const auto& o : panelRozmowy->listaMozliwosci)
    if (o->nr == 2 && panelRozmowy->b >= 1) {
      int x = 0, y = 0;
      panelRozmowy->punkt(*o, x, y);
      press(x, y);
    }
  return true;
}

// Out of the game from the farm, "no" to the save question on the way: what the next start
// loads is the game menu's save.
void leaveWithoutSaving() {
  if (TOknoTakNie* question = TOknoTakNie::otwarte) {
    if (!question->odpowiedz.given()) tap(27);
    return;
  }
  gameprocess::quitFromFarmStep();
}

// ---- first start -----------------------------------------------------------------

std::shared_ptr<TKucyk> maple, ala, thistle, bo;

// Pebble becomes "Ala Ma", Bo joins, three ponies get new looks; then the orders.
void setUpFarm() {
  maple = named("Maple");
  thistle = named("Thistle");
  ala = named("Pebble");
  const auto food = trough();
  // A ball from the toy shop, put down on free ground of the first view.
  farma->dodajPilke(1, 300, 420, 0);
  if (!maple || !thistle || !ala || !food || !kucykManager ||
      !wybierzJedzenie) {
    run.note("farm=incomplete");
    return;
  }
  // No window offers a stranger a new name.
  ala->imie = "Ala Ma";

  // A pony of the player's own beside the ball, made as a newborn is.
  bo = kucykManager->dodajKucyka(0.3f, -400, -820, "FARMA");
  bo->stworz();
  bo->imie = "Bo";
  bo->wiek = 20;
  bo->akcja = bo->akcja2 = "noaction";
  bo->skalujKucykaZgodnieZWiekiem();

  for (const NewLooks& l : kLooks) {
    const auto k = named(l.name);
    k->aktywnaTexturaBody = l.body;
    k->aktywneWlosy = l.hair;
    k->aktywneOkulary = l.glasses;
    k->zmienModeleITekstury();
  }

  // Thistle at the trough with two of the stored foods, as the food window leaves her.
  thistle->odblokujPrzedmiot();
  thistle->dPrzedmiot = food;
  food->uzywany = 1;
  wybierzJedzenie->kucyk = thistle;
  wybierzJedzenie->listaWybranych.clear();
  for (int id : {1, 2})
    for (const auto& a : farma->listaKupionejZywnosci)
      if (a && a->id == id) {
        wybierzJedzenie->listaWybranych.push_back(a);
        break;
      }
  run.note("meal=" + std::to_string(wybierzJedzenie->zjedz()));
  wybierzJedzenie->listaWybranych.clear();
  wybierzJedzenie->kucyk = nullptr;

  farma->kucyk = bo;
  farma->kucykBawSiePilka(farma->pilki.front());
  // The ring of talk options opens inside this call when Maple stands close enough.
  farma->kucyk = maple;
  farma->kucykRozmawiaj(ala);
}

bool talking() {
  return maple && ala && maple->akcja2 == "rozmawia" && ala->akcja2 == "rozmawia" &&
         maple->dPrzedmiot.as<TKucyk>() == ala && ala->dPrzedmiot.as<TKucyk>() == maple;
}

bool onFirstFood() {
  return thistle && thistle->akcja2 == "wpieprza" && thistle->dJedzenie &&
         thistle->dJedzenie->id == 1;
}

void firstStart() {
  if (++run.frames > kFrameLimit) {
    std::fprintf(stderr, "flow: stuck at stage %d\n", run.stage);
    std::_Exit(9);
  }
  if (run.stage > 0) gameprocess::stepClock(17);
  if (gameprocess::leaveCreator()) return;
  if (answerRing()) return;
  if (tutorial && tutorial->fade > 0) {
    if (run.frames % 10 == 0) tap(13);
    return;
  }
  switch (run.stage) {
    case 0:
      gameprocess::useSteppedClock();
      plat::seedRandom(kSeed);
      run.stage = 1;
      break;
    case 1:
      // The pasture is the chooser's second row.
      if (gameprocess::newGameStep({}, 2) && farma && farma->wPetli == 1 && farma->fade == 0) {
        gameprocess::holdQuestsAndEvents();
        plat::seedRandom(kSeed);
        gameprocess::clearCalendar();
        run.note(std::string("pasture=") +
                 (WorldTime->scenariuszFileName == "pastwisko.tsc" ? "1" : "0"));
        run.stage = 2;
        setUpFarm();
      }
      break;
    case 2:
      release();
      if (talking()) {
        run.note(std::string("talk=1 firstFood=") + (onFirstFood() ? "1" : "0"));
        run.stage = 3;
      } else if (++run.wait > 2000) {
        run.note("talk=0");
        run.stage = 3;
      }
      break;
    case 3:
      if (save.step(myDocsFolder + "/profiles/Ann.prof", [] {
            const std::string saved = describe();
            testutil::writeFile(notesFile(), saved);
            std::fputs(saved.c_str(), stdout);
            run.note("ponies=" + std::to_string(listaKucykow.size()));
          })) {
        run.note("saved=1 turns=" + std::to_string(run.count("start petli zapis kucykow: ")));
        run.stage = 4;
      }
      break;
    default:
      leaveWithoutSaving();
      break;
  }
}

// ---- second start ----------------------------------------------------------------

// The body colour of a look, as the mean of its picture.
struct Rgb {
  int r = 0, g = 0, b = 0;
};
Rgb bodyColour(int body) {
  const auto pm = composeBodyPixmap(body, 0, 0, 0);
  long long r = 0, g = 0, b = 0, n = 0;
  for (int y = 0; pm && y < pm->height(); ++y)
    for (int x = 0; x < pm->width(); ++x) {
      const std::uint32_t p = pm->readPixel(x, y);
      r += (p >> 16) & 255;
      g += (p >> 8) & 255;
      b += p & 255;
      ++n;
    }
  if (n == 0) return {};
  return {int(r / n), int(g / n), int(b / n)};
}

// How far a pixel is from a colour by their shares of red, green and blue, so light and
// shade count for little; pixels too dark to tell, or far brighter or darker than the
// colour under any light, are far from it.
double hueDistance(Rgb p, Rgb c) {
  const double ps = p.r + p.g + p.b, cs = c.r + c.g + c.b;
  if (ps < 45 || cs <= 0 || ps < cs * 0.2 || ps > cs * 1.6) return 1;
  const double dr = p.r / ps - c.r / cs, dg = p.g / ps - c.g / cs, db = p.b / ps - c.b / cs;
  return std::max({std::abs(dr), std::abs(dg), std::abs(db)});
}

// For each checked pony: of the pixels of the 40 x 40 box above its screen point that show
// one of the three body colours, most are nearer its own than the other two.
std::string picturesOfThree() {
  Rgb colours[3];
  for (int i = 0; i < 3; ++i) colours[i] = bodyColour(kLooks[i].body);
  std::string out;
  for (int i = 0; i < 3; ++i) {
    const auto k = named(kLooks[i].name);
    if (!k) return "missing";
    const auto box = plat::grabPixmap(k->screenx - 20, k->screeny - 40, 40, 40);
    int own = 0, total = 0;
    for (int y = 0; box && y < box->height(); ++y)
      for (int x = 0; x < box->width(); ++x) {
        const std::uint32_t v = box->readPixel(x, y);
        const Rgb p{int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
        int nearest = 0;
        for (int j = 1; j < 3; ++j)
          if (hueDistance(p, colours[j]) < hueDistance(p, colours[nearest])) nearest = j;
        if (hueDistance(p, colours[nearest]) > 0.05) continue;
        ++total;
        own += nearest == i ? 1 : 0;
      }
    std::fprintf(stderr, "%s at %d,%d: %d of %d pixels nearest its colour\n", kLooks[i].name,
                 k->screenx, k->screeny, own, total);
    out += own * 2 > total && own >= 100 ? "1" : "0";
  }
  return out;
}

int talkEnded = -1, mealNext = -1, mealEnded = -1;
int talkUntil = 0, foodUntil = 0;

void secondStart() {
  if (++run.frames > kFrameLimit) {
    std::fprintf(stderr, "flow: stuck at stage %d\n", run.stage);
    std::_Exit(9);
  }
  if (run.stage >= 2) gameprocess::stepClock(17);
  if (answerRing()) return;
  if (tutorial && tutorial->fade > 0) {
    if (run.frames % 10 == 0) tap(13);
    return;
  }
  switch (run.stage) {
    case 0: {
      // The remembered profile was loaded at start-up, before the menu's first frame.
      int missing = 0;
      for (const auto& l : run.lines) {
        std::string lower = l;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        if (lower.find("does not exist") != std::string::npos &&
            lower.find("profile::kucyki") != std::string::npos)
          ++missing;
      }
      run.note("loaded=" +
               std::to_string(run.printed("NUMER FARMY : Ala Ma - 1") &&
                              run.printed("WCZYTANO KUCYKI : ")) +
               " missing=" + std::to_string(missing));
      const std::string saved = read(notesFile());
      const std::string now = farma ? describe() : std::string();
      run.note("same=" + std::to_string(!saved.empty() && now == saved));
      if (now != saved)
        std::fprintf(stderr, "saved:\n%s\nloaded:\n%s\n", saved.c_str(), now.c_str());
      maple = named("Maple");
      ala = named("Ala Ma");
      thistle = named("Thistle");
      bo = named("Bo");
      if (!maple || !ala || !thistle || !bo) {
        run.note("ponies=missing");
        run.stage = 9;
        break;
      }
      run.note("talk=" + std::to_string(talking()));
      const auto at = thistle->dPrzedmiot.as<TObiekt>();
      run.note("eating=" + std::to_string(onFirstFood() && thistle->listaJedzenia.size() == 1 &&
                                          thistle->listaJedzenia.front()->id == 2 && at &&
                                          at == trough() && at->uzywany == 1));
      run.note("ball=" + std::to_string(bo->akcja2 == "pilka" && !bo->dPrzedmiot));
      talkUntil = maple->czasRozmowy;
      foodUntil = thistle->czasJedzenia;
      press(400, 243);  // play
      run.stage = 1;
      break;
    }
    case 1:
      release();
      if (farma && farma->wPetli == 1 && farma->fade == 0) {
        gameprocess::useSteppedClock();
        gameprocess::holdQuestsAndEvents();
        plat::seedRandom(kSeed);
        gameprocess::clearCalendar();
        run.stage = 10;
      }
      break;
    case 10:
      // One update of the ponies on the farm: a game of ball without a ball is over.
      run.note("played=" + std::to_string(bo->akcja2 == "noaction" && !bo->dPrzedmiot &&
                                          !farma->pilki.empty()));
      run.note("looks=" + picturesOfThree());
      run.stage = 2;
      break;
    case 2: {
      const int now = WorldTime->liczbaMinut();
      if (talkEnded < 0 && maple->akcja2 != "rozmawia") talkEnded = now;
      if (mealNext < 0 && thistle->dJedzenie && thistle->dJedzenie->id == 2) mealNext = now;
      if (mealEnded < 0 && thistle->akcja2 != "wpieprza") mealEnded = now;
      if ((talkEnded >= 0 && mealEnded >= 0) || ++run.wait > 20000) {
        // A talk ends in the first minute past its end; each food takes the three minutes
        // after the one it began in.
        run.note("talkEnd=" + std::to_string(talkEnded == talkUntil + 1) + " mealEnd=" +
                 std::to_string(mealNext == foodUntil + 1 && mealEnded == mealNext + 4));
        std::fprintf(stderr, "talk until %d ended %d; food until %d, next %d, ended %d\n",
                     talkUntil, talkEnded, foodUntil, mealNext, mealEnded);
        run.stage = 9;
      }
      break;
    }
    default:
      leaveWithoutSaving();
      break;
  }
}

int runGame(void (*frame)()) { return gameprocess::runInSharedHome(kHomeVar, "Ann", run, frame); }

TEST(SavePoniesFlow, ResumedPoniesGoOnTalkingAndEating) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  gameprocess::SharedHome home(kHomeVar);
  EXPECT_EXIT(std::exit(runGame(firstStart)), ::testing::ExitedWithCode(0),
              "flow: pasture=1 meal=1 talk=1 firstFood=1 ponies=6 saved=1 turns=6 boxes=0 "
              "leaks=0\n");
  EXPECT_EXIT(std::exit(runGame(secondStart)), ::testing::ExitedWithCode(0),
              "flow: loaded=1 missing=0 same=1 talk=1 eating=1 ball=1 played=1 looks=111 "
              "talkEnd=1 mealEnd=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace save_ponies_flow_gltest
