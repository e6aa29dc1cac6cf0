// Contest days of the calendar: the park's notice text ten minutes before a contest.
#pragma once
#include <string>

// The "zapowiedz" text of contest kind 1, 2 or 4; empty for any other kind.
std::string zapowiedzKonkursu(int kind);
