// What tests of whole catalogue runs share: the files a run reads, in their order, and a
// game folder to run in that leaves the game as it found it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/katalog.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "platform/fs.h"
#include "shell/user_folders.h"

inline const std::vector<std::string> kCataloguePaths = {
    "dane/lang/eng/rosliny.tsc",
    "dane/lang/eng/specPodlogi.tsc",
    "dane/lang/eng/zbieranie.tsc",
    "dane/lang/eng/dekoracje.tsc",
    "dane/lang/eng/sceneria.tsc",
    "dane/lang/eng/konstrukcje.tsc",
    "dane/lang/eng/plotki.tsc",
    "dane/plamy.tsc",
    "dane/trawy.tsc",
    "dane/podlogi.tsc",
    "dane/lang/eng/sprzet.tsc",
    "dane/lang/eng/stajnie.tsc",
};

inline void clearCatalogueLists() {
  listaRoslin.clear();
  listaChodnikow.clear();
  listaZbieractwa.clear();
  listaDekorow.clear();
  listaScenerii.clear();
  listaKonstrukcji.clear();
  listaPlotkow.clear();
  listaPlam.clear();
  listaTraw.clear();
  listaPodlog.clear();
  listaSpecjalnych.clear();
  listaStajni.clear();
}

// While it lives: `folder` is the current directory, the language "eng" and the farm a new
// one. Afterwards the folder, language and farm are put back and the lists emptied.
class InGameFolder {
 public:
  explicit InGameFolder(const std::string& folder) {
    entered = plat::changeDir(folder);
    lang = "eng";
    farma = std::make_shared<TFarma>();
  }
  ~InGameFolder() {
    plat::changeDir(cwd_);
    lang = lang_;
    farma = farm_;
    clearCatalogueLists();
  }
  InGameFolder(const InGameFolder&) = delete;
  InGameFolder& operator=(const InGameFolder&) = delete;

  bool entered = false;

 private:
  std::string cwd_ = plat::currentDir();
  std::string lang_ = lang;
  std::shared_ptr<TFarma> farm_ = farma;
};
