// The daily newspaper: its news templates and names, each day's edition (items, job
// offers, forecast, the word-search deal), and the reading screen with its two pages.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

#include "world/kariera.h"

namespace plat {
class Image;
class Sound;
}  // namespace plat
class TKucyk;
class TMenu;
class TStrzalka;
class TTSCFile;

// A news item of the paper, or a template it is drawn from.
class TNews {
 public:
  virtual ~TNews() = default;
  std::string tytul;
  std::string tresc;
  std::string info;
  // A result item's kind (TWynik::rodzaj); 0 otherwise.
  int rodzaj = 0;
  // A result item's names on places 1 to 4; empty otherwise.
  std::array<std::string, 4> miejsce;
};

// A contest's or race's result waiting for the next paper.
class TWynik {
 public:
  virtual ~TWynik() = default;
  // 0 beauty contest, 1 race.
  int rodzaj = 0;
  std::array<std::string, 4> miejsce;
};

class TGazeta {
 public:
  virtual ~TGazeta() = default;

  // Weather icons: 0 clouds, 1 rain, 2 sun; pages 0 and 1.
  std::array<std::shared_ptr<plat::Image>, 3> imgPogody;
  std::array<std::shared_ptr<plat::Image>, 2> img;
  // The edition: its items in page order and its four job offers.
  std::list<std::shared_ptr<TNews>> listaInformacji;
  std::list<std::shared_ptr<TOferta>> listaOfertPracy;
  int aktStrona = 0;
  // The loaded gazeta.tsc; the word search reads its texts from it too.
  std::shared_ptr<TTSCFile> file;
  // The forecast: clouds and rain, their hours, lengths in game minutes and density.
  int czyChmurka = 0;
  int czyDeszcz = 0;
  int godzinaDeszczu = 0;
  int czasTrwania = 0;
  int godzinaChmur = 0;
  int czasChmur = 0;
  int gestoscChmur = 0;
  // The densest sky a paper forecasts.
  static constexpr int kMaxDensity = 6;
  std::shared_ptr<TMenu> butt;
  // The result waiting for the next edition; null when none.
  std::shared_ptr<TWynik> wyniki;
  // The couple of the latest wedding party.
  std::shared_ptr<TKucyk> kuc1;
  std::shared_ptr<TKucyk> kuc2;
  // The pony the paper is read for.
  std::shared_ptr<TKucyk> kucyk;
  // Veil over the scene, the pages' scale and centre y, the second page's opacity, each
  // with the value it moves toward.
  float fade = 0;
  float dFade = 0;
  float s = 0;
  float dScale = 0;
  float y = 0;
  float dy = 0;
  float stronaA = 0;
  float stronadA = 0;
  // The scene behind: "FARMA", "PARK" or "WESELE".
  std::string miejsce;
  // Career tree and level of offers 1 to 4.
  std::array<int, 4> drzewo{};
  std::array<int, 4> stopien{};
  int wyjdz = 0;
  // 0 the page sound; 1 a second paper sound nothing plays.
  std::array<std::shared_ptr<plat::Sound>, 2> snd;
  std::shared_ptr<TStrzalka> strzalkaNastepnejStrony;
  std::shared_ptr<TStrzalka> strzalkaPracy;
  // Names not drawn since the pool was last refilled.
  std::list<std::string> listaImionTemp;
  // Editions made since start-up.
  int wydania = 0;

  virtual int loadSfx();
  // Pictures, templates, buttons, sounds, job offers and names.
  virtual int setup();
  virtual int wczytajNewsy();
  // The paper in its current animation state; flag != 0 first lays the veil.
  virtual int draw(int flag);
  // Second page's theatre repertoire, its job offers, and the first page's items and
  // forecast.
  virtual int rysujTresc3();
  virtual int rysujTresc2();
  virtual int rysujTresc1();
  // One frame of the animation and the buttons' places and states.
  virtual int update();
  virtual int daneStartowe();
  // The scene of the paper's place with its ponies, then the veil.
  virtual int przedRysuj();
  virtual int startTutorial();
  virtual int updateTutorial();
  virtual int sprawdzTutorial();
  // The reading screen over the place.
  virtual int start(const std::string& place);
  virtual int obslugaKrzyzowek();
  // Starts closing the paper.
  virtual int koniec();
  // The page sound; every sound of the paper and the word search comes through here.
  virtual int dzwiekStrony();

  // A saved edition back: two items, four offers and the forecast flags.
  virtual int odtworz(const std::shared_ptr<TNews>& n1, const std::shared_ptr<TNews>& n2,
                      const std::shared_ptr<TOferta>& o1, const std::shared_ptr<TOferta>& o2,
                      const std::shared_ptr<TOferta>& o3, const std::shared_ptr<TOferta>& o4,
                      int rain, int clouds);
  // 1 when the pony holds the offer's tree and level.
  virtual int ofertaOdpowiada(const std::shared_ptr<TKucyk>& pony,
                              const std::shared_ptr<TOferta>& offer);
  // The next edition (flag 1: a new game's, whose first offer fits the first own pony).
  virtual int wygeneruj(int flag);
  // Deals the three word-search boards anew.
  virtual int wylosujKrzyzowke();
  // A catalogue offer for the slot (1 to 4), with a fresh advertisement; null when the
  // catalogue is empty.
  virtual std::shared_ptr<TOferta> wylosujOferte(int slot);
  // The printed advertisement: the workplace, then the text's words with "#ST#", "#PE#"
  // and "#CZ#" replaced by the job's titles, pay and whole hours.
  virtual std::string przetworzTekst(const std::string& text,
                                     const std::shared_ptr<TOferta>& offer);
  virtual int dodajNewsWeselny();
  virtual int dodajWyniki();
  // Appends an item drawn from the list; the label only names the call.
  virtual int dodajNews(const std::list<std::shared_ptr<TNews>>& list, const std::string& label);
  // A template other than the edition's first item; the first item when the list holds
  // nothing else; null for an empty list.
  virtual std::shared_ptr<TNews> wylosuj(const std::list<std::shared_ptr<TNews>>& list);
  // A name from the pool, refilled from listaImion when empty; "" without names.
  virtual std::string wylosujImie();
  virtual int oczyscImiona();
  // A contest rival's name: as wylosujImie, never empty nor `taken` (the player's pony's
  // name) while the names hold another; else a name of the list, "" only without names.
  std::string rivalName(const std::string& taken);

 private:
  // Stores the record as the slot's offer and writes its advertisement.
  std::shared_ptr<TOferta> ofertaDlaSlotu(int slot, const std::shared_ptr<TOferta>& offer);
};

// Removes a string drawn at random (each with the same chance) and returns it; "" for an
// empty list.
std::string wyjmijLosowe(std::list<std::string>& list);

// The wedding report's verdict for the party's fun score.
const char* werdyktWesela(int fun);

extern std::list<std::shared_ptr<TNews>> listaNewsow;
extern std::list<std::shared_ptr<TNews>> listaDzisiajKonkurs;
extern std::list<std::shared_ptr<TNews>> listaDzisiajWyscigi;
extern std::list<std::shared_ptr<TNews>> listaDzisiajKarty;
extern std::list<std::shared_ptr<TNews>> listaWynikowKonkurs;
extern std::list<std::shared_ptr<TNews>> listaWynikowWyscigi;
extern std::list<std::shared_ptr<TNews>> listaTekstowWeselnych;
extern std::list<std::string> listaImion;
extern std::shared_ptr<TGazeta> gazeta;
