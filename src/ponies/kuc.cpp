/*
 * Keeps an editable set of look numbers for one pony and shows them on preview meshes of its own.
 * stworzZKucyka copies the numbers in, makes the parts and textures them; after that each change
 * method stores a new number and retextures the part concerned at once. przetworzKuca carries the
 * choices back to the record, which stays untouched until then.
 */
#include "ponies/kuc.h"

#include <cstdio>

#include "engine3d/procedural.h"
#include "ponies/garderoba.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "ponies/styling.h"

// A null record gives an object without parts or record; przetworzKuca then does nothing.
std::shared_ptr<TKuc> TKuc::stworzZKucyka(const std::shared_ptr<TKucyk>& k) {
  auto c = std::make_shared<TKuc>();
  if (!k) return c;
  c->aktywneWlosy = k->aktywneWlosy;
  c->aktywnyOgon = k->aktywnyOgon;
  c->aktywnaTexturaWlosow = k->aktywnaTexturaWlosow;
  c->aktywnaTexturaOgona = k->aktywnaTexturaOgona;
  c->aktywnaTexturaBody = k->aktywnaTexturaBody;
  c->aktywnaChusta = k->aktywnaChusta;
  c->aktywneSkarpety = k->aktywneSkarpety;
  c->aktywnyTatuaz = k->aktywnyTatuaz;
  // The record's 0 becomes -1 and its 2 becomes 1, a direct index into okulary; przetworzKuca adds
  // the one back.
  c->aktywneOkulary = k->aktywneOkulary - 1;
  c->kucyk = k;
  c->pobierzObiekty3d();
  // pobierzObiekty3d leaves the body hidden, so it has to be shown here.
  if (c->body) ShowEntity(c->body);
  c->uaktualnijTekstury();
  c->zmienTextureOgona(c->aktywnaTexturaOgona);
  c->zmienTextureWlosow(2);
  return c;
}

int TKuc::pobierzObiekty3d() {
  // A second call replaces the parts; the old ones are never drawn again.
  if (body) FreeEntity(body);
  const styling::Preview p = styling::copyPreview();
  body = p.body;
  ogony = p.tails;
  wlosy = p.manes;
  okulary = p.glasses;
  for (const auto& o : okulary)
    if (o) HideEntity(o);
  // Every pair was hidden just above; -1 fails the range test and leaves the pony without glasses.
  if (aktywneOkulary >= 0 && aktywneOkulary < 3 && okulary[std::size_t(aktywneOkulary)])
    ShowEntity(okulary[std::size_t(aktywneOkulary)]);
  for (int i = 0; i < 5; ++i) {
    if (const auto& t = ogony[std::size_t(i)]) i == aktywnyOgon ? ShowEntity(t) : HideEntity(t);
    if (const auto& w = wlosy[std::size_t(i)]) i == aktywneWlosy ? ShowEntity(w) : HideEntity(w);
  }
  if (body) {
    HideEntity(body);
    TranslateEntity(body, 0, -50, 0);
  }
  return 0;
}

int TKuc::przetworzKuca() {
  if (!kucyk) return 0;
  kucyk->aktywneWlosy = aktywneWlosy;
  kucyk->aktywnyOgon = aktywnyOgon;
  kucyk->aktywnaTexturaWlosow = aktywnaTexturaWlosow;
  kucyk->aktywnaTexturaOgona = aktywnaTexturaOgona;
  kucyk->aktywnaTexturaBody = aktywnaTexturaBody;
  kucyk->aktywnaChusta = aktywnaChusta;
  kucyk->aktywnyTatuaz = aktywnyTatuaz;
  kucyk->aktywneOkulary = aktywneOkulary + 1;
  // Recomposes only the record's body texture; its models and its mane and tail textures are not
  // touched by this call.
  kucyk->updateTextury();
  return 0;
}

int TKuc::update(int angle) {
  styling::posePreview({body, ogony, wlosy, okulary}, aktywnyOgon, aktywneWlosy, aktywneOkulary,
                       float(angle));
  return 0;
}

std::shared_ptr<plat::Pixmap> TKuc::polaczObrazki(const std::shared_ptr<plat::Pixmap>& base,
                                                  const std::shared_ptr<plat::Pixmap>& overlay) {
  return TGarderoba::polaczObrazki(base, overlay);
}

int TKuc::uaktualnijTekstury() {
  auto tex = composeBodyTexture(aktywnaTexturaBody, aktywnyTatuaz, aktywneSkarpety, aktywnaChusta);
  // When the composition fails, the body keeps the texture it had.
  if (tex && body) EntityTexture(body, tex, 0, 0);
  return 0;
}

int TKuc::zrobTatuaz(const std::shared_ptr<TEntity>&, int n, int) {
  aktywnyTatuaz = n;
  return uaktualnijTekstury();
}

// A nonzero kind sets the scarf, zero the socks; the entity and the third number are ignored.
int TKuc::zmienStroj(const std::shared_ptr<TEntity>&, int n, int, int kind) {
  (kind != 0 ? aktywnaChusta : aktywneSkarpety) = n;
  return uaktualnijTekstury();
}

int TKuc::zmienTexture(const std::shared_ptr<TEntity>&, int n) {
  aktywnaTexturaBody = n;
  return uaktualnijTekstury();
}

int TKuc::zmienTextureElementu(const std::shared_ptr<TEntity>& entity, const std::string& file,
                               int layer) {
  auto tex = LoadTexture(file, 1);
  if (tex && entity) EntityTexture(entity, tex, 0, layer);
  return 0;
}

// Colours all five tails, so another tail can be shown without colouring it again. A number
// outside the file table is stored but changes no texture.
int TKuc::zmienTextureOgona(int n) {
  aktywnaTexturaOgona = n;
  if (c3d && n >= 0 && std::size_t(n) < c3d->ogonTexFile.size())
    for (const auto& t : ogony) zmienTextureElementu(t, c3d->ogonTexFile[std::size_t(n)], 0);
  std::printf("ZMIENILEM na : %d\n", n);
  return 0;
}

// Colours only the active mane, unlike the tails: after a change of aktywneWlosy the colour must
// be applied again.
int TKuc::zmienTextureWlosow(int n) {
  aktywnaTexturaWlosow = n;
  if (c3d && n >= 0 && std::size_t(n) < c3d->wlosyTexFile.size() && aktywneWlosy >= 0 &&
      aktywneWlosy < 5)
    zmienTextureElementu(wlosy[std::size_t(aktywneWlosy)], c3d->wlosyTexFile[std::size_t(n)], 0);
  return 0;
}
