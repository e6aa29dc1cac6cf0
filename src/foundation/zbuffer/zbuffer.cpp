/*
 * Queues image and pony draws into layers, sorts each layer by depth key and draws the images. A
 * frame queues with addImage and addObject, then sorts, then draws; drawing does not sort by
 * itself, so skipping the sort leaves queue order. Layers are used through their pointers, so
 * setup has to come before queueing.
 */
#include "foundation/zbuffer/zbuffer.h"

#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/image.h"

std::shared_ptr<TZBuffer> zBuffer;

void TZBufferItem::applyState() const {
  plat::setAlpha(a);
  plat::setRotation(rot);
  plat::setScale(sx, sy);
  plat::setColor(r, g, b);
}

int TZBuffer::setup(int count) {
  for (auto& l : layers) l.reset();
  ileWarstw = count;
  for (int i = 0; i < count && i < kMaxLayers; ++i) layers[i] = std::make_shared<ZLayer>();
  return 0;
}

int TZBuffer::addImage(int layer, const std::shared_ptr<plat::Image>& image, int sortRow, int x,
                       int y, int flag, float alpha, int red, int green, int blue, float rotation,
                       float scaleX, float scaleY, int frame) {
  TZBufferItem it;
  it.img = image;
  it.x = x;
  it.y = y;
  it.simple = flag;
  it.a = alpha;
  it.r = red;
  it.g = green;
  it.b = blue;
  it.rot = rotation;
  it.sx = scaleX;
  it.sy = scaleY;
  it.frame = frame;
  const double hx = image ? image->handleX() : 0.0;
  // With sortRow -300, y 100, x 20 and a handle of 5 the key is 25 + 300 * 800 = 240025, though
  // the image is still drawn at y 100. A sortRow of 0 or more is ignored and gives 80025.
  const int row = (sortRow < 0 && y >= 0) ? -sortRow : y;
  it.z = plat::trunc32(x + hx + static_cast<double>(row) * SCREEN_WIDTH);
  layers[layer]->push_back(std::move(it));
  return 0;
}

// No image is set, so drawLayer passes the item over. With z 0, x 100 and y 200 the key is 160100;
// no handle offset is added as it is for images.
int TZBuffer::addObject(int layer, const std::shared_ptr<TKucyk>& object, int x, int y, int z) {
  TZBufferItem it;
  it.obj = object;
  it.x = x;
  it.y = y;
  // A pony far off the screen wraps its key as whole numbers do.
  it.z = z != 0 ? z : plat::add32(x, plat::mul32(SCREEN_WIDTH, y));

  layers[layer]->push_back(std::move(it));
  return 0;
}

int TZBuffer::clearAllLayers() {
  for (int i = 0; i < ileWarstw; ++i)
    if (layers[i]) layers[i]->clear();
  return 0;
}

int TZBuffer::sortAllLayers() {
  for (int i = 0; i < ileWarstw; ++i) sortLayer(i);
  return 0;
}

int TZBuffer::sortLayer(int layer) {
  // std::list::sort is a stable merge sort; the keys themselves are compared, since their
  // difference wraps for keys more than the int's range apart.
  layers[layer]->sort([](const TZBufferItem& a, const TZBufferItem& b) { return a.z < b.z; });
  return 0;
}

int TZBuffer::drawAllLayers() {
  plat::setBlend(plat::kBlendAlpha);
  for (int i = 0; i < ileWarstw; ++i) drawLayer(i, 1);
  return 0;
}

int TZBuffer::drawLayer(int layer, int) {
  // Starts the layer from neutral state. An item with simple 0 sets nothing itself, so it is drawn
  // with these values or with those of the last item that applied its own.
  plat::setAlpha(1);
  plat::setRotation(0);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  ZLayer& items = *layers[layer];
  for (const TZBufferItem& it : items) {
    if (!it.img) continue;  // pony items are drawn by the screens that walk layer 2
    if (it.simple != 0) it.applyState();
    plat::drawImage(it.img, static_cast<float>(it.x), static_cast<float>(it.y),
                    it.frame == -1 ? 0 : it.frame);
  }
  // Pony items are dropped along with the images, so a screen that needs them must read the layer
  // before this call.
  items.clear();
  return 0;
}

int TZBuffer::sortZBuffer(const TZBufferItem& first, const TZBufferItem& second) {
  return plat::sub32(first.z, second.z);
}

int TZBuffer::markOverlapping(int, int, int, int, int) { return 0; }

int regionOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  // With a second region of 0, 0, 10, 10 the point (10, 5) is inside and (5, 10) is not.
  auto inside = [&](int px, int py) {
    return x2 <= px && px <= x2 + w2 && y2 <= py && py < y2 + h2;
  };
  return (inside(x1, y1) || inside(x1 + w1, y1 + h1)) ? 1 : 0;
}
