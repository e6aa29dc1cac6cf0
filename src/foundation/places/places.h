// The place registry: what the foundation's windows and services need of the scene that
// a place string names ("FARMA", "PARK", "WESELE", ...). Each subsystem registers its own
// places when it is set up; a place nobody registered draws nothing and queues nothing.
#pragma once
#include <functional>
#include <string>

namespace places {

// The windows that stand over a scene. A scene may look different behind each or not be
// drawn behind some at all.
enum class Window {
  // The message window: the farm and the park without their fade, the park with its top bar.
  Message,
  // The yes/no window: the farm and the park without their fade.
  Question,
  // The name entry: the scene as it stands.
  NameEntry,
  // The tutorial tip and the windows drawn like it: the scene as it stands, the park with
  // its top bar.
  Tip,
  // The notices and the other windows over the farm, the park or the party: the scene as it
  // stands, without a top bar.
  Notice,
};

struct Scene {
  // Queues what stands in the scene for one frame of a window that draws the scene.
  std::function<void(Window)> queue;
  // Draws the scene behind a window.
  std::function<void(Window)> draw;
  // The view's top-left in map pixels; (0, 0) while the scene's screen does not exist.
  std::function<void(int& x, int& y)> origin;
  // Ponies walk on this view, so the walk-target marker is drawn on it.
  bool walkTarget = false;
  // Screen point of the pony being cared for; false when none is selected.
  std::function<bool(int& x, int& y)> selectedPony;
};

// Replaces an earlier registration of the same name.
void add(const std::string& name, Scene scene);
void remove(const std::string& name);
// The screen the player is on changes to `name` (the main menu, the creator, the farm, the
// park and the wedding party call it at the top of each frame). A change drops the key
// presses, typed characters and mouse-button clicks not read yet, so input struck on one
// screen does not act on the next; keys and buttons held down stay down.
void enter(const std::string& name);
// The name last entered; empty before the first.
const std::string& current();

// A screen's loop holds one while it runs: `name` is entered, and when the loop ends the
// screen it was opened from is entered again. A screen opened in the middle of another's
// frame returns into that frame, so without this the rest of the frame would read what was
// struck on the closed screen.
class Stay {
 public:
  explicit Stay(const std::string& name);
  ~Stay();
  Stay(const Stay&) = delete;
  Stay& operator=(const Stay&) = delete;

 private:
  std::string previous_;
};

// Null for a place nobody registered.
const Scene* find(const std::string& name);

void queue(const std::string& name, Window window);
void draw(const std::string& name, Window window);
// False when the place has no view; x and y are then left alone.
bool origin(const std::string& name, int& x, int& y);
// False when the place is not registered or has no selected pony.
bool selectedPony(const std::string& name, int& x, int& y);

}  // namespace places
