// Plain functions for brushes, meshes and surfaces.
#include "engine3d/procedural.h"

// ---- brushes ----

TBrushPtr CreateBrush(float red, float green, float blue) {
  return TBrush::CreateBrush(red, green, blue);
}
TBrushPtr LoadBrush(const std::string& file, int flags, float u_scale, float v_scale) {
  return TBrush::LoadBrush(file, flags, u_scale, v_scale);
}
// The brush must be non-null. The caller's handle is not reset, so the caller has to stop using it
// after this call.
int FreeBrush(const TBrushPtr& brush) {
  brush->FreeBrush();
  return 0;
}
int BrushColor(const TBrushPtr& brush, float red, float green, float blue) {
  brush->BrushColor(red, green, blue);
  return 0;
}
int BrushAlpha(const TBrushPtr& brush, float alpha) {
  brush->BrushAlpha(alpha);
  return 0;
}
int BrushShininess(const TBrushPtr& brush, float shine) {
  brush->BrushShininess(shine);
  return 0;
}
// The texture is passed as a handle, so a null one is not dereferenced here; the brush itself must
// be non-null.
int BrushTexture(const TBrushPtr& brush, const TTexturePtr& texture, int index) {
  brush->BrushTexture(texture, index);
  return 0;
}
int BrushBlend(const TBrushPtr& brush, int blend) {
  brush->BrushBlend(blend);
  return 0;
}
int BrushFX(const TBrushPtr& brush, int fx) {
  brush->BrushFX(fx);
  return 0;
}

// ---- meshes ----

TMeshPtr CreateMesh(const TEntityPtr& parent) { return TMesh::CreateMesh(parent); }
// The parent is not dereferenced here, so a null handle reaches TMesh unchanged. The same goes for
// the other creating and loading functions in this group.
TMeshPtr LoadMesh(const std::string& file, const TEntityPtr& parent) {
  return TMesh::LoadMesh(file, parent);
}
TMeshPtr LoadAnimMesh(const std::string& file, const TEntityPtr& parent) {
  return TMesh::LoadAnimMesh(file, parent);
}
TMeshPtr CreateCube(const TEntityPtr& parent) { return TMesh::CreateCube(parent); }
TMeshPtr CreateSphere(int segments, const TEntityPtr& parent) {
  return TMesh::CreateSphere(segments, parent);
}
TMeshPtr CreateCylinder(int segments, int solid, const TEntityPtr& parent) {
  return TMesh::CreateCylinder(segments, solid, parent);
}
TMeshPtr CreateCone(int segments, int solid, const TEntityPtr& parent) {
  return TMesh::CreateCone(segments, solid, parent);
}
// Called on an existing mesh, which must be non-null, unlike the static creators above.
TMeshPtr CopyMesh(const TMeshPtr& mesh, const TEntityPtr& parent) {
  return mesh->CopyMesh(parent);
}

// The result is null although its type is a mesh handle, and so it is in the functions down to
// PositionMesh. Keep using the handle passed in: m = ScaleMesh(m, 2, 2, 2) would scale the mesh
// and then leave m null. Both meshes are dereferenced and must be non-null.
TMeshPtr AddMesh(const TMeshPtr& mesh1, const TMeshPtr& mesh2) {
  mesh1->AddMesh(*mesh2);
  return nullptr;
}
TMeshPtr FlipMesh(const TMeshPtr& mesh) {
  mesh->FlipMesh();
  return nullptr;
}
// The brush is dereferenced here and must be non-null, unlike in PaintSurface, which passes on the
// handle itself.
TMeshPtr PaintMesh(const TMeshPtr& mesh, const TBrushPtr& brush) {
  mesh->PaintMesh(*brush);
  return nullptr;
}
TMeshPtr FitMesh(const TMeshPtr& mesh, float x, float y, float z, float width, float height,
                 float depth, int uniform) {
  mesh->FitMesh(x, y, z, width, height, depth, uniform);
  return nullptr;
}
TMeshPtr ScaleMesh(const TMeshPtr& mesh, float x, float y, float z) {
  mesh->ScaleMesh(x, y, z);
  return nullptr;
}
TMeshPtr RotateMesh(const TMeshPtr& mesh, float pitch, float yaw, float roll) {
  mesh->RotateMesh(pitch, yaw, roll);
  return nullptr;
}
TMeshPtr PositionMesh(const TMeshPtr& mesh, float x, float y, float z) {
  mesh->PositionMesh(x, y, z);
  return nullptr;
}

// From here on a function with nothing to report returns int 0 again rather than a null mesh
// handle.
int UpdateNormals(const TMeshPtr& mesh) {
  mesh->UpdateNormals();
  return 0;
}
float MeshWidth(const TMeshPtr& mesh) { return mesh->MeshWidth(); }
float MeshHeight(const TMeshPtr& mesh) { return mesh->MeshHeight(); }
float MeshDepth(const TMeshPtr& mesh) { return mesh->MeshDepth(); }
// The brush goes on as a handle without being dereferenced, so what a null brush means is up to
// the member.
TSurfacePtr CreateSurface(const TMeshPtr& mesh, const TBrushPtr& brush) {
  return mesh->CreateSurface(brush);
}
int CountSurfaces(const TMeshPtr& mesh) { return mesh->CountSurfaces(); }
// The index is not compared with CountSurfaces here; the member receives it as given.
TSurfacePtr GetSurface(const TMeshPtr& mesh, int index) { return mesh->GetSurface(index); }
// The lookup gets a raw pointer, so this argument gives it no ownership of the brush, and a null
// handle arrives as a null pointer.
TSurfacePtr FindSurface(const TMeshPtr& mesh, const TBrushPtr& brush) {
  return mesh->FindSurface(brush.get());
}

// ---- surfaces ----

int PaintSurface(const TSurfacePtr& surface, const TBrushPtr& brush) {
  surface->PaintSurface(brush);
  return 0;
}
// The two flags go on separately, so vertices and triangles can be chosen independently of each
// other.
int ClearSurface(const TSurfacePtr& surface, int clear_verts, int clear_tris) {
  surface->ClearSurface(clear_verts, clear_tris);
  return 0;
}
// The surface's own int is passed back, so it must not be read as the constant 0 that VertexCoords
// and the other setters return.
int AddVertex(const TSurfacePtr& surface, float x, float y, float z, float u, float v, float w) {
  return surface->AddVertex(x, y, z, u, v, w);
}
// The corners go on in the order given, and the surface's own int comes back, as in AddVertex.
int AddTriangle(const TSurfacePtr& surface, int v0, int v1, int v2) {
  return surface->AddTriangle(v0, v1, v2);
}
int CountVertices(const TSurfacePtr& surface) { return surface->CountVertices(); }
int CountTriangles(const TSurfacePtr& surface) { return surface->CountTriangles(); }
// The vertex number vid is not checked here or in the vertex functions below; it reaches the
// surface as given.
int VertexCoords(const TSurfacePtr& surface, int vid, float x, float y, float z) {
  surface->VertexCoords(vid, x, y, z);
  return 0;
}
int VertexColor(const TSurfacePtr& surface, int vid, float red, float green, float blue,
                float alpha) {
  surface->VertexColor(vid, red, green, blue, alpha);
  return 0;
}
int VertexNormal(const TSurfacePtr& surface, int vid, float nx, float ny, float nz) {
  surface->VertexNormal(vid, nx, ny, nz);
  return 0;
}
// The set comes last, after the coordinates, while VertexU, VertexV and VertexW take it directly
// after vid.
int VertexTexCoords(const TSurfacePtr& surface, int vid, float u, float v, float w, int set) {
  surface->VertexTexCoords(vid, u, v, w, set);
  return 0;
}
float VertexX(const TSurfacePtr& surface, int vid) { return surface->VertexX(vid); }
float VertexY(const TSurfacePtr& surface, int vid) { return surface->VertexY(vid); }
float VertexZ(const TSurfacePtr& surface, int vid) { return surface->VertexZ(vid); }
float VertexRed(const TSurfacePtr& surface, int vid) { return surface->VertexRed(vid); }
float VertexGreen(const TSurfacePtr& surface, int vid) { return surface->VertexGreen(vid); }
float VertexBlue(const TSurfacePtr& surface, int vid) { return surface->VertexBlue(vid); }
float VertexAlpha(const TSurfacePtr& surface, int vid) { return surface->VertexAlpha(vid); }
float VertexNX(const TSurfacePtr& surface, int vid) { return surface->VertexNX(vid); }
float VertexNY(const TSurfacePtr& surface, int vid) { return surface->VertexNY(vid); }
float VertexNZ(const TSurfacePtr& surface, int vid) { return surface->VertexNZ(vid); }
float VertexU(const TSurfacePtr& surface, int vid, int set) { return surface->VertexU(vid, set); }
float VertexV(const TSurfacePtr& surface, int vid, int set) { return surface->VertexV(vid, set); }
float VertexW(const TSurfacePtr& surface, int vid, int set) { return surface->VertexW(vid, set); }
// Both tri and corner are passed on unchecked.
int TriangleVertex(const TSurfacePtr& surface, int tri, int corner) {
  return surface->TriangleVertex(tri, corner);
}
float TriangleNX(const TSurfacePtr& surface, int tri) { return surface->TriangleNX(tri); }
float TriangleNY(const TSurfacePtr& surface, int tri) { return surface->TriangleNY(tri); }
float TriangleNZ(const TSurfacePtr& surface, int tri) { return surface->TriangleNZ(tri); }
