/*
 * Keeps one bone's animation keys in a single block that a builder fills and readers then share.
 * TKeys allocates the block and points its read-only tracks into it; TKeysBuilder holds writable
 * pointers to the same memory until Freeze hands the record over as const.
 */
#include "engine3d/keys.h"

#include <utility>

namespace {

static_assert(sizeof(int) == 4 && sizeof(float) == 4, "a block holds 4-byte entries");
constexpr std::size_t kTracks = 11;

// Frame numbers start at 0, so frames 10 needs 11 entries. Widening before the addition keeps the
// largest int from overflowing.
std::size_t trackLength(int frames) { return frames < 0 ? 0 : std::size_t(frames) + 1; }

// Track t of a block of n-entry tracks: flags first, then px ... qz.
template <class T>
TKeyTrack<T> keyTrackIn(const std::byte* block, std::size_t n, std::size_t t) {
  // With n = 3, track 2 (py) starts at byte 24. An empty record has a null block and offset 0.
  return {reinterpret_cast<const T*>(block + t * n * 4), n};
}

}  // namespace

TKeys::TKeys(int n) : TKeys(n, trackLength(n)) {}

TKeys::TKeys(int n, std::size_t len)
    : block_(len ? std::make_unique<std::byte[]>(kTracks * len * 4) : nullptr),
      frames(n),
      flags(keyTrackIn<int>(block_.get(), len, 0)),
      px(keyTrackIn<float>(block_.get(), len, 1)),
      py(keyTrackIn<float>(block_.get(), len, 2)),
      pz(keyTrackIn<float>(block_.get(), len, 3)),
      sx(keyTrackIn<float>(block_.get(), len, 4)),
      sy(keyTrackIn<float>(block_.get(), len, 5)),
      sz(keyTrackIn<float>(block_.get(), len, 6)),
      qw(keyTrackIn<float>(block_.get(), len, 7)),
      qx(keyTrackIn<float>(block_.get(), len, 8)),
      qy(keyTrackIn<float>(block_.get(), len, 9)),
      qz(keyTrackIn<float>(block_.get(), len, 10)) {}

TKeysBuilder::TKeysBuilder(int frames) : keys_(std::make_shared<TKeys>(frames)) {
  std::byte* block = keys_->block_.get();
  n_ = keys_->Length();
  flags_ = reinterpret_cast<int*>(block);
  // Skips the flags: with n_ = 3 the floats start at byte 12.
  values_ = reinterpret_cast<float*>(block + std::size_t(n_) * 4);
}

TKeysBuilder& TKeysBuilder::operator=(TKeysBuilder&& o) noexcept {
  if (this != &o) {
    keys_ = std::move(o.keys_);
    // The source's raw pointers are cleared too, or it could still write into the record it gave
    // away.
    flags_ = std::exchange(o.flags_, nullptr);
    values_ = std::exchange(o.values_, nullptr);
    n_ = std::exchange(o.n_, 0);
  }
  return *this;
}

std::shared_ptr<const TKeys> TKeysBuilder::Freeze() {
  TKeysBuilder done(std::move(*this));
  // A member is not moved implicitly on return; the explicit move avoids a reference-count round
  // trip.
  return std::move(done.keys_);
}
