// A race day on the starter data as a player plays it: a new game of the single pony's
// farm, the race's hour opens the announcement, OK; the rules, the countdown and one lap
// in which Clover jumps each hurdle of her lane; the result, a winner's trophy, any strain
// notice, the message that she goes home; then the state the race left behind.
// Runs in a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "contests/konkurs_start.h"
#include "contests/trofea.h"
#include "contests/wyscigi.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/sound/music.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "platform/app.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/scenariusze.h"
#include "contest_flow.h"
#include "support/game_process.h"
#include "world/gazeta.h"
#include "world/world_time.h"

namespace race_flow_gltest {

namespace {

using namespace contestflow;
using gameprocess::press;
using gameprocess::release;

enum Stage { kNewGame, kToTheHour, kRules, kRace, kAward, kGoingHome, kQuit };

std::shared_ptr<TKucyk> clover;
int cashBefore = 0, racesBefore = 0, winsBefore = 0, earnedBefore = 0, place = 0;
float energyBefore = 0, happyBefore = 0, xBefore = 0, zBefore = 0;
bool pictured = false;
bool strainAnswered = false;

// Clover is on the ground and a standing hurdle of her lane is nine of her last frame's
// steps away: her jump, 15 frames at 50 ms a frame, is at its highest over the beam. (At
// these frames a fixed margin over the knock distance leaves her too little time to rise.)
int lastX = 0, lastY = 0;
bool timeToJump() {
  const int x = clover->screenx + wyscigi->widokX(), y = clover->screeny + wyscigi->widokY();
  const double step = std::hypot(x - lastX, y - lastY);
  lastX = x;
  lastY = y;
  if (clover->akcja2 == "skok" || clover->h > 0 || wyscigi->wystartowali == 0) return false;
  for (const auto& p : wyscigi->belki) {
    if (!p || p->nrKuca != 1 || p->udezony != 0) continue;
    const double d = std::hypot(clover->screenx - p->srx, clover->screeny - p->sry);
    if (d < TObiektPlotka::knockDistance(p->typ) + 25 || d <= 9 * step) return true;
  }
  return false;
}

// The picture of the track with the given runners queued.
std::shared_ptr<plat::Pixmap> trackWith(const std::vector<std::shared_ptr<TKucyk>>& runners) {
  for (const auto& k : runners) zBuffer->addObject(2, k, k->screenx, k->screeny, 0);
  wyscigi->rysuj();
  return plat::grabPixmap(0, 0, 800, 600);
}

struct Diff {
  long count = 0, sx = 0, sy = 0;
  int left = 800, top = 600, right = -1, bottom = -1;
};

Diff difference(const plat::Pixmap& a, const plat::Pixmap& b) {
  Diff d;
  for (int y = 0; y < 600; y += 2)
    for (int x = 0; x < 800; x += 2)
      if ((a.readPixel(x, y) & 0xFFFFFF) != (b.readPixel(x, y) & 0xFFFFFF)) {
        ++d.count;
        d.sx += x;
        d.sy += y;
        d.left = std::min(d.left, x);
        d.top = std::min(d.top, y);
        d.right = std::max(d.right, x);
        d.bottom = std::max(d.bottom, y);
      }
  return d;
}

// Each runner shows around its own screen point, one lane above the other; the corner
// panel's pony shows inside its ring only.
void checkPicture() {
  const std::vector<std::shared_ptr<TKucyk>> all(wyscigi->listaUczestnikow.begin(),
                                                 wyscigi->listaUczestnikow.end());
  const auto whole = trackWith(all);
  bool lanes = all.size() == 4;
  int lastY = 1000;
  for (const auto& k : all) {
    std::vector<std::shared_ptr<TKucyk>> others;
    for (const auto& o : all)
      if (o != k) others.push_back(o);
    const Diff d = difference(*whole, *trackWith(others));
    if (d.count < 20) {
      lanes = false;
      continue;
    }
    const long mx = d.sx / d.count, my = d.sy / d.count;
    lanes = lanes && std::abs(mx - k->screenx) < 60 && std::abs(my - k->screeny) < 60 && my < lastY;
    lastY = static_cast<int>(my);
  }
  fact("lanes", lanes);
  const auto body = wyscigi->mesh;
  wyscigi->mesh = nullptr;
  const auto noAvatar = trackWith(all);
  wyscigi->mesh = body;
  const Diff a = difference(*whole, *noAvatar);
  // Inside the ring's cover at (672, 472), which reaches the screen's corner.
  fact("avatar", a.count > 20 && a.left >= 672 && a.top >= 472);
}

int placeOf() {
  if (wyscigi->pierwszeMiejsce == clover) return 1;
  if (wyscigi->drugieMiejsce == clover) return 2;
  if (wyscigi->trzecieMiejsce == clover) return 3;
  if (wyscigi->czwarteMiejsce == clover) return 4;
  return 0;
}

void onFrame() {
  if (!frameBegins(20000, stage < kToTheHour ? 0 : stage == kToTheHour ? 1500 : 50)) return;
  if (closingTip(stage == kToTheHour)) return;
  switch (stage) {
    case kNewGame:
      if (reachFarm("singielka.tsc")) {
        farmIsUp(5151);
        clover = named("Clover");
        fact("file", WorldTime->scenariuszFileName);
        if (!clover || !toContestHour(2)) stuck("the farm: no Clover or no race day");
        clover->Cechy = {90, 90, 90, 90, 50, 90};
        go(kToTheHour);
      }
      break;
    case kToTheHour:
      if (PanelKonkursu->b >= 1) {
        cashBefore = KasaGracza->cash;
        racesBefore = clover->udzialWyscigi;
        winsBefore = clover->WygraneWyscigi;
        earnedBefore = clover->zarobionePieniadze;
        energyBefore = clover->Cechy[2];
        happyBefore = clover->Cechy[4];
        xBefore = clover->x;
        zBefore = clover->z;
        // The race draws from a known state, whatever the frames before it drew.
        plat::seedRandom(5151);
        clickAndGo(590, 426, kRules);
      } else if (waited > 400) {
        fact("clock", std::to_string(WorldTime->day) + " " + std::to_string(WorldTime->g) + ":" +
                          std::to_string(WorldTime->m) + " hour " +
                          std::to_string(WorldTime->dzisiaj().godzinaK) + " kind " +
                          std::to_string(WorldTime->dzisiaj().rodzajKonkursu) + " at " +
                          clover->lokalizacja + " tip " + std::to_string(gameprocess::tipOpen()) +
                          " speed " + std::to_string(WorldTime->licznikCzasu));
        stuck("the race's hour");
      }
      break;
    case kRules:
      if (waited > 25 && shown(tekst("Teksty::Konkursy::wyscigi", "tytulTutoriala")))
        clickAndGo(219, 390, kRace);
      else if (waited > 400)
        stuck("the rules");
      break;
    case kRace:
      if (!pictured && wyscigi->odliczanie == 3) {
        pictured = true;
        checkPicture();
      }
      if (shown(tekst("Teksty::Konkursy::wyscigi", "wyniki")) && waited > 3) {
        place = placeOf();
        const int prize = place >= 1 && place <= 3 ? WorldTime->dzisiaj().nagroda[place - 1] : 0;
        // Clearing every hurdle, the inner lane at 1.7 is within a few frames of rival 0 at
        // 1.8 on its longer lap, and well ahead of rivals 1 and 2 on theirs.
        fact("placed", place >= 1 && place <= 2);
        fact("paid", KasaGracza->cash - cashBefore == prize);
        bool knocked = false;
        for (const auto& p : wyscigi->belki) knocked = knocked || (p->nrKuca == 1 && p->udezony);
        fact("cleared", !knocked);
        earnedBefore += prize;
        clickAndGo(219, 390, place == 1 ? kAward : kGoingHome);
      } else if (shownStart("Clover" + tekst("teksty::chorowanie", "ch6" + clover->plec))) {
        stuck("Clover's broken leg");
      } else if (waited > 6000) {
        int knocked = 0;
        for (const auto& p : wyscigi->belki) knocked += p->udezony;
        fact("race", std::to_string(clover->screenx + wyscigi->widokX()) + "," +
                         std::to_string(clover->screeny + wyscigi->widokY()) + " " + clover->akcja +
                         "/" + clover->akcja2 + " path " + std::to_string(clover->path.size()) +
                         " count " + std::to_string(wyscigi->odliczanie) + " started " +
                         std::to_string(wyscigi->wystartowali) + " over " +
                         std::to_string(wyscigi->koniecWyscigu) + " hurt " +
                         std::to_string(wyscigi->nastapiloZlamanie) + " place " +
                         std::to_string(placeOf()) + " knocked " + std::to_string(knocked) +
                         " minal " + std::to_string(clover->minal) + " speed " +
                         std::to_string(clover->przyspieszenie) + " clock " +
                         std::to_string(WorldTime->licznikCzasu) + " delta " + std::to_string(delta) +
                         " h " + std::to_string(clover->h) + " adh " + std::to_string(clover->adh) +
                         " x " + std::to_string(clover->x) + " dX " + std::to_string(clover->dX) +
                         " z " + std::to_string(clover->z) + " dZ " + std::to_string(clover->dZ));
        stuck("the race");
      } else if (timeToJump()) {
        press(400, 300);
        pressed = true;
      }
      break;
    case kAward:
      if (waited > 2 && shown(tekst("teksty::trofea", "tytul"))) {
        fact("trophy", !clover->trofeaKucyka.empty() && clover->trofeaKucyka.back() &&
                           clover->trofeaKucyka.back()->id == 1);
        clickAndGo(562, 441, kGoingHome);
      } else if (waited > 300) {
        stuck("the award");
      }
      break;
    case kGoingHome:
      if (waited > 2 && shownStart("Clover " + tekst("Teksty::Konkursy::wyscigi", "powrot"))) {
        fact("energy", std::fabs(clover->Cechy[2] - (energyBefore - 50)) < 1.0f);
        fact("counted", clover->udzialWyscigi == racesBefore + 1 &&
                            clover->WygraneWyscigi == winsBefore + (place == 1 ? 1 : 0));
        fact("earned", clover->zarobionePieniadze == earnedBefore);
        const float happy = clover->Cechy[4] - happyBefore;
        fact("mood", place <= 2 ? happy >= 20 : happy <= -10);
        fact("back", clover->x == xBefore && clover->z == zBefore);
        fact("away", clover->akcja == "powrotNaFarme" &&
                         clover->czasPowrotu == WorldTime->liczbaMinut() + 180);
        fact("paper", gazeta->wyniki && gazeta->wyniki->rodzaj == 1);
        clickAndGo(222, 371, kQuit);
      } else if (!strainAnswered && waited > 2 &&
                 shownStart("Clover" + tekst("teksty::chorowanie", "ch2" + clover->plec))) {
        // The strain after the race: one click, as the notice still shows while it fades.
        // Another press there would make a click that shuts the mouse's latch for the frame
        // in which the return message's OK is pressed, and that click would be lost.
        strainAnswered = true;
        press(270, 345);
        pressed = true;
      } else if (waited > 300) {
        stuck("the way home");
      }
      break;
    case kQuit:
      if (waited == 5) fact("music", muzykaLokalizacja);
      if (waited > 5) gameprocess::quitFromFarmStep();
      break;
    default:
      break;
  }
}

TEST(RaceFlow, CloverRunsALapClearingEveryHurdleOfHerLane) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(runContestFlow(onFrame)), ::testing::ExitedWithCode(0),
              "flow: file=singielka.tsc lanes=1 avatar=1 placed=1 paid=1 cleared=1 (trophy=1 )?energy=1 counted=1 "
              "earned=1 mood=1 back=1 away=1 paper=1 music=FARMA missing=0 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace race_flow_gltest
