// The town's side of the place registry: the town map behind a message.
#pragma once

// Called from the town map's set-up.
void registerTownPlaces();
