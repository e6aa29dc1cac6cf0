// Loading model files as meshes, and folding a loaded hierarchy into one mesh.
#include "engine3d/b3d_loader.h"
#include "engine3d/mesh.h"
#include "engine3d/surface.h"

std::shared_ptr<TMesh> TMesh::LoadAnimMesh(const std::string& file, const TEntityPtr& parent) {
  // The match is case-sensitive, and the named file is not opened in this case.
  if (file.ends_with(".3ds")) return CreateCube();
  return LoadAnimB3D(file, parent);
}

std::shared_ptr<TMesh> TMesh::LoadMesh(const std::string& file, const TEntityPtr& parent) {
  auto loaded = LoadAnimMesh(file, nullptr);
  std::shared_ptr<TMesh> m;
  if (loaded) {
    m = loaded->CollapseAnimMesh(nullptr);
    // The collapsed mesh holds its own geometry, so the loaded hierarchy can go.
    loaded->FreeEntity();
  } else {
    // A failed load still yields an empty mesh, not null.
    m = std::make_shared<TMesh>();
  }
  m->class_name = "MESH";
  m->AddParent(parent);
  m->EntityListAdd();
  m->RefreshMatrix();
  return m;
}

namespace {

// Adds src's surfaces, moved by its world matrix, to dest.
void addMoved(TMesh& src, TMesh& dest) {
  // TransformMesh edits vertices in place, so the move is done on a temporary and src keeps its
  // geometry.
  TMesh moved;
  src.AddMesh(moved);
  moved.TransformMesh(src.mat);
  moved.AddMesh(dest);
}

}  // namespace

std::shared_ptr<TMesh> TMesh::CollapseAnimMesh(std::shared_ptr<TMesh> dest) {
  if (!dest) dest = std::make_shared<TMesh>();
  addMoved(*this, *dest);
  return CollapseChildren(*this, dest);
}

std::shared_ptr<TMesh> TMesh::CollapseChildren(const TEntity& entity, std::shared_ptr<TMesh> dest) {
  for (const auto& c : entity.child_list) {
    if (auto* m = dynamic_cast<TMesh*>(c.get())) addMoved(*m, *dest);
    // Children that are not meshes are descended into as well, so meshes below them are found.
    CollapseChildren(*c, dest);
  }
  return dest;
}
