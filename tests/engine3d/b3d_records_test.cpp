// Records cut short: whichever record a file ends inside, the load is refused with the
// stream's read error and leaves nothing behind; the whole record loads.
#include <gtest/gtest.h>

#include "engine3d/b3d_fixtures.h"
#include "engine3d/scene_fixture.h"
#include "platform/errors.h"

namespace b3d_records_test {

using namespace b3dtest;

namespace {

class B3DRecords : public SceneTest {};

// A triangle of textured, coloured vertices with normals.
b3d::Node texturedMesh() {
  b3d::Vertex a = vertex(0, 0, 0), b = vertex(1, 0, 0), c = vertex(0, 1, 0);
  for (b3d::Vertex* v : {&a, &b, &c}) {
    v->normal = {0, 0, 1};
    v->color = {0.5f, 0.25f, 1, 1};
    v->tex = {0.1f, 0.2f, 0.3f, 0.4f};
  }
  b3d::MeshData m = fan({a, b, c});
  m.vertices.flags = 3;
  m.vertices.set_count = 2;
  m.vertices.set_size = 2;
  return meshNode("root", m);
}

struct Case {
  const char* last;  // the record the file ends with
  int record_bytes;
  b3d::Model model;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  {
    b3d::Node n = texturedMesh();
    n.mesh->surfaces.clear();
    out.push_back({"vertex", 12 + 12 + 16 + 16, {}});
    out.back().model.roots.push_back(n);
  }
  out.push_back({"triangle", 12, {}});
  out.back().model.roots.push_back(texturedMesh());
  {
    b3d::Node n = texturedMesh();
    n.anim = b3d::Anim{0, 10, 30};
    n.children.push_back(boneNode("b", {{0, 1}, {2, 0.5f}}));
    out.push_back({"bone weight", 8, {}});
    out.back().model.roots.push_back(n);
  }
  {
    b3d::Node n = texturedMesh();
    n.anim = b3d::Anim{0, 10, 30};
    b3d::KeyChunk keys{7, {rotKey(0, 1, 0, 0, 0), posKey(4, 1, 2, 3)}};
    n.children.push_back(boneNode("b", {{0, 1}}, {keys}));
    out.push_back({"key", 4 + 12 + 12 + 16, {}});
    out.back().model.roots.push_back(n);
  }
  return out;
}

std::string errorOf(const b3d::Bytes& bytes) {
  try {
    load(bytes);
  } catch (const plat::RuntimeError& e) {
    return e.what();
  }
  return "";
}

TEST_F(B3DRecords, CutInsideTheLastRecordIsAReadError) {
  for (const Case& c : cases()) {
    const b3d::Bytes full = b3d::write(c.model);
    for (int cut = 1; cut < c.record_bytes; ++cut) {
      const b3d::Bytes bytes(full.begin(), full.end() - cut);
      EXPECT_EQ(errorOf(bytes), plat::kReadError) << c.last << " cut by " << cut;
      EXPECT_TRUE(TEntity::entity_list.empty()) << c.last << " cut by " << cut;
    }
    // Without the whole record the rest still loads.
    const b3d::Bytes whole(full.begin(), full.end() - c.record_bytes);
    auto mesh = load(whole);
    ASSERT_TRUE(mesh) << c.last;
    mesh->FreeEntity();
  }
}

}  // namespace

}  // namespace b3d_records_test
