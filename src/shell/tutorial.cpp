#include "shell/tutorial.h"

std::list<std::shared_ptr<TTutorialTip>> listaPorad;
std::list<std::string> listaHintow;
std::shared_ptr<TTSCFile> plikTekstow;
std::shared_ptr<TTutorial> tutorial;

int TTutorial::setup() { return 0; }
int TTutorialTip::setAll() { return 0; }
