// One pony's relationship record toward another pony: the level, the indicator that moves
// it, the stamps of the last acts and the insult flag; the level rule, the tests that gate
// the talk options and the outcome of a finished talk.
#pragma once
#include <list>
#include <memory>
#include <string>

class TKucyk;
class TTSCFile;

class TZnajomosc {
 public:
  virtual ~TZnajomosc() = default;
  float db = 0;
  // The other pony; the owner is whoever holds the record in its listaZnajomych.
  std::shared_ptr<TKucyk> kucyk;
  int rodzajZnajomosci = 0;
  // Effects of acts gather here; at +50 or -50 the level rule moves stan by one.
  float wskaznikStanu = 0;
  // 1 to 10 under the level rule; 10 is love.
  int stan = 5;
  // Game-minute stamps of the last acts; 0 never.
  int ostatniaPogawedka = 0;
  int ostatniDowcip = 0;
  int ostatniKomplement = 0;
  int ostatniPodarunek = 0;
  int ostatniaObraza = 0;
  int ostatniePrzeprosiny = 0;
  int ostatnieOswiadczyny = 0;
  int ostatniePocieszenie = 0;
  int ostatnieLove = 0;
  // 1 once the owner insulted the other and until it apologises.
  int obrazony = 0;
  int zakochany = 0;
  int ostatniaRozmowa = 0;
  int czasZlamanegoSerca = 0;

  // The outcome of a finished talk on this record; the owner and its own topic.
  virtual int rozmowa(TKucyk& owner, const std::string& topic);
  virtual int zadenNieJestWCiazy(const TKucyk& a, const TKucyk& b) const;
  virtual int dodajFascynacje(TKucyk& owner);
  // The value adjusted by the owner's illness, comfort and beauty.
  virtual int sprawdzChoroby(const TKucyk& owner, int value) const;
  virtual int dodajZlosc(TKucyk& owner);
  virtual int dodajMilosc(TKucyk& owner);
  // The emote (0 to 10) the owner's talk bubble shows; a heard joke is decided here.
  virtual int updateEmotyRozmowy(TKucyk& owner, const std::string& topic);
  // The level rule.
  virtual int update(TKucyk& owner);
  virtual int mozliwaPogawedka() const;
  virtual int mozliwyDowcip() const;
  virtual int mozliwePrzeprosiny() const;
  virtual int mozliwaGadkaOweselu(const TKucyk& a, const TKucyk& b) const;
  virtual int mozliwaObraza() const;
  virtual int mozliweOswiadczyny(const TKucyk& a, const TKucyk& b) const;
  virtual int mozliwyPrezent(const TKucyk& a) const;
  virtual int mozliwyKomplement(const TKucyk& a, const TKucyk& b) const;
  virtual int moznaPocieszyc(const TKucyk& a, const TKucyk& b) const;
  virtual int moznaUkochac(const TKucyk& a, const TKucyk& b) const;
  // Two adults of different sex, neither a stranger nor pregnant, at level 10.
  virtual int moznaMiecDzieci(const TKucyk& a, const TKucyk& b) const;

  // The first record in the owner's list about the other pony itself; null when none.
  static std::shared_ptr<TZnajomosc> getByKucyk(const TKucyk& owner, const TKucyk* other);

  // Writes the record's keys into the group ("kucId" first, then the numbers).
  int zapisz(const std::shared_ptr<TTSCFile>& file, const std::string& group) const;
  // A record from a group written by zapisz, every key read; null when "kucId" names no
  // pony of the game.
  static std::shared_ptr<TZnajomosc> wczytaj(const std::shared_ptr<TTSCFile>& file,
                                             const std::string& group);

  // Whether the owner's aspiration likes chat subject n (1 to 9).
  static bool lubiTemat(const TKucyk& owner, int n);
};
