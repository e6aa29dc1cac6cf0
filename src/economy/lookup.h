// Lookups by id over the game's record lists: walk from the front, pass over empty slots
// and elements of other classes, answer the first element of the wanted class whose id
// matches.
#pragma once
#include <memory>
#include <type_traits>

template <class T, class List>
std::shared_ptr<T> firstWithId(const List& list, int id) {
  using Element = typename List::value_type::element_type;
  for (const auto& e : list) {
    if constexpr (std::is_base_of_v<T, Element>) {
      if (e && e->id == id) return e;
    } else {
      auto r = std::dynamic_pointer_cast<T>(e);
      if (r && r->id == id) return r;
    }
  }
  return nullptr;
}
