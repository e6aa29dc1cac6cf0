/*
 * Fills a fence record's direction masks from a catalogue group and answers questions about a
 * fence by its id. The static getters all search the shared listaPlotkow through getByID.
 */
#include "economy/plotek.h"

std::list<std::shared_ptr<TPlotek>> listaPlotkow;

namespace {

bool isDirection(int d) { return d >= 0 && d < TPlotek::kDirections; }

}  // namespace

int TPlotek::loadTabs(const TSCFilePtr& file, const std::string& group, const std::string& source) {
  for (int d = 0; d < kDirections; ++d) {
    const std::string n = std::to_string(d);
    // rx is a member, so each pass overwrites it before the column loop uses it. The cut to kTab
    // keeps both indexes inside the mask.
    rx = clipToLimit(catalogueNumber(file, group, "rx" + n), kTab, source, group, "rx" + n);
    const int rows =
        clipToLimit(catalogueNumber(file, group, "ry" + n), kTab, source, group, "ry" + n);
    auto& mask = tabs[static_cast<std::size_t>(d)];
    // The file gives rows but the mask is column first: for direction 3, mask[2][1] is value 2 of
    // key "z31".
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < rx; ++c)
        mask[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
            catalogueNumber(file, group, "z" + n + std::to_string(r), c);
  }
  return 0;
}

std::shared_ptr<TPlotek> TPlotek::getByID(int id) { return firstWithId<TPlotek>(listaPlotkow, id); }

std::shared_ptr<plat::Image> TPlotek::getGFXByID(int id, int d) {
  auto p = getByID(id);
  return p && isDirection(d) ? p->obr[static_cast<std::size_t>(d)] : nullptr;
}

int TPlotek::getFrameHXByID(int id, int d) {
  auto p = getByID(id);
  return p && isDirection(d) ? p->ohx[static_cast<std::size_t>(d)] : 0;
}

int TPlotek::getFrameHYByID(int id, int d) {
  auto p = getByID(id);
  return p && isDirection(d) ? p->ohy[static_cast<std::size_t>(d)] : 0;
}

int TPlotek::getPriceByID(int id) {
  auto p = getByID(id);
  return p ? p->cena : 0;
}
