// Random events: the records read from the language's zadania.tsc with their condition and
// effect scripts, and the scheduler that runs one every two to four game days and shows
// it in a small window over the scene where the clock ticked.
#pragma once
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Image;
}
class TEntity;
class TKucyk;
class TMenu;
class TPanel;

class TZdazenie {
 public:
  virtual ~TZdazenie() = default;

  // Loaded with the event; no window draws it.
  std::shared_ptr<plat::Image> img;
  std::string name;
  // The text, with name placeholders the window fills in.
  std::string tekst;
  // Condition and effect script: words separated by single spaces.
  std::string warunek;
  std::string wykonanie;
  // Not read: every event is equally likely.
  int szansa = 0;
  int id = 0;

  // The event window's title.
  static std::string tytul;
  // Game minute at which the next random event falls due.
  static int czas;

  // Appends every event of "dane/lang/<lang>/zadania.tsc" to listaZdazen.
  static int loadAll();
  // The first event with that id, or null.
  static std::shared_ptr<TZdazenie> getById(int id);
  // The n-th string counting from 1; empty outside the list.
  std::string getTxt(const std::vector<std::string>& list, int n) const;
  // 1 when the condition holds at the place now (only from 6:00 to 20:59).
  virtual int spelniaWarunek(const std::string& place);
  // Runs the effect script when the condition holds; 1 then, else 0 and nothing changes.
  virtual int wykonaj(const std::string& place);
};

class TZdazeniaLosowe {
 public:
  virtual ~TZdazeniaLosowe() = default;

  std::shared_ptr<TPanel> panelix;
  // The OK button, id 1.
  std::shared_ptr<TMenu> butt;
  std::string tytul;
  std::string tresc;
  // The OK button's alpha and its target.
  float fade = 0;
  float dFade = 0;
  int etap = 0;
  // The scene behind the window: where the clock ticked.
  std::string miejsce;
  // Number of the next random event.
  int nastepny = 0;
  // The pony the event is about.
  std::shared_ptr<TKucyk> kucyk;
  std::shared_ptr<TEntity> mesh;
  std::shared_ptr<TEntity> wlosy;
  std::shared_ptr<TEntity> okulary;
  // The event being run, or the last one run.
  std::shared_ptr<TZdazenie> zdazenie;
  std::shared_ptr<plat::Image> listwa;
  // Name and text as the window shows them.
  std::string _name;
  std::string _tekst;

  // Loads the events, builds the window and draws a first schedule.
  virtual int setup();
  // The next event: due 2800 to 5760 game minutes from now, its number drawn from 1 to
  // the number of events.
  virtual int wylosuj();
  // Looks the event up, draws the next schedule, then runs the event when its condition
  // holds; 1 when it ran.
  virtual int przygotuj(int number);
  virtual std::string przetworzZmienne(const std::string& text);
  // Event `number` for the pony at the place, with its window when it ran; schedules the
  // next event either way.
  virtual int start(int number, const std::string& place, const std::shared_ptr<TKucyk>& pony);
  virtual int update();
  virtual int draw();
};

// True for a word that a condition, or an effect script, acts on.
bool znanyWarunek(const std::string& word);
bool znaneSlowoSkryptu(const std::string& word);

extern std::list<std::shared_ptr<TZdazenie>> listaZdazen;
extern std::shared_ptr<TZdazeniaLosowe> zdazenia;
