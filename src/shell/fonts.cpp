#include "shell/fonts.h"

#include "platform/font.h"

std::shared_ptr<plat::ImageFont> smallFont;
