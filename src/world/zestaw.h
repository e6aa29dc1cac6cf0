// One board of the word search: a square grid of letters hiding words from the word list,
// the list beside it, the player's drag over the letters and red strokes over the words
// found; with its letter cells and strokes.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

#include "world/wpis.h"

namespace plat {
class Image;
}

// One letter cell of a board.
class TLitera {
 public:
  virtual ~TLitera() = default;
  std::string l;
  // Top-left of the letter's text, so that it is centred on the cell.
  int x = 0, y = 0;
  // 1 while the cell belongs to the selection.
  int zaznaczony = 0;
  int xSiatka = 0, ySiatka = 0;
  // Top-left of an "A"-sized box centred on the cell: the anchor of the highlight and the
  // strokes.
  int xl = 0, yl = 0;

  virtual int draw();
  // Itself while the left button is held over its 16-pixel box.
  virtual TLitera* update();
  // 1 when the board in play already has it in its selection.
  virtual int jest();

  // The first cell of the list under the held left button, else null.
  static std::shared_ptr<TLitera> updateAll(const std::list<std::shared_ptr<TLitera>>& list);
  static int drawAll(const std::list<std::shared_ptr<TLitera>>& list);
  // A cell centred on (cx, cy), appended to the list; sized in the default font.
  static int dodaj(std::list<std::shared_ptr<TLitera>>& list, const std::string& letter, int cx,
                   int cy, int column, int row);
};

// A red stroke over a found word.
class TLinia {
 public:
  virtual ~TLinia() = default;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  // Appended to the strokes of the board in play.
  static int Create(int x1, int y1, int x2, int y2);
  // The strokes of the board in play.
  static int drawAll();
  // Three one-pixel lines side by side.
  virtual int draw();
};

class TZestaw {
 public:
  static constexpr int kMaxGrid = 30;
  // Conflicting cells after which a word is given up.
  static constexpr int kConflicts = 100;
  // Failed placements after which a deal fills its missing words with empty texts.
  static constexpr int kFailedDraws = 100;

  virtual ~TZestaw() = default;

  int rozwiazano = 0;
  // 1 once this deal's win was announced.
  int byly = 0;
  // Highest column and row index.
  int rX = 0, rY = 0;
  // Words this deal may still draw.
  std::list<std::string> _lista;
  // The hidden words, in ascending order.
  std::list<std::shared_ptr<TWpis>> listaWyrazow;
  // One cell per grid cell, row by row.
  std::list<std::shared_ptr<TLitera>> listaLiter;
  std::list<std::shared_ptr<TLinia>> listaLini;
  // The selection, from the drag's first cell on.
  std::list<std::shared_ptr<TLitera>> listaZaznaczonych;
  // [row][column]; "=" marks a cell no word has taken during a deal.
  std::array<std::array<std::string, kMaxGrid>, kMaxGrid> plansza;
  float fade = 0;
  float dFade = 0;
  // The drag's first cell and the cell under the pointer on a straight line from it.
  std::shared_ptr<TLitera> litera1;
  std::shared_ptr<TLitera> litera2;
  // 1 down and right; 2 and 3 also down-right diagonals.
  int poziom = 0;
  // Deals so far; a check that sees it change stops (minutes past midnight deal anew).
  int rozdanie = 0;

  // Background of every board: the paper's first page, handle at its top centre.
  static std::shared_ptr<plat::Image> tlo;

  virtual std::string wylosujLiterke();
  // Deals `words` words on a grid of columns x rows highest indices (13 to 29).
  virtual int init(int words, int columns, int rows, int level);
  virtual int sortujWyrazy();
  virtual std::string wylosujSlowo();
  // 1 when placed; 0 when given up, the grid unchanged.
  virtual int umiescSlowo(const std::string& word);
  virtual int fadeUpdate();
  // One frame of play: the fade, the drag, the check on release.
  virtual int update();
  virtual int IleOdkrytych();
  virtual int sprawdzZaznaczone();
  virtual int sprawdzGre();
  virtual int wygrana();
  virtual int umiescLinie(int x1, int y1, int x2, int y2);
  // The selection from litera1 to litera2.
  virtual int sprawdz();
  // 1 when litera1 and litera2 lie on one of the eight straight lines.
  virtual int krotnosc();
  virtual int odznaczWszystkie();
  virtual int zaznaczNaTrasie(int column, int row, int stepX, int stepY, int steps);
  virtual std::shared_ptr<TLitera> getByXY(int column, int row);
  // alpha -1: the board's own fade.
  virtual int draw(int alpha);
  virtual int rysujPlansze();
  virtual int rysujWyrazy();

 private:
  // Whether a word of `length` characters fits the grid in the direction.
  bool miesci(int length, int direction) const;
};

// Characters of a UTF-8 text, one string each.
std::list<std::string> litery(const std::string& word);
