#include "shell/fonts.h"

#include "platform/font.h"

std::shared_ptr<plat::ImageFont> smallFont;
std::shared_ptr<plat::ImageFont> font;
std::shared_ptr<plat::ImageFont> fontTytul;
