// The shell's side of the place registry: the sleep screen behind a window, and the title
// music.
#pragma once

// Called from the sleep screen's set-up.
void registerShellPlaces();
