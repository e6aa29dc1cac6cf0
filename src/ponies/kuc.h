// The pony creator's editable copy of a pony record: its look indices, its own preview
// meshes and the record it is written back to. Glasses count from 0 here (-1 none), one
// lower than the record's.
#pragma once
#include <array>
#include <memory>
#include <string>

namespace plat {
class Pixmap;
}
class TEntity;
class TKucyk;

class TKuc {
 public:
  std::shared_ptr<TEntity> body;
  std::array<std::shared_ptr<TEntity>, 5> ogony;
  std::array<std::shared_ptr<TEntity>, 5> wlosy;
  std::array<std::shared_ptr<TEntity>, 3> okulary;
  int aktywneWlosy = 0;
  int aktywnyOgon = 0;
  int aktywnaTexturaWlosow = 0;
  int aktywnaTexturaOgona = 0;
  int aktywnaTexturaBody = 0;
  int aktywneOkulary = 0;
  int aktywnyTatuaz = 0;
  int aktywnaChusta = 0;
  int aktywneSkarpety = 0;
  std::shared_ptr<TKucyk> kucyk;

  virtual ~TKuc() = default;
  // A copy of the record with its preview parts made and textured; hair colour 2.
  static std::shared_ptr<TKuc> stworzZKucyka(const std::shared_ptr<TKucyk>& kucyk);
  virtual int przetworzKuca();
  virtual int update(int angle);
  static std::shared_ptr<plat::Pixmap> polaczObrazki(const std::shared_ptr<plat::Pixmap>& base,
                                                     const std::shared_ptr<plat::Pixmap>& overlay);
  virtual int zrobTatuaz(const std::shared_ptr<TEntity>& entity, int n, int extra);
  virtual int uaktualnijTekstury();
  virtual int zmienStroj(const std::shared_ptr<TEntity>& entity, int n, int extra, int kind);
  virtual int zmienTexture(const std::shared_ptr<TEntity>& entity, int n);
  virtual int zmienTextureElementu(const std::shared_ptr<TEntity>& entity, const std::string& file,
                                   int layer);
  virtual int zmienTextureOgona(int n);
  virtual int zmienTextureWlosow(int n);
  // Fresh preview parts; the parts of an earlier call are freed.
  virtual int pobierzObiekty3d();
};
