#include "world/kariera.h"

#include "economy/list_length.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_missing.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "shell/user_folders.h"

std::list<std::shared_ptr<TZawod>> listaZawodow;
std::list<std::shared_ptr<TOferta>> listaZakladow;
int TZawod::maxDrzew = 0;
std::shared_ptr<TTSCFile> TOferta::file;

namespace {

int karieraNumber(const TSCFilePtr& f, const std::string& group, const std::string& key) {
  return plat::trunc32(GetTSCNumberKey(f, group, key, 0));
}

std::string tree(int t) { return "kariera::zawod" + std::to_string(t); }

// Levels of a tree: each tree gives this many jobs, each workplace this many offers.
constexpr int kKarieraLevels = 5;

// Trees 1 to the count; a missing tree reads as empty. The count is cut where the job
// list would pass the most entries a list holds.
int trees(const TSCFilePtr& f) {
  return listCount(f, sciezkaKariery(), "kariera", "ilosc", kMaxListEntries / kKarieraLevels);
}

}  // namespace

std::string sciezkaKariery() { return "dane/lang/" + lang + "/kariera.tsc"; }

std::string jobTitles(const TZawod& job) { return job.tytulK + "/" + job.tytulM; }

std::string payText(int pay) { return std::to_string(pay) + "$"; }

int TZawod::load() {
  auto f = CreateTSCFile();
  LoadTSCFile(f, sciezkaKariery());
  const MissingKeyLines capped(f, sciezkaKariery());
  maxDrzew = trees(f);
  for (int t = 1; t <= maxDrzew; ++t) {
    const std::string g = tree(t);
    for (int s = 1; s <= kKarieraLevels; ++s) {
      auto z = std::make_shared<TZawod>();
      const std::string n = std::to_string(s);
      z->id = karieraNumber(f, g, "id" + n + "id");
      z->tytulK = GetTSCStringKey(f, g, "stopien" + n + "K", 0);
      z->tytulM = GetTSCStringKey(f, g, "stopien" + n + "M", 0);
      z->stopien = s;
      z->nrDrzewa = t;
      z->pensja = karieraNumber(f, g, "pensja" + n);
      // Hours in the file, minutes in the game: 7.5 is 450.
      z->czasPracy = plat::trunc32(static_cast<double>(GetTSCNumberKey(f, g, "czas" + n, 0)) * 60);
      z->godzina = karieraNumber(f, g, "godzina" + n);
      if (s < kKarieraLevels) z->awans = karieraNumber(f, g, "awans" + n);
      listaZawodow.push_back(z);
    }
  }
  return 0;
}

std::shared_ptr<TZawod> TZawod::getById(int id) {
  for (const auto& z : listaZawodow)
    if (z && z->id == id) return z;
  return nullptr;
}

std::shared_ptr<TZawod> TZawod::getByStopien(int tree, int level) {
  for (const auto& z : listaZawodow)
    if (z && z->nrDrzewa == tree && z->stopien == level) return z;
  return nullptr;
}

int TOferta::loadAll() {
  file = CreateTSCFile();
  LoadTSCFile(file, sciezkaKariery());
  const MissingKeyLines capped(file, sciezkaKariery());
  const ListReading reading(file);
  const int n = trees(file);
  int id = 1;
  for (int g = 1; g <= n; ++g) {
    // The offers of all trees together stay within the most entries a list holds.
    const int room = (kMaxListEntries - (id - 1)) / kKarieraLevels;
    const int places = listCount(file, sciezkaKariery(), tree(g), "iloscZakladow", room);
    for (int k = 1; k <= places; ++k) {
      const std::string name = GetTSCStringKey(file, tree(g), "zaklad" + std::to_string(k), 0);
      for (int s = 1; s <= kKarieraLevels; ++s) {
        auto o = std::make_shared<TOferta>();
        o->id = id++;
        o->galaz = g;
        o->stopien = s;
        o->zaklad = name;
        listaZakladow.push_back(o);
      }
    }
  }
  return 0;
}

std::shared_ptr<TZawod> wylosujZawod() {
  const int t = plat::randInt(1, TZawod::maxDrzew);
  return TZawod::getByStopien(t, 1);
}
