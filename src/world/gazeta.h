// The daily newspaper, its news templates, job offers and names. So far: the lists and
// an empty set-up.
#pragma once
#include <list>
#include <memory>
#include <string>

class TNews {
 public:
  virtual ~TNews() = default;
  std::string tytul;
  std::string tekst;
  std::string info;
};

class TOferta {
 public:
  virtual ~TOferta() = default;
  int id = 0;
};

class TGazeta {
 public:
  virtual ~TGazeta() = default;
  virtual int setup();
  // The day's newspaper (flag 1: a new game's first); nothing is generated yet.
  virtual int wygeneruj(int flag);
};

extern std::list<std::shared_ptr<TNews>> listaNewsow;
extern std::list<std::shared_ptr<TNews>> listaDzisiajKonkurs;
extern std::list<std::shared_ptr<TNews>> listaDzisiajWyscigi;
extern std::list<std::shared_ptr<TNews>> listaDzisiajKarty;
extern std::list<std::shared_ptr<TNews>> listaWynikowKonkurs;
extern std::list<std::shared_ptr<TNews>> listaWynikowWyscigi;
extern std::list<std::shared_ptr<TNews>> listaTekstowWeselnych;
extern std::list<std::shared_ptr<TOferta>> listaZakladow;
extern std::list<std::string> listaImion;
extern std::shared_ptr<TGazeta> gazeta;
