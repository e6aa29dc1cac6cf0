// Mesh entity: surfaces, per-instance animated positions and bones.
//
// Copies made with CopyEntity share the surface list (and so the surfaces and
// their brushes) with their source; each copy owns its animated positions, its
// bones and its entity brush.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine3d/entity.h"
#include "engine3d/matrix.h"

class TBone;
class TSurface;

class TMesh : public TEntity {
 public:
  using SurfaceList = std::vector<std::shared_ptr<TSurface>>;

  std::shared_ptr<SurfaceList> surf_list = std::make_shared<SurfaceList>();
  // One bare surface per surface of surf_list, holding only posed vert_coords.
  SurfaceList anim_surf_list;
  int no_surfs = 0;  // surfaces made through this mesh object
  // Bones among the descendants, depth first, each before its own descendants.
  std::vector<std::shared_ptr<TBone>> bone_list;
  TMatrix mat_sp;  // drawing matrix of a sprite
  // What the animated copies were last skinned from; a pose that matches it in every
  // bone transform and piece of geometry is not skinned again.
  struct SkinnedFrom {
    bool valid = false;
    unsigned influences = 0;
    std::vector<const void*> parts;  // bones, then rest surfaces, then animated copies
    std::vector<TMatrix> transforms;  // each bone's pose times its inverse rest matrix
    std::vector<std::size_t> sizes;   // change counts of the surfaces, sizes of the copies
  } skinned_from;
  // Bumped wherever bone influences (ids, weights) change after loading.
  unsigned influence_changes = 0;
  // Poses whose vertices were actually skinned.
  unsigned long skinnings = 0;

  static std::shared_ptr<TMesh> CreateMesh(const TEntityPtr& parent = nullptr);
  TEntityPtr CopyEntity(const TEntityPtr& parent) override;
  // Draws the mesh; the renderer lives in mesh_update.cpp.
  int Update() override;
  TMesh* AsMesh() override { return this; }

  // Primitives centred on the origin; sphere, cylinder and cone return null for a
  // segment count out of range.
  static std::shared_ptr<TMesh> CreateCube(const TEntityPtr& parent = nullptr);
  static std::shared_ptr<TMesh> CreateSphere(int segments = 8, const TEntityPtr& parent = nullptr);
  static std::shared_ptr<TMesh> CreateCylinder(int segments = 8, int solid = 1,
                                               const TEntityPtr& parent = nullptr);
  static std::shared_ptr<TMesh> CreateCone(int segments = 8, int solid = 1,
                                           const TEntityPtr& parent = nullptr);

  // A model file as a hierarchy under parent (a ".3ds" name gives a cube, no parent).
  static std::shared_ptr<TMesh> LoadAnimMesh(const std::string& file,
                                             const TEntityPtr& parent = nullptr);
  // A model file collapsed into one static mesh under parent.
  static std::shared_ptr<TMesh> LoadMesh(const std::string& file, const TEntityPtr& parent = nullptr);
  // The rest-pose geometry of this mesh and its descendant meshes, each moved by its
  // world matrix, added to dest (a new bare mesh when null).
  std::shared_ptr<TMesh> CollapseAnimMesh(std::shared_ptr<TMesh> dest = nullptr);
  static std::shared_ptr<TMesh> CollapseChildren(const TEntity& entity, std::shared_ptr<TMesh> dest);

  // Independent static mesh with this mesh's geometry.
  std::shared_ptr<TMesh> CopyMesh(const TEntityPtr& parent = nullptr);
  // Appends this mesh's geometry to dest, merging into surfaces of equal brush.
  void AddMesh(TMesh& dest);

  void FlipMesh();
  void PaintMesh(const TBrush& b);
  void FitMesh(float x, float y, float z, float width, float height, float depth, int uniform = 0);
  void ScaleMesh(float x, float y, float z);
  void RotateMesh(float pitch, float yaw, float roll);
  void PositionMesh(float x, float y, float z);
  void UpdateNormals0();
  // Smooth normals: vertices of one surface at equal positions share one normal.
  void UpdateNormals();
  float MeshWidth() const;
  float MeshHeight() const;
  float MeshDepth() const;
  void TransformMesh0(const TMatrix& m);
  void TransformMesh(const TMatrix& m);

  std::shared_ptr<TSurface> CreateSurface(std::shared_ptr<TBrush> b = nullptr);
  int CountSurfaces() const { return no_surfs; }
  // i-th surface from 1; null outside the list.
  std::shared_ptr<TSurface> GetSurface(int i) const;
  std::shared_ptr<TSurface> FindSurface(const TBrush* b) const;
  static void CopyBonesList(const TEntity& entity, std::vector<std::shared_ptr<TBone>>& list);
  // 1 when the entity brush, or the given surface's brush (null: any surface's),
  // needs blending.
  int Alpha(const TSurface* surf) const;

 protected:
  // Drops the animated positions and bones; the shared surfaces stay for the other
  // copies.
  void OnFreed() override;
};
