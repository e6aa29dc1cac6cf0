// The second half of each pony's group in a saved game: identity, history, relations,
// belongings and food. The pony block (save_ponies.cpp) calls these at their places in
// its writer and its two reading passes.
#pragma once
#include <string>

#include "profiles/save_io.h"

class TKucyk;

// After "Emocje": "Osobowosc" and every group that follows it in the pony's group.
void zapiszKucykaHistorie(saveio::Writer& out, const std::string& grupa, TKucyk& k);
// Pass 1, after "Cechy": "Czasy", "Uslugi" and the key "d" of "Inne".
void wczytajKucykaCzasy(saveio::Reader& in, const std::string& grupa, TKucyk& k);
// Pass 1, after "Emocje": "Osobowosc", the rest of "Inne", "Kariera", "trofea",
// "Osiagniecia", "RzeczyOsobiste", "Spektakle", "Jedzenie", then the model's refresh.
void wczytajKucykaHistorie(saveio::Reader& in, const std::string& grupa, TKucyk& k);
// Pass 2, first: "Znajomosci".
void wczytajKucykaZnajomych(saveio::Reader& in, const std::string& grupa, TKucyk& k);
