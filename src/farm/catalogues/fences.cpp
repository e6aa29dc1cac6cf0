// Fences: eight direction pictures, end pictures, handles, masks and offsets per kind.
#include "economy/plotek.h"
#include "farm/catalogues/readers.h"
#include "platform/image.h"

namespace catalogues {

namespace {

// Directions count from 0, unlike records, which count from 1: key "oshx" reads "oshx0", "oshx1"
// and onward until the array is full.
void readPerDirection(const Source& src, const std::string& g, const std::string& key,
                      TPlotek::PerDirection<int>& to) {
  for (std::size_t d = 0; d < to.size(); ++d) to[d] = src.offset(g, key + std::to_string(d));
}

}  // namespace

void readFences(const Source& src, List<TPlotek>& out) {
  const int n = src.records("Ploty");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "Ploty::P" + std::to_string(i);
    auto r = std::make_shared<TPlotek>();
    for (std::size_t d = 0; d < r->obr.size(); ++d)
      r->obr[d] = picture(src.text(g, "obr" + std::to_string(d)));
    for (std::size_t d = 0; d < r->obrEnd.size(); ++d)
      r->obrEnd[d] = picture(src.text(g, "obrS" + std::to_string(d)));
    // The s-prefixed pair, shx and shy, becomes the handles of the end pictures; ohx and ohy
    // become those of the direction pictures.
    readPerDirection(src, g, "oshx", r->shx);
    readPerDirection(src, g, "oshy", r->shy);
    readPerDirection(src, g, "ohx", r->ohx);
    readPerDirection(src, g, "ohy", r->ohy);
    readPerDirection(src, g, "xo", r->xo);
    readPerDirection(src, g, "yo", r->yo);
    r->id = src.number(g, "id");
    r->hx = src.offset(g, "hx");
    r->hy = src.offset(g, "hy");
    r->cena = src.number(g, "cena");
    r->tytul = src.text(g, "tytul");
    r->opis = src.text(g, "opis");
    readColbox(src, g, *r);
    // The building window's picture is direction 1's, the very same image.
    r->img = r->obr[1];
    r->loadTabs(src.file(), g, src.path());
    r->loadVA(g, src.file(), src.path());
    // Handles come from the per-direction offsets, not from the record's hx and hy. Because img is
    // the same object as obr[1], the building window's picture takes direction 1's handle too;
    // giving img another handle would move that fence piece as well.
    for (std::size_t d = 0; d < r->obr.size(); ++d)
      setHandle(r->obr[d], static_cast<float>(r->ohx[d]), static_cast<float>(r->ohy[d]));
    for (std::size_t d = 0; d < r->obrEnd.size(); ++d)
      setHandle(r->obrEnd[d], static_cast<float>(r->shx[d]), static_cast<float>(r->shy[d]));
    out.push_back(r);
  }
}

}  // namespace catalogues
