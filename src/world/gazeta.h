// The daily newspaper, its news templates, job offers and names. So far: the lists, the
// paper's offers, couple and forecast, the advertisement text and a set-up that loads the
// job offers.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

#include "world/kariera.h"

class TKucyk;

class TNews {
 public:
  virtual ~TNews() = default;
  std::string tytul;
  std::string tekst;
  std::string info;
};

// A contest's or race's result waiting for the next paper.
class TWynik {
 public:
  virtual ~TWynik() = default;
  // 0 beauty contest, 1 race.
  int rodzaj = 0;
  std::array<std::string, 4> miejsce;
};

class TGazeta {
 public:
  virtual ~TGazeta() = default;

  // The current paper's four job offers, and each one's career tree and level.
  std::list<std::shared_ptr<TOferta>> listaOfertPracy;
  std::array<int, 4> drzewo{};
  std::array<int, 4> stopien{};
  // The forecast: clouds and rain, their hours, lengths in game minutes and density.
  int czyChmurka = 0;
  int czyDeszcz = 0;
  int godzinaDeszczu = 0;
  int czasTrwania = 0;
  int godzinaChmur = 0;
  int czasChmur = 0;
  int gestoscChmur = 0;
  // The couple of the latest wedding party.
  std::shared_ptr<TKucyk> kuc1;
  std::shared_ptr<TKucyk> kuc2;
  // Papers made since start-up.
  int wydania = 0;
  // The result waiting for the next edition; null when none.
  std::shared_ptr<TWynik> wyniki;

  virtual int setup();
  // The newspaper's loop over the place.
  virtual int start(const std::string& place);
  // The day's newspaper (flag 1: a new game's first).
  virtual int wygeneruj(int flag);
  // The printed advertisement: the workplace, then the text's words with "#ST#", "#PE#"
  // and "#CZ#" replaced by the job's titles, pay and whole hours.
  virtual std::string przetworzTekst(const std::string& text,
                                     const std::shared_ptr<TOferta>& offer);
  // A name from the pool, refilled from listaImion when empty; "" without names.
  virtual std::string wylosujImie();
  virtual int oczyscImiona();
};

extern std::list<std::shared_ptr<TNews>> listaNewsow;
extern std::list<std::shared_ptr<TNews>> listaDzisiajKonkurs;
extern std::list<std::shared_ptr<TNews>> listaDzisiajWyscigi;
extern std::list<std::shared_ptr<TNews>> listaDzisiajKarty;
extern std::list<std::shared_ptr<TNews>> listaWynikowKonkurs;
extern std::list<std::shared_ptr<TNews>> listaWynikowWyscigi;
extern std::list<std::shared_ptr<TNews>> listaTekstowWeselnych;
extern std::list<std::string> listaImion;
extern std::shared_ptr<TGazeta> gazeta;
