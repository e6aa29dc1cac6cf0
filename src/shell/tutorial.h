// The tutorial tip window, its tips and the task hints. So far: the lists, the tips'
// text file and an empty set-up.
#pragma once
#include <list>
#include <memory>
#include <string>

class TTSCFile;

class TTutorialTip {
 public:
  virtual ~TTutorialTip() = default;
  int id = 0;
  // Non-zero once the tip has been shown.
  int byla = 0;
  // The tip with that id, or null.
  static std::shared_ptr<TTutorialTip> getByID(int id);
  // Every tip unshown and scheduled anew (a new game); no tips exist yet.
  static int setAll();
};

class TKucyk;

class TTutorial {
 public:
  virtual ~TTutorial() = default;
  virtual int setup();
  // Shows tip `id` over the place (-1: the top bar's remembered tip).
  virtual int start(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony,
                    int fireworks);
};

extern std::list<std::shared_ptr<TTutorialTip>> listaPorad;

inline std::shared_ptr<TTutorialTip> TTutorialTip::getByID(int id) {
  for (const auto& t : listaPorad)
    if (t && t->id == id) return t;
  return nullptr;
}
extern std::list<std::string> listaHintow;
// The tutorial's text file; null until the tutorial is set up.
extern std::shared_ptr<TTSCFile> plikTekstow;
extern std::shared_ptr<TTutorial> tutorial;
