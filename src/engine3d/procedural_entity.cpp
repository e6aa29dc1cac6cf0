// Plain functions for entities, pivots and picking.
#include "engine3d/procedural.h"

// ---- picking ----

TEntityPtr CameraPick(const TCameraPtr& cam, float x, float y) {
  // The camera goes on by reference, so the handle is dereferenced here and must not be null.
  return TPick::CameraPick(*cam, x, y);
}
TEntityPtr EntityPick(const TEntityPtr& entity, float range) {
  return TPick::EntityPick(*entity, range);
}
TEntityPtr LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
  return TPick::LinePick(x, y, z, dx, dy, dz, radius);
}
// Both handles must be non-null. The int is the answer from TPick, not the fixed 0 that the
// setters below return.
int EntityVisible(const TEntityPtr& src, const TEntityPtr& dest) {
  return TPick::EntityVisible(*src, *dest);
}
// The Picked functions take no handle: they ask TPick as a class, so a caller cannot say which
// pick is meant. Copy out the values needed before starting another pick.
float PickedX() { return TPick::PickedX(); }
float PickedY() { return TPick::PickedY(); }
float PickedZ() { return TPick::PickedZ(); }
float PickedNX() { return TPick::PickedNX(); }
float PickedNY() { return TPick::PickedNY(); }
float PickedNZ() { return TPick::PickedNZ(); }
float PickedTime() { return TPick::PickedTime(); }
TEntityPtr PickedEntity() { return TPick::PickedEntity(); }
TSurfacePtr PickedSurface() { return TPick::PickedSurface(); }
int PickedTriangle() { return TPick::PickedTriangle(); }

// ---- entities ----

TPivotPtr CreatePivot(const TEntityPtr& parent) { return TPivot::CreatePivot(parent); }

// The return value is a constant 0 and says nothing about success; whatever the member may report
// is dropped. The same holds for the other functions below that end in return 0. The entity must
// be non-null, since the member is called through its handle.
int PositionEntity(const TEntityPtr& entity, float x, float y, float z, int global) {
  entity->PositionEntity(x, y, z, global);
  return 0;
}
int MoveEntity(const TEntityPtr& entity, float x, float y, float z) {
  entity->MoveEntity(x, y, z);
  return 0;
}
int TranslateEntity(const TEntityPtr& entity, float x, float y, float z, int global) {
  entity->TranslateEntity(x, y, z, global);
  return 0;
}
int ScaleEntity(const TEntityPtr& entity, float x, float y, float z, int global) {
  entity->ScaleEntity(x, y, z, global);
  return 0;
}
int RotateEntity(const TEntityPtr& entity, float pitch, float yaw, float roll, int global) {
  entity->RotateEntity(pitch, yaw, roll, global);
  return 0;
}
int TurnEntity(const TEntityPtr& entity, float pitch, float yaw, float roll, int global) {
  entity->TurnEntity(pitch, yaw, roll, global);
  return 0;
}
// The target goes on by reference and the entity is called through its handle, so both must be
// non-null.
int PointEntity(const TEntityPtr& entity, const TEntityPtr& target, float roll) {
  entity->PointEntity(*target, roll);
  return 0;
}

// The int from the member is passed back here, unlike in Animate and SetAnimTime, so it must not
// be read as the constant 0 used there.
int ExtractAnimSeq(const TEntityPtr& entity, int first, int last, int seq) {
  return entity->ExtractAnimSeq(first, last, seq);
}
// Speed is an int here and becomes a float only for the member, so fractions are lost before the
// cast: an argument of 0.5 arrives as 0 and goes on as 0.0f. A fractional speed needs a direct
// call to the member.
int Animate(const TEntityPtr& entity, int mode, int speed, int seq, int trans) {
  entity->Animate(mode, static_cast<float>(speed), seq, trans);
  return 0;
}
int SetAnimTime(const TEntityPtr& entity, float time, int seq) {
  entity->SetAnimTime(time, seq);
  return 0;
}
int AnimSeq(const TEntityPtr& entity) { return entity->AnimSeq(); }
int AnimLength(const TEntityPtr& entity) { return entity->AnimLength(); }
float AnimTime(const TEntityPtr& entity) { return entity->AnimTime(); }
int Animating(const TEntityPtr& entity) { return entity->Animating(); }

// The handle is a const reference and is not reset here, so the caller has to drop its own copy
// after the call.
int FreeEntity(const TEntityPtr& entity) {
  entity->FreeEntity();
  return 0;
}
// Only the source is dereferenced. The parent travels as a handle, so a null parent reaches the
// member, which decides what it means.
TEntityPtr CopyEntity(const TEntityPtr& entity, const TEntityPtr& parent) {
  return entity->CopyEntity(parent);
}

int EntityTexture(const TEntityPtr& entity, const TTexturePtr& texture, int frame, int index) {
  entity->EntityTexture(texture, frame, index);
  return 0;
}
int EntityColor(const TEntityPtr& entity, float red, float green, float blue) {
  entity->EntityColor(red, green, blue);
  return 0;
}
int EntityAlpha(const TEntityPtr& entity, float alpha) {
  entity->EntityAlpha(alpha);
  return 0;
}
int EntityShininess(const TEntityPtr& entity, float shininess) {
  entity->EntityShininess(shininess);
  return 0;
}
int EntityBlend(const TEntityPtr& entity, int blend) {
  entity->EntityBlend(blend);
  return 0;
}
int EntityFX(const TEntityPtr& entity, int fx) {
  entity->EntityFX(fx);
  return 0;
}
// The brush is dereferenced here and must not be null, whereas EntityTexture hands its texture on
// as a handle.
int PaintEntity(const TEntityPtr& entity, const TBrushPtr& brush) {
  entity->PaintEntity(*brush);
  return 0;
}
int EntityOrder(const TEntityPtr& entity, int order) {
  entity->EntityOrder(order);
  return 0;
}
int ShowEntity(const TEntityPtr& entity) {
  entity->ShowEntity();
  return 0;
}
int HideEntity(const TEntityPtr& entity) {
  entity->HideEntity();
  return 0;
}
int NameEntity(const TEntityPtr& entity, const std::string& name) {
  entity->NameEntity(name);
  return 0;
}

int EntityParent(const TEntityPtr& entity, const TEntityPtr& parent, int global) {
  entity->EntityParent(parent, global);
  return 0;
}
TEntityPtr GetParent(const TEntityPtr& entity) { return entity->GetParent(); }
float EntityX(const TEntityPtr& entity, int global) { return entity->EntityX(global); }
float EntityY(const TEntityPtr& entity, int global) { return entity->EntityY(global); }
float EntityZ(const TEntityPtr& entity, int global) { return entity->EntityZ(global); }
float EntityPitch(const TEntityPtr& entity, int global) { return entity->EntityPitch(global); }
float EntityYaw(const TEntityPtr& entity, int global) { return entity->EntityYaw(global); }
float EntityRoll(const TEntityPtr& entity, int global) { return entity->EntityRoll(global); }
std::string EntityClass(const TEntityPtr& entity) { return entity->EntityClass(); }
std::string EntityName(const TEntityPtr& entity) { return entity->EntityName(); }
int CountChildren(const TEntityPtr& entity) { return entity->CountChildren(); }
// The index n is not checked against CountChildren here; it goes to the member unchanged.
TEntityPtr GetChild(const TEntityPtr& entity, int n) { return entity->GetChild(n); }
TEntityPtr FindChild(const TEntityPtr& entity, const std::string& name) {
  return entity->FindChild(name);
}
float EntityDistance(const TEntityPtr& entity, const TEntityPtr& other) {
  return entity->EntityDistance(*other);
}

// Source and destination become raw pointers through get(), so a null handle arrives as a null
// pointer instead of being dereferenced. The 0 is not the result: the coordinates are read
// afterwards with TFormedX, TFormedY and TFormedZ.
int TFormPoint(float x, float y, float z, const TEntityPtr& src, const TEntityPtr& dest) {
  TEntity::TFormPoint(x, y, z, src.get(), dest.get());
  return 0;
}
int TFormVector(float x, float y, float z, const TEntityPtr& src, const TEntityPtr& dest) {
  TEntity::TFormVector(x, y, z, src.get(), dest.get());
  return 0;
}
int TFormNormal(float x, float y, float z, const TEntityPtr& src, const TEntityPtr& dest) {
  TEntity::TFormNormal(x, y, z, src.get(), dest.get());
  return 0;
}
// These three take no handle, so point, vector and normal transforms share one set of readers.
// Read all three before the next transform.
float TFormedX() { return TEntity::TFormedX(); }
float TFormedY() { return TEntity::TFormedY(); }
float TFormedZ() { return TEntity::TFormedZ(); }

int EntityRadius(const TEntityPtr& entity, float radius) {
  entity->EntityRadius(radius);
  return 0;
}
int EntityBox(const TEntityPtr& entity, float x, float y, float z, float width, float height,
              float depth) {
  entity->EntityBox(x, y, z, width, height, depth);
  return 0;
}
int EntityPickMode(const TEntityPtr& entity, int mode, int obscurer) {
  entity->EntityPickMode(mode, obscurer);
  return 0;
}
// Takes a plain entity handle rather than a mesh handle, so callers need no cast.
int MeshCullRadius(const TEntityPtr& entity, float radius) {
  entity->MeshCullRadius(radius);
  return 0;
}
