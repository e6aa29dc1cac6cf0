// The theatre venue and its shows by category. So far: the show lists and empty set-ups.
#pragma once
#include <list>
#include <memory>
#include <string>

class TKucyk;

class TSpektakl {
 public:
  virtual ~TSpektakl() = default;
  int id = 0;
  std::string UID;
  std::string tytul;
  int radocha = 0;
  // Ticket price.
  int cena = 0;
  // Category 1 to 4.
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
  // Titles of the four show categories.
  std::string tytul1, tytul2, tytul3, tytul4;

  virtual int setup();
  // The theatre for the farm's selected pony, with a partner or alone.
  virtual int start(const std::shared_ptr<TKucyk>& partner);
  virtual int setupObj();
  // Today's four shows, one per category, from the calendar.
  virtual int przygotujSpektakle();
};

extern std::list<std::shared_ptr<TSpektakl>> spektakleRodzinne;
extern std::list<std::shared_ptr<TSpektakl>> sztukiTeatralne;
extern std::list<std::shared_ptr<TSpektakl>> komedie;
extern std::list<std::shared_ptr<TSpektakl>> dramaty;
extern std::shared_ptr<TTeatr> teatr;
