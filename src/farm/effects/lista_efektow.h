// The lists of live particles. A particle may remove itself, or be removed, while its list
// is walked; particles added during a walk are visited in that walk. Removed particles are
// kept aside and reused, so a list stops allocating once it has grown to its working size.
#pragma once
#include <iterator>
#include <list>
#include <memory>

namespace efekty {

// Every particle class has its live list (`T::lista()`), a flag `usuniety` and a spare list.
template <class T>
class Pula {
 public:
  explicit Pula(std::list<std::shared_ptr<T>>& live) : live_(live) {}

  // A fresh particle at the tail of the live list.
  T& dodaj() {
    // The most recently ended first.
    while (!spare_.empty() && spare_.back().use_count() != 1) spare_.pop_back();
    if (spare_.empty()) {
      live_.push_back(std::make_shared<T>());
    } else {
      live_.splice(live_.end(), spare_, std::prev(spare_.end()));
      *live_.back() = T();
    }
    return *live_.back();
  }

  // Out of the live list now, or at the end of the walk that runs.
  void usun(T* p) {
    if (!p || p->usuniety) return;
    p->usuniety = true;
    if (walks_ == 0) sweep();
  }

  template <class F>
  void walk(F f) {
    ++walks_;
    for (auto it = live_.begin(); it != live_.end(); ++it)
      if (*it && !(*it)->usuniety) f(**it);
    if (--walks_ == 0) sweep();
  }

  std::size_t spare() const { return spare_.size(); }

 private:
  void sweep() {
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
  }

  std::list<std::shared_ptr<T>>& live_;
  std::list<std::shared_ptr<T>> spare_;
  int walks_ = 0;
};

}  // namespace efekty
