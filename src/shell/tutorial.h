// The tutorial's numbered tips, its task hints and the tip window that shows one tip over
// the scene of the screen that opened it.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TTSCFile;
class TPanel;
class TMenu;
class TKucyk;

class TTutorialTip {
 public:
  virtual ~TTutorialTip() = default;
  int id = 0;
  std::string tekst;
  int typ = 0;
  std::string tytul;
  std::string fileName;
  std::string potwierdzenie;
  // Non-zero: the body text spans the whole window.
  int rozciagnij = 0;
  // Body font: 1 small, 2 normal, anything else the title font.
  int size = 0;
  int dzien = 0;
  // 1 once the tip window has opened this tip.
  int byla = 0;
  int byloPotwierdzenie = 0;
  int czas = 0;

  // The picture of the tip being shown, centred; null when that tip has none.
  static std::shared_ptr<plat::Image> img;

  // Loads this tip's picture into the class image (null when it names none).
  virtual int loadgfx();
  // The first tip with that id, or null.
  static std::shared_ptr<TTutorialTip> getByID(int id);
  // Every tip unshown (a new game, the tutorial farm loaded).
  static int setAll();
  // 1 while the tip exists and has not been shown.
  static int moznaWyswietlic(int id);
  // For the tutorial's gates: 1 when the tip has been shown or the file lacks it, so a
  // short file cannot stall a lesson.
  static int pokazana(int id);
};

class TTutorial {
 public:
  virtual ~TTutorial() = default;
  std::shared_ptr<TTutorialTip> porada;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  std::shared_ptr<plat::Image> listwa;
  int bylaPorada = 0;
  float fade = 0;
  float dFade = 0;
  // The place whose scene is drawn behind the window.
  std::string skad;
  // Millisecond clock after which the next firework burst may come.
  int czasik = 0;

  // Reads the tutorial text file of the language, the tips, the hints and the window's
  // frame, button and title bar.
  virtual int setup();
  virtual int draw();
  // Makes tip `id` the window's tip; a tip the file lacks leaves none.
  virtual int przygotuj(int id);
  // Shows tip `id` (-1: the top bar's remembered tip) over the place's scene until it is
  // closed and faded out; returns the tip, or null (and opens nothing) when there is none.
  virtual std::shared_ptr<TTutorialTip> start(int id, const std::string& place,
                                              const std::shared_ptr<TKucyk>& pony, int fireworks);
  // One burst when one is due: one at once, then at most one each 500 ms.
  virtual int odpalaj();
  // One step of the fade.
  virtual int update();

 protected:
  // One firework burst at the screen point.
  virtual void wystrzel(int x, int y);
};

extern std::list<std::shared_ptr<TTutorialTip>> listaPorad;
extern std::list<std::string> listaHintow;
// The tutorial's text file, kept for the pony creator's help texts; null until set up.
extern std::shared_ptr<TTSCFile> plikTekstow;
extern std::shared_ptr<TTutorial> tutorial;
