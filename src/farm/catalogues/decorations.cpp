// Decorations, scenery and construction pieces, each read through a new object.
#include "economy/katalog.h"
#include "farm/catalogues/readers.h"
#include "platform/image.h"

namespace catalogues {

namespace {

// The keys decorations and scenery share, up to "opis"; `decoration` adds "czas".
std::shared_ptr<TDekor> readDekor(const Source& src, const std::string& g, bool decoration) {
  // Fills the record but loads no picture; finishDekor does that later from `plik`. Between the
  // two calls the caller can read keys that belong to one catalogue alone. Without `decoration`,
  // `czas` keeps its default.
  auto r = std::make_shared<TDekor>();
  r->id = src.number(g, "id");
  r->hx = src.offset(g, "hx");
  r->hy = src.offset(g, "hy");
  if (decoration) r->czas = src.number(g, "czas");
  r->typ = src.text(g, "typ");
  r->akcja = src.text(g, "akcja");
  r->plik = src.text(g, "plik");
  r->cena = src.number(g, "cena");
  r->tytul = src.text(g, "tytul");
  r->opis = src.text(g, "opis");
  return r;
}

// The box, the picture, the mask, a lamp's light (decorations only) and the handle.
void finishDekor(const Source& src, const std::string& g, TDekor& r, bool decoration) {
  // Needs `hx`, `hy`, `plik` and `akcja` already read by readDekor. A "colbox" with fewer than
  // four words throws here, before the caller appends the record.
  readColbox(src, g, r);
  r.img = picture(r.plik);
  r.loadVA(g, src.file(), src.path());
  // For scenery the flag is false, so an `akcja` of "lampa" there reads no light position.
  if (decoration && r.akcja == "lampa") {
    r.cx = src.offset(g, "cx");
    r.cy = src.offset(g, "cy");
  }
  // The image takes the same hot spot as the record; a record without a picture passes through,
  // since setHandle skips null.
  setHandle(r.img, static_cast<float>(r.hx), static_cast<float>(r.hy));
}

}  // namespace

void readDecorations(const Source& src, List<TDekor>& out) {
  const int n = src.records("Dekoracje");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "Dekoracje::D" + std::to_string(i);
    auto r = readDekor(src, g, true);
    r->dodKomfort = src.number(g, "komfort");
    r->dodSzczescie = src.number(g, "szczescie");
    finishDekor(src, g, *r, true);
    out.push_back(r);
  }
}

void readScenery(const Source& src, List<TDekor>& out) {
  const int n = src.records("Sceneria");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "Sceneria::D" + std::to_string(i);
    auto r = readDekor(src, g, false);
    finishDekor(src, g, *r, false);
    out.push_back(r);
  }
}

void readConstructions(const Source& src, List<TKonstrukcja>& out) {
  const int n = src.records("Konstrukcje");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "Konstrukcje::C" + std::to_string(i);
    auto r = std::make_shared<TKonstrukcja>();
    r->id = src.number(g, "id");
    r->hx = src.offset(g, "hx");
    r->hy = src.offset(g, "hy");
    r->opBlend = src.number(g, "blendOption");
    // Other blend options leave `con` at its default and don't ask the file for "Connection".
    if (r->opBlend == 1) r->con = src.number(g, "Connection");
    r->typ = src.text(g, "typ");
    // Decided once, after `typ` is read, and used twice: a trough has two extra positions, "punkt"
    // and "centrum". Other types skip both reads, so their files need neither key.
    const bool trough = r->typ == "KORYTO";
    if (trough) {
      // One key holds both coordinates: index 0 is x, index 1 is y.
      r->px = src.offset(g, "punkt", 0);
      r->py = src.offset(g, "punkt", 1);
    }
    r->plik = src.text(g, "plik");
    readColbox(src, g, *r);
    r->img = picture(r->plik);
    r->loadVA(g, src.file(), src.path());
    if (trough) {
      r->cx = src.offset(g, "centrum", 0);
      r->cy = src.offset(g, "centrum", 1);
    }
    setHandle(r->img, static_cast<float>(r->hx), static_cast<float>(r->hy));
    out.push_back(r);
  }
}

}  // namespace catalogues
