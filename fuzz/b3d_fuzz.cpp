// B3D models from arbitrary bytes: load under a parent, pose, blend, rebalance weights
// and free. Checks: only the loader's own errors escape; a refused load, or one that
// gives no model, leaves the scene empty and the parent childless; an animated mesh has exactly one animated copy
// per surface; posing reads and writes only inside the arrays (the sanitizers watch).
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine3d/animate.h"
#include "engine3d/b3d_loader.h"
#include "engine3d/bone.h"
#include "engine3d/mesh.h"
#include "engine3d/pivot.h"
#include "engine3d/surface.h"
#include "platform/errors.h"
#include "platform/stream.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void exercise(TMesh& mesh) {
  std::vector<TMesh*> meshes = {&mesh};
  for (const auto& e : TEntity::entity_list)
    if (auto* m = dynamic_cast<TMesh*>(e.get())) meshes.push_back(m);
  for (TMesh* m : meshes) {
    if (m->anim) check(m->anim_surf_list.size() == m->surf_list->size());
    for (const auto& s : *m->surf_list)
      for (int t = 0; t < s->no_tris; ++t)
        for (int k = 0; k < 3; ++k) check(s->TriangleVertex(t, k) < s->no_verts);
    const int last = m->anim_seqs_last[0];
    for (float t : {0.0f, 0.5f, float(last) / 2, float(last), float(last) + 3.7f, -2.0f})
      m->SetAnimTime(t);
    AnimateMesh2(*m, 0.5f, 0, last);
    const int wider = last < INT_MAX - 5 ? last + 5 : last;
    AnimateMesh(*m, 1.25f, -5, wider);  // a range wider than the tracks
    UpdateWeights(*m);
    m->SetAnimTime(1);
  }
}

}  // namespace

// Texture names resolve in a folder that is gone, so no file is ever found (there is no
// window to upload images to anyway) and nothing is left behind. The loader runs there;
// libFuzzer, which reads and writes its corpus by paths relative to where it was
// started, runs in the starting folder.
static int g_home = -1;
static int g_gone = -1;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char dir[] = "/tmp/b3d_fuzz_XXXXXX";
  g_home = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (mkdtemp(dir)) {
    g_gone = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    rmdir(dir);
  }
  if (g_home < 0 || g_gone < 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (fchdir(g_gone) != 0) std::abort();
  auto parent = TPivot::CreatePivot();
  auto in = plat::ReadStream::fromBytes(std::vector<std::uint8_t>(data, data + size));
  bool nothing = false;
  try {
    if (auto mesh = LoadAnimB3D(*in, parent))
      exercise(*mesh);
    else
      nothing = true;
  } catch (const plat::RuntimeError&) {
    nothing = true;
  }
  if (nothing) {
    check(TEntity::entity_list.size() == 1);
    check(parent->child_list.empty());
  }
  while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
  if (fchdir(g_home) != 0) std::abort();
  return 0;
}
