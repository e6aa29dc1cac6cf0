// What ponies of one look share: the decoded pictures a body texture is composed of (kept
// by the platform) and the composed upload each look wears. One owner lets both go: a new
// farm, the graphics context closing and a test's end start afresh.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixmap.h"

class TTexture;
class TGLTexName;

class LookCache {
 public:
  // A composed look: the file written, the folder its pictures are read in, and the
  // pictures (body colour, tattoo, socks, scarf; "" for none) with what the picture cache
  // knew of each file when it composed them, so a replaced picture is another look.
  struct Key {
    std::string out;
    std::string folder;
    std::array<std::string, 4> files;
    std::array<plat::FileStamp, 4> stamps;
    bool operator==(const Key&) const = default;
  };

  LookCache() = default;
  LookCache(const LookCache&) = delete;
  LookCache& operator=(const LookCache&) = delete;

  // A new texture object sharing the upload worn with `key`, as a load of `file` would be
  // flagged now; null when none is worn.
  std::shared_ptr<TTexture> worn(const Key& key, const std::string& file) const;
  // `texture` is now the upload of `key` (null: the look has none).
  void remember(const Key& key, const std::shared_ptr<TTexture>& texture);
  // Forgets every shared upload and every kept picture.
  void clear();
  std::size_t size() const { return looks_.size(); }

 private:
  // The entry goes with the last texture of its look.
  struct Look {
    Key key;
    int generation = 0;
    std::weak_ptr<TGLTexName> name;
    std::shared_ptr<TTexture> shape;  // the upload's fields, its name not held
  };
  std::vector<Look> looks_;
};

// The one owner and the hook that empties it when the graphics context closes, made at
// set-up: registering the hook asks for memory, and a load that ran out of it lets its
// looks go. Once per process; later calls do nothing.
void makeLookCache();
// The one owner. Where no set-up made it, the first use does, asking for no memory.
LookCache& lookCache();
