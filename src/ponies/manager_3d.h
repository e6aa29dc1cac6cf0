// The shared pony meshes and the texture file tables every pony look is built from. The
// templates are loaded once and only ever copied.
#pragma once
#include <array>
#include <memory>
#include <string>

class TEntity;

class T3DManager {
 public:
  virtual ~T3DManager() = default;
  // Body template and the mesh the wedding party copies.
  std::shared_ptr<TEntity> kucyk;
  std::shared_ptr<TEntity> dj;
  std::array<std::shared_ptr<TEntity>, 5> wlosy;
  std::array<std::shared_ptr<TEntity>, 5> ogony;
  // Colour images by colour number 0 to 8; entry 9 stays empty.
  std::array<std::string, 10> wlosyTexFile;
  std::array<std::string, 10> ogonTexFile;
  std::array<std::string, 10> bodyTexFile;
  std::array<std::shared_ptr<TEntity>, 3> okulary;
  // Overlays: tattoo n uses entry n - 1; scarf and socks n use entry n (0 is none).
  std::array<std::string, 8> tatooTexFile;
  std::array<std::string, 9> chustyTexFile;
  std::array<std::string, 9> socksTexFile;

  // Loads the fifteen meshes at the scene's root; a missing or bad file ends the game.
  virtual int wczytajObiekty3d();
  virtual int setupFiles();
};

extern std::shared_ptr<T3DManager> c3d;
