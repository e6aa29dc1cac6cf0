#include "support/game_release.h"

#include "engine3d/entity.h"
#include "engine3d/texture.h"
#include "ponies/kucyk.h"
#include "ponies/look_cache.h"
#include "profiles/game_reset.h"

void releaseGameGlobals() {
  // The list's hold only: a pony still held by another is held by nothing once both go.
  listaKucykow.clear();
  resetGame(Reset::Game);
  while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
  TTexture::tex_list.clear();
  lookCache().clear();
}
