// Catalogue records of the farm (decorations, plants, stains, grass, constructions,
// floors, fences, collectables, equipment, scenery, stables, paths) and their lists.
// So far: the record classes and the empty lists.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}

// Base of every catalogue record.
class TObrazek {
 public:
  virtual ~TObrazek() = default;
  int id = 0;
  std::string plik;
  std::shared_ptr<plat::Image> img;
};

class TDekor : public TObrazek {};
class TRoslina : public TObrazek {};
class TKonstrukcja : public TObrazek {};
class TPlotek : public TObrazek {};
class TPrzedmiotZbierania : public TObrazek {};
class TSpecjalny : public TObrazek {};
class TStajnia : public TObrazek {};
class TChodnik : public TObrazek {};

extern std::list<std::shared_ptr<TDekor>> listaDekorow;
extern std::list<std::shared_ptr<TRoslina>> listaRoslin;
extern std::list<std::shared_ptr<TObrazek>> listaPlam;
extern std::list<std::shared_ptr<TObrazek>> listaTraw;
extern std::list<std::shared_ptr<TKonstrukcja>> listaKonstrukcji;
extern std::list<std::shared_ptr<TObrazek>> listaPodlog;
extern std::list<std::shared_ptr<TPlotek>> listaPlotkow;
extern std::list<std::shared_ptr<TPrzedmiotZbierania>> listaZbieractwa;
extern std::list<std::shared_ptr<TSpecjalny>> listaSpecjalnych;
extern std::list<std::shared_ptr<TDekor>> listaScenerii;
extern std::list<std::shared_ptr<TStajnia>> listaStajni;
extern std::list<std::shared_ptr<TChodnik>> listaChodnikow;

// Glow drawn over lamps; loaded with the catalogues.
extern std::shared_ptr<plat::Image> swiatlo;
