// What the wardrobe and the pony creator share: the colour icons and which colour each
// swatch stands for, the preview pony built from copies of the shared meshes, and
// outlined text.
#pragma once
#include <array>
#include <memory>
#include <string>

class TEntity;
namespace plat {
class Image;
class Pixmap;
}  // namespace plat

namespace styling {

// The background, the model arrows and the colour icons of the styling screens.
struct Pictures {
  std::shared_ptr<plat::Image> background;
  std::array<std::shared_ptr<plat::Pixmap>, 2> arrows;
  std::array<std::shared_ptr<plat::Image>, 17> icons;
};
Pictures loadPictures();

// Paths of the 17 colour icons: 0-7 hair and tail, 8-16 body.
const std::array<std::string, 17>& colourIcons();
// Icon of hair and tail colour k (0-7), of body colour k (0-8).
constexpr std::array<int, 8> kHairIcon = {3, 4, 6, 7, 1, 5, 0, 2};
constexpr std::array<int, 9> kBodyIcon = {9, 15, 10, 12, 13, 11, 16, 8, 14};

struct Preview {
  std::shared_ptr<TEntity> body;
  std::array<std::shared_ptr<TEntity>, 5> tails;
  std::array<std::shared_ptr<TEntity>, 5> manes;
  std::array<std::shared_ptr<TEntity>, 3> glasses;
};
// Copies of the shared body and of every tail, mane and glasses as its children; the body
// scaled 0.65 and moved by (0, 70, 20). Nothing when the shared meshes are not loaded.
Preview copyPreview();
// Holds the body and the chosen parts at the first frame and turns the body to `yaw`;
// glasses below 0 are none.
void posePreview(const Preview& p, int tail, int mane, int glasses, float yaw);
// Renders the body and the chosen parts, hidden or not, in that order.
void renderPreview(const Preview& p, int tail, int mane, int glasses);
// Where the preview camera stands, looking 10 degrees down at the pony 770 in front of it.
constexpr float kCameraY = 100, kCameraZ = -750;

// The text in black one pixel off on the four diagonals, then in (r, g, b) on top.
void drawOutlined(const std::string& text, int x, int y, int r, int g, int b);

}  // namespace styling
