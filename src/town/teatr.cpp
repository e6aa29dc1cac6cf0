#include "town/teatr.h"

std::list<std::shared_ptr<TSpektakl>> spektakleRodzinne;
std::list<std::shared_ptr<TSpektakl>> sztukiTeatralne;
std::list<std::shared_ptr<TSpektakl>> komedie;
std::list<std::shared_ptr<TSpektakl>> dramaty;
std::shared_ptr<TTeatr> teatr;

int TTeatr::setup() {
  // stand-in: the theatre's pictures, buttons and shows are not loaded
  return 0;
}

int TTeatr::setupObj() {
  // stand-in: the theatre's objects are not made
  return 0;
}

std::shared_ptr<TSpektakl> TSpektakl::getById(const std::list<std::shared_ptr<TSpektakl>>& list,
                                              int id) {
  for (const auto& show : list)
    if (show && show->id == id) return show;
  return nullptr;
}

int TTeatr::przygotujSpektakle() {
  // stand-in: the theatre's current shows are not looked up
  return 0;
}

int TTeatr::start(const std::shared_ptr<TKucyk>&) {
  // stand-in: the theatre is not built yet
  return 0;
}

#include "platform/convert.h"

std::shared_ptr<TSpektakl> TSpektakl::getByUID(const std::string& uid) {
  // A key too short to hold a number names no show.
  if (uid.size() < 3) return nullptr;
  const std::list<std::shared_ptr<TSpektakl>>* list = nullptr;
  switch (uid[0]) {
    case '1':
      list = &spektakleRodzinne;
      break;
    case '2':
      list = &sztukiTeatralne;
      break;
    case '3':
      list = &komedie;
      break;
    case '4':
      list = &dramaty;
      break;
    default:
      return nullptr;
  }
  return getById(*list, plat::textToInt(std::string_view(uid).substr(2)));
}
