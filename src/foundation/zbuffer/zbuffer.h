// The depth-sorted 2D draw queue: numbered layers of queued image and pony draws, each
// sorted by a depth key (x + 800 * y by default) and drawn back to front. Drawing or
// clearing a layer empties it, so screens queue afresh every frame.
#pragma once
#include <array>
#include <list>
#include <memory>

namespace plat {
class Image;
}
class TKucyk;

class TZBufferItem {
 public:
  // For drawLayer: non-zero applies this item's alpha, rotation, scale and colour. Screens
  // that walk layer 2 themselves read it the other way round.
  int simple = 0;
  std::shared_ptr<plat::Image> img;
  std::shared_ptr<TKucyk> obj;
  int x = 0;
  int y = 0;
  // Depth key; a layer sorts ascending on it.
  int z = 0;
  // -1 draws frame 0.
  int frame = 0;
  float a = 0;
  float sx = 0;
  float sy = 0;
  float rot = 0;
  int r = 0;
  int b = 0;
  int g = 0;
  // Sets the 2D drawing state to this item's alpha, rotation, scale and colour.
  void applyState() const;
};

using ZLayer = std::list<TZBufferItem>;

class TZBuffer {
 public:
  static constexpr int kMaxLayers = 10;

  // Null where a layer was not set up.
  std::array<std::shared_ptr<ZLayer>, kMaxLayers> layers;
  int ileWarstw = 0;
  int SCREEN_WIDTH = 800;

  virtual ~TZBuffer() = default;

  // Drops every layer, then makes layers 0 .. count-1 empty.
  virtual int setup(int count);
  // A negative sortRow sorts the item as if it stood on row |sortRow| (unless y < 0).
  virtual int addImage(int layer, const std::shared_ptr<plat::Image>& image, int sortRow, int x,
                       int y, int flag, float alpha, int red, int green, int blue, float rotation,
                       float scaleX, float scaleY, int frame);
  // z 0 means x + SCREEN_WIDTH * y.
  virtual int addObject(int layer, const std::shared_ptr<TKucyk>& object, int x, int y, int z);
  virtual int clearAllLayers();
  virtual int sortAllLayers();
  // Stable: equal keys keep their queue order.
  virtual int sortLayer(int layer);
  virtual int drawAllLayers();
  // Draws the layer's images in list order and empties it; it does not sort.
  virtual int drawLayer(int layer, int flag);
  static int sortZBuffer(const TZBufferItem& first, const TZBufferItem& second);
  virtual int markOverlapping(int layer, int x, int y, int width, int height);
};

// 1 when the first region's top-left or bottom-right corner lies in the second region
// (x inclusive on both sides, y inclusive at the top only).
int regionOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

// The game's queue, set up with 7 layers at start-up.
extern std::shared_ptr<TZBuffer> zBuffer;
