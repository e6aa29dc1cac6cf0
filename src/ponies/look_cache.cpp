/*
 * Lets ponies of equal look share one texture upload. A composed texture is recorded under its
 * key, and later requests get a fresh object built from the stored fields plus the shared name.
 * The cache holds that name weakly, so the textures in use decide how long the upload lives.
 */
#include "ponies/look_cache.h"

#include <utility>

#include "engine3d/texture.h"
#include "platform/graphics.h"

std::shared_ptr<TTexture> LookCache::worn(const Key& key, const std::string& file) const {
  for (const Look& look : looks_) {
    if (look.key != key || look.generation != plat::contextGeneration() ||
        look.shape->flags != TTexture::FilteredFlags(file, 1))
      continue;
    auto name = look.name.lock();
    if (!name) return nullptr;
    auto t = std::make_shared<TTexture>(*look.shape);
    t->gl_name = std::move(name);
    t->gltex = t->gl_name->name;
    return t;
  }
  return nullptr;
}

void LookCache::remember(const Key& key, const std::shared_ptr<TTexture>& texture) {
  // The key's old entry goes first, so a key has one entry at most, and a null texture just
  // removes it.
  std::erase_if(looks_, [&](const Look& l) { return l.key == key || l.name.expired(); });
  if (!texture || !texture->gl_name) return;
  auto shape = std::make_shared<TTexture>(*texture);
  // A name held here would keep the upload alive and the weak reference would never expire.
  shape->gl_name.reset();
  looks_.push_back({key, plat::contextGeneration(), texture->gl_name, std::move(shape)});
}

void LookCache::clear() {
  looks_.clear();
  plat::forgetKeptPixmaps();
}

LookCache& lookCache() {
  static LookCache cache;
  return cache;
}

void makeLookCache() {
  static bool hooked = false;
  lookCache();
  if (hooked) return;
  // An upload dies with its context: its look is made again in the next.
  plat::onGraphicsClosing([] { lookCache().clear(); });
  // Set only after registering, so a registration that throws is tried again by the next call.
  hooked = true;
}
