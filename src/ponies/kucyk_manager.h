// The pony factory: the only way a pony enters listaKucykow. It builds a pony's own 3D
// model from the shared templates, picks a random stranger, counts the player's ponies,
// hides and shows every body, and owns the shadow and ring drawn under ponies.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;

class TKucykManager {
 public:
  virtual ~TKucykManager() = default;

  // Shadow under every pony and ring under the selected one.
  static std::shared_ptr<plat::Image> cien;
  static std::shared_ptr<plat::Image> kolko;

  // Puts the handles of cien and kolko at their centres.
  virtual int ustawObrazki();
  // A stranger drawn at random; null when there is none.
  virtual std::shared_ptr<TKucyk> dajLosowegoKuca();
  // The player's ponies, wherever they are.
  virtual int liczbaKucykowGracza();
  // Builds the pony's model from its looks; its size follows its age alone.
  virtual int init3d(const std::shared_ptr<TKucyk>& pony, float scale);
  // A new pony at world (x, z) of the place, appended to listaKucykow; it has a model at
  // once on the farm, elsewhere when a screen first needs one.
  virtual std::shared_ptr<TKucyk> dodajKucyka(float scale, int x, int z, const std::string& place);
  virtual int ukryjWszystkie();
  virtual int pokazWszystkie();
};

extern std::shared_ptr<TKucykManager> kucykManager;
