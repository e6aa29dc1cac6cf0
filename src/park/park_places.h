// The park's side of the place registry: the park and the wedding party, their views and
// their music.
#pragma once

// Called from the park's set-up (`setup3d`).
void registerParkPlaces();
