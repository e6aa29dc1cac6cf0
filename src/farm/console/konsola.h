// The developer console of the farm screen (debug options only): a white panel over the
// top of the screen with a command line and a log of its last 18 messages in colour.
#pragma once
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class ImageFont;
}
class TKucyk;

class TKonsola {
 public:
  static constexpr int kMaxLog = 18;
  static constexpr int kMaxLine = 50;

  TKonsola();
  virtual ~TKonsola() = default;

  // The command being typed.
  std::string wpis;
  int pokazuj = 0;
  // Cursor blink: counts to 1, then the cursor flips.
  float mig = 0;
  int kursorTak = 0;
  // Null when the font file cannot be loaded; the default font is used then.
  std::shared_ptr<plat::ImageFont> konsolaFont;

  // The toggle key, the cursor and the typing keys of one farm frame.
  virtual int update();
  // The panel, the command line and the log, when shown.
  virtual int draw();
  // Puts a line (colour tag first: E, P or G) at the top of the log and keeps the newest
  // kMaxLog lines.
  static int dopiszWpis(const std::string& line);
  virtual int wyslij(const std::string& text);
  virtual int show();
  virtual int hide();
  // Appends to the command line up to kMaxLine characters.
  virtual int dodaj(const std::string& text);
  // Runs the command line and empties it.
  virtual int enter();
  virtual int ustawDeszcz(const std::vector<std::string>& words);
  virtual std::string ustawCzas(const std::vector<std::string>& words);
  virtual std::string ustawDate(const std::vector<std::string>& words);
  virtual std::string zmienPozycje(const std::vector<std::string>& words);
};

// The console's log, newest first.
extern std::list<std::string> listaLog;
extern std::shared_ptr<TKonsola> konsola;

// Number (from 1) of the last pony of that exact name in listaKucykow; -1 for none.
int getKucykNrByName(const std::string& name);
// The pony of that number in listaKucykow, printing every name passed; null when none.
std::shared_ptr<TKucyk> getKucykByNr(int nr);
// 1 for a word of digits only (also empty) that fits an int.
int czyLiczba(const std::string& text);
