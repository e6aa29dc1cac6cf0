#include "ponies/awatar.h"

#include "engine3d/entity.h"
#include "engine3d/procedural.h"
#include "engine3d/texture.h"
#include "foundation/gfx/switch2d.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"

namespace awatar {

void zwolnij(Czesc& mesh, Czesc& wlosy, Czesc& ogon, Czesc& okulary) {
  // The parts hang from the body, so freeing the body frees them all.
  for (auto* part : {&wlosy, &ogon, &okulary})
    if (*part && (!mesh || (*part)->GetParent() != mesh)) FreeEntity(*part);
  if (mesh) FreeEntity(mesh);
  mesh.reset();
  wlosy.reset();
  ogon.reset();
  okulary.reset();
}

void zbuduj(TKucyk& k, float z, Czesc& mesh, Czesc& wlosy, Czesc& ogon, Czesc* okulary) {
  if (!k.mesh) return;
  const float kept = k.anim_time;
  const auto pose = [&k, okulary](float t) {
    for (const auto& part : {k.mesh, k.ogon, k.grzywa})
      if (part) SetAnimTime(part, t, 0);
    if (okulary && k.okulary) SetAnimTime(k.okulary, t, 0);
  };
  pose(10);
  Czesc none;
  Czesc& glasses = okulary ? *okulary : none;
  zwolnij(mesh, wlosy, ogon, glasses);
  if (c3d && c3d->kucyk) {
    mesh = CopyEntity(c3d->kucyk, nullptr);
    const int body = k.aktywnaTexturaBody;
    if (body >= 0 && body < static_cast<int>(c3d->bodyTexFile.size()) &&
        !c3d->bodyTexFile[static_cast<std::size_t>(body)].empty())
      EntityTexture(mesh, LoadTexture(c3d->bodyTexFile[static_cast<std::size_t>(body)], 1), 0, 0);
  }
  if (k.grzywa) wlosy = CopyEntity(k.grzywa, nullptr);
  if (k.ogon) ogon = CopyEntity(k.ogon, nullptr);
  if (okulary && k.okulary) glasses = CopyEntity(k.okulary, nullptr);
  if (mesh) {
    for (const auto& part : {ogon, wlosy, glasses})
      if (part) part->AddParent(mesh);
    // Under the farm's camera this stands the pony's head in the round frame at the lower
    // right corner.
    PositionEntity(mesh, 840, -1260, z, 0);
    ScaleEntity(mesh, 0.9f, 0.9f, 0.9f, 0);
    RotateEntity(mesh, -3, 90, -33, 0);
  } else {
    // Without the shared body there is nothing to hang the parts on.
    zwolnij(mesh, wlosy, ogon, glasses);
  }
  k.anim_time = kept;
  pose(kept);
}

void renderuj(const Czesc& mesh, const Czesc& wlosy, const Czesc& ogon, const Czesc& okulary) {
  if (!mesh) return;
  EnableStates();
  for (const auto& part : {mesh, wlosy, ogon, okulary})
    if (part) part->Update();
  Use2D();
}

float poza(float t) {
  const bool hop = t >= 187 && t <= 237;
  const bool lying = t >= 505 && t <= 518;
  return hop || lying ? 0 : t;
}

}  // namespace awatar
