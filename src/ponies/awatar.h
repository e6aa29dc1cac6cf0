// The 3D portrait a bottom bar shows of a pony: copies of the shared body in the pony's
// body colour and of its mane, tail and, where the bar shows them, glasses, hung from the
// body and placed in the portrait frame.
#pragma once
#include <memory>

class TEntity;
class TKucyk;

namespace awatar {

using Czesc = std::shared_ptr<TEntity>;

// Rebuilds the portrait from the pony posed at frame 10, freeing the copies it replaces;
// the pony keeps its own pose. Without a glasses slot the portrait has no glasses and the
// pony's own glasses are left as they are. A pony without a model leaves the portrait as
// it is.
void zbuduj(TKucyk& pony, float z, Czesc& mesh, Czesc& wlosy, Czesc& ogon, Czesc* okulary);
// Takes the copies out of the scene.
void zwolnij(Czesc& mesh, Czesc& wlosy, Czesc& ogon, Czesc& okulary);
// The frame the farm panel's portrait takes from the pony's own animation time: that time,
// except while the pony hops (187 to 237) or lies down (505 to 518), when the portrait
// stands at frame 0.
float poza(float animTime);
// Renders the copies there are, with the 3D state on just for them.
void renderuj(const Czesc& mesh, const Czesc& wlosy, const Czesc& ogon, const Czesc& okulary);

}  // namespace awatar
