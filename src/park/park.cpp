// The park screen's record: its maps read from their files, its camera and its music.
#include "park/park.h"

#include <algorithm>

#include "farm/catalogues/source.h"
#include "farm/farma.h"
#include "foundation/sound/music.h"
#include "foundation/windows/info.h"
#include "park/park_places.h"
#include "platform/convert.h"
#include "ponies/kucyk.h"

std::shared_ptr<TPark> park;

namespace parkwin {

std::function<void(const std::string&)> info = [](const std::string& text) {
  std::make_shared<TInfo>()->start(nullptr, text, "PARK");
};

}  // namespace parkwin

const std::vector<std::string>& TPark::plikiMap() {
  static const std::vector<std::string> files = {"dane/park.tsc", "dane/park2.tsc",
                                                 "dane/park3.tsc"};
  return files;
}

TPark::TPark() = default;

TPark::TPark(const std::vector<std::string>& files) {
  mapa.resize(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) loadmap(static_cast<int>(i), files[i]);
}

TMapaParku* TPark::pokazana() const {
  if (numer < 0 || numer >= static_cast<int>(mapa.size())) return nullptr;
  return mapa[static_cast<std::size_t>(numer)].get();
}

int TPark::loadmap(int i, const std::string& file) {
  if (i < 0) return 0;
  if (static_cast<std::size_t>(i) >= mapa.size()) mapa.resize(static_cast<std::size_t>(i) + 1);
  auto m = std::make_shared<TMapaParku>();
  mapa[static_cast<std::size_t>(i)] = m;
  // The maps are read once, at start-up: an entry missing within its count, or short,
  // ends start-up with a line naming the file, group and key. Pieces are decimal; an
  // entry's point too far out reads 0.
  const catalogues::Source src(CreateTSCFile(), file);
  const auto side = [&](const char* key) {
    return std::max(0, src.clip("Farma", key, src.number("Farma", key), TMapaParku::kMaxTiles));
  };
  m->szerokosc = side("szerokosc");
  m->wysokosc = side("wysokosc");

  const auto list = [&](const std::string& group, const std::string& letter, std::size_t need,
                        const auto& add) {
    const int n = src.records(group, "ilosc");
    for (int k = 1; k <= n; ++k) {
      const std::string key = letter + std::to_string(k);
      const auto p = src.pieces(group, key, need);
      std::vector<int> v;
      for (std::size_t j = 0; j < need; ++j) v.push_back(plat::decimalToInt(p[j]));
      src.reach(group, key, v[1], v[2]);
      add(v);
    }
  };
  list("Farma::Plamy", "p", 3, [&](const std::vector<int>& v) { m->dodajPlame(v[0], v[1], v[2]); });
  list("Farma::Rosliny", "r", 3,
       [&](const std::vector<int>& v) { m->dodajRosline(v[0], v[1], v[2], 0); });
  list("Farma::Dekory", "D", 3, [&](const std::vector<int>& v) { m->dodajDekor(v[0], v[1], v[2]); });
  list("Farma::Plotki", "P", 4,
       [&](const std::vector<int>& v) { m->dodajPlotek(v[0], v[3], v[1], v[2]); });
  list("Farma::specjalne", "S", 3,
       [&](const std::vector<int>& v) { m->dodajSpecjalny(v[0], v[1], v[2]); });

  for (int r = 1; r <= m->wysokosc; ++r) {
    const auto p = src.pieces("Farma::Trawa", "L" + std::to_string(r),
                              static_cast<std::size_t>(m->szerokosc));
    for (int c = 1; c <= m->szerokosc; ++c)
      m->trawa[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
          plat::decimalToInt(p[static_cast<std::size_t>(c - 1)]);
  }
  m->sprawdzVA();
  return 0;
}

int TPark::setup3d() {
  registerParkPlaces();
  anim_time = 10;
  if (farma) camera = farma->camera;
  return 0;
}

int TPark::playMusic() {
  if (muzykaGra == 0) {
    muzyka = playMusicStream(nextRotationSong(), 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "PARK";
  }
  return 0;
}

int TPark::stopMusic() {
  if (muzyka) {
    muzyka->stop();
    muzyka->free();
  }
  muzykaGra = 0;
  return 0;
}

int TPark::updateMusic() {
  if (muzykaGra == 0)
    playMusic();
  else
    globalMusicUpdate2();
  return 0;
}

int TPark::jestMiejsce(int i) {
  int n = 0;
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "PARK" && k->numerMiejsca == i) ++n;
  return n < 4 ? 1 : 0;
}
