// The job catalogue: career trees of five levels, one job per level, and the workplaces'
// job offers, both read from the language's kariera.tsc at start-up.
#pragma once
#include <list>
#include <memory>
#include <string>

class TTSCFile;

class TZawod {
 public:
  virtual ~TZawod() = default;
  // Identity from the file; saved games and scenarios keep a pony's job by it.
  int id = 0;
  // Titles for a mare ("K") and a stallion ("M").
  std::string tytulK;
  std::string tytulM;
  // Pay per shift.
  int pensja = 0;
  // Shift length in game minutes.
  int czasPracy = 0;
  int stopien = 0;
  int nrDrzewa = 0;
  int awans = 0;
  int godzina = 0;

  // Number of career trees; 0 until the catalogue is loaded.
  static int maxDrzew;

  static int load();
  static std::shared_ptr<TZawod> getById(int id);
  static std::shared_ptr<TZawod> getByStopien(int tree, int level);
};

// One workplace of a tree at one level.
class TOferta {
 public:
  virtual ~TOferta() = default;
  int galaz = 0;
  int stopien = 0;
  // Running number from 1 over the whole catalogue.
  int id = 0;
  std::string zaklad;
  // The advertisement and the job's two titles; filled by the newspaper.
  std::string tekst;
  std::string tytul;

  // The loaded catalogue file, kept for the advertisement texts.
  static std::shared_ptr<TTSCFile> file;

  static int loadAll();
};

// The titles an advertisement names: the mare's and the stallion's joined by "/", the
// mare's first.
std::string jobTitles(const TZawod& job);
// Pay written as the paper writes it: the amount, then the sign ("60$").
std::string payText(int pay);

// A level-1 job of a random tree, or null with an empty catalogue.
std::shared_ptr<TZawod> wylosujZawod();
// "dane/lang/<lang>/kariera.tsc"
std::string sciezkaKariery();

extern std::list<std::shared_ptr<TZawod>> listaZawodow;
extern std::list<std::shared_ptr<TOferta>> listaZakladow;
