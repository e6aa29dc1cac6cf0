// Stains, grass tiles and floor pieces: plain records in the files under "dane/".
#include "economy/katalog.h"
#include "economy/list_length.h"
#include "farm/catalogues/readers.h"
#include "platform/app.h"
#include "platform/image.h"

namespace catalogues {

void readStains(const Source& src, List<TObrazek>& out) {
  const int n = src.records("Plamy");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "plamy::P" + std::to_string(i);
    auto r = std::make_shared<TObrazek>();
    r->id = src.number(g, "id");
    r->plik = src.text(g, "plik");
    r->img = picture(r->plik, plat::kMipmapped);
    // Only a marked stain has a hot spot and a mask.
    if (src.real(g, "spec") != 0) {
      r->hx = src.offset(g, "hx");
      r->hy = src.offset(g, "hy");
      setHandle(r->img, static_cast<float>(r->hx), static_cast<float>(r->hy));
      r->loadVA(g, src.file(), src.path());
    }
    out.push_back(r);
  }
}

void readGrass(const Source& src, List<TObrazek>& out) {
  const int n = src.records("Trawy");
  EntryLines lines(src.path());
  for (int i = 1; i <= n; ++i) {
    const std::string g = "Trawy::T" + std::to_string(i);
    auto r = std::make_shared<TObrazek>();
    r->id = src.number(g, "id");
    r->plik = src.text(g, "plik");
    r->img = picture(r->plik, plat::kMipmapped);
    // Ground without its picture is drawn black: say which.
    if (!r->img)
      lines.print(src.path() + ": " + g + "::plik = \"" + r->plik + "\" gives no picture");
    out.push_back(r);
  }
  if (n <= 0) plat::print(src.path() + ": Trawy holds no grass; the ground stays black");
}

void readFloors(const Source& src, List<TObrazek>& out) {
  const int n = src.records("Podlogi");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "Podlogi::P" + std::to_string(i);
    auto r = std::make_shared<TObrazek>();
    r->id = src.number(g, "id");
    r->plik = src.text(g, "plik");
    r->typ = src.text(g, "typ");
    r->rx = src.number(g, "rx");
    r->ry = src.number(g, "ry");
    r->ox = src.offset(g, "ox");
    r->oy = src.offset(g, "oy");
    r->cx = src.offset(g, "cx");
    r->cy = src.offset(g, "cy");
    r->cena = src.number(g, "cena");
    // The handle stays at the top-left corner.
    r->img = picture(r->plik);
    r->loadVA("podlogi::P" + std::to_string(i), src.file(), src.path());
    out.push_back(r);
  }
}

}  // namespace catalogues
