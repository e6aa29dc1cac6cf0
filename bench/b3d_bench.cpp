// Model loading and posing: load time of the pony body (about 2,200 vertices, 20
// bones, 556 frames), time per SetAnimTime of one pony's four parts, and heap
// allocations per pose (counted by replacing the global allocator in this program).
#include <benchmark/benchmark.h>

#include "b3d/pony_model.h"
#include "count_allocations.h"
#include "engine3d/b3d_loader.h"
#include "engine3d/mesh.h"
#include "engine3d/procedural.h"
#include "engine3d/surface.h"
#include "paired.h"
#include "platform/stream.h"

#ifdef B3D_BENCH_ASSIMP
#include <assimp/cimport.h>
#include <assimp/scene.h>
#include <unistd.h>

#include <assimp/Importer.hpp>
#include <cstdio>
#endif

namespace {

const b3d::Bytes& partBytes(b3d::PonyPart part) {
  static const b3d::Bytes bytes[] = {
      b3d::write(b3d::ponyModel(b3d::PonyPart::Body)),
      b3d::write(b3d::ponyModel(b3d::PonyPart::Mane)),
      b3d::write(b3d::ponyModel(b3d::PonyPart::Tail)),
      b3d::write(b3d::ponyModel(b3d::PonyPart::Glasses)),
  };
  return bytes[int(part)];
}

std::shared_ptr<TMesh> loadPart(b3d::PonyPart part) {
  auto in = plat::ReadStream::fromBytes(partBytes(part));
  return LoadAnimB3D(*in);
}

void freeScene() {
  while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
}

void BM_LoadPonyBody(benchmark::State& state) {
  const b3d::Bytes& bytes = partBytes(b3d::PonyPart::Body);
  for (auto _ : state) {
    auto in = plat::ReadStream::fromBytes(bytes);
    auto mesh = LoadAnimB3D(*in);
    benchmark::DoNotOptimize(mesh.get());
    state.PauseTiming();
    freeScene();
    state.ResumeTiming();
  }
  state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_LoadPonyBody)->Unit(benchmark::kMillisecond);

// The game loads templates once and poses copies of them every frame.
void BM_SetAnimTimeOnePony(benchmark::State& state) {
  std::vector<std::shared_ptr<TMesh>> templates, pony;
  for (auto part :
       {b3d::PonyPart::Body, b3d::PonyPart::Mane, b3d::PonyPart::Tail, b3d::PonyPart::Glasses})
    templates.push_back(loadPart(part));
  for (const auto& t : templates)
    pony.push_back(std::dynamic_pointer_cast<TMesh>(t->CopyEntity(nullptr)));
  float frame = 0;
  for (auto& p : pony) p->SetAnimTime(frame);  // warm the scratch arrays
  const long before = g_allocs.load();
  for (auto _ : state) {
    frame += 0.37f;
    if (frame > b3d::kPonyLastFrame) frame -= b3d::kPonyLastFrame;
    for (auto& p : pony) p->SetAnimTime(frame);
    benchmark::DoNotOptimize(pony[0]->anim_surf_list[0]->vert_coords.data());
  }
  state.counters["allocs_per_pose"] =
      double(g_allocs.load() - before) / double(std::max<long>(1, long(state.iterations())));
  state.counters["vertices"] = double(pony[0]->GetSurface(1)->no_verts);
  pony.clear();
  templates.clear();
  freeScene();
}
BENCHMARK(BM_SetAnimTimeOnePony)->Unit(benchmark::kMicrosecond);

#ifdef B3D_BENCH_ASSIMP
// The same file through another importer, for scale; nothing of it reaches the game.
void BM_AssimpLoadPonyBody(benchmark::State& state) {
  const b3d::Bytes& bytes = partBytes(b3d::PonyPart::Body);
  for (auto _ : state) {
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(), 0, "b3d");
    if (!scene) {
      state.SkipWithError(importer.GetErrorString());
      break;
    }
    benchmark::DoNotOptimize(scene);
  }
}
BENCHMARK(BM_AssimpLoadPonyBody)->Unit(benchmark::kMillisecond);

// The pony body from the disk (the file in the page cache), both sides in one run, turn
// about, with no post-processing on Assimp's side. Each iteration times four parts:
// LoadAnimMesh, then FreeEntity and the last reference to the mesh dropped (`free`), then
// aiImportFile, then aiReleaseImport (`release`). The counters are medians of the sums:
//   times_faster          (aiImportFile + aiReleaseImport) / (LoadAnimMesh + free)
//   times_faster_vs_import aiImportFile alone / (LoadAnimMesh + free)
//   times_faster_load_only aiImportFile alone / LoadAnimMesh alone
// The benchmark's own time is LoadAnimMesh + free.
void BM_LoadAnimMeshVsAiImportFile(benchmark::State& state) {
  char dir[] = "/tmp/b3d-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(dir) + "/kucyk.b3d";
  const b3d::Bytes& bytes = partBytes(b3d::PonyPart::Body);
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::vector<double> load, loadFree, import, importRelease;
  bool oursFirst = true;
  auto ours = [&] {
    const std::size_t before = TEntity::entity_list.size();
    TMeshPtr mesh;
    const double tl = bench::timed([&] { mesh = LoadAnimMesh(path); });
    if (!mesh) state.SkipWithError("no mesh");
    const double tf = bench::timed([&] {
      FreeEntity(mesh);
      mesh.reset();
    });
    if (TEntity::entity_list.size() != before) state.SkipWithError("entities left after the free");
    load.push_back(tl);
    loadFree.push_back(tl + tf);
  };
  auto theirs = [&] {
    const aiScene* scene = nullptr;
    const double ti = bench::timed([&] { scene = aiImportFile(path.c_str(), 0); });
    if (!scene) state.SkipWithError(aiGetErrorString());
    const double tr = bench::timed([&] { aiReleaseImport(scene); });
    import.push_back(ti);
    importRelease.push_back(ti + tr);
  };
  for (auto _ : state) {
    if (oursFirst) {
      ours();
      theirs();
    } else {
      theirs();
      ours();
    }
    oursFirst = !oursFirst;
    state.SetIterationTime(loadFree.back());
  }
  const double l = bench::median(load), lf = bench::median(loadFree), i = bench::median(import),
               ir = bench::median(importRelease);
  state.counters["LoadAnimMesh_ms"] = l * 1e3;
  state.counters["LoadAnimMesh+free_ms"] = lf * 1e3;
  state.counters["aiImportFile_ms"] = i * 1e3;
  state.counters["aiImportFile+release_ms"] = ir * 1e3;
  state.counters["times_faster"] = lf > 0 ? ir / lf : 0;
  state.counters["times_faster_vs_import"] = lf > 0 ? i / lf : 0;
  state.counters["times_faster_load_only"] = l > 0 ? i / l : 0;
  std::remove(path.c_str());
  rmdir(dir);
}
BENCHMARK(BM_LoadAnimMeshVsAiImportFile)
    ->UseManualTime()
    ->Iterations(401)
    ->Unit(benchmark::kMillisecond);
#endif

}  // namespace
