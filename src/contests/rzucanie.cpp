#include "contests/rzucanie.h"

std::shared_ptr<TRzucanie> rzucanie;

int TRzucanie::setup() { return 0; }

int TRzucanie::draw() { return 0; }
