// Effect particles of the farm, the park and the wedding party; each kind has a header of
// its own under farm/effects.
#pragma once

#include "farm/effects/dym.h"
#include "farm/effects/fajerwerki.h"
#include "farm/effects/konfetti.h"
#include "farm/effects/nutka.h"
#include "farm/effects/rakieta.h"
#include "farm/effects/serduszko.h"
#include "farm/effects/woda.h"

// Ends every particle of the farm, the park and the wedding at once: a new or loaded game
// starts without the last one's rockets, puffs, hearts, flights and floating texts.
void wyczyscEfekty();
