/*
 * Draws stables and special buildings out of their pieces, reads their masks from the catalogue
 * and finds records by id. Both types share drawPieces, which looks up each piece's picture in the
 * list it is given and places it relative to the building's hot spot. Floors are passed first, so
 * walls or scenery cover them. The id lookups search the two global lists defined here.
 */
#include "economy/stajnia.h"

#include "platform/draw2d.h"

std::list<std::shared_ptr<TStajnia>> listaStajni;
std::list<std::shared_ptr<TSpecjalny>> listaSpecjalnych;

namespace {

// Each piece with its record's picture, shifted back by the hot spot and the holding
// offset; a piece whose id names no picture is left out.
template <class List>
void drawPieces(const TStajnia::Pieces& pieces, const List& records, float x, float y, float s,
                int hx, int hy, int adx, int ady, bool rescale) {
  for (const auto& p : pieces) {
    if (!p) continue;
    if (rescale) plat::setScale(s, s);
    auto img = TObrazek::getImgByID(records, p->id);
    if (!img) continue;
    // Offsets are summed at full size and scaled afterwards. With p->x 50, hx 20, adx 10, scale
    // 0.5 and x 100, the piece lands at 100 + 20 * 0.5 = 110.
    const float dx = static_cast<float>(p->x) - static_cast<float>(hx) - static_cast<float>(adx);
    const float dy = static_cast<float>(p->y) - static_cast<float>(hy) - static_cast<float>(ady);
    plat::drawImage(img, x + dx * s, y + dy * s, 0);
  }
}

}  // namespace

int TStajnia::draw(int x, int y) {
  plat::setScale(skala, skala);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  drawPieces(podlogi, listaPodlog, fx, fy, skala, hx, hy, adx, ady, false);
  drawPieces(konstrukcje, listaKonstrukcji, fx, fy, skala, hx, hy, adx, ady, false);
  return 0;
}

int TStajnia::loadVA(const std::string& group, const TSCFilePtr& file, const std::string& source) {
  // Must come before readMaskRows, which takes the rx and ry obtained here.
  readMaskPlace(file, group, rx, ry, oy, ox, source);
  readMaskRows(tab, rx, ry, group, file, source);
  return 0;
}

std::shared_ptr<TStajnia> TStajnia::getById(int id) {
  return firstWithId<TStajnia>(listaStajni, id);
}

int TSpecjalny::draw(int x, int y) {
  // The scale must be set before drawing, since drawPieces uses s just for positions unless
  // rescale is on.
  plat::setScale(skala, skala);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  drawPieces(podlogi, listaPodlog, fx, fy, skala, hx, hy, adx, ady, true);
  drawPieces(dekory, listaScenerii, fx, fy, skala, hx, hy, adx, ady, true);
  return 0;
}

int TSpecjalny::loadVA(const std::string& group, const TSCFilePtr& file,
                       const std::string& source) {
  readMaskPlace(file, group, rx, ry, oy, ox, source);
  cx = withinOffset(catalogueNumber(file, group, "cx"), source, group, "cx");
  cy = withinOffset(catalogueNumber(file, group, "cy"), source, group, "cy");
  readMaskRows(tab, rx, ry, group, file, source);
  return 0;
}

std::shared_ptr<TSpecjalny> TSpecjalny::getById(int id) {
  return firstWithId<TSpecjalny>(listaSpecjalnych, id);
}
