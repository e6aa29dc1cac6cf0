// Scene entity: the node of the 3D scene graph and base of meshes, bones, pivots,
// cameras, lights and sprites.
//
// The interface speaks a frame whose z axis is OpenGL's negated: positions and
// pitch are stored negated (PositionEntity(1, 2, 3) stores pz = -3,
// RotateEntity(10, 0, 0) stores rx = -10); yaw and roll are stored as given.
// Angles are degrees. Setters act on their global flag only when it is exactly 1;
// queries return world values for any non-zero flag.
//
// Ownership: every live entity is held by TEntity::entity_list and by its parent's
// child_list; the parent link is weak. FreeEntity takes the entity and its whole
// subtree out of both, so nothing stays alive once the caller drops its handle.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine3d/brush.h"
#include "engine3d/matrix.h"

class TEntity;
class TMesh;
class TSprite;
class TTexture;
using TEntityPtr = std::shared_ptr<TEntity>;

class TEntity : public std::enable_shared_from_this<TEntity> {
 public:
  using EntityList = std::list<TEntityPtr>;

  // Every live entity, in entity order (see EntityListAdd).
  static EntityList entity_list;
  // Result of the last TFormPoint / TFormVector / TFormNormal.
  static float tformed_x, tformed_y, tformed_z;

  TEntity();
  virtual ~TEntity();
  TEntity(const TEntity&) = delete;
  TEntity& operator=(const TEntity&) = delete;

  EntityList child_list;          // in order of attachment
  std::weak_ptr<TEntity> parent;  // null for a root
  TMatrix mat;                    // world matrix; all zero until first built
  float px = 0, py = 0, pz = 0;   // local position, pz negated
  float sx = 1, sy = 1, sz = 1;
  float rx = 0, ry = 0, rz = 0;  // pitch (negated), yaw, roll
  float qw = 0, qx = 0, qy = 0, qz = 0;
  int order = 0;
  float alpha_order = 0;
  int hidden = 0;
  std::string name;
  std::string class_name;  // "PIVOT", "MESH", "BONE", "CAMERA", "LIGHT", "SPRITE"
  std::shared_ptr<TBrush> brush;
  float radius = 0;
  float box_x = 0, box_y = 0, box_z = 0, box_w = 0, box_h = 0, box_d = 0;
  int pick_mode = 0;
  int obscurer = 0;
  float cull_radius = 0;
  int anim = 0;
  int anim_render = 0;
  int anim_mode = 0;  // 0 stop, 1 loop, 2 ping-pong, 3 once, -1 manual
  float anim_time = 0;
  float anim_speed = 0;
  int anim_seq = 0;
  int anim_trans = 0;
  int anim_dir = 1;
  std::vector<int> anim_seqs_first = {0};
  std::vector<int> anim_seqs_last = {0};
  int no_seqs = 0;
  int anim_update = 0;
  bool linked = false;  // whether `link` is this entity's place in entity_list
  EntityList::iterator link;
  float ed = 0;
  int alpha_flag = 0;

  // Copies the entity and its subtree under parent (may be null).
  virtual TEntityPtr CopyEntity(const TEntityPtr& parent) = 0;
  // Per-frame work of the entity kind (a mesh draws itself).
  virtual int Update() = 0;
  // The entity as a mesh or sprite, null when it is not one; cheaper than a cast in
  // passes over every entity.
  virtual TMesh* AsMesh() { return nullptr; }
  virtual TSprite* AsSprite() { return nullptr; }
  virtual bool IsBone() const { return false; }
  // Takes the entity and its subtree out of the scene, then runs OnFreed. The
  // entity stays alive until the call returns, even when the list held the last
  // reference.
  void FreeEntity();

  // Placement.
  void PositionEntity(float x, float y, float z, int global = 0);
  void MoveEntity(float x, float y, float z);
  void TranslateEntity(float x, float y, float z, int global = 0);
  void ScaleEntity(float x, float y, float z, int global = 0);
  void RotateEntity(float pitch, float yaw, float roll, int global = 0);
  void TurnEntity(float pitch, float yaw, float roll, int global = 0);
  void PointEntity(const TEntity& target, float roll = 0);

  // Appearance (the entity's own brush).
  void EntityColor(float red, float green, float blue);
  void EntityAlpha(float alpha);
  void EntityShininess(float shine);
  void EntityTexture(std::shared_ptr<TTexture> texture, int frame = 0, int index = 0);
  void EntityBlend(int blend);
  void EntityFX(int fx);
  void PaintEntity(const TBrush& brush);
  void ShowEntity() { hidden = 0; }
  void HideEntity() { hidden = 1; }
  void NameEntity(const std::string& n) { name = n; }
  const std::string& EntityName() const { return name; }
  const std::string& EntityClass() const { return class_name; }

  // Animation state.
  int ExtractAnimSeq(int first, int last, int seq = 0);
  void Animate(int mode = 1, float speed = 1, int seq = 0, int trans = 0);
  void SetAnimTime(float time, int seq = 0);
  int AnimSeq() const { return anim_seq; }
  int AnimLength() const;
  float AnimTime() const;
  int Animating() const;
  // First and last frame of a sequence; 0 for a sequence that does not exist.
  int SeqFirst(int seq) const;
  int SeqLast(int seq) const;

  // Pick and cull settings.
  void EntityRadius(float r) { radius = r; }
  void EntityBox(float x, float y, float z, float w, float h, float d);
  void EntityPickMode(int mode, int obscures = 0) {
    pick_mode = mode;
    obscurer = obscures;
  }
  void MeshCullRadius(float r) { cull_radius = r; }

  void EntityOrder(int new_order);
  void EntityParent(const TEntityPtr& new_parent, int global = 1);
  TEntityPtr GetParent() const { return parent.lock(); }

  float EntityX(int global = 0) const;
  float EntityY(int global = 0) const;
  float EntityZ(int global = 0) const;
  float EntityPitch(int global = 0) const;
  float EntityYaw(int global = 0) const;
  float EntityRoll(int global = 0) const;

  int CountChildren() const { return int(child_list.size()); }
  // n-th child counted from 1; null when there is none.
  TEntityPtr GetChild(int n) const;
  // Depth-first, preorder, exact name.
  TEntityPtr FindChild(const std::string& child_name) const;
  float EntityDistance(const TEntity& other) const;
  float EntityDistanceSquared0(const TEntity& other) const;
  float EntityDistanceSquared(const TEntity& other) const;

  // Coordinate transforms between entity spaces (null: world); results in tformed_*.
  static void TFormPoint(float x, float y, float z, const TEntity* src, const TEntity* dest);
  static void TFormVector0(float x, float y, float z, const TEntity* src, const TEntity* dest);
  static void TFormVector(float x, float y, float z, const TEntity* src, const TEntity* dest);
  static void TFormNormal(float x, float y, float z, const TEntity* src, const TEntity* dest);
  static float TFormedX() { return tformed_x; }
  static float TFormedY() { return tformed_y; }
  static float TFormedZ() { return tformed_z; }

  // 1: mat = local transform alone; otherwise the local transform is appended to
  // mat, which the caller has set to the parent's world matrix.
  void UpdateMat(int load_identity);
  // Sets parent (null allowed); with a parent, copies its matrix and appends this
  // entity to its children. The caller rebuilds the matrix.
  void AddParent(const TEntityPtr& new_parent);
  // Rebuilds the world matrices of the entity's descendants; bones are skipped.
  static void UpdateChildren(TEntity& entity);
  static int CountAllChildren(const TEntity& entity, int count);
  // n-th descendant in preorder, counted from 1 through counter.
  TEntityPtr GetChildFromAll(int n, int& counter, const TEntity* entity = nullptr) const;
  int EntityHidden() const;
  // Inserts the entity into entity_list at the place its order gives.
  void EntityListAdd();

  // Insertion by order: positive orders first, highest first and newest first among
  // equals; then the others, highest first and oldest first among equals.
  template <class T>
  static typename std::list<std::shared_ptr<T>>::iterator InsertByOrder(
      std::list<std::shared_ptr<T>>& list, std::shared_ptr<T> item) {
    const int o = item->order;
    if (o > 0) {
      auto it = list.begin();
      while (it != list.end() && (*it)->order > o) ++it;
      return list.insert(it, std::move(item));
    }
    auto it = list.end();
    while (it != list.begin()) {
      auto prev = std::prev(it);
      if ((*prev)->order >= o) break;
      it = prev;
    }
    return list.insert(it, std::move(item));
  }

 protected:
  // Clean-up of the entity kind, after the entity has left the scene.
  virtual void OnFreed() {}
  // Called by EntityOrder after the order changed (cameras re-sort their list).
  virtual void OrderChanged() {}
  // World-matrix rebuild after a placement change.
  void RefreshMatrix();
  // Shared steps of every CopyEntity: copies src's children under this entity,
  // attaches this entity under parent, enters it in entity_list, sets its matrix to
  // parent * src and takes over src's placement, quaternion, order, hidden flag,
  // name and class.
  void CopyFrom(const TEntity& src, const TEntityPtr& parent);
  // Removes this entity from the parent's child list (every occurrence).
  void DetachFromParent();
};
