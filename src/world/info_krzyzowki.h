// The word search's small window: the hint behind the help button, the question a solved
// board asks (with its prize draw) and the draw's result, which may pay 200.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TMenu;
class TPanel;

class TInfoKrzyzowki {
 public:
  static constexpr int kWygrana = 4;
  static constexpr int kPrzegrana = 5;
  static constexpr int kPorada = 10;
  static constexpr int kNagroda = 200;

  // The frame, OK (1) and cancel (2).
  TInfoKrzyzowki();
  virtual ~TInfoKrzyzowki() = default;

  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  float fade = 0;
  float dFade = 0;
  std::string tresc;
  std::string tytul;
  std::shared_ptr<plat::Image> listwa;

  // Texts and buttons of the kind; a win pays as it is prepared.
  virtual int przygotuj(int kind);
  // Runs until faded out.
  virtual int start(int kind);
  // The prize draw behind a solved board's OK: one in five wins.
  virtual int check();
  virtual int draw();
  virtual int update();
};
