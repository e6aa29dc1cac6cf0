// The scenario chooser of a new game. So far: the scenario list and an empty set-up.
#pragma once
#include <list>
#include <memory>
#include <string>

class TScenario {
 public:
  virtual ~TScenario() = default;
  std::string plik;
  std::string tytul;
  std::string opis;
};

class TScenariusze {
 public:
  virtual ~TScenariusze() = default;
  virtual int setup();
  // The file name of the scenario picked, "" when none: no scenario screen yet.
  virtual std::string start();
  virtual int draw();
};

extern std::list<std::shared_ptr<TScenario>> listaScenariuszy;
extern std::shared_ptr<TScenariusze> scenariusze;
