// The lists of live particles. A particle may remove itself, or be removed, while its list
// is walked; particles added at the tail during a walk are visited in that walk. Removed
// particles are kept aside and reused, so a list stops allocating once it has grown to its
// working size; no more are kept than are alive (or a small floor), so the memory of a past
// peak (a firework show, a party's smoke) is let go of once the peak is over.
#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <memory>

namespace efekty {

// Every particle class has its live list (`T::lista()`), a flag `usuniety` and a spare list.
template <class T>
class Pula {
 public:
  using Lista = std::list<std::shared_ptr<T>>;
  // Ended particles kept however few are alive.
  static constexpr std::size_t kKeptSpares = 256;

  explicit Pula(Lista& live) : live_(live) {}

  // A fresh particle at the tail of the live list.
  T& dodaj() { return **take(live_.end()); }

  // A fresh particle at the head of the live list; a walk under way does not reach it.
  const std::shared_ptr<T>& dodajNaPoczatek() { return *take(live_.begin()); }

  // Out of the live list now, or at the end of the walk that runs.
  void usun(T* p) {
    if (!p || p->usuniety) return;
    p->usuniety = true;
    dirty_ = true;
    if (walks_ == 0) sweep();
  }

  void usunWszystkie() {
    for (const auto& p : live_)
      if (p) p->usuniety = true;
    dirty_ = true;
    if (walks_ == 0) sweep();
  }

  // A walk in which nothing ended leaves the list as it is, without a second pass.
  template <class F>
  void walk(F f) {
    ++walks_;
    for (auto it = live_.begin(); it != live_.end(); ++it) {
      if (!*it)
        dirty_ = true;
      else if (!(*it)->usuniety)
        f(**it);
    }
    if (--walks_ == 0 && dirty_) sweep();
  }

  std::size_t spare() const { return spare_.size(); }

 private:
  typename Lista::iterator take(typename Lista::iterator at) {
    // The most recently ended first; one still held elsewhere is not reused.
    while (!spare_.empty() && spare_.back().use_count() != 1) spare_.pop_back();
    if (spare_.empty()) return live_.insert(at, std::make_shared<T>());
    const auto it = std::prev(spare_.end());
    live_.splice(at, spare_, it);
    **it = T();
    return it;
  }

  void sweep() {
    dirty_ = false;
    for (auto it = live_.begin(); it != live_.end();) {
      auto next = std::next(it);
      if (!*it) {
        live_.erase(it);
      } else if ((*it)->usuniety) {
        if (it->use_count() == 1)
          spare_.splice(spare_.end(), live_, it);
        else
          live_.erase(it);
      }
      it = next;
    }
    // A list at its working size ends no more a frame than it holds alive.
    const std::size_t keep = std::max(live_.size(), kKeptSpares);
    while (spare_.size() > keep) spare_.pop_front();
  }

  Lista& live_;
  Lista spare_;
  int walks_ = 0;
  bool dirty_ = false;
};

}  // namespace efekty
