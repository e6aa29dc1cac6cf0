/*
 * Holds the catalogue lists, checks the numbers read into their records and finds a record by its
 * id. Numbers come in through catalogueNumber; offsets and screen positions then pass withinOffset
 * or withinScreen, which print a line and give 0 for a value too far out. loadVA reads the mask's
 * place before its rows, because the place says how many rows and columns to read. The lookups
 * search the lists anew on each call, so a list must be filled before its ids can be found.
 */
#include "economy/katalog.h"

#include <cstdint>

#include "platform/app.h"
#include "platform/convert.h"

std::list<std::shared_ptr<TObrazek>> listaPlam;
std::list<std::shared_ptr<TObrazek>> listaTraw;
std::list<std::shared_ptr<TObrazek>> listaPodlog;
std::list<std::shared_ptr<TChodnik>> listaChodnikow;
std::list<std::shared_ptr<TPrzedmiotZbierania>> listaZbieractwa;
std::list<std::shared_ptr<TKonstrukcja>> listaKonstrukcji;
std::list<std::shared_ptr<TDekor>> listaDekorow;
std::list<std::shared_ptr<TDekor>> listaScenerii;
std::list<std::shared_ptr<TRoslina>> listaRoslin;

int catalogueNumber(const TSCFilePtr& file, const std::string& group, const std::string& key,
                    int index) {
  return plat::trunc32(GetTSCNumberKey(file, group, key, index));
}

int clipToLimit(int value, int limit, const std::string& source, const std::string& group,
                const std::string& key) {
  // Only the upper end is checked: with limit 50, 60 gives 50 and 50 stays 50. A negative value
  // passes unchanged, and the loops of readMaskRows then run no times.
  if (value <= limit) return value;
  plat::print((source.empty() ? std::string() : source + ": ") + group + "::" + key + " = " +
              std::to_string(value) + " is more than " + std::to_string(limit) + "; cut to " +
              std::to_string(limit));
  return limit;
}

namespace {

int withinReach(int value, const std::string& source, const std::string& group,
                const std::string& key, int index, const std::string& beyond) {
  // Both ends are allowed: 1000000 and -1000000 pass, 1000001 reads 0.
  if (value >= -kScreenReach && value <= kScreenReach) return value;
  // A negative index means that no piece was named, so the line leaves the piece number out.
  plat::print((source.empty() ? std::string() : source + ": ") + group + "::" + key +
              (index >= 0 ? " value " + std::to_string(index) : std::string()) + " = " +
              std::to_string(value) + beyond + "; read 0");
  return 0;
}

}  // namespace

int withinScreen(int value, const std::string& source, const std::string& group,
                 const std::string& key, int index) {
  return withinReach(value, source, group, key, index,
                     " is farther than " + std::to_string(kScreenReach) + " from the screen's corner");
}

int withinOffset(int value, const std::string& source, const std::string& group,
                 const std::string& key, int index) {
  return withinReach(value, source, group, key, index,
                     " is more than " + std::to_string(kScreenReach) + " either way");
}

void readMaskPlace(const TSCFilePtr& file, const std::string& group, int& rx, int& ry, int& oy,
                   int& ox, const std::string& source) {
  // rx and ry are stored as read; readMaskRows cuts them later, as it knows the array's size.
  rx = catalogueNumber(file, group, "rx");
  ry = catalogueNumber(file, group, "ry");
  oy = withinOffset(catalogueNumber(file, group, "oy"), source, group, "oy");
  ox = withinOffset(catalogueNumber(file, group, "ox"), source, group, "ox");
}

int TObrazek::loadVA(const std::string& group, const TSCFilePtr& file, const std::string& source) {
  readMaskPlace(file, group, rx, ry, oy, ox, source);
  // Cells beyond rx and ry keep what they held, which is 0 in a new record.
  readMaskRows(tab, rx, ry, group, file, source);
  return 0;
}

namespace {

// 32-bit wrap, as the file's numbers themselves wrap.
int minus(const std::string& piece, int by) {
  // Unsigned subtraction wraps where a signed one would be undefined: -2147483648 less 1 gives
  // 2147483647.
  return static_cast<int>(static_cast<std::uint32_t>(plat::textToInt(piece)) -
                          static_cast<std::uint32_t>(by));
}

}  // namespace

int TObrazek::setColbox(const std::vector<std::string>& parts) {
  // Checked before anything is stored, so a short entry leaves the record's old box in place.
  if (parts.size() < 4) throw ListIndexError();
  auto box = std::make_shared<TColbox>();
  // With hx = 20 a left edge of 5 becomes -15, so hx and hy must be set before this runs.
  box->x1 = minus(parts[0], hx);
  box->y1 = minus(parts[1], hy);
  box->x2 = minus(parts[2], hx);
  box->y2 = minus(parts[3], hy);
  colbox = box;
  return 0;
}

std::shared_ptr<TChodnik> TChodnik::getByID(int id) {
  return firstWithId<TChodnik>(listaChodnikow, id);
}

std::shared_ptr<TKonstrukcja> TKonstrukcja::getByID(int id) {
  return firstWithId<TKonstrukcja>(listaKonstrukcji, id);
}

std::shared_ptr<TDekor> TDekor::getByID(int id, const std::list<std::shared_ptr<TDekor>>* list) {
  return firstWithId<TDekor>(list ? *list : listaDekorow, id);
}

std::shared_ptr<TRoslina> TRoslina::getByID(int id,
                                            const std::list<std::shared_ptr<TRoslina>>* list) {
  return firstWithId<TRoslina>(list ? *list : listaRoslin, id);
}

std::shared_ptr<plat::Image> TRoslina::getImageByID(int id, int n) {
  auto r = getByID(id);
  // The range is checked before n becomes an index: 1 gives img2[0] and 6 gives img2[5]. The
  // result can still be null when that picture was not stored.
  if (!r || n < 0 || n > kMoreFrames) return nullptr;
  return n == 0 ? r->img : r->img2[static_cast<std::size_t>(n - 1)];
}
