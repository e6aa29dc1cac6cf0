// Equipment and stables: composites whose pieces name records of other catalogues.
#include "economy/stajnia.h"
#include "farm/catalogues/readers.h"
#include "platform/convert.h"

namespace catalogues {

namespace {

// Pieces `key` + 1 to `key` + the count of `countKey`, each "id x y".
void readPieces(const Source& src, const std::string& g, const std::string& countKey,
                const std::string& key, std::list<std::shared_ptr<TObiekt>>& to) {
  // A count of 2 under "dekory" reads "dekor1" and "dekor2"; a count of zero or less adds nothing.
  const int n = src.number(g, countKey);
  for (int j = 1; j <= n; ++j) {
    const std::string k = key + std::to_string(j);
    // At least three words are demanded here, and a shorter entry throws ListIndexError, so p[0]
    // to p[2] exist below. Further words are ignored.
    auto p = src.pieces(g, k, 3);
    // The id is taken as it stands, while x and y pass the offset limit; the last argument is the
    // word's position in the entry.
    to.push_back(std::make_shared<TObiekt>(plat::textToInt(p[0]),
                                           withinOffset(plat::textToInt(p[1]), src.path(), g, k, 1),
                                           withinOffset(plat::textToInt(p[2]), src.path(), g, k, 2)));
  }
}

}  // namespace

// A record joins the list after its last key is read, so an exception leaves `out` with the
// complete records before it.
void readEquipment(const Source& src, List<TSpecjalny>& out) {
  const int n = src.records("sprzet");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "sprzet::s" + std::to_string(i);
    auto r = std::make_shared<TSpecjalny>();
    r->id = src.number(g, "id");
    r->hx = src.offset(g, "hx");
    r->hy = src.offset(g, "hy");
    r->adx = src.offset(g, "adx");
    r->ady = src.offset(g, "ady");
    r->skala = src.real(g, "skala");
    r->typ = src.text(g, "typ");
    r->szerokosc = src.offset(g, "szerokosc");
    r->wysokosc = src.offset(g, "wysokosc");
    r->pojemnosc = src.number(g, "pojemnosc");
    readPieces(src, g, "dekory", "dekor", r->dekory);
    // Count and pieces share a stem here: "podlogi" holds the count, "podlogi1" the first piece.
    readPieces(src, g, "podlogi", "podlogi", r->podlogi);
    r->cena = src.number(g, "cena");
    r->tytul = src.text(g, "tytul");
    r->opis = src.text(g, "opis");
    r->loadVA(g, src.file(), src.path());
    out.push_back(r);
  }
}

void readStables(const Source& src, List<TStajnia>& out) {
  const int n = src.records("stajnie");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "stajnie::s" + std::to_string(i);
    auto r = std::make_shared<TStajnia>();
    r->id = src.number(g, "id");
    r->hx = src.offset(g, "hx");
    r->hy = src.offset(g, "hy");
    r->adx = src.offset(g, "adx");
    r->ady = src.offset(g, "ady");
    r->czas = src.number(g, "czas");
    r->szerokosc = src.offset(g, "szerokosc");
    r->wysokosc = src.offset(g, "wysokosc");
    // Stables use short piece keys: "konstrukcje" counts C1, C2 and so on, "podlogi" counts P1, P2
    // and so on. Both are looked up inside the stable's own group.
    readPieces(src, g, "konstrukcje", "C", r->konstrukcje);
    readPieces(src, g, "podlogi", "P", r->podlogi);
    r->cena = src.number(g, "cena");
    r->skala = src.real(g, "skala");
    r->skalaw = src.real(g, "skalaw");
    r->tytul = src.text(g, "tytul");
    r->opis = src.text(g, "opis");
    r->loadVA(g, src.file(), src.path());
    out.push_back(r);
  }
}

}  // namespace catalogues
