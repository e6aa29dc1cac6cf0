// The ponies' side of the place registry: the ponies standing in a place, what the
// foundation reads of a pony, and the scenes of the wardrobe and the pony creator.
#pragma once
#include <string>

// Queues the ponies of `listaKucykow` whose place is `place` into layer 2, in list order.
void queuePoniesAt(const std::string& place);

// Called from the wardrobe's set-up.
void registerPonyPlaces();
