#include "world/gazeta.h"

#include "platform/random.h"

std::list<std::shared_ptr<TNews>> listaNewsow;
std::list<std::shared_ptr<TNews>> listaDzisiajKonkurs;
std::list<std::shared_ptr<TNews>> listaDzisiajWyscigi;
std::list<std::shared_ptr<TNews>> listaDzisiajKarty;
std::list<std::shared_ptr<TNews>> listaWynikowKonkurs;
std::list<std::shared_ptr<TNews>> listaWynikowWyscigi;
std::list<std::shared_ptr<TNews>> listaTekstowWeselnych;
std::list<std::string> listaImion;
std::shared_ptr<TGazeta> gazeta;

int TGazeta::setup() {
  // stand-in: the newspaper's pictures, templates, buttons, sounds and names are not
  // loaded; only the job offers are
  TOferta::loadAll();
  return 0;
}

int TGazeta::wygeneruj(int) {
  // stand-in: no items or offers are drawn; the paper is counted and carries its forecast
  ++wydania;
  czyDeszcz = plat::randInt(1, 2) == 1 ? 1 : 0;
  if (czyDeszcz != 0) {
    godzinaDeszczu = plat::randInt(1, 24);
    czasTrwania = plat::randInt(30, 240);
  }
  czyChmurka = plat::randInt(1, 2) == 1 ? 1 : 0;
  if (czyChmurka != 0) {
    godzinaChmur = plat::randInt(1, 24);
    czasChmur = plat::randInt(30, 240);
    gestoscChmur = plat::randInt(2, 6);
  }
  return 0;
}

std::string TGazeta::przetworzTekst(const std::string& text,
                                    const std::shared_ptr<TOferta>& offer) {
  if (!offer) return text;
  std::string out = offer->zaklad;
  auto job = TZawod::getByStopien(offer->galaz, offer->stopien);
  std::size_t from = 0;
  for (;;) {
    const std::size_t end = text.find(' ', from);
    const std::string word = text.substr(from, end == std::string::npos ? end : end - from);
    if (word == "#ST#") {
      const std::string titles = job ? job->tytulK + "/" + job->tytulM : "/";
      out += titles + " ";
      offer->tytul = titles;
    } else if (word == "#PE#") {
      out += std::to_string(job ? job->pensja : 0) + "$ ";
    } else if (word == "#CZ#") {
      out += std::to_string(job ? job->czasPracy / 60 : 0) + " ";
    } else {
      out += word + " ";
    }
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return out;
}

int TGazeta::start(const std::string&) {
  // stand-in: the newspaper screen is not built yet
  return 0;
}

std::string TGazeta::wylosujImie() {
  // stand-in: the paper keeps no pool of names yet
  return "";
}

int TGazeta::oczyscImiona() {
  // stand-in: the paper keeps no pool of names yet
  return 0;
}
