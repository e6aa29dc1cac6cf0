/*
 * Defines the lists and the lamp glow picture that the header declares extern. Every list starts
 * empty and the glow starts null, so code running before they are filled finds no records and no
 * picture.
 */
#include "farm/katalog.h"

std::list<std::shared_ptr<TDekor>> listaDekorow;
std::list<std::shared_ptr<TRoslina>> listaRoslin;
std::list<std::shared_ptr<TObrazek>> listaPlam;
std::list<std::shared_ptr<TObrazek>> listaTraw;
std::list<std::shared_ptr<TKonstrukcja>> listaKonstrukcji;
std::list<std::shared_ptr<TObrazek>> listaPodlog;
std::list<std::shared_ptr<TPlotek>> listaPlotkow;
std::list<std::shared_ptr<TPrzedmiotZbierania>> listaZbieractwa;
std::list<std::shared_ptr<TSpecjalny>> listaSpecjalnych;
std::list<std::shared_ptr<TDekor>> listaScenerii;
std::list<std::shared_ptr<TStajnia>> listaStajni;
std::list<std::shared_ptr<TChodnik>> listaChodnikow;

std::shared_ptr<plat::Image> swiatlo;
