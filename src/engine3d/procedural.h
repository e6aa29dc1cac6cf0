// The engine's flat interface: one plain function per operation of the scene classes.
// Include this one header to reach the whole engine. Each function hands its arguments
// to the operation of the same name and returns its result, or 0 for operations that
// only change state. Nothing is checked: object handles must be live.
#pragma once

#include <memory>
#include <string>

#include "engine3d/animate.h"
#include "engine3d/bone.h"
#include "engine3d/brush.h"
#include "engine3d/camera.h"
#include "engine3d/debug_overlay.h"
#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "engine3d/light.h"
#include "engine3d/mesh.h"
#include "engine3d/pick.h"
#include "engine3d/pivot.h"
#include "engine3d/sprite.h"
#include "engine3d/surface.h"
#include "engine3d/texture.h"

using TPivotPtr = std::shared_ptr<TPivot>;
using TMeshPtr = std::shared_ptr<TMesh>;
using TBrushPtr = std::shared_ptr<TBrush>;
using TSurfacePtr = std::shared_ptr<TSurface>;

// ---- picking ----

// Through the pixel (x, y from the top left) of the camera's last view.
TEntityPtr CameraPick(const TCameraPtr& cam, float x, float y);
TEntityPtr EntityPick(const TEntityPtr& entity, float range);
TEntityPtr LinePick(float x, float y, float z, float dx, float dy, float dz, float radius = 0);
int EntityVisible(const TEntityPtr& src, const TEntityPtr& dest);
float PickedX();
float PickedY();
float PickedZ();
float PickedNX();
float PickedNY();
float PickedNZ();
float PickedTime();
TEntityPtr PickedEntity();
TSurfacePtr PickedSurface();
int PickedTriangle();

// ---- entities ----

TPivotPtr CreatePivot(const TEntityPtr& parent = nullptr);

// Global flags count only when exactly 1.
int PositionEntity(const TEntityPtr& entity, float x, float y, float z, int global = 0);
int MoveEntity(const TEntityPtr& entity, float x, float y, float z);
int TranslateEntity(const TEntityPtr& entity, float x, float y, float z, int global = 0);
int ScaleEntity(const TEntityPtr& entity, float x, float y, float z, int global = 0);
int RotateEntity(const TEntityPtr& entity, float pitch, float yaw, float roll, int global = 0);
int TurnEntity(const TEntityPtr& entity, float pitch, float yaw, float roll, int global = 0);
int PointEntity(const TEntityPtr& entity, const TEntityPtr& target, float roll = 0);

// Number of the new sequence.
int ExtractAnimSeq(const TEntityPtr& entity, int first, int last, int seq = 0);
// Whole speeds only: the speed reaches the entity as a float.
int Animate(const TEntityPtr& entity, int mode = 1, int speed = 1, int seq = 0, int trans = 0);
int SetAnimTime(const TEntityPtr& entity, float time, int seq = 0);
int AnimSeq(const TEntityPtr& entity);
int AnimLength(const TEntityPtr& entity);
float AnimTime(const TEntityPtr& entity);
int Animating(const TEntityPtr& entity);

int FreeEntity(const TEntityPtr& entity);
TEntityPtr CopyEntity(const TEntityPtr& entity, const TEntityPtr& parent = nullptr);

// Appearance: the entity's own brush. Colours on 0..255, alpha on 0..1.
int EntityTexture(const TEntityPtr& entity, const TTexturePtr& texture, int frame = 0,
                  int index = 0);
int EntityColor(const TEntityPtr& entity, float red, float green, float blue);
int EntityAlpha(const TEntityPtr& entity, float alpha);
int EntityShininess(const TEntityPtr& entity, float shininess);
int EntityBlend(const TEntityPtr& entity, int blend);
int EntityFX(const TEntityPtr& entity, int fx);
int PaintEntity(const TEntityPtr& entity, const TBrushPtr& brush);
int EntityOrder(const TEntityPtr& entity, int order);
int ShowEntity(const TEntityPtr& entity);
int HideEntity(const TEntityPtr& entity);
int NameEntity(const TEntityPtr& entity, const std::string& name);

// Hierarchy and queries; getters give world values for any non-zero flag.
int EntityParent(const TEntityPtr& entity, const TEntityPtr& parent, int global = 1);
TEntityPtr GetParent(const TEntityPtr& entity);
float EntityX(const TEntityPtr& entity, int global = 0);
float EntityY(const TEntityPtr& entity, int global = 0);
float EntityZ(const TEntityPtr& entity, int global = 0);
float EntityPitch(const TEntityPtr& entity, int global = 0);
float EntityYaw(const TEntityPtr& entity, int global = 0);
float EntityRoll(const TEntityPtr& entity, int global = 0);
std::string EntityClass(const TEntityPtr& entity);
std::string EntityName(const TEntityPtr& entity);
int CountChildren(const TEntityPtr& entity);
TEntityPtr GetChild(const TEntityPtr& entity, int n);
TEntityPtr FindChild(const TEntityPtr& entity, const std::string& name);
float EntityDistance(const TEntityPtr& entity, const TEntityPtr& other);

// Transforms between entity spaces (null: world); read the result with TFormedX/Y/Z.
int TFormPoint(float x, float y, float z, const TEntityPtr& src, const TEntityPtr& dest);
int TFormVector(float x, float y, float z, const TEntityPtr& src, const TEntityPtr& dest);
int TFormNormal(float x, float y, float z, const TEntityPtr& src, const TEntityPtr& dest);
float TFormedX();
float TFormedY();
float TFormedZ();

int EntityRadius(const TEntityPtr& entity, float radius);
int EntityBox(const TEntityPtr& entity, float x, float y, float z, float width, float height,
              float depth);
int EntityPickMode(const TEntityPtr& entity, int mode, int obscurer = 0);
int MeshCullRadius(const TEntityPtr& entity, float radius);

// ---- brushes ----

// Colours on 0..255.
TBrushPtr CreateBrush(float red = 255, float green = 255, float blue = 255);
TBrushPtr LoadBrush(const std::string& file, int flags = 1, float u_scale = 1, float v_scale = 1);
int FreeBrush(const TBrushPtr& brush);
int BrushColor(const TBrushPtr& brush, float red, float green, float blue);
int BrushAlpha(const TBrushPtr& brush, float alpha);
int BrushShininess(const TBrushPtr& brush, float shine);
int BrushTexture(const TBrushPtr& brush, const TTexturePtr& texture, int index = 0);
int BrushBlend(const TBrushPtr& brush, int blend);
int BrushFX(const TBrushPtr& brush, int fx);

// ---- meshes ----

TMeshPtr CreateMesh(const TEntityPtr& parent = nullptr);
TMeshPtr LoadMesh(const std::string& file, const TEntityPtr& parent = nullptr);
TMeshPtr LoadAnimMesh(const std::string& file, const TEntityPtr& parent = nullptr);
TMeshPtr CreateCube(const TEntityPtr& parent = nullptr);
// Null for a segment count out of range.
TMeshPtr CreateSphere(int segments = 8, const TEntityPtr& parent = nullptr);
TMeshPtr CreateCylinder(int segments = 8, int solid = 1, const TEntityPtr& parent = nullptr);
TMeshPtr CreateCone(int segments = 8, int solid = 1, const TEntityPtr& parent = nullptr);
TMeshPtr CopyMesh(const TMeshPtr& mesh, const TEntityPtr& parent = nullptr);

// The mesh-changing forms below return null; the change is made all the same.
// Adds mesh1's surfaces to mesh2; mesh1 stays as it was.
TMeshPtr AddMesh(const TMeshPtr& mesh1, const TMeshPtr& mesh2);
TMeshPtr FlipMesh(const TMeshPtr& mesh);
TMeshPtr PaintMesh(const TMeshPtr& mesh, const TBrushPtr& brush);
TMeshPtr FitMesh(const TMeshPtr& mesh, float x, float y, float z, float width, float height,
                 float depth, int uniform = 0);
TMeshPtr ScaleMesh(const TMeshPtr& mesh, float x, float y, float z);
TMeshPtr RotateMesh(const TMeshPtr& mesh, float pitch, float yaw, float roll);
TMeshPtr PositionMesh(const TMeshPtr& mesh, float x, float y, float z);

int UpdateNormals(const TMeshPtr& mesh);
float MeshWidth(const TMeshPtr& mesh);
float MeshHeight(const TMeshPtr& mesh);
float MeshDepth(const TMeshPtr& mesh);
TSurfacePtr CreateSurface(const TMeshPtr& mesh, const TBrushPtr& brush = nullptr);
int CountSurfaces(const TMeshPtr& mesh);
// Counted from 1; null outside the list.
TSurfacePtr GetSurface(const TMeshPtr& mesh, int index);
TSurfacePtr FindSurface(const TMeshPtr& mesh, const TBrushPtr& brush);

// ---- surfaces ----

int PaintSurface(const TSurfacePtr& surface, const TBrushPtr& brush);
int ClearSurface(const TSurfacePtr& surface, int clear_verts = 1, int clear_tris = 1);
// Index of the new vertex.
int AddVertex(const TSurfacePtr& surface, float x, float y, float z, float u = 0, float v = 0,
              float w = 0);
// New number of triangles.
int AddTriangle(const TSurfacePtr& surface, int v0, int v1, int v2);
int CountVertices(const TSurfacePtr& surface);
int CountTriangles(const TSurfacePtr& surface);
int VertexCoords(const TSurfacePtr& surface, int vid, float x, float y, float z);
// red, green, blue on 0..255, alpha on 0..1.
int VertexColor(const TSurfacePtr& surface, int vid, float red, float green, float blue,
                float alpha = 1);
int VertexNormal(const TSurfacePtr& surface, int vid, float nx, float ny, float nz);
int VertexTexCoords(const TSurfacePtr& surface, int vid, float u, float v, float w = 0,
                    int set = 0);
float VertexX(const TSurfacePtr& surface, int vid);
float VertexY(const TSurfacePtr& surface, int vid);
float VertexZ(const TSurfacePtr& surface, int vid);
float VertexRed(const TSurfacePtr& surface, int vid);
float VertexGreen(const TSurfacePtr& surface, int vid);
float VertexBlue(const TSurfacePtr& surface, int vid);
float VertexAlpha(const TSurfacePtr& surface, int vid);
float VertexNX(const TSurfacePtr& surface, int vid);
float VertexNY(const TSurfacePtr& surface, int vid);
float VertexNZ(const TSurfacePtr& surface, int vid);
// Texture coordinates of set 0 or 1; 0 for any other set. w is always 0.
float VertexU(const TSurfacePtr& surface, int vid, int set = 0);
float VertexV(const TSurfacePtr& surface, int vid, int set = 0);
float VertexW(const TSurfacePtr& surface, int vid, int set = 0);
int TriangleVertex(const TSurfacePtr& surface, int tri, int corner);
float TriangleNX(const TSurfacePtr& surface, int tri);
float TriangleNY(const TSurfacePtr& surface, int tri);
float TriangleNZ(const TSurfacePtr& surface, int tri);
