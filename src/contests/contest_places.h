// The contests' side of the place registry: the contest screens behind a question, the
// race track's view, and the contest music.
#pragma once

// Called from the beauty contest's set-up, the first contest screen set up.
void registerContestPlaces();
