// The readers of the farm's catalogues, one per file. Each appends the records of the
// file that `src` has loaded to `out`, in file order, reading records 1 to the count of
// the file's top group. A test can hand one a small file of its own.
#pragma once
#include <list>
#include <memory>

#include "farm/catalogues/source.h"

class TObrazek;
class TRoslina;
class TChodnik;
class TPrzedmiotZbierania;
class TDekor;
class TKonstrukcja;
class TPlotek;
class TSpecjalny;
class TStajnia;

namespace catalogues {

template <class T>
using List = std::list<std::shared_ptr<T>>;

// "rosliny.tsc": groups "Rosliny::R" + n.
void readPlants(const Source& src, List<TRoslina>& out);
// "specPodlogi.tsc": "Podlogi::P" + n.
void readPaths(const Source& src, List<TChodnik>& out);
// "zbieranie.tsc": "Zbieranie::R" + n; finds and growing crops.
void readCollectables(const Source& src, List<TPrzedmiotZbierania>& out);
// "dekoracje.tsc": "Dekoracje::D" + n.
void readDecorations(const Source& src, List<TDekor>& out);
// "sceneria.tsc": "Sceneria::D" + n.
void readScenery(const Source& src, List<TDekor>& out);
// "konstrukcje.tsc": "Konstrukcje::C" + n.
void readConstructions(const Source& src, List<TKonstrukcja>& out);
// "plotki.tsc": "Ploty::P" + n.
void readFences(const Source& src, List<TPlotek>& out);
// "plamy.tsc": "plamy::P" + n.
void readStains(const Source& src, List<TObrazek>& out);
// "trawy.tsc": "Trawy::T" + n.
void readGrass(const Source& src, List<TObrazek>& out);
// "podlogi.tsc": "Podlogi::P" + n.
void readFloors(const Source& src, List<TObrazek>& out);
// "sprzet.tsc": "sprzet::s" + n.
void readEquipment(const Source& src, List<TSpecjalny>& out);
// "stajnie.tsc": "stajnie::s" + n.
void readStables(const Source& src, List<TStajnia>& out);

}  // namespace catalogues
