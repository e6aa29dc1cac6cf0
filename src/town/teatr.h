// The theatre: its repertoire in four categories, today's four shows from the calendar,
// the window in which the farm's selected pony picks one (alone or with a friend) and the
// result window that records the visit.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

#include "town/venue.h"

namespace plat {
class Image;
}
class TKucyk;
class TMenu;
class TPanel;

class TSpektakl {
 public:
  virtual ~TSpektakl() = default;
  int id = 0;
  // Category digit, "-" and id: "3-7" is the comedy with id 7.
  std::string UID;
  std::string tytul;
  int radocha = 0;
  // Ticket price for one.
  int cena = 0;
  int rodzaj = 0;

  // The first show of the list with that id; null when none.
  static std::shared_ptr<TSpektakl> getById(const std::list<std::shared_ptr<TSpektakl>>& list,
                                            int id);
  // The show a saved key names: its first character the category (1 to 4), the number
  // from its third character on; null when none.
  static std::shared_ptr<TSpektakl> getByUID(const std::string& uid);
};

class TTeatr {
 public:
  virtual ~TTeatr() = default;
  std::shared_ptr<TSpektakl> sp;
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<TPanel> Panelix;
  std::string tekst;
  float alpha = 0;
  float dAlpha = 0;
  // Cancel (1) and OK (2).
  std::shared_ptr<TMenu> butt;
  std::string title;
  std::string tekscior;
  int onOver = 0;
  int clicked = 0;
  // Chosen row, the category 1 to 4; 0 none.
  int wybrany = 0;
  int koniec = 0;
  // This frame's command: 0 none, 1 cancel, 2 confirm.
  int wybor = 0;
  // Persons paying: 2 with a friend.
  int mnoznik = 1;
  // Titles of the four show categories.
  std::string tytul1, tytul2, tytul3, tytul4;
  // Today's show of each category; null when the day names a show the list lacks.
  std::shared_ptr<TSpektakl> spektakl1, spektakl2, spektakl3, spektakl4;

  virtual int setupObj();
  // Today's four shows, one per category, from the calendar.
  virtual int przygotujSpektakle();
  virtual int setup();
  // The theatre for the farm's selected pony, with a partner or alone.
  virtual int start(const std::shared_ptr<TKucyk>& partner);
  // Happiness from the chosen show, and with a friend the pony's regard for the friend.
  virtual int sprawdzPartnera(const std::shared_ptr<TKucyk>& partner);
  virtual int update();
  virtual int draw();
  virtual int wybrano();
  virtual int rysujSpektakle();

  // The show of category k (1 to 4) for today.
  std::shared_ptr<TSpektakl> spektakl(int k) const;
  // Today's id of category k in the calendar; 0 without a calendar.
  static int dzisiejszeId(int k);
};

// Records the show on the pony's seen list and sends it away for two hours; OK puts it
// at the theatre.
class TInfoTeatru : public venue::ResultWindow {
 public:
  TInfoTeatru() : venue::ResultWindow(310) {}
  std::shared_ptr<TSpektakl> sp;
  int wybor = 0;
  int koniec = 0;

  virtual int sprawdzSpektakl();
  virtual int start(const std::list<std::shared_ptr<TSpektakl>>& list, int id);
  int update() override;

 protected:
  void drawBehind() override;
  void ok() override;
};

extern std::list<std::shared_ptr<TSpektakl>> spektakleRodzinne;
extern std::list<std::shared_ptr<TSpektakl>> sztukiTeatralne;
extern std::list<std::shared_ptr<TSpektakl>> komedie;
extern std::list<std::shared_ptr<TSpektakl>> dramaty;
extern std::shared_ptr<TTeatr> teatr;
