// The game's globals let go before a leak check, so that the check sees what a test (or a
// game run) left behind rather than what a global still holds.
#pragma once

// In the order they hold each other: the ponies (which hold entities and textures), the
// screens' and the world's pointers to them, every entity of the scene, the texture cache,
// then the ponies' shared looks and kept pictures. Ponies that hold each other are not cut
// apart: left in the pony list, they are a leak the check reports. Safe with the graphics
// context open or gone, and in the headless program.
void releaseGameGlobals();
