// A pony's way home after a town game: away for some game minutes, then back by itself.
#pragma once
#include <memory>

class TKucyk;

// Clears the farm's selection and sends the pony home `minutes` game minutes from now.
int powrotZKonkursu(const std::shared_ptr<TKucyk>& pony, int minutes);
