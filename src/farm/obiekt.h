// An object placed on a map (decoration, plant, fence, trough, stable, crop field ...).
// So far: its position.
#pragma once

class TObiekt {
 public:
  virtual ~TObiekt() = default;
  // Position in map pixels.
  int x = 0;
  int y = 0;
};
