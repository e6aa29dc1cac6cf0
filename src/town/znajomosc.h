// One pony's acquaintance record of another pony: the other pony, the level and the
// stamps of what passed between them.
#pragma once
#include <list>
#include <memory>
#include <string>

class TKucyk;

class TZnajomosc {
 public:
  virtual ~TZnajomosc() = default;
  std::shared_ptr<TKucyk> kucyk;
  // 0 to 10; 10 is love.
  int stan = 5;
  // Progress toward the next level, -50 to 50.
  float wskaznikStanu = 0;
  // Game-minute stamps of the last chat, joke, compliment, gift, insult, apology,
  // proposal, comfort and love.
  int ostatniaPogawedka = 0;
  int ostatniDowcip = 0;
  int ostatniKomplement = 0;
  int ostatniPodarunek = 0;
  int ostatniaObraza = 0;
  int ostatniePrzeprosiny = 0;
  int ostatnieOswiadczyny = 0;
  int ostatniePocieszenie = 0;
  int ostatnieLove = 0;
  // 1 while offended.
  int obrazony = 0;
  int zakochany = 0;
  int ostatniaRozmowa = 0;
  int czasZlamanegoSerca = 0;
  float db = 0;
  int rodzajZnajomosci = 0;

  // The first record in the pony's list about the other pony itself; null when none.
  static std::shared_ptr<TZnajomosc> getByKucyk(const TKucyk& pony, const TKucyk* other);
  // The effect of a finished talk of that kind; pony owns the record.
  virtual int rozmowa(TKucyk& pony, const std::string& kind);
  // The picture (0 to 10) the pony's talk emote shows once the talking stops.
  virtual int updateEmotyRozmowy(TKucyk& pony, const std::string& kind);
};
