// The world's side of the place registry: the birth scene behind the name entry.
#pragma once

// Called from the birth scene's set-up.
void registerWorldPlaces();
