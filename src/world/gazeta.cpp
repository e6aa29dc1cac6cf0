#include "world/gazeta.h"

std::list<std::shared_ptr<TNews>> listaNewsow;
std::list<std::shared_ptr<TNews>> listaDzisiajKonkurs;
std::list<std::shared_ptr<TNews>> listaDzisiajWyscigi;
std::list<std::shared_ptr<TNews>> listaDzisiajKarty;
std::list<std::shared_ptr<TNews>> listaWynikowKonkurs;
std::list<std::shared_ptr<TNews>> listaWynikowWyscigi;
std::list<std::shared_ptr<TNews>> listaTekstowWeselnych;
std::list<std::shared_ptr<TOferta>> listaZakladow;
std::list<std::string> listaImion;
std::shared_ptr<TGazeta> gazeta;

int TGazeta::setup() {
  // stand-in: the newspaper's pictures, templates and names are not loaded
  return 0;
}
int TGazeta::wygeneruj(int) {
  // stand-in: no newspaper is generated
  return 0;
}
