// What the farm tutorial's script shares with the screens that report the player's
// actions to it.
#pragma once

namespace tutkroki {

// 1 while the tutorial game runs.
bool aktywny();
// Moves the script to the step with its gate `ms` from now.
void krok(int step, int ms);
// A pony picked up a collectible: lesson 0's last step follows soon.
void zebrano();

}  // namespace tutkroki
