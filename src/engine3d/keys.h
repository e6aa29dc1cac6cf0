// Animation keys of one bone, indexed by frame number. Flags per frame: 1 position,
// 2 scale, 4 rotation (added, not OR-ed, as the model file lists them).
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

// The entries of one track, read-only: a view into its record's block.
template <class T>
class TKeyTrack {
 public:
  TKeyTrack() = default;
  TKeyTrack(const T* entries, std::size_t n) : p_(entries), n_(n) {}

  std::size_t size() const { return n_; }
  const T& operator[](std::size_t i) const { return p_[i]; }
  const T* begin() const { return p_; }
  const T* end() const { return p_ + n_; }
  friend bool operator==(const TKeyTrack& a, const TKeyTrack& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  const T* p_ = nullptr;
  std::size_t n_ = 0;
};

struct TKeyValues {
  float px = 0, py = 0, pz = 0;
  float sx = 0, sy = 0, sz = 0;
  float qw = 0, qx = 0, qy = 0, qz = 0;
};

class TKeysBuilder;

// One bone's eleven tracks in one block. A record never changes once made (only a
// TKeysBuilder fills a new one), so every copy of a bone reads the same record.
class TKeys {
  // First: the tracks below are views into it.
  std::unique_ptr<std::byte[]> block_;

 public:
  const int frames;  // last frame the tracks were sized for
  const TKeyTrack<int> flags;
  const TKeyTrack<float> px, py, pz;
  const TKeyTrack<float> sx, sy, sz;
  const TKeyTrack<float> qw, qx, qy, qz;

  // Tracks of frames + 1 entries (none for frames < 0), every entry 0.
  explicit TKeys(int frames = 0);
  // The tracks point into the block: a record is neither copied nor moved, only shared.
  TKeys(const TKeys&) = delete;
  TKeys& operator=(const TKeys&) = delete;

  // Number of entries in each track.
  int Length() const { return int(flags.size()); }

 private:
  friend class TKeysBuilder;
  TKeys(int frames, std::size_t length);
};

// Fills one new record while its model loads, then hands it over read-only. A builder
// moved from, or frozen, holds nothing: no length, and it takes no keys.
class TKeysBuilder {
 public:
  TKeysBuilder() = default;
  // A new record as TKeys(frames).
  explicit TKeysBuilder(int frames);
  TKeysBuilder(TKeysBuilder&& o) noexcept { *this = std::move(o); }
  TKeysBuilder& operator=(TKeysBuilder&& o) noexcept;

  int Length() const { return n_; }
  // Adds kind to flags[frame] and stores the values the kind bits name. A frame
  // outside the tracks is dropped (returns false). Inline: models add thousands.
  bool AddKey(int frame, int kind, const TKeyValues& v) {
    if (frame < 0 || frame >= n_) return false;
    const std::size_t f = std::size_t(frame), n = std::size_t(n_);
    flags_[f] += kind;
    if (kind & 1) {
      values_[f] = v.px;
      values_[n + f] = v.py;
      values_[2 * n + f] = v.pz;
    }
    if (kind & 2) {
      values_[3 * n + f] = v.sx;
      values_[4 * n + f] = v.sy;
      values_[5 * n + f] = v.sz;
    }
    if (kind & 4) {
      values_[6 * n + f] = v.qw;
      values_[7 * n + f] = v.qx;
      values_[8 * n + f] = v.qy;
      values_[9 * n + f] = v.qz;
    }
    return true;
  }
  // The record, read-only from here on; the builder is left empty. Null when it held none.
  std::shared_ptr<const TKeys> Freeze();

 private:
  std::shared_ptr<TKeys> keys_;
  int* flags_ = nullptr;
  float* values_ = nullptr;  // the ten float tracks, one after another
  int n_ = 0;
};
