// B3D model writer for tests, benchmarks and the starter meshes.
//
// Model describes a file the game's loader reads as meant: write() checks it first
// and throws b3d::WriteError for anything the loader would misread or reject (a
// record whose first four bytes spell a chunk tag, an id or frame out of range,
// bones before their mesh, ...). RawWriter builds any byte sequence, for malformed
// fixtures. Chunk lengths are always exact unless a raw fixture says otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace b3d {

using Bytes = std::vector<std::uint8_t>;

struct WriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The nine chunk tags the loader knows.
bool isChunkTag(const std::uint8_t* four);

// Little-endian bytes with nested chunks whose lengths are patched when they end.
class RawWriter {
 public:
  // Magic, the rest-of-file length (patched by finish) and the version.
  RawWriter& header(std::int32_t version = 1, const std::string& magic = "BB3D");
  // Opens a chunk: tag and a length patched by end().
  RawWriter& begin(const std::string& tag);
  RawWriter& end();
  // Ends the innermost chunk with a length of the caller's choosing.
  RawWriter& endWithLength(std::int32_t length);
  RawWriter& i32(std::int32_t v);
  RawWriter& f32(float v);
  // Text and its zero byte.
  RawWriter& str(const std::string& s);
  RawWriter& tag(const std::string& four);
  RawWriter& bytes(const Bytes& b);
  RawWriter& bytes(const std::string& b);
  std::size_t size() const { return out_.size(); }
  const Bytes& data() const { return out_; }
  // Closes open chunks and patches the header length.
  Bytes finish();

 private:
  Bytes out_;
  std::vector<std::size_t> open_;
  bool header_ = false;
};

struct Texture {
  std::string file;
  std::int32_t flags = 1;  // 65536 selects the second coordinate set
  std::int32_t blend = 2;
  float u_pos = 0, v_pos = 0, u_scale = 1, v_scale = 1, angle = 0;
};

struct Brush {
  std::string name;
  float red = 1, green = 1, blue = 1, alpha = 1, shine = 0;
  std::int32_t blend = 1, fx = 0;
  // Texture ids, one per slot of the chunk (padded with -1 to the chunk's count).
  std::vector<std::int32_t> textures;
};

struct Vertex {
  std::array<float, 3> pos{};
  std::array<float, 3> normal{};
  std::array<float, 4> color{1, 1, 1, 1};
  // set_count * set_size values, set after set.
  std::vector<float> tex;
};

struct Vertices {
  std::int32_t flags = 0;  // 1 normals, 2 colours
  std::int32_t set_count = 0;
  std::int32_t set_size = 2;
  std::vector<Vertex> verts;
};

struct Triangles {
  std::int32_t brush = -1;
  std::vector<std::array<std::int32_t, 3>> tris;
};

struct MeshData {
  std::int32_t brush = -1;
  Vertices vertices;
  std::vector<Triangles> surfaces;  // one TRIS chunk each
};

struct Key {
  std::int32_t frame = 0;
  std::array<float, 3> pos{};
  std::array<float, 3> scale{1, 1, 1};
  std::array<float, 4> rot{1, 0, 0, 0};  // w, x, y, z
};

struct KeyChunk {
  std::int32_t flags = 0;  // 1 position, 2 scale, 4 rotation
  std::vector<Key> keys;
};

struct BoneData {
  std::vector<std::pair<std::int32_t, float>> weights;  // vertex id, weight
  std::vector<KeyChunk> keys;
};

struct Anim {
  std::int32_t flags = 0;
  std::int32_t frames = 0;  // last frame number
  float fps = 30;
};

struct Node {
  std::string name;
  std::array<float, 3> pos{};
  std::array<float, 3> scale{1, 1, 1};
  std::array<float, 4> rot{1, 0, 0, 0};  // w, x, y, z
  std::optional<MeshData> mesh;          // a node is a mesh, a bone or neither
  std::optional<BoneData> bone;
  std::optional<Anim> anim;  // written after the mesh, before the children
  std::vector<Node> children;
};

struct Model {
  std::int32_t version = 1;
  std::vector<Texture> textures;  // no TEXS chunk when empty
  std::int32_t brush_texture_count = 0;
  std::vector<Brush> brushes;  // no BRUS chunk when empty
  std::vector<Node> roots;     // top-level nodes, in order
};

// Serialises a checked model.
Bytes write(const Model& model);
// Throws WriteError naming the first problem.
void check(const Model& model);

}  // namespace b3d
