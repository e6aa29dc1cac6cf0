// Every user-visible text of the current language. The shell creates it and loads it from
// its teksty.tsc at start-up.
#pragma once
#include <memory>

class TTSCFile;

extern std::shared_ptr<TTSCFile> Teksty;
