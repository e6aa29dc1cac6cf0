// The 3D portrait a bottom bar shows of a pony: copies of the shared body in the pony's
// body colour and of its mane, tail and glasses, hung from the body and placed in the
// portrait frame.
#pragma once
#include <memory>

class TEntity;
class TKucyk;

namespace awatar {

using Czesc = std::shared_ptr<TEntity>;

// Rebuilds the portrait from the pony posed at frame 10, freeing the copies it replaces;
// the pony keeps its own pose. A pony without a model leaves the portrait as it is.
void zbuduj(TKucyk& pony, float z, Czesc& mesh, Czesc& wlosy, Czesc& ogon, Czesc& okulary);
// Takes the copies out of the scene.
void zwolnij(Czesc& mesh, Czesc& wlosy, Czesc& ogon, Czesc& okulary);
// The frame the portrait takes from the pony's own animation time: that time, except while
// the pony hops, lies down, or has its head to the ground eating or picking something up
// (the portrait would show the back of its head), when the portrait stands at frame 0.
float poza(float animTime);
// Renders the copies there are, with the 3D state on just for them.
void renderuj(const Czesc& mesh, const Czesc& wlosy, const Czesc& ogon, const Czesc& okulary);

}  // namespace awatar
