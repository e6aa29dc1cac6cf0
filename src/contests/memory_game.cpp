#include "contests/memory_game.h"

#include "platform/image.h"
#include "world/world_time.h"

std::array<std::shared_ptr<plat::Image>, 15> TKarta::img;
std::array<std::shared_ptr<plat::Image>, 2> TKarta::kartaGfx;
std::shared_ptr<plat::Image> TKarta::cien;

std::shared_ptr<TMemoryGame> memoryGame;

const std::array<const char*, 15>& TKarta::pictureFiles() {
  static const std::array<const char*, 15> files = {
      "gfx/sklep/upominki/mis.png",     "gfx/sklep/zywnosc/banan.png",
      "gfx/sklep/zywnosc/winogron.png", "gfx/sklep/zywnosc/poziomkaB.png",
      "gfx/konkurs/elementy/5.png",     "gfx/konkurs/elementy/3.png",
      "gfx/konkurs/elementy/11.png",    "gfx/konkurs/elementy/6.png",
      "gfx/konkurs/elementy/1.png",     "gfx/konkurs/elementy/7.png",
      "gfx/konkurs/elementy/2.png",     "gfx/konkurs/elementy/8.png",
      "gfx/konkurs/elementy/12.png",    "gfx/konkurs/elementy/9.png",
      "gfx/konkurs/elementy/10.png"};
  return files;
}

namespace {

std::shared_ptr<plat::Image> centred(const char* path) {
  auto img = plat::loadImage(path, plat::kDefaultFlags);
  if (img) img->midHandle();
  return img;
}

}  // namespace

int TKarta::setup() {
  for (int i = 0; i < 15; ++i) img[i] = centred(pictureFiles()[i]);
  kartaGfx[0] = centred("gfx/gui/karta.png");
  kartaGfx[1] = centred("gfx/gui/karta02.png");
  cien = centred("gfx/gui/cien-karty.png");
  return 0;
}

int TMemoryGame::setup() {
  TKarta::setup();
  return 0;
}

int TMemoryGame::draw() {
  // stand-in: the memory-card game draws nothing
  return 0;
}

int TMemoryGame::start(const std::shared_ptr<TKucyk>&, int kind) {
  // stand-in: the memory-card game is not built; a town game counts as played at once
  if (kind == 1 && WorldTime && WorldTime->day >= 1 && WorldTime->day <= TWorldTime::kDays)
    if (const auto& today = WorldTime->dzien[WorldTime->day - 1]) today->odbyloSie = 1;
  return 0;
}
