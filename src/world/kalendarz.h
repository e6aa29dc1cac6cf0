// The month calendar window: a grid of the month's days marked with their events, and the
// selected day's event, hour and, for a wedding, the couple.
#pragma once
#include <array>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TMenu;
class TPanel;

class TKalendarz {
 public:
  virtual ~TKalendarz() = default;
  // OK, id 1.
  std::shared_ptr<TMenu> butt;
  std::shared_ptr<TPanel> panelix;
  // Frame of the information column.
  std::shared_ptr<plat::Image> ramka;
  std::shared_ptr<plat::Image> listwa;
  // Event icons, element = event kind - 1.
  std::array<std::shared_ptr<plat::Image>, 4> ikonka;
  // The day field, borrowed from the building window; only element 0 is drawn.
  std::array<std::shared_ptr<plat::Image>, 2> pole;
  int wybrany = 0;
  // Calendar index of the selected day.
  int aktWybranyDzien = 0;
  // The scene behind the window.
  std::string miejsce;

  virtual int setup();
  // Runs until OK is pressed; returns at once in the tutorial game.
  virtual int start(const std::string& place);
  virtual int draw();
  // A wedding day's field at (x, y) of grid cell `cell` (1 to 42).
  virtual int drawSlub(int x, int y, int cell);
  // 1 when a wedding is planned on that day of the month.
  virtual int jestSlub(int day);

  // Size of a day field: the grid's step.
  int fieldWidth() const;
  int fieldHeight() const;
};

extern std::shared_ptr<TKalendarz> kalendarz;
