// The newspaper's word-search screen: three boards laid over the open paper one at a time,
// page buttons between them, a hint and a close button that folds the paper too. It owns
// the word list the boards draw from.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

class TButton;
class TMenu;
class TZestaw;

class TKrzyzowka {
 public:
  // What start returns when the close button folded the puzzle and the paper.
  static constexpr int kZamknieto = 514;

  virtual ~TKrzyzowka() = default;

  std::shared_ptr<TMenu> butt;
  // start's answer when the paper stays open.
  int wynik = 0;
  // Levels 1, 2 and 3.
  std::array<std::shared_ptr<TZestaw>, 3> zestawy;
  // 1 while the close button's fade-out runs.
  int wychodzenie = 0;
  // The board in play; -1 while turning back from board 0 to the paper.
  int numer = 0;
  // What lies under the board in play: -1 the paper, else the board the last turn left.
  int strona = 0;
  int wyjdz = 0;
  std::shared_ptr<TButton> strona1L, strona1R;
  std::shared_ptr<TButton> strona2L, strona2R;
  std::shared_ptr<TButton> strona3L;

  // The word list, the boards, their background and the buttons.
  virtual int setup();
  // Tests for the trophy once a board is solved.
  virtual int wygrana();
  // The puzzle over `under` (-1 the paper) from board `first`; 514 when closed with the
  // paper, else wynik.
  virtual int start(int under, int first);
  virtual int _porada();
  virtual int update();
  virtual int poprzednia();
  virtual int nastepna();
  // The page turn's own fade.
  virtual int przejscie();
  virtual int draw();
};

// The words of a word file: lines cut at LF (text after the last one is not read),
// trimmed of characters up to 32 at both ends, a-z turned upper case, empty ones skipped.
std::list<std::string> wczytajSlowa(const std::string& path);

extern std::list<std::string> listaSlow;
extern std::shared_ptr<TKrzyzowka> krzyzowka;
