/*
 * Checks the B3D loader from bytes to scene: a file is built in memory, loaded from there or from
 * a temp folder, and the resulting meshes, surfaces, bones and keys are compared with what was
 * written. Well-formed models go through b3d::write, while damaged or unusual ones are put
 * together chunk by chunk with RawWriter. Loaded entities join the global TEntity::entity_list and
 * stay there after the returned pointer is dropped, until FreeEntity. The entity counts therefore
 * rely on a test starting with an empty scene and freeing its models between cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "b3d/pony_model.h"
#include "engine3d/b3d_fixtures.h"
#include "engine3d/keys.h"
#include "engine3d/scene_fixture.h"
#include "engine3d/texture.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "support/temp_dir.h"

namespace b3d_loader_test {

using namespace b3dtest;

namespace {

class B3DLoad : public SceneTest {};

// An empty result means only that nothing was thrown: the load may have given a model or null. A
// loaded model is not freed here and stays in the scene.
std::string errorOf(const b3d::Bytes& bytes) {
  try {
    load(bytes);
  } catch (const plat::RuntimeError& e) {
    return e.what();
  }
  return "";
}

// The smallest complete model: one mesh node, one surface, no brush, no animation. Tests change
// the one thing they are about.
b3d::Model triangleModel() {
  b3d::Model m;
  m.roots.push_back(meshNode("root", fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)})));
  return m;
}

// Writes a MESH chunk of one triangle, its corners at x 0, 1 and 2 and height y.
void triangleMesh(b3d::RawWriter& w, float y) {
  // The -1 names no brush. The three zeros of VRTS are its flags, texture set count and set size,
  // so each vertex record is just three floats.
  w.begin("MESH").i32(-1);
  w.begin("VRTS").i32(0).i32(0).i32(0);
  for (int i = 0; i < 3; ++i) w.f32(float(i)).f32(y).f32(0);
  w.end();
  // The first end closes TRIS, the second MESH; the node around them stays open.
  w.begin("TRIS").i32(-1).i32(0).i32(1).i32(2).end().end();
}

// Opens a NODE chunk with its name, place, unit scale and no turn.
void node(b3d::RawWriter& w, const char* name) {
  // The chunk is left open so that the caller can add meshes, bones and child nodes before ending
  // it. The ten floats are position, scale and quaternion, with w first, so 1, 0, 0, 0 is no turn.
  w.begin("NODE").str(name);
  for (float v : {0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f}) w.f32(v);
}

TEST(B3DChunks, TagsAndStrings) {
  // Offsets matter below: the tag fills 0 to 3, a filler byte sits at 4, a string with its zero
  // runs from 5 to 7, an empty string is the zero at 8, and "KEY" is a tag one letter short.
  auto in = plat::ReadStream::fromBytes({'N', 'O', 'D', 'E', 'x', 0x41, 0xE9, 0, 0, 'K', 'E', 'Y'});
  EXPECT_EQ(ReadTag(*in), "NODE");
  EXPECT_EQ(ReadTag(*in), "NODE");  // nothing consumed
  EXPECT_EQ(in->pos(), 0);
  in->seek(5);
  // The single byte 0xE9 comes back as two bytes of UTF-8. The position moves by the bytes in the
  // file, not by the result's length: 5 + 2 + the closing zero = 8.
  EXPECT_EQ(b3dReadString(*in), "A\xC3\xA9");  // 'A', e acute
  EXPECT_EQ(in->pos(), 8);
  EXPECT_EQ(b3dReadString(*in), "");
  EXPECT_EQ(in->pos(), 9);
  EXPECT_THROW(ReadTag(*in), plat::StreamError);  // three bytes left
  EXPECT_EQ(in->pos(), 9);
  // At the very end there is no tag, which is an empty string and no error. That is how a finished
  // file differs from one cut inside a tag.
  in->seek(12);
  EXPECT_EQ(ReadTag(*in), "");
  struct Case {
    const char* tag;
    int known;
  } cases[] = {{"TEXS", 1}, {"BRUS", 1}, {"NODE", 1}, {"ANIM", 1}, {"MESH", 1}, {"VRTS", 1},
               {"TRIS", 1}, {"BONE", 1}, {"KEYS", 1}, {"node", 0}, {"BB3D", 0}, {"", 0}};
  // Tags are matched by case, so "node" is unknown, and BB3D marks the file itself, not a chunk
  // inside it.
  for (const auto& c : cases) EXPECT_EQ(NewTag(c.tag), c.known) << c.tag;
}

TEST_F(B3DLoad, HeaderChecks) {
  // A header with no chunk after it, so the version alone decides the outcome.
  auto withVersion = [](int v) {
    b3d::RawWriter w;
    w.header(v);
    return w.finish();
  };
  // Only the magic is wrong here; version and node are fine, so nothing else can cause the
  // refusal.
  b3d::RawWriter badMagic;
  badMagic.header(1, "XB3D").begin("NODE").str("n");
  // The short header has 11 of its 12 bytes: four of magic, four of length and three of the
  // version.
  struct Case {
    const char* what;
    b3d::Bytes bytes;
    std::string error;
  } cases[] = {
      {"empty", {}, plat::kReadError},
      {"short header", b3d::Bytes{'B', 'B', '3', 'D', 0, 0, 0, 0, 1, 0, 0}, plat::kReadError},
      {"bad magic", badMagic.finish(), "Invalid b3d file"},
      {"version 100", withVersion(100), "Invalid b3d file version"},
      {"version 99, nothing after the header", withVersion(99), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.bytes), c.error) << c.what;

  // Only versions of 100 and up are refused; zero and negative ones load like 99.
  for (int version : {99, 0, -1}) {
    b3d::Model m = triangleModel();
    m.version = version;
    b3d::Bytes bytes = b3d::write(m);
    EXPECT_TRUE(load(bytes)) << version;
  }
  // One entity for each of the three versions just loaded. The header cases above add none: they
  // either throw or give null.
  EXPECT_TRUE(TEntity::entity_list.size() == 3);
}

// A vertex is kept exactly where the file puts it, however far; only a NaN, which names
// no place, refuses the model.
// Every vertex record adds a vertex where the record puts it: however far, and where a
// coordinate is not a number.
TEST_F(B3DLoad, VerticesLoadWhereverTheyLieNotANumberAmongThem) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float big = std::numeric_limits<float>::max();
  struct Case {
    float x, y, z;
  } cases[] = {{0, 0, 0},     {1e6f, -1e6f, 0}, {1000001.0f, 0, -1000001.0f},
               {0, 1e30f, 0}, {0, 0, -2e6f},    {big, -big, big},
               {0, 0, -inf},  {inf, 0, 0},      {nan, 0, 0},
               {0, nan, 0},   {0, 0, -nan},     {nan, nan, nan}};
  // The same value, or not a number both.
  const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  // Each case is loaded twice, once for its error text and once for the mesh, and neither is
  // freed, so this test makes no claim about the entity count.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.z));
    b3d::Model m;
    m.roots.push_back(
        meshNode("root", fan({vertex(0, 0, 0), vertex(c.x, c.y, c.z), vertex(0, 1, 0)})));
    const b3d::Bytes bytes = b3d::write(m);
    EXPECT_EQ(errorOf(bytes), "");
    auto mesh = load(bytes);
    ASSERT_TRUE(mesh);
    // Surfaces are numbered from 1, vertices from 0.
    auto s = mesh->GetSurface(1);
    ASSERT_EQ(s->CountVertices(), 3);
    ASSERT_EQ(s->CountTriangles(), 1);
    // Vertex 1 is the odd one. Its z is mirrored when stored and again when read, so infinities
    // and the largest float must come back with their sign.
    EXPECT_TRUE(same(s->VertexX(1), c.x)) << s->VertexX(1);
    EXPECT_TRUE(same(s->VertexY(1), c.y)) << s->VertexY(1);
    EXPECT_TRUE(same(s->VertexZ(1), c.z)) << s->VertexZ(1);
    // The vertex after the odd one is unharmed, so one strange record does not upset the reading
    // of the next.
    EXPECT_EQ(s->VertexY(2), 1.0f);
  }
}

TEST_F(B3DLoad, MissingFileAndFolderRestored) {
  testutil::TempDir dir;
  // An empty file exists and opens, so the failure comes at the first read, later than that of the
  // missing file.
  testutil::writeFile(dir.file("models/m.b3d"), "");
  const std::string before = plat::currentDir();
  try {
    LoadAnimB3D(dir.file("nothing.b3d"));
    FAIL();
  } catch (const plat::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "File not found: " + dir.file("nothing.b3d"));
  }
  // Errors of a file name it.
  try {
    LoadAnimB3D(dir.file("models/m.b3d"));
    FAIL();
  } catch (const plat::StreamError& e) {
    EXPECT_EQ(std::string(e.what()), std::string(plat::kReadError) + ": " + dir.file("models/m.b3d"));
  }
  // Checked after both failures: a working folder left elsewhere would make later relative paths
  // resolve wrongly.
  EXPECT_EQ(plat::currentDir(), before);
}

TEST_F(B3DLoad, TraceLinesFollowTheNesting) {
  b3d::KeyChunk keys{1, {posKey(0, 0, 0, 0)}};
  b3d::Node root = meshNode("root", fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)}));
  root.anim = b3d::Anim{0, 4, 30};
  b3d::Node b1 = boneNode("b1", {{0, 1}}, {keys});
  b1.children.push_back(boneNode("b2", {{1, 1}}));
  root.children.push_back(b1);
  b3d::Model m;
  m.roots.push_back(root);

  LogCapture log;
  ASSERT_TRUE(load(m));
  // The number of dashes is the depth of the node: none for the root, one for b1, two for b2, and
  // a node's own chunks carry the same number. The name in brackets is the enclosing node's. The
  // whole list is compared, so an extra line or another order fails.
  const std::vector<std::string> expect = {"NODE",  "MESH",  "VRTS",
                                           "TRIS",  "ANIM",  "-NODE (parent= root)",
                                           "-BONE", "-KEYS", "--NODE (parent= b1)",
                                           "--BONE"};
  EXPECT_EQ(log.lines, expect);
}

TEST_F(B3DLoad, UnknownBytesAreSteppedOverWithoutATrace) {
  b3d::RawWriter w;
  w.header();
  // A chunk with a tag the loader does not know, standing before the first node. Its contents must
  // not be taken for a chunk either.
  w.begin("JUNK").i32(7).str("abc").end();
  w.begin("NODE").str("n").f32(0).f32(0).f32(0).f32(1).f32(1).f32(1).f32(1).f32(0).f32(0).f32(0);
  // A MESH with neither vertices nor triangles is still enough for a mesh to be returned.
  w.begin("MESH").i32(-1).end().end();
  LogCapture log;
  auto mesh = load(w.finish());
  ASSERT_TRUE(mesh);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"NODE", "MESH"}));
  EXPECT_EQ(mesh->name, "n");
}

TEST_F(B3DLoad, SurfacesSplitByBrushIdAndShareBrushes) {
  b3d::Model m;
  m.brushes.resize(2);
  m.brushes[0].red = 0.5f;
  m.brushes[1].blue = 0.25f;
  b3d::MeshData mesh = fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0), vertex(1, 1, 0)});
  mesh.brush = 1;
  // The brush ids run 0, 0, 1, 0. The first two lists join in one surface, and the last opens a
  // new one although brush 0 was used before, so a change of id splits, not the id itself: three
  // surfaces with 2, 1 and 1 triangles.
  mesh.surfaces = {{0, {{0, 1, 2}}}, {0, {{1, 2, 3}}}, {1, {{0, 2, 3}}}, {0, {{0, 1, 3}}}};
  m.roots.push_back(meshNode("root", mesh));
  auto root = load(m);
  ASSERT_TRUE(root);
  ASSERT_EQ(root->CountSurfaces(), 3);
  auto s1 = root->GetSurface(1), s2 = root->GetSurface(2), s3 = root->GetSurface(3);
  EXPECT_EQ(s1->CountTriangles(), 2);
  EXPECT_EQ(s2->CountTriangles(), 1);
  EXPECT_EQ(s3->CountTriangles(), 1);
  // Each surface gets the mesh's whole vertex list, even vertices its triangles do not use, so the
  // file's vertex numbers stay valid in all three.
  for (auto s : {s1, s2, s3}) EXPECT_EQ(s->CountVertices(), 4);
  // Because the object is shared, changing the brush through one surface also changes the other.
  EXPECT_EQ(s1->brush, s3->brush);  // the brush table's object, shared
  EXPECT_FLOAT_EQ(s1->brush->red, 0.5f);
  EXPECT_FLOAT_EQ(s2->brush->blue, 0.25f);
  // The lowest and highest vertex used: the lists (0,1,2) and (1,2,3) span 0 to 3, and (0,2,3)
  // alone does too.
  EXPECT_EQ(s1->vmin, 0);
  EXPECT_EQ(s1->vmax, 3);
  EXPECT_EQ(s2->vmin, 0);
  EXPECT_EQ(s2->vmax, 3);
  // The mesh's own brush takes a copy of brush 1.
  EXPECT_NE(root->brush, s2->brush);
  EXPECT_FLOAT_EQ(root->brush->blue, 0.25f);
}

TEST_F(B3DLoad, TrianglesReversedAndZMirrored) {
  b3d::Model m;
  b3d::MeshData mesh = fan({vertex(1, 2, 3), vertex(4, 5, 6), vertex(7, 8, 9)});
  // Flag 1 puts a normal in each vertex record, so the loader has one to mirror.
  mesh.vertices.flags = 1;
  mesh.vertices.verts[0].normal = {0, 0, 1};
  b3d::Node n = meshNode("root", mesh);
  n.pos = {1, 2, 3};
  n.scale = {2, 2, 2};
  m.roots.push_back(n);
  auto root = load(m);
  ASSERT_TRUE(root);
  auto s = root->GetSurface(1);
  // The file's corners 0, 1, 2 are stored backwards. TriangleVertex undoes this, so callers see
  // file order; code that reads tris directly does not.
  EXPECT_EQ((std::vector<int>{s->tris[0], s->tris[1], s->tris[2]}), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(s->TriangleVertex(0, 0), 0);
  EXPECT_EQ(s->TriangleVertex(0, 2), 2);
  // The arrays hold z negated and the accessor negates it again: 3 in the file is -3 in
  // vert_coords and 3 from VertexZ.
  EXPECT_FLOAT_EQ(s->vert_coords[2], -3);
  EXPECT_FLOAT_EQ(s->VertexZ(0), 3);
  EXPECT_FLOAT_EQ(s->vert_norm[2], -1);
  EXPECT_FLOAT_EQ(root->pz, -3);
  EXPECT_FLOAT_EQ(root->sx, 2);
  // The last row of the matrix is the position, with z mirrored.
  const float row3[] = {1, 2, -3, 1};
  for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(root->mat.grid[3][j], row3[j]);
  // The upper rows stay identity although the node is scaled by 2: the scale is kept in sx, sy and
  // sz and not multiplied into the matrix.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(root->mat.grid[i][j], i == j ? 1.f : 0.f);
}

TEST_F(B3DLoad, ColoursAndTextureCoordinates) {
  // First chunk: no colours (they start at 0, not white); sets 3 x 2 keep sets 0, 1.
  b3d::Model m;
  b3d::MeshData a = fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)});
  a.vertices.set_count = 3;
  a.vertices.set_size = 2;
  // Six numbers make three sets of two. Vertex 2 gets (2, 2) in set 0 and (3, 4) in set 1; the
  // third set, (5, 6), has no place and is dropped.
  for (int i = 0; i < 3; ++i) a.vertices.verts[i].tex = {1.f * i, 2, 3, 4, 5, 6};
  // Second mesh: colours, then a set of four components (u, v, w and one dropped).
  b3d::MeshData b = fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)});
  b.vertices.flags = 2;
  b.vertices.set_count = 1;
  b.vertices.set_size = 4;
  for (auto& v : b.vertices.verts) {
    v.color = {1, 0.5f, 0, 0.25f};
    v.tex = {7, 8, 9, 10};
  }
  // Third: one component per set; v stays the last read.
  b3d::MeshData c = fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)});
  c.vertices.set_count = 1;
  c.vertices.set_size = 1;
  for (auto& v : c.vertices.verts) v.tex = {11};
  b3d::Node root = meshNode("a", a);
  // The order is part of the test: c is read after b, and the values c does not supply, its v and
  // its colour, are those last read from b.
  root.children = {meshNode("b", b), meshNode("c", c)};
  m.roots.push_back(root);
  auto mesh = load(m);
  ASSERT_TRUE(mesh);
  auto sa = mesh->GetSurface(1);
  EXPECT_FLOAT_EQ(sa->VertexAlpha(1), 0);
  EXPECT_FLOAT_EQ(sa->VertexRed(1), 0);
  EXPECT_FLOAT_EQ(sa->VertexU(2, 0), 2);
  EXPECT_FLOAT_EQ(sa->VertexV(2, 0), 2);
  EXPECT_FLOAT_EQ(sa->VertexU(2, 1), 3);
  EXPECT_FLOAT_EQ(sa->VertexV(2, 1), 4);
  auto sb = std::dynamic_pointer_cast<TMesh>(mesh->GetChild(1))->GetSurface(1);
  // Four floats per vertex: index 1 is green and index 3 alpha, so this reads the first vertex in
  // full but for blue.
  EXPECT_FLOAT_EQ(sb->vert_col[0], 1);
  EXPECT_FLOAT_EQ(sb->vert_col[1], 0.5f);
  EXPECT_FLOAT_EQ(sb->vert_col[3], 0.25f);
  EXPECT_FLOAT_EQ(sb->VertexU(0, 0), 7);
  EXPECT_FLOAT_EQ(sb->VertexV(0, 0), 8);
  auto sc = std::dynamic_pointer_cast<TMesh>(mesh->GetChild(2))->GetSurface(1);
  EXPECT_FLOAT_EQ(sc->VertexU(1, 0), 11);
  // The set has only a u, so v is still the 8 from mesh b.
  EXPECT_FLOAT_EQ(sc->VertexV(1, 0), 8);
  EXPECT_FLOAT_EQ(sc->vert_col[1], 0.5f);  // colour carried over from the chunk before
}

TEST_F(B3DLoad, NodeQuaternionsGiveAnglesAndMatrices) {
  const float h = 0.7071068f;
  // With h the cosine and sine of 45 degrees, the first three cases are quarter turns about y, x
  // and z. The last turns about the diagonal and gives the same angles as the second, 90, 0, 0,
  // but other matrix elements: the matrix follows the quaternion, and the angles alone could not
  // rebuild it.
  struct Case {
    std::array<float, 4> q;
    float rx, ry, rz;
    int i, j;    // an element of the matrix that is +1
    int ni, nj;  // one that is -1
  } cases[] = {
      {{h, 0, h, 0}, 0, 90, 0, 2, 0, 0, 2},
      {{h, h, 0, 0}, 90, 0, 0, 1, 2, 2, 1},
      {{h, 0, 0, h}, 0, 0, -90, 1, 0, 0, 1},
      {{0.5f, 0.5f, 0.5f, 0.5f}, 90, 0, 0, 1, 0, 0, 2},
  };
  for (const auto& c : cases) {
    b3d::Model m = triangleModel();
    m.roots[0].rot = c.q;
    auto mesh = load(m);
    ASSERT_TRUE(mesh);
    EXPECT_NEAR(mesh->rx, c.rx, 1e-3) << c.q[1];
    EXPECT_NEAR(mesh->ry, c.ry, 1e-3) << c.q[2];
    EXPECT_NEAR(mesh->rz, c.rz, 1e-3) << c.q[3];
    EXPECT_NEAR(mesh->mat.grid[c.i][c.j], 1, 1e-5);
    EXPECT_NEAR(mesh->mat.grid[c.ni][c.nj], -1, 1e-5);
    // The quaternion is also kept on the mesh as the file gives it, beside the angles.
    EXPECT_FLOAT_EQ(mesh->qw, c.q[0]);
    mesh->FreeEntity();
  }
}

TEST_F(B3DLoad, ParentEntityAndNesting) {
  auto parent = TMesh::CreateMesh();
  parent->PositionEntity(10, 0, 0);
  b3d::Model m = triangleModel();
  b3d::Node child = meshNode("child", fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)}));
  child.pos = {0, 5, 0};
  m.roots[0].pos = {1, 0, 0};
  m.roots[0].children.push_back(child);
  b3d::Node second = meshNode("second", fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)}));
  m.roots.push_back(second);
  // Only the first top-level node is hung under the given parent and returned.
  auto root = load(m, parent);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetParent(), parent);
  // The matrix is the place in the world: 10 from the parent plus the node's own 1.
  EXPECT_FLOAT_EQ(root->mat.grid[3][0], 11);
  // Children are numbered from 1, like surfaces.
  auto c = root->GetChild(1);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->name, "child");
  // The child inherits x = 11 from the root and adds only its own y of 5.
  EXPECT_FLOAT_EQ(c->mat.grid[3][0], 11);
  EXPECT_FLOAT_EQ(c->mat.grid[3][1], 5);
  // A second top-level node: in the scene, under nothing.
  int seconds = 0;
  // The caller gets no pointer to the second node, so the scene list is the only way to find it.
  for (const auto& e : TEntity::entity_list)
    if (e->name == "second") {
      ++seconds;
      EXPECT_FALSE(e->GetParent());
    }
  EXPECT_EQ(seconds, 1);
}

// Node lengths that do not nest make later nodes look like further top-level nodes; on
// such a file they are freed, so freeing the returned root frees the whole load. A
// well-formed second top-level node stays.
TEST_F(B3DLoad, DamagedNodeLengthsLeaveNothingOutsideTheRoot) {
  auto mesh = [](b3d::RawWriter& w) { triangleMesh(w, 1); };
  // A root holding a child mesh node, the root's length as given (or exact).
  auto rootWithChild = [&](std::optional<std::int32_t> rootLength) {
    b3d::RawWriter w;
    w.header();
    node(w, "root");
    mesh(w);
    node(w, "child");
    mesh(w);
    w.end();
    // Writes the given number as the chunk's length in place of the true one, which is where the
    // nesting breaks.
    if (rootLength)
      w.endWithLength(*rootLength);
    else
      w.end();
    return w;
  };
  struct Case {
    const char* what;
    b3d::Bytes bytes;
    int left;  // entities still in the scene once the root is freed
    std::string root = "root";
  } cases[] = {
      {"exact lengths", rootWithChild(std::nullopt).finish(), 0},
      {"root length negative", rootWithChild(-1).finish(), 0},
      {"root length zero", rootWithChild(0).finish(), 0},
      {"root length past the file", rootWithChild(1 << 30).finish(), 0},
      {"well-formed second top-level node", [&] {
         auto w = rootWithChild(std::nullopt);
         node(w, "second");
         mesh(w);
         return w.finish();
       }(), 1},
      {"second top-level node after a negative length", [&] {
         // The root is intact here and the damage comes in the second node. Both later nodes then
         // count as strays of a damaged file and go, unlike the well-formed second node in the
         // case before.
         auto w = rootWithChild(std::nullopt);
         node(w, "second");
         mesh(w);
         w.endWithLength(-8);
         node(w, "third");
         mesh(w);
         return w.finish();
       }(), 0},
      // The root node's header lost: its mesh is the root, outside any node.
      {"node after a mesh outside any node", [&] {
         b3d::RawWriter w;
         w.header();
         // No node has been read yet, so the root made for this mesh has an empty name, and the
         // node that follows must end up inside what is freed with it.
         mesh(w);
         node(w, "body");
         mesh(w);
         return w.finish();
       }(), 0, ""},
  };
  for (const auto& c : cases) {
    std::shared_ptr<TMesh> root;
    ASSERT_NO_THROW(root = load(c.bytes)) << c.what;
    ASSERT_TRUE(root) << c.what;
    EXPECT_EQ(root->name, c.root) << c.what;
    // The child's triangles must not be added to the root's surface list, whatever the lengths
    // claim.
    EXPECT_EQ(root->CountSurfaces(), 1) << c.what;
    root->FreeEntity();
    // What remains is then freed one by one, since the well-formed case leaves its second node
    // behind and the next case would count it.
    EXPECT_EQ(int(TEntity::entity_list.size()), c.left) << c.what;
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
  }
}

TEST_F(B3DLoad, BonesWeightsAndKeys) {
  b3d::Node root = meshNode("root", fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)}));
  root.anim = b3d::Anim{0, 30, 25};
  // Position keys at 5 and 30 and a rotation key at 5, so frame 5 is written by two chunks and
  // frame 30 is the last frame allowed.
  b3d::KeyChunk pos{1, {posKey(5, 1, 2, 3), posKey(30, 4, 5, 6)}};
  b3d::KeyChunk rot{4, {rotKey(5, 0, 1, 0, 0)}};
  b3d::KeyChunk all{7, {posKey(9, 1, 1, 1)}};
  // The vertex ids run downwards to show that the order of the file is kept, not sorted.
  b3d::Node b1 = boneNode("b1", {{2, 0.5f}, {1, 1}, {0, 0.25f}}, {pos, rot});
  b1.pos = {1, 2, 3};
  b1.children.push_back(boneNode("b2", {}, {all}));
  // Neither weights nor keys: the bone still joins the list and still has key arrays, with all its
  // flags at 0.
  b1.children.push_back(boneNode("b3", {}));
  root.children.push_back(b1);
  b3d::Model m;
  m.roots.push_back(root);
  auto mesh = load(m);
  ASSERT_TRUE(mesh);
  ASSERT_EQ(mesh->bone_list.size(), 3u);
  auto b = mesh->bone_list[0];
  EXPECT_EQ(b->name, "b1");
  EXPECT_EQ(b->class_name, "BONE");
  EXPECT_EQ(b->no_verts, 3);
  // The arrays hold one more entry than no_verts, a zero at the end, so loops must stop at
  // no_verts and not at the size.
  EXPECT_EQ(b->verts_id, (std::vector<int>{2, 1, 0, 0}));
  EXPECT_EQ(b->verts_w, (std::vector<float>{0.5f, 1, 0.25f, 0}));
  // The same z of 3 shows up with both signs: mirrored to -3 in n_pz, 3 in the bone's matrix, and
  // -3 in the inverse because it undoes a move by 3.
  EXPECT_FLOAT_EQ(b->n_pz, -3);
  EXPECT_FLOAT_EQ(b->mat.grid[3][2], 3);  // bone matrices keep the file's z
  EXPECT_FLOAT_EQ(b->inv_mat->grid[3][2], -3);
  // One slot for each frame from 0 to 30, hence 31.
  ASSERT_EQ(b->keys->Length(), 31);
  // The flags of both chunks are combined, 1 for position and 4 for rotation giving 5. The second
  // chunk must not wipe out the first.
  EXPECT_EQ(b->keys->flags[5], 5);
  EXPECT_EQ(b->keys->flags[30], 1);
  EXPECT_FLOAT_EQ(b->keys->pz[5], 3);  // keys as read
  EXPECT_FLOAT_EQ(b->keys->qx[5], 1);
  // This key set only a position, but its chunk declares all three kinds, so the flags read 7.
  EXPECT_EQ(mesh->bone_list[1]->keys->flags[9], 7);
  EXPECT_EQ(mesh->bone_list[2]->keys->flags[9], 0);
  // Each bone once in the scene; the second bone hangs under the first.
  int inList = 0;
  for (const auto& e : TEntity::entity_list) inList += e->class_name == "BONE";
  EXPECT_EQ(inList, 3);
  EXPECT_EQ(mesh->bone_list[1]->GetParent(), b);
  EXPECT_EQ(b->GetParent(), mesh);
}

TEST_F(B3DLoad, BadIdsAreDroppedOneByOne) {
  // Built raw: the checked writer refuses every one of these.
  auto model = [](auto&& body) {
    b3d::RawWriter w;
    w.header();
    body(w);
    return w.finish();
  };
  // The triangle 0, 1, 2 is always there and valid, so a surface exists in each case. The corners
  // in tri, if given, form a second triangle that may be dropped.
  auto meshWithTris = [&](b3d::RawWriter& w, int meshBrush, int trisBrush, std::vector<int> tri) {
    node(w, "root");
    w.begin("MESH").i32(meshBrush);
    w.begin("VRTS").i32(0).i32(0).i32(0);
    for (int i = 0; i < 3; ++i) w.f32(float(i)).f32(0).f32(0);
    w.end();
    w.begin("TRIS").i32(trisBrush).i32(0).i32(1).i32(2);
    for (int v : tri) w.i32(v);
    w.end().end();
  };
  // Writes a table with a single brush, id 0. The count says how many texture ids a brush record
  // holds and must match the number of ids passed.
  auto brushes = [](b3d::RawWriter& w, int count, std::vector<int> ids) {
    w.begin("BRUS").i32(count).str("b");
    for (float v : {1.f, 1.f, 1.f, 1.f, 0.f}) w.f32(v);
    w.i32(1).i32(0);
    for (int id : ids) w.i32(id);
    w.end();
  };
  auto bone = [&](b3d::RawWriter& w, std::vector<std::pair<int, float>> weights, int keyFrame) {
    meshWithTris(w, -1, -1, {});
    // The animation stands before the bone so that its keys have frames 0 to 10 to go in; 11 is
    // the first frame outside.
    w.begin("ANIM").i32(0).i32(10).f32(30).end();
    node(w, "bone");
    w.begin("BONE");
    for (auto [id, wt] : weights) w.i32(id).f32(wt);
    w.end();
    // Two position keys: the first at the frame under test, the second at frame 2, always in
    // range.
    w.begin("KEYS").i32(1).i32(keyFrame).f32(1).f32(2).f32(3).i32(2).f32(0).f32(0).f32(0).end();
    w.end().end();
  };
  // The last member is a piece of the one log line expected for the value that is dropped.
  struct Case {
    const char* what;
    b3d::Bytes bytes;
    const char* logged;
  } cases[] = {
      {"triangle vertex past the count", model([&](auto& w) {
         meshWithTris(w, -1, -1, {0, 1, 3});
       }),
       "names a vertex"},
      {"negative triangle vertex", model([&](auto& w) {
         meshWithTris(w, -1, -1, {-1, 1, 2});
       }),
       "names a vertex"},
      {"mesh brush past the table", model([&](auto& w) { meshWithTris(w, 4, -1, {}); }),
       "mesh brush id 4"},
      {"triangle brush past the table", model([&](auto& w) {
         // The table has one brush, so id 1 is the first that points past it.
         brushes(w, 0, {});
         meshWithTris(w, -1, 1, {});
       }),
       "triangle brush id 1"},
      {"texture id past the table", model([&](auto& w) {
         brushes(w, 1, {5});
         meshWithTris(w, 0, 0, {});
       }),
       "brush texture id 5"},
      {"nine textures in a brush", model([&](auto& w) {
         // One texture more than a brush has slots for. The ids are -1, so no texture is looked up
         // and only the count is at fault.
         brushes(w, 9, {-1, -1, -1, -1, -1, -1, -1, -1, -1});
         meshWithTris(w, 0, 0, {});
       }),
       "kept to 0..8"},
      {"bone vertex past the count", model([&](auto& w) {
         bone(w, {{1, 1}, {3, 1}}, 4);
       }),
       "names vertex 3"},
      {"weight not a number", model([&](auto& w) {
         bone(w, {{1, NAN}}, 4);
       }),
       "not a number"},
      {"key past the last frame", model([&](auto& w) {
         bone(w, {{1, 1}}, 11);
       }),
       "frame 11"},
      {"key before frame 0", model([&](auto& w) {
         bone(w, {{1, 1}}, -1);
       }),
       "frame -1"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    std::shared_ptr<TMesh> mesh;
    ASSERT_NO_THROW(mesh = load(c.bytes)) << c.what;
    ASSERT_TRUE(mesh) << c.what;
    // Exactly one line: the bad value is reported once, and the good ones beside it cause no
    // message.
    EXPECT_EQ(log.count(c.logged), 1) << c.what;
    auto s = mesh->GetSurface(1);
    EXPECT_LE(s->CountTriangles(), 2) << c.what;
    for (int t = 0; t < s->CountTriangles(); ++t)
      for (int k = 0; k < 3; ++k) EXPECT_LT(s->TriangleVertex(t, k), s->CountVertices());
    for (const auto& b : mesh->bone_list) {
      // The mesh has three vertices, so an id of 3 kept here would make posing reach past them.
      for (int i = 0; i < b->no_verts; ++i) EXPECT_LT(b->verts_id[i], 3) << c.what;
      // Posing walks the weights and keys that were kept, which is where a bad id or frame let
      // through would do its harm.
      mesh->SetAnimTime(3);
    }
    EXPECT_LE(mesh->brush->no_texs, 8);
    mesh->FreeEntity();
  }
}

// Chunks out of order, nesting too deep, data cut short: each refused with its error,
// nothing left in the scene and the current folder back.
TEST_F(B3DLoad, InvalidFilesAreRefused) {
  // The least that is valid: one vertex and a triangle using it three times. The cases below break
  // the order of chunks, not their contents.
  auto mesh = [](b3d::RawWriter& w) {
    w.begin("MESH").i32(-1);
    w.begin("VRTS").i32(0).i32(0).i32(0).f32(0).f32(0).f32(0).end();
    w.begin("TRIS").i32(-1).i32(0).i32(0).i32(0).end().end();
  };
  std::vector<std::pair<std::string, b3d::Bytes>> cases;
  auto add = [&](const std::string& what, auto&& body) {
    b3d::RawWriter w;
    w.header();
    body(w);
    cases.push_back({what, w.finish()});
  };
  add("TRIS before MESH", [&](auto& w) {
    node(w, "n");
    w.begin("VRTS").i32(0).i32(0).i32(0).f32(0).f32(0).f32(0).end();
    w.begin("TRIS").i32(-1).i32(0).i32(0).i32(0).end();
  });
  // The mesh is open but has no vertices when the triangles arrive.
  add("TRIS before VRTS", [&](auto& w) {
    node(w, "n");
    w.begin("MESH").i32(-1).begin("TRIS").i32(-1).i32(0).i32(0).i32(0).end().end();
  });
  add("KEYS before BONE", [&](auto& w) {
    node(w, "n");
    mesh(w);
    w.begin("KEYS").i32(1).i32(0).f32(0).f32(0).f32(0).end();
  });
  // The KEYS chunk follows a bone in the same node, but an ANIM chunk stands between the two, and
  // the file is refused.
  add("KEYS after a node", [&](auto& w) {
    node(w, "n");
    mesh(w);
    node(w, "b");
    w.begin("BONE").i32(0).f32(1).end();
    w.begin("ANIM").i32(0).i32(0).f32(0).end();
    w.begin("KEYS").i32(1).i32(0).f32(0).f32(0).f32(0).end();
  });
  add("101 nested nodes", [&](auto& w) {
    node(w, "n");
    mesh(w);
    // These hundred nodes inside the first make 101, one level more than the name of the case
    // needs; none is closed before the next opens.
    for (int i = 0; i < 100; ++i) node(w, "deep");
  });
  cases.push_back({"two stray bytes", [&] {
                     // A complete model comes first, so the loader has already built a mesh when
                     // it meets half a tag. That mesh must be taken out of the scene again.
                     b3d::Bytes b = b3d::write(triangleModel());
                     b.push_back('N');
                     b.push_back('O');
                     return b;
                   }()});

  const std::map<std::string, std::string> expect = {
      {"TRIS before MESH", "Invalid b3d file"},  {"TRIS before VRTS", "Invalid b3d file"},
      {"KEYS before BONE", "Invalid b3d file"},  {"KEYS after a node", "Invalid b3d file"},
      {"101 nested nodes", "Invalid b3d file"},
      {"two stray bytes", plat::kReadError}};
  testutil::TempDir dir;
  const std::string before = plat::currentDir();
  for (const auto& [what, bytes] : cases) {
    // Goes through a real file in a subfolder, so the error has a name to carry and a working
    // folder not put back would show. Each case overwrites the same file.
    testutil::writeFile(dir.file("m/x.b3d"), std::string(bytes.begin(), bytes.end()));
    std::string error;
    try {
      LoadAnimB3D(dir.file("m/x.b3d"));
    } catch (const plat::RuntimeError& e) {
      error = e.what();
    }
    // The file's errors name it.
    EXPECT_EQ(error, expect.at(what) + ": " + dir.file("m/x.b3d")) << what;
    // The partly built model is freed before the error leaves the loader; the caller has no
    // pointer to do it with.
    EXPECT_TRUE(TEntity::entity_list.empty()) << what;
    EXPECT_EQ(plat::currentDir(), before) << what;
  }
}

// A file of no node, or whose first node is a bone, loads without an error as nothing:
// null, the scene and the caller's parent as they were, the folder back.
TEST_F(B3DLoad, NoNodeOrABoneFirstLoadsAsNothing) {
  auto mesh = [](b3d::RawWriter& w) { triangleMesh(w, 0); };
  auto bone = [](b3d::RawWriter& w) {
    w.begin("BONE").i32(0).f32(1).end();
    w.begin("KEYS").i32(1).i32(0).f32(0).f32(0).f32(0).end();
  };
  std::vector<std::pair<std::string, b3d::Bytes>> cases;
  auto add = [&](const std::string& what, auto&& body) {
    b3d::RawWriter w;
    w.header();
    body(w);
    cases.push_back({what, w.finish()});
  };
  add("nothing after the header", [](auto&) {});
  add("a texture table only", [](auto& w) {
    w.begin("TEXS").str("t.png").i32(1).i32(2);
    for (float v : {0.f, 0.f, 1.f, 1.f, 0.f}) w.f32(v);
    w.end();
  });
  add("a bone first", [&](auto& w) {
    node(w, "b");
    bone(w);
  });
  add("a bone first, a mesh under it", [&](auto& w) {
    node(w, "b");
    bone(w);
    node(w, "m");
    mesh(w);
  });
  // Ending the bone's node makes the mesh a second top-level node. A later mesh does not rescue
  // the file: the first node decides.
  add("a bone first, a mesh after it", [&](auto& w) {
    node(w, "b");
    bone(w);
    w.end();
    node(w, "m");
    mesh(w);
  });
  testutil::TempDir dir;
  const std::string before = plat::currentDir();
  // The parent is an entity itself, which is why the counts below expect one and not zero.
  auto parent = TMesh::CreateMesh();
  for (const auto& [what, bytes] : cases) {
    testutil::writeFile(dir.file("m/x.b3d"), std::string(bytes.begin(), bytes.end()));
    std::shared_ptr<TMesh> loaded;
    EXPECT_NO_THROW(loaded = LoadAnimB3D(dir.file("m/x.b3d"), parent)) << what;
    EXPECT_EQ(loaded, nullptr) << what;
    EXPECT_EQ(TEntity::entity_list.size(), 1u) << what;
    // The parent must hold no pointer to a bone that was built and then thrown away.
    EXPECT_TRUE(parent->child_list.empty()) << what;
    EXPECT_EQ(plat::currentDir(), before) << what;
  }

  // Near miss: a bone under a first node that has no mesh chunk. The model loads; the bone
  // hangs under its node in the scene and joins no bone list.
  b3d::RawWriter w;
  w.header();
  node(w, "root");
  node(w, "b");
  bone(w);
  auto root = load(w.finish(), parent);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name, "root");
  EXPECT_EQ(root->GetParent(), parent);
  ASSERT_EQ(root->CountChildren(), 1);
  auto b = std::dynamic_pointer_cast<TBone>(root->GetChild(1));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->name, "b");
  EXPECT_EQ(b->no_verts, 0) << "no mesh, no vertex to name";
  // Without an ANIM chunk there is still frame 0, so the position key at 0 is kept, with its flag
  // 1.
  EXPECT_EQ(b->keys->flags[0], 1);
  EXPECT_TRUE(root->bone_list.empty());
  // The caller's parent, the root and the bone.
  EXPECT_EQ(TEntity::entity_list.size(), 3u);
  // Freeing the root takes the bone with it although no bone list names it, because it is a child
  // in the scene.
  root->FreeEntity();
  EXPECT_EQ(TEntity::entity_list.size(), 1u);
}

// Every cut of a valid rigged file loads or is refused; none leaves anything behind.
TEST_F(B3DLoad, EveryTruncationIsHandled) {
  // The model has a mesh, an animation, a weighted bone and keys, so the cuts fall inside each of
  // these chunk kinds.
  b3d::Node root = meshNode("root", fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)}));
  root.anim = b3d::Anim{0, 10, 30};
  root.children.push_back(
      boneNode("b", {{0, 1}, {1, 1}}, {{5, {rotKey(0, 1, 0, 0, 0), rotKey(10, 0, 1, 0, 0)}}}));
  b3d::Model m;
  m.roots.push_back(root);
  const b3d::Bytes full = b3d::write(m);
  auto parent = TMesh::CreateMesh();
  // Starts at the empty file and stops one byte short of the whole one, which is never tried here.
  for (std::size_t n = 0; n < full.size(); ++n) {
    const b3d::Bytes cut(full.begin(), full.begin() + std::ptrdiff_t(n));
    // Only the platform's runtime error, of which the read error is one, counts as a refusal.
    // Another exception would end the test as a failure.
    try {
      // Null is allowed too: a cut may leave a header with no node after it.
      if (auto mesh = load(cut, parent)) {
        // Frame 7 lies between the keys at 0 and 10, so the pose depends on keys the cut may have
        // removed. It must still work with what is left.
        mesh->SetAnimTime(7);
        mesh->FreeEntity();
      }
    } catch (const plat::RuntimeError&) {
    }
    EXPECT_EQ(TEntity::entity_list.size(), 1u) << n;
    EXPECT_TRUE(parent->child_list.empty()) << n;
  }
}

TEST_F(B3DLoad, MissingTexturesLeaveEmptySlots) {
  b3d::Model m = triangleModel();
  // The second name has a Windows folder in front. Only "gone.png" appears in the log, so the
  // folder part is removed before the search.
  m.textures = {{"missing.png", 1}, {"c:\\art\\gone.png", 1}};
  m.brush_texture_count = 2;
  m.brushes.push_back({});
  m.brushes[0].textures = {0, 1};
  m.roots[0].mesh->surfaces[0].brush = 0;
  LogCapture log;
  auto mesh = load(m);
  ASSERT_TRUE(mesh);
  auto b = mesh->GetSurface(1)->brush;
  // The slots are counted even when their textures are missing, so code that walks them up to
  // no_texs must test each for null.
  EXPECT_EQ(b->no_texs, 2);
  EXPECT_FALSE(b->tex[0]);
  EXPECT_FALSE(b->tex[1]);
  EXPECT_EQ(log.count("ERROR: Cannot find texture: missing.png"), 1);
  EXPECT_EQ(log.count("ERROR: Cannot find texture: gone.png"), 1);
}

TEST_F(B3DLoad, OneAnimatedCopyPerSurface) {
  // ANIM after the first surface, a second ANIM, and a surface after both.
  b3d::RawWriter w;
  w.header();
  w.begin("NODE").str("n");
  for (float v : {0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f}) w.f32(v);
  w.begin("MESH").i32(-1);
  w.begin("VRTS").i32(0).i32(0).i32(0);
  for (int i = 0; i < 3; ++i) w.f32(float(i)).f32(1).f32(0);
  w.end();
  w.begin("TRIS").i32(-1).i32(0).i32(1).i32(2).end();
  w.begin("ANIM").i32(0).i32(5).f32(30).end();
  // The second ANIM changes the last frame from 5 to 8 but must not copy the first surface again.
  w.begin("ANIM").i32(0).i32(8).f32(30).end();
  // The same brush as the first list, but it comes after the animation and makes a second surface,
  // which needs its own animated copy.
  w.begin("TRIS").i32(-1).i32(2).i32(1).i32(0).end();
  auto mesh = load(w.finish());
  ASSERT_TRUE(mesh);
  ASSERT_EQ(mesh->CountSurfaces(), 2);
  // One copy for each surface: the first made although its triangles came before ANIM, the second
  // although they came after.
  ASSERT_EQ(mesh->anim_surf_list.size(), 2u);
  EXPECT_EQ(mesh->anim, 1);
  EXPECT_EQ(mesh->anim_seqs_last[0], 8);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(mesh->anim_surf_list[i]->vert_coords, mesh->GetSurface(i + 1)->vert_coords);
  // Equal values in separate storage, so posing can write to the copy and leave the original
  // coordinates alone.
  EXPECT_NE(mesh->anim_surf_list[0]->vert_coords.data(), mesh->GetSurface(1)->vert_coords.data());
}

TEST_F(B3DLoad, NodesWithoutGeometryBecomeEmptyMeshes) {
  // A node holding only a child node, then a mesh node whose bone comes before any ANIM.
  b3d::Node outer;
  outer.name = "outer";
  outer.pos = {0, 0, 2};
  b3d::Node inner = meshNode("inner", fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)}));
  // The key chunk has flags 0 and a default key, so it names a frame but no kind of value.
  inner.children.push_back(boneNode("b", {{0, 1}}, {{0, {b3d::Key{}}}}));
  outer.children.push_back(inner);
  b3d::Model m;
  m.roots.push_back(outer);
  LogCapture log;
  auto root = load(m);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name, "outer");
  EXPECT_EQ(root->class_name, "MESH");
  EXPECT_EQ(root->CountSurfaces(), 0);
  EXPECT_EQ(root->anim, 0);
  auto in = std::dynamic_pointer_cast<TMesh>(root->GetChild(1));
  ASSERT_TRUE(in);
  // The outer node's z of 2 is mirrored to -2 and passed down, though that node has no geometry of
  // its own.
  EXPECT_FLOAT_EQ(in->mat.grid[3][2], -2);
  ASSERT_EQ(in->bone_list.size(), 1u);
  EXPECT_EQ(in->bone_list[0]->keys->Length(), 1);  // no ANIM before the bone: frame 0 only
  EXPECT_EQ(in->bone_list[0]->keys->flags[0], 0);  // a key of no kind changes nothing

  // A MESH chunk before any NODE: the loader's zero node values, identity rotation.
  b3d::RawWriter w;
  w.header();
  // No node has given a place, scale or turn at this point.
  w.begin("MESH").i32(-1).end();
  auto bare = load(w.finish());
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->name, "");
  // The scale is 0 but the matrix below is still identity, since the matrix does not hold the
  // scale.
  EXPECT_FLOAT_EQ(bare->sx, 0);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(bare->mat.grid[i][j], i == j ? 1.f : 0.f);
}

TEST_F(B3DLoad, NormalsComputedWhenTheFileHasNone) {
  b3d::Model m;
  b3d::MeshData mesh = fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)});
  m.roots.push_back(meshNode("root", mesh));
  auto root = load(m);
  ASSERT_TRUE(root);
  auto s = root->GetSurface(1);
  // (Q - P) x (R - Q) of the stored (reversed, mirrored) triangle, unit length.
  for (int v = 0; v < 3; ++v) {
    const float n[] = {s->VertexNX(v), s->VertexNY(v), s->VertexNZ(v)};
    // The triangle lies flat in the plane z = 0, so a unit normal has a z of 1 or -1. The sign is
    // left open here.
    EXPECT_NEAR(std::fabs(n[2]), 1, 1e-5) << v;
  }
}

TEST_F(B3DLoad, LoadMeshCollapsesTheHierarchy) {
  testutil::TempDir dir;
  b3d::Model m = triangleModel();
  b3d::Node child = meshNode("child", fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)}));
  child.pos = {0, 0, 10};
  m.roots[0].children.push_back(child);
  const b3d::Bytes bytes = b3d::write(m);
  testutil::writeFile(dir.file("m.b3d"), std::string(bytes.begin(), bytes.end()));
  auto mesh = TMesh::LoadMesh(dir.file("m.b3d"));
  ASSERT_TRUE(mesh);
  EXPECT_EQ(TEntity::entity_list.size(), 1u);  // the loaded hierarchy is gone
  // Root and child look alike, so their triangles end up in one surface: 3 + 3 vertices and 1 + 1
  // triangles.
  ASSERT_EQ(mesh->CountSurfaces(), 1);
  auto s = mesh->GetSurface(1);
  EXPECT_EQ(s->CountVertices(), 6);
  EXPECT_EQ(s->CountTriangles(), 2);
  // Vertex 3 is the child's first. Its own z of 0 has become 10, so the node's place was worked
  // into the vertices before the node went away.
  EXPECT_FLOAT_EQ(s->VertexZ(3), 10);
  EXPECT_EQ(mesh->bone_list.size(), 0u);
  EXPECT_EQ(mesh->anim, 0);

  // No such file exists. The lower-case ending alone yields a mesh, and the parent passed in is
  // not used.
  auto cube = TMesh::LoadAnimMesh("whatever.3ds", mesh);
  ASSERT_TRUE(cube);
  EXPECT_FALSE(cube->GetParent());
  // In capitals the ending is not recognised, so the name is treated as a file to load, and the
  // missing file throws.
  EXPECT_THROW(TMesh::LoadAnimMesh(dir.file("whatever.3DS")), plat::RuntimeError);
}

// The meshes beside the built game load from their files, the folder coming back.
TEST_F(B3DLoad, ShippedMeshesLoadFromTheGameFolder) {
  const std::string before = plat::currentDir();
  // Gives each file name with the model it was written from, so the file on disk can be compared
  // with the source.
  for (const auto& [name, model] : b3d::starterMeshes()) {
    // Needs the game's build folder to hold gfx/3d already; GAME_BUILD_DIR is set when the tests
    // are compiled.
    auto mesh = LoadAnimB3D(std::string(GAME_BUILD_DIR) + "/gfx/3d/" + name);
    ASSERT_TRUE(mesh) << name;
    EXPECT_EQ(mesh->bone_list.size(), std::size_t(b3d::kPonyBones)) << name;
    EXPECT_EQ(mesh->GetSurface(1)->no_verts, int(model.roots[0].mesh->vertices.verts.size()));
    EXPECT_EQ(plat::currentDir(), before);
    mesh->FreeEntity();
  }
}

}  // namespace

}  // namespace b3d_loader_test
