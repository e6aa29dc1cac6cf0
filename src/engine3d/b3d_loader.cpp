#include "engine3d/b3d_loader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine3d/bone.h"
#include "engine3d/brush.h"
#include "engine3d/keys.h"
#include "engine3d/mesh.h"
#include "engine3d/quaternion.h"
#include "engine3d/surface.h"
#include "engine3d/texture.h"
#include "platform/app.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/stream.h"

namespace {

constexpr int kMaxLevels = 100;
// Floats a load may allocate for tracks, surface copies and normal passes: far above
// any real model, low enough that a hostile file cannot exhaust memory or time.
constexpr std::int64_t kWorkLimit = std::int64_t(1) << 24;

[[noreturn]] void invalid() { throw plat::RuntimeError("Invalid b3d file"); }

std::int32_t getInt(const std::uint8_t*& p) {
  std::uint32_t v;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, p, 4);
  } else {
    v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
        std::uint32_t(p[3]) << 24;
  }
  p += 4;
  return static_cast<std::int32_t>(v);
}

float getFloat(const std::uint8_t*& p) { return std::bit_cast<float>(getInt(p)); }

constexpr std::uint32_t tagWord(const char* t) {
  return std::uint32_t(std::uint8_t(t[0])) | std::uint32_t(std::uint8_t(t[1])) << 8 |
         std::uint32_t(std::uint8_t(t[2])) << 16 | std::uint32_t(std::uint8_t(t[3])) << 24;
}

// Asked before every record of a list, so the tags are compared as words.
[[gnu::always_inline]] inline bool isChunkTag(const void* at) {
  const auto* p = static_cast<const std::uint8_t*>(at);
  switch (std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
          std::uint32_t(p[3]) << 24) {
    case tagWord("TEXS"):
    case tagWord("BRUS"):
    case tagWord("NODE"):
    case tagWord("ANIM"):
    case tagWord("MESH"):
    case tagWord("VRTS"):
    case tagWord("TRIS"):
    case tagWord("BONE"):
    case tagWord("KEYS"):
      return true;
    default:
      return false;
  }
}

// A model's texture, looked up beside the model (the current folder while it loads);
// the texture cache keys it by that resolved path, so equal names in two model
// folders stay two textures. Names written with Windows separators are found too.
std::shared_ptr<TTexture> loadModelTexture(const std::string& name, int flags) {
  std::string file = name;
  std::replace(file.begin(), file.end(), '\\', '/');
  if (plat::fileType(file) != plat::kFile) file = name;  // LoadTexture falls back to the bare name
  return TTexture::LoadTexture(file, flags);
}

class Loader {
 public:
  Loader(plat::ReadStream& in, TEntityPtr parent) : in_(in), caller_parent_(std::move(parent)) {}

  std::shared_ptr<TMesh> run() {
    try {
      header();
      do step();
      while (!in_.eof());
      finish();
      if (damaged_) freeStrays();
    } catch (...) {
      // Nothing of a refused model stays in the scene.
      freePlaced();
      throw;
    }
    auto root = std::dynamic_pointer_cast<TMesh>(root_ent_);
    // A model whose first node is a bone loads as nothing: what it placed is out of the
    // caller's reach, so it goes.
    if (!root) freePlaced();
    return root;
  }

 private:
  plat::ReadStream& in_;
  TEntityPtr caller_parent_;

  std::string chunk_tag_ = "BB3D", prev_tag_, new_tag_;
  int node_level_ = -1;
  std::array<std::int64_t, kMaxLevels> node_end_{};
  TEntityPtr parent_ent_, root_ent_, last_ent_;
  std::vector<TEntityPtr> placed_;  // entities in the scene, for clean-up
  bool damaged_ = false;            // node lengths that do not nest

  std::vector<std::shared_ptr<TTexture>> textures_ = std::vector<std::shared_ptr<TTexture>>(1);
  std::vector<std::shared_ptr<TBrush>> brushes_ = std::vector<std::shared_ptr<TBrush>>(1);

  std::string node_name_;
  float node_px_ = 0, node_py_ = 0, node_pz_ = 0;
  float node_sx_ = 0, node_sy_ = 0, node_sz_ = 0;
  float node_rx_ = 0, node_ry_ = 0, node_rz_ = 0;
  float node_qw_ = 0, node_qx_ = 0, node_qy_ = 0, node_qz_ = 0;

  std::shared_ptr<TMesh> mesh_;
  int mesh_brush_id_ = 0;
  std::vector<std::shared_ptr<TMesh>> animated_;

  std::shared_ptr<TSurface> vrts_surf_;
  int vrts_flags_ = 0;
  float vrts_nx_ = 0, vrts_ny_ = 0, vrts_nz_ = 0;
  float vrts_r_ = 0, vrts_g_ = 0, vrts_b_ = 0, vrts_a_ = 0;
  float vrts_u_ = 0, vrts_v_ = 0, vrts_w_ = 0;

  std::shared_ptr<TSurface> tris_surf_;
  int tris_brush_id_ = 0;

  int anim_frames_ = 0;
  std::shared_ptr<TBone> bone_;
  bool bone_pending_ = false;  // read, waiting for its KEYS chunks
  TKeysBuilder bone_keys_;     // its keys until it is registered

  std::int64_t work_ = 0;
  std::int64_t chunk_end_ = 0;  // where the current chunk says it ends

  // Records of `record` bytes the current chunk says it holds from here on.
  int recordsLeft(std::int64_t record) const {
    const std::int64_t bytes = std::min(chunk_end_, in_.size()) - in_.pos();
    return record > 0 && bytes > 0 ? int(std::min<std::int64_t>(bytes / record, 1 << 20)) : 0;
  }

  void spend(std::int64_t amount) {
    work_ += std::max<std::int64_t>(amount, 0);
    if (work_ > kWorkLimit) invalid();
  }

  // True while the next four bytes are not a chunk tag; else new_tag_ holds that tag
  // (empty at the end of the stream).
  bool listGoesOn() {
    const std::int64_t left = in_.size() - in_.pos();
    if (left <= 0) {
      new_tag_.clear();
      return false;
    }
    if (left < 4) throw plat::StreamError(plat::kReadError);
    const std::uint8_t* p = in_.data() + in_.pos();
    if (!isChunkTag(p)) return true;
    new_tag_.assign(reinterpret_cast<const char*>(p), 4);
    return false;
  }
  // Calls each(p) for every record of a list of `record`-byte records, in place: the
  // record's whole length is checked once, then its values come straight from the bytes.
  // The list ends as listGoesOn ends it.
  template <typename Each>
  [[gnu::flatten]] void eachRecord(std::int64_t record, Each each) {
    const std::uint8_t* const base = in_.data();
    const std::int64_t end = in_.size();
    std::int64_t pos = in_.pos();
    while (true) {
      const std::int64_t left = end - pos;
      if (left <= 0) {
        new_tag_.clear();
        break;
      }
      if (left >= 4 && isChunkTag(base + pos)) {
        new_tag_.assign(reinterpret_cast<const char*>(base + pos), 4);
        break;
      }
      if (left < 4 || left < record) {
        in_.seek(pos);
        throw plat::StreamError(plat::kReadError);
      }
      const std::uint8_t* p = base + pos;
      pos += record;
      each(p);
    }
    in_.seek(pos);
  }

  void header() {
    const std::string magic = ReadTag(in_);
    in_.readLong();
    const std::int32_t version = in_.readInt();
    if (magic != "BB3D") throw plat::RuntimeError("Invalid b3d file");
    if (version / 100 > 0) throw plat::RuntimeError("Invalid b3d file version");
  }

  void step() {
    new_tag_ = ReadTag(in_);
    if (!NewTag(new_tag_)) {
      chunk_tag_.clear();
      // Nothing after the header: a model of no node.
      if (!in_.eof()) in_.readByte();
      return;
    }
    prev_tag_ = chunk_tag_;
    chunk_tag_ = new_tag_;
    in_.readInt();
    const std::int32_t length = in_.readInt();
    chunk_end_ = in_.pos() + std::max<std::int32_t>(length, 0);
    if (chunk_tag_ == "NODE") nest(length);
    trace();
    if (chunk_tag_ == "TEXS")
      texs();
    else if (chunk_tag_ == "BRUS")
      brus();
    else if (chunk_tag_ == "NODE")
      node();
    else if (chunk_tag_ == "MESH")
      meshChunk();
    else if (chunk_tag_ == "VRTS")
      vrts();
    else if (chunk_tag_ == "TRIS")
      tris();
    else if (chunk_tag_ == "ANIM")
      animChunk();
    else if (chunk_tag_ == "BONE")
      boneChunk();
    else if (chunk_tag_ == "KEYS")
      keysChunk();
  }

  // Node level from the chunk's place against the ends of the open nodes, and the
  // parent that the level gives.
  void nest(std::int32_t length) {
    const int old_level = node_level_;
    ++node_level_;
    while (node_level_ > 0 && in_.pos() - node_end_[std::size_t(node_level_ - 1)] >= 8)
      --node_level_;
    if (unsigned(node_level_) >= unsigned(kMaxLevels)) invalid();
    const std::int64_t end = in_.pos() + length;
    // A node must fit in the file and in its parent; a further top-level node starts
    // where the top-level node before it ended (its tag and length come first).
    if (length < 0 || end > in_.size() ||
        (node_level_ > 0 && end > node_end_[std::size_t(node_level_ - 1)]) ||
        (node_level_ == 0 && root_ent_ && (old_level < 0 || in_.pos() - 8 != node_end_[0])))
      damaged_ = true;
    node_end_[std::size_t(node_level_)] = end;
    if (node_level_ > old_level) {
      parent_ent_ = node_level_ > 0 ? last_ent_ : nullptr;
    } else if (node_level_ < old_level) {
      if (node_level_ <= 0) {
        parent_ent_ = nullptr;
      } else {
        TEntityPtr e = root_ent_;
        for (int i = 1; i < node_level_ && e; ++i) e = e->GetChild(e->CountChildren());
        parent_ent_ = e;
      }
    }
    if (node_level_ > 0 && !parent_ent_) damaged_ = true;
  }

  void freePlaced() {
    for (auto it = placed_.rbegin(); it != placed_.rend(); ++it)
      if ((*it)->linked || (*it)->GetParent()) (*it)->FreeEntity();
  }

  // On a damaged file, entities outside the root's tree only look like further
  // top-level nodes; nothing the caller holds reaches them, so they go.
  void freeStrays() {
    auto inRootTree = [&](TEntityPtr e) {
      for (; e; e = e->GetParent())
        if (e == root_ent_) return true;
      return false;
    };
    for (const auto& e : placed_)
      if (e->linked && !inRootTree(e)) {
        plat::debugLog("b3d: node " + e->name + " outside the root freed");
        e->FreeEntity();
      }
  }

  void trace() const {
    std::string line(std::size_t(std::max(node_level_, 0)), '-');
    line += chunk_tag_;
    if (chunk_tag_ == "NODE" && parent_ent_) line += " (parent= " + parent_ent_->name + ")";
    plat::debugLog(line);
  }

  // Brush table entry for an id, or null (with a log line) when it names no brush.
  std::shared_ptr<TBrush> brushAt(int id, const char* what) const {
    if (id >= 0 && std::size_t(id) < brushes_.size() && brushes_[std::size_t(id)])
      return brushes_[std::size_t(id)];
    plat::debugLog(std::string("b3d: ") + what + " brush id " + std::to_string(id) +
                   " names no brush");
    return nullptr;
  }

  void texs() {
    std::size_t i = 0;
    while (listGoesOn()) {
      const std::string file = b3dReadString(in_);
      int flags = in_.readInt();
      const int blend = in_.readInt();
      float v[5];
      for (float& f : v) f = in_.readFloat();
      int coords = 0;
      if (flags & 65536) {
        flags -= 65536;
        coords = 1;
      }
      auto tex = loadModelTexture(file, flags);
      if (tex) {
        tex->file = file;
        tex->blend = blend;
        tex->coords = coords;
        tex->u_pos = v[0];
        tex->v_pos = v[1];
        tex->u_scale = v[2];
        tex->v_scale = v[3];
        tex->angle = v[4];
      }
      textures_[i] = std::move(tex);
      textures_.resize(++i + 1);
    }
  }

  void brus() {
    const int n = in_.readInt();
    if (n < 0 || n > TBrush::kSlots)
      plat::debugLog("b3d: brush texture count " + std::to_string(n) + " kept to 0..8");
    std::size_t i = 0;
    while (listGoesOn()) {
      b3dReadString(in_);
      auto b = TBrush::CreateBrush(255, 255, 255);
      b->red = in_.readFloat();
      b->green = in_.readFloat();
      b->blue = in_.readFloat();
      b->alpha = in_.readFloat();
      b->shine = in_.readFloat();
      b->blend = in_.readInt();
      b->fx = in_.readInt();
      b->no_texs = std::clamp(n, 0, TBrush::kSlots);
      for (int k = 0; k < n; ++k) {
        const int id = in_.readInt();
        if (k >= TBrush::kSlots || id < 0) continue;
        if (std::size_t(id) < textures_.size())
          b->tex[std::size_t(k)] = textures_[std::size_t(id)];
        else
          plat::debugLog("b3d: brush texture id " + std::to_string(id) + " names no texture");
      }
      brushes_[i] = std::move(b);
      brushes_.resize(++i + 1);
    }
  }

  void node() {
    node_name_ = b3dReadString(in_);
    node_px_ = in_.readFloat();
    node_py_ = in_.readFloat();
    node_pz_ = -in_.readFloat();
    node_sx_ = in_.readFloat();
    node_sy_ = in_.readFloat();
    node_sz_ = in_.readFloat();
    node_qw_ = in_.readFloat();
    node_qx_ = in_.readFloat();
    node_qy_ = in_.readFloat();
    node_qz_ = in_.readFloat();
    float pitch, yaw, roll;
    QuatToEuler(-node_qw_, node_qx_, node_qy_, -node_qz_, pitch, yaw, roll);
    node_rx_ = -pitch;
    node_ry_ = yaw;
    node_rz_ = roll;
    new_tag_ = ReadTag(in_);
    if (new_tag_ == "NODE" || new_tag_ == "ANIM") placeMesh();
  }

  void copyNodeValues(TEntity& e) const {
    e.name = node_name_;
    e.px = node_px_;
    e.py = node_py_;
    e.pz = node_pz_;
    e.sx = node_sx_;
    e.sy = node_sy_;
    e.sz = node_sz_;
    e.rx = node_rx_;
    e.ry = node_ry_;
    e.rz = node_rz_;
    e.qw = node_qw_;
    e.qx = node_qx_;
    e.qy = node_qy_;
    e.qz = node_qz_;
  }

  std::shared_ptr<TMesh> placeMesh() {
    auto m = std::make_shared<TMesh>();
    m->class_name = "MESH";
    copyNodeValues(*m);
    m->EntityListAdd();
    placed_.push_back(m);
    last_ent_ = m;
    // The first entity goes under the caller's parent and stays there.
    if (!root_ent_) {
      root_ent_ = m;
      m->AddParent(caller_parent_);
    } else if (node_level_ > 0) {
      m->AddParent(parent_ent_);
    }
    QuatToMat(-node_qw_, node_qx_, node_qy_, -node_qz_, m->mat);
    m->mat.grid[3][0] = node_px_;
    m->mat.grid[3][1] = node_py_;
    m->mat.grid[3][2] = node_pz_;
    if (auto p = m->GetParent()) {
      TMatrix world = p->mat;
      world.Multiply(m->mat);
      m->mat = world;
    }
    return m;
  }

  void meshChunk() {
    mesh_brush_id_ = in_.readInt();
    mesh_ = placeMesh();
  }

  void vrts() {
    vrts_flags_ = in_.readInt();
    const int sets = in_.readInt();
    const int size = in_.readInt();
    vrts_surf_ = std::make_shared<TSurface>();
    // Bytes per vertex; texture values past the file's size only mean a read error.
    const std::int64_t tex_floats =
        sets > 0 && size > 0 ? std::min(std::int64_t(sets) * size, in_.size()) : 0;
    const std::int64_t record =
        12 + (vrts_flags_ & 1 ? 12 : 0) + (vrts_flags_ & 2 ? 16 : 0) + tex_floats * 4;
    // Room for every vertex at once; adding them one by one ends at the same size.
    if (const int n = std::min(recordsLeft(record), TSurface::kMaxVertices); n > 0)
      vrts_surf_->ReserveVertices(n);
    bool full = false;
    eachRecord(record, [&](const std::uint8_t* p) {
      const float x = getFloat(p), y = getFloat(p), z = getFloat(p);
      // A vertex stands where the file puts it, however far, not a number too.
      if (vrts_flags_ & 1) {
        vrts_nx_ = getFloat(p);
        vrts_ny_ = getFloat(p);
        vrts_nz_ = getFloat(p);
      }
      if (vrts_flags_ & 2) {
        vrts_r_ = getFloat(p) * 255.0f;
        vrts_g_ = getFloat(p) * 255.0f;
        vrts_b_ = getFloat(p) * 255.0f;
        vrts_a_ = getFloat(p);
      }
      const int i = vrts_surf_->AddVertex(x, y, z, 0, 0, 0);
      if (i < 0 && !full) {
        full = true;
        plat::debugLog("b3d: vertices past 65536 dropped");
      }
      if (i >= 0) {
        vrts_surf_->VertexColor(i, vrts_r_, vrts_g_, vrts_b_, vrts_a_);
        vrts_surf_->VertexNormal(i, vrts_nx_, vrts_ny_, vrts_nz_);
      }
      if (sets <= 0) return;
      if (size <= 0) {  // nothing to read: sets 0 and 1 take the values as they stand
        for (int s = 0; s < std::min(sets, 2) && i >= 0; ++s)
          vrts_surf_->VertexTexCoords(i, vrts_u_, vrts_v_, vrts_w_, s);
        return;
      }
      for (int s = 0; s < sets; ++s) {
        for (int c = 1; c <= size; ++c) {
          const float f = getFloat(p);
          if (c == 1)
            vrts_u_ = f;
          else if (c == 2)
            vrts_v_ = f;
          else if (c == 3)
            vrts_w_ = f;
        }
        if (s < 2 && i >= 0) vrts_surf_->VertexTexCoords(i, vrts_u_, vrts_v_, vrts_w_, s);
      }
    });
  }

  void tris() {
    if (!mesh_ || !vrts_surf_) invalid();  // nothing to put the triangles on
    const int previous = tris_brush_id_;
    tris_brush_id_ = in_.readInt();
    if (prev_tag_ != "TRIS" || tris_brush_id_ != previous || !tris_surf_) {
      const TSurface& v = *vrts_surf_;
      spend(std::int64_t(v.no_verts) * 14 + 16);
      tris_surf_ = mesh_->CreateSurface(nullptr);
      tris_surf_->vert_coords = v.vert_coords;
      tris_surf_->vert_col = v.vert_col;
      tris_surf_->vert_norm = v.vert_norm;
      tris_surf_->vert_tex_coords0 = v.vert_tex_coords0;
      tris_surf_->vert_tex_coords1 = v.vert_tex_coords1;
      tris_surf_->no_verts = v.no_verts;
      tris_surf_->vert_array_size = v.vert_array_size;
    }
    TSurface& s = *tris_surf_;
    if (const int n = recordsLeft(12); n > 0) s.ReserveTriangles(s.no_tris + n);
    const int verts = s.no_verts;
    int vmin = s.vmin, vmax = s.vmax;
    eachRecord(12, [&](const std::uint8_t* p) {
      const int a = getInt(p), b = getInt(p), c = getInt(p);
      const auto n = static_cast<unsigned>(verts);
      if (static_cast<unsigned>(a) >= n || static_cast<unsigned>(b) >= n ||
          static_cast<unsigned>(c) >= n) [[unlikely]] {
        plat::debugLog("b3d: triangle (" + std::to_string(a) + ", " + std::to_string(b) + ", " +
                       std::to_string(c) + ") names a vertex that is not there");
        return;
      }
      vmin = std::min({vmin, a, b, c});
      vmax = std::max({vmax, a, b, c});
      s.AddTriangle(a, b, c);
    });
    s.vmin = vmin;
    s.vmax = vmax;
    if (mesh_brush_id_ != -1)
      if (auto b = brushAt(mesh_brush_id_, "mesh")) mesh_->PaintEntity(*b);
    if (tris_brush_id_ != -1)
      if (auto b = brushAt(tris_brush_id_, "triangle")) s.PaintSurface(b);
    if (!(vrts_flags_ & 1) && new_tag_ != "TRIS") {
      for (const auto& surf : *mesh_->surf_list)
        spend(std::int64_t(surf->no_verts) + std::int64_t(surf->no_tris) * 3);
      mesh_->UpdateNormals();
    }
  }

  void animChunk() {
    in_.readInt();
    anim_frames_ = in_.readInt();
    in_.readFloat();
    if (anim_frames_ < 0) plat::debugLog("b3d: negative frame count");
    if (!mesh_) return;
    mesh_->anim = 1;
    mesh_->anim_seqs_first[0] = 0;
    mesh_->anim_seqs_last[0] = anim_frames_;
    if (std::find(animated_.begin(), animated_.end(), mesh_) == animated_.end())
      animated_.push_back(mesh_);
  }

  // Vertices a bone of the current mesh may name; none without a mesh.
  int meshVertexCount() const {
    if (!mesh_) return 0;
    if (auto s = mesh_->GetSurface(1)) return s->no_verts;
    return vrts_surf_ ? vrts_surf_->no_verts : 0;
  }

  void boneChunk() {
    if (bone_pending_) registerBone();
    const int count = meshVertexCount();
    std::vector<int> ids;
    std::vector<float> weights;
    ids.reserve(std::size_t(recordsLeft(8)) + 1);
    weights.reserve(std::size_t(recordsLeft(8)) + 1);
    eachRecord(8, [&](const std::uint8_t* p) {
      const int id = getInt(p);
      const float w = getFloat(p);
      if (id < 0 || id >= count) {
        plat::debugLog("b3d: bone " + node_name_ + " names vertex " + std::to_string(id) +
                       " that is not there");
        return;
      }
      if (!std::isfinite(w)) {
        plat::debugLog("b3d: bone " + node_name_ + " has a weight that is not a number");
        return;
      }
      ids.push_back(id);
      weights.push_back(w);
    });
    spend((std::int64_t(std::max(anim_frames_, -1)) + 1) * 11 + 64);

    auto b = std::make_shared<TBone>();
    b->no_verts = int(ids.size());
    ids.push_back(0);
    weights.push_back(0);
    b->verts_id = std::move(ids);
    b->verts_w = std::move(weights);
    b->class_name = "BONE";
    copyNodeValues(*b);
    b->n_px = node_px_;
    b->n_py = node_py_;
    b->n_pz = node_pz_;
    b->n_sx = node_sx_;
    b->n_sy = node_sy_;
    b->n_sz = node_sz_;
    b->n_rx = node_rx_;
    b->n_ry = node_ry_;
    b->n_rz = node_rz_;
    b->n_qw = node_qw_;
    b->n_qx = node_qx_;
    b->n_qy = node_qy_;
    b->n_qz = node_qz_;
    bone_keys_ = TKeysBuilder(anim_frames_);
    if (!root_ent_) root_ent_ = b;
    if (node_level_ > 0) b->AddParent(parent_ent_);
    // Bind pose in the mesh's space, as posing builds it: only parent bones chain in.
    QuatToMat(b->n_qw, b->n_qx, b->n_qy, b->n_qz, b->mat);
    b->mat.grid[3][0] = b->n_px;
    b->mat.grid[3][1] = b->n_py;
    b->mat.grid[3][2] = -b->n_pz;
    if (auto p = std::dynamic_pointer_cast<TBone>(b->GetParent())) {
      TMatrix world = p->mat;
      world.Multiply(b->mat);
      b->mat = world;
    }
    b->inv_mat = std::make_shared<TMatrix>(MatInverse(b->mat));
    bone_ = b;
    bone_pending_ = true;
    if (new_tag_ != "KEYS") registerBone();
  }

  void keysChunk() {
    // Keys belong to the bone right before them; anywhere else they have no bone.
    if (!bone_pending_ || !bone_) invalid();
    const int flags = in_.readInt();
    const std::int64_t record =
        4 + (flags & 1 ? 12 : 0) + (flags & 2 ? 12 : 0) + (flags & 4 ? 16 : 0);
    // The kind is the same for every key of the chunk: a loop for each.
    using Reader = void (Loader::*)(std::int64_t);
    static constexpr Reader kReaders[] = {
        &Loader::readKeys<0>, &Loader::readKeys<1>, &Loader::readKeys<2>, &Loader::readKeys<3>,
        &Loader::readKeys<4>, &Loader::readKeys<5>, &Loader::readKeys<6>, &Loader::readKeys<7>};
    (this->*kReaders[flags & 7])(record);
    if (new_tag_ != "KEYS") registerBone();
  }

  // Keys of one kind (1 position, 2 scale, 4 rotation, added together).
  template <int Kind>
  void readKeys(std::int64_t record) {
    TKeysBuilder& keys = bone_keys_;
    eachRecord(record, [&](const std::uint8_t* p) {
      const int frame = getInt(p);
      TKeyValues v;
      std::uint32_t notFinite = 0;
      auto read = [&](float& f) {
        const auto bits = static_cast<std::uint32_t>(getInt(p));
        notFinite |= (bits & 0x7F800000u) == 0x7F800000u;
        f = std::bit_cast<float>(bits);
      };
      if constexpr ((Kind & 1) != 0) {
        read(v.px);
        read(v.py);
        read(v.pz);
      }
      if constexpr ((Kind & 2) != 0) {
        read(v.sx);
        read(v.sy);
        read(v.sz);
      }
      if constexpr ((Kind & 4) != 0) {
        read(v.qw);
        read(v.qx);
        read(v.qy);
        read(v.qz);
      }
      if (notFinite) [[unlikely]] {
        plat::debugLog("b3d: bone " + bone_->name + " key at frame " + std::to_string(frame) +
                       " is not a number");
        return;
      }
      if (!keys.AddKey(frame, Kind, v)) [[unlikely]]
        plat::debugLog("b3d: bone " + bone_->name + " key at frame " + std::to_string(frame) +
                       " is outside frames 0.." + std::to_string(anim_frames_));
    });
  }

  void registerBone() {
    bone_pending_ = false;
    bone_->keys = bone_keys_.Freeze();
    bone_->EntityListAdd();
    placed_.push_back(bone_);
    // Before any mesh there is no bone list to join: the bone is only in the scene.
    if (mesh_) mesh_->bone_list.push_back(bone_);
    last_ent_ = bone_;
  }

  void finish() {
    if (bone_pending_) registerBone();
    in_.close();
    // Exactly one animated copy per surface, whatever the order of the chunks.
    for (const auto& m : animated_) {
      m->anim_surf_list.clear();
      for (const auto& s : *m->surf_list) {
        spend(std::int64_t(s->vert_coords.size()));
        auto copy = std::make_shared<TSurface>();
        copy->vert_coords = s->vert_coords;
        m->anim_surf_list.push_back(std::move(copy));
      }
    }
  }
};

}  // namespace

std::string ReadTag(plat::ReadStream& in) {
  const std::int64_t at = in.pos();
  if (at >= in.size()) return {};
  // With one to three bytes left this is the stream's read error, as byte reads give.
  if (in.size() - at < 4) throw plat::StreamError(plat::kReadError);
  return std::string(reinterpret_cast<const char*>(in.data() + at), 4);
}

int NewTag(const std::string& tag) { return tag.size() == 4 && isChunkTag(tag.data()) ? 1 : 0; }

std::string b3dReadString(plat::ReadStream& in) {
  const std::int64_t at = in.pos();
  const std::uint8_t* begin = in.data() + at;
  const auto* zero =
      at < in.size()
          ? static_cast<const std::uint8_t*>(std::memchr(begin, 0, std::size_t(in.size() - at)))
          : nullptr;
  if (!zero) {  // no end before the stream's end: the read past it fails
    in.seek(in.size());
    throw plat::StreamError(plat::kReadError);
  }
  in.seek(at + (zero - begin) + 1);
  std::string s;
  s.reserve(std::size_t(zero - begin));
  for (const std::uint8_t* q = begin; q != zero; ++q) {
    const std::uint8_t c = *q;
    if (c < 0x80) {
      s += char(c);
    } else {  // ISO 8859-1 in the file, UTF-8 in the game
      s += char(0xC0 | (c >> 6));
      s += char(0x80 | (c & 0x3F));
    }
  }
  return s;
}

std::shared_ptr<TMesh> LoadAnimB3D(plat::ReadStream& in, const TEntityPtr& parent) {
  return Loader(in, parent).run();
}

std::shared_ptr<TMesh> LoadAnimB3D(const std::string& file, const TEntityPtr& parent) {
  auto in = plat::ReadStream::open("littleendian::" + file);
  if (!in) throw plat::RuntimeError("File not found: " + file);
  struct Restore {
    std::string dir = plat::currentDir();
    ~Restore() { plat::changeDir(dir); }
  } restore;
  // The folder part ends at the last separator of either kind.
  const std::size_t cut = file.find_last_of("\\/");
  if (cut != std::string::npos && cut > 0) {
    std::string folder = file.substr(0, cut);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    plat::changeDir(folder);
  }
  // The run-time errors name the file.
  try {
    return LoadAnimB3D(*in, parent);
  } catch (const plat::StreamError& e) {
    throw plat::StreamError(std::string(e.what()) + ": " + file);
  } catch (const plat::RuntimeError& e) {
    throw plat::RuntimeError(std::string(e.what()) + ": " + file);
  }
}
