// Two small yes/no windows over the main menu: the save question on quitting (TPytanie)
// and the new-game confirmation over the scenario choice (TPotwierdzenie). The caller
// makes a fresh window for each question; the window builds itself in its constructor.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TPanel;
class TMenu;

// The first answer of a yes/no window; later input is ignored while the window fades.
class TOdpowiedz {
 public:
  // -1 until answered, then 1 yes or 0 no.
  int answer = -1;
  // One frame's input: yes wins when both come in the same frame. True when this frame
  // gave the answer.
  bool take(bool yes, bool no);
  bool given() const { return answer >= 0; }
};

class TOknoTakNie {
 public:
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  // Title strip, shared with the building window.
  std::shared_ptr<plat::Image> listwa;
  std::string tekst;
  std::string tytul;
  // 1 while waiting, 0 once answered.
  float dFade = 0;
  float fade = 0;
  TOdpowiedz odpowiedz;

  TOknoTakNie(const char* titleKey, const char* textKey);
  virtual ~TOknoTakNie() = default;

  virtual int update();
  virtual int draw();
  // Runs until the window has faded out after its answer.
  virtual int start();
  // The yes/no window whose loop is running, if any.
  static TOknoTakNie* otwarte;

 protected:
  virtual void drawBehind();
  // The answer has just been given.
  virtual void onAnswer(int yes);
};

class TPytanie : public TOknoTakNie {
 public:
  TPytanie();
  // 0, or -1 when a yes could not save the game (the player was told).
  int start() override;

 protected:
  void onAnswer(int yes) override;

 private:
  int wynik_ = 0;
};

class TPotwierdzenie : public TOknoTakNie {
 public:
  TPotwierdzenie();
  // 1 yes, 0 no.
  int start() override;

 protected:
  void drawBehind() override;
};
