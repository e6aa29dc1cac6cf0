// Animation keys of one bone, indexed by frame number. Flags per frame: 1 position,
// 2 scale, 4 rotation (added, not OR-ed, as the model file lists them).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// The entries of one track. Copies read the same entries until one of them writes, so the
// bones copied for every pony of a farm cost no key memory of their own.
template <class T>
class TKeyTrack {
 public:
  TKeyTrack() : TKeyTrack(1) {}
  explicit TKeyTrack(std::size_t n) : v_(std::make_shared<std::vector<T>>(n)) {}

  std::size_t size() const { return v_->size(); }
  const T& operator[](std::size_t i) const { return (*v_)[i]; }
  T& operator[](std::size_t i) { return own()[i]; }
  void resize(std::size_t n) {
    if (n != size()) own().resize(n);
  }
  // True while another copy reads the same entries.
  bool shared() const { return v_.use_count() > 1; }
  friend bool operator==(const TKeyTrack& a, const TKeyTrack& b) {
    return a.v_ == b.v_ || *a.v_ == *b.v_;
  }

 private:
  std::vector<T>& own() {
    if (v_.use_count() > 1) v_ = std::make_shared<std::vector<T>>(*v_);
    return *v_;
  }
  std::shared_ptr<std::vector<T>> v_;
};

struct TKeyValues {
  float px = 0, py = 0, pz = 0;
  float sx = 0, sy = 0, sz = 0;
  float qw = 0, qx = 0, qy = 0, qz = 0;
};

class TKeys {
 public:
  int frames = 0;  // last frame the tracks were sized for
  TKeyTrack<int> flags;
  TKeyTrack<float> px, py, pz;
  TKeyTrack<float> sx, sy, sz;
  TKeyTrack<float> qw, qx, qy, qz;

  TKeys() = default;
  // As Resize(frames) on a new record, without first making the one-entry tracks.
  explicit TKeys(int frames);

  // New record with copies of every track (by the tracks' own lengths); the copies share
  // their entries with these until either side writes.
  std::shared_ptr<TKeys> Copy() const;
  // Sets frames and sizes every track to frames + 1 entries (empty for frames < 0),
  // keeping existing entries; added entries are 0.
  void Resize(int frames);
  // Adds kind to flags[frame] and stores the values the kind bits name. A frame
  // outside the tracks is dropped (returns false). Inline: models add thousands.
  bool AddKey(int frame, int kind, const TKeyValues& v) {
    if (frame < 0 || frame >= Length()) return false;
    const auto f = static_cast<std::size_t>(frame);
    flags[f] += kind;
    if (kind & 1) {
      px[f] = v.px;
      py[f] = v.py;
      pz[f] = v.pz;
    }
    if (kind & 2) {
      sx[f] = v.sx;
      sy[f] = v.sy;
      sz[f] = v.sz;
    }
    if (kind & 4) {
      qw[f] = v.qw;
      qx[f] = v.qx;
      qy[f] = v.qy;
      qz[f] = v.qz;
    }
    return true;
  }
  // Number of entries in each track.
  int Length() const { return int(flags.size()); }
};
