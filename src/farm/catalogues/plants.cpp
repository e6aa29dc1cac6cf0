// Plants, path tiles and collectables: the three catalogues read through one object.
#include "economy/katalog.h"
#include "farm/catalogues/readers.h"
#include "platform/image.h"

namespace catalogues {

void readPlants(const Source& src, List<TRoslina>& out) {
  const int n = src.records("Rosliny");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "Rosliny::R" + std::to_string(i);
    // The same record number under a lower-case "r"; luck and comfort are read through this
    // spelling, the other keys through `g`.
    const std::string lower = "Rosliny::r" + std::to_string(i);
    auto r = std::make_shared<TRoslina>();
    r->id = src.number(g, "id");
    r->hx = src.offset(g, "hx");
    r->hy = src.offset(g, "hy");
    r->typ = src.text(g, "typ");
    r->plik = src.text(g, "frame1");
    r->opis = src.text(g, "opis");
    r->tytul = src.text(g, "tytul");
    r->cena = src.number(g, "cena");
    // Read while hx and hy still hold the file's values, which a stone replaces further down.
    readColbox(src, g, *r);
    r->loadVA(g, src.file(), src.path());
    r->dodSzczescie = src.number(lower, "szczescie");
    r->dodKomfort = src.number(lower, "komfort");
    // Frame 1 lives in img and the rest in img2, hence the limit of kMoreFrames + 1. A count of 3
    // loads "frame2" into img2[0] and "frame3" into img2[1]; a count of 1 or less loads no further
    // frame.
    const int frames = src.clip(g, "frames", src.number(g, "frames"), TRoslina::kMoreFrames + 1);
    r->img = picture(r->plik, plat::kMipmapped);
    for (int k = 2; k <= frames; ++k)
      r->img2[static_cast<std::size_t>(k - 2)] = picture(src.text(g, "frame" + std::to_string(k)));
    setHandle(r->img, static_cast<float>(r->hx), static_cast<float>(r->hy));
    // A stone stands on its middle; its box stays as the file's hot spot made it.
    if (r->typ == "kamien" && r->img) {
      // Record and image must agree on the middle, so both change together. The record's half is a
      // whole number: a picture 65 wide gives 32.
      r->hx = r->img->width() / 2;
      r->hy = r->img->height() / 2;
      r->img->midHandle();
    }
    out.push_back(r);
  }
}

// Uses the same group names as readFloors, but for a different file and record type, so the two
// must not be given each other's source.
void readPaths(const Source& src, List<TChodnik>& out) {
  const int n = src.records("Podlogi");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "Podlogi::P" + std::to_string(i);
    auto r = std::make_shared<TChodnik>();
    r->id = src.number(g, "id");
    r->hx = src.offset(g, "hx");
    r->hy = src.offset(g, "hy");
    r->typ = src.text(g, "typ");
    r->plik = src.text(g, "plik");
    r->opis = src.text(g, "opis");
    r->tytul = src.text(g, "tytul");
    r->cena = src.number(g, "cena");
    readColbox(src, g, *r);
    r->loadVA(g, src.file(), src.path());
    r->img = picture(r->plik);
    setHandle(r->img, static_cast<float>(r->hx), static_cast<float>(r->hy));
    out.push_back(r);
  }
}

void readCollectables(const Source& src, List<TPrzedmiotZbierania>& out) {
  // The count sits under lower-case "zbieranie", while the records below use "Zbieranie".
  const int n = src.records("zbieranie");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "Zbieranie::R" + std::to_string(i);
    auto r = std::make_shared<TPrzedmiotZbierania>();
    r->id = src.number(g, "id");
    r->typ = src.text(g, "typ");
    r->rosnacy = src.number(g, "rosnacy");
    // Zero means a find with a single picture; any other value means a crop with three. A crop
    // leaves `plik` unset.
    if (r->rosnacy == 0) {
      r->hx = src.offset(g, "hx");
      r->hy = src.offset(g, "hy");
      r->plik = src.text(g, "plik");
      r->img = picture(r->plik);
      setHandle(r->img, static_cast<float>(r->hx), static_cast<float>(r->hy));
    } else {
      // A crop: the record's hot spot is the fresh stage's, its picture the ripe one.
      r->hx = src.offset(g, "hx3");
      r->hy = src.offset(g, "hy3");
      for (std::size_t s = 0; s < 3; ++s)
        r->frame[s] = picture(src.text(g, "f" + std::to_string(s + 1)));
      // File keys count stages from 1 and the array from 0, so "f1", "hx1" and "hy1" belong to
      // frame[0]. These handles are read as real numbers, so they may hold fractions and skip the
      // offset limit applied to the record's own hx and hy.
      for (std::size_t s = 0; s < 3; ++s) {
        const std::string k = std::to_string(s + 1);
        const float y = src.real(g, "hy" + k);
        const float x = src.real(g, "hx" + k);
        setHandle(r->frame[s], x, y);
      }
      r->img = r->frame[0];
    }
    r->opis = src.text(g, "opis");
    r->tytul = src.text(g, "tytul");
    r->cena = src.number(g, "cena");
    r->nrPrzedmiotu = src.number(g, "nrPrzedmiotu");
    r->typPrzedmiotu = src.text(g, "typPrzedmiotu");
    // Comes after both branches, so hx and hy are set whichever kind of record this is.
    readColbox(src, g, *r);
    out.push_back(r);
  }
}

}  // namespace catalogues
