// The shared pony meshes and the texture file tables every pony look is built from.
// So far: the empty tables and empty loading steps.
#pragma once
#include <array>
#include <memory>
#include <string>

class TEntity;

class T3DManager {
 public:
  virtual ~T3DManager() = default;
  std::shared_ptr<TEntity> kucyk;
  std::shared_ptr<TEntity> dj;
  std::array<std::shared_ptr<TEntity>, 5> wlosy;
  std::array<std::shared_ptr<TEntity>, 5> ogony;
  std::array<std::string, 10> wlosyTexFile;
  std::array<std::string, 10> ogonTexFile;
  std::array<std::string, 10> bodyTexFile;
  std::array<std::shared_ptr<TEntity>, 3> okulary;
  std::array<std::string, 8> tatooTexFile;
  std::array<std::string, 9> chustyTexFile;
  std::array<std::string, 9> socksTexFile;
  virtual int setupFiles();
  virtual int wczytajObiekty3d();
};

extern std::shared_ptr<T3DManager> c3d;
