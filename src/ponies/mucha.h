// Flies around dirty ponies. So far: an empty class set-up.
#pragma once
#include <list>
#include <memory>

class TMucha {
 public:
  virtual ~TMucha() = default;
  static int setup();
  // Every fly of a pony's list.
  static int drawAll(const std::list<std::shared_ptr<TMucha>>& list);
};
