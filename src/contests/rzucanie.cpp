#include "contests/rzucanie.h"

std::shared_ptr<TRzucanie> rzucanie;

int TRzucanie::draw() { return 0; }
