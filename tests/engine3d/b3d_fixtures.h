// Helpers for the model loader and posing tests: loading written bytes, capturing
// the debug log and small models.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "b3d/b3d_writer.h"
#include "engine3d/b3d_loader.h"
#include "engine3d/bone.h"
#include "engine3d/mesh.h"
#include "engine3d/surface.h"
#include "platform/app.h"
#include "platform/stream.h"

namespace b3dtest {

// Reads from memory, with no file name involved, so an error reaches the test as the bare message
// with no path after it.
inline std::shared_ptr<TMesh> load(const b3d::Bytes& bytes, const TEntityPtr& parent = nullptr) {
  auto in = plat::ReadStream::fromBytes(bytes);
  return LoadAnimB3D(*in, parent);
}

// Goes through the checked writer, so the model must be well formed; tests of damaged data build
// bytes with RawWriter and use the overload above.
inline std::shared_ptr<TMesh> load(const b3d::Model& m, const TEntityPtr& parent = nullptr) {
  return load(b3d::write(m), parent);
}

// Debug log lines written while it lives.
class LogCapture {
 public:
  // The sink holds this object's address, so the capture must stay where it was built. The
  // destructor clears the sink instead of restoring an earlier one, so keep only one alive at a
  // time.
  LogCapture() {
    plat::setDebugLogSink([this](const std::string& l) { lines.push_back(l); });
  }
  ~LogCapture() { plat::setDebugLogSink(nullptr); }
  // Counts lines, not hits: a line holding the text twice adds one.
  int count(const std::string& part) const {
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(part) != std::string::npos;
    }));
  }
  std::vector<std::string> lines;
};

inline b3d::Vertex vertex(float x, float y, float z) {
  b3d::Vertex v;
  v.pos = {x, y, z};
  return v;
}

// A mesh of the given vertices with one triangle list over them (0,1,2), (0,2,3), ...
inline b3d::MeshData fan(std::vector<b3d::Vertex> verts, int brush = -1) {
  b3d::MeshData m;
  m.vertices.verts = std::move(verts);
  b3d::Triangles t;
  t.brush = brush;
  // n vertices give n - 2 triangles. Fewer than three give an empty list, but still one surface
  // entry.
  for (int i = 1; i + 1 < int(m.vertices.verts.size()); ++i) t.tris.push_back({0, i, i + 1});
  m.surfaces.push_back(t);
  return m;
}

inline b3d::Node meshNode(const std::string& name, b3d::MeshData mesh) {
  b3d::Node n;
  n.name = name;
  n.mesh = std::move(mesh);
  return n;
}

inline b3d::Node boneNode(const std::string& name, std::vector<std::pair<int, float>> weights,
                          std::vector<b3d::KeyChunk> keys = {}) {
  b3d::Node n;
  n.name = name;
  b3d::BoneData b;
  for (auto [id, w] : weights) b.weights.push_back({id, w});
  b.keys = std::move(keys);
  n.bone = std::move(b);
  return n;
}

// Fills only the position. The flags of the KeyChunk around the key say which parts count: 1 for
// position, 4 for rotation.
inline b3d::Key posKey(int frame, float x, float y, float z) {
  b3d::Key k;
  k.frame = frame;
  k.pos = {x, y, z};
  return k;
}

inline b3d::Key rotKey(int frame, float w, float x, float y, float z) {
  b3d::Key k;
  k.frame = frame;
  k.rot = {w, x, y, z};
  return k;
}

// The first match wins, and null means none. A bone under a node without a mesh chunk is not in
// this list.
inline std::shared_ptr<TBone> boneNamed(const TMesh& m, const std::string& name) {
  for (const auto& b : m.bone_list)
    if (b->name == name) return b;
  return nullptr;
}

}  // namespace b3dtest
