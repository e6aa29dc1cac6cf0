// The 3D figures of two windows opened over each scene in the real game: the pony chooser
// of the top bar (its card's portrait) and the contacts window of the bottom bar (the
// acquaintance's figure). A row is clicked as the player would and the figure's pixels
// are found by drawing one frame without it between two frames with it; they must stand
// in the window's own place. Each game opens the chooser over the farm first, and over the
// park and the wedding party the portrait's box must be the one it had there. The chooser
// also keeps the scene's top bar in view. Each scene is a game in a process of its own,
// its windows opened over it one after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "contests/lista_kucykow.h"
#include "economy/zakupy.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "park/wedding_flow.h"
#include "park/wesele.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "shell/main_gui.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "town/lista_kontaktow.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace pony_portrait_gltest {

namespace {

enum class Scene { kFarm, kPark, kParty };
enum class Window { kChooser, kContacts };

// Where the figure must stand: strictly inside left..right and top..bottom.
struct Area {
  int left, top, right, bottom;
};

// One window opened and its figure measured.
struct Look {
  Scene scene;  // where: the farm before the game's own scene
  Window window;
  int ponies;  // the player's ponies in the park by then, the one sent there first
};

// One game: the scene, and the windows opened over it one after another.
struct Case {
  const char* what;
  Scene scene;
  std::vector<Look> looks;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.what; }

// The chooser's portrait: in the upper right of its frame (x 70 to 730, y 70 down, a border
// 20 wide), inside the border with its ear tips, right of the trait bars (which end at x 541)
// and above the card's lines (from y 320).
constexpr Area kChooserArea{541, 90, 710, 315};
// The contacts window's figure: in its frame (x 80 to 680), right of the farm picture (x 380
// to 480) and above the card's lines (from y 280).
constexpr Area kContactsArea{480, 40, 690, 275};

const Case* current = nullptr;
std::size_t look = 0;

const Look& now() { return current->looks[look]; }

// ---------------------------------------------------------------- the figure's pixels

struct Spot {
  int n = 0, left = 800, top = 600, right = -1, bottom = -1;
};

// The pixels that the frame without the figure changed, where the frames before and after
// it, both with the figure, agree: what else moves on the screen is left out.
Spot figureSpot(const plat::Pixmap& with, const plat::Pixmap& without, const plat::Pixmap& again) {
  Spot s;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const std::uint32_t p = with.readPixel(x, y) & 0xFFFFFF;
      if (p != (again.readPixel(x, y) & 0xFFFFFF) || p == (without.readPixel(x, y) & 0xFFFFFF))
        continue;
      ++s.n;
      s.left = std::min(s.left, x), s.right = std::max(s.right, x);
      s.top = std::min(s.top, y), s.bottom = std::max(s.bottom, y);
    }
  return s;
}

// The window's figure entities, which one frame is drawn without.
std::array<std::shared_ptr<TEntity>*, 3> figureParts() {
  if (now().window == Window::kChooser)
    return {&panelKucykow->mesh, &panelKucykow->wlosy, &panelKucykow->okulary};
  return {&listaKontaktow->mesh, &listaKontaktow->wlosy, nullptr};
}

bool windowOpen() {
  if (now().window == Window::kChooser) return panelKucykow && panelKucykow->visible == 1;
  return listaKontaktow && listaKontaktow->visible == 1;
}

bool figureBuilt() { return *figureParts()[0] != nullptr; }

// ---------------------------------------------------------------- the flow

enum Stage {
  kSettle,
  kSelect,
  kTravel,
  kToScene,
  kCeremony,
  kGifts,
  kPartyGoesOn,
  kOpen,
  kRow,
  kFigure,
  kMeasure,
  kClose,
  kLeave,
  kDone
};

int stage = kSettle, waited = 0, frames = 0, giftFrames = 0;
bool releaseNext = false, giftsTaken = false;
std::shared_ptr<TKucyk> A, B;
std::shared_ptr<plat::Pixmap> sceneBar;
std::array<std::shared_ptr<plat::Pixmap>, 3> shots;
std::array<std::shared_ptr<TEntity>, 3> hidden;
std::string out;
// The portrait as the chooser showed it over the farm: its box and its pony.
Spot farmPortrait;
std::shared_ptr<TKucyk> farmPortraitOf;

void go(int s) {
  stage = s;
  waited = 0;
}

// The button goes up on the next frame.
void click(int x, int y) {
  plat::test::mouseMove(x, y);
  gameprocess::press(x, y);
  releaseNext = true;
}

void clickButton(const std::shared_ptr<TMenu>& menu, int id) {
  auto b = menu ? menu->GetItem(id) : nullptr;
  if (!b || !b->dim) {
    std::fprintf(stderr, "flow: no button %d\n", id);
    std::_Exit(9);
  }
  click(static_cast<int>(b->dim->x + b->dim->width / 2),
        static_cast<int>(b->dim->y + b->dim->height / 2));
}

// The top bar's strip of the last frame shown.
std::shared_ptr<plat::Pixmap> barStrip() { return plat::grabPixmap(0, 0, 800, 26); }

// Two pixels in three of the strip as the scene showed it: the click on the pony list
// lights its button and shows the speed buttons until the bar's next frame.
bool sameBar(const plat::Pixmap& scene, const plat::Pixmap& now) {
  int same = 0;
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 800; ++x) same += scene.readPixel(x, y) == now.readPixel(x, y);
  std::fprintf(stderr, "bar: %d of %d pixels as in the scene\n", same, 800 * 26);
  return same * 3 >= 800 * 26 * 2;
}

void stuck(const char* where) {
  std::fprintf(stderr, "flow: stuck at %s\n", where);
  std::_Exit(9);
}

// Today's wedding of A and B with three guests, as the organiser plans it.
void planWedding() {
  std::list<std::shared_ptr<TKucyk>> guests;
  for (const auto& k : listaKucykow)
    if (k && k != A && k != B && guests.size() < 3) guests.push_back(k);
  weddingflow::bookTodaysWedding(A, B, guests);
}

// More of the player's ponies beside A on the park map shown, as many as the look asks.
int inThePark = 1;
void moreInThePark() {
  for (int i = inThePark; i < now().ponies; ++i, ++inThePark) {
    auto k = kucykManager->dodajKucyka(0.3f, static_cast<int>(A->x) + 105 * i,
                                       static_cast<int>(A->z), "PARK");
    k->numerMiejsca = park->numer;
    k->imie = "Guest" + std::to_string(i);
    k->plec = "K";
    k->wiek = 30;
    k->Cechy = A->Cechy;  // in good shape, as A: no illness notice
  }
}

void onFrame() {
  const bool measuring = stage == kMeasure;
  // The clock stands still while the three measured frames are drawn.
  if (!measuring) gameprocess::stepClock(16);
  if (++frames > 5000) stuck("the frame limit");
  if (releaseNext) {
    gameprocess::release();
    releaseNext = false;
  }
  ++waited;
  switch (stage) {
    case kSettle:
      if (!farma || farma->wPetli != 1 || farma->fade != 0) {
        waited = 0;
        break;
      }
      if (waited == 2) {
        gameprocess::holdQuestsAndEvents();
        gameprocess::clearCalendar();
      }
      if (waited < 20) break;
      for (const auto& k : listaKucykow) {
        if (!k || k->obcy != 0 || k->lokalizacja != "FARMA") continue;
        if (!A)
          A = k;
        else if (!B)
          B = k;
      }
      if (!A || !B) stuck("the farm: too few ponies");
      centrujNaKucyka(A);
      plat::test::mouseMove(A->screenx, A->screeny - 10);
      go(kSelect);
      break;
    case kSelect:  // a press that moves the pointer drags the view: it rests on A first
      if (waited == 5) click(A->screenx, A->screeny - 10);
      if (waited > 10) {
        if (farma->kucyk != A) stuck("selecting the pony on the farm");
        go(kOpen);
      }
      break;
    case kTravel:  // from the farm, once its windows are closed
      if (waited != 10) break;
      if (farma->kucyk != A) stuck("the pony selected on the farm");
      if (current->scene == Scene::kPark) {
        // What the town map does for a park outing.
        A->numerMiejsca = 0;
        farma->dFade = 1;
        farma->celPoFade = 2;
        go(kToScene);
      } else {
        planWedding();
        farma->dFade = 1;
        farma->celPoFade = 4;
        go(kCeremony);
      }
      break;
    case kToScene:  // the park
      if (!(park && park->kucyk == A && A->lokalizacja == "PARK" && park->fade == 0)) {
        waited = 0;
        break;
      }
      if (waited == 2) moreInThePark();
      if (waited == 30) go(kOpen);
      break;
    case kCeremony:  // a click ends it
      if (waited == 30) click(400, 300);
      if (wesele && wesele->mlodyKucyk1 == A && !wesele->akcja.empty()) go(kGifts);
      break;
    case kGifts:
      // The gift money's window opens in the frame the hearts are gone; its OK is clicked on
      // its tenth frame, as a window takes only clicks struck while it is open.
      if (wesele->akcja != "PREZENTY" || !listaSerduszek.empty()) giftFrames = 0;
      if (wesele->akcja == "PREZENTY" && listaSerduszek.empty() && ++giftFrames == 10 &&
          !giftsTaken) {
        click(230, 365);
        giftsTaken = true;
      }
      if (wesele->akcja == "GRAMY") go(kPartyGoesOn);
      break;
    case kPartyGoesOn:
      if (waited == 60) go(kOpen);
      break;
    case kOpen:
      if (waited == 1) sceneBar = barStrip();
      if (waited != 2) break;
      if (now().window == Window::kChooser) {
        click(134, 12);  // the top bar's pony list
      } else if (now().scene == Scene::kFarm) {
        clickButton(maingui->belkaDolna, TMainGui::kContacts);
      } else {
        clickButton(parkGui->belkaDolna, TGuiPark::kKontakty);
      }
      go(kRow);
      break;
    case kRow:
      if (!windowOpen()) {
        if (waited > 100) stuck("opening the window");
        break;
      }
      if (waited == 10) {
        if (now().window == Window::kChooser)
          click(210, 140);
        else
          click(230, 160);
        go(kFigure);
      }
      break;
    case kFigure:
      if (waited > 100) stuck("the figure");
      if (figureBuilt() && waited >= 10) go(kMeasure);
      break;
    case kMeasure: {
      // Each frame's hook sees the frame before it.
      const int i = waited - 1;
      shots[static_cast<std::size_t>(i)] = plat::grabPixmap(0, 0, 800, 600);
      if (i < 2) {
        // Out of the window for the second frame, back for the third.
        const auto parts = figureParts();
        for (std::size_t p = 0; p < parts.size(); ++p)
          if (parts[p]) std::swap(hidden[p], *parts[p]);
        break;
      }
      const Spot s = figureSpot(*shots[0], *shots[1], *shots[2]);
      std::fprintf(stderr, "figure: %d pixels, x %d to %d, y %d to %d\n", s.n, s.left, s.right,
                   s.top, s.bottom);
      const Area a = now().window == Window::kChooser ? kChooserArea : kContactsArea;
      // A figure, not a speck, and all of it in its place.
      const bool inPlace = s.n > 2000 && s.left > a.left && s.right < a.right && s.top > a.top &&
                           s.bottom < a.bottom;
      out += (out.empty() ? "" : " ") + std::string("figure=") +
             (inPlace ? "in place" : "out of place");
      // The chooser draws the scene with its top bar.
      if (now().window == Window::kChooser)
        out += " bar=" + std::string(sameBar(*sceneBar, *barStrip()) ? "kept" : "lost");
      // The same pony's portrait stands where it stood over the farm, to the pixel.
      if (now().window == Window::kChooser && now().scene == Scene::kFarm) {
        farmPortrait = s;
        farmPortraitOf = panelKucykow->wybrany;
      } else if (now().window == Window::kChooser) {
        const bool same = s.left == farmPortrait.left && s.top == farmPortrait.top &&
                          s.right == farmPortrait.right && s.bottom == farmPortrait.bottom;
        std::fprintf(stderr, "over the farm: x %d to %d, y %d to %d\n", farmPortrait.left,
                     farmPortrait.right, farmPortrait.top, farmPortrait.bottom);
        out += panelKucykow->wybrany != farmPortraitOf ? " portrait=of another pony"
               : same                                  ? " portrait=as on the farm"
                                                       : " portrait=moved";
      }
      shots = {};
      sceneBar.reset();
      go(kClose);
      break;
    }
    case kClose:
      if (waited == 2) {
        if (now().window == Window::kChooser)
          click(150, 445);  // cancel
        else
          gameprocess::tap(27);
      }
      if (waited > 4 && !windowOpen()) {
        // The next window over the same scene, the way from the farm to the game's own
        // scene, or out.
        const Scene was = now().scene;
        if (++look == current->looks.size()) {
          go(kLeave);
        } else if (now().scene != was) {
          go(kTravel);
        } else {
          if (was == Scene::kPark) moreInThePark();
          go(kOpen);
        }
      }
      if (waited > 100) stuck("closing the window");
      break;
    case kLeave:
      if (waited != 10) break;
      // Out of the scene and the farm, back to the main menu.
      if (current->scene == Scene::kPark) {
        park->dFade = 1;
        park->celPoFade = 514;
      }
      if (current->scene == Scene::kParty) {
        wesele->dFade = 1;
        wesele->celPoFade = 514;
      }
      farma->dFade = 1;
      farma->celPoFade = 514;
      go(kDone);
      break;
    default:
      break;
  }
}

std::string play() {
  weddingflow::newPastureGame(4242);
  WorldTime->ustawDate(6, 1, 1, 10, 0);
  mainMenu->jedziem(0);
  weddingflow::releaseInput();
  A.reset();
  B.reset();
  farmPortraitOf.reset();
  hidden = {};
  return out.empty() ? "not measured" : out;
}

class PortraitTest : public ::testing::TestWithParam<Case> {};

TEST_P(PortraitTest, TheFigureStandsInTheWindowsOwnPlace) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  current = &GetParam();
  std::string want;
  for (const Look& l : current->looks) {
    want += "figure=in place ";
    if (l.window == Window::kChooser) want += "bar=kept ";
    if (l.window == Window::kChooser && l.scene != Scene::kFarm) want += "portrait=as on the farm ";
  }
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, play, onFrame)),
              ::testing::ExitedWithCode(0), "flow: " + want + "boxes=0 leaks=0\n");
}

// One game a scene: a start-up costs far more than a look. Each game opens the chooser over
// the farm first; in the park the chooser with 3 of the player's ponies, the contacts
// window, then the chooser with 8 and its scroll bar.
const Case kCases[] = {
    {"OnTheFarm",
     Scene::kFarm,
     {{Scene::kFarm, Window::kChooser, 0}, {Scene::kFarm, Window::kContacts, 0}}},
    {"InThePark",
     Scene::kPark,
     {{Scene::kFarm, Window::kChooser, 0},
      {Scene::kPark, Window::kChooser, 3},
      {Scene::kPark, Window::kContacts, 3},
      {Scene::kPark, Window::kChooser, 8}}},
    {"AtTheParty",
     Scene::kParty,
     {{Scene::kFarm, Window::kChooser, 0}, {Scene::kParty, Window::kChooser, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Scenes, PortraitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace pony_portrait_gltest
