/*
 * Holds the shared font handles, each null until a font is assigned.
 */
#include "foundation/text/fonts.h"

std::shared_ptr<plat::ImageFont> font;
std::shared_ptr<plat::ImageFont> fontTytul;
std::shared_ptr<plat::ImageFont> fontTytulSredni;
std::shared_ptr<plat::ImageFont> fontTytulDuzy;
std::shared_ptr<plat::ImageFont> smallFont;
