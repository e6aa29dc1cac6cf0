#include "economy/sklep.h"

#include <cstdint>

#include "economy/katalog.h"
#include "farm/farma.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "ponies/pilka.h"
#include "shell/user_folders.h"
#include "world/tutorial_kroki.h"
#include "world/world_time.h"

int wSklepie = 0;
std::shared_ptr<TSklep> Sklep;

namespace {

const char* const kTraits[6] = {"glod", "towazystwo", "energia", "uroda", "szczescie", "komfort"};

// A magenta and white chequer in a dark frame: what the shop, the storage and the farm
// draw for an article whose picture is missing.
std::shared_ptr<plat::Image> missingPicture() {
  constexpr int kSize = 32;
  auto pm = plat::createPixmap(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool edge = x < 2 || y < 2 || x >= kSize - 2 || y >= kSize - 2;
      const bool light = ((x / 8) + (y / 8)) % 2 == 0;
      pm->writePixel(x, y, edge ? 0xFF302030u : light ? 0xFFFFFFFFu : 0xFFE020C0u);
    }
  return plat::loadImage(*pm);
}

std::shared_ptr<plat::Image> articlePicture(const std::string& path, const std::string& group) {
  if (auto img = plat::loadImage(path)) return img;
  plat::print("No picture for " + group + ": \"" + path + "\"");
  return missingPicture();
}

void readTraits(const TSCFilePtr& f, const std::string& g, TObjectSprzedazy& a) {
  for (std::size_t t = 0; t < 6; ++t) {
    a.adCecha[t][0] = catalogueNumber(f, g, kTraits[t], 0);
    a.adCecha[t][1] = catalogueNumber(f, g, kTraits[t], 1);
  }
}

void readCommon(const TSCFilePtr& f, const std::string& g, TObjectSprzedazy& a) {
  a.id = catalogueNumber(f, g, "id");
  a.Cena = catalogueNumber(f, g, "cena");
}

void readTexts(const TSCFilePtr& f, const std::string& g, TObjectSprzedazy& a) {
  a.tytul = GetTSCStringKey(f, g, "nazwa", 0);
  a.opis = GetTSCStringKey(f, g, "opis", 0);
  a.typP = GetTSCStringKey(f, g, "typP", 0);
}

void readPicture(const TSCFilePtr& f, const std::string& g, TObjectSprzedazy& a) {
  a.img = articlePicture(GetTSCStringKey(f, g, "plik", 0), g);
  a.img->midHandle();
}

std::shared_ptr<TZabawka> readToy(const TSCFilePtr& f, int i, const std::string& path) {
  const std::string g = "artykuly::Zabawki::Z" + std::to_string(i);
  auto t = std::make_shared<TZabawka>();
  t->id = catalogueNumber(f, g, "id");
  t->typ = GetTSCStringKey(f, g, "typ", 0);
  t->typP = GetTSCStringKey(f, g, "typP", 0);
  t->frames = catalogueNumber(f, g, "frames");
  t->hx = catalogueNumber(f, g, "hx");
  t->hy = catalogueNumber(f, g, "hy");
  t->tytul = GetTSCStringKey(f, g, "tytul", 0);
  t->opis = GetTSCStringKey(f, g, "opis", 0);
  t->Cena = catalogueNumber(f, g, "cena");
  readTraits(f, g, *t);
  if (t->typ == "rakieta" || t->typ == "klasy") {
    readPicture(f, "artykuly::Zabawki::z" + std::to_string(i), *t);
    return t;
  }
  // A ball: its frames, each with the toy's own handle.
  t->frames = clipToLimit(t->frames, TZabawka::kFrames, path, g, "frames");
  for (int k = 1; k <= t->frames; ++k) {
    auto& slot = t->frame[static_cast<std::size_t>(k - 1)];
    slot = articlePicture(GetTSCStringKey(f, g, "frame" + std::to_string(k), 0), g);
    slot->setHandle(static_cast<float>(t->hx), static_cast<float>(t->hy));
  }
  t->img = t->frame[0];
  if (!t->img) {
    plat::print("No picture for " + g + ": no frames");
    t->img = missingPicture();
    t->img->setHandle(static_cast<float>(t->hx), static_cast<float>(t->hy));
  }
  return t;
}

}  // namespace

int readArticles(const std::string& path, std::string& jedn) {
  auto f = CreateTSCFile();
  LoadTSCFile(f, path);
  jedn = GetTSCStringKey(f, "artykuly", "jednostka", 0);

  const int food = catalogueNumber(f, "artykuly::zywnosc", "ilosc");
  for (int i = 1; i <= food; ++i) {
    const std::string g = "artykuly::Zywnosc::Z" + std::to_string(i);
    auto a = std::make_shared<TZywnosc>();
    readCommon(f, g, *a);
    readTraits(f, g, *a);
    readTexts(f, g, *a);
    readPicture(f, g, *a);
    listaZywnosci.push_back(a);
  }

  const int toys = catalogueNumber(f, "artykuly::Zabawki", "ilosc");
  for (int i = 1; i <= toys; ++i) listaZabawek.push_back(readToy(f, i, path));

  const int gifts = catalogueNumber(f, "artykuly::upominki", "ilosc");
  for (int i = 1; i <= gifts; ++i) {
    const std::string g = "artykuly::upominki::U" + std::to_string(i);
    auto a = std::make_shared<TUpominek>();
    readCommon(f, g, *a);
    readTexts(f, g, *a);
    readPicture(f, g, *a);
    listaUpominkow.push_back(a);
  }

  const int items = catalogueNumber(f, "artykuly::rzeczyOsobiste", "ilosc");
  for (int i = 1; i <= items; ++i) {
    const std::string g = "artykuly::rzeczyOsobiste::U" + std::to_string(i);
    auto a = std::make_shared<TOsobisty>();
    readCommon(f, g, *a);
    readTexts(f, g, *a);
    readTraits(f, g, *a);
    readPicture(f, g, *a);
    listaRzeczyOsobistych.push_back(a);
  }
  return 0;
}

int TSklep::wczytajArtykuly() {
  if (auto& c = TPilka::cien)
    c->setHandle(static_cast<float>(c->width() / 2), static_cast<float>(c->height() / 2 - 5));
  return readArticles("dane/lang/" + lang + "/artykuly.tsc", jedn);
}

int TSklep::setup() {
  // stand-in: the shop's pictures and buttons are not loaded
  wczytajArtykuly();
  return 0;
}

int TSklep::start(const std::shared_ptr<TKucyk>&, const std::string&) {
  // stand-in: the shop screen is not built yet; a notice stands for it, and in the
  // tutorial its OK counts as the purchase of the lesson's food
  if (tutkroki::aktywny() && !tutkroki::sklepOtwarty()) return 0;
  if (farmwin::info) farmwin::info("The shop is not built yet.");
  tutkroki::zakup();
  return 0;
}
