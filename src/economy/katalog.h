// Catalogue records of things that stand on a map with one picture: the base record
// (stains, grass tiles and floor pieces are plain base records) and its five kinds
// (paths, collectables and crops, construction pieces, decorations and scenery, plants),
// each with its catalogue list. The farm's element loader fills the lists; placed
// objects name their record by id only and find it again with the lookups here.
#pragma once
#include <array>
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "economy/lookup.h"
#include "foundation/route/colbox.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/errors.h"

namespace plat {
class Image;
}
class TObiekt;

// An entry holds fewer pieces than its reader takes; `where` names the file, group and key.
struct ListIndexError : plat::RuntimeError {
  explicit ListIndexError(const std::string& where = "")
      : plat::RuntimeError(where.empty() ? "List index out of range"
                                         : "List index out of range: " + where) {}
};

// A number key of a catalogue group as an int, cut toward zero: past the int's range its
// nearer end, not a number 0 (plat::trunc32), as a saved number reads.
int catalogueNumber(const TSCFilePtr& file, const std::string& group, const std::string& key,
                    int index = 0);
// `value` cut to `limit` when above it, with one line naming the file, group and key.
int clipToLimit(int value, int limit, const std::string& source, const std::string& group,
                const std::string& key);

// A screen position or size read from a file lies within this many pixels of the screen's
// corner; one further out is damage. Its sums with a picture's or a text's size stay far
// inside an int.
inline constexpr int kScreenReach = 1000000;
// `value` of `group`::`key` (its piece `index` when one is given), or 0, with one line
// naming the file, when it is further out than kScreenReach.
int withinScreen(int value, const std::string& source, const std::string& group,
                 const std::string& key, int index = -1);

// The same for an offset or a size of a catalogue record, in pixels or walk-grid cells: one
// of more than kScreenReach either way reads 0.
int withinOffset(int value, const std::string& source, const std::string& group,
                 const std::string& key, int index = -1);

// "rx", "ry", "oy", "ox" of `group`, in that order; an offset too far out reads 0 with a
// line naming `source`.
void readMaskPlace(const TSCFilePtr& file, const std::string& group, int& rx, int& ry, int& oy,
                   int& ox, const std::string& source);

// Rows "z0", "z1", ... of `group`: cell [c][r] from value c of row r. A size above the
// mask is cut to it (one line each) and stored cut, so no user reads past the array.
template <std::size_t N>
void readMaskRows(std::array<std::array<int, N>, N>& tab, int& rx, int& ry,
                  const std::string& group, const TSCFilePtr& file, const std::string& source) {
  rx = clipToLimit(rx, static_cast<int>(N), source, group, "rx");
  ry = clipToLimit(ry, static_cast<int>(N), source, group, "ry");
  for (int r = 0; r < ry; ++r)
    for (int c = 0; c < rx; ++c)
      tab[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
          catalogueNumber(file, group, "z" + std::to_string(r), c);
}

// Base record: id, image file, type word, picture with its hot spot, collision box,
// walk-grid mask and price.
class TObrazek {
 public:
  static constexpr int kMask = 50;
  using Mask = std::array<std::array<int, kMask>, kMask>;

  virtual ~TObrazek() = default;

  int id = 0;
  std::string plik;
  // Plants "kamien" and "kwiat", construction pieces "KORYTO", floors "leze", "leze-S".
  std::string typ;
  std::shared_ptr<plat::Image> img;
  // Hot spot: the pixel of the picture drawn at the object's position.
  int hx = 0, hy = 0;
  // Relative to the hot spot the record had when the box was read.
  std::shared_ptr<TColbox> colbox;
  // Walk-grid mask, [column][row]; cell [c][r] covers the grid cell of the object's
  // position plus (ox + c, oy + r).
  Mask tab{};
  int rx = 0, ry = 0;
  int oy = 0, ox = 0;
  // Lamps: where the light is drawn; lying places: where a pony lies down.
  int cx = 0, cy = 0;
  int con = 0;
  // 1: the piece turns see-through while a pony stands behind it.
  int opBlend = 0;
  int cena = 0;

  template <class List>
  static std::shared_ptr<plat::Image> getImgByID(const List& list, int id) {
    auto r = firstWithId<TObrazek>(list, id);
    return r ? r->img : nullptr;
  }
  template <class List>
  static std::shared_ptr<TObrazek> getObiektByID(const List& list, int id) {
    return firstWithId<TObrazek>(list, id);
  }
  template <class List>
  static int getHxByID(const List& list, int id) {
    auto r = firstWithId<TObrazek>(list, id);
    return r ? r->hx : 0;
  }
  template <class List>
  static int getHyByID(const List& list, int id) {
    auto r = firstWithId<TObrazek>(list, id);
    return r ? r->hy : 0;
  }
  template <class List>
  static int getOpBlendByID(const List& list, int id) {
    auto r = firstWithId<TObrazek>(list, id);
    return r ? r->opBlend : 0;
  }

  // "rx", "ry", "oy", "ox", then the rows. `source` names the file in the clip line.
  virtual int loadVA(const std::string& group, const TSCFilePtr& file,
                     const std::string& source = "");
  // A new box from the first four pieces, less the hot spot; fewer pieces throw
  // ListIndexError.
  virtual int setColbox(const std::vector<std::string>& parts);
};

// A path tile or special floor (building tab 5).
class TChodnik : public TObrazek {
 public:
  std::string opis;
  std::string tytul;

  static std::shared_ptr<TChodnik> getByID(int id);
};

// A find that a pony picks up, or a crop that grows through three stages.
class TPrzedmiotZbierania : public TObrazek {
 public:
  std::string opis;
  std::string tytul;
  // "KASA" pays money; anything else gives one unit of the food `nrPrzedmiotu`.
  std::string typPrzedmiotu;
  int nrPrzedmiotu = 0;
  int rosnacy = 0;
  // Crop stages: [0] ripe ("f1") to [2] freshly sown ("f3").
  std::array<std::shared_ptr<plat::Image>, 3> frame;

  template <class List>
  static std::shared_ptr<TPrzedmiotZbierania> getByID(const List& list, int id) {
    return firstWithId<TPrzedmiotZbierania>(list, id);
  }
};

// A piece of a stable: walls, troughs ("KORYTO") and the like.
class TKonstrukcja : public TObrazek {
 public:
  std::string akcja;
  // A trough's feeding spot, from below the middle of its picture.
  int px = 0, py = 0;
  // A trough's centre in its picture; the base record's cx, cy stay 0.
  int cx = 0, cy = 0;

  int checkMe() { return 0; }
  static std::shared_ptr<TKonstrukcja> getByID(int id);
};

// A decoration (building tab 0) or a scenery piece of equipment and park maps.
class TDekor : public TObrazek {
 public:
  // "lampa" makes a lamp.
  std::string akcja;
  std::string opis;
  std::string tytul;
  int dodKomfort = 0;
  // Game minute from which the building window offers it.
  int czas = 0;
  int dodSzczescie = 0;

  // In `list`, or in listaDekorow when none is given.
  static std::shared_ptr<TDekor> getByID(int id,
                                         const std::list<std::shared_ptr<TDekor>>* list = nullptr);
  template <class List>
  static int getPriceByID(const List& list, int id) {
    auto r = firstWithId<TDekor>(list, id);
    return r ? r->cena : 0;
  }
};

// A plant (building tab 1); stones are centred on their position.
class TRoslina : public TObrazek {
 public:
  static constexpr int kMoreFrames = 6;

  std::string opis;
  std::string tytul;
  // Pictures of "frame2" to "frame7".
  std::array<std::shared_ptr<plat::Image>, kMoreFrames> img2;
  float sc = 0;
  int dodKomfort = 0;
  int dodSzczescie = 0;

  static std::shared_ptr<TRoslina> getByID(
      int id, const std::list<std::shared_ptr<TRoslina>>* list = nullptr);
  // Picture n of the plant: 0 its own, 1 to 6 the further ones; none outside that.
  static std::shared_ptr<plat::Image> getImageByID(int id, int n);
  template <class List>
  static int getPriceByID(const List& list, int id) {
    auto r = firstWithId<TRoslina>(list, id);
    return r ? r->cena : 0;
  }
  // Changes nothing.
  static int usun(const std::shared_ptr<TObiekt>&) { return 0; }
};

extern std::list<std::shared_ptr<TObrazek>> listaPlam;
extern std::list<std::shared_ptr<TObrazek>> listaTraw;
extern std::list<std::shared_ptr<TObrazek>> listaPodlog;
extern std::list<std::shared_ptr<TChodnik>> listaChodnikow;
extern std::list<std::shared_ptr<TPrzedmiotZbierania>> listaZbieractwa;
extern std::list<std::shared_ptr<TKonstrukcja>> listaKonstrukcji;
extern std::list<std::shared_ptr<TDekor>> listaDekorow;
extern std::list<std::shared_ptr<TDekor>> listaScenerii;
extern std::list<std::shared_ptr<TRoslina>> listaRoslin;
