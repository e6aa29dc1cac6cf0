/*
 * Provides the pictures, the model preview and the outlined text for styling screens. copyPreview
 * builds a separate pony from the meshes in c3d, posePreview then sets its frame and turn, and
 * renderPreview updates its meshes. The last two take part numbers, which the helper part
 * resolves, so a number without a part is skipped. An empty Preview passes through both without
 * effect.
 */
#include "ponies/styling.h"

#include "engine3d/procedural.h"
#include "foundation/gfx/utils.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "ponies/manager_3d.h"

namespace styling {

namespace {

template <std::size_t N>
const std::shared_ptr<TEntity>* part(const std::array<std::shared_ptr<TEntity>, N>& a, int i) {
  // The sign is tested first, because a negative index cast to size_t would turn into a huge
  // number. The pointer leads into the caller's array and lasts only as long as that does.
  return i >= 0 && std::size_t(i) < N && a[std::size_t(i)] ? &a[std::size_t(i)] : nullptr;
}

}  // namespace

// kHairIcon and kBodyIcon hold positions in this list, so its order must not change: hair colour 0
// takes icon 3, ow-fiolet, and body colour 0 takes icon 9, body-blue-ic.
const std::array<std::string, 17>& colourIcons() {
  static const std::array<std::string, 17> files = [] {
    static const char* const names[17] = {
        "ow-biale",      "ow-blue",       "ow-czarne",      "ow-fiolet",     "ow-pomar",
        "ow-siwe",       "ow-ziel",       "ow-zolte",       "body-black-ic", "body-blue-ic",
        "body-brown-ic", "body-green-ic", "body-orange-ic", "body-pink-ic",  "body-red-ic",
        "body-viol-ic",  "body-white-ic"};
    std::array<std::string, 17> f;
    for (std::size_t i = 0; i < f.size(); ++i)
      f[i] = std::string("gfx/strojenie/guziki/prawe/") + names[i] + ".png";
    return f;
  }();
  return files;
}

Pictures loadPictures() {
  Pictures p;
  p.background = FLoadImage("gfx/strojenie/strojenie.jpg");
  p.arrows[0] = FLoadPixmap("gfx/strojenie/strzalka-luk-lewo.png");
  p.arrows[1] = FLoadPixmap("gfx/strojenie/strzalka-luk-prawo.png");
  for (std::size_t i = 0; i < p.icons.size(); ++i) p.icons[i] = plat::loadImage(colourIcons()[i]);
  return p;
}

Preview copyPreview() {
  Preview p;
  if (!c3d || !c3d->kucyk) return p;
  p.body = CopyEntity(c3d->kucyk);
  for (std::size_t i = 0; i < 3; ++i)
    if (c3d->okulary[i]) p.glasses[i] = CopyEntity(c3d->okulary[i]);
  for (std::size_t i = 0; i < 5; ++i) {
    if (c3d->ogony[i]) p.tails[i] = CopyEntity(c3d->ogony[i]);
    if (p.tails[i]) p.tails[i]->AddParent(p.body);
    if (c3d->wlosy[i]) p.manes[i] = CopyEntity(c3d->wlosy[i]);
    if (p.manes[i]) p.manes[i]->AddParent(p.body);
  }
  for (const auto& g : p.glasses)
    if (g) g->AddParent(p.body);
  // Every part is a child of the body by now, so scaling and moving the body carries the whole
  // pony.
  ScaleEntity(p.body, 0.65f, 0.65f, 0.65f);
  TranslateEntity(p.body, 0, 70, 20);
  return p;
}

void posePreview(const Preview& p, int tail, int mane, int glasses, float yaw) {
  if (!p.body) return;
  SetAnimTime(p.body, 0, 0);
  if (auto t = part(p.tails, tail)) SetAnimTime(*t, 0, 0);
  if (auto m = part(p.manes, mane)) SetAnimTime(*m, 0, 0);
  if (auto g = part(p.glasses, glasses)) SetAnimTime(*g, 0, 0);
  // Only the body is turned; the parts follow as its children.
  RotateEntity(p.body, 0, yaw, 0);
}

void renderPreview(const Preview& p, int tail, int mane, int glasses) {
  const auto render = [](const std::shared_ptr<TEntity>* e) {
    if (!e) return;
    // An entity that is not a TMesh is passed over.
    if (auto m = std::dynamic_pointer_cast<TMesh>(*e)) m->Update();
  };
  if (!p.body) return;
  render(&p.body);
  render(part(p.tails, tail));
  render(part(p.manes, mane));
  render(part(p.glasses, glasses));
}

void drawOutlined(const std::string& text, int x, int y, int r, int g, int b) {
  static const int offsets[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  // The black copies go first so that the coloured text covers their middle; (r, g, b) stays the
  // current colour afterwards.
  plat::setColor(0, 0, 0);
  for (const auto& o : offsets) plat::drawText(text, float(x + o[0]), float(y + o[1]));
  plat::setColor(r, g, b);
  plat::drawText(text, float(x), float(y));
}

}  // namespace styling
