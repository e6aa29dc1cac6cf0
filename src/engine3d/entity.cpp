/*
 * Maintains the scene tree and the placement, appearance and animation state its entities have in
 * common. Parents own their children through child_list, while a child refers back weakly.
 * Position, angles and scale are stored relative to the parent, with z and pitch negated against
 * the public values. The placement setters change these fields and finish in RefreshMatrix, which
 * rebuilds mat from the parent's and passes the result down the tree. Global queries read mat, so
 * it must be current before they are used.
 */
#include "engine3d/entity.h"

#include <cmath>

#include "engine3d/animate.h"
#include "engine3d/bone.h"
#include "engine3d/mesh.h"
#include "engine3d/surface.h"
#include "platform/mathdeg.h"

TEntity::EntityList TEntity::entity_list;
float TEntity::tformed_x = 0;
float TEntity::tformed_y = 0;
float TEntity::tformed_z = 0;

TEntity::TEntity() : brush(std::make_shared<TBrush>()) {}

TEntity::~TEntity() = default;

namespace {

// Whole degrees toward zero, as the world-angle conversions use them.
float wholeDegrees(float a) { return std::trunc(a); }

// Rotation by the negated world angles of an entity, used to carry world offsets
// into its space.
TMatrix inverseTurn(const TEntity& e) {
  TMatrix m;
  m.LoadIdentity();
  m.RotateYaw(-wholeDegrees(e.EntityYaw(1)));
  m.RotatePitch(-wholeDegrees(e.EntityPitch(1)));
  m.RotateRoll(-wholeDegrees(e.EntityRoll(1)));
  return m;
}

// Clears float noise before atan2, where a sign near zero matters: with a second argument of -1, a
// first of -0.00001 would give almost -180 degrees, but snapped to 0 it gives 180.
float snapped(float v) { return v >= -0.0001f && v <= 0.0001f ? 0.0f : v; }

}  // namespace

// ---- lists and hierarchy ----

void TEntity::EntityListAdd() {
  // The returned position is kept so that FreeEntity can unlink without a search. Add an entity
  // once: a second call would overwrite link and leave the earlier entry behind.
  link = InsertByOrder(entity_list, shared_from_this());
  linked = true;
}

// Does not leave an earlier parent, so EntityParent detaches first. Afterwards mat holds just the
// parent's matrix and the caller must apply the local placement. With null, mat is untouched.
void TEntity::AddParent(const TEntityPtr& new_parent) {
  parent = new_parent;
  if (new_parent) {
    mat.Overwrite(new_parent->mat);
    new_parent->child_list.push_back(shared_from_this());
  }
}

void TEntity::DetachFromParent() {
  if (auto p = parent.lock())
    p->child_list.remove_if([this](const TEntityPtr& c) { return c.get() == this; });
  parent.reset();
}

void TEntity::FreeEntity() {
  auto keep = weak_from_this().lock();  // the list may hold the last reference
  if (linked) {
    entity_list.erase(link);
    // Cleared at once so that freeing the entity again does not erase through a dead iterator.
    linked = false;
    link = {};
  }
  DetachFromParent();
  // Each child unlinks itself as it goes. No copy of the list: freeing takes no memory, so
  // a load that ran out of it can still take its models away.
  while (!child_list.empty()) {
    const TEntityPtr child = child_list.front();
    child->FreeEntity();
    // Normally the child has already detached itself; removing it here if it is still in front
    // guarantees that the loop ends.
    if (!child_list.empty() && child_list.front() == child) child_list.pop_front();
  }
  OnFreed();
}

void TEntity::EntityOrder(int new_order) {
  // Stored before the hook runs, because TCamera's version sorts the camera in again by the new
  // value.
  order = new_order;
  OrderChanged();
}

void TEntity::EntityParent(const TEntityPtr& new_parent, int global) {
  DetachFromParent();
  if (!new_parent) {
    // A root keeps its world placement, read from the matrix it still holds.
    const float wx = EntityX(1), wy = EntityY(1), wz = EntityZ(1);
    const float wp = EntityPitch(1), wyaw = EntityYaw(1), wr = EntityRoll(1);
    px = wx;
    py = wy;
    pz = -wz;
    rx = -wp;
    ry = wyaw;
    rz = wr;
    UpdateMat(1);
    return;
  }
  AddParent(new_parent);
  if (global == 1) {
    // The stored placement is taken as a world placement under the new parent.
    PositionEntity(px, py, -pz, 1);
    // The stored signs are turned back to public ones, as RotateEntity negates pitch again. It
    // takes the angles by value, so writing rx, ry and rz inside is harmless.
    RotateEntity(-rx, ry, rz, 1);
  } else {
    UpdateMat(0);
  }
}

TEntityPtr TEntity::GetChild(int n) const {
  // Children count from 1; 0, negative numbers and numbers past the last child give null.
  if (n < 1) return nullptr;
  for (const auto& c : child_list)
    if (--n == 0) return c;
  return nullptr;
}

TEntityPtr TEntity::FindChild(const std::string& child_name) const {
  for (const auto& c : child_list) {
    if (c->name == child_name) return c;
    // Depth first: a match anywhere below the first child wins over a second child of that name.
    if (auto found = c->FindChild(child_name)) return found;
  }
  return nullptr;
}

int TEntity::CountAllChildren(const TEntity& entity, int count) {
  // The running total is handed down and back, so the count starts from the caller's value, and
  // the entity itself is not included.
  for (const auto& c : entity.child_list) count = CountAllChildren(*c, count + 1);
  return count;
}

TEntityPtr TEntity::GetChildFromAll(int n, int& counter, const TEntity* entity) const {
  const TEntity* from = entity ? entity : this;
  TEntityPtr found;
  for (const auto& c : from->child_list) {
    // The counter is shared by the whole recursion and must start at 0. If A has a child A1 and a
    // sibling B, then A is 1, A1 is 2 and B is 3.
    ++counter;
    if (counter == n) return c;
    if (!found) found = GetChildFromAll(n, counter, c.get());
  }
  return found;
}

int TEntity::EntityHidden() const {
  for (const TEntity* e = this; e; e = e->parent.lock().get())
    if (e->hidden == 1) return 1;
  return 0;
}

// ---- matrices ----

void TEntity::UpdateMat(int load_identity) {
  if (load_identity == 1) {
    mat.TForm(px, py, pz, rx, ry, rz, sx, sy, sz);
    return;
  }
  // These steps multiply onto what mat already holds, so the parent's matrix must have just been
  // copied in; repeating them would apply the placement twice.
  mat.Translate(px, py, pz);
  mat.RotateYaw(ry);
  mat.RotatePitch(rx);
  mat.RotateRoll(rz);
  mat.Scale(sx, sy, sz);
}

void TEntity::UpdateChildren(TEntity& entity) {
  for (const auto& c : entity.child_list) {
    if (c->IsBone()) continue;  // bones are posed by the animation
    c->mat.Overwrite(entity.mat);
    // The child's matrix must be finished before the recursion, since its own children start from
    // it. Skipping a bone also skips the branch below it.
    c->UpdateMat(0);
    UpdateChildren(*c);
  }
}

void TEntity::RefreshMatrix() {
  if (auto p = parent.lock()) {
    // Relies on the parent's matrix being up to date; ancestors are not rebuilt here.
    mat.Overwrite(p->mat);
    UpdateMat(0);
  } else {
    UpdateMat(1);
  }
  UpdateChildren(*this);
}

// ---- placement ----

void TEntity::PositionEntity(float x, float y, float z, int global) {
  px = x;
  py = y;
  pz = -z;
  auto p = parent.lock();
  if (global == 1 && p) {
    px -= p->EntityX(1);
    py -= p->EntityY(1);
    // pz is already negated, so the parent's public z is added: world z 10 under a parent at z 4
    // gives -10 + 4 = -6, an offset of 6.
    pz += p->EntityZ(1);
    TMatrix m = inverseTurn(*p);
    // Translating after the turn leaves the turned offset in row 3 of the matrix, from where it is
    // read back.
    m.Translate(px, py, pz);
    px = m.grid[3][0];
    py = m.grid[3][1];
    pz = m.grid[3][2];
  }
  RefreshMatrix();
}

void TEntity::MoveEntity(float x, float y, float z) {
  // Turns the step by the entity's own angles, so it moves along its own axes, still measured in
  // the parent's space.
  TMatrix m;
  m.LoadIdentity();
  m.RotateYaw(ry);
  m.RotatePitch(rx);
  m.RotateRoll(rz);
  m.Translate(x, y, -z);
  px += m.grid[3][0];
  py += m.grid[3][1];
  pz += m.grid[3][2];
  RefreshMatrix();
}

void TEntity::TranslateEntity(float x, float y, float z, int global) {
  z = -z;
  auto p = parent.lock();
  if (global == 1 && p) {
    // A movement has no origin, so the parent's position plays no part and its rotation alone is
    // undone.
    TMatrix m = inverseTurn(*p);
    m.Translate(x, y, z);
    x = m.grid[3][0];
    y = m.grid[3][1];
    z = m.grid[3][2];
  }
  px += x;
  py += y;
  pz += z;
  RefreshMatrix();
}

void TEntity::ScaleEntity(float x, float y, float z, int global) {
  sx = x;
  sy = y;
  sz = z;
  if (global == 1)
    for (auto a = parent.lock(); a; a = a->parent.lock()) {
      sx /= a->sx;
      sy /= a->sy;
      sz /= a->sz;
    }
  RefreshMatrix();
}

void TEntity::RotateEntity(float pitch, float yaw, float roll, int global) {
  rx = -pitch;
  ry = yaw;
  rz = roll;
  auto p = parent.lock();
  if (global == 1 && p) {
    // Angles are subtracted one by one: pitch 20 under a parent at 5 is stored as -15, and yaw 90
    // under a parent at 30 as 60.
    rx = -(pitch - p->EntityPitch(1));
    ry = yaw - p->EntityYaw(1);
    rz = roll - p->EntityRoll(1);
  }
  RefreshMatrix();
}

void TEntity::TurnEntity(float pitch, float yaw, float roll, int /*global*/) {
  // Angles accumulate without being wrapped to a full turn.
  rx -= pitch;
  ry += yaw;
  rz += roll;
  RefreshMatrix();
}

void TEntity::PointEntity(const TEntity& target, float roll) {
  const double dx = double(EntityX(1)) - target.EntityX(1);
  const double dy = double(EntityY(1)) - target.EntityY(1);
  const double dz = double(EntityZ(1)) - target.EntityZ(1);
  // The differences run from target to entity, so looking up is a negative pitch: a target 10
  // ahead and 10 higher gives -45, with yaw 0.
  const float pitch = float(plat::atan2Deg(dy, std::sqrt(dx * dx + dz * dz)));
  const float yaw = float(plat::atan2Deg(dx, -dz));
  RotateEntity(pitch, yaw, roll, 1);
}

// ---- queries ----

float TEntity::EntityX(int global) const { return global ? mat.grid[3][0] : px; }
float TEntity::EntityY(int global) const { return global ? mat.grid[3][1] : py; }
float TEntity::EntityZ(int global) const { return global ? -mat.grid[3][2] : -pz; }

float TEntity::EntityPitch(int global) const {
  if (!global) return -rx;
  const double a = mat.grid[2][0], c = mat.grid[2][2];
  // The square root is not negative, which keeps pitch within -90 to 90 degrees.
  const float p = float(plat::atan2Deg(mat.grid[2][1], std::sqrt(a * a + c * c)));
  return p >= -0.0001f && p <= 0.0001f ? 0.0f : p;
}

float TEntity::EntityYaw(int global) const {
  if (!global) return ry;
  return float(plat::atan2Deg(snapped(mat.grid[2][0]), snapped(mat.grid[2][2])));
}

float TEntity::EntityRoll(int global) const {
  if (!global) return rz;
  return float(plat::atan2Deg(snapped(mat.grid[0][1]), snapped(mat.grid[1][1])));
}

float TEntity::EntityDistanceSquared(const TEntity& other) const {
  const double dx = double(other.mat.grid[3][0]) - mat.grid[3][0];
  const double dy = double(other.mat.grid[3][1]) - mat.grid[3][1];
  const double dz = double(other.mat.grid[3][2]) - mat.grid[3][2];
  return float(dx * dx + dy * dy + dz * dz);
}

float TEntity::EntityDistanceSquared0(const TEntity& other) const {
  // Both z values carry the same sign change, so the difference squares to the same result as in
  // EntityDistanceSquared.
  const double dx = double(other.EntityX(1)) - EntityX(1);
  const double dy = double(other.EntityY(1)) - EntityY(1);
  const double dz = double(other.EntityZ(1)) - EntityZ(1);
  return float(dx * dx + dy * dy + dz * dz);
}

float TEntity::EntityDistance(const TEntity& other) const {
  return std::sqrt(EntityDistanceSquared(other));
}

// ---- appearance ----

void TEntity::EntityColor(float red, float green, float blue) {
  brush->BrushColor(red, green, blue);
}
void TEntity::EntityAlpha(float a) { brush->alpha = a; }
void TEntity::EntityShininess(float s) { brush->shine = s; }
void TEntity::EntityFX(int fx) { brush->fx = fx; }

void TEntity::EntityTexture(std::shared_ptr<TTexture> texture, int /*frame*/, int index) {
  brush->BrushTexture(std::move(texture), index);
}

void TEntity::EntityBlend(int blend) {
  brush->blend = blend;
  // CombineBrushes falls back on the surface's blend when the entity's is 0, so the surfaces must
  // be set too or blend 0 would bring their old mode back. A brush shared between surfaces changes
  // for all its users.
  if (auto* mesh = dynamic_cast<TMesh*>(this))
    for (const auto& s : *mesh->surf_list)
      if (s->brush) s->brush->blend = blend;
}

void TEntity::PaintEntity(const TBrush& b) { brush->CopyValuesFrom(b); }

void TEntity::EntityBox(float x, float y, float z, float w, float h, float d) {
  box_x = x;
  box_y = y;
  box_z = z;
  box_w = w;
  box_h = h;
  box_d = d;
}

// ---- animation state ----

int TEntity::SeqFirst(int seq) const {
  // An unknown sequence reads as frame 0 at both ends, so its length is 0.
  return seq >= 0 && size_t(seq) < anim_seqs_first.size() ? anim_seqs_first[seq] : 0;
}

int TEntity::SeqLast(int seq) const {
  return seq >= 0 && size_t(seq) < anim_seqs_last.size() ? anim_seqs_last[seq] : 0;
}

int TEntity::ExtractAnimSeq(int first, int last, int seq) {
  ++no_seqs;
  anim_seqs_first.resize(size_t(no_seqs) + 1);
  anim_seqs_last.resize(size_t(no_seqs) + 1);
  // Frames count from the start of the source sequence: 10 to 20 of one starting at frame 100 is
  // stored as 110 to 120.
  const int offset = seq == 0 ? 0 : SeqFirst(seq);
  anim_seqs_first[no_seqs] = first + offset;
  anim_seqs_last[no_seqs] = last + offset;
  return no_seqs;
}

void TEntity::Animate(int mode, float speed, int seq, int trans) {
  anim_mode = mode;
  anim_speed = speed;
  anim_seq = seq;
  anim_trans = trans;
  anim_time = float(SeqFirst(seq));
  anim_update = 1;
  // A transition counts its own time from 0 rather than from the first frame of the sequence.
  if (trans > 0) anim_time = 0;
}

void TEntity::SetAnimTime(float time, int seq) {
  const int first = SeqFirst(seq), last = SeqLast(seq);
  // Infinity and NaN cannot be wrapped into a frame range, so they select the first frame.
  if (!std::isfinite(time)) time = float(first);
  // Mode -1 marks a time set by hand: AnimTime still reports it, while Animating answers 0.
  anim_mode = -1;
  anim_speed = 0;
  anim_seq = seq;
  anim_trans = 0;
  anim_time = time;
  anim_update = 0;
  AnimateMesh(*this, WrapAnimTime(time, first, last), first, last);
}

int TEntity::AnimLength() const { return SeqLast(anim_seq) - SeqFirst(anim_seq); }

float TEntity::AnimTime() const {
  if (anim_trans > 0) return 0;
  // Relative to the sequence: frame 115 of one that starts at 110 reads as 5.
  if (anim_mode > 0 || anim_mode == -1) return anim_time - float(SeqFirst(anim_seq));
  return 0;
}

int TEntity::Animating() const { return anim_trans > 0 || anim_mode > 0 ? 1 : 0; }

// ---- copying ----

void TEntity::CopyFrom(const TEntity& src, const TEntityPtr& new_parent) {
  auto self = shared_from_this();
  // The virtual call gives each child a copy of its own type, which adds itself to this entity's
  // child_list through AddParent.
  for (const auto& c : src.child_list) c->CopyEntity(self);
  AddParent(new_parent);
  EntityListAdd();
  if (new_parent)
    mat.Overwrite(new_parent->mat);
  else
    mat.LoadIdentity();
  mat.Multiply(src.mat);
  px = src.px;
  py = src.py;
  pz = src.pz;
  sx = src.sx;
  sy = src.sy;
  sz = src.sz;
  rx = src.rx;
  ry = src.ry;
  rz = src.rz;
  qw = src.qw;
  qx = src.qx;
  qy = src.qy;
  qz = src.qz;
  order = src.order;
  hidden = src.hidden;
  name = src.name;
  class_name = src.class_name;
}
