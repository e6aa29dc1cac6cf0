/*
 * Tests two ways of producing a model file. b3d::write takes a whole model: it must throw
 * WriteError for content the loader would misread, and give exact chunk lengths for a good one.
 * RawWriter assembles bytes piece by piece and keeps a wrong tag or length as given, so malformed
 * files can be made on purpose. The tests of b3d::write share one small rigged model, and the
 * refusal test spoils a fresh copy of it for each case.
 */
#include "b3d/b3d_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine3d/b3d_fixtures.h"

using namespace b3dtest;

namespace {

// The counts are small so that limits are easy to name: with three vertices, one brush, one
// texture and 10 frames, the cases below use vertex 3, brush 1, texture 1 and frame 11, each the
// first value out of range.
b3d::Model rigged() {
  b3d::Node root = meshNode("root", fan({vertex(0, 0, 0), vertex(1, 0, 0), vertex(0, 1, 0)}));
  root.anim = b3d::Anim{0, 10, 30};
  root.children.push_back(boneNode("b", {{0, 1}}, {{1, {posKey(3, 0, 0, 0)}}}));
  b3d::Model m;
  m.textures.push_back({"t.png"});
  m.brush_texture_count = 1;
  m.brushes.push_back({});
  m.brushes[0].textures = {0};
  m.roots.push_back(root);
  return m;
}

TEST(B3DWriter, RefusesWhatTheLoaderWouldMisread) {
  // Copies the bits of the four characters into a float, so that writing the coordinate puts the
  // bytes N, O, D, E into the file.
  const float nodeAsFloat = [] {
    float f;
    std::memcpy(&f, "NODE", 4);
    return f;
  }();
  struct Case {
    const char* what;
    std::function<void(b3d::Model&)> spoil;
  } cases[] = {
      {"version 100", [](b3d::Model& m) { m.version = 100; }},
      {"texture named like a tag", [](b3d::Model& m) { m.textures[0].file = "NODEs.png"; }},
      {"vertex whose x spells a tag",
       [&](b3d::Model& m) { m.roots[0].mesh->vertices.verts[1].pos[0] = nodeAsFloat; }},
      {"key past the last frame",
       [](b3d::Model& m) { m.roots[0].children[0].bone->keys[0].keys[0].frame = 11; }},
      {"negative key frame",
       [](b3d::Model& m) { m.roots[0].children[0].bone->keys[0].keys[0].frame = -1; }},
      {"one kind twice in a frame",
       [](b3d::Model& m) {
         auto& keys = m.roots[0].children[0].bone->keys;
         // The second chunk has the same flags and the same frame 3, so that frame gets two
         // position keys.
         keys.push_back(keys[0]);
       }},
      {"bone vertex out of range",
       [](b3d::Model& m) { m.roots[0].children[0].bone->weights[0].first = 3; }},
      {"triangle vertex out of range",
       [](b3d::Model& m) { m.roots[0].mesh->surfaces[0].tris[0][2] = 3; }},
      {"mesh brush out of range", [](b3d::Model& m) { m.roots[0].mesh->brush = 1; }},
      {"texture id out of range", [](b3d::Model& m) { m.brushes[0].textures = {1}; }},
      {"nine brush textures", [](b3d::Model& m) { m.brush_texture_count = 9; }},
      {"negative coordinate sets", [](b3d::Model& m) { m.roots[0].mesh->vertices.set_count = -1; }},
      {"coordinates of the wrong count",
       [](b3d::Model& m) { m.roots[0].mesh->vertices.set_count = 1; }},
      {"bone before any mesh",
       [](b3d::Model& m) {
         // The bone is copied out first because clear() destroys the original.
         b3d::Node bone = m.roots[0].children[0];
         m.roots[0].children.clear();
         m.roots.insert(m.roots.begin(), bone);
       }},
      {"both mesh and bone", [](b3d::Model& m) { m.roots[0].bone = m.roots[0].children[0].bone; }},
      {"negative frame count", [](b3d::Model& m) { m.roots[0].anim->frames = -1; }},
      {"deeper than 100 levels",
       [](b3d::Model& m) {
         // The root is level 1, so 100 nodes nested below it reach level 101.
         b3d::Node* n = &m.roots[0];
         for (int i = 0; i < 100; ++i) {
           n->children.push_back(b3d::Node{});
           n = &n->children.back();
         }
       }},
  };
  // The unspoiled model must pass, or the throws below would prove nothing about the spoiled part.
  ASSERT_NO_THROW(b3d::check(rigged()));
  for (const auto& c : cases) {
    b3d::Model m = rigged();
    c.spoil(m);
    EXPECT_THROW(b3d::write(m), b3d::WriteError) << c.what;
  }
}

// Walks the chunks of a written file by their lengths: each chunk's contents end
// exactly where its parent's say, and the header counts the rest of the file.
TEST(B3DWriter, ChunkLengthsAreExact) {
  const b3d::Bytes bytes = b3d::write(rigged());
  auto i32 = [&](std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, &bytes[at], 4);
    return v;
  };
  ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "BB3D");
  EXPECT_EQ(std::size_t(i32(4)), bytes.size() - 8);
  // TEXS, BRUS and the root NODE follow one another to the end.
  std::vector<std::string> top;
  // The first chunk follows the file's tag, length and version, 4 bytes each.
  std::size_t at = 12;
  while (at < bytes.size()) {
    top.emplace_back(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at) + 4);
    // A stored length leaves out the chunk's own tag and length, hence the extra 8.
    at += 8 + std::size_t(i32(at + 4));
  }
  EXPECT_EQ(at, bytes.size());
  EXPECT_EQ(top, (std::vector<std::string>{"TEXS", "BRUS", "NODE"}));

  // Inside the MESH chunk: VRTS then TRIS, filling it exactly.
  const std::string s(bytes.begin(), bytes.end());
  const std::size_t mesh = s.find("MESH");
  const std::size_t end = mesh + 8 + std::size_t(i32(mesh + 4));
  // The children start after the tag, the length and the 4-byte brush id.
  std::size_t inner = mesh + 12;
  std::vector<std::string> kids;
  while (inner < end) {
    kids.push_back(s.substr(inner, 4));
    inner += 8 + std::size_t(i32(inner + 4));
  }
  EXPECT_EQ(inner, end);
  EXPECT_EQ(kids, (std::vector<std::string>{"VRTS", "TRIS"}));
  EXPECT_EQ(s.substr(end, 4), "ANIM");
}

TEST(B3DWriter, RawModeWritesWhatItIsTold) {
  b3d::RawWriter w;
  // The header length is still computed: 24 bytes in all less 8 gives 16. The chunk length is the
  // given -5, stored as FB FF FF FF, instead of the true 2 for "a" and its closing zero.
  w.header(7, "XXXX").begin("NODE").str("a").endWithLength(-5).bytes(std::string("zz"));
  const b3d::Bytes b = w.finish();
  const b3d::Bytes expect = {'X', 'X', 'X', 'X', 16,   0,    0,    0,    7,   0, 0,   0,
                             'N', 'O', 'D', 'E', 0xFB, 0xFF, 0xFF, 0xFF, 'a', 0, 'z', 'z'};
  EXPECT_EQ(b, expect);
}

}  // namespace
