/*
 * Keeps two function-local statics, the map from place name to Scene and the name of the screen
 * entered. The lookups go through find and skip a missing place or an empty callback, since
 * calling an empty std::function throws.
 */
#include "foundation/places/places.h"

#include <map>

#include "platform/input.h"

namespace places {

namespace {

std::map<std::string, Scene>& registry() {
  static std::map<std::string, Scene> scenes;
  return scenes;
}

std::string& entered() {
  static std::string name;
  return name;
}

}  // namespace

void enter(const std::string& name) {
  // Screens call this each frame; without the early return every frame would throw away unread
  // input.
  if (entered() == name) return;
  entered() = name;
  plat::dropKeyPresses();
  plat::dropButtonHits();
}

const std::string& current() { return entered(); }

// previous_ is copied before enter overwrites the name.
Stay::Stay(const std::string& name) : previous_(entered()) { enter(name); }

Stay::~Stay() { enter(previous_); }

void add(const std::string& name, Scene scene) { registry()[name] = std::move(scene); }

void remove(const std::string& name) { registry().erase(name); }

const Scene* find(const std::string& name) {
  // The pointer stays valid while other places are added, but not once this one is removed.
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : &it->second;
}

void queue(const std::string& name, Window window) {
  const Scene* s = find(name);
  if (s && s->queue) s->queue(window);
}

void draw(const std::string& name, Window window) {
  const Scene* s = find(name);
  if (s && s->draw) s->draw(window);
}

bool origin(const std::string& name, int& x, int& y) {
  const Scene* s = find(name);
  if (!s || !s->origin) return false;
  x = 0;
  y = 0;
  s->origin(x, y);
  return true;
}

bool selectedPony(const std::string& name, int& x, int& y) {
  const Scene* s = find(name);
  return s && s->selectedPony && s->selectedPony(x, y);
}

}  // namespace places
