// Animation keys of one bone, indexed by frame number. Flags per frame: 1 position,
// 2 scale, 4 rotation (added, not OR-ed, as the model file lists them).
#pragma once

#include <memory>
#include <vector>

struct TKeyValues {
  float px = 0, py = 0, pz = 0;
  float sx = 0, sy = 0, sz = 0;
  float qw = 0, qx = 0, qy = 0, qz = 0;
};

class TKeys {
 public:
  int frames = 0;  // last frame the tracks were sized for
  std::vector<int> flags = std::vector<int>(1);
  std::vector<float> px = std::vector<float>(1), py = std::vector<float>(1),
                     pz = std::vector<float>(1);
  std::vector<float> sx = std::vector<float>(1), sy = std::vector<float>(1),
                     sz = std::vector<float>(1);
  std::vector<float> qw = std::vector<float>(1), qx = std::vector<float>(1),
                     qy = std::vector<float>(1), qz = std::vector<float>(1);

  TKeys() = default;
  // As Resize(frames) on a new record, without first making the one-entry tracks.
  explicit TKeys(int frames);

  // New record with copies of every track (by the tracks' own lengths).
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
