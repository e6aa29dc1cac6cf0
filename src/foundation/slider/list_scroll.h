// A list window's first shown entry, kept by the window instead of read off its slider's
// `wybor`. The slider's step stops short of the end of the list with the thumb at its
// lowest, and a long list has more entries than the thumb has pixels; here the thumb at the
// top shows the first entry, at its lowest the last entry in the last row, and a wheel notch
// moves the list by one entry, so every entry comes into view. The slider moves its thumb
// as it always does (arrows, track, drag) and the list follows the thumb.
#pragma once

class TSuwak;

class ListScroll {
 public:
  // A list of `entries` shown `rows` at a time, its first entry at the top. The wheel
  // turned before this is forgotten, so it does not move the new list.
  void reset(long long entries, int rows);
  // Once a frame, in place of the slider's own update: updates `bar`, then the first entry
  // shown. A thumb that moved (arrows, track, drag) places the list; a wheel notch moves
  // the list by one entry and puts the thumb where that entry stands.
  void update(TSuwak& bar);
  // The first entry shown, from 0 to last().
  long long first() const { return first_; }
  // The first entry shown when the list's end is in the last row.
  long long last() const { return last_; }

  // The first entry for the thumb `offset` pixels down a travel of `travel` pixels: the
  // rows between the ends are shared evenly (rounded) along the travel.
  static long long firstAt(long long offset, long long travel, long long last);
  // Where the thumb stands for the first entry `first`. Only the end entries put it at an
  // end, so an arrow held there still has a pixel to move it by.
  static int thumbAt(long long first, long long travel, long long last);

 private:
  long long first_ = 0;
  long long last_ = 0;
  // Where the thumb stood after the last update; -1 until the first, which puts it where
  // the first entry stands.
  int thumb_ = -1;
};
