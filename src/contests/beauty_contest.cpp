/*
 * Runs the pony beauty contest: pictures rise one at a time through a mirror, and the player
 * clicks the same picture in a 5 by 3 grid. execute() owns the whole course and blocks until it
 * ends: it deals a fresh queue and grid, fades in, repeats update() then draw() until finished is
 * set or the player leaves, then scores, fades out and records the result. The grid and the mirror
 * talk through clearItem, clearAlpha and currentItem. setup() has to run before execute(), since
 * it loads the pictures and the return button that the loop uses.
 */
#include "contests/beauty_contest.h"

#include <cstdio>

#include "contests/contest_places.h"
#include "contests/konkurs_tutorial.h"
#include "contests/opusc_konkurs.h"
#include "contests/rezultat_konkursu.h"
#include "contests/rezultat_konkursu_pop.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/pause.h"
#include "world/gazeta.h"
#include "world/world_time.h"

std::shared_ptr<TBeautyContest> konkursPieknosci;

namespace {

// An item enters at 263 and is replaced once it is below 25, so at one unit a step an untouched
// item lasts 239 steps. The fade divisors in _drawMirror() depend on both values.
constexpr int kEnterY = 263;
constexpr int kLeaveY = 25;

// A fade value as the contest's trace prints it: nine significant digits, zeros kept.
std::string fadeText(float a) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(a));
  return buf;
}

void blackOver(float a) {
  plat::setColor(0, 0, 0);
  plat::setAlpha(a);
  plat::drawRect(0, 0, 800, 600);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
}

std::shared_ptr<plat::Image> sparkImage() { return sparkImages[plat::randInt(0, 2)]; }

}  // namespace

int TBeautyContest::setup() {
  registerContestPlaces();
  loadGfx();
  loadSfx();
  return 0;
}

int TBeautyContest::loadGfx() {
  for (int i = 0; i < 3; ++i) loadSparkImage(i, "gfx/particle/" + std::to_string(i + 1) + ".png");
  pointsImg = plat::loadImage("gfx/fonts/brawo.png");
  bgImg = plat::loadImage("gfx/konkurs/tlo.png");
  mirrorUp = plat::loadImage("gfx/konkurs/mirror-up.png");
  mirrorDown = plat::loadImage("gfx/konkurs/mirror-down.png");
  for (int i = 0; i < kItems; ++i) {
    elements[i] = plat::loadImage("gfx/konkurs/elementy/" + std::to_string(i + 1) + ".png",
                                  plat::kFiltered | plat::kMipmapped);
    // The handle in the middle makes a hovered picture grow around its own centre, and makes the
    // drawing positions centres rather than corners.
    if (elements[i]) elements[i]->midHandle();
  }
  butt = std::make_shared<TMenu>();
  butt->AddItem(CreateSimpleButton(1, std::string("gfx/maingui/return.png"),
                                   CreateDim(40, 50, 0, 0, 0, 1, 1, 0), 1, 1, 0));
  return 0;
}

int TBeautyContest::loadSfx() { return 0; }

int TBeautyContest::playMusic() {
  // muzykaGra keeps a second call from starting the stream again on top of the first.
  if (muzykaGra == 0 && noMusic == 0) {
    muzyka = playMusicStream("sfx/ponys-song1.ogg", 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "KONKURS";
  }
  return 0;
}

int TBeautyContest::stopMusic() {
  if (muzyka) {
    muzyka->stop();
    muzyka->free();
  }
  muzykaGra = 0;
  return 0;
}

int TBeautyContest::updateMusic() {
  if (muzykaGra == 0 && noMusic == 0)
    playMusic();
  else
    globalMusicUpdate2();
  return 0;
}

// Deals count item numbers, stored as text, with no two neighbours equal, so a change in the
// mirror can be seen. The caller must call this before shuffling and playing, as it also rewinds
// the mirror to its first item.
int TBeautyContest::setQueue(int count) {
  currentItem = 0;
  itemX = 583;
  itemY = kEnterY;
  queue.clear();
  // Starting from 0 also means that item 0 never opens the queue.
  int previous = 0;
  for (int i = 0; i < count; ++i) {
    int item;
    do item = plat::randInt(0, kItems - 1);
    while (item == previous);
    queue.push_back(std::to_string(item));
    previous = item;
  }
  return 0;
}

// Swapping pairs keeps the array a permutation: each item number stays in it exactly once,
// whatever the random draws are.
int TBeautyContest::shuffleItems() {
  for (int i = 0; i < kItems; ++i) shuffled[i] = i;
  for (int i = 0; i < 100; ++i) {
    const int a = plat::randInt(0, kItems - 1);
    const int b = plat::randInt(0, kItems - 1);
    std::swap(shuffled[a], shuffled[b]);
  }
  return 0;
}

// Gives the picture number at the queue's current place, or -1 when the queue is empty or the
// index is outside it. The drawing and the click test both use it, so they agree on what is shown.
int TBeautyContest::itemInMirror() const {
  if (currentItem < 0 || currentItem >= static_cast<int>(queue.size())) return -1;
  return std::stoi(queue[currentItem]);
}

int TBeautyContest::draw() {
  Use2D();
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  plat::setRotation(0);
  plat::setScale(1, 1);
  plat::setBlend(plat::kBlendSolid);
  plat::drawImage(bgImg, 0, 0);
  // The sparks are stepped here and not in update(), so they keep moving during the fades, when
  // only draw() runs.
  TSpark::UpdateAll();
  _drawElements();
  _drawMirror();
  if (pointsAlpha > 0) {
    plat::setScale(1, 1);
    plat::setColor(255, 255, 255);
    plat::setBlend(plat::kBlendAlpha);
    // pointsAlpha runs from 2 down to 0, and its upper half is mirrored: 1.5 draws at 0.5, 1 draws
    // fully opaque, 0.5 draws at 0.5 again. The praise picture thus fades in and then out from one
    // counter.
    plat::setAlpha(pointsAlpha > 1 ? 2 - pointsAlpha : pointsAlpha);
    plat::drawImage(pointsImg, 200, pointsY);
  }
  if (butt) butt->Draw(1);
  return 0;
}

int TBeautyContest::_drawElements() {
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  plat::setRotation(0);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) {
      const int cell = r * 3 + c;
      plat::setScale(eScales[cell], eScales[cell]);
      const int item = shuffled[cell];
      if (item >= 0 && item < kItems)
        plat::drawImage(elements[item], static_cast<float>(189 + 100 * c),
                        static_cast<float>(86 + 77 * r));
    }
  plat::setScale(1, 1);
  return 0;
}

int TBeautyContest::_drawMirror() {
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  float a = 1;
  // The item fades in over the 63 units from 263 to 200 and out over the 65 units from 90 to 25.
  // At 231.5 the opacity is 0.5, and between 90 and 200 it stays 1.
  if (itemY > 200)
    a = (kEnterY - itemY) / 63.0f;
  else if (itemY < 90)
    a = 1 - (90 - itemY) / 65.0f;
  const int item = itemInMirror();
  if (item >= 0 && item < kItems) {
    // clearAlpha is multiplied in so that a matched item dissolves from whatever opacity its
    // height gives it.
    plat::setAlpha(a * clearAlpha);
    plat::drawImage(elements[item], static_cast<float>(itemX), itemY);
  }
  plat::setAlpha(1);
  plat::drawImage(mirrorUp, 521, 1);
  plat::drawImage(mirrorDown, 522, 213);
  return 0;
}

// The grid goes before the mirror, so a right click already takes the first dissolving step in the
// same update.
int TBeautyContest::update() {
  _updateElements();
  _updateMirror();
  _updateQueue();
  pointsAlpha -= 0.015f;
  pointsY -= 0.25f;
  if (pointsAlpha < 0) pointsAlpha = 0;
  return 0;
}

int TBeautyContest::_updateQueue() { return 0; }

// Grows the cell under the mouse and shrinks the others by 0.02 a step, between 1 and 1.15, then
// judges a click. Without a mouse the position is -1, -1, which lies in no cell.
int TBeautyContest::_updateElements() {
  const int mx = mouse ? mouse->x : -1, my = mouse ? mouse->y : -1;
  const bool click = mouse && mouse->leftPressed;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) {
      const int cell = r * 3 + c;
      // Both bounds are exclusive. For row 1, column 1 the mouse must be at x 244 to 322 and y 130
      // to 187.
      const bool inside =
          149 + 94 * c < mx && mx < 229 + 94 * c && 54 + 75 * r < my && my < 113 + 75 * r;
      if (!inside) {
        eScales[cell] -= 0.02f;
        if (eScales[cell] < 1.0f) eScales[cell] = 1.0f;
        continue;
      }
      eScales[cell] += 0.02f;
      if (eScales[cell] > 1.15f) eScales[cell] = 1.15f;
      if (plat::randInt(0, 2) == 1) {
        auto img = sparkImage();
        const int x = 149 + 94 * c + plat::randInt(10, 50);
        const int y = 54 + 75 * r + plat::randInt(35, 50);
        const int life = plat::randInt(20, 120);
        const int g = plat::randInt(50, 100);
        const int b = plat::randInt(50, 100);
        auto spark = TSpark::Create(img, x, y, 0.75f, life, 100, g, b, 1, 0);
        const float vx = static_cast<float>(plat::randFloat(0, 0.2) - 0.1);
        const float vy = static_cast<float>(plat::randFloat(0.1, 1.0));
        if (spark) spark->setVelocity(vx, vy);
      }
      if (!click) continue;
      // A click is compared only while no item is dissolving. A click on a cell during the
      // dissolve counts as bad even if its picture matches, so a double click costs a point.
      if (clearItem == 0) {
        selectedItem = shuffled[cell];
        if (selectedItem == itemInMirror()) {
          if (globalSnd) globalSnd->play(11);
          clearItem = 1;
          clearAlpha = 1.0f;
          pointsAlpha = 2.0f;
          pointsY = 535;
        } else {
          if (globalSnd) globalSnd->play(12);
          plat::print("BAD");
          ++badClicks;
        }
      } else {
        plat::print("BAD 2");
        ++badClicks;
      }
    }
  return 0;
}

int TBeautyContest::_updateMirror() {
  if (clearItem == 1) {
    // A matched item rises at half speed while it dissolves, and the early return skips the normal
    // rise and the mirror's sparks.
    itemY -= 0.5f;
    clearAlpha -= 0.1f;
    // Ten steps of 0.1 leave a rounding crumb above 0.
    if (clearAlpha <= 0.001f) {
      clearItem = 0;
      clearAlpha = 1.0f;
      _showNextItem();
    }
    return 0;
  }
  itemY -= 1;
  // An item that leaves unclicked is simply passed over; badClicks does not change.
  if (itemY < kLeaveY) _showNextItem();
  if (plat::randInt(0, 2) == 1) {
    auto img = sparkImage();
    const int x = itemX + plat::randInt(-30, 10);
    const int y = static_cast<int>(itemY);
    const int life = plat::randInt(20, 120);
    const int g = plat::randInt(100, 150);
    const int b = plat::randInt(100, 150);
    TSpark::Create(img, x, y, 0.75f, life, 200, g, b, 2, 0);
  }
  return 0;
}

int TBeautyContest::_showNextItem() {
  ++currentItem;
  if (currentItem >= static_cast<int>(queue.size())) {
    // Going back to 0 keeps the index valid for the draw() that still follows in this frame before
    // the loop sees finished.
    currentItem = 0;
    finished = 1;
  }
  itemY = kEnterY;
  return 0;
}

// Fades in from black by drawing only: the queue does not advance and clicks are not judged. With
// delta at 1 it takes about 20 frames.
int TBeautyContest::rozjasnienie() {
  float a = 1;
  plat::print("FADE:" + fadeText(a));
  for (;;) {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    draw();
    a -= 0.05f * delta;
    blackOver(a);
    if (mouse) mouse->Draw();
    modal::endFrame();
    plat::print("FADE:" + fadeText(a));
    if (a <= 0) break;
  }
  return 0;
}

// Turns the pony's beauty level into a penalty from 0 to 4. The worst level is asked first and the
// first match wins, so the order of the tests matters.
int TBeautyContest::modKuca(const TKucyk& pony) {
  const float b = pony.Cechy[3];
  if (pony.poziomKrytyczny(b)) return 4;
  if (pony.poziomNiski(b)) return 3;
  if (pony.poziomSredni(b)) return 2;
  if (pony.poziomNormalny(b)) return 1;
  return 0;
}

// With 18 items, 2 bad clicks, a penalty of 1, attractiveness 50 and beauty 80 the score is 18 - 3
// + 10 + 8 = 33. The bad clicks passed in must not include the penalty yet, because it is added
// here.
int TBeautyContest::playerScore(int n, int bad, const TKucyk& pony) {
  const float beauty = pony.Cechy[3];
  return plat::trunc32(static_cast<float>(n - (bad + modKuca(pony))) + pony.atrakcyjnosc / 5 +
                       beauty / 10);
}

// A rival is rolled from the player's own pony, so a more attractive pony meets stronger rivals.
// Attractiveness 50 gives 1 to 10, plus 15 to 20, plus 0 to 10, minus 0 to 10: a score from 6 to
// 40.
int TBeautyContest::rivalScore(const TKucyk& pony) {
  const int A = plat::trunc32(pony.atrakcyjnosc / 5);
  const int a = plat::randInt(1, A);
  const int b = plat::randInt(15, 20);
  const int c = plat::randInt(0, 10);
  const int d = plat::randInt(0, 10);
  // An attractiveness near the int's end (a damaged save) wraps the sum as whole numbers do.
  return plat::sub32(plat::add32(plat::add32(a, b), c), d);
}

// Ranks the scores by repeatedly taking out the highest one; index 0 is the player. A player whose
// score is not above 0 keeps place 5.
int TBeautyContest::placeOf(const std::array<int, kRivals + 1>& scores) {
  std::array<int, kRivals + 1> left = scores;
  std::array<int, kRivals + 1> ranking{};
  int candidate = 0;
  for (int pass = 0; pass <= kRivals; ++pass) {
    int best = 0;
    for (int j = 0; j <= kRivals; ++j) {
      plat::print("badany " + std::to_string(j) + " :" + std::to_string(left[j]) + " - " +
                  std::to_string(best));
      // The strict comparison gives a tie to the lower index, so the player wins ties: with 30,
      // 35, 30 at the front and lower scores after them, the player is second.
      if (left[j] > 0 && left[j] > best) {
        best = left[j];
        candidate = j;
      }
    }
    // A pass without a score above 0 repeats the previous candidate.
    ranking[pass] = candidate;
    left[candidate] = -1;
  }
  int place = 5;
  for (int k = 0; k <= kRivals; ++k)
    if (ranking[k] == 0 && scores[0] > 0) {
      place = k + 1;
      plat::print("GRACZ POWYZEJ " + std::to_string(place));
    }
  return place;
}

// Fills the empty steps with random ponies whose obcy is 1. The player's pony must be placed
// beforehand, and a step stays null when no pony is left to choose.
void TBeautyContest::fillPodium(Podium& podium, const std::shared_ptr<TKucyk>& pony) {
  for (auto& slot : podium) {
    if (slot) continue;
    // The list is built anew for each step, so that a pony just placed cannot be drawn again.
    std::vector<std::shared_ptr<TKucyk>> free;
    for (const auto& k : listaKucykow) {
      if (!k || k->obcy != 1 || k == pony) continue;
      if (k == podium[0] || k == podium[1] || k == podium[2]) continue;
      free.push_back(k);
    }
    if (!free.empty()) slot = free[plat::randInt(0, static_cast<int>(free.size()) - 1)];
  }
}

int TBeautyContest::execute(const std::shared_ptr<TKucyk>& pony) {
  if (!pony) return 0;
  setQueue(plat::randInt(15, 20));
  const int n = static_cast<int>(queue.size());
  shuffleItems();
  finished = 0;
  // Nothing of the last contest's mirror or praise picture carries over.
  clearItem = 0;
  clearAlpha = 1.0f;
  pointsAlpha = 0;
  pointsY = 0;
  // The grid's first step sees no click of the screen that started the contest.
  modal::dropEarlierInput();
  _updateElements();
  globalMusicStop();
  playMusic();
  badClicks = 0;
  for (int i = 0; i < 21; ++i) {
    modal::beginFrame();
    modal::endFrame();
  }
  rozjasnienie();
  {
    // The inner block ends the life of the rules window before play starts; byltutorial lets it
    // open only once.
    TKonkursTutorial rules;
    if (byltutorial == 0) {
      rules.start();
      byltutorial = 1;
    }
  }

  bool left = false;
  while (finished == 0) {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    const int id = butt ? butt->State() : 0;
    update();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    // Escape asks as the return button does: the queue's unseen items are not scored.
    if (id == 1 || plat::keyHit(27) > 0) {
      if (opuscKonkurs("PIEKNOSCI") == 1) {
        left = true;
        break;
      }
    }
    checkSusp();
  }

  int place = 0, prize = 0;
  Podium podium;
  if (!left) {
    const int mod = modKuca(*pony);
    std::array<int, kRivals + 1> scores{};
    scores[0] = playerScore(n, badClicks, *pony);
    // This has to follow playerScore(), which adds the penalty itself. The result window below
    // takes it off again: 18 items and 2 bad clicks show 16 points.
    badClicks += mod;
    for (int i = 1; i <= kRivals; ++i) scores[i] = rivalScore(*pony);
    place = placeOf(scores);
    if (place >= 1 && place <= 3) podium[place - 1] = pony;
    if (place >= 1 && place <= 3 && WorldTime) prize = WorldTime->dzisiaj().nagroda[place - 1];
    fillPodium(podium, pony);
    plat::print("ILOSC:" + std::to_string(n) + " badClicks:" + std::to_string(badClicks) +
                " modKuca:" + std::to_string(mod));
    popUp(place, pony, prize, n - (badClicks - mod));
  }

  float a = 0;
  for (;;) {
    modal::beginFrame();
    a += 0.05f * delta;
    // The clamp lets the fade end on exactly 1, which the equality test below relies on.
    if (a > 1) a = 1;
    plat::setAlpha(1);
    draw();
    blackOver(a);
    modal::endFrame();
    if (a == 1) break;
  }

  // Leaving early skips all of this: no prize, no contest counted and no newspaper result.
  if (!left) {
    pony->zarobionePieniadze = plat::add32(pony->zarobionePieniadze, prize);
    if (place == 1) pony->wygraneKonkursy = plat::add32(pony->wygraneKonkursy, 1);
    pony->udzialKonkursy = plat::add32(pony->udzialKonkursy, 1);
    if (gazeta) {
      auto result = std::make_shared<TWynik>();
      result->rodzaj = 0;
      // All three names are filled with rivals first; the player's name then replaces the one at
      // its place, if that is on the podium.
      for (int i = 0; i < 3; ++i) result->miejsce[i] = gazeta->rivalName(pony->imie);
      gazeta->wyniki = result;
      gazeta->oczyscImiona();
    }
    if (place >= 1 && place <= 3 && wynikiKonkursu) {
      std::array<std::string, 3> names;
      if (gazeta && gazeta->wyniki) {
        gazeta->wyniki->miejsce[place - 1] = pony->imie;
        for (int i = 0; i < 3; ++i) names[i] = gazeta->wyniki->miejsce[i];
      } else {
        names[place - 1] = pony->imie;
      }
      wynikiKonkursu->start(podium[0], podium[1], podium[2], names[0], names[1], names[2]);
    }
  }
  globalMusicStop();
  if (farma) farma->playMusic();
  return 0;
}

int TBeautyContest::popUp(int place, const std::shared_ptr<TKucyk>& pony, int prize, int points) {
  TRezultatKonkursuPop window;
  window.start(place, prize, pony, points);
  return 0;
}
