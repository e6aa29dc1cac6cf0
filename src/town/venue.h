// What the town's venue windows share: the head of a window (frame, title strip, title),
// the fade step, the three priced rows of the list venues with their slider, and the small
// result window that ends a visit. Every venue window is drawn over the town map.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/list_length.h"
#include "foundation/tsc/tsc_missing.h"

namespace plat {
class Image;
}
class TKucyk;
class TMenu;
class TPanel;
class TSuwak;
class TTSCFile;

// One entry of a priced list: a dish, a cafe item or a medicine.
class TUsluga {
 public:
  virtual ~TUsluga() = default;
  std::string tytul;
  std::string opis;
  int cena = 0;
  // Kept from the file; nothing reads it.
  int id = 0;
  std::string tekst1;
  std::string tekst2;
};

namespace venue {

// One fade step toward target, then alpha is kept within 0..1.
void fade(float& alpha, float target, float step);
// The frame and the strip centred on (400, stripY) at the current alpha, then the title in
// the big title font centred on x 400 with its top at titleY.
void drawHead(TPanel* frame, const std::shared_ptr<plat::Image>& strip, int stripY,
              const std::string& title, int titleY);
// The text of Teksty group "teksty::miejsca::<place>".
std::string placeText(const std::string& place, const std::string& key);
// Title, description, price, texts and id of an entry's group.
void readEntry(const std::shared_ptr<TTSCFile>& file, const std::string& group, TUsluga& u);
// A list's entries for the rows, in order.
template <class List>
std::vector<const TUsluga*> entries(const List& list) {
  std::vector<const TUsluga*> out;
  for (const auto& e : list) out.push_back(e.get());
  return out;
}
// A file of the current language's folder, read; while it lives its missing-key lines are
// capped, and the count of the rest is printed as it ends.
struct LanguageFile {
  explicit LanguageFile(const std::string& name);
  std::string path;
  std::shared_ptr<TTSCFile> file;
  MissingKeyLines capped;
  // The lists read while it lives share the file's budget.
  ListReading reading;
  // The count `key` of `group`, cut to the most entries a list holds. An entry missing
  // from the file reads as its missing keys do: empty and free.
  int listed(const std::string& group, const std::string& key) const;
};
// The title of the town place with that id; empty when the place list has none.
std::string placeTitle(int id);
// Each candidate draws 1..6 in turn; the last one drawing 2 is met (null when none).
std::shared_ptr<TKucyk> meetStranger(const TKucyk& pony, const std::string& place);

// The three visible rows of a priced list from entry `first` (1-based), the way the
// restaurant, the cafe and the pharmacy draw them: red when dearer than the cash, grey
// under the pointer, yellow when chosen. Only an `active` list takes the pointer: a click
// on an affordable row chooses it and a click on the chosen row asks to buy it.
struct Rows {
  int onOver = 0;
  int clicked = 0;
  bool buy = false;
};
Rows drawRows(const std::vector<const TUsluga*>& items, int first, int& chosen, bool active,
              bool clickSound);

// A list venue's window: the frame, the strip, the title and the line under it, three rows
// with the slider, cancel (1) and OK (2, shown while a row is chosen).
class ListWindow {
 public:
  virtual ~ListWindow() = default;
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<TPanel> Panelix;
  std::string tekst;
  float alpha = 0;
  float dAlpha = 0;
  std::shared_ptr<TMenu> butt;
  std::shared_ptr<TSuwak> suwaczek;
  std::string title;
  std::string tekscior;
  int onOver = 0;
  int clicked = 0;
  int wybranaUsluga = 0;
  // This frame's command: 0 none, 1 cancel, 2 buy.
  int wybor = 0;
  int koniec = 0;

  virtual int wybrano();

 protected:
  // The frame, the strip, the buttons and the slider of `steps` steps.
  void build(int cancelX, int steps);
  // Title, line under it and the count of the file's top group.
  int readHead(const venue::LanguageFile& file, const std::string& group);
  // Fade, OK shown while a row is chosen, the slider's first row.
  void step(float fadeStep, int& first);
  // Town map, window and rows; the rows answer only while `active` and the window is not
  // closing.
  void drawWindow(const std::vector<const TUsluga*>& items, int first, bool active,
                  bool rowSound);
  // The loop: cancel keeps the town map open, buy runs `buy` (the result window). Rows and
  // buttons do nothing while the window closes.
  enum class Sound { None, Menu, Any };
  void run(Sound sound, bool queueFarm);
  virtual int update() = 0;
  virtual void drawOwn() = 0;
  virtual void buy() = 0;
};

// A picture venue's window (library, skate park, disco, playground): the frame, the strip,
// the title, a text addressed to the pony, the picture and OK (2), with cancel (1) where
// the venue has one. OK and Escape close it; a visit runs its result window first.
class PictureWindow {
 public:
  virtual ~PictureWindow() = default;
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<plat::Image> obr;
  std::shared_ptr<TPanel> Panelix;
  std::string tekst;
  float alpha = 0;
  float dAlpha = 0;
  std::shared_ptr<TMenu> butt;
  std::string title;

  virtual int update() = 0;
  virtual int draw();

 protected:
  // Every picture window drops the input struck before it opened (modal::dropEarlierInput).
  struct Loop {
    bool clickSound = true;
    bool screenshot = true;
  };
  // The frame, OK, the picture; cancel at cancelX when not 0.
  void build(const char* picture, int cancelX = 0);
  // Title of the place, text of the pony's age, then the loop; returns the button that
  // closed the window (1 cancel, 2 OK, 0 Escape).
  int run(int placeId, const std::string& text, const Loop& loop);
  // OK for the selected pony: runs the visit's result window when the pony may go.
  virtual void visit() = 0;
  int tekstWidth = 450;
};

// The small window that ends a visit: a 300-wide frame centred on the screen, the text
// from (250, 235) and one OK button (id 1). Runs until it has faded out after OK.
class ResultWindow {
 public:
  ResultWindow(int okY, int height = 120);
  virtual ~ResultWindow() = default;
  std::shared_ptr<TMenu> butt;
  std::shared_ptr<TPanel> panelix;
  float alpha = 0;
  float dAlpha = 0;
  std::string tekst;
  // Top of the text.
  int tekstY = 235;

 protected:
  // Moves the OK button (a meeting makes the frame taller).
  void moveOk(int y);
  // The loop; `ok` runs on each click of OK, with dAlpha still 1 on the first.
  int run(bool clickSound);
 public:
  virtual int update() = 0;
  // The window behind, then this one.
  virtual int draw();

 protected:
  virtual void drawBehind() = 0;
  virtual void ok() = 0;
  // The frame, the text and the button at the window's alpha.
  void drawBox();
  // The venue window behind follows this one's fade: by `step` toward its target, stopping
  // on the target when `stop` (else left unclamped for its own loop to clamp).
  static void follow(float& behindAlpha, float behindTarget, float step, bool stop);
  // The text as drawn: tekst, after the selected pony's name when `withName`.
  std::string napis() const;
  bool withName = false;
  // Extra lines below the text; drawn after it.
  virtual void drawExtra() {}
};

// A result window that may introduce a stranger at the venue: the frame grows to 170 at
// y 215, OK moves down, and a yellow line names the pony met.
class MeetingWindow : public ResultWindow {
 public:
  using ResultWindow::ResultWindow;
  std::string tekstDodatkowy;
  std::shared_ptr<TKucyk> poznany;

 protected:
  // Draws the candidates at the place; on a meeting both ponies get to know each other.
  void meet(const std::shared_ptr<TKucyk>& pony, const std::string& place, int okY,
            const std::string& textKey);
  void drawExtra() override;
};

}  // namespace venue
