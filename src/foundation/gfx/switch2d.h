// Switching one OpenGL context between 3D rendering and 2D drawing in screen pixels.
#pragma once

// 3D -> 2D: drops lighting, depth, fog and culling, saves the current projection and
// model-view matrices and sets pixel coordinates (origin top-left, y down).
int Use2D();
// 2D -> 3D: re-enables the 3D state and restores the matrices saved by the matching Use2D.
int EnableStates();
int ViewOrtho();
int ViewPerspective();

// How many matrix pairs are saved and not yet restored (bounded; oldest are dropped).
int savedMatrixDepth();
// Forgets every saved pair (a new context, or tests).
void resetSavedMatrices();

// Sums over the mesh's surfaces, numbered from 1.
template <class Mesh>
int countTris(Mesh& mesh) {
  int sum = 0;
  for (int i = 1; i <= mesh.CountSurfaces(); ++i) {
    auto surf = mesh.GetSurface(i);
    if (surf) sum += surf->CountTriangles();
  }
  return sum;
}

template <class Mesh>
int countVer(Mesh& mesh) {
  int sum = 0;
  for (int i = 1; i <= mesh.CountSurfaces(); ++i) {
    auto surf = mesh.GetSurface(i);
    if (surf) sum += surf->CountVertices();
  }
  return sum;
}
