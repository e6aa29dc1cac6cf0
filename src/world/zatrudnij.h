// The job application window over the newspaper, and the notice that congratulates a pony
// on its new job while the paper closes behind it.
#pragma once
#include <memory>
#include <string>

class TKucyk;
class TMenu;
class TPanel;

class TZatrudnij {
 public:
  virtual ~TZatrudnij() = default;

  std::shared_ptr<TPanel> panelix;
  // OK (1) and cancel (2).
  std::shared_ptr<TMenu> butt;
  // The refusal's reason or the acceptance; the pay and hours lines of an exact fit.
  std::string tekst;
  std::string tekst2;
  std::string tekst3;
  // 1 when OK hires.
  int moznaZatrudnic = 0;
  std::string miejsce;

  // A fresh frame and buttons in the short layout.
  virtual int setup();
  // Checks the place's pony against offer k (1 to 4) of the paper.
  virtual int getReady(int k);
  // 1 when the pony was hired.
  virtual int start(int k, const std::string& place);
  virtual int zgoda(int k);
  virtual int update();
  virtual int draw();
};

class TInfoZatrudnienia {
 public:
  // The frame and its OK button (1).
  TInfoZatrudnienia();
  virtual ~TInfoZatrudnienia() = default;

  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  float fade = 0;
  float dFade = 0;
  std::string tekst;
  std::string miejsce;

  virtual int stworzTekst(int tree, int level);
  // The notice for the job of the tree and level; the paper closes behind it.
  virtual int start(int tree, int level, const std::string& place);
  virtual int update();
  virtual int draw();
};

// The pony a newspaper window at the place concerns: the park's at "PARK", else the
// farm's selected one.
std::shared_ptr<TKucyk> kucykOkna(const std::string& place);

extern std::shared_ptr<TZatrudnij> zatrudnijKucyka;
