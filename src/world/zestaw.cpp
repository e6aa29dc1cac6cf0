/*
 * Deals a word-search board, turns a mouse drag into a selection of letters and checks it against
 * the hidden words. init places the words, fills the gaps and builds the letter cells the other
 * steps read. While the button is held, update finds two end cells and selects the run between
 * them; on release it compares that run with the words, then clears it. A find strikes the word
 * out, moves the clock and may complete the board. Cells and strokes reach their board through the
 * global krzyzowka, so selection and strokes rely on this board being the one in play.
 */
#include "world/zestaw.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/random.h"
#include "platform/text.h"
#include "world/gazeta.h"
#include "world/info_krzyzowki.h"
#include "world/krzyzowka.h"
#include "world/world_time.h"

std::shared_ptr<plat::Image> TZestaw::tlo;

namespace {

constexpr int kWinSound = 17;
// A grid cell no word has taken yet, during a deal.
const std::string kZestawFree = "=";

// The board whose selection is tested and whose strokes are drawn; -1 (turning back to
// the paper from board 0) reads as board 0.
TZestaw* boardInPlay() {
  // Without krzyzowka, or with numer at 3 or above, there is no board: callers then draw no
  // strokes, keep no new one and report no cell as selected.
  if (!krzyzowka) return nullptr;
  const int i = krzyzowka->numer < 0 ? 0 : krzyzowka->numer;
  return i < 3 ? krzyzowka->zestawy[i].get() : nullptr;
}

// Folds only a to z. Other bytes, such as those of a multi-byte UTF-8 letter, have to match
// exactly, and texts of different byte length differ at once.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

int zestawSign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Steps of the three directions: down, right, down-right.
constexpr int kStepX[3] = {0, 1, 1};
constexpr int kStepY[3] = {1, 0, 1};

}  // namespace

// Splits by code point, not by byte, so that one character fills one grid cell: "żuk" has four
// bytes but gives three strings.
std::list<std::string> litery(const std::string& word) {
  std::list<std::string> out;
  for (char32_t c : plat::utf8Decode(word)) {
    std::string one;
    plat::utf8Append(one, c);
    out.push_back(one);
  }
  return out;
}

// ---- letter cells ----

int TLitera::draw() {
  plat::setColor(70, 70, 70);
  if (zaznaczony == 1) {
    plat::setColor(200, 200, 0);
    plat::drawRect(static_cast<float>(xl - 2), static_cast<float>(yl + 2), 16, 16);
    plat::setColor(0, 0, 0);
  }
  plat::drawText(l, static_cast<float>(x), static_cast<float>(y));
  return 0;
}

// The box starts at the letter's own corner, which depends on the letter's width, and its edges do
// not count: with x at 100, a pointer at 100 or 116 misses.
TLitera* TLitera::update() {
  if (!mouse || !mouse->leftHolded) return nullptr;
  const bool inside = x < mouse->x && mouse->x < x + 16 && y < mouse->y && mouse->y < y + 16;
  return inside ? this : nullptr;
}

int TLitera::jest() {
  const TZestaw* board = boardInPlay();
  if (!board) return 0;
  for (const auto& cell : board->listaZaznaczonych)
    if (cell.get() == this) return 1;
  return 0;
}

// Where the boxes of two letters overlap, the cell earlier in the list wins.
std::shared_ptr<TLitera> TLitera::updateAll(const std::list<std::shared_ptr<TLitera>>& list) {
  for (const auto& cell : list)
    if (cell && cell->update()) return cell;
  return nullptr;
}

int TLitera::drawAll(const std::list<std::shared_ptr<TLitera>>& list) {
  plat::setColor(70, 70, 70);
  for (const auto& cell : list) cell->draw();
  plat::setColor(255, 255, 255);
  return 0;
}

int TLitera::dodaj(std::list<std::shared_ptr<TLitera>>& list, const std::string& letter, int cx,
                   int cy, int column, int row) {
  // Measured in the default font, whatever font the board draws with.
  const plat::ImageFont* f = font.get();
  auto cell = std::make_shared<TLitera>();
  cell->l = letter;
  cell->x = cx - plat::textWidth(f, letter) / 2;
  cell->y = cy - plat::textHeight(f) / 2;
  // Leaves the letter's own width out, so the cells of one column share xl and highlights and
  // strokes line up, while x varies from letter to letter.
  cell->xl = cx - plat::textWidth(f, "A") / 2;
  cell->yl = cy - plat::textHeight(f) / 2;
  cell->xSiatka = column;
  cell->ySiatka = row;
  list.push_back(cell);
  return 0;
}

// ---- strokes ----

int TLinia::Create(int x1, int y1, int x2, int y2) {
  TZestaw* board = boardInPlay();
  if (!board) return 0;
  auto line = std::make_shared<TLinia>();
  line->x1 = x1;
  line->y1 = y1;
  line->x2 = x2;
  line->y2 = y2;
  board->listaLini.push_back(line);
  return 0;
}

int TLinia::drawAll() {
  plat::setColor(255, 0, 0);
  if (const TZestaw* board = boardInPlay())
    for (const auto& line : board->listaLini) line->draw();
  plat::setColor(0, 0, 0);
  return 0;
}

int TLinia::draw() {
  auto line = [](int ax, int ay, int bx, int by) {
    plat::drawLine(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(bx),
                   static_cast<float>(by));
  };
  line(x1, y1, x2, y2);
  // A level stroke's side lines stop a pixel short at both ends: from (10, 5) to (50, 5), rows 4
  // and 6 run from 11 to 49.
  if (y1 == y2) {
    line(x1 + 1, y1 - 1, x2 - 1, y2 - 1);
    line(x1 + 1, y1 + 1, x2 - 1, y2 + 1);
  } else if (x1 == x2) {
    line(x1 - 1, y1 + 1, x2 - 1, y2 - 1);
    line(x1 + 1, y1 + 1, x2 + 1, y2 - 1);
  } else {
    line(x1 + 1, y1, x2 + 1, y2);
    line(x1, y1 + 1, x2, y2 + 1);
  }
  return 0;
}

// ---- the board ----

std::string TZestaw::wylosujLiterke() {
  return std::string(1, static_cast<char>(plat::randInt(65, 90)));
}

// Tests only the axes the direction moves along. A word of n letters spans n - 1 steps and rX and
// rY are highest indices, so at 13 a word of 14 letters still fits and one of 15 does not.
bool TZestaw::miesci(int length, int direction) const {
  return (kStepY[direction] == 0 || length - 1 <= rY) && (kStepX[direction] == 0 || length - 1 <= rX);
}

int TZestaw::init(int words, int columns, int rows, int level) {
  poziom = level;
  rozwiazano = 0;
  byly = 0;
  // A new number for each deal lets a running sprawdzZaznaczone notice that its words were
  // replaced.
  ++rozdanie;
  // The limit of 29 is the last index plansza has; a value of 13 means 14 columns.
  rX = std::clamp(columns, 13, 29);
  rY = std::clamp(rows, 13, 29);
  listaWyrazow.clear();
  // Works on a copy, so drawing words and putting them back leaves listaSlow untouched.
  _lista.assign(listaSlow.begin(), listaSlow.end());
  for (int r = 0; r <= rY; ++r)
    for (int c = 0; c <= rX; ++c) plansza[r][c] = kZestawFree;

  const int directions = level == 1 ? 2 : 3;
  int placed = 0;
  int failed = 0;
  // Each pass either adds an entry or raises failed, and once failed reaches its limit passes only
  // add, so the loop ends.
  while (placed < words) {
    std::string word;
    // A deal that keeps failing, like a dry pool, lists its missing words as empty texts.
    if (failed < kFailedDraws) {
      word = wylosujSlowo();
      const int length = static_cast<int>(plat::utf8Decode(word).size());
      bool fits = false;
      for (int d = 0; d < directions; ++d) fits = fits || miesci(length, d);
      if (!fits) {
        // Longer than the grid: it leaves this deal's pool.
        ++failed;
        continue;
      }
      if (!umiescSlowo(word)) {
        // Back into the pool: a later draw may get a direction or a start that suits the word.
        _lista.push_back(word);
        ++failed;
        continue;
      }
    }
    auto entry = std::make_shared<TWpis>();
    entry->txt = word;
    listaWyrazow.push_back(entry);
    ++placed;
  }

  // Filler goes in only after the last word, since a random letter would count as a conflict
  // during placement.
  for (int r = 0; r <= rY; ++r)
    for (int c = 0; c <= rX; ++c)
      if (plansza[r][c] == kZestawFree) plansza[r][c] = wylosujLiterke();
  listaLiter.clear();
  // Cell centres lie 16 pixels apart around (350, 340): with rX at 13 the columns run from 246 to
  // 454.
  for (int r = 0; r <= rY; ++r)
    for (int c = 0; c <= rX; ++c)
      TLitera::dodaj(listaLiter, plansza[r][c], 350 - 8 * rX + 16 * c, 340 - 8 * rY + 16 * r, c,
                     r);
  listaLini.clear();
  sortujWyrazy();
  return 0;
}

int TZestaw::sortujWyrazy() {
  listaWyrazow.sort([](const std::shared_ptr<TWpis>& a, const std::shared_ptr<TWpis>& b) {
    return a->txt < b->txt;
  });
  return 0;
}

std::string TZestaw::wylosujSlowo() { return wyjmijLosowe(_lista); }

// Draws one direction for the whole call, then random starts until a run clashes with no letter.
// Words may cross where their letters agree. An empty word counts as placed and takes no cell.
int TZestaw::umiescSlowo(const std::string& word) {
  const auto chars = litery(word);
  const std::vector<std::string> letters(chars.begin(), chars.end());
  const int length = static_cast<int>(letters.size());
  if (length == 0) return 1;
  int direction = plat::randInt(0, 2);
  if (poziom == 1) direction = plat::randInt(0, 1);
  // A run that cannot fit has no start cell.
  if (!miesci(length, direction)) return 0;
  const int dx = kStepX[direction], dy = kStepY[direction];
  int conflicts = 0;
  for (;;) {
    int row = 0, column = 0;
    switch (direction) {
      case 0:
        // The range leaves room for the whole run: 5 letters with rY at 13 start in rows 0 to 9,
        // so the last letter is in row 13 at most.
        row = plat::randInt(0, rY - (length - 1));
        column = plat::randInt(0, rX);
        break;
      case 1:
        row = plat::randInt(0, rY);
        column = plat::randInt(0, rX - (length - 1));
        break;
      default:
        row = plat::randInt(0, rY - (length - 1));
        column = plat::randInt(0, rX - (length - 1));
        break;
    }
    int here = 0;
    for (int i = 0; i < length; ++i) {
      const std::string& cell = plansza[row + dy * i][column + dx * i];
      if (cell != kZestawFree && cell != letters[i]) ++here;
    }
    // Written only after the whole run passed, so a rejected start leaves no part of the word
    // behind.
    if (here == 0) {
      for (int i = 0; i < length; ++i) plansza[row + dy * i][column + dx * i] = letters[i];
      return 1;
    }
    // Adds up clashing cells over all starts, not the starts themselves: with 3 clashes each time,
    // the 34th start reaches 102 and ends the search.
    conflicts += here;
    if (conflicts >= kConflicts) return 0;
  }
}

int TZestaw::fadeUpdate() {
  moveToward(fade, dFade, 0.035f * delta);
  return 0;
}

int TZestaw::update() {
  fadeUpdate();
  if (mouse && mouse->leftHolded) {
    // litera1 stays at the cell where the drag began until release, while litera2 is looked up
    // anew each frame.
    if (!litera1) litera1 = TLitera::updateAll(listaLiter);
    litera2 = TLitera::updateAll(listaLiter);
    // Off a straight line the end is dropped and sprawdz returns early, so the last straight run
    // stays selected and is what the release checks.
    if (litera2 && !krotnosc()) litera2 = nullptr;
  } else {
    // Has to come before odznaczWszystkie, which empties the selection this check reads.
    if (listaZaznaczonych.size() > 1) sprawdzZaznaczone();
    litera1 = nullptr;
    litera2 = nullptr;
    odznaczWszystkie();
  }
  sprawdz();
  return 0;
}

int TZestaw::IleOdkrytych() {
  int n = 0;
  for (const auto& w : listaWyrazow)
    if (w->byl) ++n;
  return n;
}

int TZestaw::sprawdzZaznaczone() {
  plat::print("SPRAWDZAM ZAZNACZONE");
  std::string text;
  std::vector<std::string> letters;
  for (const auto& cell : listaZaznaczonych) {
    plat::print("LITERA : " + cell->l);
    text += cell->l;
    letters.push_back(cell->l);
  }
  plat::print("SLOWO : " + text);
  // Reversed letter by letter, as reversing bytes would tear multi-byte characters. It lets a word
  // be dragged from its end: T, O, K also reads as KOT.
  std::string reversed;
  for (auto it = letters.rbegin(); it != letters.rend(); ++it) reversed += *it;
  if (listaZaznaczonych.empty()) return 0;
  litera1 = listaZaznaczonych.front();
  litera2 = listaZaznaczonych.back();
  const auto first = litera1, last = litera2;
  // The minutes a find adds may cross midnight and deal this board anew: the walk goes
  // over the words as they were and stops at a new deal.
  const int deal = rozdanie;
  const auto words = listaWyrazow;
  // The walk goes on after a match, so one drag finds every open entry with that text, each adding
  // its own stroke and five minutes.
  for (const auto& w : words) {
    if (w->byl != 0 || !(sameIgnoringCase(w->txt, text) || sameIgnoringCase(w->txt, reversed)))
      continue;
    w->byl = 1;
    umiescLinie(first->xl, first->yl, last->xl, last->yl);
    if (globalSnd) globalSnd->playGood();
    for (int i = 0; i < 5 && WorldTime; ++i) WorldTime->addMinute("", 0);
    if (rozdanie != deal) return 0;
    sprawdzGre();
    // Completing the board hands control to krzyzowka, so the deal is compared again before the
    // next word.
    if (rozdanie != deal) return 0;
  }
  return 0;
}

int TZestaw::sprawdzGre() {
  // Holds a win to one announcement per deal; init resets the flag.
  if (byly != 0) return 0;
  for (const auto& w : listaWyrazow)
    if (w->byl == 0) return 0;
  byly = 1;
  wygrana();
  return 0;
}

int TZestaw::wygrana() {
  if (globalSnd) globalSnd->play(kWinSound);
  // Makes draw show the solved caption until the next init.
  rozwiazano = 1;
  TInfoKrzyzowki window;
  window.start(poziom);
  if (krzyzowka) krzyzowka->wygrana();
  return 0;
}

// Shifts both ends from the cell's anchor to near the middle of its highlight, whose centre is at
// (+6, +10).
int TZestaw::umiescLinie(int x1, int y1, int x2, int y2) {
  return TLinia::Create(x1 + 7, y1 + 9, x2 + 7, y2 + 9);
}

// Rebuilds the selection from nothing on each call, so a shortened drag unmarks the cells it left.
// A press that stays on one cell selects nothing.
int TZestaw::sprawdz() {
  if (!litera1 || !litera2 || litera1 == litera2) return 0;
  odznaczWszystkie();
  const int dx = litera2->xSiatka - litera1->xSiatka;
  const int dy = litera2->ySiatka - litera1->ySiatka;
  // On a diagonal both distances are equal, so dx serves; a vertical run needs dy. From (5, 2) to
  // (2, 5) it takes 3 steps of (-1, +1) over four cells.
  const int steps = dx != 0 ? std::abs(dx) : std::abs(dy);
  zaznaczNaTrasie(litera1->xSiatka, litera1->ySiatka, zestawSign(dx), zestawSign(dy), steps);
  return 0;
}

// From (2, 3), the cell (5, 6) is 3 and 3 away and passes; (5, 5) is 3 and 2 away and fails.
int TZestaw::krotnosc() {
  if (!litera1 || !litera2) return 0;
  const int dx = litera2->xSiatka - litera1->xSiatka;
  const int dy = litera2->ySiatka - litera1->ySiatka;
  return dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy) ? 1 : 0;
}

int TZestaw::odznaczWszystkie() {
  for (const auto& cell : listaLiter) cell->zaznaczony = 0;
  listaZaznaczonych.clear();
  return 0;
}

int TZestaw::zaznaczNaTrasie(int column, int row, int stepX, int stepY, int steps) {
  for (int i = 0; i <= steps; ++i) {
    auto cell = getByXY(column + stepX * i, row + stepY * i);
    if (!cell) continue;
    cell->zaznaczony = 1;
    // A cell listed twice would double its letter in the text that is compared with the words.
    if (!cell->jest()) listaZaznaczonych.push_back(cell);
  }
  return 0;
}

std::shared_ptr<TLitera> TZestaw::getByXY(int column, int row) {
  for (const auto& cell : listaLiter)
    if (cell->xSiatka == column && cell->ySiatka == row) return cell;
  return nullptr;
}

int TZestaw::draw(int alpha) {
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(alpha == -1 ? fade : static_cast<float>(alpha));
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  if (tlo) plat::drawImage(tlo, 400, 21);
  rysujPlansze();
  rysujWyrazy();
  // Drawn after the letters so that the strokes lie over them; it leaves the colour black, hence
  // the reset below.
  TLinia::drawAll();
  plat::setColor(255, 255, 255);
  if (rozwiazano) {
    const std::string caption =
        gazeta && gazeta->file ? GetTSCStringKey(gazeta->file, "gazeta::krzyzowka", "rozwiazane", 0)
                               : std::string();
    plat::setImageFont(fontTytulDuzy);
    const float x = static_cast<float>(350 - plat::textWidth(caption) / 2);
    plat::setColor(0, 0, 0);
    // Four black copies, each a pixel off diagonally, outline the caption; the red one follows so
    // that it lies on top.
    static constexpr int kShadow[4][2] = {{-1, 1}, {1, -1}, {1, 1}, {-1, -1}};
    for (const auto& o : kShadow)
      plat::drawText(caption, x + static_cast<float>(o[0]), static_cast<float>(290 + o[1]));
    plat::setColor(255, 0, 0);
    plat::drawText(caption, x, 290);
    plat::setColor(255, 255, 255);
  }
  return 0;
}

int TZestaw::rysujPlansze() {
  plat::setImageFont(fontTytul);
  return TLitera::drawAll(listaLiter);
}

int TZestaw::rysujWyrazy() {
  plat::setImageFont(font);
  const int n = static_cast<int>(listaWyrazow.size());
  const int c = n == 8 ? 330 : 350;
  int i = 0;
  for (const auto& w : listaWyrazow) {
    // Rows of 18 pixels centred on c: ten words span 260 to 440 around 350, eight span 258 to 402
    // around 330.
    const float top = static_cast<float>(c - 9 * n + 18 * i);
    plat::setColor(0, 0, 0);
    plat::drawText(w->txt, 560, top);
    if (w->byl) {
      const float width = static_cast<float>(plat::textWidth(w->txt));
      plat::setColor(255, 0, 0);
      plat::drawLine(561, top + 8, 560 + width - 2, top + 8);
      plat::drawLine(560, top + 9, 560 + width, top + 9);
      plat::drawLine(561, top + 10, 560 + width - 2, top + 10);
    }
    ++i;
  }
  return 0;
}
