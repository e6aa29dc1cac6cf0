// What the farm tutorial's script shares with the screens that report the player's
// actions to it.
#pragma once

namespace tutkroki {

// 1 while the tutorial game runs.
bool aktywny();
// Moves the script to the step with its gate `ms` from now.
void krok(int step, int ms);
// The shop opens in the tutorial only in lesson 0 at steps 3 to 5.
bool sklepOtwarty();
// A purchase in lesson 0: steps 3 and 4 go on to 5, step 5 to 6; the arrows fade.
void zakup();
// A pony picked up a collectible: lesson 0's last step follows soon.
void zebrano();

}  // namespace tutkroki
