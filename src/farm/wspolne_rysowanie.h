// Drawing pieces the farm and the park share: a pond's shimmer, the pulse of the ring
// under the selected pony and the markers of the player's ponies elsewhere.
#pragma once
#include <functional>
#include <memory>

namespace plat {
class Image;
}
class TKucyk;
class TObiekt;
class TZBufferItem;

// Layer `layer` of the draw queue exists.
bool warstwaGotowa(int layer);
// Alpha 1, no turn, scale 1, white: the 2D state a plain picture is drawn in.
void neutral2D();
// One frame of a veil moving toward its target at 0.05 per frame.
void krokZaslony(float& fade, float cel);
// One step of a pond's shimmer: its level (czas) rises by 1 to 3 times delta up to `max`
// while its frame is not 0, then falls to 0 and turns; drawn at alpha level / 100 at (x, y).
void falujStaw(TObiekt& pond, float max, const std::shared_ptr<plat::Image>& img, float x,
               float y);
// The pulse of the ring under the selected pony, between 0.1 and 0.23.
void pulsujRamke(float& alfa, int& kierunek);
// A marker of a pony elsewhere in the row at the top left: circle and sex sign at half
// size from x, the name centred below at nameY over its shadow at y 82, 2 pixels right.
void rysujZnacznikKucyka(const TKucyk& pony, int x, int nameY);
// An image item of layer 2 as the passes that render ponies among the objects draw it:
// after a run of ponies (po3d) an invisible draw of `flush` first (none without it), since
// the 3D pass bound textures behind the 2D layer's back; then the item, in its own state only when its
// simple flag is 0.
void rysujObrazWarstwy(const TZBufferItem& it, const std::shared_ptr<plat::Image>& flush,
                       bool& po3d);
// A pony's shadow turned with it, sized by its age, and the ring under it when it is the
// selected one (alpha alfaRamki, never turned).
void rysujCienIRamke(const TKucyk& pony, bool wybrany, float alfaRamki);
// The pass over layer 2 of the draw queue: images as rysujObrazWarstwy draws them, each pony
// item handed to `kucyk` (which renders it), then the layer emptied. Flushes with grass 1.
void przejdzWarstweKucykow(const std::function<void(const std::shared_ptr<TKucyk>&)>& kucyk);
// The black veil of a scene's fade, at opacity `fade`; nothing at 0.
void rysujZaslone(float fade);
