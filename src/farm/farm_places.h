// The farm's side of the place registry: the farm scene, its view and selected pony, and
// its music.
#pragma once

// Called from the farm's set-up (`loadElements`).
void registerFarmPlaces();
