#include "world/zmienne.h"

#include "ponies/kucyk.h"

std::string podstawImiona(const std::string& text, const std::shared_ptr<TKucyk>& pony,
                          const std::function<std::shared_ptr<TKucyk>()>& draw) {
  std::string out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t hash = text.find('#', from);
    const std::string piece = text.substr(from, hash == std::string::npos ? hash : hash - from);
    if (piece == "@IMIE@") {
      if (pony) out += pony->imie;
    } else if (piece == "@LOSOWY@") {
      if (auto k = draw ? draw() : nullptr) out += k->imie;
    } else {
      out += piece;
    }
    if (hash == std::string::npos) break;
    from = hash + 1;
  }
  return out;
}
