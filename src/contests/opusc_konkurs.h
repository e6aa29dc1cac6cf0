// The question whether to leave a contest (or, from the chooser, to delete a profile).
#pragma once
#include <string>

// 1 for yes, 0 for no. The place picks the text and the scene behind the window:
// "RZUCANIE" the ball game's, "PROFILE" the profile deletion's, any other the contests'.
int opuscKonkurs(const std::string& place);
