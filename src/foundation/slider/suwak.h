// The vertical slider of list windows: arrows, a track and a draggable thumb that map a
// pixel offset to a fractional 1-based step `wybor`. Windows call update, read wybor,
// and call draw while drawing (draw also handles the arrows and the track).
#pragma once
#include <array>
#include <memory>

namespace plat {
class Image;
}

class TSuwak {
 public:
  using ImagePtr = std::shared_ptr<plat::Image>;

  // Steps spanned; at least 1.
  int ilosc = 0;
  float wybor = 0;
  // Thumb offset below its top-most place, 0 to maxOffset().
  int aktY = 0;
  // Top-left of the slider (the up arrow).
  int x = 0;
  int y = 0;
  // From the top of the up arrow to the top of the down arrow.
  int ySuwaka = 0;
  int suwakKlikniety = 0;
  // 0: drawn in the normal images and deaf to the mouse.
  int aktywny = 0;

  // Normal and pressed arrows; track top cap, stretched middle, bottom cap; thumb
  // normal and held.
  static std::array<ImagePtr, 2> gornyWskaznikSuwaka;
  static std::array<ImagePtr, 2> dolnyWskaznikSuwaka;
  static std::array<ImagePtr, 3> poleSuwaka;
  static std::array<ImagePtr, 2> suwak;

  virtual ~TSuwak() = default;

  static int setup();
  virtual int draw();
  virtual int update();

  // The largest thumb offset: ySuwaka - Hu - Hd - 6.
  int maxOffset() const;
};

std::shared_ptr<TSuwak> stworzSuwak(int x, int y, int ySuwaka, int ilosc);
