// A player's first game: New game opens the tutorial scenario and the pony creator, then
// lesson 0 on the farm is played through with the mouse and the keyboard, tip by tip, as
// the arrows and the top bar's task hints lead, and the game goes back to the main menu.
// Each step waits for the state it needs (the tip shown, the lesson step, the pony's
// place), never for a time, and the game's clock moves by a fixed step a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/sklep.h"
#include "farm/effects/fajerwerki.h"
#include "farm/farma.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "ponies/tworzenie_kuca.h"
#include "ponies/wybieranie_jedzenia.h"
#include "shell/game_menu.h"
#include "shell/gorne_gui.h"
#include "shell/main_menu.h"
#include "shell/start.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace tutorial_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;

using plat::keys::kEnter;
using plat::keys::kEscape;
using plat::keys::kRight;
constexpr int kFrameMs = 32;

std::string phase;
int frames = 0;
int menuFrames = 0;
int stage = 0;
int waited = 0;
int tipFrames = 0;
std::string creatorTips;
bool lessonOver = false;
bool ponyChecked = false;
// The shop's clicks of the visit under way, one a few frames after the other.
int shopStep = 0;
int shopFrames = 0;
std::string tips;
std::string hints;
std::string facts;
std::size_t fireworks = 0;
int boxes = 0;
// -1 until tip 3 draws its title strip, then 1 when the screen shows the strip's picture.
int stripChecked = -1;
bool stripDrawn = false;
std::shared_ptr<TObiekt> collectible;

std::shared_ptr<TKucyk> pupil() { return WorldTime ? WorldTime->kucykTutoriala() : nullptr; }
int originX() { return farma->ox * 128 + farma->osx; }
int originY() { return farma->oy * 128 + farma->osy; }
void fact(const std::string& name, bool ok) { facts += " " + name + "=" + std::to_string(ok); }

// The hint shown in the top bar: its number in the tutorial's list, 0 for none.
void noteHint() {
  int n = 0, at = 0;
  for (const auto& h : listaHintow) {
    ++at;
    if (gornegui && gornegui->hint == "Current task : " + h) n = at;
  }
  hints += (hints.empty() ? "" : ",") + std::to_string(n);
}

bool seen(int id) {
  const std::string all = "," + tips + ",";
  return all.find("," + std::to_string(id) + ",") != std::string::npos;
}

bool channelsClose(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8) return false;
  return true;
}

// While tip 3 is drawn: the strip's picture drawn with its handle at (400, 163) shows
// there on the screen.
void watchStrip(const plat::DrawRecord& d) {
  if (stripChecked >= 0 || !tutorial || !tutorial->listwa) return;
  if (d.kind == plat::DrawRecord::kImage && d.img == tutorial->listwa.get()) {
    stripDrawn = d.x == 400 && d.y == 163;
    return;
  }
  if (!stripDrawn) return;
  const auto& img = *tutorial->listwa;
  const std::uint32_t want =
      img.frame(0).readPixel(int(img.handleX()), int(img.handleY())) & 0xFFFFFFu;
  const auto got = plat::grabPixmap(400, 163, 1, 1);
  stripChecked = got && channelsClose(got->readPixel(0, 0), want) ? 1 : 0;
}

void onTip(int id) {
  if (!farma || farma->wPetli != 1) {
    creatorTips += (creatorTips.empty() ? "" : ",") + std::to_string(id);
    return;
  }
  if (lessonOver) return;
  tips += (tips.empty() ? "" : ",") + std::to_string(id);
  if (id == 3) {
    fact("overFarm", tutorial->skad == "FARMA");
    plat::setDrawRecorder(watchStrip);
  }
  if (id == 4) {
    bool arrow = false;
    for (const auto& a : listaStrzalek) arrow = arrow || (a->x == 600 && a->y == 550);
    fact("arrow4", arrow);
  }
  if (id == 13)
    fact("collected", std::find(farma->listaKolektorow.begin(), farma->listaKolektorow.end(),
                                collectible) == farma->listaKolektorow.end());
}

[[noreturn]] void stuck() {
  std::fprintf(stderr, "flow: stuck at stage %d lesson %d step %d tips=%s hints=%s%s\n", stage,
               WorldTime ? WorldTime->lekcja : -1, WorldTime ? WorldTime->krokTutoriala : -1,
               tips.c_str(), hints.c_str(), facts.c_str());
  std::_Exit(9);
}

// The first trough whose centre the view has brought to the screen's middle, as far as
// the farm's edges allow; null when there is none.
std::shared_ptr<TObiekt> troughInView(int& sx, int& sy) {
  const int maxX = std::max(0, farma->szerokosc * 128 - 800);
  const int maxY = std::max(0, farma->wysokosc * 128 - 600);
  for (const auto& o : farma->konstrukcje) {
    const auto rec = o ? TKonstrukcja::getByID(o->id) : nullptr;
    if (!rec || rec->typ != "KORYTO") continue;
    const int cx = o->x - rec->hx + rec->cx, cy = o->y - rec->hy + rec->cy;
    if (originX() == std::clamp(cx - 400, 0, maxX) && originY() == std::clamp(cy - 300, 0, maxY)) {
      sx = cx - originX();
      sy = cy - originY();
      return o;
    }
  }
  return nullptr;
}

// The pointer goes over the object a frame before the press, so the farm shows what a
// click there does, as it does for a player.
int aimX = 0, aimY = 0;
void aim(int x, int y) {
  aimX = x;
  aimY = y;
  plat::test::mouseMove(x, y);
}

void next(int s) {
  stage = s;
  waited = 0;
}

// Lesson 0 on the farm, one stage a frame; each waits for the state it acts on.
void playLesson() {
  const auto pony = pupil();
  const int step = WorldTime->krokTutoriala;
  ++waited;
  switch (stage) {
    case 2:  // tip 3 closed: an arrow above the pony, hint 1; click the pony
      if (!seen(3) || !pony) break;
      if (!ponyChecked) {
        ponyChecked = true;
        plat::setDrawRecorder({});
        fact("strip", stripChecked == 1);
        const auto& a = listaStrzalek;
        fact("ponyArrow", a.size() == 1 && a.front()->x == pony->screenx - 20 &&
                              a.front()->y == pony->screeny - 40 && a.front()->pomKat == 90);
        noteHint();
      }
      press(pony->screenx, pony->screeny);
      next(3);
      break;
    case 3:
      release();
      next(4);
      break;
    case 4:
      if (farma->kucyk == pony) {
        next(5);
      } else if (waited > 20) {
        next(2);  // the pony moved away from the click
      }
      break;
    case 5:  // tip 14 closed: scroll right until the farm arrow comes well into view
      if (step != 11 || !seen(14)) break;
      noteHint();
      plat::test::keyEvent(kRight, true);
      next(6);
      break;
    case 6: {
      const auto a = listaStrzalek.empty() ? nullptr : listaStrzalek.back();
      if (!a) stuck();
      if (a->x <= 450 || waited > 300) {
        plat::test::keyEvent(kRight, false);
        fact("scrolled", a->x <= 450);
        next(7);
      }
      break;
    }
    case 7: {
      // Below the arrow's point: inside the area it marks.
      const auto a = listaStrzalek.back();
      press(a->x, a->y + 40);
      next(8);
      break;
    }
    case 8:
      release();
      next(9);
      break;
    case 9:  // the pony walks into the area
      if (step != 11) {
        fact("walked", step == 12 || seen(15));
        next(10);
      } else if (waited > 4000) {
        stuck();
      }
      break;
    case 10:  // tip 5 closed: the shop button; the shop's frames buy the apple
    case 13:  // tip 8 closed: again, for bananas and a pumpkin
      if (step != (stage == 10 ? 3 : 5) || !seen(stage == 10 ? 5 : 8)) break;
      noteHint();
      shopStep = shopFrames = 0;
      press(318, 12);
      next(stage + 1);
      break;
    case 11:
    case 14:
      release();
      next(stage + 1);
      break;
    case 12:
    case 15:
      // Back on the farm after OK: the script's next step is due.
      if (shopStep == 8) {
        release();
        fact(stage == 12 ? "bought1" : "bought2", step == (stage == 12 ? 5 : 6));
        next(stage + 1);
      } else if (waited > 200) {
        stuck();
      }
      break;
    case 16: {  // tip 9 closed: the view on a trough; click it
      if (step != 6 || !seen(9)) break;
      int x = 0, y = 0;
      const auto trough = troughInView(x, y);
      fact("trough", trough != nullptr);
      if (!trough) stuck();
      noteHint();
      aim(x, y);
      next(26);
      break;
    }
    case 26:
      press(aimX, aimY);
      next(17);
      break;
    case 17:
      release();
      next(18);
      break;
    case 18:  // the pony walks to the trough; its food window opens with tip 10
      if (waited > 4000) stuck();
      break;
    case 22: {  // tip 12 closed: the arrow at the new collectible; click it
      if (step != 9 || !seen(12) || farma->listaKolektorow.empty()) break;
      collectible = farma->listaKolektorow.back();
      const int sx = collectible->x - originX(), sy = collectible->y - originY();
      bool arrow = false;
      for (const auto& a : listaStrzalek)
        arrow = arrow || (a->doCzego == 1 && a->x == sx - 25 && a->y == sy - 50);
      fact("collectibleArrow", collectible->id == 4 && arrow);
      noteHint();
      plat::test::keyEvent(kRight, true);
      next(28);
      break;
    }
    case 28: {  // scrolled right until the collectible is well inside the view
      const int sx = collectible->x - originX(), sy = collectible->y - originY();
      if (sx > 600 && waited < 300) break;
      plat::test::keyEvent(kRight, false);
      aim(sx, sy);
      next(27);
      break;
    }
    case 27:
      press(aimX, aimY);
      next(23);
      break;
    case 23:
      release();
      next(24);
      break;
    case 24:  // the pony picks it up; the closing tip follows
      if (lessonOver) {
        fact("fireworks", fireworks > 0);
        facts += " lesson=" + std::to_string(WorldTime->lekcja) + " step=" + std::to_string(step);
        tap(kEscape);
        next(30);
      } else if (waited > 4000) {
        stuck();
      }
      break;
    default:
      break;
  }
}

bool arrowAt(int x, int y) {
  for (const auto& a : listaStrzalek)
    if (a->x == x && a->y == y && a->czas == -1) return true;
  return false;
}

// The shop's frames: once its tip is closed, the fields the arrows point at, then OK once
// the shop's own step shows OK's arrow. Each click is a press and, next frame, a release.
void shopFrame() {
  const bool first = stage == 12;
  const int at = Sklep->krok;
  ++shopFrames;
  struct Click {
    int x, y;
  };
  static const Click apple[] = {{175, 175}};
  static const Click second[] = {{315, 175}, {315, 175}, {525, 245}};
  const Click* clicks = first ? apple : second;
  const int n = first ? 1 : 3;
  if (shopStep == 0) {
    if (at != (first ? 1 : 3) || !seen(first ? 6 : 7) || shopFrames < 3) return;
    fact(first ? "appleArrow" : "fruitArrows",
         first ? arrowAt(120, 210) : arrowAt(295, 100) && arrowAt(575, 320));
    shopStep = 1;
    shopFrames = 0;
  }
  if (shopStep >= 1 && shopStep <= 2 * n) {
    const int i = (shopStep - 1) / 2;
    if (shopStep % 2 == 1) {
      press(clicks[i].x, clicks[i].y);
    } else {
      release();
    }
    ++shopStep;
    return;
  }
  if (shopStep == 2 * n + 1) {
    if (at != (first ? 2 : 5)) return;
    fact(first ? "okArrow1" : "okArrow2", arrowAt(first ? 625 : 620, 390));
    press(657, 451);
    shopStep = 8;
  }
}

// The food window: food 1 in the first field, then OK.
void foodWindow() {
  if (!wybierzJedzenie || !wybierzJedzenie->pole[0]) return;
  const int w = wybierzJedzenie->pole[0]->width(), h = wybierzJedzenie->pole[0]->height();
  ++waited;
  if (stage == 18 && wybierzJedzenie->fade >= 1) {
    fact("food", seen(10));
    press(260 + w / 2, 140 + h / 2);
    next(19);
  } else if (stage == 19) {
    release();
    next(20);
  } else if (stage == 20) {
    fact("chosen", wybierzJedzenie->cokolwiekJestWybrane() == 1);
    press(532, 446);
    next(21);
  } else if (stage == 21) {
    release();
    next(22);
  }
}

void onFrame() {
  if (++frames > 40000) stuck();
  if (phase == "mainMenu.start" && stage > 0) gameprocess::stepClock(kFrameMs);
  if (phase != "mainMenu.start") {
    if (phase == "profileManager.check" && frames % 3 == 0) tap(32);
    return;
  }
  if (const int id = gameprocess::tipShown()) {
    onTip(id);
    tipFrames = 0;
  }
  if (gameprocess::tipOpen()) {
    const int id = tutorial->porada ? tutorial->porada->id : 0;
    if (id == 13) fireworks = std::max(fireworks, listaFirekow.size());
    // The closing tip stays a little longer, for its fireworks.
    if (tutorial->fade >= 1 && ++tipFrames == (id == 13 ? 20 : 3)) {
      tap(kEnter);
      if (id == 13 && farma && farma->wPetli == 1) lessonOver = true;
    }
    return;
  }
  // The creator shows its two tips and asks for a name before the player leaves it.
  if (tworzenie && tworzenie->camera && tworzenie->krok < 3) {
    if (frames % 10 == 0) tap(kEnter);
    return;
  }
  if (gameprocess::leaveCreator()) return;
  if (wSklepie == 1 && (stage == 12 || stage == 15)) {
    shopFrame();
    return;
  }
  if (stage >= 18 && stage <= 21 && seen(10) && !lessonOver) {
    foodWindow();
    return;
  }
  const bool onFarm = farma && farma->wPetli == 1 && farma->fade == 0;
  if (stage == 0) {
    if (++menuFrames == 5) {
      gameprocess::useSteppedClock();
      press(400, 189);
      stage = 1;
    }
  } else if (stage == 1) {
    release();
    next(2);
  } else if (stage < 30) {
    if (onFarm) playLesson();
  } else if (stage == 30) {
    // The game menu, once shown: its way back to the main menu.
    if (gameMenu && gameMenu->fade >= 1) {
      press(400, 337);
      next(31);
    }
  } else if (stage == 31) {
    release();
    next(32);
  } else if (stage == 32) {
    if (!farma->wPetli && mainMenu->cel == 0) {
      fact("back", true);
      tap(kEscape);
      next(33);
    }
  } else if (stage >= 33 && stage < 38) {
    // The save question: Escape answers no.
    if (++stage == 38) tap(kEscape);
  }
}

// Runs while the graphics libraries are still loaded, so that the leak check can name them.
void report() {
  const int leaks = gameprocess::leakCheck();
  std::fprintf(stderr, "flow: creatorTips=%s tips=%s hints=%s%s boxes=%d leaks=%d\n",
               creatorTips.c_str(), tips.c_str(), hints.c_str(), facts.c_str(), boxes, leaks);
  std::fflush(stderr);
  gameprocess::finish(leaks);
}

int runTutorial() {
  plat::createDirs(plat::userDataRoot() + "/Saddlebrook-Lustrine");
  plat::onEnd(report);
  plat::setMessageBoxHandler([](const std::string& text, bool) {
    ++boxes;
    std::fprintf(stderr, "message box: %s\n", text.c_str());
  });
  setStartStepObserver([](const std::string& name) { phase = name; });
  modal::frameHook = onFrame;
  return gameprocess::runStart(GAME_BUILD_DIR);
}

TEST(TutorialFlow, AFirstGamePlaysLessonZeroThroughToItsFireworks) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(runTutorial()), ::testing::ExitedWithCode(0),
              "flow: creatorTips=1,2 tips=3,14,15,4,5,6,8,7,9,10,11,12,13 hints=1,22,2,3,4,5 overFarm=1 "
              "strip=1 ponyArrow=1 scrolled=1 walked=1 arrow4=1 appleArrow=1 okArrow1=1 bought1=1 "
              "fruitArrows=1 okArrow2=1 bought2=1 trough=1 food=1 chosen=1 "
              "collectibleArrow=1 collected=1 fireworks=1 lesson=1 step=0 back=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace tutorial_flow_gltest
