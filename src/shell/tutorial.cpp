#include "shell/tutorial.h"

std::list<std::shared_ptr<TTutorialTip>> listaPorad;
std::list<std::string> listaHintow;
std::shared_ptr<TTSCFile> plikTekstow;
std::shared_ptr<TTutorial> tutorial;

int TTutorial::setup() {
  // stand-in: the tutorial window's pictures and tips are not loaded
  return 0;
}
int TTutorialTip::setAll() {
  // stand-in: no tips exist to schedule
  return 0;
}

int TTutorial::start(int, const std::string&, const std::shared_ptr<TKucyk>&, int) {
  // stand-in: the tip window is not built yet
  return 0;
}
