// The scenario chooser of a new game: a scrolling list of the language's scenarios on the
// left, the chosen one's title and description on the right, OK and Cancel below.
#pragma once
#include <list>
#include <memory>
#include <string>

#include "foundation/text/text_draw.h"

namespace plat {
class Image;
}
class TSuwak;
class TPanel;
class TMenu;

class TScenario {
 public:
  virtual ~TScenario() = default;
  // Relative to the list file's folder.
  std::string fileName;
  std::string tytul;
  std::string opis;
};

class TScenariusze {
 public:
  // Rows the list shows without a slider.
  static constexpr int kRows = 13;

  virtual ~TScenariusze() = default;

  // Only while the list is longer than kRows.
  std::shared_ptr<TSuwak> suwak;
  std::shared_ptr<TPanel> panelix;
  // OK (1) and Cancel (2).
  std::shared_ptr<TMenu> butt;
  // The building window's title bar.
  std::shared_ptr<plat::Image> listwa;
  std::string tytul;
  float fade = 0;
  float dFade = 0;
  // List number, from 1, of the top row.
  int nr = 0;
  // Null only while the list is empty.
  std::shared_ptr<TScenario> wybrany;

  virtual int setup();
  virtual int wczytajScenariusze();
  // The main menu behind, then the window; the list takes its hover and clicks here.
  virtual int draw();
  virtual int rysujScenariusze();
  virtual int wyswietl();
  virtual int update();
  // The chosen scenario's file name, "" when the player backs out.
  virtual std::string start();
  // Asks whether to drop the game in memory; 1 yes (a seam for tests).
  virtual int potwierdz();
};

// A list row's title: whole up to 240 pixels, else cut to fit with "...".
std::string scenarioRowTitle(const std::string& title, const TextMeasure& measure);

extern std::list<std::shared_ptr<TScenario>> listaScenariuszy;
extern std::shared_ptr<TScenariusze> scenariusze;
