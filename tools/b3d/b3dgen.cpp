// Writes the game's starter meshes: b3dgen <folder> fills <folder> (the game's gfx/3d).
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "b3d/pony_model.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: b3dgen <output folder>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  for (const auto& [name, model] : b3d::starterMeshes()) {
    const std::filesystem::path path = root / name;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const b3d::Bytes bytes = b3d::write(model);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "b3dgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
