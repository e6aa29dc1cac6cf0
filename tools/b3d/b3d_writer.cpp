/*
 * Turns a Model into little-endian bytes made of nested chunks, in two layers. RawWriter appends
 * to one buffer and keeps a stack of open chunks, whose length fields start as zero and are
 * patched once their end is known. Emitter walks the model in file order on top of it and checks
 * while it writes, carrying the latest mesh's vertex count and the latest animation's frame count
 * forward to judge the bones and keys that follow. A failed check throws, so the caller gets
 * either the whole file or nothing.
 */
#include "b3d/b3d_writer.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <map>

namespace b3d {

namespace {

// The record check depends on this list: a tag missing here could open a record unnoticed.
constexpr const char* kTags[] = {"TEXS", "BRUS", "NODE", "ANIM", "MESH",
                                 "VRTS", "TRIS", "BONE", "KEYS"};
constexpr int kMaxDepth = 100;
constexpr int kMaxVertices = 65536;
constexpr int kBrushSlots = 8;

// Shifting puts the low byte first whatever the host's byte order: 0x12345678 is stored as 78 56
// 34 12.
void put32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

void patch32(Bytes& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = std::uint8_t(v >> (8 * i));
}

[[noreturn]] void fail(const std::string& what) { throw WriteError(what); }

}  // namespace

// Reads four bytes without a length, so the caller must make sure they exist, as record() does.
bool isChunkTag(const std::uint8_t* four) {
  for (const char* t : kTags)
    if (std::memcmp(four, t, 4) == 0) return true;
  return false;
}

// ---- raw bytes ----

RawWriter& RawWriter::header(std::int32_t version, const std::string& magic) {
  tag(magic);
  // Placeholder at offset 4, where finish() patches it; that offset holds only for a magic of four
  // bytes.
  put32(out_, 0);
  i32(version);
  header_ = true;
  return *this;
}

RawWriter& RawWriter::begin(const std::string& t) {
  tag(t);
  // Remembers where the length field stands, not the tag before it.
  open_.push_back(out_.size());
  put32(out_, 0);
  return *this;
}

RawWriter& RawWriter::end() {
  if (open_.empty()) fail("no open chunk");
  const std::size_t at = open_.back();
  open_.pop_back();
  // The length leaves out the tag and the field itself: with the field at 12 and the buffer at 40
  // bytes it is 40 - 12 - 4 = 24.
  patch32(out_, at, std::uint32_t(out_.size() - at - 4));
  return *this;
}

// Only this chunk's field gets the given value; chunks around it still measure the bytes really
// written.
RawWriter& RawWriter::endWithLength(std::int32_t length) {
  if (open_.empty()) fail("no open chunk");
  patch32(out_, open_.back(), std::uint32_t(length));
  open_.pop_back();
  return *this;
}

RawWriter& RawWriter::i32(std::int32_t v) {
  put32(out_, std::uint32_t(v));
  return *this;
}

RawWriter& RawWriter::f32(float v) {
  put32(out_, std::bit_cast<std::uint32_t>(v));
  return *this;
}

RawWriter& RawWriter::str(const std::string& s) {
  out_.insert(out_.end(), s.begin(), s.end());
  out_.push_back(0);
  return *this;
}

RawWriter& RawWriter::tag(const std::string& four) {
  out_.insert(out_.end(), four.begin(), four.end());
  return *this;
}

RawWriter& RawWriter::bytes(const Bytes& b) {
  out_.insert(out_.end(), b.begin(), b.end());
  return *this;
}

RawWriter& RawWriter::bytes(const std::string& b) {
  out_.insert(out_.end(), b.begin(), b.end());
  return *this;
}

Bytes RawWriter::finish() {
  while (!open_.empty()) end();
  // Counts what follows the magic and this field, after the loop above has closed any open chunks,
  // innermost first.
  if (header_ && out_.size() >= 8) patch32(out_, 4, std::uint32_t(out_.size() - 8));
  return out_;
}

// ---- checked model ----

namespace {

// Walks the model in file order, checking what the loader relies on and writing the
// bytes.
class Emitter {
 public:
  explicit Emitter(const Model& m) : model_(m) {}

  Bytes run() {
    // Integer division: 99 / 100 is 0 and passes, 100 / 100 is 1 and fails.
    if (model_.version / 100 > 0) fail("version must be below 100");
    w_.header(model_.version);
    textures();
    brushes();
    for (const Node& n : model_.roots) node(n, 0);
    return w_.finish();
  }

 private:
  const Model& model_;
  RawWriter w_;
  // Frames of the last ANIM written, in any node. Until there is one it is 0, so only keys at
  // frame 0 pass.
  int anim_frames_ = 0;
  bool have_mesh_ = false;
  int mesh_verts_ = 0;

  // Appends one record of a list; its first four bytes must not end the list.
  void record(const RawWriter& r, const std::string& what) {
    // Each record is built in its own writer so that its start can be examined before it joins the
    // chunk. A texture named "MESH1.png" fails here, because its first four bytes spell a tag.
    const Bytes& b = r.data();
    if (b.size() >= 4 && isChunkTag(b.data())) fail(what + " starts with the bytes of a chunk tag");
    w_.bytes(b);
  }

  static void checkName(const std::string& s, const std::string& what) {
    if (s.find('\0') != std::string::npos) fail(what + " holds a zero byte");
  }

  void textures() {
    if (model_.textures.empty()) return;
    w_.begin("TEXS");
    for (const Texture& t : model_.textures) {
      checkName(t.file, "texture name");
      RawWriter r;
      r.str(t.file).i32(t.flags).i32(t.blend);
      r.f32(t.u_pos).f32(t.v_pos).f32(t.u_scale).f32(t.v_scale).f32(t.angle);
      record(r, "texture record " + t.file);
    }
    w_.end();
  }

  void brushes() {
    if (model_.brushes.empty()) return;
    const int n = model_.brush_texture_count;
    if (n < 0 || n > kBrushSlots) fail("brush texture count out of 0..8");
    w_.begin("BRUS").i32(n);
    for (const Brush& b : model_.brushes) {
      checkName(b.name, "brush name");
      if (int(b.textures.size()) > n) fail("brush has more textures than the chunk's count");
      RawWriter r;
      r.str(b.name).f32(b.red).f32(b.green).f32(b.blue).f32(b.alpha).f32(b.shine);
      r.i32(b.blend).i32(b.fx);
      for (int k = 0; k < n; ++k) {
        // Slots the brush does not fill get -1: one texture under a count of 3 is written as its
        // id, -1, -1.
        const int id = k < int(b.textures.size()) ? b.textures[k] : -1;
        if (id < -1 || id >= int(model_.textures.size())) fail("brush texture id out of range");
        r.i32(id);
      }
      record(r, "brush record " + b.name);
    }
    w_.end();
  }

  void brushId(int id, const std::string& what) const {
    if (id < -1 || id >= int(model_.brushes.size())) fail(what + " brush id out of range");
  }

  void node(const Node& n, int depth) {
    // Roots have depth 0, so depths 0 to 99 are accepted. The limit also bounds this method's
    // recursion.
    if (depth >= kMaxDepth) fail("nodes nest deeper than 100 levels");
    if (n.mesh && n.bone) fail("node " + n.name + " is both a mesh and a bone");
    checkName(n.name, "node name");
    w_.begin("NODE").str(n.name);
    for (float v : n.pos) w_.f32(v);
    for (float v : n.scale) w_.f32(v);
    for (float v : n.rot) w_.f32(v);
    if (n.mesh) mesh(*n.mesh);
    if (n.bone) bone(*n.bone, n.name);
    if (n.anim) {
      if (n.anim->frames < 0) fail("negative frame count");
      w_.begin("ANIM").i32(n.anim->flags).i32(n.anim->frames).f32(n.anim->fps).end();
      // Set after the node's own bone is written, so it governs the keys of children and later
      // nodes, not those of this node.
      anim_frames_ = n.anim->frames;
    }
    for (const Node& c : n.children) node(c, depth + 1);
    w_.end();
  }

  void mesh(const MeshData& m) {
    brushId(m.brush, "mesh");
    const Vertices& v = m.vertices;
    if (v.set_count < 0 || v.set_size < 0) fail("negative texture coordinate counts");
    if (int(v.verts.size()) > kMaxVertices) fail("more than 65536 vertices");
    w_.begin("MESH").i32(m.brush);
    w_.begin("VRTS").i32(v.flags).i32(v.set_count).i32(v.set_size);
    for (const Vertex& x : v.verts) {
      // The product is taken in size_t after negative counts were refused above, so it cannot
      // overflow int.
      if (x.tex.size() != std::size_t(v.set_count) * std::size_t(v.set_size))
        fail("vertex texture coordinates do not match the chunk's sets");
      RawWriter r;
      for (float c : x.pos) r.f32(c);
      // The flags alone decide what is written; normals or colours held by a vertex are left out
      // when their bit is off.
      if (v.flags & 1)
        for (float c : x.normal) r.f32(c);
      if (v.flags & 2)
        for (float c : x.color) r.f32(c);
      for (float c : x.tex) r.f32(c);
      record(r, "vertex record");
    }
    w_.end();
    const int count = int(v.verts.size());
    for (const Triangles& t : m.surfaces) {
      brushId(t.brush, "triangle");
      w_.begin("TRIS").i32(t.brush);
      for (const auto& tri : t.tris) {
        for (int id : tri)
          if (id < 0 || id >= count) fail("triangle vertex id out of range");
        RawWriter r;
        r.i32(tri[0]).i32(tri[1]).i32(tri[2]);
        record(r, "triangle record");
      }
      w_.end();
    }
    w_.end();
    // Set only once the mesh is complete. A later mesh replaces the count, so bones are checked
    // against the latest one.
    have_mesh_ = true;
    mesh_verts_ = count;
  }

  void bone(const BoneData& b, const std::string& name) {
    if (!have_mesh_) fail("bone " + name + " comes before any mesh");
    w_.begin("BONE");
    for (const auto& [id, weight] : b.weights) {
      if (id < 0 || id >= mesh_verts_) fail("bone " + name + " names a vertex out of range");
      if (!std::isfinite(weight)) fail("bone " + name + " has a weight that is not finite");
      RawWriter r;
      r.i32(id).f32(weight);
      record(r, "bone record");
    }
    w_.end();
    // Shared by all KEYS chunks of the bone, so positions and rotations for one frame may come in
    // separate chunks. Flags 1 and then 4 leave 5 for that frame; another 1 is refused.
    std::map<int, int> kinds;  // frame -> kinds already given
    for (const KeyChunk& c : b.keys) {
      if (c.flags & ~7) fail("key flags beyond position, scale and rotation");
      w_.begin("KEYS").i32(c.flags);
      for (const Key& k : c.keys) {
        // The frame count is itself a valid frame: with 519 frames, keys 0 to 519 pass.
        if (k.frame < 0 || k.frame > anim_frames_)
          fail("bone " + name + " has a key outside frames 0.." + std::to_string(anim_frames_));
        int& given = kinds[k.frame];
        if (given & c.flags) fail("bone " + name + " has one kind of key twice in a frame");
        given |= c.flags;
        RawWriter r;
        r.i32(k.frame);
        if (c.flags & 1)
          for (float v : k.pos) r.f32(v);
        if (c.flags & 2)
          for (float v : k.scale) r.f32(v);
        if (c.flags & 4)
          for (float v : k.rot) r.f32(v);
        record(r, "key record");
      }
      w_.end();
    }
  }
};

}  // namespace

Bytes write(const Model& model) { return Emitter(model).run(); }

// Runs the full write and drops the bytes, so it accepts exactly the models that write() accepts.
void check(const Model& model) { Emitter(model).run(); }

}  // namespace b3d
