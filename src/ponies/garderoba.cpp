#include "ponies/garderoba.h"

#include <cstdio>

#include "engine3d/procedural.h"
#include "foundation/sound/music.h"
#include "foundation/wallet/kasa.h"
#include "platform/pixmap.h"
#include "ponies/manager_3d.h"
#include "ponies/pony_places.h"
#include "shell/user_folders.h"

std::shared_ptr<TGarderoba> garderoba;
int clickedButton = 0;
int holdedButton = 0;

int TGarderoba::setup() {
  // stand-in: the wardrobe's pictures, price lists and 3D preview are not loaded yet
  registerPonyPlaces();
  return 0;
}

int TGarderoba::playMusic() {
  music = playMusicStream("sfx/ponys-song3.ogg", 1, 1.0f);
  muzykaLokalizacja = "GARDEROBA";
  muzykaGra = 1;
  return 0;
}

int TGarderoba::stopMusic() {
  if (music) {
    music->stop();
    music->free();
  }
  muzykaGra = 0;
  return 0;
}

int TGarderoba::updateWorld() {
  // stand-in: the 3D preview pony is not posed
  return 0;
}

int TGarderoba::rysuj() {
  // stand-in: the wardrobe screen draws nothing
  return 0;
}

std::shared_ptr<plat::Pixmap> TGarderoba::polaczObrazki(
    const std::shared_ptr<plat::Pixmap>& base, const std::shared_ptr<plat::Pixmap>& overlay) {
  if (!base || !overlay) return base;
  // Weights by alpha, each rounded to a float as the blend has always used them.
  static const auto weights = [] {
    std::array<double, 256> w{};
    for (int a = 0; a < 256; ++a) w[std::size_t(a)] = double(float(a) / 255.0f);
    return w;
  }();
  const int w = std::min(base->width(), overlay->width());
  const int h = std::min(base->height(), overlay->height());
  const int bb = base->bytesPerPixel(), ob = overlay->bytesPerPixel();
  const bool overlayAlpha = overlay->format() == plat::PixFormat::RGBA8888;
  for (int y = 0; y < h; ++y) {
    std::uint8_t* b = base->pixels() + std::size_t(y) * std::size_t(base->pitch());
    const std::uint8_t* o = overlay->pixels() + std::size_t(y) * std::size_t(overlay->pitch());
    for (int x = 0; x < w; ++x, b += bb, o += ob) {
      const int alpha = overlayAlpha ? o[3] : 255;
      if (alpha == 0) continue;
      const double a = weights[std::size_t(alpha)];
      for (int c = 0; c < 3; ++c) b[c] = std::uint8_t(double(o[c]) * a + double(b[c]) * (1.0 - a));
    }
    globalMusicUpdate();
  }
  // Rows of the base below the overlay still pass the hook, as the per-row walk did.
  for (int y = h; y < base->height(); ++y) globalMusicUpdate();
  return base;
}

std::string composedBodyFile() { return myDocsFolder + "/data/newbody.png"; }

std::shared_ptr<TTexture> composeBodyTexture(int body, int tattoo, int socks, int scarf) {
  if (!c3d) return nullptr;
  const auto entry = [](const auto& table, int i) -> std::string {
    return i >= 0 && std::size_t(i) < table.size() ? table[std::size_t(i)] : std::string();
  };
  const std::string baseFile = entry(c3d->bodyTexFile, body);
  auto base = plat::loadPixmap(baseFile);
  if (!base) {
    std::printf("Pony body image missing: %s\n", baseFile.c_str());
    return nullptr;
  }
  const std::string overlays[3] = {tattoo > 0 ? entry(c3d->tatooTexFile, tattoo - 1) : "",
                                   socks > 0 ? entry(c3d->socksTexFile, socks) : "",
                                   scarf > 0 ? entry(c3d->chustyTexFile, scarf) : ""};
  for (const std::string& file : overlays) {
    if (file.empty()) continue;
    if (auto overlay = plat::loadPixmap(file))
      TGarderoba::polaczObrazki(base, overlay);
    else
      std::printf("Pony overlay missing, left out: %s\n", file.c_str());
  }
  const std::string out = composedBodyFile();
  if (!haveUserFolder() || !plat::savePixmapPNG(*base, out, 5)) {
    std::printf("Pony body texture not written: %s\n", out.c_str());
    return nullptr;
  }
  globalMusicUpdate();
  // Earlier compositions leave the cache but stay on the bodies that wear them.
  for (auto it = TTexture::tex_list.begin(); it != TTexture::tex_list.end();) {
    if (*it && (*it)->file == out)
      it = TTexture::tex_list.erase(it);
    else
      ++it;
    globalMusicUpdate();
  }
  auto tex = LoadTexture(out, 1);
  if (!tex) std::printf("Pony body texture not loaded: %s\n", out.c_str());
  return tex;
}

int TGarderoba::uaktualnijTekstury() {
  auto tex = composeBodyTexture(aktywnaTexturaBody, aktywnyTatuaz, aktywneSkarpety, aktywnaChusta);
  if (tex && kucyk) EntityTexture(kucyk, tex, 0, 0);
  return 0;
}

int TGarderoba::zrobTatuaz(const std::shared_ptr<TEntity>&, int tattoo, int, int charge) {
  if (charge != 0) {
    const int cash = KasaGracza ? KasaGracza->cash : 0;
    if (tattoo != 0 && cash < sumaKosztow() - zakupyTatuaz + cenaTatuaza) {
      zaMaloKasy();
      return 0;
    }
    aktywnyTatuaz = tattoo;
    zakupyTatuaz = tattoo > 0 ? cenaTatuaza : 0;
  } else {
    aktywnyTatuaz = tattoo;
  }
  uaktualnijTekstury();
  return 0;
}

int TGarderoba::sumaKosztow() {
  // stand-in: the visit's other pending prices come with the wardrobe screen
  return zakupyTatuaz;
}

int TGarderoba::zaMaloKasy() {
  // stand-in: the too-little-money message comes with the wardrobe screen
  return 0;
}
