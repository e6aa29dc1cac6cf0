// Writes the game's starter meshes: b3dgen <folder> fills <folder> (the game's gfx/3d).
// A mesh whose file already holds its bytes is left alone, so the build can run this
// every time and only a missing or changed mesh is written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "b3d/pony_model.h"

namespace {

bool holds(const std::filesystem::path& path, const b3d::Bytes& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const b3d::Bytes now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return now == bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: b3dgen <output folder>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  int written = 0;
  for (const auto& [name, model] : b3d::starterMeshes()) {
    const std::filesystem::path path = root / name;
    const b3d::Bytes bytes = b3d::write(model);
    if (holds(path, bytes)) continue;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "b3dgen: cannot write %s\n", path.c_str());
      return 1;
    }
    ++written;
  }
  if (written > 0) std::printf("b3dgen: %d meshes written to %s\n", written, root.c_str());
  return 0;
}
