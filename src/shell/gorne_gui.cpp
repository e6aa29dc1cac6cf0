#include "shell/gorne_gui.h"

std::shared_ptr<TGorneGui> gornegui;

int TGorneGui::rysuj(const std::string&) { return 0; }
