// The profiles' side of the place registry: the profile chooser behind a question.
#pragma once

// Called from the profile chooser's set-up.
void registerProfilePlaces();
