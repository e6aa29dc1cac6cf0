// Developer overlay: an entity's state printed over the scene, and mouse motion
// between calls. Nothing in the game calls these; they are for looking at a scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TEntity;

// Draws one white line with the built-in font, (x, y) the top-left pixel of the text
// within the current viewport. Afterwards lighting is on, 2D texturing off, texture
// unit 0 active and the texture matrix (identity) selected.
int DebugText(int x, int y, const std::string& text);

struct DebugLine {
  int x = 0, y = 0;
  std::string text;
};

// Steps TGlobal::cno by the full-stop (+1) and comma (-1) key hits, clamps it to the
// entity's descendants, and gives the lines that show descendant cno (0: the entity)
// in pre-order: header, global and local placement, then its matrix.
std::vector<DebugLine> DebugEntityLines(const TEntity& entity);
// Draws DebugEntityLines with DebugText.
int DebugEntity(const std::shared_ptr<TEntity>& entity);

// Change of the mouse position since the previous call of the same function.
int MouseXSpeed();
int MouseYSpeed();
