// A wedding booked in the organiser after the real start-up: on the pasture scenario the
// player's mare, engaged to the stallion and holding two wedding bands, opens the organiser
// from the ring over her head on a Thursday, picks cake 2, place 1 and music 3, invites four
// friends and books; the notice is closed and the window fades. On Saturday at 16:00 the
// farm fades into the ceremony, which shows the couple over its picture until a click and
// then hands the couple, the guests and the choices to the party. The clock is stepped, the
// seed fixed and no quest or random event falls due. Runs in a process of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/wallet/kasa.h"
#include "park/info_slubu.h"
#include "park/organizuj_slub.h"
#include "park/wedding_flow.h"
#include "park/wesele.h"
#include "park/zaslubiny.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/main_gui.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "town/znajomosc.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace slub_flow_gltest {

namespace {

// The party only records what the ceremony hands it.
class RecordingParty : public TWesele {
 public:
  int start(const std::shared_ptr<TKucyk>& k1, const std::shared_ptr<TKucyk>& k2,
            const std::list<std::shared_ptr<TKucyk>>* g, int miejsce, int jedzenie, int muza,
            int) override {
    ++calls;
    kuc1 = k1;
    kuc2 = k2;
    if (g) guests = *g;
    place = miejsce;
    food = jedzenie;
    music = muza;
    return 0;
  }
  int calls = 0, place = 0, food = 0, music = 0;
  std::shared_ptr<TKucyk> kuc1, kuc2;
  std::list<std::shared_ptr<TKucyk>> guests;
};

std::shared_ptr<TKucyk> A, B;
std::list<std::shared_ptr<TKucyk>> invited;
std::shared_ptr<RecordingParty> party;
// 0 the organiser, 1 the notice, 2 the ceremony.
int stage = 0, waited = 0, windowFrames = 0, captions = 0;
int clickedAt = -1, endedAt = -1;
std::string out;

// The button goes down on frame `at` after the pointer moved there the frame before, and
// comes up on the next.
void clickOn(int at, int x, int y) {
  if (waited == at - 1) plat::test::mouseMove(x, y);
  if (waited == at) plat::test::mouseButton(1, true);
  if (waited == at + 1) plat::test::mouseButton(1, false);
}

bool near(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift <= 16; shift += 8)
    if (std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) > 40) return false;
  return true;
}

// Blue and red pixels in the left and right halves of the last frame shown.
void countColours(int blues[2], int reds[2]) {
  const auto pm = plat::grabPixmap(0, 0, 800, 600);
  if (!pm) return;
  for (int y = 0; y < 600; y += 2)
    for (int x = 0; x < 800; x += 2) {
      const std::uint32_t p = pm->readPixel(x, y);
      const int r = int(p >> 16 & 0xff), g = int(p >> 8 & 0xff), b = int(p & 0xff);
      blues[x >= 400] += b > r + 40 && b > g + 10;
      reds[x >= 400] += r > g + 50 && r > b + 50;
    }
}

// Every frame of the organiser, the notice over it and the ceremony.
void windowFrame() {
  gameprocess::stepClock(16);
  if (++windowFrames > 3000) {
    // Never stay: Escape leaves whatever window is open.
    if (windowFrames == 3001) out += " stuck=" + std::to_string(stage);
    plat::test::keyEvent(27, true);
    plat::test::keyEvent(27, false);
    return;
  }
  const auto& o = organizowanieSlubu;
  switch (stage) {
    case 0:  // the organiser, once fully in: cake 2, place 1, music 3, four guests, OK
      if (o->fade < 1) break;
      ++waited;
      clickOn(5, 585, 138);
      clickOn(10, 485, 293);
      clickOn(15, 685, 433);
      for (int k = 0; k < 4; ++k) clickOn(20 + 5 * k, 225, 140 + 81 * k);
      if (waited == 42) {
        out += " choices=" + std::to_string(o->wybrane[0]) + std::to_string(o->wybrane[1]) +
               std::to_string(o->wybrane[2]);
        out += " invited=" +
               std::to_string(o->wybraneKucyki && *o->wybraneKucyki == invited);
      }
      clickOn(45, 758, 543);
      if (waited == 47) {
        waited = 0;
        stage = 1;
      }
      break;
    case 1:  // the notice: OK once it stood a while; then the organiser fades out
      ++waited;
      clickOn(60, 215, 390);
      if (waited == 62) {
        waited = 0;
        stage = 2;
      }
      break;
    case 2:  // the ceremony: a look once it is clear, then a click; black within 50 frames
      if (waited == 0 && !(farma->celPoFade == 4 && zaslubiny && zaslubiny->fade == 0)) break;
      ++waited;
      if (waited == 5) {
        int blues[2] = {0, 0}, reds[2] = {0, 0};
        countColours(blues, reds);
        // Head to head: a muzzle may reach over the middle.
        out += " couple=" + std::to_string(blues[0] > 500 && reds[1] > 500 &&
                                           blues[1] * 10 < blues[0] && reds[0] * 10 < reds[1]);
        out += " picture=" + std::to_string(near(gameprocess::shownPixel(400, 20), 0xf4e8f0));
        plat::setDrawRecorder([](const plat::DrawRecord& r) {
          if (r.kind == plat::DrawRecord::kText && r.text == "Click to continue") ++captions;
        });
      }
      if (waited == 6) {
        plat::setDrawRecorder(nullptr);
        out += " caption=" + std::to_string(captions == 5);
      }
      clickOn(10, 400, 300);
      if (waited == 11) clickedAt = windowFrames;
      break;
    default:
      break;
  }
}

// One farm frame as the farm loop runs it, the clock aside.
void frame() {
  gameprocess::stepClock(16);
  mouse->fetchState();
  farma->UpdateWorld();
  if (maingui) maingui->update();
  farma->rysuj(1);
}

void click(int x, int y) {
  plat::test::mouseMove(x, y);
  frame();
  plat::test::mouseButton(1, true);
  frame();
  plat::test::mouseButton(1, false);
  frame();
}

// Draws of the ring over the selected pony's head in one farm frame.
int ringsDrawn() {
  int n = 0;
  plat::setDrawRecorder([&n](const plat::DrawRecord& r) {
    if (r.img && r.img == TInfoSlubu::pierscionek.get()) ++n;
  });
  frame();
  plat::setDrawRecorder(nullptr);
  return n;
}

std::shared_ptr<TKucyk> named(const std::string& name) {
  for (const auto& k : listaKucykow)
    if (k && k->imie == name) return k;
  return nullptr;
}

std::shared_ptr<TZnajomosc> record(const std::shared_ptr<TKucyk>& other, int level) {
  auto z = std::make_shared<TZnajomosc>();
  z->kucyk = other;
  z->stan = level;
  return z;
}

std::string play() {
  weddingflow::newPastureGame(4848);
  gameprocess::clearCalendar();
  farma->fade = farma->dFade = 0;
  farma->celPoFade = 0;
  A = named("Maple");
  B = named("Thistle");
  // A Thursday with its Saturday in the same month.
  int thursday = 0;
  for (int d = 1; d + 2 <= TWorldTime::kDays && !thursday; ++d)
    if (WorldTime->dzien[std::size_t(d - 1)] && WorldTime->dzien[std::size_t(d - 1)]->nrDnia == 3)
      thursday = d;
  if (!A || !B || !thursday) return "fixture=none";
  WorldTime->ustawDate(thursday, WorldTime->month, WorldTime->year, 10, 0);

  // Adults of both sexes in love and engaged; the bands; four more friends, the fourth a
  // pony made up for the list; 5000 in cash.
  A->plec = "K";
  B->plec = "M";
  A->wiek = B->wiek = 30;
  A->aktywnaTexturaBody = 0;  // blue
  B->aktywnaTexturaBody = 8;  // red
  for (const auto& k : {A, B}) k->aktywnaTexturaWlosow = k->aktywnaTexturaOgona = 7;
  A->oswiadczyny = B;
  B->oswiadczyny = A;
  A->listaZnajomych = {record(B, 10)};
  B->listaZnajomych = {record(A, 10)};
  for (const char* name : {"Pebble", "Willow", "Rowan"})
    if (auto k = named(name)) invited.push_back(k);
  while (invited.size() < 4) {
    auto k = std::make_shared<TKucyk>();
    k->obcy = 1;
    k->lokalizacja = "NIGDZIE";
    k->imie = "Faraway";
    listaKucykow.push_back(k);
    invited.push_back(k);
  }
  for (const auto& k : invited) A->listaZnajomych.push_back(record(k, 6));
  auto band = std::make_shared<TObjectSprzedazy>();
  band->typP = "OBRACZKA";
  for (int i = 0; i < 2; ++i) {
    auto item = std::make_shared<TPrzedmiotKuca>();
    item->stan = 100;
    item->wskaznik = band;
    A->listaRzeczy.push_back(item);
  }
  KasaGracza->cash = 5000;
  const auto real = wesele;
  party = std::make_shared<RecordingParty>();
  wesele = party;

  // Select the mare: the ring shows over her; a click on it opens the organiser.
  farma->kucyk = A;
  if (maingui) maingui->updateAvatar();
  frame();
  out += " ring=" + std::to_string(ringsDrawn() > 0);
  click(760, 65);
  const int price = TOrganizujSlub::cena(0, 1) + TOrganizujSlub::cena(1, 0) +
                    TOrganizujSlub::cena(2, 2);
  out += " paid=" + std::to_string(price > 0 && KasaGracza->cash == 5000 - price);
  out += " faded=" + std::to_string(organizowanieSlubu->fade == 0);
  std::shared_ptr<TSlub> booked;
  for (const auto& w : listaSlubow)
    if (w && w->kuc1 == A) booked = booked ? nullptr : w;
  const int index = booked ? booked->dataSlubu.day - WorldTime->startowyDzienMiesiaca : -1;
  out += " booked=" +
         std::to_string(listaSlubow.size() == 1 && booked && booked->kuc2 == B &&
                        index == thursday + 1 && booked->dataSlubu.g == 16 &&
                        booked->dataSlubu.m == 0 &&
                        WorldTime->dzien[std::size_t(index)]->nrDnia == 5 &&
                        booked->listaZaproszonych == invited);
  out += " noRing=" + std::to_string(ringsDrawn() == 0);

  // Saturday 16:00: the first minute after the hour fades the farm into the ceremony.
  if (booked) {
    WorldTime->ustawDate(index + 1, WorldTime->month, WorldTime->year, 16, 0);
    WorldTime->destTime = 0;
    WorldTime->update("FARMA");
    out += " fading=" + std::to_string(farma->celPoFade == 4 && farma->dFade == 1);
    for (int i = 0; i < 200 && party->calls == 0; ++i) frame();
    endedAt = windowFrames;
  }
  // 50 steps of a 60-fps frame take 52 frames of 16 ms, and the click's frame comes first.
  out += " black=" + std::to_string(clickedAt > 0 && endedAt - clickedAt >= 50 &&
                                    endedAt - clickedAt <= 54);
  out += " party=" + std::to_string(party->calls == 1 && party->kuc1 == A && party->kuc2 == B &&
                                    party->guests == invited && party->place == 1 &&
                                    party->food == 2 && party->music == 3);
  out += " held=" + std::to_string(booked && booked->zaliczony == 1);

  plat::test::mouseButton(1, false);
  wesele = real;
  party.reset();
  for (const auto& k : {A, B}) {
    k->oswiadczyny.reset();
    k->listaZnajomych.clear();
  }
  listaSlubow.clear();
  invited.clear();
  A.reset();
  B.reset();
  weddingflow::releaseInput();
  return out.substr(1);
}

TEST(SlubFlow, AnEngagedMareBooksHerWeddingAndOnSaturdayTheCeremonyHandsOverToTheParty) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, play, windowFrame)),
              ::testing::ExitedWithCode(0),
              "flow: ring=1 choices=102 invited=1 paid=1 faded=1 booked=1 noRing=1 fading=1 "
              "couple=1 picture=1 caption=1 black=1 party=1 held=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace slub_flow_gltest
