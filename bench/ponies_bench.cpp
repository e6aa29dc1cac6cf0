// A pony's per-frame posing (body, mane, tail and glasses stepped through the walk) with
// heap allocations per pose, and one composition of a body texture from the starter
// images (the four pictures, decoded once, three blends, the PNG written and the upload;
// the texture is dropped each time, so none is shared). The composition needs a display;
// run under Xvfb when there is none.
#include <benchmark/benchmark.h>

#include "b3d/pony_model.h"
#include "count_allocations.h"
#include "engine3d/b3d_loader.h"
#include "engine3d/global.h"
#include "engine3d/mesh.h"
#include "engine3d/texture.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/stream.h"
#include "ponies/garderoba.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "shell/user_folders.h"
#include "window_3d.h"
#include "world/world_time.h"

namespace {

std::shared_ptr<TEntity> loadPart(b3d::PonyPart part, int variant) {
  const b3d::Bytes bytes = b3d::write(b3d::ponyModel(part, variant));
  auto in = plat::ReadStream::fromBytes(bytes);
  return LoadAnimB3D(*in);
}

void freeScene() {
  while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
}

// A walking adult with glasses, posed once a frame as the pony's own update does.
void BM_PosePonyOneFrame(benchmark::State& state) {
  WorldTime = std::make_shared<TWorldTime>();
  WorldTime->licznikCzasu = 1;
  c3d = std::make_shared<T3DManager>();
  c3d->kucyk = loadPart(b3d::PonyPart::Body, 0);
  c3d->ogony[4] = loadPart(b3d::PonyPart::Tail, 4);
  c3d->wlosy[2] = loadPart(b3d::PonyPart::Mane, 2);
  c3d->okulary[0] = loadPart(b3d::PonyPart::Glasses, 0);
  auto k = std::make_shared<TKucyk>();
  k->wiek = 30;
  k->zmienModele(4, 2, 1);
  k->anim_time = 10;
  for (int i = 0; i < 40; ++i) k->animuj(0, 0.8f);  // warm the scratch arrays
  const long before = g_allocs.load();
  for (auto _ : state) {
    k->animuj(0, 0.8f);
    k->uaktualnijAnimacje();  // the frame's second posing finds the pose shown
    benchmark::DoNotOptimize(k->anim_time);
  }
  state.counters["allocs_per_pose"] =
      double(g_allocs.load() - before) / double(std::max<long>(1, long(state.iterations())));
  k->usunModel();
  c3d.reset();
  WorldTime.reset();
  freeScene();
}
BENCHMARK(BM_PosePonyOneFrame)->Unit(benchmark::kMicrosecond);

void BM_ComposeBodyTexture(benchmark::State& state) {
  if (!open3DWindow()) {
    state.SkipWithError("no display");
    return;
  }
  const std::string before = plat::currentDir();
  plat::changeDir(GAME_BUILD_DIR);
  myDocsFolder = plat::currentDir() + "/../bench-docs";
  plat::createDirs(myDocsFolder + "/data");
  c3d = std::make_shared<T3DManager>();
  c3d->setupFiles();
  for (auto _ : state) {
    auto tex = composeBodyTexture(2, 3, 6, 8);
    if (!tex) {
      state.SkipWithError("composition failed");
      break;
    }
    benchmark::DoNotOptimize(tex.get());
  }
  TTexture::tex_list.clear();
  c3d.reset();
  plat::changeDir(before);
}
BENCHMARK(BM_ComposeBodyTexture)->Unit(benchmark::kMillisecond);

}  // namespace
